// The rooms of src/ stand in one order, from low to high: shared (the records and capacities), io
// (channels, reader, formatter), report (the conventions of the report and its unit words), then
// pressure and soil (the two generators, side by side), then run (the main routine and its
// phases). A file may include the headers of its own room and of the rooms below it, never of a
// room above: what two rooms share lives in the lower one. These tests hold the tree to that
// order, and show on a tree of their own that a file reaching up is found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/run_fixture.hpp"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;

// The level of each room; pressure and soil share one.
const std::map<std::string, int> kRoomLevels = {
    {"shared", 0}, {"io", 1}, {"report", 2}, {"pressure", 3}, {"soil", 3}, {"run", 4},
};

// The room of a path below src/ (its first folder), empty for a file of src/ itself.
std::string room_of(const fs::path& relative) {
  return std::distance(relative.begin(), relative.end()) > 1 ? relative.begin()->string() : "";
}

// Every include of a file of src/ that reaches a higher room, and every file of a room that has
// no place in the order, as "soil/layer_table.cpp includes run/phases.hpp".
std::vector<std::string> includes_reaching_up(const fs::path& src) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const fs::path ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    const fs::path relative = fs::relative(entry.path(), src);
    const std::string room = room_of(relative);
    if (room.empty()) continue;
    if (!kRoomLevels.contains(room)) {
      found.push_back(relative.generic_string() + " is in no room of the order");
      continue;
    }
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::string directive = "#include \"";
      if (line.rfind(directive, 0) != 0) continue;
      const size_t end = line.find('"', directive.size());
      const std::string header = line.substr(directive.size(), end - directive.size());
      const auto target = kRoomLevels.find(room_of(fs::path(header)));
      if (target != kRoomLevels.end() && target->second > kRoomLevels.at(room)) {
        found.push_back(relative.generic_string() + " includes " + header);
      }
    }
  }
  return found;
}

TEST(SourceRooms, NoFileIncludesTheHeaderOfAHigherRoom) {
  const fs::path src = fs::path(TOBRIN_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src));
  EXPECT_EQ(includes_reaching_up(src), std::vector<std::string>{});
}

TEST(SourceRooms, AnIncludeReachingUpIsFound) {
  TempDir dir;
  const fs::path src = dir.path() / "src";
  auto write = [&src](const std::string& name, const std::string& text) {
    fs::create_directories((src / name).parent_path());
    std::ofstream(src / name) << text;
  };
  write("shared/records.cpp", "#include \"shared/records.hpp\"\n#include \"io/units.hpp\"\n");
  write("soil/layer_table.cpp", "#include <cmath>\n#include \"report/report.hpp\"\n"
                                "#include \"run/points/point_stations.hpp\"\n");
  write("pressure/driver.cpp", "#include \"soil/soil.hpp\"\n#include \"tobrin.h\"\n");
  write("run/wallmain.cpp", "#include \"pressure/pressure.hpp\"\n#include \"io/reader.hpp\"\n");
  write("extra/new_room.cpp", "#include \"shared/records.hpp\"\n");
  std::vector<std::string> found = includes_reaching_up(src);
  std::sort(found.begin(), found.end());
  const std::vector<std::string> want = {
      "extra/new_room.cpp is in no room of the order",
      "shared/records.cpp includes io/units.hpp",
      "soil/layer_table.cpp includes run/points/point_stations.hpp",
  };
  EXPECT_EQ(found, want);
}

}  // namespace
}  // namespace tobrin::testing
