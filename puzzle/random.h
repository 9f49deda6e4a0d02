// The shared random generator: one 32-bit seed, a linear congruential step and a ranged draw.
#pragma once

#include <cstdint>
#include <optional>

namespace lexi {

// Milliseconds of the current UTC time of day: ((h * 60 + m) * 60 + s) * 1000 + ms.
std::uint32_t ClockSeed();

struct TRandom {
  std::uint32_t Seed = 0;
  // When set, every reseed takes this value instead of the clock (reproducible runs and tests).
  std::optional<std::uint32_t> FixedReseed;

  // One draw of range n: steps the seed, then takes the upper 32 bits of the 64-bit product
  // seed * n, a value in 0..n-1 (0 for n = 0).
  std::uint32_t Draw(std::uint32_t n) {
    Seed = Seed * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Seed) * n) >> 32);
  }

  void Reseed() { Seed = FixedReseed ? *FixedReseed : ClockSeed(); }
};

} // namespace lexi
