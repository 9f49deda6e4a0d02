// One row per field. A row's routines come from a codec of its member (a choice, a text, a flag)
// or, for a syntax of its own, from small lambdas beside it, so that what a field is called, how
// it is typed and where it appears are read together.
#include "puzzle/request_fields.h"

#include <algorithm>
#include <type_traits>

#include "puzzle/language.h"
#include "support/text.h"

namespace lexi {

namespace {

using TChoicesRef = TPuzzleChoices&;
using TConst = const TPuzzleChoices&;

std::string Quoted(const std::string& text) {
  return JsonString(text);
}

bool IsString(const TJsonValue& v) {
  return v.Kind == TJsonValue::TKind::String;
}

// A choice field's routines from the name of each value, in the order of its enumeration.
template <typename T, std::size_t N>
std::string NameOf(T value, const std::string_view (&names)[N]) {
  return std::string(names[static_cast<std::size_t>(value)]);
}
template <typename T, std::size_t N>
std::optional<T> ValueNamed(const std::string& text, const std::string_view (&names)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<T>(i);
  return std::nullopt;
}

constexpr std::string_view KindNames[] = {"crossword", "superword"};
constexpr std::string_view GoalNames[] = {"size", "intersections"};
constexpr std::string_view SearchNames[] = {"classic", "compact"};
constexpr std::string_view LevelNames[] = {"easy", "medium", "hard"};
constexpr std::string_view CaseNames[] = {"upper", "lower"};
constexpr std::string_view WritingNames[] = {"auto", "ltr", "rtl"};
constexpr std::string_view VariantNames[] = {"clues", "fill-in"};
constexpr std::string_view LabelNames[] = {"indexes", "contents", "numbers"};
constexpr std::string_view PaperNames[] = {"a4", "letter"};
constexpr std::string_view KeyNames[] = {"last", "separate", "none"};

// A value that is not one of the choices: CLI11 and the form offer only these, and JSON from
// elsewhere may hold anything.
bool NotAChoice(const std::string& text, std::string& error) {
  error = "\"" + text + "\" is not one of the choices";
  return false;
}

// Where a row's value lives: a member of the request or of the presentation, found from the type
// of its member pointer.
template <typename> struct TMemberOf;
template <typename C, typename M> struct TMemberOf<M C::*> {
  using Class = C;
  using Type = M;
};

template <auto Member> auto& Field(TChoicesRef c) {
  if constexpr (std::is_same_v<typename TMemberOf<decltype(Member)>::Class, TPuzzleRequest>)
    return c.Request.*Member;
  else
    return c.Presentation.*Member;
}
template <auto Member> const auto& Field(TConst c) {
  return Field<Member>(const_cast<TChoicesRef>(c));
}

// A choice's value named by text, as typed or from JSON; false, with error set, for another name.
template <typename T, std::size_t N>
bool ReadChoice(const std::string& text, const std::string_view (&names)[N], T& value,
                std::string& error) {
  const std::optional<T> named = ValueNamed<T>(text, names);
  if (!named) return NotAChoice(text, error);
  value = *named;
  return true;
}

// The routines of a row from a codec's: how its one member is read and written.
template <typename TCodec> TRequestField WithCodec(TRequestField field) {
  field.Get = &TCodec::Get;
  field.Set = &TCodec::Set;
  field.ToJson = &TCodec::ToJson;
  field.FromJson = &TCodec::FromJson;
  return field;
}

// A choice, named by names in the order of its enumeration.
template <auto Member, const auto& Names> struct TChoice {
  using T = typename TMemberOf<decltype(Member)>::Type;
  static std::string Get(TConst c) { return NameOf(Field<Member>(c), Names); }
  static bool Set(TChoicesRef c, const std::string& text, std::string& error) {
    return ReadChoice(text, Names, Field<Member>(c), error);
  }
  static std::string ToJson(TConst c) { return Quoted(Get(c)); }
  static bool FromJson(TChoicesRef c, const TJsonValue& v) {
    std::string error;
    return IsString(v) && ReadChoice(v.Text, Names, Field<Member>(c), error);
  }
};

// The same for a choice that may be left unset (the output's own, or the locale's): null in JSON.
template <auto Member, const auto& Names> struct TOptionalChoice {
  using T = typename TMemberOf<decltype(Member)>::Type::value_type;
  static std::string Get(TConst c) {
    const std::optional<T>& value = Field<Member>(c);
    return value ? NameOf(*value, Names) : std::string();
  }
  static bool Set(TChoicesRef c, const std::string& text, std::string& error) {
    T value{};
    if (!ReadChoice(text, Names, value, error)) return false;
    Field<Member>(c) = value;
    return true;
  }
  static std::string ToJson(TConst c) {
    return Field<Member>(c) ? Quoted(Get(c)) : std::string("null");
  }
  static bool FromJson(TChoicesRef c, const TJsonValue& v) {
    if (v.Kind == TJsonValue::TKind::Null) {
      Field<Member>(c).reset();
      return true;
    }
    std::string error;
    return IsString(v) && Set(c, v.Text, error);
  }
};

// A text: any text as typed; its UTF-8 is RequestFaults' to check.

template <auto Member> struct TText {
  static std::string Get(TConst c) { return Field<Member>(c); }
  static bool Set(TChoicesRef c, const std::string& text, std::string&) {
    Field<Member>(c) = text;
    return true;
  }
  static std::string ToJson(TConst c) { return Quoted(Field<Member>(c)); }
  static bool FromJson(TChoicesRef c, const TJsonValue& v) {
    if (IsString(v)) Field<Member>(c) = v.Text;
    return IsString(v);
  }
};

// A flag: set by its option alone, a boolean in JSON; Off is the value its option leaves it at
// (true for an option that turns something off).
template <auto Member, bool Off> struct TFlag {
  static std::string Get(TConst c) {
    return Field<Member>(c) != Off ? std::string("true") : std::string();
  }
  static bool Set(TChoicesRef c, const std::string&, std::string&) {
    Field<Member>(c) = !Off;
    return true;
  }
  static std::string ToJson(TConst c) { return Field<Member>(c) ? "true" : "false"; }
  static bool FromJson(TChoicesRef c, const TJsonValue& v) {
    if (v.Kind == TJsonValue::TKind::Bool) Field<Member>(c) = v.Bool;
    return v.Kind == TJsonValue::TKind::Bool;
  }
};

// "12x12": one to three digits each side of an x; the range is RequestFaults' to check.
bool ReadSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  const auto number = [](std::string_view part, int& n) {
    if (part.empty() || part.size() > 3 ||
        part.find_first_not_of("0123456789") != std::string_view::npos)
      return false;
    n = std::stoi(std::string(part));
    return true;
  };
  return x != std::string::npos && number(std::string_view(text).substr(0, x), width) &&
         number(std::string_view(text).substr(x + 1), height);
}

std::string ShapeJson(const TPuzzleRequest& r) {
  return r.ShapeName    ? Quoted(std::string(ShapeNameText(*r.ShapeName)))
         : r.ShapeCells ? Quoted(ShapeText(*r.ShapeCells))
                        : std::string("null");
}

bool ShapeFromJson(TPuzzleRequest& r, const TJsonValue& v) {
  if (v.Kind == TJsonValue::TKind::Null) {
    r.ShapeName.reset(), r.ShapeCells.reset();
    return true;
  }
  if (!IsString(v)) return false;
  if (const std::optional<TShapeName> name = ShapeNamed(v.Text)) {
    r.ShapeName = name, r.ShapeCells.reset();
    return true;
  }
  std::string error;
  std::optional<TShape> cells = ParseShapeText(v.Text, FixedSideMost, error);
  if (!cells) return false;
  r.ShapeName.reset(), r.ShapeCells = std::move(cells);
  return true;
}

std::optional<TLevel> LevelOf(TDirections set) {
  for (const TLevel level : {TLevel::Easy, TLevel::Medium, TLevel::Hard})
    if (LevelDirections(level) == set) return level;
  return std::nullopt;
}

std::vector<TRequestField> MakeFields() {
  constexpr unsigned All = UseOption | UseJson | UseState | UseForm;
  constexpr unsigned Page = UseOption | UseState | UseForm;
  std::vector<TRequestField> f;
  f.push_back(WithCodec<TChoice<&TPuzzleRequest::Kind, KindNames>>({"kind",
                                                                    "--kind",
                                                                    "",
                                                                    "kind of puzzle",
                                                                    "Kind",
                                                                    TFieldType::Choice,
                                                                    {"crossword", "superword"},
                                                                    All}));
  f.push_back(WithCodec<TChoice<&TPuzzleRequest::Goal, GoalNames>>({"goal",
                                                                    "--goal",
                                                                    "",
                                                                    "what makes a layout best",
                                                                    "Best by",
                                                                    TFieldType::Choice,
                                                                    {"size", "intersections"},
                                                                    All}));
  // The JSON names the search that made the puzzle; the window keeps its menu's choice itself.
  TRequestField search = WithCodec<TOptionalChoice<&TPuzzleRequest::Search, SearchNames>>(
      {"search",
       "--search",
       "",
       "classic: the trials one after another; compact: small, square, one-piece puzzles on every "
       "core (default: classic, and compact for {pages})",
       "Search",
       TFieldType::Choice,
       {"classic", "compact"},
       UseOption | UseJson | UseForm});
  search.ToJson = [](TConst c) { return Quoted(NameOf(SearchFor(c.Request), SearchNames)); };
  f.push_back(search);
  f.push_back({"level",
               "--level",
               "",
               "word search: easy, its words across and down; medium, also the two diagonals to "
               "the right; hard, all eight ways (the default). Made by the compact search",
               "Level",
               TFieldType::Choice,
               {"easy", "medium", "hard"},
               UseOption | UseForm,
               [](TConst c) {
                 const std::optional<TLevel> level = LevelOf(c.Request.Directions);
                 return level ? NameOf(*level, LevelNames) : std::string();
               },
               [](TChoicesRef c, const std::string& text, std::string& error) {
                 const std::optional<TLevel> v = ValueNamed<TLevel>(text, LevelNames);
                 if (!v) return NotAChoice(text, error);
                 c.Request.Directions = LevelDirections(*v);
                 return true;
               }});
  f.push_back(
      {"directions",
       "--directions",
       "LIST",
       "word search: the ways its words may run, as compass points: N,NE,E,SE,S,SW,W,NW (E is "
       "left to right, S downwards). Made by the compact search",
       "Directions",
       TFieldType::Other,
       {},
       All,
       [](TConst c) { return DirectionsText(c.Request.Directions); },
       [](TChoicesRef c, const std::string& text, std::string& error) {
         const std::optional<TDirections> set = ParseDirections(text, error);
         if (set) c.Request.Directions = *set;
         return set.has_value();
       },
       [](TConst c) { return Quoted(DirectionsText(c.Request.Directions)); },
       [](TChoicesRef c, const TJsonValue& v) {
         std::string error;
         const std::optional<TDirections> set =
             IsString(v) ? ParseDirections(v.Text, error) : std::nullopt;
         if (set) c.Request.Directions = *set;
         return set.has_value();
       }});
  f.push_back(
      {"size",
       "--size",
       "WxH",
       "a fixed size, WxH cells (each 1 to 98): a word search fills it exactly, a crossword stays "
       "within it; words that do not fit are named. Made by the compact search",
       "Size",
       TFieldType::Other,
       {},
       All,
       [](TConst c) {
         return c.Request.Width != 0 || c.Request.Height != 0
                    ? IntStr(c.Request.Width) + "x" + IntStr(c.Request.Height)
                    : std::string();
       },
       [](TChoicesRef c, const std::string& text, std::string& error) {
         int width = 0, height = 0;
         if (!ReadSize(text, width, height)) {
           error = "\"" + text + "\" is not a size; give it as WxH, such as 12x12";
           return false;
         }
         c.Request.Width = width, c.Request.Height = height;
         return true;
       },
       [](TConst c) {
         return c.Request.FixedSize()
                    ? "[" + IntStr(c.Request.Width) + "," + IntStr(c.Request.Height) + "]"
                    : std::string("null");
       },
       [](TChoicesRef c, const TJsonValue& v) {
         if (v.Kind == TJsonValue::TKind::Null) return c.Request.Width = c.Request.Height = 0, true;
         if (v.Items.size() != 2) return false;
         const std::optional<std::int64_t> w = v.Items[0].Integer(1, FixedSideMost),
                                           h = v.Items[1].Integer(1, FixedSideMost);
         if (!w || !h) return false;
         c.Request.Width = static_cast<int>(*w), c.Request.Height = static_cast<int>(*h);
         return true;
       }});
  f.push_back(
      {"shape",
       "--shape",
       "NAME|FILE",
       "the outline the puzzle stays inside: circle, oval, diamond, heart, star, triangle or "
       "hexagon, or a FILE: a text grid of # (a cell) and . (none), or a black-and-white PNG whose "
       "dark pixels are the cells. Scaled to --size when given. Made by the compact search",
       "Shape",
       TFieldType::Other,
       {},
       All,
       [](TConst c) {
         return c.Request.ShapeName ? std::string(ShapeNameText(*c.Request.ShapeName))
                                    : c.Request.ShapeFile;
       },
       [](TChoicesRef c, const std::string& text, std::string& error) {
         if (text.empty()) {
           error = "give a shape's name or a file";
           return false;
         }
         if (const std::optional<TShapeName> name = ShapeNamed(text))
           c.Request.ShapeName = name;
         else
           c.Request.ShapeFile = text;
         return true;
       },
       [](TConst c) { return ShapeJson(c.Request); },
       [](TChoicesRef c, const TJsonValue& v) { return ShapeFromJson(c.Request, v); }});
  f.push_back(WithCodec<TText<&TPuzzleRequest::ShapeFile>>(
      {"shape_file", "", "", "", "Shape file", TFieldType::File, {}, UseState | UseForm}));
  f.push_back(WithCodec<TText<&TPuzzleRequest::Message>>(
      {"message",
       "--message",
       "TEXT",
       "word search: the cells that no word uses spell the letters of TEXT, read row by "
       "row. Made by the compact search",
       "Hidden message",
       TFieldType::Text,
       {},
       All}));
  f.push_back({"avoid",
               "",
               "",
               "",
               "Words to avoid",
               TFieldType::Text,
               {},
               UseJson | UseState,
               [](TConst c) {
                 std::string text;
                 for (const std::string& word : c.Request.Avoid)
                   text += (text.empty() ? "" : "\n") + word;
                 return text;
               },
               nullptr,
               [](TConst c) {
                 std::string j = "[";
                 for (std::size_t i = 0; i < c.Request.Avoid.size(); ++i)
                   j += (i > 0 ? "," : "") + Quoted(c.Request.Avoid[i]);
                 return j + "]";
               },
               [](TChoicesRef c, const TJsonValue& v) {
                 if (v.Kind != TJsonValue::TKind::Array) return false;
                 c.Request.Avoid.clear();
                 for (const TJsonValue& word : v.Items)
                   if (IsString(word)) c.Request.Avoid.push_back(word.Text);
                 return true;
               }});
  f.push_back(WithCodec<TText<&TPuzzleRequest::AvoidFile>>(
      {"avoid_file",
       "--avoid",
       "FILE",
       "word search: words (UTF-8, one or more a line) that must not be readable anywhere "
       "in the grid. Made by the compact search",
       "Words to avoid from a file",
       TFieldType::File,
       {},
       Page}));
  f.push_back(WithCodec<TFlag<&TPuzzleRequest::BuiltInAvoid, true>>(
      {"builtin_avoid",
       "--no-builtin-avoid",
       "",
       "word search: let the fill spell the offensive English words that it otherwise "
       "avoids",
       "Avoid offensive English words too",
       TFieldType::Flag,
       {},
       All}));
  f.push_back({"dense",
               "--dense",
               "",
               "word search: pack the words into the smallest box, with little fill between them "
               "(the default outside {pages}, which lay a fair puzzle: a square about a third "
               "fill, its words spread over every direction). Made by the compact search",
               "Smallest box",
               TFieldType::Flag,
               {},
               UseOption | UseJsonIfSet | UseState | UseForm,
               [](TConst c) { return c.Request.Dense == true ? std::string("true") : std::string(); },
               [](TChoicesRef c, const std::string&, std::string&) {
                 c.Request.Dense = true;
                 return true;
               },
               [](TConst c) {
                 return !c.Request.Dense ? std::string("null")
                                         : std::string(*c.Request.Dense ? "true" : "false");
               },
               [](TChoicesRef c, const TJsonValue& v) {
                 if (v.Kind == TJsonValue::TKind::Null) c.Request.Dense.reset();
                 if (v.Kind == TJsonValue::TKind::Bool) c.Request.Dense = v.Bool;
                 return v.Kind == TJsonValue::TKind::Null || v.Kind == TJsonValue::TKind::Bool;
               }});
  f.push_back(WithCodec<TChoice<&TPresentation::Case, CaseNames>>(
      {"case",
       "--case",
       "",
       "the letters in capitals or in lower case, in every output (the ipuz, JPZ and "
       "Across Lite files keep capitals, which solver programs compare)",
       "Letters",
       TFieldType::Choice,
       {"upper", "lower"},
       All}));
  f.push_back({"language",
               "--language",
               "CODE",
               "the language the puzzle is for, such as tr, fr or pt-BR: its capitals, as "
               "Turkish dotted İ, and the headings, the name line and the web page's buttons "
               "(default: the locale's, for capitals if it writes the list's letters, else the "
               "list's own)",
               "Language",
               TFieldType::Other,
               {},
               UseOption | UseJsonIfSet,
               [](TConst c) { return c.Presentation.Language; },
               [](TChoicesRef c, const std::string& text, std::string& error) {
                 if (!IsLanguageCode(text)) {
                   error = "\"" + text + "\" is not a language code, such as en, tr or pt-BR";
                   return false;
                 }
                 c.Presentation.Language = text;
                 return true;
               },
               [](TConst c) { return Quoted(c.Presentation.Language); },
               [](TChoicesRef c, const TJsonValue& v) {
                 const bool code = IsString(v) && (v.Text.empty() || IsLanguageCode(v.Text));
                 if (code) c.Presentation.Language = v.Text;
                 return code;
               }});
  // Kept by no window control: it is asked where the list's own letters would read wrong.
  f.push_back(WithCodec<TChoice<&TPresentation::Writing, WritingNames>>(
      {"writing",
       "--writing",
       "",
       "which way the puzzle reads: rtl, the crossword's across answers right to left and its "
       "pages, web page and text mirrored, and an easy or medium word search's words laid to "
       "the left; ltr, left to right (default: auto, as most of the list's letters are written, "
       "Hebrew and Arabic right to left)",
       "Writing",
       TFieldType::Choice,
       {"auto", "ltr", "rtl"},
       UseOption | UseJsonIfSet}));
  f.push_back(WithCodec<TChoice<&TPresentation::Variant, VariantNames>>(
      {"variant",
       "--variant",
       "",
       "crossword pages: clues, numbered with their clues; fill-in, the words grouped by "
       "length and one of them given in the blank grid (default: clues when the list has any, "
       "else fill-in)",
       "Crossword",
       TFieldType::Choice,
       {"clues", "fill-in"},
       All}));
  f.push_back(
      {"reveal",
       "--reveal",
       "N",
       "crossword pages: print N letters in the blank grid, spread over different words",
       "Letters given",
       TFieldType::Number,
       {},
       All,
       [](TConst c) { return c.Presentation.Reveal > 0 ? IntStr(c.Presentation.Reveal) : ""; },
       [](TChoicesRef c, const std::string& text, std::string& error) {
         if (text.empty() || text.size() > 9 ||
             text.find_first_not_of("0123456789") != std::string::npos) {
           error = "\"" + text + "\" is not a whole number";
           return false;
         }
         c.Presentation.Reveal = std::stoi(text);
         return true;
       },
       [](TConst c) { return IntStr(c.Presentation.Reveal); },
       [](TChoicesRef c, const TJsonValue& v) {
         const std::optional<std::int64_t> n = v.Integer(0, RevealMost);
         if (n) c.Presentation.Reveal = static_cast<int>(*n);
         return n.has_value();
       }});
  f.push_back(WithCodec<TOptionalChoice<&TPresentation::Labels, LabelNames>>(
      {"labels",
       "--labels",
       "",
       "crossword: word labels, letters or crossword numbers (default: indexes; the pages "
       "are numbered, and with indexes or contents given show the indexes and name each "
       "word of the list with its own)",
       "Labels",
       TFieldType::Choice,
       {"indexes", "contents", "numbers"},
       Page}));
  f.push_back(WithCodec<TText<&TPresentation::Title>>(
      {"title",
       "--title",
       "TEXT",
       "the title of the pages and the web page (default Crossword or Word Search)",
       "Title",
       TFieldType::Text,
       {},
       Page | UseJsonIfSet}));
  f.push_back(WithCodec<TText<&TPresentation::Author>>(
      {"author",
       "--author",
       "TEXT",
       "who made the puzzle: under the pages' title, and in the web page, ipuz, Across "
       "Lite and JPZ files",
       "Author",
       TFieldType::Text,
       {},
       Page | UseJsonIfSet}));
  f.push_back(WithCodec<TText<&TPresentation::Copyright>>(
      {"copyright",
       "--copyright",
       "TEXT",
       "the copyright line: at the foot of the pages, and in the web page, ipuz, "
       "Across Lite and JPZ files",
       "Copyright",
       TFieldType::Text,
       {},
       Page | UseJsonIfSet}));
  f.push_back(WithCodec<TText<&TPresentation::Notes>>(
      {"notes",
       "--notes",
       "TEXT",
       "a note for the solver: in the web page, ipuz, Across Lite and JPZ files",
       "Notes",
       TFieldType::Text,
       {},
       Page | UseJsonIfSet}));
  f.push_back(WithCodec<TFlag<&TPresentation::NameLine, false>>(
      {"name_line",
       "--name-line",
       "",
       "print \"Name ___  Date ___\" under the pages' title",
       "Name and date line",
       TFieldType::Flag,
       {},
       Page}));
  f.push_back(WithCodec<TOptionalChoice<&TPresentation::Paper, PaperNames>>(
      {"paper",
       "--paper",
       "",
       "the pages' paper (default: the locale's)",
       "Paper",
       TFieldType::Choice,
       {"a4", "letter"},
       Page}));
  f.push_back(WithCodec<TChoice<&TPresentation::Key, KeyNames>>(
      {"key",
       "--key",
       "",
       "the pages' answer key: last, after the puzzle; separate, in a file of its own "
       "beside the output (puzzle-key.pdf for puzzle.pdf); none",
       "Answer key",
       TFieldType::Choice,
       {"last", "separate", "none"},
       Page}));
  return f;
}

} // namespace

std::span<const TRequestField> RequestFields() {
  static const std::vector<TRequestField> fields = MakeFields();
  return fields;
}

const TRequestField* FindRequestField(std::string_view key) {
  for (const TRequestField& field : RequestFields())
    if (field.Key == key) return &field;
  return nullptr;
}

const TRequestField* FindRequestOption(std::string_view option) {
  for (const TRequestField& field : RequestFields())
    if (!field.Option.empty() && field.Option == option) return &field;
  return nullptr;
}

bool FieldIsSet(const TRequestField& field, const TPuzzleChoices& choices) {
  static const TPuzzleChoices defaults;
  if (field.ToJson) return field.ToJson(choices) != field.ToJson(defaults);
  return field.Get(choices) != field.Get(defaults);
}

std::string ChoicesJson(const TPuzzleChoices& choices, TFieldUse use) {
  std::string j = "{";
  for (const TRequestField& field : RequestFields()) {
    const bool always = (field.Uses & use) != 0;
    const bool ifSet =
        use == UseJson && (field.Uses & UseJsonIfSet) != 0 && FieldIsSet(field, choices);
    if (!field.ToJson || !(always || ifSet)) continue;
    j += (j.size() > 1 ? "," : "") + Quoted(std::string(field.Key)) + ":" + field.ToJson(choices);
  }
  return j + "}";
}

void ReadChoicesJson(const TJsonValue& object, TFieldUse use, TPuzzleChoices& choices) {
  for (const TRequestField& field : RequestFields()) {
    const bool used =
        (field.Uses & use) != 0 || (use == UseJson && (field.Uses & UseJsonIfSet) != 0);
    if (!used || !field.FromJson) continue;
    if (const TJsonValue* value = object.Find(field.Key)) {
      TPuzzleChoices tried = choices;
      if (field.FromJson(tried, *value)) choices = std::move(tried);
    }
  }
}

std::optional<TSearchKind> SearchNamed(std::string_view name) {
  return ValueNamed<TSearchKind>(std::string(name), SearchNames);
}

std::string_view SearchKindName(TSearchKind search) {
  return SearchNames[static_cast<std::size_t>(search)];
}

} // namespace lexi
