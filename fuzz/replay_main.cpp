// Runs a fuzz harness once over each file it is given (or each file of a
// folder it is given), without libFuzzer: the corpus as a regression test in
// any sanitizer build. A finding is whatever the sanitizers or the harness
// report; the last file named before a crash is the one that caused it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Inputs beyond this are not what a corpus holds: refuse rather than read them.
constexpr std::uintmax_t kLargestInput = 16u << 20;

bool RunOne(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestInput) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), error ? error.message().c_str() : "too large");
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) {
    std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
    return false;
  }
  std::fprintf(stderr, "%s\n", file.c_str());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int inputs = 0;
  bool readable = true;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path = argv[i];
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (!entry.is_regular_file()) continue;
        readable = RunOne(entry.path()) && readable;
        ++inputs;
      }
    } else {
      readable = RunOne(path) && readable;
      ++inputs;
    }
  }
  if (inputs == 0) {
    std::fprintf(stderr, "usage: %s FILE|FOLDER...: no input was given\n", argv[0]);
    return 2;
  }
  std::fprintf(stderr, "%d inputs ran\n", inputs);
  return readable ? 0 : 1;
}
