// The search's result as one JSON object, for scripts and for the tests.
#include "cli/json_output.h"

#include "support/text.h"

namespace lexi::cli {

std::string JsonString(const std::string& utf8) {
  static const char* const Hex = "0123456789abcdef";
  std::string out = "\"";
  for (char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\u00";
      out += Hex[c >> 4];
      out += Hex[c & 15];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string ResultJson(const TEngine& engine, bool crossword) {
  const TBest& best = engine.Best;
  const TLayout& l = best.BestLayout;
  std::string j = "{\"words\":[";
  for (int w = 1; w <= engine.Table.WordCount; ++w) {
    if (w > 1) j += ',';
    j += JsonString(BytesToUtf8(engine.Table.Words[w], engine.Table.CharMap));
  }
  j += "],\"trials\":" + IntStr(best.TrialCount);
  j += ",\"score\":" + IntStr(best.BestScore);
  j += ",\"area\":" + IntStr(best.BestArea);
  j += ",\"bounds\":[" + IntStr(l.MinX) + "," + IntStr(l.MinY) + "," + IntStr(l.MaxX) + "," +
       IntStr(l.MaxY) + "]";
  j += ",\"grid\":[";
  if (!l.Inverted()) {
    for (int y = l.MinY; y <= l.MaxY; ++y) {
      std::string row;
      for (int x = l.MinX; x <= l.MaxX; ++x) {
        const std::uint8_t b = l.CellOrEmpty(x, y);
        row.push_back(static_cast<char>(b == 0 ? ' ' : b));
      }
      if (y > l.MinY) j += ',';
      j += JsonString(BytesToUtf8(row, best.CharMap));
    }
  }
  j += ']';
  if (crossword) {
    j += ",\"placements\":[";
    for (int w = 1; w <= engine.Table.WordCount; ++w) {
      if (w > 1) j += ',';
      j += "{\"x\":" + IntStr(l.WordX[w]) + ",\"y\":" + IntStr(l.WordY[w]) +
           ",\"dir\":" + IntStr(l.WordDir[w]) + "}";
    }
    j += ']';
  }
  return j + "}\n";
}

} // namespace lexi::cli
