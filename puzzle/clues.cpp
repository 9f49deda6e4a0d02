// A clue file is a word-list file: its lines are read by the same reader, then matched to the
// words of the list.
#include "puzzle/clues.h"

#include <algorithm>
#include <vector>

#include "puzzle/graphemes.h"
#include "support/text.h"
#include "support/word_list_file.h"

namespace lexi {

namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && blank(s.back()))
    s.remove_suffix(1);
  return s;
}

// The first line that is not UTF-8 text or holds a NUL, and which it is, counting a CR LF, a lone
// CR and a lone LF each as one line end, as the word-list reader does.
TClueFileError FirstBadLine(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int line = 1;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
    const std::string_view part = text.substr(start, i - start);
    std::u32string chars;
    if (part.find('\0') != std::string_view::npos) return {TClueFileError::TKind::Nul, line, {}};
    if (!DecodeUtf8Text(part, chars)) return {TClueFileError::TKind::NotUtf8, line, {}};
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
    ++line;
  }
  return {TClueFileError::TKind::NotUtf8, line, {}};
}

bool IsWordOf(const TWordTable& table, std::string_view word) {
  const int count = std::clamp(table.WordCount, 0, MaxWords);
  for (int n = 1; n <= count; ++n)
    if (WordText(table, n) == word) return true;
  return false;
}

// Notes a word's second clue, at line (counted from 1) of the file named by where.
void NoteRepeat(std::vector<std::string>* notes, const char* where, int line, std::string_view word,
                int firstLine) {
  if (notes == nullptr) return;
  notes->push_back(std::string(where) + ", line " + IntStr(line) + ": \"" + std::string(word) +
                   "\" has a clue on line " + IntStr(firstLine) + " already; this one is used");
}

} // namespace

std::string WordText(const TWordTable& table, int n) {
  return BytesToUtf8(table.Words[static_cast<std::size_t>(n)], table.CharMap);
}

std::string TClues::ClueOf(const TWordTable& table, int n) const {
  const auto it = ByWord.find(WordText(table, n));
  return it == ByWord.end() ? std::string() : it->second;
}

std::string TClues::AnswerOf(const TWordTable& table, int n) const {
  const std::string word = WordText(table, n);
  const auto it = Answers.find(word);
  return it == Answers.end() ? word : it->second;
}

std::string TClues::LengthsOf(const TWordTable& table, int n) const {
  const std::string word = WordText(table, n);
  const auto it = Answers.find(word);
  // Letters as the grid holds them, one a cell: बिल्ली is 2, as Hindi crosswords count it.
  if (it != Answers.end())
    return AnswerLengths(it->second, [](std::string_view part) {
      std::u32string chars;
      DecodeUtf8Text(part, chars);
      return static_cast<int>(GraphemeClusters(chars).size());
    });
  return IntStr(static_cast<std::int32_t>(table.Words[static_cast<std::size_t>(n)].size()));
}

std::string LengthsOf(const TClues* clues, const TWordTable& table, int n) {
  static const TClues none;
  return (clues != nullptr ? *clues : none).LengthsOf(table, n);
}

std::string ClueFileMessage(const TClueFileError& e) {
  const std::string where = "clue file, line " + IntStr(e.Line) + ": ";
  switch (e.Kind) {
  case TClueFileError::TKind::None:
    return {};
  case TClueFileError::TKind::NotUtf8:
    return where + "the text is not UTF-8";
  case TClueFileError::TKind::Nul:
    return where + "it holds a NUL (a zero byte), which no clue can hold";
  case TClueFileError::TKind::UnknownWord:
    return where + "\"" + e.Word + "\" is not a word of the word list";
  case TClueFileError::TKind::TooLong:
    return where + "the clue of \"" + e.Word + "\" is longer than " + IntStr(MaxClueCharacters) +
           " characters";
  }
  return {};
}

TClueFileError ReadClueFile(std::string_view text, const TWordTable& table, TClues& clues,
                            std::vector<std::string>* notes) {
  return ReadClueFile(
      text, [&](std::string_view word) { return IsWordOf(table, word); }, clues, notes);
}

TClueFileError ReadClueFile(std::string_view text,
                            const std::function<bool(std::string_view word)>& isWord, TClues& clues,
                            std::vector<std::string>* notes) {
  std::vector<TWordListEntry> entries;
  if (ParseWordList(text, entries) != TWordListFileResult::Ok) return FirstBadLine(text);
  struct TRead {
    std::string Word, Clue, Answer; // Answer: the phrase as written, or empty
  };
  std::vector<TRead> read;
  std::map<std::string, int, std::less<>> firstLine;
  std::vector<std::string> repeats;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int lineNumber = static_cast<int>(i) + 1;
    // Composed as the intake composes the list, so that a clue finds its word however typed.
    // Composed as the intake composes the list, so that a clue finds its word however typed; a
    // phrase finds the word of its letters.
    const bool phrase = IsPhraseEntry(entries[i]);
    const std::string written = ComposedText(Trim(entries[i].Word));
    const std::string composed = phrase ? AnswerLetters(written) : written;
    const std::string_view word = composed, clue = Trim(entries[i].Clue);
    if (word.empty() && clue.empty()) continue;
    if (!isWord(word)) return {TClueFileError::TKind::UnknownWord, lineNumber, written};
    std::u32string chars;
    DecodeUtf8Text(clue, chars);
    if (chars.size() > MaxClueCharacters)
      return {TClueFileError::TKind::TooLong, lineNumber, std::string(word)};
    if (const auto [at, first] = firstLine.try_emplace(std::string(word), lineNumber); !first)
      NoteRepeat(&repeats, "clue file", lineNumber, word, at->second);
    read.push_back({std::string(word), std::string(clue), phrase ? written : std::string()});
  }
  if (notes != nullptr) notes->insert(notes->end(), repeats.begin(), repeats.end());
  for (TRead& r : read) {
    if (!r.Answer.empty()) clues.Answers[r.Word] = std::move(r.Answer);
    if (r.Clue.empty())
      clues.ByWord.erase(r.Word);
    else
      clues.ByWord[r.Word] = std::move(r.Clue);
  }
  return {};
}

TClues CluesOf(const std::vector<TWordListEntry>& entries, std::vector<std::string>* notes) {
  TClues clues;
  std::map<std::string, int, std::less<>> firstLine;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const bool phrase = IsPhraseEntry(entries[i]);
    const std::string written = ComposedText(Trim(entries[i].Word));
    const std::string composed = phrase ? ComposedText(AnswerLetters(written)) : written;
    const std::string_view word = composed, clue = Trim(entries[i].Clue);
    if (phrase) clues.Answers[composed] = written;
    if (word.empty() || clue.empty()) continue;
    const int line = static_cast<int>(i) + 1;
    if (const auto [at, first] = firstLine.try_emplace(std::string(word), line); !first)
      NoteRepeat(notes, "word list", line, word, at->second);
    clues.ByWord[std::string(word)] = std::string(clue);
  }
  return clues;
}

} // namespace lexi
