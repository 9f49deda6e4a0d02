// Reads the pixels of a PNG file, as Inkscape and Qt write them, for the pictures' tests.
#include "tests/emf/png_reader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <zlib.h>

namespace lexi::test {

namespace {

std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v = v << 8 | static_cast<std::uint8_t>(s[at + i]);
  return v;
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the filter of every row in place; false on an unknown filter.
bool Unfilter(std::vector<std::uint8_t>& raw, int height, std::size_t stride, int bpp) {
  std::vector<std::uint8_t> previous(stride, 0);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = raw.data() + y * (stride + 1);
    const int filter = row[0];
    std::uint8_t* line = row + 1;
    for (std::size_t x = 0; x < stride; ++x) {
      const int a = x >= static_cast<std::size_t>(bpp) ? line[x - bpp] : 0;
      const int b = previous[x];
      const int c = x >= static_cast<std::size_t>(bpp) ? previous[x - bpp] : 0;
      int add = 0;
      switch (filter) {
      case 0:
        break;
      case 1:
        add = a;
        break;
      case 2:
        add = b;
        break;
      case 3:
        add = (a + b) / 2;
        break;
      case 4:
        add = Paeth(a, b, c);
        break;
      default:
        return false;
      }
      line[x] = static_cast<std::uint8_t>(line[x] + add);
    }
    previous.assign(line, line + stride);
  }
  return true;
}

} // namespace

bool ReadPng(const std::string& path, TImage& image, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (file.size() < 8 || file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
    error = path + ": not a PNG file";
    return false;
  }
  int colourType = -1, bitDepth = 0, interlace = 0;
  std::string compressed;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = BigEndian(file, at);
    if (length > file.size() - at - 12) break;
    const std::string type = file.substr(at + 4, 4);
    if (type == "IHDR" && length >= 13) {
      image.Width = static_cast<int>(BigEndian(file, at + 8));
      image.Height = static_cast<int>(BigEndian(file, at + 12));
      bitDepth = static_cast<std::uint8_t>(file[at + 16]);
      colourType = static_cast<std::uint8_t>(file[at + 17]);
      interlace = static_cast<std::uint8_t>(file[at + 20]);
    } else if (type == "IDAT") {
      compressed += file.substr(at + 8, length);
    }
    at += 12 + length;
  }
  const int bpp = colourType == 6 ? 4 : colourType == 2 ? 3 : 0;
  if (bpp == 0 || bitDepth != 8 || interlace != 0 || image.Width <= 0 || image.Height <= 0 ||
      image.Width > 10000 || image.Height > 10000) {
    error = path + ": not an 8-bit RGB or RGBA picture without interlace";
    return false;
  }
  const std::size_t stride = static_cast<std::size_t>(image.Width) * bpp;
  std::vector<std::uint8_t> raw((stride + 1) * image.Height);
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()),
                 compressed.size()) != Z_OK ||
      rawSize != raw.size() || !Unfilter(raw, image.Height, stride, bpp)) {
    error = path + ": damaged picture data";
    return false;
  }
  image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height);
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      const std::uint8_t* p = raw.data() + y * (stride + 1) + 1 + x * bpp;
      image.Pixels[y * image.Width + x] = {p[0], p[1], p[2], bpp == 4 ? p[3] : std::uint8_t{255}};
    }
  return true;
}

} // namespace lexi::test
