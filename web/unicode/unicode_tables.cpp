// Looks the properties up in the generated tables, and composes text as Unicode's normal form C.
#include "web/unicode/unicode_tables.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace lexi::unicode {

namespace {

struct TRun {
  char32_t First, Last;
  int Value;
};
struct TPair {
  char32_t From, To;
};
struct TDecomposition {
  char32_t Char;
  int Start, Length;
};
struct TComposition {
  char32_t First, Second, Composite;
};

#include "unicode_tables.inc"

// Hangul syllables compose and decompose by arithmetic, not by table.
constexpr char32_t SBase = 0xAC00, LBase = 0x1100, VBase = 0x1161, TBase = 0x11A7;
constexpr int LCount = 19, VCount = 21, TCount = 28, NCount = VCount * TCount,
              SCount = LCount * NCount;

template <std::size_t N> int RunValue(const TRun (&runs)[N], char32_t c) {
  const auto it = std::upper_bound(std::begin(runs), std::end(runs), c,
                                   [](char32_t x, const TRun& r) { return x < r.First; });
  if (it == std::begin(runs)) return 0;
  const TRun& run = *std::prev(it);
  return c <= run.Last ? run.Value : 0;
}

template <std::size_t N> char32_t Mapped(const TPair (&pairs)[N], char32_t c) {
  const auto it = std::lower_bound(std::begin(pairs), std::end(pairs), c,
                                   [](const TPair& p, char32_t x) { return p.From < x; });
  return it != std::end(pairs) && it->From == c ? it->To : c;
}

int CombiningClass(char32_t c) {
  return RunValue(CombiningRuns, c);
}

// The classes as utf8proc numbers them.
enum : int {
  Other = 1,
  CR = 2,
  LF = 3,
  Control = 4,
  Extend = 5,
  L = 6,
  V = 7,
  T = 8,
  LV = 9,
  LVT = 10,
  RegionalIndicator = 11,
  SpacingMark = 12,
  Prepend = 13,
  Zwj = 14,
  Pictographic = 19,
};

// What GraphemeBreak keeps of the text before its pair.
enum : std::int32_t {
  Started = 1,       // the state has been set from a pair
  OddFlags = 2,      // the pair's first is the odd one of a run of regional indicators
  InPictograph = 4,  // the pair's first ends Extended_Pictographic Extend*
  JoinedPicture = 8, // the pair's first is a ZWJ after Extended_Pictographic Extend*
};

void AppendDecomposed(std::u32string& out, char32_t c) {
  if (c >= SBase && c < SBase + SCount) {
    const int s = static_cast<int>(c - SBase);
    out.push_back(LBase + static_cast<char32_t>(s / NCount));
    out.push_back(VBase + static_cast<char32_t>((s % NCount) / TCount));
    if (s % TCount != 0) out.push_back(TBase + static_cast<char32_t>(s % TCount));
    return;
  }
  const auto it = std::lower_bound(std::begin(Decompositions), std::end(Decompositions), c,
                                   [](const TDecomposition& d, char32_t x) { return d.Char < x; });
  if (it == std::end(Decompositions) || it->Char != c) {
    out.push_back(c);
    return;
  }
  out.append(DecompositionParts + it->Start, static_cast<std::size_t>(it->Length));
}

// Marks of one run between starters go in the order of their combining classes, stably.
void OrderMarks(std::u32string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (CombiningClass(text[i]) == 0) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && CombiningClass(text[end]) != 0)
      ++end;
    std::stable_sort(text.begin() + static_cast<std::ptrdiff_t>(i),
                     text.begin() + static_cast<std::ptrdiff_t>(end),
                     [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
    i = end;
  }
}

char32_t Composite(char32_t first, char32_t second) {
  if (first >= LBase && first < LBase + LCount && second >= VBase && second < VBase + VCount)
    return SBase + ((first - LBase) * VCount + (second - VBase)) * TCount;
  if (first >= SBase && first < SBase + SCount && (first - SBase) % TCount == 0 && second > TBase &&
      second < TBase + TCount)
    return first + (second - TBase);
  const auto it =
      std::lower_bound(std::begin(Compositions), std::end(Compositions), std::pair{first, second},
                       [](const TComposition& c, std::pair<char32_t, char32_t> key) {
                         return std::pair{c.First, c.Second} < key;
                       });
  if (it != std::end(Compositions) && it->First == first && it->Second == second)
    return it->Composite;
  return 0;
}

// The canonical composition algorithm: each character joins the last starter when nothing
// between them blocks it.
std::u32string Compose(const std::u32string& text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t starter = std::u32string::npos;
  int lastClass = -1;
  for (const char32_t c : text) {
    const int cls = CombiningClass(c);
    // A class of 0 just before means the starter itself is just before.
    if (starter != std::u32string::npos && (lastClass < cls || lastClass == 0)) {
      if (const char32_t composite = Composite(out[starter], c); composite != 0) {
        out[starter] = composite;
        continue;
      }
    }
    if (cls == 0) starter = out.size();
    lastClass = cls;
    out.push_back(c);
  }
  return out;
}

} // namespace

int CategoryOf(char32_t c) {
  return RunValue(CategoryRuns, c);
}

char32_t SimpleUpperOf(char32_t c) {
  return Mapped(UpperPairs, c);
}

char32_t SimpleLowerOf(char32_t c) {
  return Mapped(LowerPairs, c);
}

std::u32string ComposedForm(std::u32string_view chars) {
  std::u32string decomposed;
  decomposed.reserve(chars.size());
  for (const char32_t c : chars)
    AppendDecomposed(decomposed, c);
  OrderMarks(decomposed);
  return Compose(decomposed);
}

int CombiningClassOf(char32_t c) {
  return CombiningClass(c);
}

int GraphemeClassOf(char32_t c) {
  const int cls = RunValue(GraphemeRuns, c);
  return cls != 0 ? cls : Other;
}

bool GraphemeBreak(int before, int after, std::int32_t& state) {
  if (!(state & Started))
    state = Started | (before == RegionalIndicator ? OddFlags : 0) |
            (before == Pictographic ? InPictograph : 0);
  const bool oddFlags = state & OddFlags, joinedPicture = state & JoinedPicture;
  const bool inPictograph = state & InPictograph;
  state =
      Started |
      (after == RegionalIndicator && !(before == RegionalIndicator && oddFlags) ? OddFlags : 0) |
      (after == Pictographic || (inPictograph && after == Extend) ? InPictograph : 0) |
      (inPictograph && after == Zwj ? JoinedPicture : 0);
  const auto is = [](int cls, std::initializer_list<int> of) {
    return std::find(of.begin(), of.end(), cls) != of.end();
  };
  if (before == CR && after == LF) return false;                                  // GB3
  if (is(before, {CR, LF, Control}) || is(after, {CR, LF, Control})) return true; // GB4, GB5
  if (before == L && is(after, {L, V, LV, LVT})) return false;                    // GB6
  if (is(before, {LV, V}) && is(after, {V, T})) return false;                     // GB7
  if (is(before, {LVT, T}) && after == T) return false;                           // GB8
  if (is(after, {Extend, Zwj, SpacingMark}) || before == Prepend) return false;   // GB9-9b
  if (joinedPicture && after == Pictographic) return false;                       // GB11
  if (before == RegionalIndicator && after == RegionalIndicator && oddFlags)
    return false; // GB12, 13
  return true;    // GB999
}

std::u32string DecomposedForm(char32_t c) {
  std::u32string out;
  AppendDecomposed(out, c);
  OrderMarks(out);
  return out;
}

} // namespace lexi::unicode
