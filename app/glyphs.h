// The small pictures of the tool-bar buttons and the program's icon, drawn in code.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace lexi {

QPixmap MakeGlyph();      // a small crossword grid, 16 x 16
QPixmap CopyTextGlyph();  // two pages with a letter A, 16 x 16
QPixmap CopyImageGlyph(); // two pages with a drawing, 16 x 16

// The program's icon from its resources.
QIcon ProgramIcon();

} // namespace lexi
