#include "puzzle/directions.h"

#include <array>

namespace lexi {
namespace {

constexpr std::array<std::string_view, 8> Names{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view typed, std::string_view name) {
  if (typed.size() != name.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    char c = typed[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != name[i]) return false;
  }
  return true;
}

} // namespace

TDirections LevelDirections(TLevel level) {
  constexpr TDirections east = 1 << 2, southEast = 1 << 3, south = 1 << 4, northEast = 1 << 1;
  switch (level) {
  case TLevel::Easy:
    return east | south;
  case TLevel::Medium:
    return east | south | northEast | southEast;
  case TLevel::Hard:
    break;
  }
  return AllDirections;
}

TDirections MirroredDirections(TDirections set) {
  TDirections mirrored = 0;
  for (int d = 0; d < 8; ++d)
    if (Allows(set, d)) mirrored |= static_cast<TDirections>(1 << ((8 - d) & 7));
  return mirrored;
}

TDirections ReadingDirections(TDirections set, bool rightToLeft) {
  const bool level = set == LevelDirections(TLevel::Easy) || set == LevelDirections(TLevel::Medium);
  return rightToLeft && level ? MirroredDirections(set) : set;
}

std::string_view DirectionName(int direction) {
  return Names[static_cast<std::size_t>(direction & 7)];
}

std::optional<TDirections> ParseDirections(std::string_view text, std::string& error) {
  if (Trimmed(text).empty()) {
    error = "no direction given; the directions are N, NE, E, SE, S, SW, W and NW";
    return std::nullopt;
  }
  TDirections set = 0;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view name = Trimmed(text.substr(0, comma));
    int found = -1;
    for (int d = 0; d < 8; ++d)
      if (SameName(name, Names[static_cast<std::size_t>(d)])) found = d;
    if (found < 0) {
      error = name.empty() ? std::string("a direction is missing between two commas")
                           : "no direction is named \"" + std::string(name) + "\"";
      error += "; the directions are N, NE, E, SE, S, SW, W and NW";
      return std::nullopt;
    }
    set = static_cast<TDirections>(set | 1 << found);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return set;
}

std::string DirectionsText(TDirections set) {
  std::string text;
  for (int d = 0; d < 8; ++d) {
    if (!Allows(set, d)) continue;
    if (!text.empty()) text += ',';
    text += Names[static_cast<std::size_t>(d)];
  }
  return text;
}

} // namespace lexi
