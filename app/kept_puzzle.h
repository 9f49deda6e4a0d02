// The puzzle the window shows, kept between runs: as a book keeps a puzzle, with what made it, so
// that the next start shows the same puzzle, out of date or not as it was.
#pragma once

#include <cstdint>
#include <optional>

#include <QJsonObject>

#include "book/book_puzzle.h"
#include "puzzle/puzzle_request.h"

namespace lexi {

struct TKeptPuzzle {
  TBookPuzzle Puzzle;
  TPuzzleRequest Request; // as the search that made it was asked
  TSearchKind Search = TSearchKind::Classic;
  std::int32_t Score = 0; // the intersections its search counted
};

QJsonObject KeptPuzzleObject(const TKeptPuzzle& kept);
// None for an object that holds no puzzle the book file would read.
std::optional<TKeptPuzzle> KeptPuzzleOf(const QJsonObject& object);

} // namespace lexi
