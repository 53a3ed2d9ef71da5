#pragma once
// The client side of one table: it replays the table server's game
// messages into its own copy of the game through the client judge, answers
// who sits where, and sends the local player's requests. It talks to the
// table frame window (which owns it through the table area), to its judge
// (which it owns) and to the configured table screen only through UI
// events (its base LCCFunc).
//
//   CCMahLogic* logic = CCMahLogic::create_mah_logic(frame);   // a CCMahLogicEx
//   logic->set_max_player(4);
//   logic->init();
//   logic->OnReceivePacket(type, body, length);   // every game packet
//   CCMahLogic::release_mah_logic(logic);
//
// Local seats: 1 is the local player, then 2, 3 and 0 in server seat
// order; the seat count passed as a local seat means every seat.
//
// Every message handler takes its decoded record and the record's size;
// a body that does not decode (too short, a count over its bound) is
// dropped with one log line before any handler runs. Each handler answers
// 0 and does nothing when the size is not its record's, the record is
// null or check() fails.

#include "client/CCLML.h"
#include "client/CCMahJudge.h"
#include "client/LCCFunc.h"
#include "client/uiFrameworkInterface.h"
#include "rules/CMahBaseFunc.h"
#include "server/MahMessages.h"

#include <functional>
#include <memory>

class CMahData;
class CMahRule;
class CMahFan;

// The game messages of the generic dispatch: X(id, record, handler).
#define CCMAHLOGIC_MESSAGES(X)                   \
  X(513, msgStartGame, OnMsgStartGame)           \
  X(514, msgEndGame, OnMsgEndGame)               \
  X(515, msgRelinkEnter, OnMsgRelinkEnter)       \
  X(516, msgLookerEnter, OnMsgLookEnter)         \
  X(517, msgTrust, OnMsgTrust)                   \
  X(518, msgPower, OnMsgPower)                   \
  X(519, msgGameStep, OnMsgGameStep)             \
  X(520, msgClock, OnMsgClock)                   \
  X(523, msgSpecfData, OnMsgSpecfData)           \
  X(524, msgSpecfPower, OnMsgSpecfPower)         \
  X(528, msgSpecfEnd, OnMsgSpecfEnd)             \
  X(529, msgWallMah, OnMsgWallMah)               \
  X(530, msgOpenWall, OnMsgOpenWall)             \
  X(531, msgInvldWall, OnMsgInvldWall)           \
  X(532, msgThrowChip, OnMsgThrowChip)           \
  X(533, msgTakeFirst, OnMsgTakeFirst)           \
  X(534, msgPlayerMah, OnMsgPlayerMah)           \
  X(535, msgPlayerBack, OnMsgPlayerBack)         \
  X(536, msgJoker, OnMsgJoker)                   \
  X(537, msgReplace, OnMsgReplace)               \
  X(538, msgTake, OnMsgTake)                     \
  X(539, msgPlay, OnMsgPlay)                     \
  X(541, msgHu, OnMsgHu)                         \
  X(542, msgHuEx, OnMsgHuEx)                     \
  X(543, msgAction, OnMsgAction)                 \
  X(544, msgPanData, OnMsgPanData)               \
  X(545, msgTurnData, OnMsgTurnData)             \
  X(546, msgFlower, OnMsgFlower)                 \
  X(547, msgOutMah, OnMsgOutMah)                 \
  X(548, msgFanCnt, OnMsgFanCnt)                 \
  X(549, msgEndResult, OnMsgEndResult)           \
  X(550, msgTWait, OnMsgTWait)                   \
  X(551, msgJustWaiting, OnMsgJustWaiting)       \
  X(552, msgWaiting, OnMsgWaiting)               \
  X(553, msgPlayLmts, OnMsgPlayLmts)

class CCMahLogic : public CMahBaseFunc, public LCCFunc {
 public:
  CCMahLogic(const CCMahLogic&) = delete;
  CCMahLogic& operator=(const CCMahLogic&) = delete;

  // Deletes the companion record and releases the judge.
  ~CCMahLogic() override;
  // OnInit.
  virtual int init();
  // Binds the frame window (and through it the game view and shell),
  // creates the judge and writes the version lines, once per process.
  virtual int oncreate(GCFW::uiFrameworkInterface* frame);
  // The judge's, when check() holds.
  virtual void set_max_player(short n);
  // 4 when check() fails.
  virtual short get_max_player();
  virtual CCMahJudge* getmj() const;
  // The judge's objects; null without a judge.
  virtual CMahData* getmd() const;
  virtual CMahRule* getmr() const;
  virtual CMahFan* getmf() const;
  virtual GCFW::uiFrameworkInterface* getfw() const;
  // Judge, table data, rule object, fan engine, companion record and frame
  // window all exist.
  virtual bool check() const;
  // check() and 0 <= seat < the judge's seat count.
  virtual bool checkseat(short seat) const;

  // The game's clocks are the server's messages and the clock widgets.
  virtual int OnPlayerTimer();
  virtual int OnGameTimer();
  // OnMahLogicMsg's answer.
  virtual int OnReceivePacket(unsigned short type, const char* body, unsigned short length);
  // The robot-level scroll bar: its crop takes the size of its back, and
  // the level starts at 100.
  virtual int OnFrameworkCreated();
  // The generic dispatch; 0 for an id it does not handle.
  virtual int OnMahLogicMsg(unsigned short type, const char* body, unsigned short length);

#define CCMAHLOGIC_HANDLER_DECL(id, record, handler) virtual int handler(const record* msg, int size);
  CCMAHLOGIC_MESSAGES(CCMAHLOGIC_HANDLER_DECL)
#undef CCMAHLOGIC_HANDLER_DECL

  // Requests. Each goes out only when its guard holds (the local player is
  // not a looker and, where named, holds the power bit); SendRobotLevel
  // has no guard.
  virtual void SendEndWait();
  virtual void SendTrust(unsigned char on);
  virtual void SendAction(const TCOMB& comb);
  // Sets the self-discard flag once the request is handed on.
  virtual void SendPlay(unsigned char mah);
  virtual void SendCancel();
  virtual void SendHu();
  virtual void SendTWait();
  virtual void SendReplace(unsigned char mah);
  virtual void SendRobotLevel(unsigned char level);

  virtual bool HaveActionPower(long bits);
  virtual void ClearWaitAniKey();
  virtual void SetWaitAniKey(const std::string& key);
  virtual bool TestWaitAniKey(const std::string& key);
  // The frame window's self player is a looker; no check().
  virtual bool IsSelfLooker();
  virtual bool IsGameing();
  // The input side's robot-level scroll handler.
  virtual int OnRobotScroll(int pos);
  // The ruleset's configuration and tables.
  virtual int OnInit() = 0;

  // The factory hook: a CCMahLogicEx after oncreate(frame).
  static CCMahLogic* create_mah_logic(GCFW::uiFrameworkInterface* frame);
  static void release_mah_logic(CCMahLogic* logic);

  CCLML* getgld() const { return m_pLML.get(); }
  // -1 when check() fails; 0 when the self user has no player record.
  short GetMySeatNo();
  short GetSeatByLocal(short local);
  // reference -1 maps relative to the local player.
  short GetLocalBySeat(short seat, short reference = -1);
  GCFW::IPLAYER* GetSelfPlayer();
  GCFW::IPLAYER* GetPlayerBySeat(short seat);
  GCFW::IPLAYER* GetPlayerByLocal(short local);

  unsigned short GetSendLength() const { return m_nSendLength; }
  unsigned char GetSelfPlayFlag() const { return m_bySelfPlay; }
  void SetSelfPlayFlag(unsigned char flag) { m_bySelfPlay = flag; }

 protected:
  CCMahLogic();

  // Decodes the body into a zero-filled record with the server's reader
  // and calls the handler with it; a body that does not decode is dropped
  // with one log line and answers 0.
  template <class Record, class Logic>
  int Dispatch(const char* body, unsigned short length, int (Logic::*handler)(const Record*, int));
  // The common opening of every handler.
  bool Opening(const void* msg, int size, int expected) const;
  // Writes the record into the send buffer with the server's writer and
  // hands it to the frame window.
  template <class Record>
  void SendStreamPacket(const Record& record);
  // The request guard: check(), no looker and, unless 0, a power bit.
  bool CanRequest(long bits);

 private:
  std::unique_ptr<CCLML> m_pLML;
  CCMahJudge* m_pJudge = nullptr;
  GCFW::uiFrameworkInterface* m_pFrame = nullptr;
  char m_sendBuffer[2048] = {};
  unsigned short m_nSendLength = 0;
  unsigned char m_bySelfPlay = 0;
};

// Drops a body the record's reader refuses.
bool DecodeGameMessage(const char* body, unsigned short length, unsigned short type,
                       const std::function<void(bistream&)>& read);

template <class Record, class Logic>
int CCMahLogic::Dispatch(const char* body, unsigned short length,
                         int (Logic::*handler)(const Record*, int)) {
  Record record{};
  if (!DecodeGameMessage(body, length, Record::TYPE, [&](bistream& in) { in >> record; }))
    return 0;
  return (static_cast<Logic*>(this)->*handler)(&record, static_cast<int>(sizeof record));
}
