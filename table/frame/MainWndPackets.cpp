// The frame window: framework packets, player events, the analytics of a
// finished game and the framework senders.
#include "table/frame/MainWnd.h"

#include "GUI/Source/GuiHelpers.h"
#include "app/caches/GameDataCache.h"
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"
#include "app/flow/IFlowStep.h"
#include "app/start/ITKSwitch.h"
#include "app/bridge/SysFunc.h"
#include "app/bridge/UtfText.h"
#include "server/agproexception.h"
#include "server/biosexception.h"
#include "table/frame/FrameCodes.h"
#include "table/area/uiGameInterface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// Message-box flags, in the order they are tested.
constexpr unsigned char MB_HINT = 0x01;
// One byte, Method of msgMessageBox, carries all these bits; the handler takes the first branch
// that matches and ignores the rest.
constexpr unsigned char MB_MOVING = 0x02;
constexpr unsigned char MB_CHAT = 0x04;
constexpr unsigned char MB_HIDDEN_A = 0x08;
constexpr unsigned char MB_HIDDEN_B = 0x10;
constexpr unsigned char MB_PHRASE = 0x20;
constexpr unsigned char MB_TIP = 0x40;
// Unlike the message-box bits, these two are tested independently, so one msgShowBtn can act on
// both.
constexpr unsigned char SHOW_START = 0x01;
constexpr unsigned char SHOW_CHANGE_SEAT = 0x02;
// An EndKind with this value skips the treasure-box step and the stop of the play timing in
// ON_FWXY_msgEnding.
constexpr unsigned int END_KIND_NO_TURN = 1;
constexpr unsigned int EVERY_COLOUR = 0xFFFFFFFF;
// Counted in bytes of the converted UTF-8 text, title and body together, not in characters.
constexpr std::size_t JOINED_TEXT_MAX = 1023;
// Only a record of this brand has its nickname replaced by the locally stored one, and only for
// the own player.
constexpr std::size_t BRAND_RENAMED = 3;
// Marker kept under TDKEY_FIRST_GAME; any other stored value means the first finished game is
// still to be reported.
constexpr int FIRST_GAME_COUNTED = 2;

// A failed conversion yields an empty string, so callers can join results without testing for an
// error.
std::string FromGB(const char* text) {
  std::string out;
  return SysFunc::GB_18030_2000ToUTF_8(text, out) ? out : std::string();
}


// The longest prefix of at most `limit` bytes that ends on a whole GB18030
// character (one, two or four bytes).
std::size_t CutGB(const std::string& text, std::size_t limit) {
  // Walks character by character and stops before the one that would pass the limit. With "A"
  // followed by a two-byte character and a limit of 2, it takes 1 byte, sees 1 + 2 > 2 and returns
  // 1.
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t n = 1;
    if (lead >= 0x81 && at + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[at + 1]);
      // A second byte in the digit range 0x30 to 0x39 marks a four-byte character; with any other
      // second byte it is two bytes long.
      n = (next >= 0x30 && next <= 0x39) ? 4 : 2;
    }
    if (at + n > limit) break;
    at += n;
  }
  // A character cut short at the end of the text still counts with its full length, so `at` can
  // pass the size: the two bytes 0x81 0x30 give 4, and the minimum brings that back to 2.
  return std::min(at, text.size());
}

// Builds the 64-bit key under which m_mapPlayers holds a player; all handlers go through it, so
// ids compare equal whichever packet they came from.
long long IdOf(unsigned int brand, unsigned int number) { return MainWnd::MakeUserID(brand, number); }

}  // namespace

// ---- Reading ----

template <class Record>
bool MainWnd::ReadAndHandle(const char* data, unsigned short length,
                            int (MainWnd::*handler)(const Record&), int& result) {
  // Decodes into a zeroed record and calls the handler only when the bytes fit it exactly. On
  // failure `result` keeps the caller's value and the packet has no effect on the table.
  Record rec{};
  try {
    bistream in(false);
    in.attach(const_cast<char*>(data), length);
    in >> rec;
    // Leftover bytes mean the sender's layout differs from this one, so the fields already read
    // can't be relied on. A packet 2 bytes longer than its record is dropped whole.
    if (in.avail() != 0) {
      WriteLog(0, "Framework packet %d: %ld bytes too many, dropped", Record::TYPE, in.avail());
      return false;
    }
  } catch (const biosexception&) {
    WriteLog(0, "Framework packet %d: unreadable record of %u bytes, dropped", Record::TYPE,
             length);
    return false;
  } catch (const agproexception&) {
    // Caught apart from the stream errors only to log another cause; in both cases the exception
    // stops here and the packet is skipped.
    WriteLog(0, "Framework packet %d: overlong text in %u bytes, dropped", Record::TYPE, length);
    return false;
  }
  // The handler runs outside the try block, so an exception thrown by the handler itself is not
  // logged as a damaged packet.
  result = (this->*handler)(rec);
  return true;
}

// Picks the record type by packet number and lets ReadAndHandle decode and dispatch it. The bool
// that comes back is ignored: an unknown type and a dropped record both return 0, the same as a
// handled one.
int MainWnd::OnPacketFramework(unsigned short type, const char* data, unsigned short length) {
  int result = 0;
  // A null pointer must not be paired with a length, or the stream would read from it.
  if (!data) length = 0;
  switch (type) {
    case msgMessageBox::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgMessageBox, result); break;
    case msgTableData::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgTableData, result); break;
    case msgPlayerItem::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgPlayerItem, result); break;
    case msgPlayerData::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgPlayerData, result); break;
    case msgPlayerDataEx::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgPlayerDataEx, result); break;
    case msgPlayerEnter::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgPlayerEnter, result); break;
    case msgPlayerLeave::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgPlayerLeave, result); break;
    case msgPlayerStart::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgPlayerStart, result); break;
    case msgPlayerTimer::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgPlayerTimer, result); break;
    case msgStarted::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgStarted, result); break;
    case msgEnding::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgEnding, result); break;
    case msgQueryAction::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgQueryAction, result); break;
    case msgReplyAction::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgReplyAction, result); break;
    case msgShowBtn::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgShowBtn, result); break;
    case msgAdUrl::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgAdUrl, result); break;
    case msgTalkMsg::TYPE: ReadAndHandle(data, length, &MainWnd::ON_FWXY_msgTalkMsg, result); break;
    default: break;
  }
  return result;
}

// ---- Handlers ----

int MainWnd::ON_FWXY_msgMessageBox(const msgMessageBox& rec) {
  const long long id = IdOf(rec.BrandID, rec.NumberID);
  const std::string whole = FromGB(rec.Title) + FromGB(rec.Text);
  // The limit is applied after conversion, because GB18030 and UTF-8 lengths differ.
  const std::string joined = whole.substr(0, UtfText::wholePrefixBytes(whole, JOINED_TEXT_MAX));
  const unsigned char flags = rec.Method;
  // The first match wins: 0x05 shows the hint and no chat. A phrase is tested before the two
  // hidden bits, and those come before the tip, so 0x48 shows nothing while 0x40 shows the tip. A
  // value of 0 shows nothing either.
  if (flags & MB_HINT) {
    ShowDialogHint(true, "HINT", joined);
  } else if (flags & MB_MOVING) {
    PushMovingMsg(joined);
  } else if (flags & MB_CHAT) {
    // A chat line with id 0 goes to the moving messages as well as to the chat.
    if (id == 0) PushMovingMsg(joined);
    ShowChat(EVERY_COLOUR, joined, id);
  } else if (flags & MB_PHRASE) {
    // Here the text field holds a decimal phrase number, "12" giving 12; text that doesn't start
    // with a number gives 0.
    ShowTalk(EVERY_COLOUR, static_cast<short>(std::strtol(rec.Text, nullptr, 10)), id);
  } else if ((flags & (MB_HIDDEN_A | MB_HIDDEN_B)) || !(flags & MB_TIP)) {
    // not shown at the client
  } else {
    ShowTipInfo(true, joined);
  }
  return 0;
}

int MainWnd::ON_FWXY_msgTableData(const msgTableData& rec) {
  // The values are assigned by position, so their order has to follow the field order of
  // m_TableData.
  m_TableData = {rec.GameID, rec.RoomID, rec.TableID, rec.RoomMode, rec.PlayType, rec.Reserved};
  return 0;
}

int MainWnd::ON_FWXY_msgPlayerItem(const msgPlayerItem&) { return 0; }

int MainWnd::ON_FWXY_msgPlayerData(const msgPlayerData& rec) {
  // This packet and msgPlayerDataEx share OnUserReset; the null argument tells it which half of
  // the player's data is left as it was.
  OnUserReset(IdOf(rec.BrandID, rec.NumberID), &rec, nullptr);
  return 0;
}

int MainWnd::ON_FWXY_msgPlayerDataEx(const msgPlayerDataEx& rec) {
  OnUserReset(IdOf(rec.BrandID, rec.NumberID), nullptr, &rec);
  return 0;
}

int MainWnd::ON_FWXY_msgPlayerEnter(const msgPlayerEnter& rec) {
  const long long id = IdOf(rec.BrandID, rec.NumberID);
  OnUserEnter(id, rec.Relink);
  long long self = 0;
  // The time points are taken for the own enter at an online table, not for those of other
  // players.
  if (GetSelfUserID(self) && id == self && IsOnlineGame()) {
    IDataCollect::Get().pushTimePoint1("游戏");
    IDataCollect::Get().pushTimePoint2("进游");
  }
  return 0;
}

int MainWnd::ON_FWXY_msgPlayerLeave(const msgPlayerLeave& rec) {
  OnUserLeave(IdOf(rec.BrandID, rec.NumberID), rec.Reason);
  return 0;
}

int MainWnd::ON_FWXY_msgPlayerStart(const msgPlayerStart& rec) {
  OnUserStart(IdOf(rec.BrandID, rec.NumberID), rec.Value);
  return 0;
}

int MainWnd::ON_FWXY_msgPlayerTimer(const msgPlayerTimer& rec) {
  OnUserTimer(IdOf(rec.BrandID, rec.NumberID), rec.Value1, rec.Seconds);
  return 0;
}

// Puts the window into the playing state: waiting for a match ends, the three pre-game buttons go,
// and online the play timing starts. ON_FWXY_msgEnding is the counterpart.
int MainWnd::ON_FWXY_msgStarted(const msgStarted&) {
  m_fBoxStepElapsed = 0;
  m_bGameStarted = true;
  ObtainLogBOxInfo("starttiming");
  if (IsMatchMode() || IsZQMatchMode()) {
    m_bMatchWaiting = false;
    WaitForMatchStart(false);
  }
  ShowBtn("KW_BTN_CONTINUE_MATCH", 0, 1);
  ShowBtn("KW_BTN_START_GAME", 0, 1);
  ShowBtn("KW_BTN_CHANGE_SEAT", 0, 1);
  if (IsOnlineGame()) {
    IDataCollect::Get().pushSituation("开始");
    IDataCollect::Get().TalKingDataNewPlayer("游戏大厅", "(游戏开始)");
    IDefend::Get().OnStartTiming();
  }
  return 0;
}

int MainWnd::ON_FWXY_msgEnding(const msgEnding& rec) {
  m_fBoxStepElapsed = 0;
  m_bGameStarted = false;
  // The confirmation holds for one game: OnUserStart sets it again when the next start of the own
  // player arrives.
  m_bStartConfirmed = false;
  ObtainLogBOxInfo("endtiming");
  // A bank refresh asked for earlier is carried out now; clearing the flag keeps the next ending
  // from repeating the request.
  if (m_bBankRefreshPending) {
    reqBankInfo();
    m_bBankRefreshPending = false;
  }
  // Online endings other than EndKind 1 queue the "addturn" step and mark the box draw as pending
  // before the play timing stops.
  if (rec.EndKind != END_KIND_NO_TURN && IsOnlineGame()) {
    m_strBoxStep = "addturn";
    IFlowStep::Get().LoadTempSession();
    GameDataCache::sharedCache()->getTreasureBox().lotteryState = FrameCodes::kBoxDrawPending;
    IDefend::Get().OnStopTiming();
  }
  // Between two match games the window goes back to waiting; the next msgStarted or the own leave
  // clears m_bMatchWaiting.
  if (IsMatchMode()) {
    ShowBtn("KW_BTN_CONTINUE_MATCH", 1, 1);
    CalibrationMatchTime(2, -1);
    m_bMatchWaiting = true;
  }
  CountFinishedGame();
  return 0;
}

int MainWnd::ON_FWXY_msgQueryAction(const msgQueryAction& rec) {
  if (m_lpGameArea)
    m_lpGameArea->OnQueryAction(IdOf(rec.AskerBrandID, rec.AskerNumberID),
                                IdOf(rec.TargetBrandID, rec.TargetNumberID), rec.QueryKind,
                                rec.Value);
  return 0;
}

int MainWnd::ON_FWXY_msgReplyAction(const msgReplyAction& rec) {
  // Here the answering user comes first and the asker second, so the asker's place differs from
  // that in OnQueryAction.
  if (m_lpGameArea)
    m_lpGameArea->OnReplyAction(IdOf(rec.AnswerBrandID, rec.AnswerNumberID),
                                IdOf(rec.AskerBrandID, rec.AskerNumberID), rec.QueryKind,
                                rec.Answer);
  return 0;
}

int MainWnd::ON_FWXY_msgShowBtn(const msgShowBtn& rec) {
  // A non-zero answer means the area has dealt with the buttons itself, and nothing below runs.
  if (m_lpGameArea && m_lpGameArea->OnShowBtn(rec.Flags) != 0) return 0;
  const bool match = IsMatchMode() || IsZQMatchMode();
  // At an ordinary online table Flags 1 shows both buttons. In an online match it shows no start
  // button and hides the seat change; with Flags 3 the next test shows the seat change again.
  if (rec.Flags & SHOW_START) {
    if (!match) ShowBtn("KW_BTN_START_GAME", 1, 1);
    if (IsOnlineGame()) ShowBtn("KW_BTN_CHANGE_SEAT", match ? 0 : 1, 1);
  }
  if (rec.Flags & SHOW_CHANGE_SEAT) ShowBtn("KW_BTN_CHANGE_SEAT", 1, 1);
  // Arranged last, once the visibility of the buttons is settled.
  ArrangeCfgGui(std::string(), "KW_BUFFER_ENTER_BTNS");
  return 0;
}

int MainWnd::ON_FWXY_msgAdUrl(const msgAdUrl&) { return 0; }

int MainWnd::ON_FWXY_msgTalkMsg(const msgTalkMsg& rec) {
  // The area is told first, but its answer isn't looked at: the window shows the phrase in either
  // case.
  const long long id = IdOf(rec.BrandID, rec.NumberID);
  // The word at 1 carries the colour, the last one the phrase.
  if (m_lpGameArea) m_lpGameArea->OnTalkMsg(id, rec.TalkKind, rec.PhraseNo, rec.TalkValue);
  ShowTalk(rec.PhraseNo, rec.TalkValue, id);
  return 0;
}

// ---- Analytics of a finished game ----

void MainWnd::CountFinishedGame() {
  IDataCollect& data = IDataCollect::Get();
  // The new-user event is sent once per stored marker: the first finished game writes 2 under the
  // key, and later games skip the block.
  if (SysFunc::LoadIntData("TDKEY_FIRST_GAME") != FIRST_GAME_COUNTED) {
    std::map<std::string, std::string> params;
    if (const GameDataCache* cache = GameDataCache::sharedCache())
      params["登录渠道"] = cache->getChannelType();
    std::string version;
    // The version parameter is sent even when the lookup fails, then as an empty string; the
    // channel is left out if there is no cache.
    if (!SysFunc::GetBundleVersion(version)) version.clear();
    params["版本号"] = version;
    ITKSwitch::Get().onCustomTimesEveQX("80010", "有效新用户", params);
    SysFunc::SaveIntData("TDKEY_FIRST_GAME", FIRST_GAME_COUNTED);
  }
  data.AddGameTimes();
  // The branches differ in the texts they push, and the online one also reports the stored room
  // group as a number.
  if (IsOnlineGame()) {
    data.pushTimes("联机结算", "", false, "");
    data.pushTimes("场游戏次数", std::to_string(SysFunc::LoadIntData("TDKEY_ROOM_GROUPID")), false,
                   "");
    data.pushTimes("单次事件", "联机结算", false, "");
  } else {
    data.pushTimes("单机结算", "", false, "");
    data.pushTimes("单次事件", "单机结算", false, "");
  }
  data.TalKingDataNewPlayer("游戏大厅", "(游戏结算)");
}

// ---- Player events ----

void MainWnd::OnUserEnter(long long id, unsigned char value) {
  // The area must hear of the enter first, since the loop below asks it for scores that this call
  // may have set up.
  if (m_lpGameArea) m_lpGameArea->OnPlayerEnter(static_cast<unsigned long long>(id), static_cast<signed char>(value));
  // An enter may give the seats the scores the area shows of its own (the
  // single-player beans, read at the first one): the faces follow them.
  for (const auto& [user, player] : m_mapPlayers) {
    long long shown = 0;
    if (player->getState() != GCFW::IPLAYER::STATE_LOOKER && m_lpGameArea &&
        m_lpGameArea->GetShownScore(player->getSeat(), shown))
      ShowFaceInfo(user, true);
  }
  // Ordinary tables stop here. In the match modes the client reports itself ready without a button
  // press; the id isn't tested, so an enter of any user leads to SetReadyStart.
  if (!IsMatchMode() && !IsZQMatchMode()) return;
  ShowBtn("KW_BTN_CONTINUE_MATCH", 0, 1);
  SetReadyStart();
  if (IsZQMatchMode()) {
    // The player may not be in the map yet, because an enter creates no entry; only OnUserReset
    // does.
    if (PlayerLibrary* player = FindPlayer(id)) {
      if (GUI* face = GetCfgGui(std::string(), "KW_PLAYER_FACE_" + std::to_string(player->getSeat())))
        face->SetCapture(FALSE);
    }
  }
}

void MainWnd::OnUserStart(long long id, unsigned int value) {
  if (m_lpGameArea) m_lpGameArea->OnPlayerStart(static_cast<unsigned long long>(id), value);
  const PlayerLibrary* player = FindPlayer(id);
  long long self = 0;
  // The area hears of every start, but the window reacts only to that of the own player, and only
  // if seated. An unknown id ends here too.
  if (!player || player->getState() == GCFW::IPLAYER::STATE_LOOKER || !GetSelfUserID(self) ||
      id != self)
    return;
  SetRender("KW_BTN_START_GAME", 0, 0);
  // SetReadyStart only sends the request; this flag is set when the server's msgPlayerStart for
  // the own player comes back.
  m_bStartConfirmed = true;
  if (IsOnlineGame()) {
    IDataCollect::Get().pushTimePoint1("开始的回应");
    IDataCollect::Get().TalKingDataNewPlayer("游戏大厅", "(玩家准备成功)");
  }
}

void MainWnd::OnUserTimer(long long id, unsigned int value, unsigned int seconds) {
  if (m_lpGameArea) m_lpGameArea->OnPlayerTimer(static_cast<unsigned long long>(id), value, seconds);
}

// Creates or updates a player from one of the two data packets; the record whose pointer is null
// stays untouched.
void MainWnd::OnUserReset(long long id, const msgPlayerData* data, const msgPlayerDataEx* ex) {
  long long self = 0;
  const bool isSelf = GetSelfUserID(self) && id == self;
  // The own record has to come first. While the map is empty, records of others are dropped, which
  // also holds after the own leave has cleared it.
  if (m_mapPlayers.empty() && !isSelf) return;
  // The index operator inserts an empty pointer for an unknown id, so a null slot means a new
  // player.
  std::unique_ptr<PlayerLibrary>& slot = m_mapPlayers[id];
  if (!slot) {
    slot = std::make_unique<PlayerLibrary>();
    slot->SetLpGameInterface(m_lpGameArea);
  }
  PlayerLibrary& player = *slot;
  if (data) {
    // Works on a copy, since the nickname may be replaced and the packet record is const.
    msgPlayerData rec = *data;
    std::string name;
    // The stored rename has priority; the current name is read only if there is no rename. If
    // neither can be loaded or converted, the server's nickname stays.
    if (isSelf && rec.BrandID == BRAND_RENAMED &&
        (SysFunc::LoadStringData("KW_DATA_CUR_RENAME", name) ||
         SysFunc::LoadStringData("KW_DATA_CUR_NAME", name))) {
      std::string gb;
      if (SysFunc::UTF_8ToGB_18030_2000(name.c_str(), gb)) {
        // One byte is kept for the terminator. In a field of 8 bytes the limit is 7, so four
        // two-byte characters are cut to three, 6 bytes.
        const std::size_t n = CutGB(gb, sizeof rec.NickName - 1);
        // Clearing the whole field first puts the terminator after the copied bytes and removes
        // the rest of a longer old name.
        std::memset(rec.NickName, 0, sizeof rec.NickName);
        std::memcpy(rec.NickName, gb.data(), n);
      }
    }
    player.SetPlayerData(rec);
  }
  if (ex) player.SetPlayerDataEx(*ex);
  if (isSelf && IsOnlineGame())
    SysFunc::SaveStringData("KW_DATA_CUR_SCORE", std::to_string(player.getPlayTypeScore()).c_str());
  // The data is stored by now in any case; a non-zero answer only keeps the window from drawing
  // the face and the sign.
  if (m_lpGameArea && m_lpGameArea->OnPlayerData(static_cast<unsigned long long>(id), 0) != 0) return;
  if (player.getState() != GCFW::IPLAYER::STATE_LOOKER) {
    ShowFaceInfo(id, true);
    ShowSignMobile(id, true);
  }
}

void MainWnd::ForgetPlayer(long long id) {
  const auto it = m_mapPlayers.find(id);
  if (it == m_mapPlayers.end()) return;
  // The face and the sign are taken down while the player is still in the map; lookers have
  // neither.
  if (it->second->getState() != GCFW::IPLAYER::STATE_LOOKER) {
    ShowFaceInfo(id, false);
    ShowSignMobile(id, false);
  }
  m_mapPlayers.erase(it);
}

void MainWnd::OnUserLeave(long long id, const std::string& text) {
  // A non-zero answer leaves everything as it is, including the player's entry in the map.
  if (m_lpGameArea && m_lpGameArea->OnPlayerLeave(static_cast<unsigned long long>(id), text) != 0)
    return;
  long long self = 0;
  if (GetSelfUserID(self) && id == self) {
    // When the own player leaves, the whole table is emptied. The loop takes the first entry anew
    // each time, because ForgetPlayer erases the one it is given.
    ShowBtn("KW_BTN_START_GAME", 0, 1);
    ShowBtn("KW_BTN_CHANGE_SEAT", 0, 1);
    while (!m_mapPlayers.empty()) ForgetPlayer(m_mapPlayers.begin()->first);
    if (IsMatchMode()) {
      ShowBtn("KW_BTN_CONTINUE_MATCH", 0, 1);
      CalibrationMatchTime(2, -1);
      m_bMatchWaiting = false;
    }
  } else {
    ForgetPlayer(id);
  }
  // Reached after the own leave and after that of others, but not when the area has taken the
  // leave over.
  OnMatchPlayerLeft();
}

// ---- Senders ----

template <class Record>
void MainWnd::SendPacketToServer(const Record& rec) {
  // Each send writes into the same m_sendBuffer from its start, so it must be large enough for the
  // record. The length sent is what the stream wrote, which need not equal sizeof(Record).
  bostream out(false);
  out.attach(m_sendBuffer.data(), sizeof(Record));
  out << rec;
  SendPacket(Record::TYPE, m_sendBuffer.data(), static_cast<unsigned short>(out.length()));
}

// The template's body is in this source file, so the types that other sources send have to be
// instantiated here or they would not link.
template void MainWnd::SendPacketToServer<msgMessageBox>(const msgMessageBox&);
template void MainWnd::SendPacketToServer<msgTalkMsg>(const msgTalkMsg&);

// This record writes its fields one by one: brand, number and value, 3 x 4 = 12 bytes in that
// order. A specialization has to be declared before its first use, which is in SetReadyStart
// below.
template <>
void MainWnd::SendPacketToServer<msgPlayerStart>(const msgPlayerStart& rec) {
  bostream out(false);
  out.attach(m_sendBuffer.data(), sizeof(msgPlayerStart));
  for (const unsigned int word : {rec.BrandID, rec.NumberID, rec.Value})
    out.write_care_endian(reinterpret_cast<const char*>(&word), sizeof word);
  SendPacket(msgPlayerStart::TYPE, m_sendBuffer.data(), static_cast<unsigned short>(out.length()));
}

// Returns false only when the play-time limit of an online table is exceeded, and then nothing is
// sent or counted.
bool MainWnd::SetReadyStart() {
  if (IsOnlineGame()) {
    if (IDefend::Get().IsDefendOverTimes()) return false;
    IDataCollect::Get().pushTimePoint1("开始");
    IDataCollect::Get().pushTimePoint2("开始");
  }
  IDataCollect::Get().pushFirstAct(IsOnlineGame() ? "联网" : "单机", "开始");
  msgPlayerStart rec{};
  rec.BrandID = static_cast<unsigned>(m_nSelfBrandID);
  rec.NumberID = static_cast<unsigned>(m_nSelfNumberID);
  rec.Value = 0;
  SendPacketToServer(rec);
  return true;
}

// Nothing calls them, and the server reads packets 12 and 13 as lookers'
// watch requests, so they only check that both users are at the table.
bool MainWnd::SendQueryAction(long long first, long long second, unsigned int, unsigned int) {
  return FindPlayer(first) && FindPlayer(second);
}

bool MainWnd::SendReplyAction(long long first, long long second, unsigned int, unsigned int) {
  return FindPlayer(first) && FindPlayer(second);
}
