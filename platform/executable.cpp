// Where the running program's own file is.
#include "platform/executable.h"

#include <filesystem>
#include <system_error>

#include <QCoreApplication>

namespace lexi {

std::string ExecutablePath() {
  if (QCoreApplication::instance() != nullptr) {
    return QCoreApplication::applicationFilePath().toStdString();
  }
  std::error_code ec;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : path.string();
}

} // namespace lexi
