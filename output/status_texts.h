// The status bar's texts, which the window shows and the tool prints with --verbose.
#pragma once

#include <cstdint>
#include <string>

namespace lexi {

// Panel 0 the word count ("3 words", never singular), panel 1 the trials before the current one
// ("[12]"), panels 2 and 3 the best score and area.
std::string WordCountText(std::int32_t words);
std::string TrialCountText(std::int32_t trials);
std::string ScoreText(std::int32_t score);
std::string AreaText(std::int32_t area);

} // namespace lexi
