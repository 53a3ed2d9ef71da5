#pragma once
// The game logic's second base: it owns the server mahjong logic and
// forwards the table's events to it. Each forward does nothing (null, 0)
// while no logic exists; those with a user also need a user and a base
// logic.
//
//   class CGameLogic : public CBaseLogic, public CSMahLogicSwitch {
//     CBaseLogic* GetLpBaseLogic() override { return this; }
//     short GetMaxPlayerCount() override { return 4; }
//   };
//   CreateMahLogic();                  // in onCreate, after the base logic
//   onCreate(rule);                    // the table options

#include "server/RefPtr.h"

#include <string>

class CBaseLogic;
class CMahData;
class CMahDataEx;
class CMahFan;
class CMahFanEx;
class CMahRule;
class CMahRuleEx;
class CSMahJudge;
class CSMahJudgeEx;
class CSMahLogic;
class CSMahLogicEx;
class IUser;

class CSMahLogicSwitch {
 public:
  CSMahLogicSwitch() = default;
  CSMahLogicSwitch(const CSMahLogicSwitch&) = delete;
  CSMahLogicSwitch& operator=(const CSMahLogicSwitch&) = delete;
  // Releases the logic.
  virtual ~CSMahLogicSwitch();
  virtual CBaseLogic* GetLpBaseLogic() = 0;
  virtual short GetMaxPlayerCount() = 0;

  // 1 when a logic exists or was made (seat count and Init done), 0 when
  // none could be made.
  int CreateMahLogic();
  // Deletes the logic; 1.
  int ReleaseMahLogic();

  void onCreate(const std::string& rule);
  void OnTimer();
  void OnStartGame();
  void OnEndGame();
  void OnExitForc(RefPtr<IUser> user);
  void OnExitNormal(RefPtr<IUser> user);
  void OnPlayerStart(RefPtr<IUser> user);
  void OnEnterGame(RefPtr<IUser> user, bool looker);
  int OnGameLogicMsg(RefPtr<IUser> user, unsigned short id, const char* data, int length);

  CMahData* GetLpData();
  CMahRule* GetLpRule();
  CMahFan* GetLpFan();
  CSMahJudge* GetLpJudge();
  CSMahLogic* GetLpLogic() { return m_pLogic; }
  CSMahLogicEx* getmlx();
  CSMahJudgeEx* getmjx();
  CMahFanEx* getmfx();
  CMahRuleEx* getmrx();
  CMahDataEx* getmdx();

 private:
  // The logic, when it exists and the user and the base logic do.
  CSMahLogic* ForUser(const RefPtr<IUser>& user);

  CSMahLogic* m_pLogic = nullptr;
};
