#pragma once
// The client logic's companion record: the tile-specifying tool's two
// lists, the key of the animation the logic waits for, the still-in-play hint tile and the all-four-visible hints,
// and six name tables (tile sounds, action sounds and action animations,
// each for male and female players) from a one-byte code to its names.
// Owned by its logic, which it refers to without owning.

#include "client/ALREADY4DATA.h"

#include <map>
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

  // The tables: a Get sets name to one of the code's names, drawn through
  // the rules' chance seam, and answers true; false and an empty name for
  // a code without names. Sex non-zero is male.
  bool GetMahSound(unsigned char code, signed char sex, std::string& name);
  void AppendMahSound(unsigned char code, signed char sex, const std::string& name);
  void ClearMahSound();
  bool GetActSound(unsigned char code, signed char sex, std::string& name);
  void AppendActSound(unsigned char code, signed char sex, const std::string& name);
  void ClearActSound();
  bool GetActAni(unsigned char code, signed char sex, std::string& name);
  void AppendActAni(unsigned char code, signed char sex, const std::string& name);
  void ClearActAni();

  // The tile-specifying tool: the pool still to place and the tiles
  // chosen; a tile is in one of them at most.
  std::vector<unsigned char> toSpecfMahs;
  std::vector<unsigned char> specfMahs;
  unsigned char m_byHintMahExist = 0;  // 0 none
  std::vector<ALREADY4DATA> m_vctAlready4;

 private:
  using NameTable = std::map<unsigned char, std::vector<std::string>>;
  // Male first, then female, of one kind.
  struct Tables {
    NameTable male, female;
    NameTable& of(signed char sex) { return sex != 0 ? male : female; }
  };
  static bool Get(Tables& tables, unsigned char code, signed char sex, std::string& name);

  CCMahLogic* m_pLogic = nullptr;
  std::string m_strWaitAniKey;
  Tables m_mahSounds, m_actSounds, m_actAnis;
};
