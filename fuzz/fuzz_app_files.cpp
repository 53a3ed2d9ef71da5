// Any bytes as one of the application frame's asset files: the first byte
// picks the scene data ("SceneData.xml"), the lobby configuration
// ("LobbyData.json"), the relay list ("SrsData.xml") or the web services'
// settings ("WebServices.json"); the rest is the file, read by the frame's
// own loader and then read back as its callers do.
#include "app/caches/FileParseCenter.h"
#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "app/http/WebServiceSettings.h"
#include "fuzz/QuietLog.h"
#include "platform/engine/core/Files.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>

namespace {

// A folder of this process's own, in front of the search paths and as the
// writable folder (the channel file is written back there).
const std::string& Folder() {
  static const std::string folder = [] {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz_app_files_" + std::to_string(getpid()))).string() + "/";
    std::filesystem::create_directories(path);
    engine::Files::instance().addSearchPathInFront(path);
    engine::Files::instance().setWritableDirectory(path);
    return path;
  }();
  return folder;
}

void Write(const char* name, const std::string& text) {
  std::ofstream file(Folder() + name, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void ReadSceneData() {
  std::string help;
  for (int n = 0; n < 4; ++n) ISceneFlow::getHelpText(help, n);
  std::list<std::string> texts;
  ISceneFlow::getLoginingTips(texts);
  ISceneFlow::getHideSign(texts);
  ISceneFlow::getSceneRes(texts);
  std::list<ISceneFlow::SFGroupInfo> groups;
  ISceneFlow::getDefaultGIX(groups);
  (void)ISceneFlow::getBankMinimum();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int quiet = QuietLog();
  (void)quiet;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  FileParseCenter* const files = FileParseCenter::sharedFileParseCenter();
  switch (data[0] % 4) {
    case 0:
      Write("SceneData.xml", text);
      CSceneFlow::loadSceneData("SceneData.xml");
      ReadSceneData();
      break;
    case 1:
      Write("LobbyData.json", text);
      files->LoadConfigFile();
      break;
    case 2:
      Write("SrsData.xml", text);
      files->LoadSrsDataFile();
      break;
    default:
      Write("WebServices.json", text);
      WebServiceSettings::load();
      break;
  }
  return 0;
}
