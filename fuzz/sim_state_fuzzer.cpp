// The simulator's state file, read through the program's bounded document
// reader from a file in memory: any content is loaded or refused with a
// reason, and a refused file leaves the memory as it was.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/mouse_memory.h"
#include "sim/mouse_state_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zintor::sim;
  const int fd = memfd_create("state", MFD_CLOEXEC);
  if (fd < 0) return 0;
  size_t written = 0;
  while (written < size) {
    const ssize_t n = write(fd, data + written, size - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const MouseMemory factory = FactoryMemory(MouseConfig{});
  MouseMemory memory = factory;
  std::string error;
  const StateLoad loaded = LoadMouseState("/proc/self/fd/" + std::to_string(fd), memory, &error);
  close(fd);
  if (loaded == StateLoad::Invalid && (error.empty() || memory.settings != factory.settings)) __builtin_trap();
  // Whatever was taken fits the areas as they were.
  if (memory.settings.size() != factory.settings.size() || memory.macro.size() != factory.macro.size()) {
    __builtin_trap();
  }
  return 0;
}
