// The shared random generator: one 32-bit seed, a linear congruential step and a ranged draw.
#include "puzzle/random.h"

#include <chrono>

namespace lexi {

std::uint32_t ClockSeed() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto msOfDay = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
  return static_cast<std::uint32_t>(msOfDay);
}

} // namespace lexi
