// Text units over C streams. The console is the error stream of the host process; it is never
// closed by the run.
#include "io/channel.hpp"

#include <cstring>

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

}  // namespace

TextUnit::~TextUnit() { close(); }

bool TextUnit::open_write(const std::filesystem::path& path) {
  close();
  file_ = open_file(path, "wb");
  console_ = false;
  return file_ != nullptr;
}

void TextUnit::open_console() {
  close();
  file_ = stderr;
  console_ = true;
}

void TextUnit::close() {
  if (file_ == nullptr) return;
  if (pending_) end_line();
  if (console_) {
    std::fflush(file_);
  } else {
    std::fclose(file_);
  }
  file_ = nullptr;
  console_ = false;
}

void TextUnit::flush() {
  if (file_ != nullptr) std::fflush(file_);
}

void TextUnit::put(std::string_view text) {
  current_.append(text);
  pending_ = true;
}

void TextUnit::end_line() {
  current_.push_back('\n');
  if (file_ != nullptr) std::fwrite(current_.data(), 1, current_.size(), file_);
  current_.clear();
  pending_ = false;
}

void TextUnit::empty_lines(int n) {
  if (pending_) end_line();
  for (int i = 0; i < n; ++i) end_line();
}

InputUnit::~InputUnit() { close(); }

namespace {
constexpr size_t kBlockSize = 1 << 16;
}  // namespace

bool InputUnit::open_read(const std::filesystem::path& path, std::string label) {
  close();
  label_ = std::move(label);
  path_ = path;
  line_number_ = 0;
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
}

bool InputUnit::fill() {
  if (!block_) block_ = std::make_unique<char[]>(kBlockSize);
  block_pos_ = 0;
  block_end_ = std::fread(block_.get(), 1, kBlockSize, file_);
  return block_end_ > 0;
}

InputUnit::Status InputUnit::next_line(std::string& line) {
  line.clear();
  if (file_ == nullptr) return Status::End;
  bool any = false;
  bool nul = false;
  for (;;) {
    if (block_pos_ == block_end_ && !fill()) break;
    const char* start = block_.get() + block_pos_;
    const size_t size = block_end_ - block_pos_;
    const void* newline = std::memchr(start, '\n', size);
    const size_t taken = newline != nullptr ? static_cast<size_t>(static_cast<const char*>(newline) - start) : size;
    any = true;
    if (std::memchr(start, '\0', taken) != nullptr) nul = true;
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
  return nul ? Status::Error : Status::Ok;
}

}  // namespace tobrin
