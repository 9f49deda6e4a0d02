// Widths come from the picture font's table, as the writers place their characters; a title is
// fitted by trying the sizes from the largest down, and cut only at the smallest.
#include "output/sheet_text.h"

#include <algorithm>

#include "output/picture_font.h"
#include "puzzle/char_map.h"

namespace lexi {

namespace {

constexpr char32_t Ellipsis = U'\u2026';

// The title's sizes, largest first; the last is the heading's.
constexpr int TitleHeights[] = {900, 780, 660, 560};

// More characters than three lines of the smallest title can hold on any paper, even of the
// narrowest: the title fits no more than these, and is not measured past them.
constexpr std::size_t TitleCharsMeasured = 2000;

bool IsLineBreak(char32_t c) {
  return c == U'\n' || c == U'\r' || c == U'\u0085' || c == U'\u2028' || c == U'\u2029';
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The title's lines as typed: a line break (CR LF counts once) ends one, other controls are
// spaces, and lines with nothing but spaces are left out.
std::vector<std::u32string> TitleParagraphs(std::u32string_view title) {
  std::vector<std::u32string> paragraphs(1);
  for (std::size_t i = 0; i < title.size(); ++i) {
    const char32_t c = title[i];
    if (IsLineBreak(c)) {
      if (c == U'\r' && i + 1 < title.size() && title[i + 1] == U'\n') ++i;
      paragraphs.emplace_back();
    } else {
      paragraphs.back().push_back(IsControl(c) ? U' ' : c);
    }
  }
  std::erase_if(paragraphs, [](const std::u32string& p) {
    return p.find_first_not_of(U' ') == std::u32string::npos;
  });
  return paragraphs;
}

std::vector<std::u32string> WrapParagraphs(const std::vector<std::u32string>& paragraphs, int width,
                                           const TFont& font) {
  std::vector<std::u32string> lines;
  for (const std::u32string& p : paragraphs)
    for (std::u32string& line : WrapText(p, width, font))
      lines.push_back(std::move(line));
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// The first `keep` characters of the paragraphs, trailing spaces dropped, then an ellipsis and
// the suffix.
std::vector<std::u32string> Shortened(const std::vector<std::u32string>& paragraphs,
                                      std::size_t keep, std::u32string_view suffix) {
  std::vector<std::u32string> kept;
  for (const std::u32string& p : paragraphs) {
    if (keep == 0) break;
    kept.push_back(p.substr(0, keep));
    keep -= kept.back().size();
  }
  while (!kept.empty()) {
    std::u32string& last = kept.back();
    last.erase(last.find_last_not_of(U' ') + 1);
    if (!last.empty()) break;
    kept.pop_back();
  }
  if (kept.empty()) kept.emplace_back();
  kept.back() += Ellipsis;
  kept.back() += suffix;
  return kept;
}

} // namespace

int LinePitch(const TFont& font) {
  return font.Height * 115 / 100;
}

std::u32string PageText(std::string_view utf8) {
  std::u32string s;
  if (!DecodeUtf8Text(utf8, s)) {
    s.clear();
    for (const char c : utf8)
      s.push_back(Cp1252Char(static_cast<std::uint8_t>(c)));
  }
  for (char32_t& c : s)
    if (IsControl(c)) c = U' ';
  return s;
}

int TextWidth(std::u32string_view text, const TFont& font) {
  // Whole-unit advances per character, as the writers place them; the units are so small that
  // rounding adds at most a hundredth of a millimetre a character.
  const int em = CharacterHeight(font.Height);
  int width = 0;
  for (const char32_t c : text)
    width += KnownAdvance(c) ? AdvanceWidth(c, em) : em;
  return width;
}

std::vector<std::u32string> WrapText(std::u32string_view text, int width, const TFont& font) {
  std::vector<std::u32string> lines;
  std::u32string line;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == U' ' && line.empty() && !lines.empty()) { // a break's space is dropped
      ++i;
      continue;
    }
    const std::size_t wordEnd = std::min(text.find(U' ', i + 1), text.size());
    const std::u32string_view word = text.substr(i, wordEnd - i);
    if (TextWidth(line, font) + TextWidth(word, font) <= width) {
      line += word;
      i = wordEnd;
      continue;
    }
    if (!line.empty()) {
      lines.push_back(std::move(line));
      line.clear();
      continue;
    }
    // A word wider than a line: as many characters as fit, at least one, then the rest.
    std::size_t take = 1;
    for (int taken = TextWidth(word.substr(0, 1), font);
         take < word.size() && taken + TextWidth(word.substr(take, 1), font) <= width; ++take)
      taken += TextWidth(word.substr(take, 1), font);
    lines.emplace_back(word.substr(0, take));
    i += take;
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

TFittedText FitTitle(std::u32string_view title, std::u32string_view suffix, int width) {
  const bool measurable = title.size() <= TitleCharsMeasured;
  std::vector<std::u32string> paragraphs =
      TitleParagraphs(title.substr(0, std::min(title.size(), TitleCharsMeasured)));
  TFont font = TitleFont;
  if (measurable) {
    std::vector<std::u32string> whole = paragraphs;
    if (whole.empty()) whole.emplace_back();
    whole.back() += suffix;
    for (const int height : TitleHeights) {
      font.Height = height;
      std::vector<std::u32string> lines = WrapParagraphs(whole, width, font);
      const int most = height == TitleFont.Height ? TitleLines : ShrunkTitleLines;
      if (static_cast<int>(lines.size()) <= most) return {font, std::move(lines)};
    }
  }
  // The most characters that still fit the smallest size's lines with the ellipsis after them.
  font.Height = TitleHeights[std::size(TitleHeights) - 1];
  std::size_t total = 0;
  for (const std::u32string& p : paragraphs)
    total += p.size();
  std::size_t low = 0, high = total;
  while (low < high) {
    const std::size_t middle = low + (high - low + 1) / 2;
    if (WrapParagraphs(Shortened(paragraphs, middle, suffix), width, font).size() <=
        static_cast<std::size_t>(ShrunkTitleLines))
      low = middle;
    else
      high = middle - 1;
  }
  return {font, WrapParagraphs(Shortened(paragraphs, low, suffix), width, font)};
}

} // namespace lexi
