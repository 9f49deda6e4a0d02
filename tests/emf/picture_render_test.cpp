// The pictures as Inkscape and LibreOffice, renderers this project did not write, paint them: the
// grey background, white faces, black frame lines and the dark pixels of letters where they
// belong, and nothing of a letter outside its cell's face.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "output/emf_canvas.h"
#include "output/svg_canvas.h"
#include "tests/emf/picture_check.h"
#include "tests/emf/png_reader.h"
#include "tests/emf/uemf_reader.h"
#include "tests/emf/worked_example.h"

namespace lexi::test {
namespace {

namespace fs = std::filesystem;

// Renders file with Inkscape into a PNG beside it at the picture's own size.
bool Render(const fs::path& file, TImage& image, std::string& error) {
  const fs::path png = fs::path(file).replace_extension(file.extension().string() + ".png");
  const fs::path log = fs::path(file).replace_extension(".log");
  const fs::path home = file.parent_path() / "inkscape-home";
  fs::create_directories(home);
  fs::remove(png);
  // Inkscape needs no display to export, but wants somewhere to keep its settings.
  const std::string command = "XDG_CONFIG_HOME='" + home.string() + "' XDG_CACHE_HOME='" +
                              home.string() + "' '" + LEXIGRID_INKSCAPE + "' '" + file.string() +
                              "' --export-type=png --export-filename='" + png.string() + "' >'" +
                              log.string() + "' 2>&1";
  if (std::system(command.c_str()) != 0) {
    error = "Inkscape failed; see " + log.string();
    return false;
  }
  return ReadPng(png.string(), image, error);
}

// A binary PPM file, as poppler writes a page.
bool ReadPpm(const fs::path& path, TImage& image) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> image.Width >> image.Height >> maxValue;
  in.get();
  if (!in || magic != "P6" || maxValue != 255 || image.Width <= 0 || image.Height <= 0)
    return false;
  std::vector<char> bytes(static_cast<std::size_t>(image.Width) * image.Height * 3);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  image.Pixels.clear();
  for (std::size_t i = 0; i < bytes.size(); i += 3)
    image.Pixels.push_back({static_cast<std::uint8_t>(bytes[i]),
                            static_cast<std::uint8_t>(bytes[i + 1]),
                            static_cast<std::uint8_t>(bytes[i + 2]), 255});
  return true;
}

// Renders each file with LibreOffice, in one run, into a PDF page, and that page with poppler
// at ten pixels to each of the picture's, cut to the picture with a margin of white.
bool RenderPagesWithLibreOffice(const std::vector<fs::path>& files, std::vector<TImage>& images,
                                std::string& error) {
  const fs::path dir = files.front().parent_path();
  const fs::path out = dir / "libreoffice", log = dir / "libreoffice.log";
  fs::create_directories(out);
  std::string command = "'" + std::string(LEXIGRID_SOFFICE) + "' -env:UserInstallation=file://" +
                        (dir / "libreoffice-profile").string() +
                        " --headless --convert-to pdf --outdir '" + out.string() + "'";
  for (const fs::path& f : files)
    command += " '" + f.string() + "'";
  if (std::system((command + " >'" + log.string() + "' 2>&1").c_str()) != 0) {
    error = "LibreOffice failed; see " + log.string();
    return false;
  }
  images.clear();
  for (const fs::path& f : files) {
    const fs::path pdf = out / (f.stem().string() + ".pdf"), ppm = out / f.stem();
    // The page at the screen's 96 pixels an inch, to find the picture on it; then the picture
    // alone, with a margin, at ten times that.
    const auto raster = [&](const std::string& options, TImage& image) {
      const std::string command = "pdftoppm -singlefile " + options + " '" + pdf.string() + "' '" +
                                  ppm.string() + "' >>'" + log.string() + "' 2>&1";
      return std::system(command.c_str()) == 0 && ReadPpm(ppm.string() + ".ppm", image);
    };
    TImage page, picture;
    if (!raster("-r 96", page) || IsEmpty(InkBounds(page))) {
      error = "poppler cannot render " + pdf.string() + "; see " + log.string();
      return false;
    }
    const TRect found = InkBounds(page);
    const std::string crop = " -x " + std::to_string((found.Left - 2) * 10) + " -y " +
                             std::to_string((found.Top - 2) * 10) + " -W " +
                             std::to_string((found.Right - found.Left + 4) * 10) + " -H " +
                             std::to_string((found.Bottom - found.Top + 4) * 10);
    if (!raster("-r 960" + crop, picture)) {
      error = "poppler cannot render " + pdf.string() + "; see " + log.string();
      return false;
    }
    images.push_back(std::move(picture));
  }
  return true;
}

// The worked example's pictures as LibreOffice renders them, read back at their own size.
bool RenderWithLibreOffice(const std::vector<fs::path>& files, std::vector<TImage>& images,
                           std::string& error) {
  if (!RenderPagesWithLibreOffice(files, images, error)) return false;
  const TPictureSize size = PictureSize(CatTeaEat());
  for (TImage& image : images)
    image = SamplePicture(image, size.Width, size.Height);
  return true;
}

// The size Inkscape imports file at, in its pixels (96 an inch): what it says when asked for the
// drawing's width and height.
bool InkscapeSize(const fs::path& file, double& width, double& height, std::string& error) {
  const fs::path home = file.parent_path() / "inkscape-home";
  fs::create_directories(home);
  const std::string command = "XDG_CONFIG_HOME='" + home.string() + "' XDG_CACHE_HOME='" +
                              home.string() + "' '" + LEXIGRID_INKSCAPE + "' '" + file.string() +
                              "' --query-width --query-height 2>/dev/null";
  FILE* out = ::popen(command.c_str(), "r");
  if (out == nullptr) {
    error = "cannot start Inkscape";
    return false;
  }
  const int read = std::fscanf(out, "%lf %lf", &width, &height);
  if (::pclose(out) != 0 || read != 2) {
    error = "Inkscape cannot say the size of " + file.string();
    return false;
  }
  return true;
}

enum class TLook { Grey, White, Black };

struct TPoint {
  int X, Y;
  TLook Look;
  const char* What;
};

struct TArea {
  TRect Rect;
  bool Dark; // some dark pixels (a letter), or none at all
  const char* What;
};

struct TCase {
  const char* Name;
  TPictureKind Kind;
  bool Svg;
  std::vector<TPoint> Points;
  std::vector<TArea> Areas;
};

// Points and areas on the worked example's 65 x 49 picture, away from the edges of shapes so
// that a renderer's smoothing does not decide them.
const std::vector<TPoint> GreyGaps{{8, 24, TLook::Grey, "empty cell (49, 49)"},
                                   {56, 8, TLook::Grey, "empty cell (52, 48)"}};
const std::vector<TPoint> FrameLines{{32, 24, TLook::Black, "left line of cell (51, 49)"},
                                     {40, 16, TLook::Black, "line between (51, 48) and (51, 49)"},
                                     {16, 40, TLook::Black, "left line of cell (50, 50)"},
                                     {0, 8, TLook::Black, "left line of cell (49, 48)"}};

std::vector<TPoint> Join(std::vector<TPoint> a, const std::vector<TPoint>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const TCase Cases[] = {
    {"blank puzzle, EMF",
     TPictureKind::CrosswordIndexes,
     false,
     Join(Join(GreyGaps, FrameLines), {{40, 24, TLook::White, "blank face of (51, 49)"}}),
     {{{2, 5, 7, 12}, true, "label 3"},
      {{18, 37, 23, 44}, true, "label 1"},
      {{38, 1, 43, 8}, true, "label 2"},
      {{35, 19, 46, 30}, false, "blank face of (51, 49)"}}},
    {"crossword letters, EMF",
     TPictureKind::CrosswordContents,
     false,
     Join(Join(GreyGaps, FrameLines), {{46, 20, TLook::White, "face of (51, 49) beside its E"}}),
     {{{18, 34, 30, 47}, true, "letter C"}, {{34, 18, 45, 31}, true, "letter E"}}},
    {"crossword letters, SVG",
     TPictureKind::CrosswordContents,
     true,
     Join(Join(GreyGaps, FrameLines), {{46, 20, TLook::White, "face of (51, 49) beside its E"}}),
     {{{18, 34, 30, 47}, true, "letter C"}, {{34, 18, 45, 31}, true, "letter E"}}},
    {"word search, EMF",
     TPictureKind::Superword,
     false,
     Join(GreyGaps, {{32, 24, TLook::Grey, "no frame left of (51, 49)"},
                     {8, 40, TLook::Grey, "empty cell (49, 50) beside the C"}}),
     {{{18, 34, 30, 47}, true, "letter C"}, {{34, 18, 45, 31}, true, "letter E"}}},
};

const char* LookName(TLook look) {
  return look == TLook::Grey ? "grey" : look == TLook::White ? "white" : "black";
}

TEST(PictureRender, InkscapePaintsWhatWasDrawn) {
  const fs::path dir = fs::path(LEXIGRID_PICTURE_DIR);
  fs::create_directories(dir);
  for (const TCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    const std::string body = c.Svg ? PictureSvg(CatTeaEat(), 3, TCharMap{}, c.Kind)
                                   : PictureEmf(CatTeaEat(), 3, TCharMap{}, c.Kind);
    if (!c.Svg) {
      TEmfContents contents;
      std::string error;
      ASSERT_TRUE(ReadEmf(body, contents, error)) << error;
    }
    std::string stem = c.Name;
    for (char& ch : stem)
      if (ch == ' ' || ch == ',') ch = '-';
    const fs::path file = dir / (stem + (c.Svg ? ".svg" : ".emf"));
    std::ofstream(file, std::ios::binary) << body;

    TImage image;
    std::string error;
    ASSERT_TRUE(Render(file, image, error)) << error;
    ASSERT_EQ(image.Width, 65);
    ASSERT_EQ(image.Height, 49);
    for (const TPoint& p : c.Points) {
      const TPixel& px = image.At(p.X, p.Y);
      const bool ok = p.Look == TLook::Grey    ? IsGrey(px)
                      : p.Look == TLook::White ? IsWhite(px)
                                               : IsBlack(px);
      EXPECT_TRUE(ok) << p.What << " at " << p.X << "," << p.Y << " should be " << LookName(p.Look)
                      << ", is rgba(" << int(px.R) << "," << int(px.G) << "," << int(px.B) << ","
                      << int(px.A) << ")";
    }
    for (const TArea& a : c.Areas) {
      int dark = 0;
      for (int y = a.Rect.Top; y < a.Rect.Bottom; ++y)
        for (int x = a.Rect.Left; x < a.Rect.Right; ++x)
          dark += IsDark(image.At(x, y));
      if (a.Dark)
        EXPECT_GE(dark, 3) << a.What;
      else
        EXPECT_EQ(dark, 0) << a.What;
    }
  }
}

const TPictureKind Kinds[] = {TPictureKind::CrosswordIndexes, TPictureKind::CrosswordContents,
                              TPictureKind::Superword};

std::string Stem(TPictureKind kind) {
  return kind == TPictureKind::CrosswordIndexes    ? "indexes"
         : kind == TPictureKind::CrosswordContents ? "contents"
                                                   : "word-search";
}

// Both vector files of each kind of picture, under names that differ without their extensions.
std::vector<fs::path> WriteEveryPicture(const fs::path& dir) {
  fs::create_directories(dir);
  std::vector<fs::path> files;
  for (TPictureKind kind : Kinds) {
    files.push_back(dir / (Stem(kind) + "-emf.emf"));
    std::ofstream(files.back(), std::ios::binary) << PictureEmf(CatTeaEat(), 3, TCharMap{}, kind);
    files.push_back(dir / (Stem(kind) + "-svg.svg"));
    std::ofstream(files.back(), std::ios::binary) << PictureSvg(CatTeaEat(), 3, TCharMap{}, kind);
  }
  return files;
}

void ExpectNoFaults(const TImage& image, TPictureKind kind, const std::string& what) {
  for (const std::string& fault : PictureFaults(image, CatTeaEat(), kind))
    ADD_FAILURE() << what << ": " << fault;
}

TEST(PictureRender, InkscapeKeepsLettersInsideTheirCells) {
  const std::vector<fs::path> files = WriteEveryPicture(fs::path(LEXIGRID_PICTURE_DIR) / "cells");
  for (std::size_t i = 0; i < files.size(); ++i) {
    TImage image;
    std::string error;
    ASSERT_TRUE(Render(files[i], image, error)) << error;
    ExpectNoFaults(image, Kinds[i / 2], "Inkscape, " + files[i].filename().string());
  }
}

// A picture of 16-pixel cells, width by height cells, with a letter in each corner.
TLayout GridOfCells(int width, int height) {
  TLayout l{};
  l.MinX = l.MinY = 10;
  l.MaxX = 10 + width - 1, l.MaxY = 10 + height - 1;
  for (const auto& [x, y] :
       {std::pair{l.MinX, l.MinY}, {l.MaxX, l.MinY}, {l.MinX, l.MaxY}, {l.MaxX, l.MaxY}})
    l.Cell(x, y) = 'A';
  return l;
}

// Both readers take the picture at its size in pixels, to a hundredth of a pixel for Inkscape and
// to the tenth that a render at ten times shows for LibreOffice: the reference device is 96 dpi
// exactly, in whole millimetres as in micrometres.
TEST(PictureRender, EveryReaderImportsThePictureAtItsSize) {
  const fs::path dir = fs::path(LEXIGRID_PICTURE_DIR) / "sizes";
  fs::create_directories(dir);
  const struct {
    const char* Name;
    TLayout Layout;
  } cases[] = {{"worked-example", CatTeaEat()},
               {"fourteen-square", GridOfCells(14, 14)}, // 225 x 225 pixels
               {"wide", GridOfCells(40, 3)}};
  std::vector<fs::path> files;
  for (const auto& c : cases) {
    files.push_back(dir / (std::string(c.Name) + ".emf"));
    std::ofstream(files.back(), std::ios::binary)
        << PictureEmf(c.Layout, 0, TCharMap{}, TPictureKind::Superword);
  }
  std::vector<TImage> pages;
  std::string error;
  const bool office = !std::string(LEXIGRID_SOFFICE).empty();
  if (office) {
    ASSERT_TRUE(RenderPagesWithLibreOffice(files, pages, error)) << error;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(cases[i].Name);
    const TPictureSize size = PictureSize(cases[i].Layout);
    double width = 0, height = 0;
    ASSERT_TRUE(InkscapeSize(files[i], width, height, error)) << error;
    EXPECT_NEAR(width, size.Width, 0.01) << "Inkscape";
    EXPECT_NEAR(height, size.Height, 0.01) << "Inkscape";
    if (!office) continue;
    const TRect ink = InkBounds(pages[i]);
    EXPECT_NEAR((ink.Right - ink.Left) / 10.0, size.Width, 0.15) << "LibreOffice";
    EXPECT_NEAR((ink.Bottom - ink.Top) / 10.0, size.Height, 0.15) << "LibreOffice";
  }
  if (!office) GTEST_SKIP() << "LibreOffice is not installed; Inkscape alone took the sizes";
}

TEST(PictureRender, LibreOfficeKeepsLettersInsideTheirCells) {
  if (std::string(LEXIGRID_SOFFICE).empty()) GTEST_SKIP() << "LibreOffice is not installed";
  const std::vector<fs::path> files =
      WriteEveryPicture(fs::path(LEXIGRID_PICTURE_DIR) / "libreoffice-cells");
  std::vector<TImage> images;
  std::string error;
  ASSERT_TRUE(RenderWithLibreOffice(files, images, error)) << error;
  for (std::size_t i = 0; i < files.size(); ++i)
    ExpectNoFaults(images[i], Kinds[i / 2], "LibreOffice, " + files[i].filename().string());
}

} // namespace
} // namespace lexi::test
