// The puzzle goes through the book file's own writer and reader, which check every word's place
// and letter: a kept puzzle that was damaged is never shown.
#include "app/kept_puzzle.h"

#include <string>
#include <vector>

#include <QJsonDocument>

#include "book/book_file.h"
#include "puzzle/request_fields.h"
#include "support/json_value.h"

namespace lexi {

QJsonObject KeptPuzzleObject(const TKeptPuzzle& kept) {
  QJsonObject o;
  o[QStringLiteral("book")] = QString::fromStdString(BookFileText({kept.Puzzle}));
  o[QStringLiteral("request")] =
      QJsonDocument::fromJson(QByteArray::fromStdString(ChoicesJson({kept.Request, {}}, UseState)))
          .object();
  o[QStringLiteral("search")] = QString::fromLatin1(SearchKindName(kept.Search));
  o[QStringLiteral("score")] = kept.Score;
  return o;
}

std::optional<TKeptPuzzle> KeptPuzzleOf(const QJsonObject& o) {
  std::vector<TBookPuzzle> puzzles;
  std::string error;
  if (!ReadBookFile(o.value(QLatin1String("book")).toString().toStdString(), puzzles, error) ||
      puzzles.size() != 1)
    return std::nullopt;
  TKeptPuzzle kept;
  kept.Puzzle = std::move(puzzles.front());
  TPuzzleChoices choices;
  if (const std::optional<TJsonValue> request = ParseJson(
          QJsonDocument(o.value(QLatin1String("request")).toObject()).toJson().toStdString(),
          error))
    ReadChoicesJson(*request, UseState, choices);
  kept.Request = choices.Request;
  kept.Search = SearchNamed(o.value(QLatin1String("search")).toString().toStdString())
                    .value_or(TSearchKind::Classic);
  kept.Score = o.value(QLatin1String("score")).toInt();
  return kept;
}

} // namespace lexi
