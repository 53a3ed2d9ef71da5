/*
 * Measures the "web view" placeholder from live widget scales and takes its offset from the
 * screen's layout.
 */
#include "lobby/screens/WebViewRect.h"

#include "app/flow/uiRoot.h"

#include "config/CCfg.h"
#include "config/CLCFG.h"

bool MeasureWebView(uiRoot& root, const std::string& key, WebViewRect& rect) {
  GUI* web = root.GetCfgGui(key);
  if (!web) return false;
  float scaleX = 1;
  float scaleY = 1;
  // The walk starts at the widget itself: scale 0.5 under a parent of 0.5 makes a width of 400
  // into 100.
  for (GUI* at = web; at; at = at->GetParent()) {
    scaleX *= at->GetScaleX();
    scaleY *= at->GetScaleY();
  }
  rect.width = static_cast<unsigned>(web->GetGuiW() * scaleX);
  rect.height = static_cast<unsigned>(web->GetGuiH() * scaleY);
  std::string file;
  std::string node;
  std::string resolution;
  root.getSceneNode(file, node, resolution);
  // Layouts are keyed by file and node joined without a separator; a null entry counts as not
  // found.
  const auto found = CLCFG::ms_RootCfgMap.find(file + node);
  const CCfg* layout = found != CLCFG::ms_RootCfgMap.end() && found->second ? found->second->FindCfg(key) : nullptr;
  if (!layout) return true;
  const tagPoint offset = layout->GetOffset();
  rect.left = static_cast<int>(static_cast<float>(static_cast<int>(offset.x)) * scaleX);
  rect.top = static_cast<int>(static_cast<float>(static_cast<int>(offset.y)) * scaleY);
  return true;
}
