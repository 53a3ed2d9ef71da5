/*
 * Plays the record's sound on a press; an empty name stays silent.
 */
#include "config/CCfgGUI.h"

#include "GUI/Source/WidgetCodes.h"

void CCfgGUI::OnMouseLButton(FLOAT, FLOAT, UINT state) {
  const CGUICfg* cfg = GetRecord();
  if (state == BUTTON_PRESSED && cfg && !cfg->m_strEffect.empty()) {
    PlayEffect(cfg->m_strEffect.c_str(), FALSE);
  }
}
