/*
 * Carries a list box record into the list and hands it four child widgets as row templates. The
 * picture and step setters only store their values, so rows already in the list follow at the next
 * UpdateListRes.
 */
#include "lobby/controls/CCfgListBox.h"

#include "table/widgets/uiButton.h"

#include "GUI/Source/uiBMText.h"

bool CCfgListBox::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  // A null child is accepted too: the rows then go without that part.
  SetLPOpenButton(KeyedChild<uiButton>("KW_LIST_ITEM_OPEN"));
  SetLPHoverButton(KeyedChild<uiButton>("KW_LIST_ITEM_HOVER"));
  SetLPDeleteButton(KeyedChild<uiButton>("KW_LIST_ITEM_DELETE"));
  SetLPText(KeyedChild<uiBMText>("KW_LIST_ITEM_TEXT"));
  return built;
}

void CCfgListBox::ApplyOwnAttributes(CListBoxCfg& cfg) {
  SetResTop(cfg.m_strResTop);
  SetResCenter(cfg.m_strResCenter);
  SetResBottom(cfg.m_strResBottom);
  SetDisX(cfg.m_fDisX);
  SetDisY(cfg.m_fDisY);
}

bool CCfgListBox::OnUpdateAttribute(const std::string& name, signed char) {
  CListBoxCfg* cfg = GetRecord();
  if (!cfg) return true;
  if (name == "ResTop") SetResTop(cfg->m_strResTop);
  if (name == "ResCenter") SetResCenter(cfg->m_strResCenter);
  if (name == "ResBottom") SetResBottom(cfg->m_strResBottom);
  if (name == "DisX") SetDisX(cfg->m_fDisX);
  if (name == "DisY") SetDisY(cfg->m_fDisY);
  return true;
}
