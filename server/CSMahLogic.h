#pragma once
// The server mahjong logic of one table: it runs the steps of a game and
// the sub-steps of play, decides between competing claims, handles the
// players' game messages, plays for robots, trusting and timed-out
// players, offers the payments of the scoring and tells the table what
// happens. The judge (CSMahJudge, owned) decides the rules; the base logic
// (not owned) carries the messages.
//
//   CSMahLogic* logic = CSMahLogic::CreateMahLogic(base);  // a CSMahLogicEx
//   logic->set_max_player(4);
//   logic->Init();
//   logic->OnCreate(rule);        // the table options
//   logic->OnStartGame();         // step 1 and on
//   logic->OnTimer();             // once a second
//   logic->OnMahLogicMsg(user, 539, body, length);
//   CSMahLogic::ReleaseMahLogic(logic);
//
// Almost every operation first checks its collaborators (Check()) and does
// nothing without them. Clocks count whole seconds of ServerClock, chance
// comes from MahChance. Every operation is virtual, in slot order.

#include "rules/CMahBaseFunc.h"
#include "rules/TJOKERDATA.h"
#include "rules/TWALLMAH.h"
#include "server/CConAction.h"
#include "server/CFrameworkLogic.h"
#include "server/ITable.h"
#include "server/GameSteps.h"
#include "server/MahMessages.h"
#include "server/RefPtr.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CBaseLogic;
class CMahData;
class CMahFan;
class CMahRule;
class CSLML;
class CSMahJudge;
class IUser;
struct msgComb;

// The setting accessors of the table options, a setter and a getter each.
#define SMAHLOGIC_SETTING(type, setter, getter) \
  virtual void setter(type value);              \
  virtual type getter();

class CSMahLogic : public CMahBaseFunc {
 public:
  // The sub-steps of PlayMah; the game steps are server/GameSteps.h's.
  enum : long { SUB_WAIT_RESP = 1, SUB_WAIT = 2, SUB_TAKE = 3, SUB_PLAY = 4, SUB_CHOW = 5,
                SUB_PUNG = 6, SUB_TKONG = 7, SUB_MKONG = 8, SUB_CKONG = 9, SUB_CANCEL = 10,
                SUB_REPLACE = 11, SUB_TWAIT = 12, SUB_CWAIT = 13, SUB_PWAIT = 14, SUB_HU = 15,
                SUB_DRAWN = 16, SUB_HU_WAIT = 17 };

  // Makes the ruleset's logic (CSMahLogicEx) and calls its OnCreate(base).
  static CSMahLogic* CreateMahLogic(CBaseLogic* base);
  // Deletes a logic; null is allowed.
  static void ReleaseMahLogic(CSMahLogic* logic);

  CSMahLogic();
  CSMahLogic(const CSMahLogic&) = delete;
  CSMahLogic& operator=(const CSMahLogic&) = delete;
  // Deletes the private record, releases the judge, empties the claims.
  virtual ~CSMahLogic();

  // OnInit of the ruleset.
  virtual int Init();
  // Keeps the base logic, creates the judge; the version lines once per
  // process.
  virtual int OnCreate(CBaseLogic* base);
  virtual void set_max_player(short n);
  // 4 when Check() fails.
  virtual short get_max_player();
  virtual CSMahJudge* getmj() { return m_pJudge; }
  virtual CMahData* getmd();
  virtual CMahRule* getmr();
  virtual CMahFan* getmf();
  virtual CBaseLogic* GetLpBaseLogic() { return m_pBaseLogic; }
  // Judge, data, rule, fan, private record and base logic all present.
  virtual bool Check();
  virtual bool CheckSeat(short seat);
  // Reads the table options; 0.
  virtual int OnCreate(const std::string& rule);
  // The clocks; 0.
  virtual int OnTimer();
  virtual int OnEnterGame(RefPtr<IUser> user, bool looker);
  virtual int OnPlayerStart(RefPtr<IUser> user);
  virtual int OnStartGame();
  virtual int OnExitNormal(RefPtr<IUser> user);
  virtual int OnExitForc(RefPtr<IUser> user);
  virtual int OnEndGame();
  // OnMahLogicPacket; always 0.
  virtual int OnMahLogicMsg(RefPtr<IUser> user, unsigned short id, const char* data, int length);
  virtual int RelinkEnter(RefPtr<IUser> user);
  virtual int LookerEnter(RefPtr<IUser> user);

  // Request handlers: 0 a malformed request, 2 refused, 1 accepted. record
  // points at the decoded record, size is its size in memory.
  virtual int OnMsgTrust(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgEndWait(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgSpecfReq(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgSpecfHand(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgSpecfDanFang(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgSpecfWall(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgSpecfEnd(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgReplace(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgPlay(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgCancel(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgHu(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgAction(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgTWait(RefPtr<IUser> user, const char* record, int size);
  virtual int OnMsgRobotLevel(RefPtr<IUser> user, const char* record, int size);

  // Senders. An empty user sends to everybody; a seat of get_max_player()
  // stands for every seat where noted.
  virtual void SendStepStart(RefPtr<IUser> user = {});
  // To the seat's player: its play limits first when it may discard.
  virtual void SendPower(short seat);
  virtual void SendClock(RefPtr<IUser> user = {});
  virtual void SendStartGame(RefPtr<IUser> user = {});
  virtual void SendEndGame(RefPtr<IUser> user = {});
  virtual void SendRelinkEnter(RefPtr<IUser> user = {});
  virtual void SendLookerEnter(RefPtr<IUser> user = {});
  virtual void SendTrust(short seat, unsigned char on);
  virtual void SendSpecfData(short seat);
  virtual void SendSpecfPower(short seat, unsigned char power);
  virtual void SendSpecfEnd(short seat);
  virtual void SendWallMah(signed char flag, RefPtr<IUser> user = {});
  virtual void SendOpenWall(const TWALLMAH& wall, RefPtr<IUser> user = {});
  virtual void SendOpenWalls(RefPtr<IUser> user = {});
  virtual void SendInvldWall(const TWALLMAH& wall, RefPtr<IUser> user = {});
  virtual void SendInvldWalls(RefPtr<IUser> user = {});
  virtual void SendThrowChip(long index, RefPtr<IUser> user = {});
  virtual void SendTakeFirst(RefPtr<IUser> user = {});
  // Seat-all allowed. Closed: the seat's own player sees the hand, every
  // other recipient its back.
  virtual void SendPlayerMah(short seat, RefPtr<IUser> user, bool open);
  virtual void SendPlayerMahHu(short seat, RefPtr<IUser> user = {});
  virtual void SendFlower(short seat, RefPtr<IUser> user = {});
  virtual void SendOutMah(short seat, RefPtr<IUser> user = {});
  virtual void SendJokers(RefPtr<IUser> user = {});
  virtual void SendReplace(short seat, unsigned char tile, RefPtr<IUser> user = {});
  // Closed: only the seat's own player sees the tile.
  virtual void SendTake(short seat, unsigned char tile, RefPtr<IUser> user, bool open);
  virtual void SendPlay(short seat, unsigned char tile, RefPtr<IUser> user = {});
  virtual void SendHu(short seat, RefPtr<IUser> user = {});
  virtual void SendHuEx(const std::vector<short>& seats, RefPtr<IUser> user = {});
  // Closed concealed kongs show their tiles only to the seat's own player.
  virtual void SendAction(short seat, const TCOMB& comb, RefPtr<IUser> user, bool open);
  virtual void SendPanData(RefPtr<IUser> user = {});
  virtual void SendTurnData(RefPtr<IUser> user = {});
  virtual void SendFanCnt(short seat, RefPtr<IUser> user = {});
  virtual void SendEndResult(RefPtr<IUser> user = {});
  virtual void SendTWait(short seat, RefPtr<IUser> user = {});
  virtual void SendJustWaiting(short seat, RefPtr<IUser> user = {});
  virtual void SendWaiting(short seat, RefPtr<IUser> user = {});
  virtual void SendPlayLmts(short seat);

  // Claims of the current window.
  virtual void ClearConActions();
  virtual void InitConActions();
  virtual void AddConAction(int power, short seat, int weight);
  virtual void OnConAction(int power, short seat, int weight, short msgID, const char* data,
                           unsigned int size);
  virtual void DoConAction(int power, short seat, int weight, short msgID, const char* data,
                           unsigned int size);
  virtual void ClearUserConAction(short seat);
  virtual signed char HadRespConAction(short seat);
  virtual void SetWaitingConAction(signed char flag) { m_nWaitingConAction = flag; }
  virtual signed char IsWaitingConAction() { return m_nWaitingConAction; }
  virtual void ResetWaitConAction();
  virtual void SetWaitConAction(int power, short seat, short msgID, const char* data,
                                unsigned int size);
  virtual void GetWaitConAction(int* power, short* seat, short* msgID, char** data,
                                unsigned int* size);
  virtual short GetWaitConActionPowerID();
  virtual short GetWaitConActionSeat();
  // The set bits of powers, lowest first.
  virtual void Power(int powers, std::vector<int>& bits);
  virtual int GetConActionWeight(short seat, int power);
  virtual int GetSeatWeight(short seat);
  virtual int GetFanWeight(short seat);

  // Steps.
  virtual int StartGameStep(long step);
  virtual int StopGameStep(long step);
  virtual void StartStepStartGame();
  virtual void StartStepSpecfMah();
  virtual void StartStepThrowChip1();
  virtual void StartStepThrowChip2();
  virtual void StartStepTakeFirst();
  virtual void StartStepThrowChip3();
  virtual void StartStepOpenMah();
  virtual void StartStepFirstReplace();
  virtual void StartStepPlayMah();
  virtual void StartStepWinLost();
  virtual void StartStepEndGame();
  virtual void StopStepStartGame();
  virtual void StopStepSpecfMah();
  virtual void StopStepThrowChip1();
  virtual void StopStepThrowChip2();
  virtual void StopStepTakeFirst();
  virtual void StopStepThrowChip3();
  virtual void StopStepOpenMah();
  virtual void StopStepFirstReplace();
  virtual void StopStepPlayMah();
  virtual void StopStepWinLost();
  virtual void StopStepEndGame();
  virtual int StartSubStep(long sub);
  virtual int StopSubStep(long sub);
  virtual void StartSubStepWaitResp();
  virtual void StartSubStepWait();
  virtual void StartSubStepTake();
  virtual void StartSubStepPlay();
  virtual void StartSubStepChow();
  virtual void StartSubStepPung();
  virtual void StartSubStepTKong();
  virtual void StartSubStepMKong();
  virtual void StartSubStepCKong();
  virtual void StartSubStepCancel();
  virtual void StartSubStepReplace();
  virtual void StartSubStepTWait();
  virtual void StartSubStepCWait();
  virtual void StartSubStepPWait();
  virtual void StartSubStepHu();
  virtual void StartSubStepDrawn();
  virtual void StartSubStepHuWait();
  virtual void StopSubStepWaitResp();
  virtual void StopSubStepWait();
  virtual void StopSubStepTake();
  virtual void StopSubStepPlay();
  virtual void StopSubStepChow();
  virtual void StopSubStepPung();
  virtual void StopSubStepTKong();
  virtual void StopSubStepMKong();
  virtual void StopSubStepCKong();
  virtual void StopSubStepCancel();
  virtual void StopSubStepReplace();
  virtual void StopSubStepTWait();
  virtual void StopSubStepCWait();
  virtual void StopSubStepPWait();
  virtual void StopSubStepHu();
  virtual void StopSubStepDrawn();
  virtual void StopSubStepHuWait();
  virtual void DealTimeOut();
  virtual void DealTimeOutOfStartGame();
  virtual void DealTimeOutOfSpecfMah();
  virtual void DealTimeOutOfThrowChip1();
  virtual void DealTimeOutOfThrowChip2();
  virtual void DealTimeOutOfTakeFirst();
  virtual void DealTimeOutOfThrowChip3();
  virtual void DealTimeOutOfOpenMah();
  virtual void DealTimeOutOfFirstReplace();
  virtual void DealTimeOutOfPlayMah();
  virtual void DealTimeOutOfWinLost();

  // Automatic play.
  virtual bool TestAutoHu(short seat);
  virtual bool TestAutoAction(short seat, TCOMB& comb);
  virtual bool TestAutoCancel(short seat);
  virtual bool TestAutoPlay(short seat, unsigned char& tile);
  virtual bool GetAIAutoPlay(short seat, unsigned char& tile);
  virtual bool GetNormalAutoPlay(short seat, unsigned char& tile);
  virtual bool GetAIAutoAction(short seat, TCOMB& comb);
  // The length in seconds of the current step's clock; 0 without Check().
  virtual int GetStepTimeLen();
  virtual int SetTrust(short seat, bool on);

  // Supplied by the ruleset.
  virtual int OnInit() = 0;
  virtual int OnInitBaseScore() = 0;

  // Hooks; a non-zero answer of the four OnWill hooks vetoes.
  virtual int OnWinLostResult() { return 0; }
  virtual int OnWillStartGameStep(long) { return 0; }
  virtual int OnWillStopGameStep(long) { return 0; }
  virtual int OnWillStartSubStep(long) { return 0; }
  virtual int OnWillStopSubStep(long) { return 0; }
  virtual int OnRelinkEnter(RefPtr<IUser>) { return 0; }
  virtual int OnLookerEnter(RefPtr<IUser>) { return 0; }
  // The normal clock ran out.
  virtual bool OnTestTimeOut();
  // The robot that has to act has thought long enough.
  virtual bool OnTestRobotTimeOut();

  virtual void Comb_Comb(const msgComb& from, TCOMB& to);
  virtual void Comb_Comb(const TCOMB& from, msgComb& to);
  // 1 -> 4, 2 -> 8, 3 -> 32, 4 -> 64, 5 -> 128, else 0.
  virtual int GetPowerIDByCombFlag(unsigned char kind);
  virtual bool HaveActionPower(short seat, int powers);
  // A player (not a looker) at that seat.
  virtual bool CheckPlayer(RefPtr<IUser> user, short seat);

  // Payments of the scoring; out gets one entry per seat.
  virtual void result_self(short seat, long a, long b, long c, long d, std::vector<long>& out);
  virtual void result_hu_wait(short seat, long a, long b, long c, long d, std::vector<long>& out);
  virtual void result_discard(short seat, long a, long b, long c, long d, long e,
                              std::vector<long>& out);
  virtual void resultfan(long a, long b, long c, long d, long e, long f, const std::string& text);
  virtual void resultmkong() {}
  virtual void resultckong() {}
  virtual void resulttkong() {}
  virtual void resultkong() {}
  virtual void resultex() {}
  virtual void reschengbao(short seat, std::vector<long>& pay);
  virtual void resfchengbao(short seat, std::vector<long>& pay);
  // "text,v0'v1'v2'v3"; false (and line empty) without one value per seat.
  virtual bool resdata_resstr(const std::string& text, const std::vector<long>& values,
                              std::string& line);

  SMAHLOGIC_SETTING(short, set_time_specf, get_time_specf)
  SMAHLOGIC_SETTING(short, set_time_start_game, get_time_start_game)
  SMAHLOGIC_SETTING(short, set_time_throw_chip, get_time_throw_chip)
  SMAHLOGIC_SETTING(short, set_time_open_mah, get_time_open_mah)
  SMAHLOGIC_SETTING(short, set_time_take_first, get_time_take_first)
  SMAHLOGIC_SETTING(short, set_time_first_replace, get_time_first_replace)
  SMAHLOGIC_SETTING(short, set_time_play_mah, get_time_play_mah)
  SMAHLOGIC_SETTING(short, set_time_wait_action, get_time_wait_action)
  SMAHLOGIC_SETTING(short, set_time_just_wait, get_time_just_wait)
  SMAHLOGIC_SETTING(short, set_time_win_lost, get_time_win_lost)
  SMAHLOGIC_SETTING(short, set_time_end_game, get_time_end_game)
  SMAHLOGIC_SETTING(short, set_time_trust, get_time_trust)
  SMAHLOGIC_SETTING(int, SetPlayerAutoOutAIPlayProp, GetPlayerAutoOutAIPlayProp)
  SMAHLOGIC_SETTING(int, SetPlayerAutoOutAutoChowProp, GetPlayerAutoOutAutoChowProp)
  SMAHLOGIC_SETTING(int, SetPlayerAutoOutAutoPungProp, GetPlayerAutoOutAutoPungProp)
  SMAHLOGIC_SETTING(int, SetPlayerAutoOutAutoKongProp, GetPlayerAutoOutAutoKongProp)
  SMAHLOGIC_SETTING(int, SetPlayerAutoOutAutoWaitProp, GetPlayerAutoOutAutoWaitProp)
  SMAHLOGIC_SETTING(int, SetPlayerAutoOutAutoMakeMahjongProp, GetPlayerAutoOutAutoMakeMahjongProp)
  SMAHLOGIC_SETTING(int, SetRobotAutoOutAIPlayProp, GetRobotAutoOutAIPlayProp)
  SMAHLOGIC_SETTING(int, SetRobotAutoOutAutoChowProp, GetRobotAutoOutAutoChowProp)
  SMAHLOGIC_SETTING(int, SetRobotAutoOutAutoPungProp, GetRobotAutoOutAutoPungProp)
  SMAHLOGIC_SETTING(int, SetRobotAutoOutAutoKongProp, GetRobotAutoOutAutoKongProp)
  SMAHLOGIC_SETTING(int, SetRobotAutoOutAutoWaitProp, GetRobotAutoOutAutoWaitProp)
  SMAHLOGIC_SETTING(int, SetRobotAutoOutAutoMakeMahjongProp, GetRobotAutoOutAutoMakeMahjongProp)
  SMAHLOGIC_SETTING(unsigned char, SetTimeRobot, GetTimeRobot)
  SMAHLOGIC_SETTING(unsigned char, SetMaxTimeRobot, GetMaxTimeRobot)

  virtual void SetEndWait(short seat, bool flag);
  virtual bool IsEndWait(short seat);
  virtual void ReplaceStart();
  virtual void ReplaceEnd();
  virtual bool FindReplaceSeat();

  // Not virtual: the request reader and the private record.
  int OnMahLogicPacket(RefPtr<IUser> user, unsigned short id, const char* data, int length);
  CSLML* getgld() { return m_pGld; }

  // Delivery of one record: to everybody, to one user, to all but one.
  template <typename R>
  void SendStreamPacket_All(const R& rec) {
    if (CFrameworkLogic* base = Framework()) base->SendStreamPacket_AllPlayer(rec);
  }
  template <typename R>
  void SendStreamPacket_OnePlayer(const RefPtr<IUser>& user, const R& rec) {
    if (CFrameworkLogic* base = Framework()) base->SendStreamPacket_OnePlayer(user, rec);
  }
  template <typename R>
  void SendStreamPacket_NoSelf(const RefPtr<IUser>& user, const R& rec);

 protected:
  // Asked by every sender: kept beside the base logic, so that it is no call.
  CFrameworkLogic* Framework() { return m_pFramework; }
  // The wall counters as the table data holds them.
  msgWallMah WallMah(signed char flag);
  // What a looker or a returning player is sent of the running game.
  void SendRunningGame(RefPtr<IUser> user, bool relink);
  // To the user when one is given, else to everybody.
  template <typename R>
  void SendTo(const RefPtr<IUser>& user, const R& rec) {
    if (user) SendStreamPacket_OnePlayer(user, rec);
    else SendStreamPacket_All(rec);
  }
  // The open form to whoever may see the seat's tiles, the hidden form to
  // everybody else.
  template <typename R, typename H>
  void SendOpenHidden(short seat, const RefPtr<IUser>& user, const R& open, const H& hidden);
  bool IsRobotSeat(short seat);
  // A probability draw of the seat's kind (robot or player).
  bool DrawProp(short seat, int prop);
  bool ChooseDiscard(short seat, unsigned char& tile, bool ai);
  // The step that follows steps 6 and 8 under the joker and flower switches.
  long NextAfterDeal(bool jokers);
  // Runs a request handler on a record built here.
  template <typename R>
  int HandleRecord(int (CSMahLogic::*handler)(RefPtr<IUser>, const char*, int),
                   RefPtr<IUser> user, const R& rec) {
    return (this->*handler)(user, reinterpret_cast<const char*>(&rec), sizeof rec);
  }
  // The claim request: seat checks, then OnConAction.
  int Claim(short seat, int power, short msgID, const char* record, int size);
  bool StartAction(int power, int (CSMahJudge::*action)(short, TCOMB));
  long Elapsed();
  // Every other seat pays the winning seat its share (0 for a seat that
  // does not pay), times banker_won when the winner is the banker, else
  // times banker_paid when the payer is.
  void PayShares(short seat, const std::vector<long>& shares, long banker_won, long banker_paid,
                 std::vector<long>& out);

 private:
  CBaseLogic* m_pBaseLogic = nullptr;
  CFrameworkLogic* m_pFramework = nullptr;
  CSMahJudge* m_pJudge = nullptr;
  // The judge's table data, which it keeps from its creation to its end:
  // asked for thousands of times a game.
  CMahData* m_pData = nullptr;
  CSLML* m_pGld = nullptr;
  // Check()'s answer, settled when the collaborators are made: none of them
  // is replaced before the destructor, and the clocks ask thousands of
  // times a game.
  bool m_bReady = false;
  // One entry of the claims window: the claim, whether it came with a
  // request (else it is a candidate the window offers) and its key text
  // "power'seat", by which the window orders its entries.
  struct ClaimEntry {
    std::array<char, 24> key{};
    std::size_t keyLength = 0;
    CConAction action;
    bool responded = false;
    std::string_view Key() const { return {key.data(), keyLength}; }
  };
  // The entry under the key, made in its place when there is none: a spare
  // entry whose claim and mark the caller sets.
  ClaimEntry& ClaimAt(std::string_view key);
  // Clears the responded mark of every entry and every seat.
  void ForgetResponses();
  // The entries of the open window.
  std::span<ClaimEntry> Claims() { return {m_claims.data(), m_claimCount}; }

  // The window's entries in key order (the first m_claimCount; the rest are
  // spare and keep their room), the seats that responded, the set bits of a
  // seat's powers and the decided claim. Kept with their room: a window
  // opens after every discard.
  std::vector<ClaimEntry> m_claims;
  std::size_t m_claimCount = 0;
  std::vector<std::pair<short, signed char>> m_respSeats;
  std::vector<int> m_powerBits;
  CConAction m_decided;
  signed char m_nWaitingConAction = 0;
  // ChooseDiscard's working lists, kept with their room: a robot discards
  // on every turn of the game.
  struct DiscardLists {
    MAHS stands;
    MAHS lmts;
    MAHS candidates;
    MAHS plain;
    MAHS jokerTiles;
    TJOKERDATA jokers;
  } m_discardLists;
};

#undef SMAHLOGIC_SETTING

template <typename R>
void CSMahLogic::SendStreamPacket_NoSelf(const RefPtr<IUser>& user, const R& rec) {
  CFrameworkLogic* base = Framework();
  if (!base) return;
  char body[R::MAX_BODY];
  try {
    bostream out(false);
    out.attach(body, R::MAX_BODY);
    out << rec;
    base->_SendToNoSelf(user, R::TYPE, body, static_cast<int>(out.length()));
  } catch (const biosexception&) {
    if (ITable* table = base->GetTable())
      table->debugString("SendStreamPacket_NoSelf: record %d does not fit, not sent", R::TYPE);
  }
}
