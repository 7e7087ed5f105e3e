// Text units over C streams. The console is the error stream of the host process; it is never
// closed by the run.
#include "io/channel.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "io/file_names.hpp"
#include "shared/limits.hpp"
#include "shared/outcome.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tobrin {

namespace {

// Opens a file in binary mode ("rb", "wb"): lines end in a line feed alone on every system.
std::FILE* open_file(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
  // Windows names are wide: opening by the wide name reaches every file, also those whose names
  // lie outside the code page of the narrow C library calls.
  const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(path.c_str(), wide_mode.c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}

size_t system_write(const char* data, size_t size, std::FILE* file) {
  return std::fwrite(data, 1, size, file);
}

int system_cut(std::FILE* file, long long length) {
#ifdef _WIN32
  const errno_t error = _chsize_s(_fileno(file), length);
  if (error == 0) return 0;
  errno = error;
  return -1;
#else
  return ftruncate(fileno(file), static_cast<off_t>(length));
#endif
}

int system_close(std::FILE* file) { return std::fclose(file); }

constexpr FileCalls kSystemFileCalls{system_write, system_cut, system_close};

// Ended lines are written once a block is held. A unit's first block is small, so that a short run
// touches few pages of memory; each block after it is twice the one before, up to the largest, so
// that a long file, or a scratch file rewritten by problem after problem, is written in few calls
// (each of which the file system pays for). Input is read in blocks of the largest size.
constexpr size_t kWriteBlock = 1 << 16;

}  // namespace

const FileCalls& system_file_calls() { return kSystemFileCalls; }

TextUnit::~TextUnit() { close(); }

bool TextUnit::open_write(const std::filesystem::path& path, std::string_view what) {
  close();
  failure_.clear();
  file_ = open_file(path, "wb");
  console_ = false;
  cut_at_close_ = false;
  if (file_ == nullptr) return false;
  start_blocks(path, what);
  return true;
}

bool TextUnit::open_rewrite(const std::filesystem::path& path, std::string_view what) {
  close();
  failure_.clear();
  std::error_code ec;
  // Anything but an existing regular file is opened as open_write opens it, and so is a file that
  // cannot be opened for update (one that may be written but not read, say).
  std::FILE* file = std::filesystem::is_regular_file(path, ec) ? open_file(path, "r+b") : nullptr;
  if (file == nullptr) return open_write(path, what);
  file_ = file;
  console_ = false;
  cut_at_close_ = true;
  start_blocks(path, what);
  return true;
}

void TextUnit::start_blocks(const std::filesystem::path& path, std::string_view what) {
  // The unit gathers its lines into blocks itself: the stream passes each block straight on. The
  // room for a block is taken at once, so that the text never moves as it grows; its pages are
  // touched only as far as lines are written.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  text_.reserve(kWriteBlock + 1024);
  written_ = 0;
  label_ = std::string(what) + " " + quoted(path);
}

void TextUnit::open_console() {
  close();
  failure_.clear();
  file_ = stderr;
  console_ = true;
}

void TextUnit::note_failure(const char* call) {
  if (!failure_.empty()) return;
  // A call that fails without saying why has still failed: it is reported as an error of the
  // device.
  const int error = errno != 0 ? errno : EIO;
  failure_ = label_ + ": " + call + ": " + std::generic_category().message(error);
}

void TextUnit::close() {
  if (file_ == nullptr) return;
  if (pending_) {
    text_.push_back('\n');
    ended_ = text_.size();
    pending_ = false;
  }
  write_out();
  if (console_) {
    std::fflush(file_);
  } else {
    // A rewritten file is cut to what was written, also after a failed write, so that no part of
    // its old contents stays behind the new.
    errno = 0;
    if (cut_at_close_ && calls_->cut(file_, written_) != 0) {
      note_failure("cannot be cut to its new length");
    }
    errno = 0;
    if (calls_->close(file_) != 0) note_failure("cannot be closed");
  }
  file_ = nullptr;
  console_ = false;
  cut_at_close_ = false;
  // The room for the block goes back to the heap, where the unit opened next (a scratch file read
  // back, say) finds it with its pages already in memory.
  std::string().swap(text_);
  ended_ = 0;
}

void TextUnit::close_checked() {
  close();
  if (!failure_.empty()) fatal_file(failure_);
}

void TextUnit::flush() {
  write_out();
  if (file_ != nullptr) std::fflush(file_);
}

void TextUnit::write_out() {
  if (ended_ == 0) return;
  if (file_ != nullptr && console_) {
    std::fwrite(text_.data(), 1, ended_, file_);
  } else if (file_ != nullptr && failure_.empty()) {
    errno = 0;
    const size_t put = calls_->write(text_.data(), ended_, file_);
    written_ += static_cast<long long>(put);
    if (put < ended_) note_failure("cannot be written");
    block_ = std::min(2 * block_, kWriteBlock);
  }
  text_.erase(0, ended_);
  ended_ = 0;
}

void TextUnit::put(std::string_view text) {
  text_.append(text);
  pending_ = true;
}

void TextUnit::end_line() {
  text_.push_back('\n');
  ended_ = text_.size();
  pending_ = false;
  if (file_ == nullptr || console_ || ended_ >= block_) write_out();
  if (!failure_.empty()) fatal_file(failure_);
}

void TextUnit::empty_lines(int n) {
  if (pending_) end_line();
  for (int i = 0; i < n; ++i) end_line();
}

InputUnit::~InputUnit() { close(); }


bool InputUnit::open_read(const std::filesystem::path& path, std::string label) {
  close();
  label_ = std::move(label);
  path_ = path;
  line_number_ = 0;
  refused_ = Status::Ok;
  block_pos_ = block_end_ = 0;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  file_ = open_file(path, "rb");
  return file_ != nullptr;
}

void InputUnit::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  block_pos_ = block_end_ = 0;
  block_.reset();  // for the unit opened next, as a text unit's block
}

bool InputUnit::fill() {
  if (!block_) block_.reset(new char[kWriteBlock]);  // not cleared: only what is read is touched
  block_pos_ = 0;
  block_end_ = std::fread(block_.get(), 1, kWriteBlock, file_);
  nul_pos_ = nul_from(0);
  return block_end_ > 0;
}

size_t InputUnit::nul_from(size_t from) const {
  const void* nul = std::memchr(block_.get() + from, '\0', block_end_ - from);
  return nul != nullptr ? static_cast<size_t>(static_cast<const char*>(nul) - block_.get()) : block_end_;
}

InputUnit::Status InputUnit::next_line(std::string& line) {
  line.clear();
  if (file_ == nullptr) return Status::End;
  if (refused_ != Status::Ok) return refused_;
  bool any = false;
  for (;;) {
    if (block_pos_ == block_end_ && !fill()) break;
    const char* start = block_.get() + block_pos_;
    const size_t size = block_end_ - block_pos_;
    const void* newline = std::memchr(start, '\n', size);
    const size_t taken = newline != nullptr ? static_cast<size_t>(static_cast<const char*>(newline) - start) : size;
    any = true;
    // A refused line is read no further: a file of zeros or of one endless line would otherwise
    // be read to its end, and held whole.
    if (nul_pos_ < block_pos_ + taken) return refuse(Status::Error);
    if (line.size() + taken > static_cast<size_t>(kMaxLineLength)) return refuse(Status::TooLong);
    line.append(start, taken);
    block_pos_ += taken;
    if (newline != nullptr) {
      ++block_pos_;  // the line end itself
      break;
    }
  }
  if (!any) return std::ferror(file_) ? Status::Error : Status::End;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++line_number_;
  return Status::Ok;
}

InputUnit::Status InputUnit::refuse(Status status) {
  ++line_number_;
  refused_ = status;
  return status;
}

std::string refused_line(InputUnit::Status status) {
  if (status == InputUnit::Status::TooLong) {
    return "line longer than " + std::to_string(kMaxLineLength) + " characters";
  }
  return "line cannot be read as text";
}

}  // namespace tobrin
