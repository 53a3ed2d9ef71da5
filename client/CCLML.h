#pragma once
// The client logic's companion record: the key of the animation the logic
// waits for, the still-in-play hint tile and the all-four-visible hints.
// The sound and animation name tables join it with their own operations.
// Owned by its logic, which it refers to without owning.

#include "client/ALREADY4DATA.h"

#include <string>
#include <vector>

class CCMahLogic;

class CCLML {
 public:
  void init(CCMahLogic* logic) { m_pLogic = logic; }
  CCMahLogic* getlogic() const { return m_pLogic; }

  void SetWaitAniKey(const std::string& key) { m_strWaitAniKey = key; }
  // Is this the awaited animation? An empty key is never awaited.
  bool TestWaitAniKey(const std::string& key) const {
    return !m_strWaitAniKey.empty() && m_strWaitAniKey == key;
  }
  void ClearWaitAniKey() { m_strWaitAniKey.clear(); }
  const std::string& GetWaitAniKey() const { return m_strWaitAniKey; }

  unsigned char m_byHintMahExist = 0;  // 0 none
  std::vector<ALREADY4DATA> m_vctAlready4;

 private:
  CCMahLogic* m_pLogic = nullptr;
  std::string m_strWaitAniKey;
};
