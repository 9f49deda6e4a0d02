#include "output/status_texts.h"

#include "support/text.h"

namespace lexi {

std::string WordCountText(std::int32_t words) {
  return IntStr(words) + " words";
}

std::string TrialCountText(std::int32_t trials) {
  return "[" + IntStr(trials) + "]";
}

std::string ScoreText(std::int32_t score) {
  return IntStr(score) + " intersections";
}

std::string AreaText(std::int32_t area) {
  return "Area = " + IntStr(area);
}

} // namespace lexi
