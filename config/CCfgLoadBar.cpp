/*
 * Chooses how the bar's widget is built and passes live changes of two attributes on to it.
 */
#include "config/CCfgLoadBar.h"

bool CCfgLoadBar::CreateWidget(const CCfg& node, GUI* parent) {
  const std::string caption = node.GetCaption();
  const std::string res = node.GetRes();
  const CLoadBarCfg* cfg = GetRecord();
  if (!res.empty()) {
    // Without a record the bar is made with FALSE for vertical.
    return FromAnimate(caption.c_str(), res.c_str(), cfg ? cfg->m_bVertical : FALSE, parent);
  }
  return Create(caption.c_str(), 0, 0, parent, nullptr);
}

bool CCfgLoadBar::OnUpdateAttribute(const std::string& name, signed char) {
  const CLoadBarCfg* cfg = GetRecord();
  // Other names change nothing and still return true.
  if (cfg && name == "LoadPercent") SetLoadPercent(cfg->m_fLoadPercent);
  if (cfg && name == "Vertical") SetVertical(cfg->m_bVertical);
  return true;
}
