/*
 * Connects a message box with its configured buttons and countdown, and applies two live
 * attributes.
 */
#include "config/CCfgMessageBox.h"

#include "GUI/Source/uiBMText.h"

bool CCfgMessageBox::CreateChildren() {
  // The base call comes first, because the keyed lookups below search the children it builds; its
  // result is returned even though SetParts runs either way.
  const bool built = CBinder::CreateChildren();
  GUI* ok = KeyedChild<GUI>("KW_MESSAGE_BOX_OK");
  GUI* cancel = KeyedChild<GUI>("KW_MESSAGE_BOX_CANCEL");
  GUI* close = KeyedChild<GUI>("KW_MESSAGE_BOX_CLOSE");
  uiBMText* countdown = KeyedChild<uiBMText>("KW_MESSAGE_BOX_OUTTEXT");
  SetParts(ok, cancel, close, countdown);
  return built;
}

bool CCfgMessageBox::OnUpdateAttribute(const std::string& name, signed char) {
  const CMessageBoxCfg* cfg = GetRecord();
  if (cfg && name == "ReverseCenter") SetReverseCenter(cfg->m_bReverseCenter);
  if (cfg && name == "OutTime") SetOutTime(cfg->m_nOutTime, 0);
  return true;
}
