// Any bytes as one of the application frame's asset files: the first byte
// picks the scene data ("SceneData.xml"), the lobby configuration
// ("LobbyData.json"), the relay list ("SrsData.xml") or the web services'
// settings ("WebServices.json"); the rest is the file, read by the frame's
// own loader and then read back as its callers do.
#include "app/caches/FileParseCenter.h"
#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "app/http/WebServiceSettings.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

namespace {

const FuzzFolder& Folder() {
  static const FuzzFolder folder("fuzz_app_files", true);
  return folder;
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
      Folder().write("SceneData.xml", text);
      CSceneFlow::loadSceneData("SceneData.xml");
      ReadSceneData();
      break;
    case 1:
      Folder().write("LobbyData.json", text);
      files->LoadConfigFile();
      break;
    case 2:
      Folder().write("SrsData.xml", text);
      files->LoadSrsDataFile();
      break;
    default:
      Folder().write("WebServices.json", text);
      WebServiceSettings::load();
      break;
  }
  return 0;
}
