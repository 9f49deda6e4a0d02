// A drawn shape as small as it can be around a finished crossword: the search lays the words
// inside a shape of room to spare, and the page then shows the shape close around them.
#pragma once

#include <functional>
#include <optional>

#include "puzzle/layout.h"
#include "puzzle/shape.h"

namespace lexi {

// The smallest square drawing of the shape, no larger than most cells a side, that holds every
// letter of the layout, placed where it does (the first place in reading order at that size);
// nothing when none does or the layout has no letter. drawn gives the drawing of each side, for
// a caller that keeps them from one layout to the next.
std::optional<TPlacedShape> TightShape(const std::function<const TShape&(int side)>& drawn,
                                       const TLayout& layout, int most);
std::optional<TPlacedShape> TightShape(TShapeName name, const TLayout& layout, int most);

} // namespace lexi
