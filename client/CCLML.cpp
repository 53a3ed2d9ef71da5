/*
 * Keeps lists of names under a one-byte code and a sex, and hands back one drawn from the list.
 * Appending builds up a list, and the three public getters share one private lookup, differing
 * only in the tables they pass.
 */
#include "client/CCLML.h"

#include "rules/MahChance.h"

bool CCLML::Get(Tables& tables, unsigned char code, signed char sex, std::string& name) {
  name.clear();
  // Indexing the map adds an empty list for an unknown code, which then answers false.
  const std::vector<std::string>& names = tables.of(sex)[code];
  if (names.empty()) return false;
  // The cast keeps the remainder from going negative, whatever the draw's sign.
  name = names[static_cast<unsigned long>(MahChance::draw()) % names.size()];
  return true;
}

bool CCLML::GetMahSound(unsigned char code, signed char sex, std::string& name) {
  return Get(m_mahSounds, code, sex, name);
}
void CCLML::AppendMahSound(unsigned char code, signed char sex, const std::string& name) {
  m_mahSounds.of(sex)[code].push_back(name);
}
void CCLML::ClearMahSound() { m_mahSounds = {}; }

bool CCLML::GetActSound(unsigned char code, signed char sex, std::string& name) {
  return Get(m_actSounds, code, sex, name);
}
void CCLML::AppendActSound(unsigned char code, signed char sex, const std::string& name) {
  m_actSounds.of(sex)[code].push_back(name);
}
void CCLML::ClearActSound() { m_actSounds = {}; }

bool CCLML::GetActAni(unsigned char code, signed char sex, std::string& name) {
  return Get(m_actAnis, code, sex, name);
}
void CCLML::AppendActAni(unsigned char code, signed char sex, const std::string& name) {
  m_actAnis.of(sex)[code].push_back(name);
}
void CCLML::ClearActAni() { m_actAnis = {}; }
