// The table scene's root: the lobby's and the web services' answers and
// the child commands of the table.
#include "table/scene/uiMainView.h"

#include "table/frame/IMainView.h"
#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiZoumadeng.h"

#include "app/flow/CSceneFlow.h"
#include "app/caches/GameCacheRecords.h"
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"
#include "app/flow/IFlowScreen.h"
#include "app/flow/IFlowStep.h"
#include "app/start/ILobby.h"
#include "app/flow/ISceneFlow.h"
#include "app/caches/LobbyCacheRecords.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/bridge/SysFunc.h"

#include "GUI/Source/GuiHelpers.h"
#include "config/EventChildCmd.h"

#include <cstdlib>
#include <cstring>

namespace {

// The room answers (OnRespRoom) the table acts on.
enum RoomAnswer : int { ROOM_MESSAGE = 1, ROOM_HINT_LAST = 8, ROOM_STOOD_UP = 9, ROOM_LEFT = 10 };

// The continuous match's answers (OnRespCXMatchInfo).
enum CXMatchAnswer : int {
  // The codes are sent as plain ints, so a value outside this list falls to the default branch in
  // OnRespCXMatchInfo and changes nothing.
  CX_LEFT = -1,
  CX_RANK = 1,
  CX_AWARD_POOL = 2,
  CX_PRIZE_TIME = 3,
  CX_REST_TIME = 4,
  CX_BROADCAST = 5,
  CX_PLAYER_INFO = 6,
};

// The periodic match's answers (OnRespZQMatchInfo).
enum ZQMatchAnswer : int {
  ZQ_LEFT = -1,
  ZQ_SERVER_TIME = 4,
  ZQ_RANK = 6,
  ZQ_BROADCAST = 7,
  ZQ_CONTINUE = 8,
  ZQ_WAIT_PANEL = 9,
  ZQ_PLAYER_INFO = 10,
  ZQ_REST_TIME = 12,
};

// The requests a temporary session was asked for (the game data cache's
// session purpose).
enum SessionPurpose : int { PURPOSE_NONE = 0, PURPOSE_LINE_BOX = 2, PURPOSE_RECHARGE = 3, PURPOSE_DEFEND = 6 };

// Keys of the stored settings. The two city keys are only beginnings: OnRespUserInfoEx appends a
// player's numeric id to them.
constexpr const char* SCORE_SETTING = "KW_DATA_CUR_SCORE";
constexpr const char* CITY_SETTING = "KW_DATA_CUR_CITY";
constexpr const char* PRO_CITY_SETTING = "USERINFOEX_PRO_CITY_";
// An upper bound on the text's length, not on its value: ten digits may exceed an int, which does
// no harm as the id is used only as text.
constexpr std::size_t NUMID_MOST_DIGITS = 10;

// The marquee's sentence of one exchange and its colours.
constexpr const char* EXCHANGE_SENTENCE = "%s使用%s话费点兑换%s元充值卡;";
// Each colour follows its value after a comma, in the order the sentence's placeholders take them:
// name, points, award.
constexpr const char* NAME_COLOUR = "0xFFE7E938";
constexpr const char* POINTS_COLOUR = "0xFFFFFFFF";
constexpr const char* AWARD_COLOUR = "0xFFE7E938";
constexpr const char* MESSAGE_TAIL = "|0xFFFFFFFF|1";

// Reads the leading number and ignores what follows it, so "12s" gives 12. Empty text or text
// without a number gives 0, and a number out of range is clamped to the long long limits.
long long TextNumber(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

int TextInt(const std::string& text) { return static_cast<int>(TextNumber(text)); }

// Accepts one to ten ASCII digits and nothing else, because the id becomes part of a settings key.
// "0012" passes, "-12" and "" do not.
bool IsNumericId(const std::string& text) {
  if (text.empty() || text.size() > NUMID_MOST_DIGITS) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Other players' texts become plain marquee values: the field and colour
// separators are replaced by their full-width forms.
std::string MarqueeValue(const std::string& text) {
  // Works byte by byte, which suits UTF-8, where neither separator's byte occurs inside a longer
  // character. "a|b,c" becomes "a｜b，c", so a nickname cannot start a field or a colour of its own.
  std::string out;
  for (const char c : text) {
    if (c == '|') {
      out += "｜";
    } else if (c == ',') {
      out += "，";
    } else {
      out += c;
    }
  }
  return out;
}

// Gives 0 when no scene is running, so callers can compare the result without a null check.
int RunningSceneId() {
  IFlowScreen* screen = CSceneFlow::getCurScene();
  return screen ? screen->GetSceneID() : 0;
}

}  // namespace

// Lobby answers -------------------------------------------------------------------------

int uiMainView::OnRespSRS(int code, const std::string&) {
  if (code == SRS_LINK_LOST) {
    // Read once before the step changes, so that the step and the message box go by the same
    // scene.
    const bool atTable = RunningSceneId() == sceneid::ONLINE_TABLE;
    IFlowStep::Get().GotoStep(atTable ? FLOW_STEP_LINK_LOST_AT_TABLE : FLOW_STEP_LINK_LOST);
    if (atTable)
      ShowMessageBox("网络异常", "与服务器的连接断开，请检查你的网络是否正常！是否重连？", FALSE,
                     SCREEN_NOTIFY_RECONNECT);
    LinkEvent("断开连接");
  } else if (code == SRS_LOGGED_IN) {
    // Both steps are entered one after the other on a login, the relinked step first; the
    // logged-in step is therefore the last one requested.
    IFlowStep::Get().GotoStep(FLOW_STEP_RELINKED_AT_TABLE);
    IFlowStep::Get().GotoStep(FLOW_STEP_LOGGED_IN);
  }
  return 1;
}

// A wish for the store outranks the group check. SendNotifyMessage sets the flag when the recharge
// hint is accepted, and it is read here once the room has answered ROOM_LEFT.
int uiMainView::SceneAfterRoom() const {
  if (m_bLeaveForStore) return sceneid::STORE;
  return ISceneFlow::isMainGroup() ? sceneid::MAIN_GROUP : sceneid::SITE;
}

// Leaving takes two answers: standing up only asks the lobby to leave the room, and the scene
// changes when ROOM_LEFT arrives. Changing it earlier would drop the table while the player is
// still in the room.
int uiMainView::OnRespRoom(int code, const std::string& text) {
  switch (code) {
    case ROOM_MESSAGE:
    case ROOM_HINT_LAST:
      if (!text.empty()) ShowMessageBox("", text, TRUE, SCREEN_NOTIFY_NONE);
      break;
    case ROOM_STOOD_UP:
      if (g_lpLobby) g_lpLobby->LeaveRoom(0);
      break;
    case ROOM_LEFT:
      // Cleared before the scene change, so the next scene does not find the periodic match still
      // marked as being at a table.
      if (IsZQMatchMode()) GameDataCache::sharedCache()->setPeriodicMatchTable(false);
      ISceneFlow::goScene(sceneid::ONLINE_TABLE, SceneAfterRoom());
      break;
    default:
      break;
  }
  return 0;
}

// The base handles the answer first, then the cached record is read. The score is saved even when
// the layout has no score widget, and without a cached record neither happens.
int uiMainView::OnRespUserInfo() {
  uiRoot::OnRespUserInfo();
  PlayerInfoX self;
  if (LobbyDataCache::sharedCache()->getUserInfo(self)) {
    const std::string score = std::to_string(self.score);
    SysFunc::SaveStringData(SCORE_SETTING, score.c_str());
    if (GetCfgGui("KW_MY_SCORE")) SetText("KW_MY_SCORE", score);
  }
  // Only takes the mark away; a player who is still short of money keeps it as it was.
  if (JudgeMoneyEnoughJoinRoom()) SetLowMoneyMark(false);
  return 0;
}

// One session answer serves several kinds of request, and the purpose kept in the game data cache
// tells which one was waiting. The purpose is reset before the follow-up runs, so a new purpose
// set during the follow-up is not wiped. An unlisted purpose is left untouched.
void uiMainView::OnRespTempSession(bool ok) {
  GameDataCache* cache = GameDataCache::sharedCache();
  switch (cache->getSessionPurpose()) {
    case PURPOSE_LINE_BOX:
      cache->setSessionPurpose(PURPOSE_NONE);
      if (ok) {
        EachView([](IMainView& view) { view.ReqLineBoxInfo(); });
      } else {
        ShowMessageBox("访问失败", "获取SessionID错误,可能导致活动、签到、充值不正常!", TRUE,
                       SCREEN_NOTIFY_NONE);
      }
      break;
    case PURPOSE_RECHARGE:
      cache->setSessionPurpose(PURPOSE_NONE);
      if (ok) {
        HttpManager::sharedHttpManager()->ObtainPayProduct();
      } else {
        ShowMessageBox("充值失败", "获取SessionID错误,如果您已付款,请联系客服补发分值!", TRUE,
                       SCREEN_NOTIFY_NONE);
      }
      break;
    case PURPOSE_DEFEND:
      cache->setSessionPurpose(PURPOSE_NONE);
      // Takes failures too, so no message box is shown here, unlike in the two cases above.
      IDefend::Get().OnRespTempSession(ok);
      break;
    default:
      break;
  }
}

// The views hear of the leaving player only if the money still suffices for the room; otherwise
// the recharge hint takes the place of that call.
int uiMainView::OnRespPlayerLeaveEx() {
  if (JudgeMoneyEnoughJoinRoom()) {
    EachView([](IMainView& view) { view.OnPlayerLeaveEx(); });
  } else {
    ShowRechargeHint(1);
  }
  return 0;
}

int uiMainView::OnRespCXMatchInfo(int code, const std::string& text) {
  // Cleaned once and before the views are told, so ExitMatch already runs without the old match
  // record.
  if (code == CX_LEFT) LobbyDataCache::sharedCache()->cleanMatchUserInfo();
  EachView([&](IMainView& view) {
    switch (code) {
      case CX_RANK: view.ShowMatchRank(); break;
      case CX_AWARD_POOL: view.ShowMatchAwardPool(); break;
      case CX_PRIZE_TIME:
        // The time is stored in the view before it is shown. Text without a number counts as 0.
        view.setPrizeGivingTime(TextInt(text));
        view.ShowMatchPrizeGivingTime(TextInt(text));
        break;
      case CX_REST_TIME: view.setRestTime(TextInt(text)); break;
      case CX_BROADCAST: view.ShowMatchBroadMsg(text); break;
      case CX_PLAYER_INFO: view.updataPlayerMatchInfo(); break;
      case CX_LEFT: view.ExitMatch(); break;
      default: break;
    }
  });
  return 0;
}

int uiMainView::OnRespMatchResult(int rank, int prize) {
  EachView([&](IMainView& view) { view.ShowMatchResult(rank, prize); });
  return 0;
}

// The server time is handled apart, because it needs the cached match record; the other codes go
// straight to the views.
int uiMainView::OnRespZQMatchInfo(int code, const std::string& text) {
  if (code == ZQ_LEFT) LobbyDataCache::sharedCache()->cleanMatchUserInfo();
  if (code == ZQ_SERVER_TIME) {
    if (text.empty()) return 0;
    const long long now = TextNumber(text);
    LobbyDataCache* cache = LobbyDataCache::sharedCache();
    const int matchId = cache->getZQMatchid();
    const int subId = cache->getZQMatchSubid(matchId);
    ZQMatchInfo match;
    if (!cache->getZQMatchInfo(matchId, match)) return 0;
    // The match begins after both delays. With startTime 1000, signupDelay 60 and matchDelay 30 it
    // begins at 1090, so a server time of 1050 leaves 40.
    const long long begin = match.startTime + match.signupDelay + match.matchDelay;
    // No countdown once the beginning is reached, which also keeps the difference positive, nor
    // when the cached sub id is not this record's start time.
    if (now >= begin || subId != match.startTime) return 0;
    const auto left = static_cast<int>(begin - now);
    EachView([&](IMainView& view) {
      view.setZQMatchEndTime(left);
      view.ShowZQMatchEndTime(left);
    });
    return 0;
  }
  EachView([&](IMainView& view) {
    switch (code) {
      case ZQ_RANK:
        view.ShowZQMatchRank();
        // The rank answer brings back the wait result kept by OnRespZQMatchWaitResult; 0 means
        // that none is kept.
        if (m_nZQMatchWait != 0) view.ShowZQMatchWaitResult(m_nZQMatchWait);
        break;
      case ZQ_BROADCAST: view.ShowMatchBroadMsg(text); break;
      case ZQ_CONTINUE: view.ShowMatchContinueBtn(); break;
      case ZQ_WAIT_PANEL: view.ShowMatchWaitPanel(); break;
      case ZQ_PLAYER_INFO: view.updataPlayerMatchInfo(); break;
      case ZQ_REST_TIME: view.setZQMatchRestTime(TextInt(text)); break;
      case ZQ_LEFT: view.ExitZQMatch(); break;
      default: break;
    }
  });
  return 0;
}

int uiMainView::OnRespZQMatchWaitResult(int wait) {
  // Kept as well as shown, so that later rank answers can show it again until the match result
  // arrives.
  m_nZQMatchWait = wait;
  EachView([&](IMainView& view) { view.ShowZQMatchWaitResult(wait); });
  return 1;
}

int uiMainView::OnRespZQMatchResult(int rank, const std::string& text) {
  // The final result ends the waiting. Without this reset the next rank answer would show the old
  // wait result again.
  m_nZQMatchWait = 0;
  EachView([&](IMainView& view) { view.ShowZQMatchResult(rank, text); });
  return 0;
}

// Web-service answers ---------------------------------------------------------------------

int uiMainView::OnRespLineBoxInfo(const std::string& text) {
  // The button is touched only when it exists and is hidden; the price goes to the views either
  // way.
  if (GUI* open = GetCfgGui("KW_BOX_CLOCK_OPEN"); open && !open->IsVisible()) open->SetVisible(TRUE);
  EachView([&](IMainView& view) { view.ShowLineBoxPrice(text); });
  return 0;
}

int uiMainView::OnRespLineBoxNoOpen(const std::string&) {
  // The box's flag and text are not read: only "hide" is passed on.
  EachView([](IMainView& view) { view.ShowOpenPriceBox(false); });
  return 0;
}

int uiMainView::OnRespLineBoxInfo_Update() {
  EachView([](IMainView& view) { view.UpdateLineBoxInfo(); });
  return 0;
}

int uiMainView::OnRespUserInfoEx(int code, const std::string&, const std::string& numid,
                                 const std::string& province, const std::string& city) {
  // A failed answer is dropped before its fields are looked at.
  if (code != 0) return 0;
  // Checked before the id is built into a key. The log gets only the length, not the rejected
  // text.
  if (!IsNumericId(numid)) {
    WriteLog(0, "[UserInfoEx] answer with a numeric id of %zu characters dropped", numid.size());
    return 0;
  }
  if (province.empty() || city.empty()) return 0;
  const std::string own =
      std::to_string(static_cast<int>(LobbyDataCache::sharedCache()->getNumericID()));
  // An id of "0" is not taken as the player's own, even if the cache holds 0.
  if (numid == own && numid != "0") {
    const std::string key = std::string(CITY_SETTING) + "_" + numid;
    // The player's own entry keeps a '|' between province and city, so the two can be told apart
    // again. For id 12345 the key is "KW_DATA_CUR_CITY_12345".
    SysFunc::SaveStringData(key.c_str(), (province + "|" + city).c_str());
  }
  const std::string key = PRO_CITY_SETTING + numid;
  // Saved for the player's own id as well, here joined without a separator, under
  // "USERINFOEX_PRO_CITY_12345" in the same example.
  SysFunc::SaveStringData(key.c_str(), (province + city).c_str());
  return 0;
}

// Builds the sentences first and their values after them, so the order must match: three values
// for each sentence. One exchange of Ann, 100 points and award 10 gives the sentence followed by
// "|Ann,0xFFE7E938|100,0xFFFFFFFF|10,0xFFE7E938" and the tail.
std::string uiMainView::ZouMaDengMessage(int count) {
  const GameDataCache* cache = GameDataCache::sharedCache();
  std::string sentences;
  std::string values;
  PlayerExchangeInfo info;
  // Ends at the first record the cache cannot give, even if count promises more.
  for (int i = 0; i < count && cache->getPlayerExchangeInfo(i, &info); ++i) {
    sentences += EXCHANGE_SENTENCE;
    values += "|" + MarqueeValue(info.nickname) + "," + NAME_COLOUR;
    values += "|" + MarqueeValue(info.points) + "," + POINTS_COLOUR;
    values += "|" + MarqueeValue(info.awardId) + "," + AWARD_COLOUR;
  }
  // Without this the tail alone would reach the marquee as a message.
  if (sentences.empty()) return {};
  return sentences + values + MESSAGE_TAIL;
}

int uiMainView::OnResExchangeInfoForZouMaDeng(int count) {
  if (count < 1) return 0;
  const std::string message = ZouMaDengMessage(count);
  if (message.empty()) return 0;
  // The cast gives null for a missing widget or one of another type; the message is then dropped,
  // yet the answer still counts as handled.
  if (auto* marquee = dynamic_cast<uiZoumadeng*>(GetCfgGui("KW_ZOUMADENG_TIPS_BACK")))
    marquee->AddZoumadengMsg(message.c_str());
  return 1;
}

// Child commands of the table ------------------------------------------------------------

int uiMainView::SendNotifyMessage(const char* record, unsigned int length) {
  // The raw record is passed on before it is read here, so the shell gets it even if
  // EventChildCmd::Read refuses it.
  OnEventChildCommand(GetGameShell(), record, length);
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, length, cmd)) return 0;
  const std::string key = cmd.key;
  if (cmd.command == WidgetCodes::kClick) {
    if (key == "KW_RECHARGE_SEE") {
      // Must be set before LeaveRoom: SceneAfterRoom reads it when ROOM_LEFT comes in. The close
      // button below leaves the flag alone.
      m_bLeaveForStore = true;
      if (g_lpLobby) g_lpLobby->LeaveRoom(0);
      IDataCollect::Get().pushTimes("快速充值提示", "查看按钮", false, "");
    } else if (key == "KW_RECHARGE_CLOSE") {
      if (g_lpLobby) g_lpLobby->LeaveRoom(0);
      IDataCollect::Get().pushTimes("快速充值提示", "关闭按钮", false, "");
    } else if (key == "KW_DEFEND_STOPGAME_OK") {
      // As the frame's own leave button: leave at once.
      EachView([](IMainView& view) { view.GameClientClose(-1); });
    }
  } else if (cmd.command == WidgetCodes::kMsgBoxCancel &&
             static_cast<int>(cmd.wparam) == SCREEN_NOTIFY_RECONNECT) {
    // Runs when the player cancels the reconnect box that OnRespSRS opened; the notify code in
    // wparam tells it from other boxes.
    IFlowStep::Get().GotoStep(FLOW_STEP_USER_INFO);
  }
  return 0;
}
