// Reading decodes strictly so that a file in another encoding is refused rather than shown as
// mojibake; writing goes through ReplaceFile, the settings file's safe replacement.
#include "support/word_list_file.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <system_error>

#include "support/read_input.h"
#include "support/replace_file.h"
#include "support/settings.h"

namespace lexi {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int more = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      more = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + more >= s.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
    }
    i += more + 1;
  }
  return true;
}

} // namespace

TWordListFileResult ParseWordList(std::string_view bytes, std::vector<TWordListEntry>& entries) {
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  if (bytes.find('\0') != std::string_view::npos) return TWordListFileResult::NotText;
  if (!IsUtf8(bytes)) return TWordListFileResult::NotUtf8;
  std::vector<TWordListEntry> parsed;
  for (std::string& line : SplitLines(bytes)) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) {
      parsed.push_back({std::move(line), {}});
    } else {
      parsed.push_back({line.substr(0, tab), line.substr(tab + 1), true});
    }
  }
  entries = std::move(parsed);
  return TWordListFileResult::Ok;
}

std::string FormatWordList(const std::vector<TWordListEntry>& entries) {
  // A TAB typed between two words would turn the second into a clue when read back, and a line
  // break inside a clue would make a word of its rest: both become blanks, which separate words
  // just as well.
  const auto append = [](std::string& out, std::string_view text, std::string_view breaks) {
    for (const char c : text)
      out += breaks.find(c) == std::string_view::npos ? c : ' ';
  };
  std::string bytes;
  // A list whose first word starts with the mark itself gets one in front, for reading to skip.
  if (!entries.empty() && entries.front().Word.starts_with(ByteOrderMark)) bytes = ByteOrderMark;
  for (const auto& e : entries) {
    append(bytes, e.Word, "\t\r\n");
    // A line read with a TAB keeps it, even without a clue: a phrase's words would otherwise be
    // read apart.
    if (e.Tab || !e.Clue.empty()) {
      bytes += '\t';
      append(bytes, e.Clue, "\r\n");
    }
    bytes += '\n';
  }
  return bytes;
}

TWordListFileResult ReadWordListFile(const std::string& path, std::vector<TWordListEntry>& entries,
                                     std::error_code* error) {
  // A name is a file's here: standard input is the tool's alone.
  if (path.empty() || path == "-") {
    if (error) *error = std::make_error_code(std::errc::no_such_file_or_directory);
    return TWordListFileResult::CannotOpen;
  }
  const TInputBytes in = ReadInputBytes(path, MaxWordListFileBytes);
  switch (in.Fault) {
  case TReadFault::None:
    return ParseWordList(in.Bytes, entries);
  case TReadFault::TooLarge:
    return TWordListFileResult::TooLarge;
  case TReadFault::NotAFile:
    if (error)
      *error = std::make_error_code(std::string_view(in.NotAFile) == "a directory"
                                        ? std::errc::is_a_directory
                                        : std::errc::invalid_argument);
    return TWordListFileResult::CannotOpen;
  default:
    if (error) *error = std::error_code(in.Error != 0 ? in.Error : EIO, std::generic_category());
    return TWordListFileResult::CannotOpen;
  }
}

TWordListFileResult WriteWordListFile(const std::string& path,
                                      const std::vector<TWordListEntry>& entries,
                                      std::error_code* error) {
  return ReplaceFile(path, FormatWordList(entries), WriteAllBytes, error)
             ? TWordListFileResult::Ok
             : TWordListFileResult::CannotWrite;
}

std::string WordListFileReason(TWordListFileResult result, const std::string& path,
                               std::error_code error) {
  const std::string why = error ? ": " + error.message() : std::string();
  switch (result) {
  case TWordListFileResult::Ok:
    return {};
  case TWordListFileResult::CannotOpen:
    if (error == std::errc::invalid_argument) return "it is not a regular file";
    return "it cannot be opened" + why;
  case TWordListFileResult::TooLarge:
    return "it is larger than 4 MB, too large for a word list";
  case TWordListFileResult::NotText:
    return "it holds NUL bytes, so it is no text file";
  case TWordListFileResult::NotUtf8:
    return "it is not UTF-8 text";
  case TWordListFileResult::CannotWrite:
    if (const std::string folder = UnwritableFolder(path); !folder.empty())
      return "the folder \"" + folder + "\" cannot be written" + why;
    return "it cannot be written" + why;
  }
  return {};
}

std::vector<TWordListEntry> EntriesWithClues(std::string_view words,
                                             const std::vector<TWordListEntry>& clues) {
  // By the line the list shows: a word, or a phrase's letters.
  std::map<std::string, TWordListEntry, std::less<>> entryOf;
  for (const auto& e : clues) {
    if (IsPhraseEntry(e))
      entryOf.insert_or_assign(AnswerLetters(TrimmedWord(e)),
                               TWordListEntry{std::string(TrimmedWord(e)), e.Clue, true});
    else if (!e.Clue.empty())
      entryOf.emplace(e.Word, TWordListEntry{e.Word, e.Clue});
  }
  std::vector<TWordListEntry> entries;
  for (std::string& line : SplitLines(words)) {
    const auto found = entryOf.find(line);
    entries.push_back(found == entryOf.end() ? TWordListEntry{std::move(line), {}} : found->second);
  }
  return entries;
}

std::string WordsOf(const std::vector<TWordListEntry>& entries) {
  std::string words;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) words += '\n';
    words += IsPhraseEntry(entries[i]) ? AnswerLetters(TrimmedWord(entries[i])) : entries[i].Word;
  }
  return words;
}

namespace {

// What a character of an answer is: part of a word, a break between two words (a blank), a
// hyphen or dash between two words, or punctuation that joins (an apostrophe, a full stop).
enum class TAnswerChar { Letter, Blank, Hyphen, Joiner };

TAnswerChar AnswerCharOf(char32_t c) {
  if (c == U' ' || c == U'\t' || c == 0xA0 || c == 0x2007 || c == 0x202F || c == 0x3000)
    return TAnswerChar::Blank;
  if (c == U'-' || (c >= 0x2010 && c <= 0x2015) || c == 0x2212) return TAnswerChar::Hyphen;
  if (c < 0x80) {
    const bool letter =
        (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
    return letter || c > U'~' || c < U'!' ? TAnswerChar::Letter : TAnswerChar::Joiner;
  }
  switch (c) {
  case 0x2018: // quotation marks, single and double
  case 0x2019:
  case 0x201C:
  case 0x201D:
  case 0x00AB: // guillemets
  case 0x00BB:
  case 0x2026: // ellipsis
  case 0x00BF: // inverted question and exclamation marks
  case 0x00A1:
    return TAnswerChar::Joiner;
  default:
    return TAnswerChar::Letter;
  }
}

// The characters of UTF-8 text that the reader has already checked, one at a time.
template <typename F> void ForEachChar(std::string_view utf8, F f) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    f(c, utf8.substr(i, n));
    i += n;
  }
}

} // namespace

std::string AnswerLetters(std::string_view answer) {
  std::string letters;
  ForEachChar(answer, [&](char32_t c, std::string_view bytes) {
    if (AnswerCharOf(c) == TAnswerChar::Letter) letters += bytes;
  });
  return letters;
}

std::string AnswerLengths(std::string_view answer,
                          const std::function<int(std::string_view word)>& lettersOf) {
  std::string lengths;
  int word = 0;
  std::string letters; // the word's, for lettersOf
  char pending = 0;    // the separator before the next word: ',' or '-'
  const auto length = [&] { return lettersOf ? lettersOf(letters) : word; };
  ForEachChar(answer, [&](char32_t c, std::string_view bytes) {
    switch (AnswerCharOf(c)) {
    case TAnswerChar::Letter:
      if (word == 0 && pending != 0 && !lengths.empty()) lengths += pending;
      pending = 0;
      ++word;
      letters += bytes;
      break;
    case TAnswerChar::Blank:
    case TAnswerChar::Hyphen:
      if (word > 0) lengths += std::to_string(length());
      word = 0;
      letters.clear();
      // A hyphen between blanks still joins with a hyphen.
      if (pending != '-') pending = AnswerCharOf(c) == TAnswerChar::Hyphen ? '-' : ',';
      break;
    case TAnswerChar::Joiner:
      break;
    }
  });
  if (word > 0) lengths += std::to_string(length());
  return lengths;
}

std::string_view TrimmedWord(const TWordListEntry& entry) {
  std::string_view word = entry.Word;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!word.empty() && blank(word.front()))
    word.remove_prefix(1);
  while (!word.empty() && blank(word.back()))
    word.remove_suffix(1);
  return word;
}

bool IsPhraseEntry(const TWordListEntry& entry) {
  if (!entry.Tab) return false;
  const std::string_view word = TrimmedWord(entry);
  const std::string letters = AnswerLetters(word);
  return !letters.empty() && letters != word;
}

} // namespace lexi
