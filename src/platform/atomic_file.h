#pragma once
// Writing a file so that it is either the old content or the new one, never
// a mix: the bytes go to a temporary file in the same folder, are flushed to
// the disk, and the temporary file is then renamed over the target. A crash,
// a full disk or an abandoned write leaves the previous file whole.

#include <string>
#include <string_view>

namespace zintor::platform {

class AtomicFileWriter {
 public:
  // Creates the temporary file beside `path`; see Ok().
  explicit AtomicFileWriter(std::string path);
  // Removes the temporary file unless Commit() succeeded.
  ~AtomicFileWriter();

  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False once any step failed; Error() then holds the errno value.
  bool Ok() const { return error_ == 0; }
  int Error() const { return error_; }

  bool Write(std::string_view bytes);
  // Flushes, closes and renames the temporary file over the target.
  bool Commit();

  const std::string& TargetPath() const { return target_; }
  const std::string& TemporaryPath() const { return temporary_; }

 private:
  void Fail(const char* step);

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  int error_ = 0;
  bool committed_ = false;
};

// Writes `bytes` to `path` atomically; false (with a trace line) on failure,
// in which case the previous file, if any, is unchanged.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zintor::platform
