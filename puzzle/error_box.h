// Where the engine sends the few errors that the user must see.
#pragma once

#include <string>

namespace lexi {

class TErrorBox {
public:
  // Shows the message and returns once the user has dismissed it.
  virtual void ShowError(const std::string& message) = 0;

protected:
  ~TErrorBox() = default;
};

} // namespace lexi
