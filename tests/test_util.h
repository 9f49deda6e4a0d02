// Small helpers the engine's tests share: word tables, grid fixtures, a scripted host, seeds.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "puzzle/search.h"

namespace lexi::test {

inline TWordTable MakeTable(const std::vector<std::string>& words) {
  TWordTable t;
  for (const auto& w : words)
    t.Words[++t.WordCount] = w;
  return t;
}

// Rows of a grid region as the test sees it: '.' for an empty cell.
inline std::vector<std::string> Region(const TLayout& l, int x0, int y0, int x1, int y1) {
  std::vector<std::string> rows;
  for (int y = y0; y <= y1; ++y) {
    std::string row;
    for (int x = x0; x <= x1; ++x) {
      const auto b = l.CellOrEmpty(x, y);
      row.push_back(b == 0 ? '.' : static_cast<char>(b));
    }
    rows.push_back(row);
  }
  return rows;
}

// Writes a word into a layout at (x, y) along (dx, dy); the caller sets the bounds.
inline void Put(TLayout& l, const std::string& word, int x, int y, int dx, int dy) {
  for (std::size_t k = 0; k < word.size(); ++k) {
    const int cx = x + static_cast<int>(k) * dx, cy = y + static_cast<int>(k) * dy;
    l.Cell(cx, cy) = static_cast<std::uint8_t>(word[k]);
  }
}

inline int LetterCount(const TLayout& l) {
  int n = 0;
  for (auto b : l.Grid)
    n += b != 0;
  return n;
}

// The first seed from which `fits` accepts the generator's draws.
inline std::uint32_t FindSeed(const std::function<bool(TRandom&)>& fits) {
  for (std::uint32_t seed = 0;; ++seed) {
    TRandom r;
    r.Seed = seed;
    if (fits(r)) return seed;
  }
}

class TNoErrors final : public TErrorBox {
public:
  void ShowError(const std::string& message) override { Messages.push_back(message); }
  std::vector<std::string> Messages;
};

// A host whose message visits run a script: visit n runs OnVisit(n) (1-based).
class TScriptedHost : public TSearchHost {
public:
  void ProcessMessages() override {
    ++Visits;
    if (OnVisit) OnVisit(Visits);
  }
  void SetStatusText(int panel, const std::string& text) override {
    Panels[panel] = text;
    PanelLog.push_back(std::to_string(panel) + ":" + text);
  }
  bool IsMakeDown() override { return MakeDown; }
  void SetMakeUp() override { MakeDown = false; }
  bool IsSizeChosen() override { return Size; }
  bool IsCrosswordChosen() override { return Crossword; }
  std::string WordListText() override { return Text; }
  void SetViewSize(int w, int h) override {
    ViewWidth = w;
    ViewHeight = h;
  }
  void Repaint() override { ++Repaints; }
  void ShowError(const std::string& message) override { Errors.push_back(message); }

  // Make pressed down again for a new search of n trials, with a fresh count of visits and log.
  void PressAgain(int n) {
    MakeDown = true;
    Visits = 0;
    PanelLog.clear();
    StopAfter(n);
  }

  // Releases Make at the n-th visit: exactly n trials run.
  void StopAfter(int n) {
    OnVisit = [this, n](int v) {
      if (v == n) MakeDown = false;
    };
  }

  std::function<void(int)> OnVisit;
  int Visits = 0;
  bool MakeDown = true;
  bool Size = true;
  bool Crossword = true;
  std::string Text;
  std::string Panels[4];
  std::vector<std::string> PanelLog;
  std::vector<std::string> Errors;
  int ViewWidth = -1, ViewHeight = -1;
  int Repaints = 0;
};

} // namespace lexi::test
