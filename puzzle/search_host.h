// What the search needs of the window around it; the window implements it, tests script it.
#pragma once

#include <string>

#include "puzzle/error_box.h"

namespace lexi {

class TSearchHost : public TErrorBox {
public:
  // Lets pending window messages run (where Make can be released or pressed again).
  virtual void ProcessMessages() = 0;
  // Panels 0..3 of the status bar.
  virtual void SetStatusText(int panel, const std::string& text) = 0;
  virtual bool IsMakeDown() = 0;
  // Releases Make without running its click handler.
  virtual void SetMakeUp() = 0;
  // The goal, read afresh after every trial: Size, else Intersections.
  virtual bool IsSizeChosen() = 0;
  // The kind: Cross Word, else Super Word.
  virtual bool IsCrosswordChosen() = 0;
  // The word list as the user typed it, UTF-8.
  virtual std::string WordListText() = 0;
  // Sizes the view in pixels (never below 0).
  virtual void SetViewSize(int width, int height) = 0;
  // Asks for the view to be drawn again at the next message visit.
  virtual void Repaint() = 0;

protected:
  ~TSearchHost() = default;
};

} // namespace lexi
