// uiMain: the periodic matches — the lobby's answers about them, the
// countdown lines of the room list and the match information panel.
#include "lobby/main/uiMain.h"

#include "lobby/main/ZQMatchCodes.h"
#include "lobby/sites/uiSitePanel.h"

#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/start/IDataCollect.h"

#include "GUI/Source/uiBMText.h"
#include "table/widgets/uiButton.h"

#include "platform/engine/core/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr const char* SITE_PANEL = "KW_SITE_PANEL";
constexpr const char* MATCH_PANEL = "KW_ZQMATCHINFO_PANEL_BACK";
constexpr const char* SIGNUP_COUNT = "ZQMatchSignupCnt";

// The answer types of the lobby.
constexpr int ANSWER_SIGNED_UP = 1;
constexpr int ANSWER_CANCELLED = 2;
constexpr int ANSWER_REFUSED = 3;
constexpr int ANSWER_SERVER_TIME = 4;
constexpr int ANSWER_RECOUNT = 5;
constexpr int ANSWER_INFO = 11;

using namespace zqmatch;

// A whole decimal number of seconds; false for anything else.
bool ParseSeconds(const std::string& text, long long& seconds) {
  // strtoll alone would skip leading blanks and accept a plus sign, so the first character is
  // checked here: " 12" and "+12" both fail.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
    return false;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // The end pointer must reach the end of the text: "12a" stops at the a, and a lone "-" converts
  // nothing. The caller's seconds stay untouched on every failure.
  if (errno == ERANGE || end != text.c_str() + text.size() ||
      !(std::isdigit(static_cast<unsigned char>(text.back()))))
    return false;
  seconds = value;
  return true;
}

// All three values are passed whatever the format uses, as snprintf ignores surplus arguments. The
// parameters widen smaller integers to long long, so a format may hold at most three conversions,
// all of the lld kind. Longer text is cut to 63 bytes.
std::string Format(const char* format, long long a, long long b, long long c) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// "%d-%.2d-%.2d %.2d:%.2d" of the seconds in local time.
std::string LocalTime(long long seconds) {
  const std::time_t at = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&at, &local)) return "";
  char text[64];
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01.
  std::snprintf(text, sizeof text, "%d-%.2d-%.2d %.2d:%.2d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min);
  return text;
}

void SetRowText(uiBMText* label, const std::string& text) {
  // The length handed over is in bytes, not characters, which matters for the Chinese texts. A row
  // without a label is passed over.
  if (label) label->SetText(text.c_str(), static_cast<UINT>(text.size()));
}

void ShowButton(GUI* button, bool show) {
  if (button) button->SetRender(show ? TRUE : FALSE);
}

// The row's two extra buttons: sign up shown, or cancel shown.
void ShowSignUpButtons(uiSitePanel& panel, unsigned row, bool signedUp) {
  ShowButton(panel.GetBtnEx(ROW_SIGN_UP, row), !signedUp);
  ShowButton(panel.GetBtnEx(ROW_CANCEL, row), signedUp);
}

const char* StartTypeText(int type) {
  switch (type) {
    case 1:
      return "定时开赛";
    case 2:
      return "定人开赛";
    case 3:
      return "人满或定时开赛";
    default:
      // Null tells ShowZQMatchInfo to leave the label as it stands.
      return nullptr;
  }
}

const char* SignupTypeText(int type) {
  switch (type) {
    case 1:
      return "无";
    case 2:
      return "财富";
    case 3:
      return "道具";
    case 4:
      return "第三方扣费";
    default:
      return nullptr;
  }
}

}  // namespace

// Returns 1 for every type, known or not, except that a sign-up or cancel answer returns 0 when
// the site panel is absent.
int uiMain::OnRespZQMatchInfo(int type, const std::string& text) {
  switch (type) {
    case ANSWER_INFO:
      ShowLoading(0, 0, LOAD_ENTERING);
      if (m_bMatchInfoPending) {
        // The flag is cleared before the rooms are shown, so another such answer only hides the
        // loading sign unless a new request sets it again.
        m_bMatchInfoPending = false;
        std::vector<RoomInfoX> rooms;
        // This also fills m_vecGroupRoomIndexes, through which ShowZQMatchInfo later turns a row
        // into a room.
        GameDataCache::sharedCache()->getRoomInfoByGroupIndex(m_nCurGroupIndex, rooms,
                                                              m_vecGroupRoomIndexes);
        ShowRoomsPanel(std::list<RoomInfoX>(rooms.begin(), rooms.end()), true);
      }
      break;
    case ANSWER_SERVER_TIME:
      OnZQMatchServerTime(text);
      break;
    case ANSWER_RECOUNT:
      ShowZQMatchStartCountdown();
      break;
    case ANSWER_SIGNED_UP:
    case ANSWER_CANCELLED:
      return OnZQMatchSignUp(type == ANSWER_SIGNED_UP);
    case ANSWER_REFUSED:
      ShowLoading(0, 0, LOAD_ENTERING);
      if (!text.empty()) ShowMessageBox("", text, 1, 0);
      break;
    default:
      break;
  }
  return 1;
}

void uiMain::OnZQMatchServerTime(const std::string& text) {
  if (text.empty()) return;
  long long now = 0;
  if (!ParseSeconds(text, now)) {
    engine::Log::write("[Match] >> 服务器时间无法读取,已丢弃");
    return;
  }
  // The time is kept before the countdown runs below, because that compares it with the end of
  // running matches.
  m_llZQMatchSvrTime = now;
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  std::vector<int> ids;
  lobby.getZQMatchIds(ids);
  for (const int id : ids) {
    ZQMatchInfo match;
    // Matches that have already started keep whatever count they had. With a start of 1000 and a
    // server time of 940 the count becomes 60, and the countdown call below at once lowers it to
    // 59.
    if (lobby.getZQMatchInfo(id, match) && ZQMatchStart(match) > now)
      m_mapZQMatchSecondsToStart[id] = ZQMatchStart(match) - now;
  }
  ShowZQMatchStartCountdown();
}

int uiMain::OnZQMatchSignUp(bool signedUp) {
  ShowLoading(0, 0, LOAD_ENTERING);
  LCCFunc::SetText("MatchInfoText", signedUp ? "报名成功,谢谢您的参与!" : "取消报名成功");
  LCCFunc::SetRender("ZQMatchMsgBox", 1);
  auto* panel = dynamic_cast<uiSitePanel*>(GetCfgGui(SITE_PANEL));
  // The message box is already up at this point, so the user sees the result even without the room
  // list.
  if (!panel) return 0;
  const auto row = static_cast<unsigned>(m_nCurRoomIndex);
  GUI* signUp = panel->GetBtnEx(ROW_SIGN_UP, row);
  GUI* cancel = panel->GetBtnEx(ROW_CANCEL, row);
  // The pair is switched only if the row has both buttons, so a row never ends up with one of them
  // changed alone.
  if (signUp && cancel) ShowSignUpButtons(*panel, row, signedUp);
  IDataCollect::Get().TalKingDataNewPlayer("比赛场", signedUp ? "(比赛报名成功)" : "(取消报名成功)");
  return 1;
}

// Writes the state line, the info line and the buttons of each match row in the current group.
// Every call takes one second off the count of an open match, so it is a clock tick as well as a
// redraw, and extra calls make the countdown run fast. Rows without a match id, or whose match is
// not cached, are skipped.
void uiMain::ShowZQMatchStartCountdown() {
  GameDataCache& game = *GameDataCache::sharedCache();
  std::vector<RoomInfoX> rooms;
  std::vector<int> indexes;
  auto* panel = dynamic_cast<uiSitePanel*>(GetCfgGui(SITE_PANEL));
  if (!game.getRoomInfoByGroupIndex(m_nCurGroupIndex, rooms, indexes) || !panel) return;
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    GameDataCache::TextMap ext;
    game.getRoomExtOfGroup(m_nCurGroupIndex, static_cast<int>(i), ext);
    const auto found = ext.find("matchid");
    if (found == ext.end() || found->second.empty()) continue;
    const int id = std::atoi(found->second.c_str());
    ZQMatchInfo match;
    if (!lobby.getZQMatchInfo(id, match)) continue;
    std::string state;
    std::string info;
    // The reference changes the stored count itself. An id with no count yet gets a new entry of
    // 0, which the open branch lowers to -1 and resets, leaving the row blank.
    long long& toStart = m_mapZQMatchSecondsToStart[id];
    if (match.state == MATCH_OPEN) {
      if (--toStart < 0) {
        info = " ";
        toStart = 0;
      } else {
        state = "比赛开始倒计时";
        // A stored 3726 is lowered to 3725 and shows 01:02:05: 3725 / 3600 is 1, 62 % 60 is 2 and
        // 3725 % 60 is 5. A count of 0 still shows as 00:00:00; the next call blanks it.
        info = Format("%.2lld:%.2lld:%.2lld", toStart / 3600, toStart / 60 % 60, toStart % 60);
      }
    } else {
      info = " ";
      toStart = 0;
      if (match.state == MATCH_RUNNING || match.state == MATCH_RUNNING_FULL) {
        // The comparison uses the last time the server sent, which this countdown does not
        // advance.
        if (m_llZQMatchSvrTime < ZQMatchEnd(match)) {
          RoomInfoX room;
          // Leaving here keeps the row's old texts and buttons, though its count is already 0.
          if (i >= indexes.size() || !game.getRoomInfo(indexes[i], room)) continue;
          state = "比赛进行中";
          info = Format("人数:%lld/%lld", room.playerCount, match.maxPlayers, 0);
        } else {
          state = "比赛已经结束";
          // The ended state is written back to the cache, so later calls reach the ended branch
          // without comparing times.
          match.state = MATCH_ENDED;
          lobby.setZQMatchInfo(id, match);
        }
      } else if (match.state == MATCH_ENDED) {
        state = "比赛已经结束";
      } else if (match.state == MATCH_CLOSED || match.state == MATCH_SHUT) {
        state = "比赛已经关闭";
      }
    }
    const auto row = static_cast<unsigned>(i);
    SetRowText(panel->GetTextMatchStateInfo(row), state);
    SetRowText(panel->GetTextMatchInfo(row), info);
    // A nonzero subid is taken as signed up, which shows the cancel button and hides the sign-up
    // one.
    ShowSignUpButtons(*panel, row, lobby.getZQMatchSubid(id) != 0);
  }
}

void uiMain::ShowZQMatchInfo(signed char show) {
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  ZQMatchInfo match;
  GUI* panel = GetCfgGui(MATCH_PANEL);
  if (!lobby.getZQMatchInfo(lobby.getZQMatchid(), match) || !panel) return;
  if (!show) {
    panel->SetRender(FALSE);
    return;
  }
  RoomInfoX room;
  // m_nCurRoomIndex is a row of the group, not a room index, so it is range checked and then
  // mapped. If that fails the room name keeps its earlier text.
  if (m_nCurRoomIndex >= 0 && static_cast<std::size_t>(m_nCurRoomIndex) < m_vecGroupRoomIndexes.size() &&
      GameDataCache::sharedCache()->getRoomInfo(m_vecGroupRoomIndexes[m_nCurRoomIndex], room))
    SetMatchText("ZQMatchRoomName", room.text);
  SetMatchText("ZQMatchStartTime", LocalTime(ZQMatchStart(match)));
  SetMatchText("ZQMatchEndTime", LocalTime(ZQMatchEnd(match)));
  if (const char* text = StartTypeText(match.startType)) SetMatchText("ZQMatchType", text);
  SetMatchText("ZQMatchChangeSeatRule", Format("每%lld局轮换位置", match.games, 0, 0));
  // breakTime is in seconds and the division drops the rest, so 90 shows as 1 minute.
  SetMatchText("ZQMatchRestTime", Format("%lld分钟", match.breakTime / 60, 0, 0));
  SetMatchText("ZQMatchPlayerLimite", Format("%lld-%lld人", match.minPlayers, match.maxPlayers, 0));
  if (const char* text = SignupTypeText(match.kind)) SetMatchText("ZQMatchSignupType", text);
  // The amount of the fee is read from signupType, while the kind of fee above comes from kind.
  // Zero or less shows as free.
  SetMatchText("ZQMatchSignupFee",
               match.signupType > 0 ? Format("%lld", match.signupType, 0, 0) : std::string("免费"));
  // The texts and the count are filled while the panel may still be hidden, and only then is it
  // shown.
  UpDateZQMatchSignupPlayerCnt();
  panel->SetRender(TRUE);
}

void uiMain::UpDateZQMatchSignupPlayerCnt() {
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  const int id = lobby.getZQMatchid();
  ZQMatchInfo match;
  // The match is looked up again by the current id, so this can run without ShowZQMatchInfo before
  // it.
  if (!lobby.getZQMatchInfo(id, match) || !GetCfgGui(SIGNUP_COUNT)) return;
  SetMatchText(SIGNUP_COUNT, Format("%lld/%lld", lobby.getSignupPlayerCnt(id), match.maxPlayers, 0));
}

void uiMain::SetMatchText(const char* key, const std::string& text) {
  if (GetCfgGui(key)) LCCFunc::SetText(key, text);
}

// The close of sign-up is the start of the match, both for the countdown and for the panel.
long long uiMain::ZQMatchStart(const ZQMatchInfo& match) { return match.signupEnd; }

// The end is read from matchBegin, whatever that name suggests; the running check and the panel's
// end time both rest on it.
long long uiMain::ZQMatchEnd(const ZQMatchInfo& match) { return match.matchBegin; }
