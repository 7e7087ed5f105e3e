// Test support: the calls of a disk that fails, for the seam of the text units (FileCalls). A full
// disk takes nothing more once its room is used up, as a file system does when its last block is
// taken; a failing device refuses the cut or the close of a file.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "io/channel.hpp"

namespace tobrin::testing {

// The room left on the full disk, in characters; set it before the run.
inline size_t g_disk_room = 0;

inline size_t full_disk_write(const char* data, size_t size, std::FILE* file) {
  const size_t put = std::fwrite(data, 1, std::min(size, g_disk_room), file);
  g_disk_room -= put;
  if (put < size) errno = ENOSPC;
  return put;
}
inline int failing_cut(std::FILE*, long long) {
  errno = EIO;
  return -1;
}
// The stream is let go all the same, as the C library does after a failed close.
inline int failing_close(std::FILE* file) {
  std::fclose(file);
  errno = EIO;
  return EOF;
}

inline const FileCalls kFullDisk{full_disk_write, system_file_calls().cut, system_file_calls().close};
inline const FileCalls kFailingCut{system_file_calls().write, failing_cut, system_file_calls().close};
inline const FileCalls kFailingClose{system_file_calls().write, system_file_calls().cut, failing_close};

}  // namespace tobrin::testing
