// Fontconfig is asked because it is what finds a font for a character that the chosen one lacks,
// for Qt's pages and pictures as for the desktop's browsers and viewers.
#include "output/font_coverage.h"

#include <algorithm>
#include <vector>

#ifdef LEXIGRID_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace lexi {

namespace {

bool Asked(char32_t c) {
  return c > 0x20 && !(c >= 0x7F && c <= 0xA0) && c != 0x200B && c != 0xFEFF &&
         !(c >= 0x200C && c <= 0x200F);
}

#ifdef LEXIGRID_FONTCONFIG
// The installed fonts, read once through a configuration of the program's own, released at exit
// without touching the one that Qt shares, and every character some font has.
struct TInstalledFonts {
  FcConfig* Config = FcInitLoadConfigAndFonts();
  FcCharSet* All = FcCharSetCreate();
  TInstalledFonts() {
    FcPattern* any = FcPatternCreate();
    FcObjectSet* charsets = FcObjectSetBuild(FC_CHARSET, nullptr);
    if (FcFontSet* fonts = Config ? FcFontList(Config, any, charsets) : nullptr) {
      for (int i = 0; i < fonts->nfont; ++i) {
        FcCharSet* set = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &set) == FcResultMatch)
          FcCharSetMerge(All, set, nullptr);
      }
      FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(charsets);
    FcPatternDestroy(any);
  }
  ~TInstalledFonts() {
    FcCharSetDestroy(All);
    if (Config) FcConfigDestroy(Config);
  }
  TInstalledFonts(const TInstalledFonts&) = delete;
  TInstalledFonts& operator=(const TInstalledFonts&) = delete;
  bool Has(char32_t c) const { return FcCharSetHasChar(All, static_cast<FcChar32>(c)) != 0; }
};

// The fonts installed when the program first asks: those installed later are seen by its next
// run, as by Qt's.
const TInstalledFonts& Installed() {
  static const TInstalledFonts installed;
  return installed;
}

FcCharSet* CharSetOf(std::u32string_view chars) {
  FcCharSet* set = FcCharSetCreate();
  for (const char32_t c : chars)
    if (Asked(c)) FcCharSetAddChar(set, static_cast<FcChar32>(c));
  return set;
}

bool Covers(FcPattern* font, const FcCharSet* wanted) {
  FcCharSet* has = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &has) == FcResultMatch &&
         FcCharSetIsSubset(wanted, has);
}

std::string FamilyOf(FcPattern* font) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(family);
}

// The fonts in the order fontconfig prefers them for the family, with their characters.
FcFontSet* SortedFonts(std::string_view preferred) {
  FcConfig* config = Installed().Config;
  if (!config) return nullptr;
  FcPattern* pattern = FcPatternCreate();
  const std::string family(preferred);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  return sorted;
}
#endif

} // namespace

std::string FontFamilyFor(std::u32string_view chars, std::string_view preferred) {
  std::string found;
#ifdef LEXIGRID_FONTCONFIG
  FcCharSet* wanted = CharSetOf(chars);
  if (FcCharSetCount(wanted) > 0) {
    if (FcFontSet* sorted = SortedFonts(preferred)) {
      for (int i = 0; i < sorted->nfont; ++i) {
        if (!Covers(sorted->fonts[i], wanted)) continue;
        // The first font is the family's own: it needs no other.
        if (i > 0) found = FamilyOf(sorted->fonts[i]);
        break;
      }
      FcFontSetDestroy(sorted);
    }
  }
  FcCharSetDestroy(wanted);
#else
  (void)chars, (void)preferred;
#endif
  return found;
}

std::u32string CharsWithoutFont(std::u32string_view chars) {
  std::u32string missing;
#ifdef LEXIGRID_FONTCONFIG
  const TInstalledFonts& installed = Installed();
  for (const char32_t c : chars)
    if (Asked(c) && !installed.Has(c) && missing.find(c) == std::u32string::npos)
      missing.push_back(c);
#else
  (void)chars;
#endif
  return missing;
}

std::u32string ShownChars(const TLayout& layout, const TWordTable& table, const TCharMap& map) {
  std::vector<bool> seen(256, false);
  for (const std::uint8_t b : layout.Grid)
    seen[b] = true;
  for (int w = 1; w <= table.WordCount; ++w)
    for (const char b : table.Words[static_cast<std::size_t>(w)])
      seen[static_cast<std::uint8_t>(b)] = true;
  std::u32string chars;
  for (int b = 1; b < 256; ++b) {
    if (!seen[static_cast<std::size_t>(b)]) continue;
    const auto byte = static_cast<std::uint8_t>(b);
    for (const std::u32string& letter : {map.ClusterOf(byte), ShownCluster(byte, map)})
      for (const char32_t c : letter)
        if (chars.find(c) == std::u32string::npos) chars.push_back(c);
  }
  return chars;
}

std::string_view FontPackageFor(char32_t c) {
  const auto in = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
  if (in(0xE000, 0xF8FF) || c >= 0xF0000) return {};
  if (in(0x1100, 0x11FF) || in(0x2E80, 0x9FFF) || in(0xA960, 0xA97F) || in(0xAC00, 0xD7FF) ||
      in(0xF900, 0xFAFF) || in(0xFE30, 0xFE4F) || in(0xFF00, 0xFFEF) || in(0x20000, 0x3FFFF))
    return "fonts-noto-cjk";
  if (in(0x1F000, 0x1FAFF)) return "fonts-noto-color-emoji";
  return "fonts-noto-core";
}

std::string MissingFontMessage(std::u32string_view missing) {
  if (missing.empty()) return {};
  std::string letters, packages;
  std::vector<std::string_view> named;
  for (const char32_t c : missing) {
    if (!letters.empty()) letters += ' ';
    AppendUtf8(letters, c);
    const std::string_view package = FontPackageFor(c);
    if (package.empty() || std::find(named.begin(), named.end(), package) != named.end()) continue;
    packages += (named.empty() ? "" : " and ") + std::string(package);
    named.push_back(package);
  }
  const bool one = missing.size() == 1;
  std::string message = "no installed font has " +
                        std::string(one ? "the letter " : "the letters ") + letters +
                        ", which the pages and pictures would show as boxes";
  if (named.empty()) return message;
  return message + "; install " + packages + ", which " + (named.size() == 1 ? "has " : "have ") +
         (one ? "it" : "them");
}

} // namespace lexi
