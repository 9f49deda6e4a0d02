// The directions a word search's words may run in, as a set of compass points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexi {

// Bit d for the word-search direction d of SuperDelta (0 north, clockwise to 7 north-west).
using TDirections = std::uint8_t;

inline constexpr TDirections AllDirections = 0xFF;

inline constexpr bool Allows(TDirections set, int direction) {
  return (set >> direction & 1) != 0;
}

// How hard a word search is to solve: easy reads left to right and downwards, medium adds the two
// diagonals that run to the right, hard runs every way.
enum class TLevel { Easy, Medium, Hard };

TDirections LevelDirections(TLevel level);

// The set seen in a mirror held beside the grid: east for west, north-east for north-west.
TDirections MirroredDirections(TDirections set);

// The directions a word search of a list lays its words in: a level's as they are for a list read
// left to right, and mirrored for one read right to left, whose easy level reads leftward and
// down as its readers read; any other set as it is.
TDirections ReadingDirections(TDirections set, bool rightToLeft);

// The compass name of direction d: "N", "NE" … "NW".
std::string_view DirectionName(int direction);

// A set named as compass points separated by commas ("E,S,SE", any case, spaces allowed around a
// name). Nothing when a name is not a compass point or the set is empty, with error saying why.
std::optional<TDirections> ParseDirections(std::string_view text, std::string& error);

// The set by its compass names, in the order of the directions: "E,SE,S".
std::string DirectionsText(TDirections set);

} // namespace lexi
