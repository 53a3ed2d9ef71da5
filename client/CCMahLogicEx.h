#pragma once
// This ruleset's client logic, the only one ever made: it configures the
// ruleset, consults its own dispatch table first (result, game close,
// zhua-da rule, match score, match room, match result), and keeps the
// ruleset's fields of the table screen.

#include "client/CCMahLogic.h"
#include "client/ConsolePlayerInfo.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class CCMahJudgeEx;
class CMahDataEx;
class CMahFanEx;
class CMahRuleEx;

// The ruleset's messages: X(id, record, handler).
#define CCMAHLOGICEX_MESSAGES(X)                     \
  X(1026, msgResult, OnMsgResult)                    \
  X(1029, msgGameClose, OnMsgGameClose)              \
  X(1030, msgGameRuleZhuaDa, OnMsgGameRuleZhuaDa)    \
  X(1035, msgShowScore, OnMsgShowScore)              \
  X(1036, msgMatchRoom, OnMsgMatchRoom)              \
  X(1037, msgJFResult, OnMsgShowJFResult)

// The match-room message: one flag byte.
#pragma pack(push, 1)
struct msgMatchRoom {
  static constexpr unsigned short TYPE = 1036, MAX_BODY = 1;
  unsigned char Flag;  // non-zero: a match room
};
#pragma pack(pop)
bistream& operator>>(bistream& in, msgMatchRoom& rec);

class CCMahLogicEx : public CCMahLogic {
 public:
  CCMahLogicEx();
  // Releases the single-player statistics records.
  ~CCMahLogicEx() override;
  // The ruleset's table first, then the generic one.
  int OnMahLogicMsg(unsigned short type, const char* body, unsigned short length) override;
  // The ruleset's configuration of the judge's objects.
  int OnInit() override;

  virtual int OnMsgResult(const msgResult* msg, int size);
  virtual int OnMsgGameRuleZhuaDa(const msgGameRuleZhuaDa* msg, int size);
  virtual int OnMsgGameClose(const msgGameClose* msg, int size);

  // Virtual like the other handlers, so that every dispatch target can
  // be replaced.
  virtual int OnMsgShowScore(const msgShowScore* msg, int size);
  virtual int OnMsgMatchRoom(const msgMatchRoom* msg, int size);
  virtual int OnMsgShowJFResult(const msgJFResult* msg, int size);

  CMahDataEx* getmdx() const;
  CMahRuleEx* getmrx() const;
  CMahFanEx* getmfx() const;
  CCMahJudgeEx* getmjx() const;

  int m_nEndPanelDir = 0;
  int m_nTotalScore = 0;
  int m_nLastScore = 0;
  unsigned char m_bZhuaDa = 0;
  int m_nMatchBase = 100;
  int m_nMatchScore = 0;
  unsigned char m_bStartRequested = 0;
  std::array<GUI*, 32> m_lpParticle{};
  // Owned; a reload deletes the old record first.
  std::array<std::unique_ptr<ConsolePlayerInfo>, 4> m_lpConsoleInfo;
  int m_nMsgBoxReason = 0;  // 3 the single-player task prize offer
  int m_nSoundLan = 0;
  unsigned char m_byHuDanFang = 0;
  unsigned char m_bWillShowBtnStart = 0;
  int m_nHintExistMove = -1;
  int m_nHintAlready4Move = -1;
  unsigned char m_bHintExistFlipped = 0;
  unsigned char m_bHintAlready4Flipped = 0;
  std::map<short, int> m_mapScaledFlag;
  std::array<std::string, 4> m_strNickName;
  unsigned char m_bMatchRoom = 0;
  unsigned char m_bEnteredWithFlag = 0;
};
