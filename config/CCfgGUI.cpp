#include "config/CCfgGUI.h"

#include "table/widgets/WidgetCodes.h"

void CCfgGUI::OnMouseLButton(FLOAT, FLOAT, UINT state) {
  const CGUICfg* cfg = GetRecord();
  if (state == TouchStates::kPress && cfg && !cfg->m_strEffect.empty()) {
    PlayEffect(cfg->m_strEffect.c_str(), FALSE);
  }
}
