// The desktop launcher opening the single-player table headless: one run
// of 600 frames on a fresh data folder with a snapshot of the last frame.
// It must exit 0, print the snapshot's path, and the picture must show the
// table screen: the frame around it, the cloth, the tool buttons on the
// right and a seat's face.

#include "platform/engine/media/Image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace {

struct LauncherRun {
  int status = -1;
  std::string output;
  std::string snapshot;
};

// Everything the launcher printed, and how it ended; extra goes on its
// command line.
LauncherRun RunLauncher(const std::string& extra = "") {
  LauncherRun run;
  char folder[] = "/tmp/launcher-table-XXXXXX";
  if (!mkdtemp(folder)) return run;
  run.snapshot = std::string(folder) + "/table.png";
  const std::string command = std::string("'") + JAVA_EXECUTABLE + "' -Djava.library.path='" + LIBRARY_DIR +
                              "' -cp '" + SYSFUNC_JAR + "' com.qx.desktop.Main --data '" + folder +
                              "' --headless --assets '" + ASSET_DIRS +
                              "' " + extra + " --start-scene 14 --frames 600 --snapshot '" + run.snapshot + "' 2>&1 </dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> chunk{};
  std::size_t n = 0;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) run.output.append(chunk.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Which channel stands out at a place of the table layout.
enum class Leading { Red, Green, Blue, Gold, Face };

struct Probe {
  const char* what;
  int x, y;
  Leading leading;
};

bool Leads(const engine::Image::Color& c, Leading leading) {
  const int r = c.r, g = c.g, b = c.b;
  switch (leading) {
    case Leading::Red:
      return r > g + 20 && r > b + 20;
    case Leading::Green:
      return g > r + 30 && g > b + 10;
    case Leading::Blue:
      return b > r + 40 && b > g;
    case Leading::Gold:
      return r > 200 && g > 150 && b < 120;
    case Leading::Face:
      // A face wears the man's blue or the woman's pink, by its player.
      return (b > r + 40 && b > g) || (r > g + 60 && b > g + 20);
  }
  return false;
}

// The run's snapshot, loaded and its folder removed; the run must have
// ended well and printed the snapshot's path.
void LoadSnapshot(const LauncherRun& run, engine::Image& picture) {
  ASSERT_FALSE(run.snapshot.empty());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("snapshot: " + run.snapshot + "\n"), std::string::npos) << run.output;
  const bool loaded = picture.loadFromFile(run.snapshot);
  std::filesystem::remove_all(std::filesystem::path(run.snapshot).parent_path());
  ASSERT_TRUE(loaded) << run.output;
  ASSERT_EQ(picture.width(), 960);
  ASSERT_EQ(picture.height(), 640);
}

template <std::size_t N>
void ExpectProbes(const engine::Image& picture, const Probe (&probes)[N]) {
  for (const Probe& p : probes) {
    const engine::Image::Color c = picture.pixel(p.x, p.y);
    EXPECT_TRUE(Leads(c, p.leading)) << p.what << ": " << int{c.r} << " " << int{c.g} << " " << int{c.b};
  }
}

// One launcher run (a few seconds of frames), so one case.
TEST(LauncherTableTest, OpensTheSinglePlayerTableAndShowsIt) {
  engine::Image picture;
  LoadSnapshot(RunLauncher(), picture);
  if (HasFatalFailure()) return;
  const Probe probes[] = {
      {"the frame's left edge", 2, 320, Leading::Red},
      {"the frame's bottom edge", 480, 637, Leading::Red},
      {"the cloth above the discards", 480, 160, Leading::Green},
      {"the cloth right of the own discards", 580, 470, Leading::Green},
      {"the settings button", 870, 230, Leading::Blue},
      {"the emotion button", 870, 330, Leading::Blue},
      {"the left seat's face", 24, 50, Leading::Face},
  };
  ExpectProbes(picture, probes);
}

// TV mode: the TV variant of the layout is found first, and the table
// opens with the focus frame around the start button, where OK starts.
TEST(LauncherTableTest, TVModeFramesTheStartButton) {
  engine::Image picture;
  LoadSnapshot(RunLauncher("--tv"), picture);
  if (HasFatalFailure()) return;
  const Probe probes[] = {
      {"the focus frame's left edge", 423, 425, Leading::Gold},
      {"the focus frame's bottom edge", 480, 460, Leading::Gold},
      {"the start button inside it", 450, 430, Leading::Green},
  };
  ExpectProbes(picture, probes);
}

}  // namespace
