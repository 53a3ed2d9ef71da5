// CCMahLogic: the sounds and animations of tiles and actions: the
// companion record's name tables and the plain calls.

#include "client/CCMahLogic.h"

// The name tables live in the companion record, so m_pLML must be set before any of these calls.
// The answer tells whether name was found, and the Play methods below stay silent on false.
bool CCMahLogic::GetMahSound(unsigned char code, signed char sex, std::string& name) {
  return m_pLML->GetMahSound(code, sex, name);
}
void CCMahLogic::AppendMahSound(unsigned char code, signed char sex, const std::string& name) {
  m_pLML->AppendMahSound(code, sex, name);
}
void CCMahLogic::ClearMahSound() { m_pLML->ClearMahSound(); }
bool CCMahLogic::GetActSound(unsigned char code, signed char sex, std::string& name) {
  return m_pLML->GetActSound(code, sex, name);
}
void CCMahLogic::AppendActSound(unsigned char code, signed char sex, const std::string& name) {
  m_pLML->AppendActSound(code, sex, name);
}
void CCMahLogic::ClearActSound() { m_pLML->ClearActSound(); }
bool CCMahLogic::GetActAni(unsigned char code, signed char sex, std::string& name) {
  return m_pLML->GetActAni(code, sex, name);
}
void CCMahLogic::AppendActAni(unsigned char code, signed char sex, const std::string& name) {
  m_pLML->AppendActAni(code, sex, name);
}
void CCMahLogic::ClearActAni() { m_pLML->ClearActAni(); }

void CCMahLogic::PlayEffect(const std::string& name) {
  if (getfw() != nullptr) getfw()->PlayEffect(name.c_str(), 0);
}

// Sex is looked up as 1 for a male player and 0 otherwise, so entries must be appended with the
// same 1 or 0 to be found.
void CCMahLogic::PlayMahSound(short local, unsigned char mah) {
  GCFW::IPLAYER* player = GetPlayerByLocal(local);
  std::string name;
  if (player != nullptr && GetMahSound(mah, player->IsMale() ? 1 : 0, name)) PlayEffect(name);
}

// The action is a long but the tables are keyed by one byte, so only its low eight bits count: 257
// would look up code 1.
void CCMahLogic::PlayActSound(short local, long action) {
  GCFW::IPLAYER* player = GetPlayerByLocal(local);
  std::string name;
  if (player != nullptr &&
      GetActSound(static_cast<unsigned char>(action), player->IsMale() ? 1 : 0, name))
    PlayEffect(name);
}

void CCMahLogic::PlayActAni(short local, long action) {
  GCFW::IPLAYER* player = GetPlayerByLocal(local);
  std::string name;
  if (player == nullptr ||
      !GetActAni(static_cast<unsigned char>(action), player->IsMale() ? 1 : 0, name))
    return;
  // The name found in the table is also the widget's key. The animation is rewound before it is
  // shown, and the layout follows once it is visible.
  ReStartAni(name, 1, 1, 0);
  SetRender(name, 1);
  Relayout("", name);
}
