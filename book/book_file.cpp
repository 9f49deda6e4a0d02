// The reader takes nothing on trust: each value is checked for its type and range before it is
// used, and each puzzle is laid out again before the book is accepted.
#include "book/book_file.h"

#include <cerrno>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include "support/json_value.h"
#include "support/read_input.h"
#include "support/replace_file.h"
#include "support/text.h"

namespace lexi {

namespace {

using TKind = TJsonValue::TKind;

void AppendStrings(std::string& j, const std::vector<std::string>& items) {
  j += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) j += ", ";
    AppendJsonString(j, items[i]);
  }
  j += ']';
}

// The puzzle's credits, each a field only when given, so that a book without them is written as
// it always was.
void AppendCredits(std::string& j, const TCredits& c) {
  for (const auto& [name, text] : CreditFields(c))
    if (!text->empty()) {
      j += ", \"";
      j += name;
      j += "\": ";
      AppendJsonString(j, *text);
    }
}

// Made in place, without a string for each part: a book's text is tens of MB of these.
void AppendPuzzleText(std::string& j, const TBookPuzzle& p) {
  j += "    {\"title\": ";
  AppendJsonString(j, p.Title);
  AppendCredits(j, p.Credits);
  j += ",\n     \"kind\": \"";
  j += p.Crossword ? "crossword" : "wordsearch";
  j += "\", \"seed\": ";
  j += CardStr(p.Seed);
  j += ",\n     \"words\": ";
  AppendStrings(j, p.Words);
  j += ",\n     \"clues\": {";
  bool first = true;
  for (const auto& [word, clue] : p.Clues.ByWord) {
    if (!first) j += ", ";
    AppendJsonString(j, word);
    j += ": ";
    AppendJsonString(j, clue);
    first = false;
  }
  j += "},\n     \"grid\": [";
  for (std::size_t y = 0; y < p.Grid.size(); ++y) {
    if (y) j += ",\n              ";
    AppendJsonString(j, p.Grid[y]);
  }
  j += "],\n     \"places\": [";
  for (std::size_t i = 0; i < p.Places.size(); ++i) {
    const TBookPlace& at = p.Places[i];
    j += i ? ", [" : "[";
    j += IntStr(at.X);
    j += ", ";
    j += IntStr(at.Y);
    j += ", ";
    j += IntStr(at.Dir);
    j += ']';
  }
  j += "]}";
}

bool StringList(const TJsonValue* v, std::vector<std::string>& out, const char* name,
                std::string& error) {
  if (v == nullptr || v->Kind != TKind::Array) {
    error = std::string("its \"") + name + "\" is not a list";
    return false;
  }
  for (const TJsonValue& item : v->Items) {
    if (item.Kind != TKind::String) {
      error = std::string("its \"") + name + "\" holds something that is not text";
      return false;
    }
    out.push_back(item.Text);
  }
  return true;
}

// One puzzle of the file; false with error set to what is wrong with it.
bool PuzzleOf(const TJsonValue& v, TBookPuzzle& p, std::string& error) {
  if (v.Kind != TKind::Object) {
    error = "it is not an object";
    return false;
  }
  const TJsonValue* title = v.Find("title");
  if (title != nullptr && title->Kind != TKind::String) {
    error = "its title is not text";
    return false;
  }
  if (title) p.Title = title->Text;
  // A book written before puzzles had credits has none of these: a missing one is empty.
  for (const auto& [name, text, fault] :
       {std::tuple{"author", &p.Credits.Author, "its author is not text"},
        std::tuple{"copyright", &p.Credits.Copyright, "its copyright is not text"},
        std::tuple{"notes", &p.Credits.Notes, "its notes are not text"}}) {
    const TJsonValue* credit = v.Find(name);
    if (credit == nullptr) continue;
    if (credit->Kind != TKind::String) {
      error = fault;
      return false;
    }
    *text = credit->Text;
  }
  const TJsonValue* kind = v.Find("kind");
  if (kind == nullptr || kind->Kind != TKind::String ||
      (kind->Text != "crossword" && kind->Text != "wordsearch")) {
    error = "its kind is not \"crossword\" or \"wordsearch\"";
    return false;
  }
  p.Crossword = kind->Text == "crossword";
  const TJsonValue* seed = v.Find("seed");
  const std::optional<std::int64_t> n = seed ? seed->Integer(0, 4294967295) : std::nullopt;
  if (!n) {
    error = "its seed is not a whole number from 0 to 4294967295";
    return false;
  }
  p.Seed = static_cast<std::uint32_t>(*n);
  if (!StringList(v.Find("words"), p.Words, "words", error) ||
      !StringList(v.Find("grid"), p.Grid, "grid", error))
    return false;
  if (const TJsonValue* clues = v.Find("clues")) {
    if (clues->Kind != TKind::Object) {
      error = "its clues are not an object of words and their clues";
      return false;
    }
    for (const auto& [word, clue] : clues->Members) {
      if (clue.Kind != TKind::String) {
        error = "the clue of \"" + word.substr(0, 40) + "\" is not text";
        return false;
      }
      p.Clues.ByWord[word] = clue.Text;
    }
  }
  const TJsonValue* places = v.Find("places");
  if (places == nullptr || places->Kind != TKind::Array) {
    error = "its places are not a list";
    return false;
  }
  for (const TJsonValue& place : places->Items) {
    std::optional<std::int64_t> at[3];
    if (place.Kind == TKind::Array && place.Items.size() == 3)
      for (int k = 0; k < 3; ++k)
        at[k] = place.Items[static_cast<std::size_t>(k)].Integer(0, 1000);
    if (!at[0] || !at[1] || !at[2]) {
      error = "place " + CardStr(static_cast<std::uint32_t>(p.Places.size() + 1)) +
              " is not three whole numbers: column, row, direction";
      return false;
    }
    p.Places.push_back(
        {static_cast<int>(*at[0]), static_cast<int>(*at[1]), static_cast<int>(*at[2])});
  }
  return LayOutBookPuzzle(p, error) != nullptr;
}

} // namespace

std::string BookFileText(const std::vector<TBookPuzzle>& puzzles, const std::atomic<bool>* stop) {
  const std::string head = "{\"lexibook\": " + IntStr(BookFileVersion) + ",\n \"puzzles\": [\n";
  const std::string_view between = ",\n", tail = "\n ]}\n";
  // A book of thousands of puzzles is tens of MB: its text is measured first and made in one
  // piece of that size, where growing it would hold up to twice as much at the end.
  std::size_t size = head.size() + tail.size();
  std::string one;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (stop && stop->load()) return {};
    one.clear();
    AppendPuzzleText(one, puzzles[i]);
    size += (i ? between.size() : 0) + one.size();
  }
  std::string j;
  j.reserve(size);
  j += head;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (stop && stop->load()) return {};
    if (i) j += between;
    AppendPuzzleText(j, puzzles[i]);
  }
  j += tail;
  return j;
}

namespace {

std::string_view WithoutByteOrderMark(std::string_view text) {
  // An editor may have put one before it.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

// Where the text starts after white space and comments ("//" or "#" to the end of the line,
// "/*" to "*/"); comment is set when there was one.
std::size_t AfterComments(std::string_view text, bool& comment) {
  comment = false;
  std::size_t at = 0;
  for (;;) {
    at = text.find_first_not_of(" \t\r\n", at);
    if (at == std::string_view::npos) return text.size();
    const std::string_view rest = text.substr(at);
    std::size_t end;
    if (rest.starts_with("//") || rest.starts_with("#")) {
      end = text.find('\n', at);
    } else if (rest.starts_with("/*")) {
      end = text.find("*/", at + 2);
      if (end != std::string_view::npos) ++end;
    } else {
      return at;
    }
    comment = true;
    if (end == std::string_view::npos) return text.size();
    at = end + 1;
  }
}

} // namespace

bool LooksLikeBookFile(std::string_view text) {
  text = WithoutByteOrderMark(text);
  bool comment = false;
  const std::size_t first = AfterComments(text, comment);
  return first < text.size() && (text[first] == '{' || text[first] == '[');
}

bool ReadBookFile(std::string_view text, std::vector<TBookPuzzle>& puzzles, std::string& error,
                  const std::atomic<bool>* stop) {
  if (text.size() > MaxBookFileBytes) {
    error = "a book file is at most " + CardStr(MaxBookFileBytes >> 20) + " MB";
    return false;
  }
  text = WithoutByteOrderMark(text);
  bool comment = false;
  const std::size_t first = AfterComments(text, comment);
  if (comment) {
    error = "it is not a book file as it stands: it starts with a comment, which JSON does not "
            "allow; remove it";
    return false;
  }
  // Each puzzle is made as soon as its value is read and the value let go of, so that the
  // largest book is held as its puzzles, not as the JSON's tree as well. What is wrong with the
  // file as a whole is still said before what is wrong with a puzzle, as a reading of the whole
  // tree first would say it.
  std::vector<TBookPuzzle> read;
  std::size_t count = 0;
  std::string puzzleError;
  const auto take = [&](TJsonValue& item) {
    if (++count > MaxBookPuzzles || !puzzleError.empty() || (stop && stop->load())) return;
    TBookPuzzle p;
    std::string why;
    if (PuzzleOf(item, p, why)) {
      read.push_back(std::move(p));
      return;
    }
    puzzleError = "puzzle " + CardStr(static_cast<std::uint32_t>(count)) + ": " + why;
    read = {};
  };
  const TJsonItems items{"puzzles", take};
  std::string why;
  const std::optional<TJsonValue> root = ParseJson(text, why, stop, &items);
  if (!root) {
    error = why == "interrupted" ? why : "it is not a book file: " + why;
    return false;
  }
  if (root->Kind != TKind::Object) {
    error = std::string("it is not a book file: it is JSON, but ") +
            (first < text.size() && text[first] == '[' ? "an array" : "no object") +
            ", where a book file is an object of \"lexibook\" and \"puzzles\"";
    return false;
  }
  const TJsonValue* version = root->Find("lexibook");
  const std::optional<std::int64_t> v = version ? version->Integer(1, 1000000) : std::nullopt;
  if (!v) {
    error = "it is not a book file: it has no \"lexibook\" version";
    return false;
  }
  if (*v > BookFileVersion) {
    error = "it is a book file of version " + IntStr(static_cast<std::int32_t>(*v)) +
            ", from a newer Lexigrid; this one reads version " + IntStr(BookFileVersion);
    return false;
  }
  const TJsonValue* list = root->Find("puzzles");
  if (list == nullptr || list->Kind != TKind::Array) {
    error = "its \"puzzles\" is not a list";
    return false;
  }
  if (count > MaxBookPuzzles) {
    error = "it holds more than " + CardStr(MaxBookPuzzles) + " puzzles";
    return false;
  }
  if (stop && stop->load()) {
    error = "interrupted";
    return false;
  }
  if (!puzzleError.empty()) {
    error = puzzleError;
    return false;
  }
  puzzles = std::move(read);
  return true;
}

TBookAtPath ReadBookAt(const std::string& path, std::vector<TBookPuzzle>& puzzles,
                       std::string& error, const std::atomic<bool>* stop) {
  const TInputBytes in = ReadInputBytes(path, MaxBookFileBytes, stop);
  if (in.Fault == TReadFault::CannotOpen && in.Error == ENOENT) return TBookAtPath::None;
  if (in.Fault != TReadFault::None) {
    const TInputKind kind{"the book", MaxBookFileBytes, "a book file"};
    ReadInput(path, kind, error, stop); // for the message, which the read above gives
    return TBookAtPath::Unread;
  }
  if (in.Bytes.find_first_not_of(" \t\r\n") == std::string::npos) return TBookAtPath::None;
  std::string why;
  if (!ReadBookFile(in.Bytes, puzzles, why, stop)) {
    error = "'" + path + "': " + why;
    return TBookAtPath::Unread;
  }
  return TBookAtPath::Book;
}

bool AddToBookFile(const std::string& path, const TBookPuzzle& puzzle, std::string& error) {
  std::string why;
  if (!LayOutBookPuzzle(puzzle, why)) {
    error = "the puzzle cannot go in a book: " + why;
    return false;
  }
  std::vector<TBookPuzzle> puzzles;
  if (ReadBookAt(path, puzzles, error) == TBookAtPath::Unread) return false;
  if (puzzles.size() >= MaxBookPuzzles) {
    error = "the book '" + path + "' holds " + CardStr(MaxBookPuzzles) + " puzzles already";
    return false;
  }
  puzzles.push_back(puzzle);
  std::error_code ec;
  if (ReplaceFile(path, BookFileText(puzzles), WriteAllBytes, &ec)) return true;
  error = "cannot write '" + path + "': " + ec.message();
  return false;
}

} // namespace lexi
