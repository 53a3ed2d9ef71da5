/*
 * Loads the requested screen roots from one parsed layout file as pooled Gui records and files
 * each node, its resources and its sizes in CLCFG's static maps.
 */
#include "config/GUIConfig.h"

#include "config/CCfg.h"
#include "config/GuiRecyc.h"
#include "config/LayoutDocument.h"

#include <tinyxml.h>

namespace {

constexpr tagSize kDefaultRefSize{960, 640};

}  // namespace

bool GUIConfigLoadFile(const std::string& file, const std::vector<std::string>& keys) {
  TiXmlDocument document;
  if (!cfg_detail::ReadLayoutDocument(file, document)) return false;
  if (!InitGuiCfg()) return false;
  for (const std::string& key : keys) {
    const std::string name = file + key;
    if (CLCFG::ms_RootCfgMap.contains(name)) continue;
    CCfg* node = CreateGUICfg("Gui");
    if (!node) return false;
    // Set again for each key, because the value is read back after Load and must not carry over
    // from the screen before.
    CLCFG::ms_szRefSize = kDefaultRefSize;
    if (!node->Load(document.RootElement(), key)) {
      if (!ReleaseGUICfg(node)) delete node;
      continue;
    }
    std::set<std::string> res;
    node->FindRes(res);
    // Keyed without the file name, so when two files share a key the set stored first stays.
    CLCFG::ms_GlobalResMap.try_emplace(key, std::move(res));
    CLCFG::ms_RootCfgMap.try_emplace(name, node);
    CLCFG::ms_GolbalCfgMap.try_emplace(
        name, CLCFG::GolbalCfg{CLCFG::ms_szRefSize, CLCFG::ms_strFullScreenGUI});
  }
  return true;
}

void GUIConfigRemoveCache() {
  CLCFG::ms_GolbalCfgMap.clear();
  CLCFG::ms_RootCfgMap.clear();
}
