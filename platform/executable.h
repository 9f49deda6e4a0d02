// Where the running program's own file is.
#pragma once

#include <string>

namespace lexi {

// The full path of the running executable, symbolic links resolved.
std::string ExecutablePath();

} // namespace lexi
