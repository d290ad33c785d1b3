#pragma once
// Reading a whole file that must not be larger than its purpose allows:
// opened without blocking (a FIFO in its place reads as not a regular file
// instead of hanging), never read past its limit, and, where asked, not
// through a symbolic link.

#include <cstddef>
#include <string>

namespace zintor::platform {

enum class FileRead {
  Read,        // `bytes` holds the whole file
  Missing,     // nothing at the path
  Unreadable,  // a link where none is followed, not a regular file, no access, too large, a read error
};

struct BoundedFile {
  FileRead state = FileRead::Missing;
  std::string bytes;
  std::string detail;  // why it was not read, as a sentence naming the file
  int openError = 0;   // errno of the open, 0 when it opened
};

// `what` names the kind of file in the message about its size ("a settings
// document is at most ... bytes").
BoundedFile ReadBoundedFile(const std::string& path, size_t maxBytes, const char* what, bool followLinks);

}  // namespace zintor::platform
