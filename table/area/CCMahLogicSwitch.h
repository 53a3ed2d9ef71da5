#pragma once
// The host of the table's client logic: it creates the ruleset's logic
// (and with it the judge) for the frame window it is given, owns it, hands
// it the frame's events and reaches its objects. Every accessor answers
// null and every forwarder does nothing while there is no logic.
//
//   class Area : public GCFW::uiGameInterface, public CCMahLogicSwitch { ... };
//   area.CreateGameLogic();                // false when the logic cannot be made
//   area.OnReceivePacket(type, body, n);   // the logic's turn
//   area.ReleaseGameLogic();               // also done by the destructor

#include "client/uiFrameworkInterface.h"

#include <string>

class CCMahLogic;
class CCMahLogicEx;
class CCMahJudge;
class CCMahJudgeEx;
class CMahData;
class CMahDataEx;
class CMahRule;
class CMahRuleEx;
class CMahFan;
class CMahFanEx;

class CCMahLogicSwitch {
 public:
  CCMahLogicSwitch() = default;
  CCMahLogicSwitch(const CCMahLogicSwitch&) = delete;
  CCMahLogicSwitch& operator=(const CCMahLogicSwitch&) = delete;
  // Releases the logic.
  virtual ~CCMahLogicSwitch();
  virtual int GetMaxPlayerCount() = 0;
  virtual GCFW::uiFrameworkInterface* GetFrameworkInterface() = 0;
  virtual int OnGameTimer(unsigned int id, unsigned int remaining);
  virtual int OnFrameworkCreated();

  // True when a logic exists or one was made for GetFrameworkInterface()
  // and initialised for GetMaxPlayerCount() seats.
  bool CreateGameLogic();
  // Releases the logic if any; true.
  bool ReleaseGameLogic();

  CCMahLogic* GetLpLogic() const;
  CCMahLogicEx* getmlx() const;
  CMahData* GetLpData() const;
  CMahRule* GetLpRule() const;
  CMahFan* GetLpFan() const;
  CCMahJudge* GetLpJudge() const;
  CMahDataEx* getmdx() const;
  CMahRuleEx* getmrx() const;
  CMahFanEx* getmfx() const;
  CCMahJudgeEx* getmjx() const;

  // The logic's handlers of the same name; 0 without a logic.
  int OnPlayerData(unsigned long long user, unsigned long value);
  int OnPlayerEnter(unsigned long long user, signed char relink);
  int OnPlayerLeave(unsigned long long user, const std::string& text);
  int OnPlayerStart(unsigned long long user, unsigned long value);
  int OnPlayerTimer(unsigned long long user, unsigned long value, unsigned int seconds);
  int OnReceivePacket(unsigned short type, const char* data, unsigned short length);
  // The logic's answer.
  int OnNotifyMessage(unsigned int command, unsigned int value, unsigned long lparam,
                      const std::string& key);

 private:
  CCMahLogic* m_lpLogic = nullptr;  // owned
};
