// A shape drawn as a black-and-white picture (PNG): each dark pixel is a cell of the shape.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzle/shape.h"

namespace lexi {

// Whether bytes start as a PNG file does.
bool IsPngBytes(std::string_view bytes);

// The shape of a picture: a pixel that is more dark than light and more opaque than not is a
// cell. Nothing when the bytes are not a picture Qt reads, or it is larger than limit pixels
// either way, or has no dark pixel, with error saying why.
std::optional<TShape> ShapeFromPicture(std::string_view bytes, int limit, std::string& error);

} // namespace lexi
