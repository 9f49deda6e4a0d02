// Runs Qt painting in the tool, on Qt's offscreen platform, with no display needed or used.
#pragma once

#include <functional>

namespace lexi::cli {

// Calls paint with a QGuiApplication alive (Qt needs one for its fonts) on the offscreen
// platform, whatever the environment names. Qt's harmless notes about the desktop session are
// kept from the user.
void WithOffscreenQt(const std::function<void()>& paint);

} // namespace lexi::cli
