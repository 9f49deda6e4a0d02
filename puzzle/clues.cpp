// A clue file shares its line format with the word-list files: word, TAB, clue.
#include "puzzle/clues.h"

#include <algorithm>
#include <vector>

#include "support/text.h"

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

bool IsWordOf(const TWordTable& table, std::string_view word) {
  const int count = std::clamp(table.WordCount, 0, MaxWords);
  for (int n = 1; n <= count; ++n)
    if (WordText(table, n) == word) return true;
  return false;
}

} // namespace

std::string WordText(const TWordTable& table, int n) {
  return BytesToUtf8(table.Words[static_cast<std::size_t>(n)], table.CharMap);
}

std::string TClues::ClueOf(const TWordTable& table, int n) const {
  const auto it = ByWord.find(WordText(table, n));
  return it == ByWord.end() ? std::string() : it->second;
}

std::string ClueFileMessage(const TClueFileError& e) {
  const std::string where = "clue file, line " + IntStr(e.Line) + ": ";
  switch (e.Kind) {
  case TClueFileError::TKind::None:
    return {};
  case TClueFileError::TKind::NotUtf8:
    return where + "the text is not UTF-8";
  case TClueFileError::TKind::UnknownWord:
    return where + "\"" + e.Word + "\" is not a word of the word list";
  case TClueFileError::TKind::TooLong:
    return where + "the clue of \"" + e.Word + "\" is longer than " + IntStr(MaxClueCharacters) +
           " characters";
  }
  return {};
}

TClueFileError ReadClueFile(std::string_view text, const TWordTable& table, TClues& clues) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::pair<std::string, std::string>> read;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    std::u32string chars;
    if (!DecodeUtf8Text(line, chars)) return {TClueFileError::TKind::NotUtf8, lineNumber, {}};
    const std::size_t tab = std::min(line.find('\t'), line.size());
    const std::string_view word = Trim(line.substr(0, tab));
    const std::string_view clue = Trim(line.substr(std::min(tab + 1, line.size())));
    if (word.empty() && clue.empty()) continue;
    if (!IsWordOf(table, word))
      return {TClueFileError::TKind::UnknownWord, lineNumber, std::string(word)};
    if (!DecodeUtf8Text(clue, chars) || chars.size() > MaxClueCharacters)
      return {TClueFileError::TKind::TooLong, lineNumber, std::string(word)};
    read.emplace_back(word, clue);
  }
  for (auto& [word, clue] : read) {
    if (clue.empty())
      clues.ByWord.erase(word);
    else
      clues.ByWord[word] = std::move(clue);
  }
  return {};
}

} // namespace lexi
