// net_reference_test's Windows side: writes the reference encoding of each
// file named on the command line into the file's name with ".ref" added.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "ReferenceBase64.h"

int main(int argc, char** argv) {
  for (int I = 1; I < argc; ++I) {
    std::ifstream In(argv[I], std::ios::binary);
    if (!In) {
      std::fprintf(stderr, "cannot read %s\n", argv[I]);
      return 1;
    }
    const std::string Bytes((std::istreambuf_iterator<char>(In)),
                            std::istreambuf_iterator<char>());
    std::ofstream(std::string(argv[I]) + ".ref", std::ios::binary)
        << nettest::ReferenceBase64(Bytes);
  }
  return 0;
}
