// The split of file names for the problem heading, and names as paths.
//
// A name is made absolute as the file system itself resolves it. On POSIX a name that starts with
// a slash is absolute and any other is appended to the directory. On Windows a name with both a
// drive and a leading separator, or a share, is absolute; a leading separator alone means the root
// of the directory's own drive or share; a drive without a separator means that drive's current
// directory, which is the directory of the run on its own drive and is shown as the drive's root on
// any other (the directory a process may remember for another drive is not looked up); anything
// else is appended to the directory. The root of a share is "\\server\share": ".." never climbs
// above it, as it never climbs above the root of a drive.
#include "io/file_names.hpp"

#include <system_error>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "io/edit_list.hpp"
#include "shared/outcome.hpp"

namespace tobrin {

// Appended, not added to a literal: g++ 12 at -O3 warns of an overlap there that cannot occur.
std::string quoted(const std::filesystem::path& p) {
  std::string text = "'";
  text += p.string();
  text += '\'';
  return text;
}

namespace {

struct Rooted {
  std::string root_name;  // "C:" or "\\server\share" (preferred separators); empty on POSIX
  bool drive = false;     // the root name is a drive
  bool share = false;     // the root name is a share
  bool root_directory = false;
  std::string_view rest;  // what follows the root
};

bool is_separator(char c, NameForm form) {
  return c == '/' || (form == NameForm::Windows && c == '\\');
}

char separator_of(NameForm form) { return form == NameForm::Windows ? '\\' : '/'; }

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

using edit_list::upper;

bool has_drive(std::string_view s) { return s.size() >= 2 && is_letter(s[0]) && s[1] == ':'; }

// Length of the share root "\\server\share" at the start of s, or 0.
size_t share_length(std::string_view s) {
  const NameForm w = NameForm::Windows;
  if (s.size() < 3 || !is_separator(s[0], w) || !is_separator(s[1], w) || is_separator(s[2], w)) {
    return 0;
  }
  size_t i = 2;
  for (int step = 0; step < 2; ++step) {
    while (i < s.size() && is_separator(s[i], w)) ++i;
    while (i < s.size() && !is_separator(s[i], w)) ++i;
  }
  return i;
}

// The share root with the two leading backslashes and one between server and share.
std::string share_root(std::string_view s) {
  std::string out = "\\\\";
  bool after_separator = true;
  for (char c : s.substr(2)) {
    const bool sep = is_separator(c, NameForm::Windows);
    if (!(sep && after_separator)) out.push_back(sep ? '\\' : c);
    after_separator = sep;
  }
  return out;
}

Rooted root_of(std::string_view s, NameForm form) {
  Rooted r;
  if (form == NameForm::Windows) {
    r.drive = has_drive(s);
    const size_t n = r.drive ? 2 : share_length(s);
    r.share = !r.drive && n > 0;
    r.root_name = r.share ? share_root(s.substr(0, n)) : std::string(s.substr(0, n));
    s.remove_prefix(n);
  }
  r.root_directory = !s.empty() && is_separator(s[0], form);
  r.rest = s;
  return r;
}

// The name made absolute against dir, as one string in `form` (separators not yet normalised).
std::string absolute_name(std::string_view dir, std::string_view name, NameForm form) {
  const Rooted n = root_of(name, form);
  const std::string sep(1, separator_of(form));
  if (n.share || (n.root_directory && (form == NameForm::Posix || n.drive))) {
    return std::string(name);
  }
  const Rooted d = root_of(dir, form);
  if (n.root_directory) return d.root_name + std::string(n.rest);
  const bool same_drive = n.drive && d.drive && upper(n.root_name[0]) == upper(d.root_name[0]);
  if (n.drive && !same_drive) return n.root_name + sep + std::string(n.rest);
  return std::string(dir) + sep + std::string(n.rest);
}

// Drops "." steps, takes ".." back a step (never above the root) and joins the steps with one
// preferred separator. A trailing separator, or a last step "." or "..", leaves a trailing
// separator, as the directory it names.
std::string normal_name(std::string_view s, NameForm form) {
  const Rooted r = root_of(s, form);
  std::vector<std::string_view> steps;
  bool trailing = false;
  std::string_view rest = r.rest;
  while (!rest.empty()) {
    size_t end = 0;
    while (end < rest.size() && !is_separator(rest[end], form)) ++end;
    const std::string_view step = rest.substr(0, end);
    trailing = end < rest.size() || step == "." || step == "..";
    if (step == "..") {
      if (!steps.empty() && steps.back() != "..") {
        steps.pop_back();
      } else if (!r.root_directory) {
        steps.push_back(step);
      }
    } else if (!step.empty() && step != ".") {
      steps.push_back(step);
    }
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
  }
  const char sep = separator_of(form);
  std::string out = r.root_name;
  if (r.root_directory) out.push_back(sep);
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i > 0) out.push_back(sep);
    out.append(steps[i]);
  }
  if (trailing && !steps.empty()) out.push_back(sep);
  return out;
}

// The real path of a folder: the part that exists resolved by the file system, the rest, which
// no link can lie in, made normal as written.
std::filesystem::path real_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::weakly_canonical(folder, ec);
  return ec ? folder.lexically_normal() : real;
}

// Links followed from one name before the chain counts as a loop, as the system counts them
// (SYMLOOP_MAX on Linux); the open of such a name fails.
constexpr int kMaxLinksFollowed = 40;

}  // namespace

SplitName split_file_name(std::string_view dir, std::string_view name, NameForm form) {
  const std::string full = normal_name(absolute_name(dir, name, form), form);
  const size_t drive = form == NameForm::Windows && has_drive(full) ? 2 : 0;
  const size_t slash = full.find_last_of(separator_of(form));
  const size_t file_start = slash == std::string::npos ? drive : slash + 1;
  const std::string_view file = std::string_view(full).substr(file_start);
  const size_t dot = file.rfind('.');
  SplitName s;
  s.drive = full.substr(0, drive);
  s.directory = full.substr(drive, file_start - drive);
  s.base = std::string(file.substr(0, dot));
  s.extension = dot == std::string_view::npos ? std::string() : std::string(file.substr(dot));
  return s;
}

std::filesystem::path path_of_name(std::string_view name) {
  const std::u8string text(name.begin(), name.end());
  try {
    return std::filesystem::path(text);
  } catch (const std::filesystem::filesystem_error&) {
    fatal_input("file name '" + std::string(name) + "': not UTF-8 text");
  }
}

std::filesystem::path reached_file(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  fs::path p = path;
  for (int link = 0; link <= kMaxLinksFollowed; ++link) {
    const fs::path name = p.filename();
    // A name that ends in a separator, "." or ".." names a folder, whose real path is its own.
    if (name.empty() || name == "." || name == "..") return real_folder(p);
    const fs::path file = real_folder(p.parent_path()) / name;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
    const fs::path target = fs::read_symlink(file, ec);
    if (ec) return file;
    p = target.is_absolute() ? target : file.parent_path() / target;
  }
  return p;
}

bool is_null_device(const std::filesystem::path& path) {
#ifdef _WIN32
  // Windows reserves the name NUL, with any extension, in every folder for the null device.
  std::wstring stem = path.stem().wstring();
  for (wchar_t& c : stem) {
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  return stem == L"NUL";
#else
  // The file itself, whatever its name: a link to the null device, or another node of it. (The
  // library's file comparison does not compare devices.)
  struct stat file {};
  struct stat null {};
  return ::stat(path.c_str(), &file) == 0 && ::stat("/dev/null", &null) == 0 &&
         S_ISCHR(file.st_mode) && file.st_rdev == null.st_rdev;
#endif
}

bool too_long_for_the_system(const std::filesystem::path& path) {
#ifdef _WIN32
  // Windows takes a path of fewer than 260 characters (MAX_PATH) whose names have at most 255, and
  // says so only by failing the open.
  if (path.native().size() >= 260) return true;
  for (const std::filesystem::path& step : path) {
    if (step.native().size() > 255) return true;
  }
  return false;
#else
  // The system looks the path up and says whether it is too long, whether the file exists or not.
  std::error_code ec;
  (void)std::filesystem::symlink_status(path, ec);
  return ec == std::errc::filename_too_long;
#endif
}

}  // namespace tobrin
