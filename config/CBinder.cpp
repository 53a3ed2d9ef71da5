#include "config/CBinder.h"

#include "config/CCfg.h"

void CBinder::Reset() {
  m_lpRoot = nullptr;
  m_lpParent = nullptr;
  m_lpShell = nullptr;
  m_lpGameView = nullptr;
  m_lpCfgUI = nullptr;
  m_lpCfg = nullptr;
  m_lpTVTool = nullptr;
  m_bHiddenAtOut = 0;
}

std::string CBinder::GetType() const { return m_lpCfg ? m_lpCfg->GetType() : std::string(); }
