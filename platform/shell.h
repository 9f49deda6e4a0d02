// Opening a target (a web address, a mail address) with whatever the desktop uses for it.
#pragma once

#include <string>

namespace lexi {

class TOpener {
public:
  virtual ~TOpener() = default;
  // Hands the target to the desktop; what happens then, or whether anything can open it, is not
  // reported.
  virtual void Open(const std::string& target) = 0;
};

// The desktop's own "open" (QDesktopServices).
class TDesktopOpener final : public TOpener {
public:
  void Open(const std::string& target) override;
};

} // namespace lexi
