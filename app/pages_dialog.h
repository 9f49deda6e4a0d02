// The choices that printed pages ask for before they are made, the same for a PDF file and for the
// printer: the title, the paper, where the answer key goes, and the line for the solver's name.
#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "output/sheet.h"

namespace lexi {

struct TPagesChoice {
  TPaper Paper = TPaper::A4;
  TKeyPlace Key = TKeyPlace::Last;
  bool NameLine = false;
  std::string Title = {}; // UTF-8; empty: the kind's own
};

// What the pages are for: a PDF file, which may keep its key in a file of its own, or the printer,
// whose key is on the last pages or nowhere.
enum class TPagesUse { Export, Print };

// A modal dialog over parent that starts from proposed; nothing when the user cancels.
std::optional<TPagesChoice> AskPagesChoice(QWidget* parent, const TPagesChoice& proposed,
                                           TPagesUse use = TPagesUse::Export);

} // namespace lexi
