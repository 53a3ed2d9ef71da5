// The headless single-player table behind `scripts/run` without a display:
// the scene flow opens the table (scene 14) offscreen, and the touch player
// plays the own seat against the three robots on the fake clock, starting
// the hand with the start button, until the end panel has come in. It
// writes snapshots of the deal, of the first claim panel and of the end
// panel, every COUNT-th frame and the last frame, and prints each path.
//
// usage: table_play [--assets DIR:DIR] [--size WxH] [--frames COUNT]
//                   [--snapshot FILE.png] [--snapshot-every COUNT] [--start-scene 14]
// The start scene can only be the table's; it is taken for the launcher's
// sake, whose options these are.
// The moments' snapshots are named after the last frame's file, "-deal",
// "-claim" and "-end" before ".png"; the numbered ones like the launcher's
// ("frame-120.png"). One clock start, one game: every run shows the same.

#include "tests/peers/TableOnScreen.h"
#include "tests/peers/TouchPlayer.h"

#include "app/flow/ISceneFlow.h"
#include "GUI/Source/CGAtr.h"
#include "table/tiles/HandMahUI.h"
#include "table/tiles/MahCodes.h"
#include "table/tiles/MahUI.h"
#include "table/tiles/PlayerMahUI.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::time_t kStart = 1700000000;
// Frames the end panel is watched before its snapshot: it falls and jumps in.
constexpr int kEndPanelFrames = 120;

struct Options {
  std::vector<std::string> assets;
  int width = 960, height = 640;
  int frames = 20000;
  std::string snapshot;
  int every = 0;
};

int Usage() {
  std::fprintf(stderr,
               "usage: table_play [--assets DIR:DIR] [--size WxH] [--frames COUNT] [--snapshot FILE.png] "
               "[--snapshot-every COUNT] [--start-scene 14]\n");
  return 2;
}

std::optional<int> Count(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 1 || value > 10000000) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) return std::nullopt;
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--assets") {
      std::istringstream dirs(value);
      for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty()) options.assets.push_back(dir);
    } else if (name == "--size") {
      if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
          options.height < 1)
        return std::nullopt;
    } else if (name == "--frames" || name == "--snapshot-every") {
      const std::optional<int> count = Count(value);
      if (!count) return std::nullopt;
      (name == "--frames" ? options.frames : options.every) = *count;
    } else if (name == "--start-scene") {
      if (std::string(value) != "14") return std::nullopt;
    } else if (name == "--snapshot") {
      options.snapshot = value;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// "frame.png" with "-deal" gives "frame-deal.png".
std::string Named(const std::string& file, const std::string& suffix) {
  const std::size_t dot = file.rfind(".png");
  return dot == std::string::npos ? file + suffix : file.substr(0, dot) + suffix + ".png";
}

bool Shown(const char* key) { return TouchPlayer::Shown(TableWidget(key)); }

// Thirteen own tiles or more stand in the own row, face up.
bool Dealt() {
  auto* own = dynamic_cast<PlayerMahUI*>(TableWidget(TouchPlayer::kOwnHand));
  if (!own) return false;
  std::vector<MahUI*> tiles;
  own->GetHandMahUI()->GetMahUIs(tiles);
  int standing = 0;
  for (const MahUI* tile : tiles)
    standing += TouchPlayer::Shown(tile) && tile->GetMah().mah != MahUI::GetMahVal(MahCodes::kBackKey);
  return standing >= 13 && !own->GetHandMahUI()->IsDealing();
}

class Play {
 public:
  Play(const Options& options, engine::HeadlessView& view) : m_options(options), m_view(view) {}

  // Plays until the end panel's snapshot or the last frame; false when a
  // snapshot could not be written.
  bool Run(TouchPlayer& player) {
    bool dealt = false, claimed = false;
    int endFrames = -1;
    player.PlayUntil(
        [&] {
          Every(player.Frames());
          if (!dealt && Dealt()) dealt = Moment("-deal");
          if (!claimed && Shown(TouchPlayer::kActionPanel)) claimed = Moment("-claim");
          if (endFrames < 0 && Shown("KW_END_PANEL")) endFrames = 0;
          return endFrames >= 0;
        },
        m_options.frames);
    if (endFrames == 0) {
      player.Watch(kEndPanelFrames);
      Moment("-end");
    }
    if (!m_options.snapshot.empty()) Write(m_options.snapshot);
    if (!claimed) std::fprintf(stderr, "table_play: no claim panel came\n");
    if (endFrames < 0) std::fprintf(stderr, "table_play: no end panel within %d frames\n", m_options.frames);
    return m_ok;
  }

 private:
  void Every(long long frame) {
    if (m_options.snapshot.empty() || m_options.every == 0 || frame % m_options.every != 0) return;
    Write(Named(m_options.snapshot, "-" + std::to_string(frame)));
  }
  bool Moment(const std::string& suffix) {
    if (!m_options.snapshot.empty()) Write(Named(m_options.snapshot, suffix));
    return true;
  }
  void Write(const std::string& file) {
    if (m_view.snapshot(file)) {
      std::printf("%s\n", file.c_str());
      std::fflush(stdout);
      return;
    }
    std::fprintf(stderr, "table_play: cannot write %s\n", file.c_str());
    m_ok = false;
  }

  const Options& m_options;
  engine::HeadlessView& m_view;
  bool m_ok = true;
};

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) return Usage();
  engine::Files& files = engine::Files::instance();
  // The first folder named wins: added last in front.
  for (auto dir = options->assets.rbegin(); dir != options->assets.rend(); ++dir) {
    files.addSearchPathInFront(dir->back() == '/' ? *dir : *dir + "/");
  }
  engine::HeadlessView* view = engine::HeadlessView::create(options->width, options->height);
  if (!view) {
    std::fprintf(stderr, "table_play: no headless GL context\n");
    return 1;
  }
  view->setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
  engine::Director& director = engine::Director::getInstance();
  director.setView(view);
  bool ok = false;
  {
    TouchPlayer player(TableWidget, kStart);
    ISceneFlow::setStartScene(14);
    ISceneFlow::init();
    ok = Play(*options, *view).Run(player);
  }
  CGAtr::ReleaseWillDeletes();
  director.end();
  director.step(0);
  engine::ReleasePool::instance().drain();
  return ok ? 0 : 1;
}
