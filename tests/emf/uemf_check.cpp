// uemf_check FILE...: reads each EMF file with libUEMF and says what is wrong with it, if anything.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tests/emf/uemf_reader.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: uemf_check FILE.emf...\n";
    return 2;
  }
  int failures = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    lexi::test::TEmfContents contents;
    std::string error;
    if (!in.good() && !in.eof()) {
      std::cerr << argv[i] << ": cannot read\n";
      ++failures;
    } else if (!lexi::test::ReadEmf(bytes, contents, error)) {
      std::cerr << argv[i] << ": " << error << '\n';
      ++failures;
    } else {
      std::cout << argv[i] << ": " << contents.Types.size() << " records, " << contents.Ops.size()
                << " drawn, " << contents.Header.Handles << " handles\n";
    }
  }
  return failures == 0 ? 0 : 1;
}
