// The web page's generator: what it escapes, and the puzzle it embeds for the script to read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "output/web_page.h"
#include "tests/test_util.h"

namespace lexi {
namespace {

TEST(WebPage, ScriptJsonEscapesWhatCouldBecomeMarkup) {
  struct Case {
    const char* Name;
    std::string Text, Json;
  } cases[] = {
      {"markup", "<script>alert(1)</script>", R"("\u003cscript\u003ealert(1)\u003c/script\u003e")"},
      {"ampersand and quotes", R"(& "double" 'single')",
       R"("\u0026 \"double\" \u0027single\u0027")"},
      {"backslash", R"(a\b)", R"("a\\b")"},
      {"comment opener", "<!--", R"("\u003c!--")"},
      {"line and paragraph separators", "a\u2028b\u2029c", R"("a\u2028b\u2029c")"},
      {"controls", "\n\t\x01\x7f", R"("\u000a\u0009\u0001\u007f")"},
      {"accents stay as they are", "crème brûlée", R"("crème brûlée")"},
      {"text that is not UTF-8 is read as code page 1252", "caf\xE9", R"("café")"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScriptJsonString(c.Text), c.Json) << c.Name;
}

TEST(WebPage, HtmlTextEscapesMarkup) {
  EXPECT_EQ(HtmlText(R"(<b>Tom & "Jerry"</b>'s)"),
            "&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;&#39;s");
  EXPECT_EQ(HtmlText("one\ntwo"), "one two");
  EXPECT_EQ(HtmlText("Ærø"), "Ærø");
}

// The text between `"name":` and the bracket or brace that closes its value.
std::string Field(const std::string& json, const std::string& name) {
  const std::size_t start = json.find("\"" + name + "\":");
  if (start == std::string::npos) return "";
  const std::size_t from = start + name.size() + 3;
  int depth = 0;
  bool inString = false;
  for (std::size_t k = from; k < json.size(); ++k) {
    const char c = json[k];
    if (inString) {
      if (c == '\\')
        ++k;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if ((c == ']' || c == '}') && --depth == 0) {
      return json.substr(from, k + 1 - from);
    }
  }
  return "";
}

// The value of a string field, "" where there is none.
std::string StringField(const std::string& json, const std::string& name) {
  const std::string opening = "\"" + name + "\":\"";
  const std::size_t start = json.find(opening);
  if (start == std::string::npos) return "";
  const std::size_t from = start + opening.size();
  return json.substr(from, json.find('"', from) - from);
}

std::vector<std::uint8_t> FromBase64(const std::string& text) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<std::uint8_t> bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    const std::size_t value = alphabet.find(c);
    if (value == std::string::npos) break; // padding
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    if ((count += 6) >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (count -= 8)));
  }
  return bytes;
}

// The answers as the page's script reads them: XORed with the key, byte by byte in turn.
std::string Answers(const std::string& json) {
  const std::vector<std::uint8_t> key = FromBase64(StringField(json, "key"));
  std::vector<std::uint8_t> hidden = FromBase64(StringField(json, "answers"));
  if (key.empty()) return "";
  for (std::size_t k = 0; k < hidden.size(); ++k)
    hidden[k] ^= key[k % key.size()];
  return std::string(hidden.begin(), hidden.end());
}

// CAT across and CAR down from one corner, TÉA down from the other, one cell in from the grid's
// edge:  CAT
//        A.É
//        R.A
struct TCrossword {
  TLayout Layout{};
  TWordTable Table;
  TClues Clues;
  TSheetSource Source;

  TCrossword() {
    EXPECT_EQ(ReadWordList("cat car téa", Table), TWordListResult::Ok);
    const int starts[][3] = {{2, 2, 0}, {2, 2, 1}, {4, 2, 1}};
    for (int n = 1; n <= 3; ++n) {
      const auto [x, y, dir] = starts[n - 1];
      test::Put(Layout, Table.Words[n], x, y, CrossDelta.DX[dir], CrossDelta.DY[dir]);
      Layout.WordX[n] = x, Layout.WordY[n] = y, Layout.WordDir[n] = static_cast<std::uint8_t>(dir);
    }
    Layout.MinX = Layout.MinY = 2, Layout.MaxX = Layout.MaxY = 4;
    Clues.ByWord["cat"] = "Purring pet";
    Clues.ByWord["car"] = R"(<script>alert(1)</script> & "quotes")";
    Source = {&Layout,    &Layout, &Table, &Table.CharMap, &Clues, true, TPageLabels::Indexes,
              TPaper::A4, ""};
  }
};

TEST(WebPage, CrosswordCarriesItsNumbersCluesAndCapitals) {
  const TCrossword c;
  const std::string json = WebPuzzleJson(c.Source);
  struct Case {
    const char* Field;
    std::string Value;
  } cases[] = {
      {"numbers", "[1,0,2,0,0,0,0,0,0]"},
      {"capitals", R"({"é":"É"})"},
      // Across first, then down, each by number, with the answer's length as the pages print it;
      // a word without a clue keeps its length, so that it can still be solved.
      {"clues", R"j([{"number":1,"direction":"across","x":0,"y":0,"length":3,)j"
                R"j("text":"Purring pet (3)"},)j"
                R"j({"number":1,"direction":"down","x":0,"y":0,"length":3,"text":)j"
                R"j("\u003cscript\u003ealert(1)\u003c/script\u003e \u0026 \"quotes\" (3)"},)j"
                R"j({"number":2,"direction":"down","x":2,"y":0,"length":3,"text":"(3)"}])j"},
  };
  for (const Case& f : cases)
    EXPECT_EQ(Field(json, f.Field), f.Value) << f.Field << " in " << json;
  EXPECT_NE(json.find(R"("kind":"crossword")"), std::string::npos);
  EXPECT_NE(json.find(R"("title":"Crossword")"), std::string::npos);
  EXPECT_NE(json.find(R"("width":3,"height":3)"), std::string::npos);
  EXPECT_EQ(json.find("words"), std::string::npos);
  // The shape shown; the letters only through the key.
  EXPECT_EQ(StringField(json, "squares"), "....#..#.");
  EXPECT_EQ(Field(json, "cells"), "");
  EXPECT_EQ(Answers(json), R"({"cells":["C","A","T","A","","É","R","","A"]})");
}

TEST(WebPage, WordSearchListsEachPlacedWordOnceWithTheKeysPlace) {
  // CAT across the top and DOC up the diagonal from the bottom right, in a grid from (5, 7).
  TLayout l{};
  test::Put(l, "CAT", 5, 7, 1, 0);
  test::Put(l, "QOZ", 5, 8, 1, 0);
  test::Put(l, "GYD", 5, 9, 1, 0);
  l.MinX = 5, l.MinY = 7, l.MaxX = 7, l.MaxY = 9;
  const TWordTable table = test::MakeTable({"DOC", "CAT", "HORSE", "CAT"});
  const TClues clues;
  const TSheetSource source{
      &l, &l, &table, &table.CharMap, &clues, false, TPageLabels::Numbers, TPaper::A4, "Find them"};
  const std::string json = WebPuzzleJson(source);
  // The words shown, and where they stand only through the key: [x, y, dx, dy] of each.
  EXPECT_EQ(Field(json, "words"), R"([{"text":"CAT","length":3},{"text":"DOC","length":3}])");
  EXPECT_EQ(Answers(json), R"({"places":[[0,0,1,0],[2,2,-1,-1]]})");
  EXPECT_EQ(Field(json, "cells"), R"(["C","A","T","Q","O","Z","G","Y","D"])");
  EXPECT_NE(json.find(R"("kind":"wordsearch","title":"Find them")"), std::string::npos);
  EXPECT_EQ(json.find("numbers"), std::string::npos);
  EXPECT_EQ(json.find("clues"), std::string::npos);
}

// The language's capitals in the cells and in the table that reads the player's typing; in lower
// case the style sheet lowers them as the language does, and Greek keeps the accented capitals
// that lower to the letters typed.
TEST(WebPage, TheLanguagesCapitalsInTheCellsAndTheTyping) {
  struct TCase {
    const char* Words;
    TCaseRules Rules;
    TLetterCase Case;
    const char* Cells;
    const char* Capitals;
    bool Turkish;
  };
  const TCase cases[] = {
      {"kıta", TCaseRules::Turkic, TLetterCase::Upper, R"(["K","I","T","A"])",
       R"({"ı":"I","i":"İ"})", false},
      {"kita", TCaseRules::Turkic, TLetterCase::Lower, R"(["K","İ","T","A"])", R"({"i":"İ"})",
       true},
      {"kita", TCaseRules::Plain, TLetterCase::Lower, R"(["K","I","T","A"])", "{}", false},
      {"γάτα", TCaseRules::Greek, TLetterCase::Upper, R"(["Γ","Α","Τ","Α"])",
       R"({"γ":"Γ","ά":"Α","τ":"Τ","α":"Α"})", false},
      {"γάτα", TCaseRules::Greek, TLetterCase::Lower, R"(["Γ","Ά","Τ","Α"])",
       R"({"γ":"Γ","ά":"Ά","τ":"Τ","α":"Α"})", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Words);
    TWordTable table;
    ASSERT_EQ(ReadWordList(c.Words, table), TWordListResult::Ok);
    table.CharMap.Rules = c.Rules;
    table.CharMap.Case = c.Case;
    TLayout l{};
    test::Put(l, table.Words[1], 2, 2, 1, 0);
    l.MinX = l.MinY = l.MaxY = 2, l.MaxX = 5;
    const TClues clues;
    const TSheetSource source{
        &l, &l, &table, &table.CharMap, &clues, false, TPageLabels::Numbers, TPaper::A4, ""};
    const std::string json = WebPuzzleJson(source);
    EXPECT_EQ(Field(json, "cells"), c.Cells);
    EXPECT_EQ(Field(json, "capitals"), c.Capitals);
    EXPECT_EQ(StringField(json, "lettersLanguage"), c.Turkish ? "tr" : "");
  }
}

// The id names the puzzle's progress in the browser: the same puzzle finds it again, another
// puzzle never shares it.
TEST(WebPage, EachPuzzleHasItsOwnId) {
  const TCrossword c;
  const std::string json = WebPuzzleJson(c.Source);
  ASSERT_EQ(json.rfind(R"({"id":")", 0), 0u);
  const std::string id = json.substr(7, 16);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(json, WebPuzzleJson(TCrossword().Source));
  TCrossword otherClue, otherTitle;
  otherClue.Clues.ByWord["cat"] = "Purring pets";
  otherTitle.Source.Title = "Pets";
  for (const TCrossword* other : {&otherClue, &otherTitle})
    EXPECT_EQ(WebPuzzleJson(other->Source).find(id), std::string::npos);
}

// The answers are not in the page as text, and every puzzle hides them with a key of its own;
// the same puzzle written again is the same page.
TEST(WebPage, TheAnswersAreNotInThePageAsText) {
  const TCrossword c;
  const std::string page = WebPage(c.Source);
  for (const char* answer : {"CAT", "CAR", "TÉA", R"("C","A","T")", R"("T","","A")"})
    EXPECT_EQ(page.find(answer), std::string::npos) << answer;
  EXPECT_EQ(page, WebPage(TCrossword().Source));
  TCrossword other;
  other.Clues.ByWord["cat"] = "Purring pets";
  const std::string key = StringField(WebPuzzleJson(c.Source), "key");
  EXPECT_EQ(FromBase64(key).size(), 16u);
  EXPECT_NE(StringField(WebPuzzleJson(other.Source), "key"), key);
  EXPECT_EQ(Answers(WebPuzzleJson(other.Source)), Answers(WebPuzzleJson(c.Source)));
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

TEST(WebPage, ThePageHoldsOnlyItsOwnMarkup) {
  TCrossword c;
  c.Source.Title = R"(<img src=x onerror=alert(1)> & "Pets")";
  const std::string page = WebPage(c.Source);
  EXPECT_EQ(page.find("{{"), std::string::npos) << "every part of the template filled in";
  EXPECT_EQ(Count(page, "<script"), 2u) << "the data block and the script, nothing of the clues";
  EXPECT_EQ(Count(page, "</script"), 2u);
  EXPECT_EQ(page.find("<img"), std::string::npos);
  EXPECT_EQ(Count(page, "&lt;img src=x onerror=alert(1)&gt; &amp; &quot;Pets&quot;"), 2u)
      << "the title in the window's title and the heading";
  EXPECT_NE(page.find("<script type=\"application/json\" id=\"puzzle-data\">" +
                      WebPuzzleJson(c.Source) + "</script>"),
            std::string::npos);
  // Nothing outside the page: no address anywhere in the policy but the page's own parts.
  const std::size_t policy = page.find("Content-Security-Policy\" content=\"");
  ASSERT_NE(policy, std::string::npos);
  const std::string rule = page.substr(policy, page.find('"', policy + 35) - policy);
  EXPECT_NE(rule.find("default-src 'none'"), std::string::npos) << rule;
  EXPECT_NE(rule.find("script-src 'sha256-"), std::string::npos) << rule;
  EXPECT_EQ(rule.find("http"), std::string::npos) << rule;
}

// The credits given stand under the heading, each a paragraph of text: whatever they hold, the
// page has no markup but its own, and none given leaves the page as it was. They are no part
// of the puzzle, so its data and the id its progress is kept under stay the same.
TEST(WebPage, CreditsUnderTheHeadingAsText) {
  struct TCase {
    const char* Name;
    TCredits Credits;
    std::string UnderTheHeading; // what follows </h1>, up to the <noscript> line
  } cases[] = {
      {"none", {}, "\n"},
      {"all three",
       {"Jane Doe", "\xC2\xA9 2027 Jane Doe", "A theme: pets"},
       "\n<p class=\"author\">Jane Doe</p>\n<p class=\"copyright\">\xC2\xA9 2027 Jane Doe</p>"
       "\n<p class=\"notes\">A theme: pets</p>\n"},
      {"the notes alone", {"", "", "Solve in pen"}, "\n<p class=\"notes\">Solve in pen</p>\n"},
      {"markup",
       {"<img src=x onerror=alert(1)>", "</p><script>alert(1)</script>",
        "\"Tom\" & 'Jerry'\non two lines"},
       "\n<p class=\"author\">&lt;img src=x onerror=alert(1)&gt;</p>"
       "\n<p class=\"copyright\">&lt;/p&gt;&lt;script&gt;alert(1)&lt;/script&gt;</p>"
       "\n<p class=\"notes\">&quot;Tom&quot; &amp; &#39;Jerry&#39; on two lines</p>\n"},
  };
  const TCrossword plain;
  const std::string before = WebPage(plain.Source);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCrossword credited;
    credited.Source.Credits = c.Credits;
    const std::string page = WebPage(credited.Source);
    const std::size_t heading = page.find("<h1>Crossword</h1>");
    ASSERT_NE(heading, std::string::npos);
    const std::size_t from = heading + 18, to = page.find("<noscript>", from);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(page.substr(from, to - from), c.UnderTheHeading);
    EXPECT_EQ(Count(page, "<script"), 2u) << "the data block and the script alone";
    EXPECT_EQ(Count(page, "</p>"), Count(before, "</p>") + Count(c.UnderTheHeading, "</p>"));
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_EQ(WebPuzzleJson(credited.Source), WebPuzzleJson(plain.Source));
    if (c.UnderTheHeading == "\n") {
      EXPECT_EQ(page, before) << "the page as it was";
    }
  }
}

} // namespace
} // namespace lexi
