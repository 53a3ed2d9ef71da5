// Any bytes as a downloaded pack: a resource download whose transfer
// answers the bytes (the fuzz build's stand-in fetch) is stored under a
// folder of its own below the writable folder, unpacked there on the
// manager's worker, and its messages delivered frame by frame until the
// last; then the folder is emptied for the next input.
#include "app/http/DownLoadManager.h"
#include "app/http/DownLoadManagerLitener.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/QuietLog.h"
#include "fuzz/StandInHttp.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/View.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

namespace {

engine::Director& director() { return engine::Director::getInstance(); }

class LastMessage : public DownLoadManagerLitener {
 public:
  void OnError(DownLoadManager*, DownLoadManager::ErrorCode) override { finished = true; }
  void OnSuccess(DownLoadManager*) override { finished = true; }
  bool finished = false;
};

const FuzzFolder& Folder() {
  static const FuzzFolder folder = [] {
    QuietLog();
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
    return FuzzFolder("fuzz_packs", true);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFolder& folder = Folder();
  StandInHttp::setFileAnswer(std::string(reinterpret_cast<const char*>(data), size));
  {
    LastMessage listener;
    DownLoadManager download;
    download.SetDelegate(&listener);
    download.Start("http://packs.invalid/pack.zip", "packs/pack.zip");
    while (!listener.finished) {
      director().step(0);
      std::this_thread::yield();
    }
  }
  engine::ReleasePool::instance().drain();
  StandInHttp::clear();
  std::filesystem::remove_all(folder.path() + "packs");
  return 0;
}
