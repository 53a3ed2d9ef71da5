/*
 * Creates the discard area and sets its attributes, with creation and live changes sharing
 * ApplyAttribute.
 */
#include "table/tiles/CCfgOutMahUI.h"

namespace {
// Applied in this order at creation; a name without a branch in ApplyAttribute would be skipped
// silently.
constexpr const char* kAppliedInOrder[] = {"GroupID", "Local", "LineLimit", "PutEffect"};
}  // namespace

bool CCfgOutMahUI::CreateWidget(const CCfg& node, GUI* parent) {
  return Create(node.GetCaption().c_str(), 0, 0, parent, nullptr);
}

void CCfgOutMahUI::ApplyOwnAttributes(COutMahUICfg& cfg) {
  for (const char* name : kAppliedInOrder) ApplyAttribute(name, cfg);
}

bool CCfgOutMahUI::ApplyAttribute(const std::string& name, const COutMahUICfg& cfg) {
  if (name == "GroupID") SetGroupID(cfg.m_nGroupID);
  else if (name == "Local") SetLocal(cfg.m_nLocal);
  else if (name == "LineLimit") SetLineLimit(cfg.m_nLineLimit);
  else if (name == "PutEffect") SetPutEffect(cfg.m_strPutEffect);
  else return false;
  return true;
}

bool CCfgOutMahUI::OnUpdateAttribute(const std::string& name, signed char) {
  // The name selects the setter, the value comes from the record; other names change nothing.
  if (const COutMahUICfg* cfg = GetRecord()) ApplyAttribute(name, *cfg);
  return true;
}
