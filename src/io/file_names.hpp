// File names as "NAMES.dat" gives them: UTF-8 text (plain ASCII is the same in every code page),
// taken relative to the directory of the run unless absolute. Three services: the name as a path
// the file system opens; the split of a name into the drive, directory, base name and extension
// that the problem heading shows; and what the file system makes of a path before any file is
// opened (the file it reaches through links, whether it is the null device, whether it is too
// long for the system).
//
// The split is worked on the text of the names alone, in the form of one file system or the
// other, so the Windows form is exercised on every build: on Windows a name may carry a drive
// ("D:\data\deck.dat", or "D:deck.dat" relative to a drive) or a share ("\\server\share\deck.dat"),
// both separators are accepted and the result shows backslashes; on POSIX only the slash
// separates and there is no drive.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tobrin {

enum class NameForm { Posix, Windows };

// The form of the file system the engine is built for.
inline constexpr NameForm kNativeNameForm =
    std::filesystem::path::preferred_separator == '\\' ? NameForm::Windows : NameForm::Posix;

struct SplitName {
  std::string drive;      // "C:" on Windows; empty on POSIX and for a share
  std::string directory;  // from the root (or the share) to the last separator, which it keeps
  std::string base;       // the file's name up to the last point of it
  std::string extension;  // from that last point on, the point included; empty without one
};

// Makes `name` absolute against the absolute directory `dir` (both in `form`), normalises it (no
// "." or ".." steps, one separator between steps, the preferred separator of the form), and
// splits it. A name that ends in a separator, "." or ".." has an empty base name.
SplitName split_file_name(std::string_view dir, std::string_view name, NameForm form);

// A path between single quotes, as the messages of the run name files.
std::string quoted(const std::filesystem::path& p);

// The name as a path of the file system. On Windows the UTF-8 text becomes the wide name that
// files are opened by; a name that is not UTF-8 is a fatal input error.
std::filesystem::path path_of_name(std::string_view name);

// The file that an absolute path reaches, as the file system resolves it: the real path of the
// folder that holds it (every symbolic link and "." or ".." step of the folders resolved) and its
// own name, a symbolic link of that name followed to its target, whether the file exists or not
// (a link to a file not yet written reaches the file its target names). Two paths that reach one
// file this way, or that name one existing file (a hard link), are one file.
std::filesystem::path reached_file(const std::filesystem::path& path);

// Whether an absolute path names the null device, which takes whatever is written to it.
bool is_null_device(const std::filesystem::path& path);

// Whether the system refuses an absolute path as too long, as a whole or in one of its names.
bool too_long_for_the_system(const std::filesystem::path& path);

}  // namespace tobrin
