// Text units over C streams. The console is the error stream of the host process; it is never
// closed by the run.
#include "io/channel.hpp"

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

bool InputUnit::open_read(const std::filesystem::path& path, std::string label) {
  close();
  label_ = std::move(label);
  path_ = path;
  line_number_ = 0;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  file_ = open_file(path, "rb");
  return file_ != nullptr;
}

void InputUnit::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

InputUnit::Status InputUnit::next_line(std::string& line) {
  line.clear();
  if (file_ == nullptr) return Status::End;
  bool any = false;
  bool nul = false;
  for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
    any = true;
    if (c == '\n') break;
    if (c == '\0') nul = true;
    line.push_back(static_cast<char>(c));
  }
  if (!any) return std::ferror(file_) ? Status::Error : Status::End;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++line_number_;
  return nul ? Status::Error : Status::Ok;
}

}  // namespace tobrin
