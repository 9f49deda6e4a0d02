// The choices a printed page's file asks for before it is written: the paper, where the answer
// key goes, and the line for the solver's name.
#pragma once

#include <optional>

#include <QWidget>

#include "output/sheet.h"

namespace lexi {

struct TPagesChoice {
  TPaper Paper = TPaper::A4;
  TKeyPlace Key = TKeyPlace::Last;
  bool NameLine = false;
};

// A modal dialog over parent that starts from proposed; nothing when the user cancels.
std::optional<TPagesChoice> AskPagesChoice(QWidget* parent, const TPagesChoice& proposed);

} // namespace lexi
