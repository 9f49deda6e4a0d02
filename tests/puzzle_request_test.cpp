// A puzzle made to measure: the directions by name and by level, the shapes drawn and read from
// text, where a word can be read in a grid, and the faults of a request, each said once.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/avoid_words.h"
#include "puzzle/directions.h"
#include "puzzle/puzzle_request.h"
#include "puzzle/readable_words.h"
#include "puzzle/request_fields.h"
#include "puzzle/shape.h"

using namespace lexi;

namespace {

TWordTable Table(std::string_view words) {
  TWordTable table;
  EXPECT_EQ(ReadWordList(words, table), TWordListResult::Ok);
  return table;
}

std::string Faults(const TPuzzleChoices& choices, std::string_view words) {
  std::string all;
  const TWordTable table = Table(words);
  for (const std::string& fault : RequestFaults(choices, &table))
    all += fault + "\n";
  return all;
}

std::string Faults(const TPuzzleRequest& request, std::string_view words) {
  return Faults(TPuzzleChoices{request, {}}, words);
}

} // namespace

TEST(Directions, NamesAndLevels) {
  std::string error;
  EXPECT_EQ(ParseDirections("E,S", error), LevelDirections(TLevel::Easy));
  EXPECT_EQ(ParseDirections(" se , ne,E,s ", error), LevelDirections(TLevel::Medium));
  EXPECT_EQ(ParseDirections("N,NE,E,SE,S,SW,W,NW", error), AllDirections);
  EXPECT_EQ(LevelDirections(TLevel::Hard), AllDirections);
  EXPECT_EQ(DirectionsText(LevelDirections(TLevel::Medium)), "NE,E,SE,S");
  // The medium diagonals both run to the right.
  for (int d = 0; d < 8; ++d)
    if (Allows(LevelDirections(TLevel::Medium), d)) {
      EXPECT_GE(SuperDelta.DX[static_cast<std::size_t>(d)] +
                    SuperDelta.DY[static_cast<std::size_t>(d)],
                0)
          << DirectionName(d);
    }

  for (const char* bad : {"", "E,,S", "east", "E,X", "NNE", ","}) {
    error.clear();
    EXPECT_FALSE(ParseDirections(bad, error)) << bad;
    EXPECT_NE(error.find("the directions are N, NE, E, SE, S, SW, W and NW"), std::string::npos)
        << bad;
  }
  ParseDirections("E,up", error);
  EXPECT_NE(error.find("\"up\""), std::string::npos) << error;
}

// A word search of a list read right to left lays its level's words as its readers read: easy
// leftward and down, medium with the diagonals to the left. A set named direction by direction,
// and every set of a list read left to right, stays as asked.
TEST(Directions, ALevelReadsTheWayItsListIsWritten) {
  std::string error;
  const auto set = [&](const char* names) { return *ParseDirections(names, error); };
  const struct {
    TDirections Asked;
    bool RightToLeft;
    const char* Laid;
  } cases[] = {
      {LevelDirections(TLevel::Easy), true, "S,W"},
      {LevelDirections(TLevel::Medium), true, "S,SW,W,NW"},
      {LevelDirections(TLevel::Hard), true, "N,NE,E,SE,S,SW,W,NW"},
      {set("E"), true, "E"},
      {set("N,E,SE"), true, "N,E,SE"},
      {LevelDirections(TLevel::Easy), false, "E,S"},
      {LevelDirections(TLevel::Medium), false, "NE,E,SE,S"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DirectionsText(ReadingDirections(c.Asked, c.RightToLeft)), c.Laid)
        << DirectionsText(c.Asked) << (c.RightToLeft ? " right to left" : "");
  for (int d = 0; d < 8; ++d) {
    const TDirections one = static_cast<TDirections>(1 << d), mirrored = MirroredDirections(one);
    for (int m = 0; m < 8; ++m)
      if (Allows(mirrored, m)) {
        EXPECT_EQ(SuperDelta.DX[static_cast<std::size_t>(m)],
                  -SuperDelta.DX[static_cast<std::size_t>(d)]);
        EXPECT_EQ(SuperDelta.DY[static_cast<std::size_t>(m)],
                  SuperDelta.DY[static_cast<std::size_t>(d)]);
      }
    EXPECT_EQ(MirroredDirections(mirrored), one);
  }
}

TEST(Shapes, DrawnShapesAreSymmetricAndFillTheirBox) {
  for (int n = 0; n <= static_cast<int>(TShapeName::Hexagon); ++n) {
    const auto name = static_cast<TShapeName>(n);
    EXPECT_EQ(ShapeNamed(ShapeNameText(name)), name);
    for (const auto& [w, h] : {std::pair{12, 12}, {15, 11}, {7, 9}}) {
      const TShape shape = DrawShape(name, w, h);
      SCOPED_TRACE(std::string(ShapeNameText(name)) + " " + std::to_string(w) + "x" +
                   std::to_string(h) + "\n" + ShapeText(shape));
      // Mirrored left to right, as every one of them is drawn.
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(shape.Has(x, y), shape.Has(w - 1 - x, y));
      // Neither a sliver nor the whole box.
      EXPECT_GT(shape.CellCount(), w * h / 3);
      EXPECT_LT(shape.CellCount(), w * h);
      // It spans the box, or a circle's square, to the thin ends of its points: a 12 x 12
      // heart uses all twelve rows.
      const int across = name == TShapeName::Circle ? std::min(w, h) : w;
      const int down = name == TShapeName::Circle ? std::min(w, h) : h;
      int top = h, bottom = -1, left = w, right = -1;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (shape.Has(x, y))
            top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
            right = std::max(right, x);
      EXPECT_EQ(bottom - top + 1, down);
      EXPECT_EQ(right - left + 1, across);
    }
  }
  EXPECT_FALSE(ShapeNamed("square"));
  // A heart has its point at the bottom: the bottom row is narrower than the widest row.
  const TShape heart = DrawShape(TShapeName::Heart, 12, 12);
  int bottomRow = 0, widest = 0;
  for (int y = 0; y < 12; ++y) {
    int row = 0;
    for (int x = 0; x < 12; ++x)
      row += heart.Has(x, y);
    if (row > 0) bottomRow = row;
    widest = std::max(widest, row);
  }
  EXPECT_LE(bottomRow, widest / 3);
  EXPECT_GE(widest, 11);
}

TEST(Shapes, TextReadsBackAndScales) {
  std::string error;
  const auto shape = ParseShapeText("\n..#..\r\n.###\n#####\n\n", 100, error);
  ASSERT_TRUE(shape) << error;
  EXPECT_EQ(shape->Width(), 5);
  EXPECT_EQ(shape->Height(), 3);
  EXPECT_EQ(ShapeText(*shape), "..#..\n.###.\n#####\n");
  EXPECT_EQ(shape->CellCount(), 9);
  EXPECT_EQ(shape->LongestRun(), 5);
  const auto again = ParseShapeText(ShapeText(*shape), 100, error);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *shape);
  EXPECT_EQ(ShapeText(ScaleShape(*shape, 10, 6)),
            "....##....\n....##....\n..######..\n..######..\n##########\n##########\n");
  EXPECT_EQ(ScaleShape(*shape, 5, 3), *shape);

  const struct {
    const char* Text;
    const char* Fault;
  } bad[] = {{"", "no cell"},
             {"...\n. .\n", "no cell"},
             {"##\n#x\n", "line 2 has a character other than '#'"},
             {"\t#\n", "line 1"},
             {"#####\n", "at most 4 × 4"}};
  for (const auto& b : bad) {
    error.clear();
    EXPECT_FALSE(ParseShapeText(b.Text, 4, error)) << b.Text;
    EXPECT_NE(error.find(b.Fault), std::string::npos) << error;
  }
}

TEST(ReadableWords, EveryReadingInTheDirectionsAllowed) {
  TLayout l{};
  // C A T across from (3, 2); T A C reads it backwards; a second CAT runs down from (3, 2).
  const char* rows[] = {"....", "..CAT", "..A..", "..T.."};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; rows[y][x]; ++x)
      if (rows[y][x] != '.') l.Cell(x + 1, y + 1) = static_cast<std::uint8_t>(rows[y][x]);
  const std::u32string shown = ShownGrid(l, TCharMap{});
  EXPECT_EQ(ReadingsOf(shown, U"CAT").size(), 2u);
  EXPECT_EQ(ReadingsOf(shown, Capitals(U"cat"), LevelDirections(TLevel::Easy)).size(), 2u);
  EXPECT_EQ(ReadingsOf(shown, U"TAC").size(), 2u);
  EXPECT_EQ(ReadingsOf(shown, U"TAC", LevelDirections(TLevel::Medium)).size(), 0u);
  EXPECT_EQ(ReadingsOf(shown, U"CAT", 1 << 2), (std::vector<TWordPlace>{{3, 2, 1, 0, 3}}));
  EXPECT_EQ(ReadingsOf(shown, U"A").size(), 2u);
  EXPECT_EQ(ReadingsOf(shown, U"CATS").size(), 0u);
  EXPECT_EQ(ReadingsOf(shown, U"").size(), 0u);
  // A word that reads the same both ways is found from each end.
  l.Cell(6, 2) = 'A', l.Cell(7, 2) = 'C';
  EXPECT_EQ(ReadingsOf(ShownGrid(l, TCharMap{}), U"CATAC").size(), 2u);
}

TEST(PuzzleRequest, TheDefaultsAskForNothingNew) {
  const TPuzzleRequest request;
  EXPECT_FALSE(NeedsCompactSearch(request));
  EXPECT_EQ(Faults(request, "cat tea"), "");
  EXPECT_FALSE(RequestShape(request, 10, 10));
}

TEST(PuzzleRequest, EachFaultIsSaidOnce) {
  const auto request = [](auto change) {
    TPuzzleChoices s;
    s.Request.Kind = TPuzzleKind::Superword;
    change(s.Request);
    return s;
  };
  const auto page = [](auto change) {
    TPuzzleChoices s;
    s.Request.Kind = TPuzzleKind::Superword;
    change(s.Presentation);
    return s;
  };
  const struct {
    TPuzzleChoices Choices;
    const char* Fault; // empty: none
  } cases[] = {
      {request([](TPuzzleRequest& s) { s.Width = 8, s.Height = 8; }), ""},
      {request([](TPuzzleRequest& s) { s.Width = 7, s.Height = 7; }),
       "the size 7 × 7 is too small for \"elephant\", which has 8 letters; the longest word that "
       "fits has 7\n"},
      // Down alone: the height is what counts.
      {request([](TPuzzleRequest& s) { s.Width = 3, s.Height = 8, s.Directions = 1 << 4; }), ""},
      {request([](TPuzzleRequest& s) { s.Width = 8, s.Height = 3, s.Directions = 1 << 4; }),
       "longest word that fits has 3"},
      {request([](TPuzzleRequest& s) { s.Width = 101, s.Height = 10; }),
       "the size 101 × 10 is outside 1 × 1 to 98 × 98\n"},
      {request(
           [](TPuzzleRequest& s) { s.Kind = TPuzzleKind::Crossword, s.Width = 99, s.Height = 9; }),
       "the size 99 × 9 is outside"},
      {request([](TPuzzleRequest& s) { s.Width = 0, s.Height = 5; }), "the size 0 × 5 is outside"},
      {request([](TPuzzleRequest& s) { s.Message = "2024 !"; }), "the message has no letters\n"},
      {request([](TPuzzleRequest& s) { s.Message = "Été"; }), ""},
      {request([](TPuzzleRequest& s) { s.Message = std::string(MessageMost + 1, 'x'); }),
       "the message has 9605 letters; no puzzle has more than 9604 cells"},
      {request([](TPuzzleRequest& s) { s.Avoid.assign(AvoidMost + 1, "boo"); }),
       "there are 10001 words to avoid; at most 10000"},
      {request([](TPuzzleRequest& s) {
         s.ShapeName = TShapeName::Star;
         s.Width = s.Height = 9;
       }),
       ""},
      {request([](TPuzzleRequest& s) { s.Kind = TPuzzleKind::Crossword, s.Message = "Hi"; }),
       "a hidden message is for a word search"},
      {request([](TPuzzleRequest& s) {
         s.Avoid = {"ok", "\xff"};
       }),
       "a word to avoid is not UTF-8"},
      {page([](TPresentation& s) { s.Variant = TVariant::FillIn; }), "the fill-in variant is a "},
      {page([](TPresentation& s) { s.Reveal = 2; }), "given letters are for a crossword"},
      {page([](TPresentation& s) { s.Author = "\xff"; }), "the author is not UTF-8"},
      {request([](TPuzzleRequest& s) { s.Kind = TPuzzleKind::Crossword, s.AvoidFile = "a.txt"; }),
       "words to avoid are for a word search"},
      {request([](TPuzzleRequest& s) { s.Kind = TPuzzleKind::Crossword, s.Directions = 1; }),
       "the directions are for a word search"},
      {request([](TPuzzleRequest& s) { s.Search = TSearchKind::Classic, s.Width = s.Height = 9; }),
       "the classic search lays its words wherever they fit: a fixed size is made by the compact "
       "search"},
      {request([](TPuzzleRequest& s) { s.ShapeFile = "-"; }),
       "the shape must be a file, not standard input"},
      {request([](TPuzzleRequest& s) { s.ShapeCells = TShape(3, 3); }), "the shape has no cell\n"},
      {request([](TPuzzleRequest& s) { s.Directions = 0; }), "no direction is allowed"},
  };
  for (const auto& c : cases) {
    const std::string faults = Faults(c.Choices, "elephant cat");
    if (std::string(c.Fault).empty()) {
      EXPECT_EQ(faults, "");
    } else {
      EXPECT_NE(faults.find(c.Fault), std::string::npos) << c.Fault << ": " << faults;
      EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 1) << faults;
    }
    EXPECT_TRUE(NeedsCompactSearch(c.Choices.Request) || c.Choices.Request.Message.empty())
        << faults;
  }
}

// The window keeps a word search's choices and a crossword's side by side: each is checked as its
// own kind's, and what is wrong for both kinds is said once.
TEST(PuzzleRequest, ChoicesKeptForEitherKind) {
  const struct {
    const char* Name;
    void (*Change)(TPuzzleChoices&);
    const char* Faults;
  } cases[] = {
      {"a message beside letters given",
       [](TPuzzleChoices& c) { c.Request.Message = "Hi", c.Presentation.Reveal = 3; }, ""},
      {"words to avoid beside the fill-in",
       [](TPuzzleChoices& c) {
         c.Request.Avoid = {"boo"};
         c.Presentation.Variant = TVariant::FillIn;
       },
       ""},
      {"a message without letters", [](TPuzzleChoices& c) { c.Request.Message = "2024 !"; },
       "the message has no letters\n"},
      {"a size too large", [](TPuzzleChoices& c) { c.Request.Width = c.Request.Height = 99; },
       "the size 99 × 99 is outside 1 × 1 to 98 × 98\n"},
      {"too many letters given", [](TPuzzleChoices& c) { c.Presentation.Reveal = RevealMost + 1; },
       "at most 10000 letters can be given\n"},
  };
  for (const auto& c : cases) {
    TPuzzleChoices choices;
    c.Change(choices);
    std::string faults;
    for (const std::string& f : EitherKindFaults(choices))
      faults += f + "\n";
    EXPECT_EQ(faults, c.Faults) << c.Name;
  }
}

TEST(PuzzleRequest, TheShapeTakesTheSize) {
  TPuzzleRequest request;
  request.ShapeName = TShapeName::Diamond;
  EXPECT_EQ(RequestShape(request, 9, 9), DrawShape(TShapeName::Diamond, 9, 9));
  request.Width = 12, request.Height = 10;
  EXPECT_EQ(RequestShape(request, 9, 9), DrawShape(TShapeName::Diamond, 12, 10));
  std::string error;
  request.ShapeName.reset();
  request.ShapeCells = ParseShapeText("#.\n##\n", 100, error);
  EXPECT_EQ(ShapeText(*RequestShape(request, 0, 0)).substr(0, 13), "######......\n");
  EXPECT_TRUE(NeedsCompactSearch(request));
}

TEST(AvoidWords, ReadFromAFileInCapitalsEachOnce) {
  std::string error;
  const auto words = ReadAvoidWords("bad\tworse\n  Bad\r\nCafe\xcc\x81 \xef\xbb\xbf", error);
  ASSERT_TRUE(words) << error;
  EXPECT_EQ(*words, (std::vector<std::u32string>{U"BAD", U"WORSE", U"CAFÉ"}));
  EXPECT_FALSE(ReadAvoidWords("ok \xff", error));
  EXPECT_EQ(error, "the words to avoid are not UTF-8 text");
  for (const std::u32string& w : BuiltInAvoidWords())
    EXPECT_EQ(w, Capitals(w));
}

// A word to avoid inside a list word, either way, cannot be avoided where that word stands; it is
// still found everywhere else.
TEST(AvoidWords, OnlyInsideAListWordIsAReadingAllowed) {
  const TWordTable table = Table("class stop dog");
  EXPECT_EQ(UnavoidableWords(table, {U"ASS", U"POTS", U"DOG", U"CAT"}),
            (std::vector<std::u32string>{U"ASS", U"POTS", U"DOG"}));
  TLayout l{};
  const char* rows[] = {"CLASS", "..S..", "..S.."};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      if (rows[y][x] != '.') l.Cell(x + 1, y + 1) = static_cast<std::uint8_t>(rows[y][x]);
  const std::vector<TWordPlace> placed{{}, {1, 1, 1, 0, 5}};
  // ASS across, inside CLASS, is allowed; SSA backwards too; down from (3, 1) it is not.
  EXPECT_EQ(AvoidedReadings(l, TCharMap{}, placed, {U"ASS"}),
            (std::vector<TWordPlace>{{3, 1, 0, 1, 3}}));
  EXPECT_EQ(AvoidedReadings(l, TCharMap{}, placed, {U"SSA"}),
            (std::vector<TWordPlace>{{3, 3, 0, -1, 3}}));
  EXPECT_EQ(AvoidedReadings(l, TCharMap{}, {}, {U"ASS"}).size(), 2u);
}

// The table of the request's fields writes each field under one key, and reads back what it wrote:
// the defaults as the JSON has always given them, and every field changed.
TEST(RequestFields, WrittenOnceAndReadBack) {
  EXPECT_EQ(ChoicesJson(TPuzzleChoices{}, UseJson),
            "{\"kind\":\"crossword\",\"goal\":\"size\",\"search\":\"classic\",\"directions\":"
            "\"N,NE,E,SE,S,SW,W,NW\",\"size\":null,\"shape\":null,\"message\":\"\",\"avoid\":[],"
            "\"builtin_avoid\":true,\"case\":\"upper\",\"variant\":\"clues\",\"reveal\":0}");
  TPuzzleChoices changed;
  TPuzzleRequest& r = changed.Request;
  r.Kind = TPuzzleKind::Superword, r.Goal = TGoal::Intersections;
  r.Search = TSearchKind::Compact, r.Directions = 0b10100, r.Width = 12, r.Height = 9;
  r.ShapeName = TShapeName::Heart, r.ShapeFile = "heart.png";
  r.Message = "Well done", r.Avoid = {"BOO", "ÉTÉ"}, r.AvoidFile = "avoid.txt";
  r.BuiltInAvoid = false;
  TPresentation& p = changed.Presentation;
  p.Case = TLetterCase::Lower, p.Variant = TVariant::FillIn, p.Reveal = 3;
  p.Labels = TLabels::Numbers, p.Title = "Zoë & <b>", p.Author = "Ann", p.Copyright = "© 2027";
  p.Notes = "Have fun", p.NameLine = true, p.Paper = TPaper::Letter, p.Key = TKeyPlace::None;
  for (const TFieldUse use : {UseJson, UseState}) {
    std::string error;
    const std::optional<TJsonValue> json = ParseJson(ChoicesJson(changed, use), error);
    ASSERT_TRUE(json) << error;
    TPuzzleChoices back;
    ReadChoicesJson(*json, use, back);
    for (const TRequestField& field : RequestFields()) {
      const bool kept = (field.Uses & use) != 0 || (use == UseJson && (field.Uses & UseJsonIfSet));
      if (kept && field.ToJson) {
        EXPECT_EQ(field.ToJson(back), field.ToJson(changed)) << field.Key << " in " << use;
      }
    }
  }
  // A shape from a file travels as its cells.
  std::string error;
  r.ShapeName.reset();
  r.ShapeCells = ParseShapeText("#.\n##\n", 98, error);
  const std::optional<TJsonValue> json = ParseJson(ChoicesJson(changed, UseState), error);
  TPuzzleChoices back;
  ReadChoicesJson(*json, UseState, back);
  EXPECT_EQ(back.Request.ShapeCells, r.ShapeCells);
  EXPECT_EQ(back.Request.ShapeFile, "heart.png");
}

// Each option takes its value as typed, and refuses one of another syntax with its reason.
TEST(RequestFields, OptionsTakeTheirSyntax) {
  const struct {
    const char* Option;
    const char* Value;
    bool Taken;
  } cases[] = {
      {"--size", "12x9", true},      {"--size", "12", false},       {"--size", "1000x2", false},
      {"--kind", "superword", true}, {"--kind", "square", false},   {"--reveal", "4", true},
      {"--reveal", "-1", false},     {"--directions", "E,S", true}, {"--directions", "up", false},
      {"--shape", "", false},        {"--shape", "heart", true},    {"--author", "Ann", true},
  };
  for (const auto& c : cases) {
    const TRequestField* field = FindRequestOption(c.Option);
    ASSERT_NE(field, nullptr) << c.Option;
    TPuzzleChoices choices;
    std::string error;
    EXPECT_EQ(field->Set(choices, c.Value, error), c.Taken) << c.Option << " " << c.Value;
    EXPECT_EQ(error.empty(), c.Taken) << c.Option << " " << c.Value << ": " << error;
    if (c.Taken) {
      EXPECT_EQ(field->Get(choices), c.Value) << c.Option;
    }
  }
}
