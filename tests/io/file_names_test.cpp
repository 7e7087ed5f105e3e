// The split of file names for the problem heading. The POSIX form is checked against the file
// system library's own resolution and normalisation, over every name of up to four steps drawn
// from plain names, points, empty steps and "..", against several directories; the Windows form
// (drives, shares, both separators) against a table of names as Windows resolves them. The file
// that a name reaches through links of folders and of files, and the null device.
#include "io/file_names.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_fixture.hpp"
#include <string>
#include <vector>

namespace tobrin {
namespace {

// The split as the POSIX build made it from the file system library alone.
SplitName split_by_filesystem(const std::string& dir, const std::string& name) {
  std::filesystem::path p(name);
  if (!p.is_absolute()) p = std::filesystem::path(dir) / p;
  const std::string full = p.lexically_normal().string();
  const size_t slash = full.find_last_of('/');
  const size_t file_start = slash == std::string::npos ? 0 : slash + 1;
  const std::string file = full.substr(file_start);
  const size_t dot = file.rfind('.');
  return SplitName{"", full.substr(0, file_start), file.substr(0, dot),
                   dot == std::string::npos ? "" : file.substr(dot)};
}

void expect_split(const SplitName& got, const SplitName& want) {
  EXPECT_EQ(got.drive, want.drive);
  EXPECT_EQ(got.directory, want.directory);
  EXPECT_EQ(got.base, want.base);
  EXPECT_EQ(got.extension, want.extension);
}

TEST(FileNames, PosixFormIsTheFileSystemsOwn) {
  const std::vector<std::string> steps = {"a", "deck.dat", ".x", ".", "..", "", "b\\c.d"};
  std::vector<std::string> names = {""};
  for (size_t from = 0, length = 1; length <= 4; ++length) {
    const size_t to = names.size();
    for (size_t i = from; i < to; ++i) {
      for (const std::string& step : steps) names.push_back(names[i] + (length > 1 ? "/" : "") + step);
    }
    from = to;
  }
  int checked = 0;
  for (const std::string dir : {"/", "/w", "/walls/job1", "/walls/job1/"}) {
    for (const std::string& tail : names) {
      for (const std::string& name : {tail, "/" + tail, "//" + tail}) {
        // The library keeps a name of two or more slashes alone as it stands ("///"); it names
        // the root, shown as "/".
        if (name.size() >= 2 && name.find_first_not_of('/') == std::string::npos) {
          EXPECT_EQ(split_file_name(dir, name, NameForm::Posix).directory, "/");
          continue;
        }
        SCOPED_TRACE(dir + " | " + name);
        expect_split(split_file_name(dir, name, NameForm::Posix), split_by_filesystem(dir, name));
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 10000);
}

TEST(FileNames, WindowsForm) {
  struct Case {
    const char* dir;
    const char* name;
    SplitName want;
  };
  const char* job = "C:\\walls\\job1";
  const Case cases[] = {
      {job, "deck.dat", {"C:", "\\walls\\job1\\", "deck", ".dat"}},
      {job, "", {"C:", "\\walls\\job1\\", "", ""}},
      {job, "sub/deck.dat", {"C:", "\\walls\\job1\\sub\\", "deck", ".dat"}},
      {job, "sub\\deck.dat", {"C:", "\\walls\\job1\\sub\\", "deck", ".dat"}},
      {job, "sub//.\\x/../deck.dat", {"C:", "\\walls\\job1\\sub\\", "deck", ".dat"}},
      {job, "sub\\", {"C:", "\\walls\\job1\\sub\\", "", ""}},
      {job, "sub\\..", {"C:", "\\walls\\job1\\", "", ""}},
      {job, "..\\..\\..\\deck.dat", {"C:", "\\", "deck", ".dat"}},
      {job, "\\other\\deck.dat", {"C:", "\\other\\", "deck", ".dat"}},
      {job, "/other/deck.dat", {"C:", "\\other\\", "deck", ".dat"}},
      {job, "D:\\data\\deck.dat", {"D:", "\\data\\", "deck", ".dat"}},
      {job, "d:/data//deck.dat", {"d:", "\\data\\", "deck", ".dat"}},
      {job, "C:sub\\deck.dat", {"C:", "\\walls\\job1\\sub\\", "deck", ".dat"}},   // own drive
      {job, "c:deck.dat", {"C:", "\\walls\\job1\\", "deck", ".dat"}},
      {job, "D:deck.dat", {"D:", "\\", "deck", ".dat"}},                          // another drive
      {job, "\\\\server\\share\\walls\\deck.dat", {"", "\\\\server\\share\\walls\\", "deck", ".dat"}},
      {job, "//server//share/../../deck.dat", {"", "\\\\server\\share\\", "deck", ".dat"}},
      {job, "deck.walls", {"C:", "\\walls\\job1\\", "deck", ".walls"}},
      {job, "deck.v2.dat", {"C:", "\\walls\\job1\\", "deck.v2", ".dat"}},
      {job, "a/b:c.dat", {"C:", "\\walls\\job1\\a\\", "b:c", ".dat"}},
      {"C:\\", "deck.dat", {"C:", "\\", "deck", ".dat"}},
      {"C:\\walls\\job1\\", "deck.dat", {"C:", "\\walls\\job1\\", "deck", ".dat"}},
      {"\\\\server\\share\\job", "deck.dat", {"", "\\\\server\\share\\job\\", "deck", ".dat"}},
      {"\\\\server\\share\\job", "\\x\\deck.dat", {"", "\\\\server\\share\\x\\", "deck", ".dat"}},
      {"\\\\server\\share\\job", "..\\..\\deck.dat", {"", "\\\\server\\share\\", "deck", ".dat"}},
      {"\\\\server\\share\\job", "D:deck.dat", {"D:", "\\", "deck", ".dat"}},
      // UTF-8 names pass unchanged: no byte of a multibyte character is a separator.
      {"C:\\W\xc3\xa4nde", "St\xc3\xbctz/\xcf\x84.dat", {"C:", "\\W\xc3\xa4nde\\St\xc3\xbctz\\", "\xcf\x84", ".dat"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dir) + " | " + c.name);
    expect_split(split_file_name(c.dir, c.name, NameForm::Windows), c.want);
  }
}

TEST(FileNames, BackslashIsPartOfAPosixName) {
  expect_split(split_file_name("/walls", "sub\\deck.dat", NameForm::Posix),
               {"", "/walls/", "sub\\deck", ".dat"});
  expect_split(split_file_name("/walls", "C:deck.dat", NameForm::Posix),
               {"", "/walls/", "C:deck", ".dat"});
}

// Names through linked folders and linked files reach the file the system would open, whether it
// exists yet or not; a loop of links ends.
TEST(FileNames, ReachedFileFollowsTheLinksOfFoldersAndFiles) {
  namespace fs = std::filesystem;
  testing::TempDir temp;
  const fs::path dir = fs::canonical(temp.path());
  fs::create_directories(dir / "deep" / "er");
  temp.write("deck.out", "");
  fs::create_directory_symlink(".", dir / "here");
  fs::create_directory_symlink("deep/er", dir / "inner");
  fs::create_symlink("deck.out", dir / "report.lnk");
  fs::create_symlink("later.log", dir / "dangling.lnk");
  fs::create_symlink("here/dangling.lnk", dir / "chain.lnk");
  fs::create_symlink("loop.b", dir / "loop.a");
  fs::create_symlink("loop.a", dir / "loop.b");
  struct Case {
    const char* name;   // from the directory
    fs::path reached;   // from the directory
  };
  const Case cases[] = {
      {"deck.out", "deck.out"},
      {"here/deck.out", "deck.out"},
      {"here/here/./missing.log", "missing.log"},
      {"report.lnk", "deck.out"},
      {"dangling.lnk", "later.log"},
      {"chain.lnk", "later.log"},
      {"inner/../x.log", "deep/x.log"},  // ".." after a link climbs from the link's target
      {"no/such/../folder.log", "no/folder.log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reached_file(dir / c.name), (dir / c.reached).lexically_normal());
  }
  EXPECT_EQ(reached_file(dir / "here/"), dir);  // a folder is its real path
  EXPECT_EQ(reached_file(dir / "loop.a").parent_path(), dir);
}

TEST(FileNames, NullDevice) {
  if (!std::filesystem::exists("/dev/null")) GTEST_SKIP() << "no /dev/null";
  testing::TempDir temp;
  temp.write("plain.txt", "");
  std::filesystem::create_symlink("/dev/null", temp.path() / "null.lnk");
  EXPECT_TRUE(is_null_device("/dev/null"));
  EXPECT_TRUE(is_null_device(temp.path() / "null.lnk"));
  EXPECT_FALSE(is_null_device("/dev/zero"));
  EXPECT_FALSE(is_null_device(temp.path() / "plain.txt"));
  EXPECT_FALSE(is_null_device(temp.path() / "missing.txt"));
}

}  // namespace
}  // namespace tobrin
