#include "table/tiles/COutMahUICfg.h"

namespace {
// A configured area starts narrower than a bare one.
constexpr LONG kConfiguredLineLimit = 8;
}  // namespace

void COutMahUICfg::Reset() {
  CCfg::Reset();
  m_nGroupID = 1;
  m_nLocal = 1;
  m_nLineLimit = kConfiguredLineLimit;
  m_strPutEffect.clear();
}
