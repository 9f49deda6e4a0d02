// A shape file as the user gives it: a text grid of '#' and '.', or, where the platform layer is
// built, a black-and-white PNG picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzle/shape.h"

namespace lexi {

// The shape the file's bytes hold, at most limit cells either way; nothing, with error saying
// why, for anything else.
std::optional<TShape> ReadShapeFile(std::string_view bytes, int limit, std::string& error);

} // namespace lexi
