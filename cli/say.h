// What the tool says on standard error starts with its name, as command-line tools' messages do,
// so that a script that runs several tools can tell whose message it reads.
#pragma once

#include <ostream>

namespace lexi::cli {

inline constexpr const char* ToolName = "lexigrid-cli";

// Starts a line of the tool's own on errors: "lexigrid-cli: ".
inline std::ostream& Say(std::ostream& errors) {
  return errors << ToolName << ": ";
}

} // namespace lexi::cli
