#pragma once
// The part of a table's game logic that is the same for every game: it
// implements IGameLogic over the table host, keeps one CFrameworkPlayer per
// seated player (through the logic-player operations the base logic
// supplies), tells every seat who sits and who watches, routes received
// packets by type (framework records here, types from 257 on to
// OnGamePacket) and offers the senders with which all game code writes its
// records to one seat, to the players, to the lookers or to everybody. It
// also carries the host commands, the video server's login and ids, the
// advertisement links and the talk and message-box relays.
//
//   msgStarted started{};
//   SendStreamPacket_AllPlaying(started);     // written with bostream
//   SendHintInfo(user, "欢迎", TALK_TYPE_HINT, 2);  // UTF-8, sent as GB18030
//
// A user is a looker when his getState() is 5. Every sender writes into the
// one send buffer and sends it before the next record is made.

#include "server/CFrameworkPlayer.h"
#include "server/FrameworkRecords.h"
#include "server/IGameLogic.h"
#include "server/TALLY.h"
#include "server/TablePacket.h"

#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

// The talk type of a hint; its colour comes from GetTalkColor.
enum tagTalkType : unsigned char {
  TALK_TYPE_HINT = 1,
};

class CFrameworkLogic : public IGameLogic {
 public:
  // The framework's own settings, the same for every table of the process:
  // the video server used when a table names none, and the password sent in
  // every video login record (at most 19 characters; never logged). Both
  // empty until the host sets them; a table takes them at onCreate.
  struct VideoSettings {
    std::string defaultAddress;
    std::string password;
  };
  static void SetVideoSettings(const VideoSettings& settings);

  CFrameworkLogic() = default;
  CFrameworkLogic(const CFrameworkLogic&) = delete;
  CFrameworkLogic& operator=(const CFrameworkLogic&) = delete;
  ~CFrameworkLogic() override = default;

  // Seeds the chance source from the server clock, keeps the table and reads
  // the table options.
  int onCreate(ITable* table, const std::string& rule) override;
  int onDestory() override { return 0; }
  int onReset(const std::string&) override { return 0; }
  int onUpdateUserInfo(RefPtr<IUser> user, int) override;
  int onTestPlayerEnter(RefPtr<IUser>, short, bool, std::string&) override { return 1; }
  int onTestSeeerEnter(RefPtr<IUser> user, short seat, std::string& reason) override;
  int onUserEntered(RefPtr<IUser> user, bool relink) override;
  int onUserWillLeave(RefPtr<IUser> user, int, int) override;
  int onUserWireBreak(RefPtr<IUser> user, int seconds) override;
  int onReciveGameCommand(RefPtr<IUser>, int, const std::string&) override { return 0; }
  int onReciveServerCommand(RefPtr<IUser> user, int command, const std::string& args) override;
  // Copies the body and routes it; a body longer than MAX_RECV_BODY or one
  // whose record does not parse is dropped with one debug line. Always 1.
  int onSocketMessage(RefPtr<IUser> user, short type, const char* body,
                      unsigned short length) override;
  int OnTimer() override { return 0; }

  virtual int onReciveCommand(RefPtr<IUser>, int, const std::string&) { return 0; }
  virtual int onUserTuoGuanLeaveTest(RefPtr<IUser>) { return 0; }
  // Asks the table to remove the user.
  virtual int onUserTuoGuanLeave(RefPtr<IUser> user);
  // To every player, then to every looker.
  virtual void _SendToAllPlayer(unsigned short type, const char* body, int length);
  virtual void _SendToAllPlaying(unsigned short type, const char* body, int length);
  virtual void _SendToAllLooker(unsigned short type, const char* body, int length);
  // To the lookers at the user's seat whose client has entered (above 1).
  virtual void _SendToHisLooker(const RefPtr<IUser>& user, unsigned short type, const char* body,
                                int length);
  virtual void _SendToOnePlayer(const RefPtr<IUser>& user, unsigned short type, const char* body,
                                int length);
  // To everybody but the user.
  virtual void _SendToNoSelf(const RefPtr<IUser>& user, unsigned short type, const char* body,
                            int length);
  // 1-255 to OnFramePacket, 0 and 256 refused (0), the rest to OnGamePacket.
  virtual int OnProcessPacket(RefPtr<IUser> user, unsigned short type, char* body, int length);
  // Decodes a framework record and calls its handler; 1. A body that does
  // not parse throws biosexception or agproexception before any handler.
  virtual int OnFramePacket(RefPtr<IUser> user, unsigned short type, char* body, int length);
  // record: a msgPlayerStart, whose contents are not used.
  virtual int OnPlayerReady(RefPtr<IUser> user, char* record, int length);
  // record: a msgMessageBox of 339 bytes, handed to the host as text.
  virtual int OnMessageBox(RefPtr<IUser> user, char* record, int length);
  // Watch requests; record: msgQueryAction, msgReplyAction,
  // msgReplyActionSetup.
  virtual int OnQueryAction(RefPtr<IUser> user, char* record, int length) = 0;
  virtual int OnReplyAction(RefPtr<IUser> user, char* record, int length) = 0;
  virtual int OnReplyActionSetup(RefPtr<IUser> user, char* record, int length) = 0;
  // record: a msgVideoID of 13 bytes.
  virtual int OnMsgUserVideoID(RefPtr<IUser> user, char* record, int length);
  // record: a msgTalkMsg of 15 bytes, relayed with the sender's ids.
  virtual int OnMsgTalkMsg(RefPtr<IUser> user, char* record, int length);
  // A system message box to the user, to everybody when the user is null.
  // text is UTF-8; a text that does not convert to at most 255 bytes of
  // GB18030 is not sent (one debug line).
  virtual void SendHintInfo(RefPtr<IUser> user, const char* text, unsigned long color,
                            unsigned long method);
  virtual void SendHintInfo(RefPtr<IUser> user, const char* text, tagTalkType talkType,
                            unsigned long method);
  virtual void SendCloseSocketInfor(RefPtr<IUser>, const char*) {}
  // Each sends to `to`, or to everybody when `to` is null.
  virtual void SendLookerData(RefPtr<IUser> looker, RefPtr<IUser> to);
  virtual void SendLookerLeave(RefPtr<IUser> looker, RefPtr<IUser> to);
  // Nothing unless the framework player exists with a nick name and ids.
  virtual void SendPlayerData(unsigned int brand, unsigned int number, RefPtr<IUser> to);
  virtual void SendPlayerDataEx(unsigned int brand, unsigned int number, RefPtr<IUser> to);
  virtual void SendPlayerLeave(unsigned int brand, unsigned int number, RefPtr<IUser> to);
  // reason: UTF-8, sent as GB18030.
  virtual void SendPlayerLeave(unsigned int brand, unsigned int number, const char* reason,
                               RefPtr<IUser> to);
  virtual RefPtr<IUser> GetLookerUser(unsigned int brand, unsigned int number);
  virtual RefPtr<IUser> GetPlayerUser(short seat);
  virtual RefPtr<IUser> GetPlayerUser(unsigned int brand, unsigned int number);
  virtual CFrameworkPlayer* GetFrameworkPlayer(short seat) = 0;
  virtual CFrameworkPlayer* GetFrameworkPlayer(unsigned int brand, unsigned int number) = 0;
  virtual int AppendLogicPlayer(unsigned int brand, unsigned int number) = 0;
  virtual int RemoveLogicPlayer(unsigned int brand, unsigned int number) = 0;
  virtual int UpdateLogicPlayer(unsigned int brand, unsigned int number) = 0;
  virtual bool IsLogicPlayer(unsigned int brand, unsigned int number) = 0;
  virtual int GetLogicPlayerCountByPlayState(unsigned char state) = 0;
  virtual int GetLogicPlayerCount() = 0;
  // A game message (type 257 and up); its result is OnProcessPacket's.
  virtual int OnGamePacket(RefPtr<IUser> user, unsigned short type, char* body, int length) = 0;
  virtual int OnEnterGame(RefPtr<IUser> user, bool isLooker) = 0;
  virtual int OnPlayerStart(RefPtr<IUser> user) = 0;
  virtual int TestStartGame() = 0;
  virtual int OnStartGame() = 0;
  virtual int OnEndGame() = 0;
  virtual int CanPlayerLeave(unsigned int, unsigned int) { return 1; }
  virtual int OnLookerExit(RefPtr<IUser> user) = 0;
  virtual int OnExitNormal(RefPtr<IUser> user) = 0;
  virtual int OnExitForc(RefPtr<IUser> user) = 0;
  virtual int CanExitEarly(unsigned int, unsigned int) { return 0; }
  virtual void OnExitEarly(RefPtr<IUser>) {}
  virtual int EscapePlayer(RefPtr<IUser> user, TALLY& tally) = 0;
  virtual int EndGame(TALLY* tallies, int count) = 0;
  // After a game: play states back to seated, those who left removed.
  virtual void ArrangePlayer();
  // Refreshes every seated player's record and sends it to everybody.
  virtual void UpdatePlayer();
  virtual int GetMaxPlayers() = 0;
  virtual int GetMinPlayers() = 0;
  virtual unsigned long GetTalkColor(unsigned char) { return 0xFFFF0000; }
  // kinds and values: 64 cleared bytes each, at most 63 items.
  virtual void GetPlayerShowItems(unsigned char* kinds, unsigned char* values,
                                  unsigned char& count) = 0;

  // Writes the record into the send buffer; a record that does not fit its
  // body writes one debug line and answers false.
  template <typename R>
  bool MakeStreamPacket(const R& rec);
  template <typename R>
  void SendStreamPacket_OnePlayer(const RefPtr<IUser>& user, const R& rec) {
    if (user && MakeStreamPacket(rec)) _SendToOnePlayer(user, R::TYPE, m_SendBuffer, m_nSendLength);
  }
  template <typename R>
  void SendStreamPacket_AllPlaying(const R& rec) {
    if (MakeStreamPacket(rec)) _SendToAllPlaying(R::TYPE, m_SendBuffer, m_nSendLength);
  }
  template <typename R>
  void SendStreamPacket_AllPlayer(const R& rec) {
    if (MakeStreamPacket(rec)) _SendToAllPlayer(R::TYPE, m_SendBuffer, m_nSendLength);
  }
  template <typename R>
  void SendStreamPacket_All(const R& rec) {
    SendStreamPacket_AllPlayer(rec);
  }
  // The record's bytes as they lie in memory: for records whose memory form
  // is their wire form (4-byte numbers).
  template <typename R>
  void SendGamePacket_OnePlayer(const RefPtr<IUser>& user, const R& rec) {
    CopyRecord(rec);
    _SendToOnePlayer(user, R::TYPE, m_SendBuffer, m_nSendLength);
  }
  template <typename R>
  void SendGamePacket_HisLooker(const RefPtr<IUser>& user, const R& rec) {
    CopyRecord(rec);
    _SendToHisLooker(user, R::TYPE, m_SendBuffer, m_nSendLength);
  }

  // msgPlayerTimer {ids, seconds} to all players.
  void SetPlayerTimer(RefPtr<IUser> user, unsigned int seconds);

  ITable* GetTable() const { return m_pTable; }
  // Table options: out = the option's value, or the default when it is
  // missing or empty. 0 without a table (out 0 or empty), else 1.
  int GetLuaValue(const std::string& rule, const std::string& key, int& out, int defaultValue);
  int GetLuaValue(const std::string& rule, const std::string& key, std::string& out,
                  const std::string& defaultValue);

  // Video server: the login record to a player; the stored video ids to
  // `to` (everybody when null), of the user or of every player when the
  // user is null; forgetting a player's id.
  void SendVideoLogin(RefPtr<IUser> user);
  void SendUserVideoID(RefPtr<IUser> user, RefPtr<IUser> to);
  void ClearUserVideoID(RefPtr<IUser> user);

  bool IsGameInProgress() const { return m_bGameInProgress; }
  int GetGameCount() const { return m_nGameCount; }
  int GetChairs() const { return m_nChairs; }
  int GetFalseName() const { return m_nFalseName; }
  int GetCanChat() const { return m_nCanChat; }

  static bool IsLooker(const RefPtr<IUser>& user) { return user && user->getState() == 5; }

 protected:
  // UpdatePlayer of the record from the user, with FalseName; a text cut
  // to its field writes one debug line.
  void RefreshPlayer(CFrameworkPlayer& player, RefPtr<IUser> user);

  ITable* m_pTable = nullptr;
  bool m_bGameInProgress = false;
  int m_nGameCount = 0;
  int m_nChairs = 0;
  char m_SendBuffer[MAX_SEND_BODY] = {};
  unsigned short m_nSendLength = 0;

  bool m_bIsVideoGame = false;
  std::string m_strVideoSvrIP;
  int m_nVideoSvrPort = 8906;
  int m_nFalseName = 0;
  int m_nCanChat = 1;
  std::string m_strADURL;
  std::string m_strADTOP;
  std::string m_strADGAME;
  std::string m_strADMODE;
  std::string m_strBtnToRoom;

 private:
  template <typename R>
  void CopyRecord(const R& rec) {
    static_assert(std::is_trivially_copyable_v<R> && sizeof(R) <= MAX_SEND_BODY);
    std::memcpy(m_SendBuffer, &rec, sizeof rec);
    m_nSendLength = sizeof rec;
  }

  void ReadOptions(const std::string& rule);
  // Options that cannot fit their record are dropped here, once.
  void DropOversizedOptions();
  void SendAdvertisements(RefPtr<IUser> user);
  void SendAdUrl(RefPtr<IUser> user, unsigned char kind, const std::string& url);
  void SendMessageBoxCommand(const std::string& args);
  // The handler of one framework record: decode, then call.
  template <typename R>
  int Dispatch(RefPtr<IUser> user, char* body, int length,
               int (CFrameworkLogic::*handler)(RefPtr<IUser>, char*, int));

  std::string m_strVideoPassword;  // never logged
  bool m_bVideoLoginFits = true;   // address and password fit the record
  std::map<std::pair<unsigned int, unsigned int>, unsigned int> m_mapVideoIDs;
};

template <typename R>
bool CFrameworkLogic::MakeStreamPacket(const R& rec) {
  static_assert(R::MAX_BODY <= MAX_SEND_BODY, "a record must fit the send buffer");
  try {
    bostream out(false);
    out.attach(m_SendBuffer, R::MAX_BODY);
    out << rec;
    m_nSendLength = static_cast<unsigned short>(out.length());
    return true;
  } catch (const biosexception&) {
    m_nSendLength = 0;
    if (m_pTable)
      m_pTable->debugString("MakeStreamPacket: record %d does not fit, not sent", R::TYPE);
    return false;
  }
}
