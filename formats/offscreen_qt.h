// Runs Qt painting where no application may be running yet (the tool), on Qt's offscreen
// platform, with no display needed or used.
#pragma once

#include <functional>

namespace lexi {

// Calls paint with a QGuiApplication alive (Qt needs one for its fonts): the program's own, or
// one made for the painting on the offscreen platform, whatever the environment names. Qt's
// harmless notes about the desktop session are kept from the user.
void WithOffscreenQt(const std::function<void()>& paint);

} // namespace lexi
