// Helpers the window tests share: a recording opener, and calls run at the next message visit of
// a search. The recording error box is the engine tests' (tests/test_util.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/shell.h"
#include "tests/test_util.h"

namespace lexi::test {

class TRecordingOpener final : public TOpener {
public:
  void Open(const std::string& target) override { Targets.push_back(target); }
  std::vector<std::string> Targets;
};

// Runs f inside the next processing of posted events: the next message visit of a search.
inline void AtNextVisit(std::function<void()> f) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

// Runs f at the n-th message visit from now (n >= 1). A call posted while posted events are being
// sent waits for the next round, so each visit moves the count on by one.
inline void AtVisit(int n, std::function<void()> f) {
  if (n <= 1) {
    AtNextVisit(std::move(f));
    return;
  }
  AtNextVisit([n, f = std::move(f)]() mutable { AtVisit(n - 1, std::move(f)); });
}

} // namespace lexi::test
