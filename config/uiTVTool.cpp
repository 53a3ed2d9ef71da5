#include "config/uiTVTool.h"

int uiTVTool::ms_nTVMode = 0;

void uiTVTool::AppendTVGui(GUI* widget, long weight) {
  if (widget) m_mapWeight.insert_or_assign(widget, weight);
}

void uiTVTool::RemoveTVGui(GUI* widget) {
  m_mapWeight.erase(widget);
  if (m_lpCircleFocus == widget) m_lpCircleFocus = nullptr;
  if (m_lpKeyFocus == widget) m_lpKeyFocus = nullptr;
}

long uiTVTool::GetTVWeight(const GUI* widget) const {
  const auto found = m_mapWeight.find(widget);
  return found == m_mapWeight.end() ? 0 : found->second;
}
