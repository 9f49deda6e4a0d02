// The shared generator's step, draw and reseed.
#include <gtest/gtest.h>

#include "puzzle/random.h"

namespace lexi {
namespace {

TEST(Random, DrawStepsTheSeedAndTakesTheHighHalfOfTheProduct) {
  TRandom r;
  r.Seed = 0;
  EXPECT_EQ(r.Draw(100), 0u); // seed 1: 1 * 100 >> 32
  EXPECT_EQ(r.Seed, 1u);
  EXPECT_EQ(r.Draw(100), 3u); // seed 134775814: 13477581400 >> 32 = 3
  EXPECT_EQ(r.Seed, 134775814u);
  r.Seed = 0xFFFFFFFFu; // wraps modulo 2^32: 0xFFFFFFFF * 134775813 + 1
  const std::uint32_t next = 0xFFFFFFFFu * 134775813u + 1u;
  EXPECT_EQ(r.Draw(26), static_cast<std::uint32_t>((std::uint64_t{next} * 26) >> 32));
  EXPECT_EQ(r.Seed, next);
}

TEST(Random, DrawsStayInRange) {
  TRandom r;
  r.Seed = 12345;
  for (std::uint32_t n : {1u, 2u, 3u, 8u, 26u, 98u, 100u})
    for (int i = 0; i < 1000; ++i)
      EXPECT_LT(r.Draw(n), n);
}

TEST(Random, ReseedTakesTheFixedValueOrTheTimeOfDay) {
  TRandom r;
  r.FixedReseed = 77;
  r.Seed = 5;
  r.Reseed();
  EXPECT_EQ(r.Seed, 77u);
  r.FixedReseed.reset();
  r.Reseed();
  EXPECT_LT(r.Seed, 24u * 60 * 60 * 1000);
}

} // namespace
} // namespace lexi
