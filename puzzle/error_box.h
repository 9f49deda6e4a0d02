// Where the engine sends the few errors that the user must see.
#pragma once

#include <string>

namespace lexi {

class TErrorBox {
public:
  // Shows the message, with detail beneath it when that is not empty, and returns once the user
  // has dismissed it.
  virtual void ShowError(const std::string& message, const std::string& detail = {}) = 0;

protected:
  ~TErrorBox() = default;
};

} // namespace lexi
