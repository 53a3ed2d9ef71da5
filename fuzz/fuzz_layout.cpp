// Any bytes as a layout file and what its screen then receives: the first
// byte picks an event of the screen's owner, the next 76 bytes are that
// event's record (and a child-command record for the screen's binder), the
// rest is the layout file. The first screen root it names is built under a
// parent widget with the binders of the configured layer, every overlay the
// file holds is applied, then the records are delivered and the screen
// released.
#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GUIAnimation.h"
#include "config/CBinder.h"
#include "config/CCfgUI.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/EventChildCmd.h"
#include "config/GUIConfig.h"
#include "config/uiTVTool.h"
#include "fuzz/Stage.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/XmlInput.h"

#include <tinyxml.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Stage::kHeight;
using Stage::kWidth;
constexpr std::size_t kRecord = sizeof(EventChildCmd);

engine::Director& director() { return Stage::director(); }

// The stage with the configured layer's binders; made once.
GUI* Root() {
  static GUI* const root = [] {
    GUI* const widget = Stage::Root();
    RegisterConfigTypes();
    GUIAnimation::InitAnimationMap("no-such-animations.xml");
    return widget;
  }();
  return root;
}

const std::string& LayoutFile() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz_layout_" + std::to_string(getpid()) + ".xml")).string();
  return path;
}

// The first screen root's key and the ids of the overlays, as the file
// names them; nothing when it does not parse.
struct Names {
  std::string screen;
  std::vector<std::string> overlays;
};

Names NamesOf(const std::string& text) {
  Names names;
  TiXmlDocument document;
  if (!engine::ParseXml(document, text) || !document.RootElement()) return names;
  const TiXmlElement* layouts = document.RootElement();
  if (const TiXmlElement* screen = layouts->FirstChildElement("GUI")) {
    if (const char* key = screen->Attribute("Key")) names.screen = key;
  }
  for (const TiXmlElement* overlay = layouts->FirstChildElement("UUI"); overlay && names.overlays.size() < 4;
       overlay = overlay->NextSiblingElement("UUI")) {
    if (const char* id = overlay->Attribute("ID")) names.overlays.emplace_back(id);
  }
  return names;
}

void Forget() {
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
  GUIConfigRemoveCache();
  CLCFG::ms_UpdateCfgMap.clear();
  CLCFG::ms_GlobalResMap.clear();
  uiTVTool::ms_nTVMode = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GUI* const root = Root();
  if (size < 1 + kRecord) return 0;
  const unsigned event = data[0] % 8;
  const char* record = reinterpret_cast<const char*>(data + 1);
  const std::string text(reinterpret_cast<const char*>(data + 1 + kRecord), size - 1 - kRecord);
  const Names names = NamesOf(text);
  if (names.screen.empty()) return 0;
  {
    std::ofstream file(LayoutFile(), std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  auto* parent = new GUI();
  parent->Create("parent", static_cast<LONG>(kWidth), static_cast<LONG>(kHeight), nullptr, nullptr);
  root->AppendChild(parent, 0, 0);
  {
    CCfgUI ui;
    if (ui.CreateCfgUI(LayoutFile(), names.screen, parent)) {
      for (const std::string& id : names.overlays) ui.UpdateCfgUI(LayoutFile(), names.screen, id);
      ui.Arrange();
      director().step(1.0f / 60);
      ui.Invoke(event, record, kRecord);
      EventChildCmd command;
      std::memcpy(command.data(), record, kRecord);
      command.key[sizeof command.key - 1] = '\0';
      if (CBinder* binder = ui.GetBinder()) binder->Invoke(command);
      director().step(1.0f / 60);
    }
  }
  root->RemoveChild(parent, TRUE);
  Forget();
  return 0;
}
