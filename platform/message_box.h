// The one error box: modal, at a fixed point of the screen, with one OK button.
#pragma once

#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "puzzle/error_box.h"

namespace lexi {

// Its top-left corner, in screen pixels, wherever the main window stands.
inline constexpr int ErrorBoxLeft = 64;
inline constexpr int ErrorBoxTop = 32;

// Shows the message under the caption "Error" with the error icon and one "OK" button, the
// detail (if any) in smaller type beneath it, and returns once the user has dismissed it.
void ShowErrorBox(const std::string& message, const std::string& detail = {});

// A modal question over parent with the given buttons (captions with their & mnemonics, the first
// the default) and Cancel after them. Returns the index of the button chosen, -1 for Cancel or
// Escape.
int AskQuestion(QWidget* parent, const QString& title, const QString& question,
                const QString& detail, const QStringList& buttons);

// AskQuestion with each button standing for an answer: the answer of the button chosen, or
// cancel for Cancel or Escape.
template <typename TAnswer>
TAnswer AskAnswer(QWidget* parent, const QString& title, const QString& question,
                  const QString& detail, std::initializer_list<std::pair<QString, TAnswer>> buttons,
                  TAnswer cancel) {
  QStringList captions;
  for (const auto& [caption, answer] : buttons)
    captions << caption;
  const int chosen = AskQuestion(parent, title, question, detail, captions);
  return chosen >= 0 && chosen < static_cast<int>(buttons.size())
             ? std::data(buttons)[chosen].second
             : cancel;
}

// The error box as the engine sees it.
class TMessageBoxErrors final : public TErrorBox {
public:
  void ShowError(const std::string& message, const std::string& detail) override {
    ShowErrorBox(message, detail);
  }
};

} // namespace lexi
