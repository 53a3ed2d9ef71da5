/*
 * Carries the record's values into the list, all together in ApplyOwnAttributes and later one
 * attribute at a time, and hands the list its close button and label template.
 */
#include "table/cards/CCfgCardsList.h"

#include "config/CCfgBMText.h"

// The base call comes first because the lookups below need the children built. Its result is
// returned even when neither child is found.
bool CCfgCardsList::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  SetCloseButton(FindGuiFromChild(kCloseKey));
  auto* label = dynamic_cast<CCfgBMText*>(FindBinderFromChild(kNameTextKey));
  if (label && label->GetCfg()) {
    const CCfg& node = *label->GetCfg();
    label->SetScaleX(node.GetScaleX());
    label->SetScaleY(node.GetScaleY());
    label->SetReference(this, node.GetHorAlign(), node.GetVerAlign(), node.GetOffset());
  }
  // Null when the child is missing or is not a CCfgBMText.
  SetLPNameText(label);
  return built;
}

void CCfgCardsList::ApplyOwnAttributes(CCardsListCfg& cfg) {
  SetVertical(cfg.m_bVertical);
  SetColsSpacing(static_cast<int>(cfg.m_nColsSpacing));
  SetDefGroupID(cfg.m_nDefGroupID);
  SetDisX(cfg.m_fDisX);
  SetDisY(cfg.m_fDisY);
  SetStartX(cfg.m_fStartXHor);
  SetStartY(cfg.m_fStartYVer);
}

bool CCfgCardsList::OnUpdateAttribute(const std::string& name, signed char) {
  CCardsListCfg* cfg = GetRecord();
  // Without a record there is nothing to apply, which is not treated as a failure.
  if (!cfg) return true;
  if (name == "ColsSpacing") SetColsSpacing(static_cast<int>(cfg->m_nColsSpacing));
  if (name == "DefGroupID") SetDefGroupID(cfg->m_nDefGroupID);
  if (name == "DisX") SetDisX(cfg->m_fDisX);
  if (name == "DisY") SetDisY(cfg->m_fDisY);
  if (name == "StartXHor") SetStartX(cfg->m_fStartXHor);
  if (name == "StartYVer") SetStartY(cfg->m_fStartYVer);
  if (name == "Vertical") SetVertical(cfg->m_bVertical);
  return true;
}
