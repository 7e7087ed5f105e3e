// The channels of a run: text units numbered as the analysis numbers them (2 control file, 5 input
// data file, 6 output file, 3 plot output file, 4 iteration log file, 8 and 9 the scratch files,
// 0 the console). An output unit builds its current line field by field; a statement that writes
// a line ends it. Ended lines are gathered and written to the file in blocks (the console's line
// by line). An input unit hands out whole lines and counts them for error reports.
//
// Every write, cut and close of a file is checked: a file left short or stale would be read as
// a complete report, or read back as a table of an earlier problem. The first failure ends the run
// as a fatal file error naming the file and the system's reason; the console is not checked.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tobrin {

// What a unit keeps for its statements: the edit lists it has been written with, each compiled
// once, and the fields it laid out last (io/format.cpp).
class StatementCache;

// The three calls by which a text unit reaches its file, each as the C library makes it (a
// shortfall, or -1, with the reason in errno). A test gives a unit calls of its own to make a
// write, a cut or a close fail as a full or failing disk makes them fail.
struct FileCalls {
  size_t (*write)(const char* data, size_t size, std::FILE* file);
  int (*cut)(std::FILE* file, long long length);  // to its first `length` characters
  int (*close)(std::FILE* file);
};

// The calls of the C library and the system.
const FileCalls& system_file_calls();

class TextUnit {
 public:
  TextUnit() = default;
  TextUnit(const TextUnit&) = delete;
  TextUnit& operator=(const TextUnit&) = delete;
  ~TextUnit();

  // Opens the file for writing from its beginning (an existing file is rewritten, a missing one
  // created). Returns false when the file cannot be opened; the unit then stays closed. `what`
  // names the file in the report of a failed write ("output file").
  bool open_write(const std::filesystem::path& path, std::string_view what = "file");
  // The same for a scratch file, written again and again in one run: an existing regular file is
  // written over from its beginning and cut to what was written when the unit is closed, which
  // leaves the same file as open_write does. (Cutting a file to nothing when it is opened makes
  // some file systems write its old blocks to the disk before the close returns.)
  bool open_rewrite(const std::filesystem::path& path, std::string_view what = "file");
  // Makes the unit the console (the host process's error stream).
  void open_console();
  bool is_open() const { return file_ != nullptr; }
  // Writes what the unit holds, cuts a rewritten file and closes it; never ends the run (it runs
  // as the run ends, however it ends). A failure is kept in failure().
  void close();
  // close, then a fatal file error if any write, cut or close of the file failed.
  void close_checked();
  void flush();
  // The report of the first write, cut or close of the file that failed since it was opened (the
  // file, the call and the system's reason); empty while none has. A unit that failed writes
  // nothing more, and every line ended on it ends the run again.
  const std::string& failure() const { return failure_; }
  // The calls the unit reaches its files by, from the next write on (the system's until then).
  void use_file_calls(const FileCalls& calls) { calls_ = &calls; }

  // Appends text to the current line without ending it.
  void put(std::string_view text);
  // Ends the current line (an empty line when nothing was put). A write of the ended lines that
  // fails is a fatal file error.
  void end_line();
  // put + end_line.
  void line(std::string_view text) {
    put(text);
    end_line();
  }
  // A statement of one or more lines: appends to the current line what `write` appends to the
  // text it is given (a line end between lines), then ends the line. When `write` fails, the
  // current line is left as it was before it and nothing of the statement is written.
  template <class Write>
  void write_lines(Write&& write) {
    const size_t mark = text_.size();
    try {
      write(text_);
    } catch (...) {
      text_.resize(mark);
      throw;
    }
    end_line();
  }
  // Appends to the current line what `write` appends to the text it is given (one field, say).
  template <class Write>
  void put_with(Write&& write) {
    write(text_);
    pending_ = true;
  }
  // n empty lines (after ending a pending line, if any).
  void empty_lines(int n);
  // True while a line has been started and not ended.
  bool line_pending() const { return pending_; }
  // The unit's compiled edit lists and last fields, taken when the first statement is written
  // (shared only so that this file need not know their type).
  std::shared_ptr<StatementCache>& statement_cache() { return statement_cache_; }

 private:
  // Writes the ended lines held to the file; a write that falls short is kept as the failure.
  void write_out();
  // Makes the file unbuffered and the text room for a block, and names the file for failures.
  void start_blocks(const std::filesystem::path& path, std::string_view what);
  // Keeps the first failure: the file, what failed and the reason that errno gives.
  void note_failure(const char* call);

  std::FILE* file_ = nullptr;
  const FileCalls* calls_ = &system_file_calls();
  bool console_ = false;
  bool pending_ = false;
  bool cut_at_close_ = false;  // opened by open_rewrite
  // The ended lines not yet written (the first `ended_` characters), then the current line.
  std::string text_;
  size_t ended_ = 0;
  // The characters held before the ended lines are written: 16 KiB when the unit is first opened,
  // doubled by every write up to the largest block (channel.cpp); a unit opened again goes on with
  // the size it has reached.
  size_t block_ = 1 << 14;
  long long written_ = 0;  // characters written to the file since it was opened
  std::string label_;      // the file in failure reports: "output file '/work/deck.out'"
  std::string failure_;
  std::shared_ptr<StatementCache> statement_cache_;
};

// A text file read line by line.
class InputUnit {
 public:
  // Error: the line holds a NUL byte (a binary file) or the stream failed. TooLong: the line
  // runs on beyond kMaxLineLength characters.
  enum class Status { Ok, End, Error, TooLong };

  InputUnit() = default;
  InputUnit(const InputUnit&) = delete;
  InputUnit& operator=(const InputUnit&) = delete;
  ~InputUnit();

  // Opens an existing file for reading; false when it does not exist or cannot be read.
  bool open_read(const std::filesystem::path& path, std::string label);
  bool is_open() const { return file_ != nullptr; }
  void close();

  // Reads the next line without its line end (a trailing carriage return is dropped too). A line
  // that is refused (Error, TooLong) is read no further than its first NUL byte or its first
  // kMaxLineLength characters, and counts as a line; nothing after it is read: every read after
  // it is refused alike.
  Status next_line(std::string& line);
  // Number of the last line handed out (1 for the first).
  int line_number() const { return line_number_; }
  // A line buffer for the reads of the unit, kept with its length from read to read.
  std::string& line_buffer() { return line_buffer_; }
  // The file's description in error reports, such as "input data file".
  const std::string& label() const { return label_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  // Refills the buffer from the file; false at its end or at a read error.
  bool fill();
  // Where the first NUL byte of the block lies at or after `from`; the end of the block if none.
  size_t nul_from(size_t from) const;
  // Counts the refused line and keeps the unit refused.
  Status refuse(Status status);

  std::FILE* file_ = nullptr;
  int line_number_ = 0;
  Status refused_ = Status::Ok;  // Error or TooLong once a line is refused
  std::string label_;
  std::filesystem::path path_;
  std::string line_buffer_;
  // The file is read in blocks; the lines are cut out of the block in hand.
  std::unique_ptr<char[]> block_;
  size_t block_pos_ = 0;
  size_t block_end_ = 0;
  size_t nul_pos_ = 0;  // the first NUL byte of the block at or after block_pos_, or block_end_
};

// What an error report says of a refused line (status Error or TooLong): "line cannot be read as
// text", "line longer than 1048576 characters".
std::string refused_line(InputUnit::Status status);

}  // namespace tobrin
