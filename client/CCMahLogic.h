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
// null or check() fails, unless its declaration says otherwise; a seat
// that is not at the table drops the message with one log line.

#include "client/CCLML.h"
#include "client/CCMahJudge.h"
#include "client/LCCFunc.h"
#include "client/uiFrameworkInterface.h"
#include "client/TCOMB_C.h"
#include "client/TMAH_C.h"
#include "rules/CMahBaseFunc.h"
#include "rules/TCHIPGROUP.h"
#include "server/MahMessages.h"

#include <cstdint>
#include <functional>
#include <memory>

class CMahData;
class CMahRule;
class CMahFan;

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

  // Framework player events (CCMahLogicPlayers.cpp): each answers 0 and
  // does nothing without check() or without a player of that user id.
  // Name plates and ready marks of the players who are not lookers.
  virtual int OnPlayerData(long long userId, const char* data);
  virtual int OnPlayerEnter(long long userId, unsigned char enterFlag);
  virtual int OnPlayerLeave(long long userId, const std::string& text);
  // The local player's start clears the table.
  virtual int OnPlayerStart(long long userId, const char* data);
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

  // Table-server messages (CCMahLogicMessages.cpp). The answer is 1 when
  // the record was applied and 0 when the opening stopped it, unless told.
  virtual int OnMsgStartGame(const msgStartGame* msg, int size);  // 0
  virtual int OnMsgEndGame(const msgEndGame* msg, int size);      // 0
  // Neither tests the size nor check(); 1.
  virtual int OnMsgRelinkEnter(const msgRelinkEnter* msg, int size);
  virtual int OnMsgLookEnter(const msgLookerEnter* msg, int size);
  // Size and record only.
  virtual int OnMsgTrust(const msgTrust* msg, int size);
  // These two test size and record; 1 also when check() fails.
  virtual int OnMsgGameStep(const msgGameStep* msg, int size);
  virtual int OnMsgPower(const msgPower* msg, int size);
  virtual int OnMsgClock(const msgClock* msg, int size);          // 0
  virtual int OnMsgThrowChip(const msgThrowChip* msg, int size);  // 0
  virtual int OnMsgTakeFirst(const msgTakeFirst* msg, int size);  // 0
  virtual int OnMsgPlayerMah(const msgPlayerMah* msg, int size);
  virtual int OnMsgPlayerBack(const msgPlayerBack* msg, int size);
  virtual int OnMsgWallMah(const msgWallMah* msg, int size);
  virtual int OnMsgOpenWall(const msgOpenWall* msg, int size);
  virtual int OnMsgInvldWall(const msgInvldWall* msg, int size);
  virtual int OnMsgJoker(const msgJoker* msg, int size);
  virtual int OnMsgAction(const msgAction* msg, int size);
  virtual int OnMsgTake(const msgTake* msg, int size);
  virtual int OnMsgPlay(const msgPlay* msg, int size);
  virtual int OnMsgHu(const msgHu* msg, int size);
  virtual int OnMsgHuEx(const msgHuEx* msg, int size);
  virtual int OnMsgPanData(const msgPanData* msg, int size);
  virtual int OnMsgTurnData(const msgTurnData* msg, int size);
  virtual int OnMsgFlower(const msgFlower* msg, int size);
  virtual int OnMsgOutMah(const msgOutMah* msg, int size);
  // The tile-specifying tool's messages (CCMahLogicSpecf.cpp).
  virtual int OnMsgSpecfData(const msgSpecfData* msg, int size);
  virtual int OnMsgSpecfPower(const msgSpecfPower* msg, int size);
  virtual int OnMsgSpecfEnd(const msgSpecfEnd* msg, int size);
  virtual int OnMsgFanCnt(const msgFanCnt* msg, int size);
  virtual int OnMsgEndResult(const msgEndResult* msg, int size);
  virtual int OnMsgTWait(const msgTWait* msg, int size);
  virtual int OnMsgJustWaiting(const msgJustWaiting* msg, int size);
  virtual int OnMsgWaiting(const msgWaiting* msg, int size);
  virtual int OnMsgReplace(const msgReplace* msg, int size);
  virtual int OnMsgPlayLmts(const msgPlayLmts* msg, int size);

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

  // Table display (CCMahLogicDisplay.cpp). Local seats; the seat count as
  // a local seat redraws every seat. Guarded operations do nothing without
  // check(); the others need the table data and do nothing without it.
  virtual int ShowBtn(const std::string& key, signed char show, signed char enabled);
  virtual void ShowClock(short local, short seconds);
  // There is one clock; the seat is not used.
  virtual void KillClock(short local);
  using LCCFunc::KillClock;
  // Every table widget back to hidden; 1.
  virtual int ClearTable();
  virtual void SetTrust(signed char on);
  virtual void ShowPlayerName(short local, signed char show);
  virtual void ShowPlayerReady(short local, signed char show);
  virtual void ThrowChip(const TCHIPGROUP& group);
  virtual void ShowWall(signed char show);
  virtual void ShowWall(short local, const MAHS& mahs, signed char show);
  // Modes: 0 redraw, 1 first deal, 2 sorted, 3 chow or pung, 4 kong, 5
  // marks only, 6 jokers, 7 a take, 8 every hand shown, 9 cleared.
  virtual void ShowPlayerMahs(short local, signed char show, unsigned char mode);
  // Modes: 0 set, 1 set and refresh, 2 clear.
  virtual void ShowOutMahs(short local, signed char show, unsigned char mode);
  virtual void ShowWaitSign(short local, signed char show);
  // Modes: 0 stays, 1 flies to the claimer, 2 to the discarder's discards,
  // 3 to the winner.
  virtual void ShowShowingMah(signed char show, unsigned char mode, short seat);
  virtual void ShowHintMahsExist(short local, signed char show, unsigned char area);
  virtual void ShowHintMahsAlready4(short local, signed char show, unsigned char area);
  virtual void ShowFlowers(short local, signed char show);
  virtual void ShowCombList(const COMBS& combs);
  virtual void ShowCombList(signed char show);
  virtual void ShowActionPanel(signed char show);
  virtual void ShowQuanFeng(signed char show);
  virtual void ShowMenFeng(signed char show);
  virtual void ShowLaoZhuang(signed char show);
  virtual void ShowBaseScore(signed char show);
  virtual void ShowMenFeng(short local, unsigned char frame);
  virtual bool HaveActionPower(long bits);
  virtual void ClearWaitAniKey();
  virtual void SetWaitAniKey(const std::string& key);
  virtual bool TestWaitAniKey(const std::string& key);
  // Sounds and animations of tiles and actions (CCMahLogicSounds.cpp):
  // the companion record's name tables, and the calls by the player of the
  // local seat (its sex picks the voice); a missing player, name or widget
  // plays nothing.
  virtual bool GetMahSound(unsigned char code, signed char sex, std::string& name);
  virtual void AppendMahSound(unsigned char code, signed char sex, const std::string& name);
  virtual void ClearMahSound();
  virtual bool GetActSound(unsigned char code, signed char sex, std::string& name);
  virtual void AppendActSound(unsigned char code, signed char sex, const std::string& name);
  virtual void ClearActSound();
  virtual bool GetActAni(unsigned char code, signed char sex, std::string& name);
  virtual void AppendActAni(unsigned char code, signed char sex, const std::string& name);
  virtual void ClearActAni();
  virtual void PlayMahSound(short local, unsigned char mah);
  virtual void PlayActSound(short local, long action);
  // The animation widget of the name restarts once and is shown.
  virtual void PlayActAni(short local, long action);
  // Plays the sound resource on the frame window, not looped.
  void PlayEffect(const std::string& name);
  // The frame window's self player is a looker; no check().
  virtual bool IsSelfLooker();
  virtual bool IsGameing();
  virtual void ShowOutMahs(const std::string& key, const MAHS& mahs);
  virtual void ShowHandMahs(const std::string& key, const MAHS& mahs);
  // A player's tiles on any widget; melds' from-seats relative to reference.
  virtual void ShowPlayerMahs(const std::string& key, const COMBS& combs, const MAHS& hands,
                              const MAHS& danfang, const MAHS& limits, short reference);
  virtual void PushMovingMsg(const std::string& text);
  // The default end panel (CCMahLogicEndPanel.cpp), built from text lists:
  // each list is reset, then filled one cell at a time. show 0 hides it;
  // otherwise every winner's tiles, facts and fans, the drawn sign without
  // a winner, and the players' names and scores.
  virtual void ShowEndPanel(signed char show);
  // The seat's melds, hand and set-aside tiles on "KW_END_MAH_"seat.
  virtual void SetEndMahs(short seat);
  // How the seat won, on its list "KW_END_INFO_"seat; no rows for a seat
  // that did not win.
  virtual void SetEndInfo(short seat);
  // The seat's fans, one row each, on "KW_FAN_INFO_"seat.
  virtual void SetFanInfo(short seat);
  // Every seat's name and score, then the table data's result text, on
  // "KW_END_RESULT".
  virtual void SetEndResult();
  // The nickname of the playing player at the server seat; empty for none.
  virtual void GetNickName(short seat, std::string& name);
  // The tile-specifying tool (CCMahLogicSpecf.cpp): a touch moves a tile
  // between the pool and the chosen tiles, the buttons send the chosen
  // tiles. Requests go out only in their step, not from a looker and not
  // with nothing chosen.
  virtual void OnToSpecfMahClick(unsigned char mah);
  virtual void OnSpecfMahClick(unsigned char mah);
  virtual void OnBtnSpecfHand();
  virtual void OnBtnSpecfDF();
  virtual void OnBtnSpecfWall();
  virtual void OnBtnSpecfReq();
  virtual void OnBtnSpecfEnd();
  virtual void ShowToSpecfMahs();
  virtual void ShowSpecfMahs();
  virtual void SendSpecfReq();
  virtual void SendSpecfHand();
  virtual void SendSpecfDf();
  virtual void SendSpecfWall();
  virtual void SendSpecfEnd();
  // The tool's views.
  virtual void HideToSpecfUIs();
  virtual void HideSpecfUIs();
  virtual void HideSpecfWallUIs();
  // Player input (CCMahLogicInput.cpp): the table screen's child commands.
  // The first row of command and key that matches acts; always 0. For the
  // meld list, l is the handle of the item's meld view, registered as a
  // TCOMB_C; a dead handle does nothing.
  virtual int OnNotifyMessage(unsigned command, unsigned w, std::uintptr_t l,
                              const std::string& key);
  // Hovering a meld button previews the local seat's candidate melds,
  // while a game runs; leaving redraws the local tiles with their marks.
  virtual void OnBtnChowEnter();
  virtual void OnBtnChowLeave();
  virtual void OnBtnPungEnter();
  virtual void OnBtnPungLeave();
  virtual void OnBtnKongEnter();
  virtual void OnBtnKongLeave();
  virtual void OnBtnWaitEnter();
  virtual void OnBtnWaitLeave();
  virtual void OnBtnHuEnter();
  virtual void OnBtnHuLeave();
  // One candidate is sent, several open the meld list.
  virtual void OnBtnChowClick();
  virtual void OnBtnPungClick();
  virtual void OnBtnKongClick();
  virtual void OnBtnWaitClick();
  virtual void OnBtnHuClick();
  virtual void OnBtnCancelClick();
  // The first flower among the local seat's standing tiles.
  virtual void OnBtnReplaceClick();
  // A discard from the local hand; the hand takes no other until the next
  // play power.
  virtual void OnSelfMahClick(unsigned char mah, unsigned char how);
  virtual void TestCombs(const COMBS& melds);
  // Darkens every local hand tile the meld does not use.
  virtual void TestComb(const TCOMB& meld);
  virtual void OnCombListCommand(unsigned char command, const TCOMB_C& item);
  virtual void OnBtnCombCancel();
  virtual void OnBtnOut();
  virtual void OnBtnRobot();
  // The robot level 1 to 10 from the scroll bar's position; a bar with no
  // range does nothing, and the position is held to 0..range.
  virtual int OnRobotScroll(int pos);
  // Waiting-tile hints (CCMahLogicHints.cpp): a hand tile chosen (show) or
  // put back.
  virtual void OnHintMahExist(signed char show, unsigned char mah);
  // joker := 1 + the tile's place in the table's joker list, 0 for none.
  virtual void SetJoker(TMAH_C& mah);
  virtual void SetJoker(TMAHS_C& mahs);
  // Four or more of the tile lie in melds and discards.
  virtual bool CheckAlready4(unsigned char mah);

  // Conversions between the rules' forms and the views' forms.
  virtual void MAH_MAHC(unsigned char mah, TMAH_C& out);
  virtual void MAHS_MAHCS(const MAHS& mahs, TMAHS_C& out);
  virtual void COMB_COMBC(const TCOMB& comb, TCOMB_C& out, short reference);
  virtual void COMBS_COMBCS(const COMBS& combs, TCOMBS_C& out, short reference);
  virtual void MAHC_MAH(const TMAH_C& mah, unsigned char& out);
  virtual void MAHCS_MAHS(const TMAHS_C& mahs, MAHS& out);
  virtual void COMBC_COMB(const TCOMB_C& comb, TCOMB& out);
  virtual void COMBCS_COMBS(const TCOMBS_C& combs, COMBS& out);
  // Marks the first unmarked view of the tile; false when there is none.
  virtual bool DISABLE_MAHC(TMAHS_C& mahs, unsigned char mah);
  // Every tile or none.
  virtual bool DISABLE_MAHCS(TMAHS_C& mahs, const MAHS& disabled);
  // The record's meld and back; both true.
  virtual bool Comb_Comb(const msgComb& from, TCOMB& to);
  virtual bool Comb_Comb(const TCOMB& from, msgComb& to);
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

  // Decodes the body into a zero-filled record with the server's reader
  // and calls the handler with it; a body that does not decode is dropped
  // with one log line and answers 0.
  template <class Record, class Logic>
  int Dispatch(const char* body, unsigned short length, int (Logic::*handler)(const Record*, int));

  // The seat of a message, or -1 (logged) when it is not below the seat
  // count: a bad seat would reach every seat's display.
  short MessageSeat(unsigned char seat, unsigned short type);

  unsigned short GetSendLength() const { return m_nSendLength; }
  unsigned char GetSelfPlayFlag() const { return m_bySelfPlay; }
  void SetSelfPlayFlag(unsigned char flag) { m_bySelfPlay = flag; }

 protected:
  CCMahLogic();

  // The player of the user id when check() holds; else null.
  GCFW::IPLAYER* EventPlayer(long long userId);
  // The player's seat as the table's widgets number it.
  short LocalOf(const GCFW::IPLAYER& player);
  // The common opening of every handler.
  bool Opening(const void* msg, int size, int expected) const;
  // Writes the record into the send buffer with the server's writer and
  // hands it to the frame window.
  template <class Record>
  void SendStreamPacket(const Record& record);
  // The request guard: check(), no looker and, unless 0, a power bit.
  bool CanRequest(long bits);
  // Lays the widget out again through the frame window: view "GV" is the
  // game view, "" the window's own view first.
  void Relayout(const std::string& view, const std::string& key);
  void RelayoutEx(const std::string& view, const std::string& key);
  // The frame window's widget; null without a frame window.
  GUI* FindGui(const std::string& view, const std::string& key);
  // Runs show(local) for every local seat when local is the seat count.
  template <class Show>
  bool FanOut(short local, Show show);
  void ShowSeatMark(const char* prefix, short local, signed char show, bool named);
  // Melds as the views show them: a concealed kong shows three backs.
  static COMBS MaskConcealedKongs(COMBS combs);
  // GetNickName's answer.
  std::string NickName(short seat);
  // The seat's melds, hand and set-aside tiles on the end panel's key,
  // with the extra tiles marked apart, laid out again.
  void ShowEndMahs(const std::string& key, short seat, const MAHS& extra);
  // Marks in the view the tiles it shares with the limits, taking them
  // out of the limits.
  void MarkLimits(const MAHS& mahs, TMAHS_C& view, MAHS& limits);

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
// Writes a record of this type into capacity bytes of buffer; its length,
// or -1 with a log line when it does not fit.
int EncodeGameMessage(char* buffer, unsigned short capacity, unsigned short type,
                      const std::function<void(bostream&)>& write);

// The record read from a body, emptied first; false, logged, when the body
// does not decode.
template <class Record>
bool DecodeGameRecord(const char* body, unsigned short length, Record& record) {
  record = Record{};
  return DecodeGameMessage(body, length, Record::TYPE, [&](bistream& in) { in >> record; });
}

// The record written into buffer, which holds at least sizeof(Record)
// bytes; its length, or -1, logged, when it does not fit.
template <class Record>
int EncodeGameRecord(const Record& record, char* buffer) {
  return EncodeGameMessage(buffer, sizeof(Record), Record::TYPE, [&](bostream& out) { out << record; });
}

// One row of a dispatch table: a record type and the handler its records
// go to, made from the handler alone.
//
//   constexpr MessageRoute<CCMahLogic> routes[] = {
//       Route<CCMahLogic, &CCMahLogic::OnMsgPlay>(), ...};
template <class Logic>
struct MessageRoute {
  unsigned short type;
  int (*deliver)(Logic& logic, const char* body, unsigned short length);
};

template <class Handler>
struct HandlerRecord;
template <class Logic, class Record>
struct HandlerRecord<int (Logic::*)(const Record*, int)> {
  using type = Record;
};

template <class Logic, auto Handler>
constexpr MessageRoute<Logic> Route() {
  return {HandlerRecord<decltype(Handler)>::type::TYPE,
          [](Logic& logic, const char* body, unsigned short length) {
            return logic.Dispatch(body, length, Handler);
          }};
}

// The row of the type, or null.
template <class Logic, std::size_t N>
const MessageRoute<Logic>* FindRoute(const MessageRoute<Logic> (&routes)[N], unsigned short type) {
  for (const MessageRoute<Logic>& route : routes)
    if (route.type == type) return &route;
  return nullptr;
}

template <class Show>
bool CCMahLogic::FanOut(short local, Show show) {
  const short n = get_max_player();
  if (local != n) return false;
  for (short each = 0; each < n; ++each) show(each);
  return true;
}

template <class Record, class Logic>
int CCMahLogic::Dispatch(const char* body, unsigned short length,
                         int (Logic::*handler)(const Record*, int)) {
  Record record{};
  if (!DecodeGameRecord(body, length, record)) return 0;
  return (static_cast<Logic*>(this)->*handler)(&record, static_cast<int>(sizeof record));
}
