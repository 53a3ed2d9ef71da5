/*
 * Handles what a game logic shares with its table: it takes the users' packets, keeps a framework
 * player for each user who is not a looker, and tells the seats who comes, gets ready and leaves.
 * A packet runs from onSocketMessage through OnProcessPacket to a framework handler or to
 * OnGamePacket; answers go out through the table. The play state links the parts: OnPlayerReady
 * turns seated into ready, onUserWillLeave marks those who quit a running game, and ArrangePlayer
 * removes these and seats the rest again. onCreate has to come first, since it stores the table
 * that everything is sent through.
 */
#include "server/CFrameworkLogic.h"

#include "app/bridge/SysFunc.h"
#include "rules/CBaseFunc.h"
#include "rules/MahChance.h"
#include "server/ServerClock.h"
#include "server/agproexception.h"
#include "server/biosexception.h"

#include <algorithm>
#include <cstdio>

namespace {

// A UTF-8 text of the framework in the GB18030 form the seats read; empty
// when it does not convert or does not fit 255 bytes.
std::string ToSeatText(const char* text) {
  std::string converted;
  SysFunc::UTF_8ToGB_18030_2000(text, converted);
  return converted;
}

}  // namespace

// ---- creation and options ----

int CFrameworkLogic::onCreate(ITable* table, const std::string& rule) {
  // The clock value is halved before it seeds, so two creations within the same pair of ticks
  // (1000 and 1001 both give 500) get the same seed.
  MahChance::seed(static_cast<long>(ServerClock::Now() / 2));
  m_pTable = table;
  if (!m_pTable) return 0;
  // The smaller of the two limits counts: a table of 6 chairs under a logic for 4 players gives 4.
  // The table is stored before the options are read because GetLuaValue fetches its values through
  // it.
  m_nChairs = std::min(m_pTable->getChairs(), GetMaxPlayers());
  ReadOptions(rule);
  return 0;
}

int CFrameworkLogic::GetLuaValue(const std::string& rule, const std::string& key, int& out,
                                 int defaultValue) {
  // Without a table the result is 0 and out stays 0, not the default; the default stands in just
  // for a key whose value comes back empty.
  out = 0;
  if (!m_pTable) return 0;
  const std::string value = m_pTable->getLuaStrValue(rule, key);
  out = value.empty() ? defaultValue : CBaseFunc::ston(value);
  return 1;
}

int CFrameworkLogic::GetLuaValue(const std::string& rule, const std::string& key, std::string& out,
                                 const std::string& defaultValue) {
  // Same contract as the integer form: no table gives 0 and an empty text, and an empty value is
  // replaced by the default.
  out.clear();
  if (!m_pTable) return 0;
  out = m_pTable->getLuaStrValue(rule, key);
  if (out.empty()) out = defaultValue;
  return 1;
}

// ---- receiving ----

int CFrameworkLogic::onSocketMessage(RefPtr<IUser> user, short type, const char* body,
                                     unsigned short length) {
  // Takes a packet in, and answers 1 whatever becomes of it. The ids are read up front so that
  // each log line can name the sender, with 0-0 for a null user.
  if (!m_pTable) return 1;
  const unsigned int brand = user ? user->getBrandID() : 0;
  const unsigned int number = user ? user->getNumberID() : 0;
  // Types are compared as unsigned from here on: a short of -1 becomes 65535 and cannot slip below
  // the framework range as a negative number.
  const unsigned short packetType = static_cast<unsigned short>(type);
  // The copy is bounded before it is made: a longer body is dropped whole.
  if (length > MAX_RECV_BODY) {
    m_pTable->debugString("onSocketMessage: body too long, dropped(userid=%d-%d,cmdid=%d,nLen=%d)",
                          brand, number, packetType, length);
    return 1;
  }
  // The handlers get a writable buffer, so they work on this copy and leave the caller's body
  // alone. A null body counts as length 0, whatever length came with it.
  char copy[MAX_RECV_BODY];
  if (!body) length = 0;
  if (length > 0) std::memcpy(copy, body, length);
  try {
    if (OnProcessPacket(user, packetType, copy, length) == 0) {
      m_pTable->debugString("err_code:OnProcessPacket(userid=%d-%d,cmdid=%d,nLen=%d)\n", brand,
                            number, packetType, length);
    }
  } catch (const biosexception& e) {
    // Both exception types end here, so one malformed body costs its own packet and the table goes
    // on. Other exceptions pass through to the caller.
    m_pTable->debugString(
        "onSocketMessage: malformed body, dropped(userid=%d-%d,cmdid=%d,nLen=%d,code=%d)", brand,
        number, packetType, length, static_cast<int>(e.code));
  } catch (const agproexception& e) {
    m_pTable->debugString(
        "onSocketMessage: malformed body, dropped(userid=%d-%d,cmdid=%d,nLen=%d,code=%d)", brand,
        number, packetType, length, e.code);
  }
  return 1;
}

int CFrameworkLogic::OnProcessPacket(RefPtr<IUser> user, unsigned short type, char* body,
                                     int length) {
  // The framework range is tested first, so the invalid types are looked at just for numbers
  // outside it. A 0 from here makes onSocketMessage write its error line; the remaining types
  // belong to the game's own OnGamePacket.
  if (type >= PACKET_FRAMEWORK_FIRST && type <= PACKET_FRAMEWORK_LAST) {
    return OnFramePacket(user, type, body, length);
  }
  if (type == PACKET_INVALID || type == PACKET_INVALID_GAME) {
    m_pTable->debugString("Rev error:xyid=%d,nLen=%d", type, length);
    return 0;
  }
  return OnGamePacket(user, type, body, length);
}

// Reads the body into a zeroed record R, then calls the handler with that record as its bytes. The
// handler's length is therefore sizeof R and not the length received, and it may cast the pointer
// back to R. If reading throws, the handler is not called and onSocketMessage logs the packet.
template <typename R>
int CFrameworkLogic::Dispatch(RefPtr<IUser> user, char* body, int length,
                              int (CFrameworkLogic::*handler)(RefPtr<IUser>, char*, int)) {
  R rec{};
  bistream in(false);
  in.attach(body, length);
  in >> rec;
  (this->*handler)(user, reinterpret_cast<char*>(&rec), static_cast<int>(sizeof rec));
  // The handler's own result is dropped: OnPlayerReady may refuse with 0 and the packet still
  // counts as processed.
  return 1;
}

int CFrameworkLogic::OnFramePacket(RefPtr<IUser> user, unsigned short type, char* body,
                                   int length) {
  switch (type) {
    case msgMessageBox::TYPE:
      return Dispatch<msgMessageBox>(user, body, length, &CFrameworkLogic::OnMessageBox);
    case msgPlayerStart::TYPE:
      return Dispatch<msgPlayerStart>(user, body, length, &CFrameworkLogic::OnPlayerReady);
    case msgQueryAction::TYPE:
      return Dispatch<msgQueryAction>(user, body, length, &CFrameworkLogic::OnQueryAction);
    case msgReplyAction::TYPE:
      return Dispatch<msgReplyAction>(user, body, length, &CFrameworkLogic::OnReplyAction);
    case msgReplyActionSetup::TYPE:
      return Dispatch<msgReplyActionSetup>(user, body, length,
                                           &CFrameworkLogic::OnReplyActionSetup);
    case msgVideoID::TYPE:
      return Dispatch<msgVideoID>(user, body, length, &CFrameworkLogic::OnMsgUserVideoID);
    case msgTalkMsg::TYPE:
      return Dispatch<msgTalkMsg>(user, body, length, &CFrameworkLogic::OnMsgTalkMsg);
    // An unknown type inside the framework range is passed over quietly; 1 keeps it out of the
    // error log.
    default:
      return 1;
  }
}

// ---- senders ----

void CFrameworkLogic::_SendToOnePlayer(const RefPtr<IUser>& user, unsigned short type,
                                       const char* body, int length) {
  // The other senders end here, so a missing table or a null user is caught once for all of them.
  // The table takes the length as a short, so a body may have at most 32767 bytes.
  if (m_pTable && user) {
    m_pTable->sendSocketMessage(user, static_cast<short>(type), body, static_cast<short>(length));
  }
}

void CFrameworkLogic::_SendToAllPlaying(unsigned short type, const char* body, int length) {
  if (!m_pTable) return;
  // A null cursor starts the walk at the first player; each call moves it on until the table
  // answers false.
  RefPtr<IUser> player;
  while (m_pTable->getNextPlayer(player)) _SendToOnePlayer(player, type, body, length);
}

void CFrameworkLogic::_SendToAllLooker(unsigned short type, const char* body, int length) {
  if (!m_pTable) return;
  RefPtr<IUser> looker;
  while (m_pTable->getNextSeeer(looker)) _SendToOnePlayer(looker, type, body, length);
}

void CFrameworkLogic::_SendToAllPlayer(unsigned short type, const char* body, int length) {
  _SendToAllPlaying(type, body, length);
  _SendToAllLooker(type, body, length);
}

void CFrameworkLogic::_SendToHisLooker(const RefPtr<IUser>& user, unsigned short type,
                                       const char* body, int length) {
  if (!m_pTable || !user) return;
  RefPtr<IUser> looker;
  while (m_pTable->getNextSeeer(looker)) {
    // Lookers share the seat number of the player they watch, which is how his are picked out.
    // Those whose isClientEntered is 1 or less are passed over.
    if (looker->getSeat() == user->getSeat() && looker->isClientEntered() > 1) {
      _SendToOnePlayer(looker, type, body, length);
    }
  }
}

void CFrameworkLogic::_SendToNoSelf(const RefPtr<IUser>& user, unsigned short type,
                                    const char* body, int length) {
  if (!m_pTable || !user) return;
  // The user's own group is walked first, leaving him out; the other group cannot contain him and
  // gets the packet whole. Together that is everybody at the table but him.
  const bool looker = IsLooker(user);
  RefPtr<IUser> other;
  while (looker ? m_pTable->getNextSeeer(other) : m_pTable->getNextPlayer(other)) {
    if (other != user) _SendToOnePlayer(other, type, body, length);
  }
  if (looker) {
    _SendToAllPlaying(type, body, length);
  } else {
    _SendToAllLooker(type, body, length);
  }
}

void CFrameworkLogic::SendHintInfo(RefPtr<IUser> user, const char* text, unsigned long color,
                                   unsigned long method) {
  if (!m_pTable) return;
  msgMessageBox box{};
  // Just the low byte travels: 64 stays 64, while 256 would arrive as 0.
  box.Method = static_cast<unsigned char>(method & 0xFF);
  box.Color = static_cast<unsigned int>(color);
  // The title is the same for each hint, so it is converted once, on the first call.
  static const std::string title = ToSeatText("【系统提示】");
  const std::string converted = ToSeatText(text);
  // An empty result from a text that was not empty means the conversion failed, and the hint is
  // dropped with a log line. A text that was empty from the start is still sent.
  if (converted.empty() && text && *text) {
    m_pTable->debugString("SendHintInfo: text does not fit a message box, not sent");
    return;
  }
  CFrameworkPlayer::CopyFieldText(box.Title, sizeof box.Title, title.c_str());
  CFrameworkPlayer::CopyFieldText(box.Text, sizeof box.Text, converted.c_str());
  // A null user means everybody, lookers included.
  if (user) {
    SendStreamPacket_OnePlayer(user, box);
  } else {
    SendStreamPacket_AllPlayer(box);
  }
}

void CFrameworkLogic::SendHintInfo(RefPtr<IUser> user, const char* text, tagTalkType talkType,
                                   unsigned long method) {
  SendHintInfo(user, text, GetTalkColor(talkType), method);
}

namespace {

// Sends to one user, or to everybody when `to` is null.
template <typename R>
void SendToOrAll(CFrameworkLogic& logic, const RefPtr<IUser>& to, const R& rec) {
  if (to) {
    logic.SendStreamPacket_OnePlayer(to, rec);
  } else {
    logic.SendStreamPacket_AllPlayer(rec);
  }
}

// A framework player the seats may be told about.
bool Showable(CFrameworkPlayer* player) {
  // One id may be 0, but not both: 0-5 can be shown and 0-0 cannot. A player without a nickname is
  // held back too, and the senders below then send nothing.
  return player && player->getNickName()[0] != '\0' &&
         (player->getBrandID() != 0 || player->getNumberID() != 0);
}

}  // namespace

void CFrameworkLogic::SendPlayerData(unsigned int brand, unsigned int number, RefPtr<IUser> to) {
  CFrameworkPlayer* const player = GetFrameworkPlayer(brand, number);
  if (Showable(player)) SendToOrAll(*this, to, player->GetPlayerData());
}

void CFrameworkLogic::SendPlayerDataEx(unsigned int brand, unsigned int number, RefPtr<IUser> to) {
  CFrameworkPlayer* const player = GetFrameworkPlayer(brand, number);
  if (Showable(player)) SendToOrAll(*this, to, player->GetPlayerDataEx());
}

void CFrameworkLogic::SendPlayerLeave(unsigned int brand, unsigned int number, RefPtr<IUser> to) {
  SendPlayerLeave(brand, number, "", to);
}

void CFrameworkLogic::SendPlayerLeave(unsigned int brand, unsigned int number, const char* reason,
                                      RefPtr<IUser> to) {
  // The player is looked up here, so he must still be among the logic's players. Callers therefore
  // send this before RemoveLogicPlayer; after it the notice would be silently left out.
  if (!Showable(GetFrameworkPlayer(brand, number))) return;
  msgPlayerLeave leave{};
  leave.BrandID = brand;
  leave.NumberID = number;
  CFrameworkPlayer::CopyFieldText(leave.Reason, sizeof leave.Reason, ToSeatText(reason).c_str());
  SendToOrAll(*this, to, leave);
}

void CFrameworkLogic::SendLookerData(RefPtr<IUser> looker, RefPtr<IUser> to) {
  if (!looker || !m_pTable) return;
  // Lookers get no framework player in onUserEntered, so the record is filled straight from the
  // user. A false answer means that a text was cut to its field; the record is sent all the same.
  msgPlayerData data;
  if (!CFrameworkPlayer::FillPlayerData(*looker, data)) {
    m_pTable->debugString("SendLookerData: a text of %d-%d cut to its field", looker->getBrandID(),
                          looker->getNumberID());
  }
  // This has to follow the filling, which would otherwise put the real nickname back over the
  // neutral one.
  if (m_nFalseName == 1) {
    CFrameworkPlayer::CopyFieldText(data.NickName, sizeof data.NickName,
                                    ToSeatText("旁观者").c_str());
  }
  SendToOrAll(*this, to, data);
}

void CFrameworkLogic::SendLookerLeave(RefPtr<IUser> looker, RefPtr<IUser> to) {
  if (!looker) return;
  // The record is zeroed, so the reason stays empty; unlike SendPlayerLeave, no lookup stands in
  // the way.
  msgPlayerLeave leave{};
  leave.BrandID = looker->getBrandID();
  leave.NumberID = looker->getNumberID();
  SendToOrAll(*this, to, leave);
}

void CFrameworkLogic::SetPlayerTimer(RefPtr<IUser> user, unsigned int seconds) {
  if (!user) return;
  msgPlayerTimer timer{};
  timer.BrandID = user->getBrandID();
  timer.NumberID = user->getNumberID();
  timer.Seconds = seconds;
  // The timer goes to the players and not to the lookers.
  SendStreamPacket_AllPlaying(timer);
}

void CFrameworkLogic::RefreshPlayer(CFrameworkPlayer& player, RefPtr<IUser> user) {
  // The user must not be null, as the log line reads his ids; the callers here check him first. A
  // false answer reports a cut text, and the update stands.
  if (!player.UpdatePlayer(user, m_nFalseName) && m_pTable) {
    m_pTable->debugString("UpdatePlayer: a text of %d-%d cut to its field", user->getBrandID(),
                          user->getNumberID());
  }
}

// ---- lookups ----

RefPtr<IUser> CFrameworkLogic::GetPlayerUser(short seat) {
  return m_pTable ? m_pTable->getPlayer(seat) : RefPtr<IUser>();
}

namespace {

// Walks either the lookers or the players, never both, so a looker's ids asked of GetPlayerUser
// give null, and so do a player's asked of GetLookerUser.
RefPtr<IUser> FindUser(ITable* table, bool lookers, unsigned int brand, unsigned int number) {
  if (!table) return {};
  RefPtr<IUser> user;
  while (lookers ? table->getNextSeeer(user) : table->getNextPlayer(user)) {
    if (user->getBrandID() == brand && user->getNumberID() == number) return user;
  }
  return {};
}

}  // namespace

RefPtr<IUser> CFrameworkLogic::GetPlayerUser(unsigned int brand, unsigned int number) {
  return FindUser(m_pTable, false, brand, number);
}

RefPtr<IUser> CFrameworkLogic::GetLookerUser(unsigned int brand, unsigned int number) {
  return FindUser(m_pTable, true, brand, number);
}

// ---- users coming and going ----

int CFrameworkLogic::onUserEntered(RefPtr<IUser> user, bool relink) {
  if (!m_pTable) return 0;
  if (!user) {
    m_pTable->debugString("onUserEntered err,pUser is Null");
    return 0;
  }
  const bool looker = IsLooker(user);
  const unsigned int brand = user->getBrandID();
  const unsigned int number = user->getNumberID();
  if (!looker) {
    // The framework player must exist before anything is sent, because SendPlayerData finds him by
    // his ids. If he cannot be added, the entry ends here with no packet sent.
    const bool known = IsLogicPlayer(brand, number);
    if (!known && !AppendLogicPlayer(brand, number)) return 0;
    CFrameworkPlayer* const player = GetFrameworkPlayer(brand, number);
    if (!player) return 0;
    // Someone who comes back during a running game keeps his state, so a player who was playing
    // still is. A newcomer, or anyone entering between games, starts as seated.
    if (!known || !m_bGameInProgress) player->SetPlayState(PLAYER_STATE_SEATED);
  }

  // The newcomer learns the table and its items first, then the people at it, and the enter
  // notices come last, so the data of a player reaches him before the notice that names him.
  msgTableData table{};
  table.GameID = m_pTable->getGameID();
  table.RoomID = m_pTable->getRoomID();
  table.TableID = static_cast<short>(m_pTable->getTableID());
  table.RoomMode = static_cast<short>(m_pTable->getRoomMode());
  table.PlayType = static_cast<short>(m_pTable->getPlayType());
  SendStreamPacket_OnePlayer(user, table);

  msgPlayerItem items{};
  unsigned char itemCount = 0;
  GetPlayerShowItems(reinterpret_cast<unsigned char*>(items.ItemKinds),
                     reinterpret_cast<unsigned char*>(items.ItemValues), itemCount);
  items.ItemCount = itemCount;
  SendStreamPacket_OnePlayer(user, items);

  if (looker) {
    SendLookerData(user, {});
  } else {
    SendPlayerData(brand, number, {});
    SendPlayerDataEx(brand, number, {});
  }

  // His own data went to everybody just now, himself included, so his seat is skipped below. A
  // looker gets -1, which matches no seat: he needs the data of the player he watches as well.
  const short ownSeat = looker ? -1 : user->getSeat();
  for (short seat = 0; seat < GetMaxPlayers(); ++seat) {
    CFrameworkPlayer* const other = GetFrameworkPlayer(seat);
    if (!other || other->GetPlayState() == PLAYER_STATE_GAVE_UP || seat == ownSeat) continue;
    SendPlayerData(other->getBrandID(), other->getNumberID(), user);
    SendPlayerDataEx(other->getBrandID(), other->getNumberID(), user);
  }

  RefPtr<IUser> other;
  while (m_pTable->getNextSeeer(other)) {
    // The newcomer is left out here for the same reason: as a looker he has already received his
    // own data.
    if (other != user) SendLookerData(other, user);
  }

  msgPlayerEnter enter{};
  enter.BrandID = brand;
  enter.NumberID = number;
  // Relink is set just in the notice about the newcomer; the notices about those already seated,
  // sent to him alone, leave it 0.
  enter.Relink = relink ? 1 : 0;
  SendStreamPacket_AllPlayer(enter);
  for (short seat = 0; seat < GetMaxPlayers(); ++seat) {
    CFrameworkPlayer* const seated = GetFrameworkPlayer(seat);
    if (!seated || seat == ownSeat) continue;
    msgPlayerEnter known{};
    known.BrandID = seated->getBrandID();
    known.NumberID = seated->getNumberID();
    SendStreamPacket_OnePlayer(user, known);
  }

  if (!looker && m_bIsVideoGame) {
    SendVideoLogin(user);
    SendUserVideoID({}, user);
  }
  OnEnterGame(user, looker);
  SendAdvertisements(user);
  // Tested last, so that nothing a starting game sends can reach the newcomer ahead of the table's
  // data.
  if (!m_bGameInProgress && !looker) TestStartGame();
  return 0;
}

// A leaving player ends in one of three ways: he is removed at once, he gives up early and stays
// on the books as gave up, or he is marked escaped. The last two keep their framework player until
// ArrangePlayer clears it. Lookers just have their leaving announced.
int CFrameworkLogic::onUserWillLeave(RefPtr<IUser> user, int, int) {
  if (!m_pTable) return 0;
  if (!user) {
    m_pTable->debugString("OnUserWillLeave err,pUser is Null");
    return 0;
  }
  m_pTable->debugString("OnUserWillLeave:%s|%d", user->getNickName(), user->getState());
  if (IsLooker(user)) {
    SendLookerLeave(user, {});
    OnLookerExit(user);
    return 0;
  }
  const unsigned int brand = user->getBrandID();
  const unsigned int number = user->getNumberID();
  CFrameworkPlayer* const player = GetFrameworkPlayer(brand, number);
  // Someone already marked has been dealt with, so a second report of his leaving changes nothing
  // and sends nothing.
  if (!player || player->GetPlayState() == PLAYER_STATE_ESCAPED ||
      player->GetPlayState() == PLAYER_STATE_GAVE_UP) {
    return 0;
  }
  ClearUserVideoID(user);
  // During a game, anyone who is not playing in it may go freely. Between games CanPlayerLeave
  // decides, and a refusal there ends in the escaped state below.
  const bool leaves = m_bGameInProgress ? player->GetPlayState() != PLAYER_STATE_PLAYING
                                        : CanPlayerLeave(brand, number) != 0;
  if (leaves) {
    // The notice needs the framework player, so removal comes last. With him gone, the start is
    // tested again for those who remain.
    SendPlayerLeave(brand, number, "正常离开", {});
    OnExitNormal(user);
    RemoveLogicPlayer(brand, number);
    if (!m_bGameInProgress) TestStartGame();
  } else if (m_bGameInProgress && CanExitEarly(brand, number)) {
    SendPlayerLeave(brand, number, "战败离开", {});
    // His leaving is announced now, which is why ArrangePlayer later removes him without a second
    // notice.
    player->SetPlayState(PLAYER_STATE_GAVE_UP);
    OnExitEarly(user);
  } else {
    // No leave notice goes out yet; the seats hear of it from ArrangePlayer, once the game is
    // over.
    player->SetPlayState(PLAYER_STATE_ESCAPED);
    OnExitForc(user);
  }
  return 0;
}

int CFrameworkLogic::onUserWireBreak(RefPtr<IUser> user, int seconds) {
  if (!user) return 0;
  char text[256];
  // Whole minutes are shown, rounded down: 150 seconds read as 2.
  std::snprintf(text, sizeof text, "%s断线,请等待%d分钟.", user->getNickName(), seconds / 60);
  SendHintInfo({}, text, TALK_TYPE_HINT, 64);
  return 0;
}

int CFrameworkLogic::onUpdateUserInfo(RefPtr<IUser> user, int) {
  if (!user || !m_pTable) return 0;
  if (IsLooker(user)) {
    SendLookerData(user, {});
  } else {
    CFrameworkPlayer* const player = GetFrameworkPlayer(user->getSeat());
    // A player who gave up has already been announced as gone, so his data is not sent again.
    if (!player || player->GetPlayState() == PLAYER_STATE_GAVE_UP) return 0;
    RefreshPlayer(*player, user);
    SendPlayerData(player->getBrandID(), player->getNumberID(), {});
    SendPlayerDataEx(player->getBrandID(), player->getNumberID(), {});
  }
  m_pTable->debugString("玩家更新状态");
  return 0;
}

int CFrameworkLogic::onTestSeeerEnter(RefPtr<IUser> user, short, std::string&) {
  if (!user) return 0;
  CFrameworkPlayer* const player = GetFrameworkPlayer(user->getBrandID(), user->getNumberID());
  // Gives 1 to someone without a framework player or whose player has given up; anyone still
  // taking part cannot become a looker.
  return !player || player->GetPlayState() == PLAYER_STATE_GAVE_UP;
}

int CFrameworkLogic::onUserTuoGuanLeave(RefPtr<IUser> user) {
  if (m_pTable) m_pTable->reqRemoveUser(user, 1, 0);
  return 0;
}

// ---- ready and the end of a game ----

int CFrameworkLogic::OnPlayerReady(RefPtr<IUser> user, char*, int) {
  // Turns a seated player into a ready one and may start the game. Lookers, seats out of range, a
  // running game and any state but seated are refused with 0. A second press finds him ready
  // already, so his start is neither reported nor announced twice.
  if (!user || !m_pTable) return 0;
  if (IsLooker(user)) {
    m_pTable->debugString("观战者 %s 发送开始按钮按下消息", user->getNickName());
    return 0;
  }
  if (user->getSeat() < 0 || user->getSeat() >= GetMaxPlayers()) {
    m_pTable->debugString("座位号不对(%s:%d)", user->getNickName(), user->getSeat());
    return 0;
  }
  if (m_bGameInProgress) return 0;
  CFrameworkPlayer* const player = GetFrameworkPlayer(user->getBrandID(), user->getNumberID());
  if (!player) return 0;
  if (player->GetPlayState() != PLAYER_STATE_SEATED) {
    m_pTable->debugString("玩家 %s 状态不对:%d", user->getNickName(), player->GetPlayState());
    return 0;
  }
  m_pTable->reportPlayerStart(user);
  // The refresh and the new state come before the sending, so that the seats receive his current
  // figures and see him as ready.
  RefreshPlayer(*player, user);
  player->SetPlayState(PLAYER_STATE_READY);
  SendPlayerDataEx(player->getBrandID(), player->getNumberID(), {});
  msgPlayerStart start{};
  start.BrandID = player->getBrandID();
  start.NumberID = player->getNumberID();
  SendStreamPacket_AllPlayer(start);
  OnPlayerStart(user);
  // The start is tested once his state is ready and the seats have been told, so a game that
  // begins here follows his start notice.
  TestStartGame();
  return 1;
}

void CFrameworkLogic::ArrangePlayer() {
  // Ends the game for the framework. The flag falls first, and those who stay go back to seated,
  // the one state from which OnPlayerReady accepts a new start.
  m_bGameInProgress = false;
  for (short seat = 0; seat < GetMaxPlayers(); ++seat) {
    CFrameworkPlayer* const player = GetFrameworkPlayer(seat);
    if (!player) continue;
    // The ids are copied out because the player is not to be touched once RemoveLogicPlayer has
    // run; his seat is kept in the same way below.
    const unsigned int brand = player->getBrandID();
    const unsigned int number = player->getNumberID();
    switch (player->GetPlayState()) {
      case PLAYER_STATE_SEATED:
      case PLAYER_STATE_READY:
      case PLAYER_STATE_PLAYING:
        player->SetPlayState(PLAYER_STATE_SEATED);
        break;
      case PLAYER_STATE_ESCAPED:
        // An escaped player has not been announced yet, so his notice goes out before the removal
        // he shares with those who gave up.
        SendPlayerLeave(brand, number, "逃跑", {});
        [[fallthrough]];
      case PLAYER_STATE_GAVE_UP: {
        const short held = player->getSeat();
        RemoveLogicPlayer(brand, number);
        if (m_pTable) m_pTable->occupySeat(held, false);
        break;
      }
      default:
        // In any other state the framework player stays, and the exit hook runs if a user still
        // sits there.
        if (RefPtr<IUser> user = GetPlayerUser(seat)) OnExitNormal(user);
        break;
    }
  }
}

void CFrameworkLogic::UpdatePlayer() {
  for (short seat = 0; seat < GetMaxPlayers(); ++seat) {
    CFrameworkPlayer* const player = GetFrameworkPlayer(seat);
    RefPtr<IUser> user = GetPlayerUser(seat);
    // A seat needs both a framework player and a user; one whose user has gone keeps its last data
    // and is not sent.
    if (!player || !user) continue;
    RefreshPlayer(*player, user);
    SendPlayerData(player->getBrandID(), player->getNumberID(), {});
    SendPlayerDataEx(player->getBrandID(), player->getNumberID(), {});
  }
}
