#pragma once
// Writing a file so that it is either the old content or the new one, never
// a mix: the bytes go to a temporary file in the same folder, are flushed to
// the disk, and the temporary file is then renamed over the target. A crash,
// a full disk or an abandoned write leaves the previous file whole.
//
// What sits at the path decides what may happen to it:
// - In the program's own folders (OwnFile) only a regular file is replaced.
//   A symbolic link, a FIFO or a device there is not ours: the write is
//   refused, so nothing is ever written through a link to another file.
// - At a path the user chose (UserChosen) a symbolic link is followed to
//   its target, as cp does; a FIFO, a terminal or an open file named through
//   /dev/stdout or /proc/self/fd is written through in place, never renamed
//   over.
// In both cases a file whose owner may not write it is left alone: the user
// made it read-only. A new file gets the mode the umask allows; a replaced
// file keeps its mode.

#include <sys/types.h>

#include <string>
#include <string_view>

namespace zintor::platform {

enum class WriteTarget {
  OwnFile,
  UserChosen,
};

class AtomicFileWriter {
 public:
  // Prepares the write to `path`; see Ok().
  explicit AtomicFileWriter(std::string path, WriteTarget target = WriteTarget::OwnFile);
  // Removes the temporary file unless Commit() succeeded.
  ~AtomicFileWriter();

  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False once any step failed; Error() then holds the errno value and
  // ErrorText() a sentence naming the file and the cause.
  bool Ok() const { return error_ == 0; }
  int Error() const { return error_; }
  const std::string& ErrorText() const { return errorText_; }

  bool Write(std::string_view bytes);
  // Flushes, closes and renames the temporary file over the target.
  bool Commit();

  // The file that receives the bytes (a followed link's target).
  const std::string& TargetPath() const { return target_; }
  // Empty when the bytes are written in place (a FIFO, a terminal).
  const std::string& TemporaryPath() const { return temporary_; }

 private:
  void Fail(const char* step, int error = 0);
  void Refuse(int error, const std::string& why);
  // `owner` and `group` are kept when a file is replaced (-1: a new file).
  void OpenTemporary(mode_t mode, uid_t owner, gid_t group);
  void OpenInPlace(const std::string& path, bool truncate);

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  int error_ = 0;
  std::string errorText_;
  bool committed_ = false;
};

// Writes `bytes` to `path` atomically; false (with a trace line) on failure,
// in which case the previous file, if any, is unchanged. `why`, when given,
// receives the sentence that says what went wrong.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, WriteTarget target = WriteTarget::OwnFile,
                         std::string* why = nullptr);

// The mode a new file gets: 0666 less the process's umask.
unsigned NewFileMode();

// Whether the suffix of a temporary file of ours ends `name`.
bool IsTemporaryFileName(std::string_view name);

// Removes temporary files that writers killed before their rename left in
// `folder` and in its direct subfolders. A temporary file still held by a
// live writer, or younger than a few seconds, is kept. Returns how many
// were removed.
int RemoveStaleTemporaryFiles(const std::string& folder);

}  // namespace zintor::platform
