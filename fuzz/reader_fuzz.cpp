// Fuzz target of the free-format reader: arbitrary bytes as an input data file, read by a run of
// reads of mixed item types until the file gives out. The first byte chooses the order of the
// read shapes, the rest is the file. Every read either succeeds with finite reals or ends in a
// fatal input error whose report names the file; anything else (another outcome, a crash, a hang,
// a sanitizer report) is a fault.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/channel.hpp"
#include "io/reader.hpp"
#include "shared/outcome.hpp"
#include "shared/text.hpp"

namespace tobrin {
namespace {

constexpr const char* kLabel = "input data file 'fuzz.dat'";

// The reads of a run, by item types: I integer, R real, T text, L a whole line as text.
constexpr std::string_view kShapes[] = {"I",   "R",    "T",     "L",      "IR",     "RRT",
                                        "",    "IIIII", "TIR",  "IRTIRT", "RRRRRRRRRRRR",
                                        "TTI", "RI"};
constexpr size_t kShapeCount = sizeof kShapes / sizeof kShapes[0];

// One read of the given shape; false when a real came out infinite or NaN.
bool read_shape(Reader& reader, std::string_view shape) {
  if (shape == "L") return reader.read_line(70).size() == 70;
  std::int32_t ints[16] = {};
  double reals[16] = {};
  Text<8> short_texts[16];
  Text<70> long_text;
  ItemList list;
  for (size_t k = 0; k < shape.size(); ++k) {
    if (shape[k] == 'I') list.add(ints[k]);
    if (shape[k] == 'R') list.add(reals[k]);
    if (shape[k] == 'T' && k == 0) list.add(long_text);
    if (shape[k] == 'T' && k > 0) list.add(short_texts[k]);
  }
  reader.read_list(list);
  for (double r : reals) {
    if (!std::isfinite(r)) return false;
  }
  return true;
}

// Reads the file at `path` with the read shapes in the order that `order` chooses, until the
// file gives out.
void run_reads(const std::string& path, std::uint8_t order) {
  InputUnit unit;
  if (!unit.open_read(path, kLabel)) __builtin_trap();
  Reader reader(unit);
  const size_t start = order % kShapeCount;
  const size_t stride = 1 + order / kShapeCount % 5;
  try {
    // Every read takes at least one line, so the end of the file ends the loop.
    for (size_t k = 0;; ++k) {
      if (!read_shape(reader, kShapes[(start + k * stride) % kShapeCount])) __builtin_trap();
    }
  } catch (const RunEnd& end) {
    const Outcome& outcome = end.outcome();
    if (outcome.kind != OutcomeKind::FatalInput) __builtin_trap();
    if (outcome.message.rfind(std::string(kLabel) + ", line ", 0) != 0) __builtin_trap();
  }
}

// The file lives in memory (a memfd), opened again by its /proc name, so that fuzzing does not
// wait on a disk.
void run(const std::uint8_t* data, size_t size) {
  if (size == 0) return;
  const int fd = memfd_create("tobrin_reader_fuzz", 0);
  if (fd < 0) __builtin_trap();
  for (size_t done = 1; done < size;) {
    ssize_t n = write(fd, data + done, size - done);
    if (n <= 0) __builtin_trap();
    done += static_cast<size_t>(n);
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  run_reads(path, data[0]);
  close(fd);
}

}  // namespace
}  // namespace tobrin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  tobrin::run(data, size);
  return 0;
}
