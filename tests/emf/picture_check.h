// Reads a rendered picture back against its layout: what lies outside the letter cells' faces,
// and where each letter's ink sits within its face.
#pragma once

#include <string>
#include <vector>

#include "output/pictures.h"
#include "tests/emf/png_reader.h"

namespace lexi::test {

// How far the middle of a letter's ink may lie from the middle of its face, in pixels.
inline constexpr double CentringSlack = 1.5;

// Every fault of image as a picture of layout, in words: outside the faces of the letter cells,
// a pixel of a crossword's frame line that is not black, or any other pixel that is white or
// black where the grey belongs (a renderer's smoothing may darken the grey beside a line); and,
// where letters are drawn, ink whose middle lies more than CentringSlack from the face's middle
// either way. The image is the picture at its own size; where it is see-through, it is seen
// on white.
std::vector<std::string> PictureFaults(const TImage& image, const TLayout& layout,
                                       TPictureKind kind);

// The smallest rectangle around what is not white in image; empty when all of it is white.
TRect InkBounds(const TImage& image);

// A picture rendered on a white page at many pixels to each of its own, read back at its own
// size: the page is cut to what is not white, and each pixel of the picture is read in the
// middle of its block, away from the smoothing at the block's edges. 1 <= width, height.
TImage SamplePicture(const TImage& page, int width, int height);

} // namespace lexi::test
