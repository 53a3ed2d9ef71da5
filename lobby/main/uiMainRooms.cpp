// uiMain: the room groups and rooms, the answers to a room entry, the
// first-run join hints and the sliding group of main buttons.
#include "lobby/main/uiMain.h"

#include "lobby/entry/CFlowStep.h"
#include "lobby/sites/uiRoomGroupPanel.h"
#include "lobby/sites/uiSitePanel.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/sdk/Recharge.h"
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/uiBMText.h"
#include "table/widgets/uiButton.h"
#include "GUI/Source/uiStyleCtrl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* GROUP_PANEL = "KW_ROOM_GROUP_PANEL";
// The number is the group's kind, not its position: kind 3 looks for KW_ROOM_GROUP_BTN_3.
constexpr const char* GROUP_BUTTON = "KW_ROOM_GROUP_BTN_%d";
constexpr const char* ROOM_CLIP = "KW_CROP_ROOM";
constexpr const char* ROOM_BACK = "KW_CROP_ROOM_BACK";
constexpr const char* ROOM_LIST = "KW_SITE_PANEL";
constexpr const char* HINT_BACK = "KW_VECTOR_BACK";
constexpr const char* HINT_TEXT = "KW_VECTOR_TEXT";
constexpr const char* HINT_HAND = "KW_VECTOR_HAND";
constexpr const char* HINT_BUILT = "pVector";
constexpr const char* HINT_TEXT_BUILT = "pText";
constexpr const char* INFO_HINT_ANIMATION =
    "GA1_W0Tm0_W255Tm100_W255Tm100_W0Tm240_DX0Y0Tm0_DX-100Y0Tm20_DX0Y0Tm100_DX100Y0Tm240";
constexpr const char* HAND_ANIMATION = "GA1_S100Tm0_S80Tm50_S100Tm100_S80Tm160_S100Tm240_S0Tm340";
constexpr const char* ENTER_EVENT = "进游戏场景";
constexpr const char* ENTER_REFUSED = "进入房间失败";
constexpr const char* MATCH_ID = "matchid";
// The room ids one player-count request carries at most.
constexpr std::size_t MAX_COUNTED_ROOMS = 300;
// The extra buttons of a periodic-match row: sign up, cancel.
constexpr unsigned ROW_SIGN_UP = 1;
constexpr unsigned ROW_CANCEL = 2;
// A refused quick start of a new player is tried again this often.
constexpr int MAX_QUICK_START_RETRIES = 3;
// The occasions on which a player sees the join hints.
constexpr int HINT_OCCASIONS = 3;
// Added to the measured label width only; the bubble takes the label's height as it is.
constexpr int HINT_MARGIN = 40;
constexpr UINT MAIN_BUTTONS_FRAMES = 20;
// Answers to a room entry.
constexpr int ROOM_ENTERED = 0;
// This code lies inside the refused range but gets neither a box nor a retry: OnRespRoom returns 0
// for it.
constexpr int ROOM_IGNORED = 2;
constexpr int ROOM_REFUSED_LAST = 8;
// The relay state before the first link attempt.
constexpr int RELAY_NEVER_LINKED = -2;

std::string Decimal(int value) {
  // The longest 32-bit value, -2147483648, takes 11 characters and the terminator, so 16 bytes
  // hold it.
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

void SetTextOf(uiBMText* text, const std::string& value) {
  // A null widget is skipped, so callers can pass a row's getter straight in without checking that
  // the row has such a text.
  if (text) text->SetText(value.c_str(), static_cast<UINT>(value.size()));
}

void Show(GUI* widget, bool show) {
  if (widget) widget->SetRender(show ? TRUE : FALSE);
}

GameDataCache& Game() { return *GameDataCache::sharedCache(); }
LobbyDataCache& Lobby() { return *LobbyDataCache::sharedCache(); }

// The "SceneData.xml" groups, as the cache's groups without rooms.
std::vector<GroupInfoX> DefaultGroups() {
  std::list<ISceneFlow::SFGroupInfo> entries;
  ISceneFlow::getDefaultGIX(entries);
  std::vector<GroupInfoX> groups;
  for (const ISceneFlow::SFGroupInfo& entry : entries) {
    // The base text serves as the caption too. No group id or room is filled in, so these entries
    // stand for groups only until real ones arrive.
    GroupInfoX group;
    group.caption = entry.base;
    group.base = entry.base;
    group.groupName = entry.name;
    group.info = entry.info;
    group.kind = entry.kind;
    group.limit = entry.limit;
    group.onlineCount = entry.onlinecnt;
    groups.push_back(group);
  }
  return groups;
}

// The periodic match a room's extensions name; empty for an ordinary room.
std::string MatchIdOf(const GameDataCache::TextMap& ext) {
  const auto found = ext.find(MATCH_ID);
  return found == ext.end() ? std::string() : found->second;
}

// A count above the limit is full as well: 200 of 200 and 201 of 200 both show the logo, 199 of
// 200 does not.
bool Full(const RoomInfoX& room) { return room.playerCount >= room.maxPlayers; }

// needid='11,12,13' for rooms 11, 12 and 13.
std::string NeedIdOf(const std::vector<RoomInfoX>& rooms) {
  std::string needId = "needid='";
  // Each id brings its own follower: a comma while another id comes, the closing quote after the
  // last one.
  for (std::size_t i = 0; i < rooms.size(); ++i)
    needId += Decimal(rooms[i].id) + (i + 1 < rooms.size() ? "," : "'");
  return needId;
}

}  // namespace

// Group row ---------------------------------------------------------------------

void uiMain::UpdateMainGroup() {
  std::vector<GroupInfoX> groups;
  Game().getGroupInfos(groups);
  // The defaults go in before the clean-up below, so they are filtered by the layout's buttons
  // like any other groups. The list is then read again, because the clean-up may have shortened it
  // and moved positions.
  if (groups.empty()) Game().setDefaultGroupInfos(DefaultGroups());
  DeleteGroupInfosOfNotExistInConfig();
  Game().getGroupInfos(groups);
  m_pRoomGroupPanel = dynamic_cast<uiRoomGroupPanel*>(GetCfgGui(GROUP_PANEL));
  if (m_pRoomGroupPanel) m_pRoomGroupPanel->SetRender(TRUE);
  for (unsigned i = 0; m_pRoomGroupPanel && i < groups.size(); ++i) {
    uiRoomGroupPanel& panel = *m_pRoomGroupPanel;
    const GroupInfoX& group = groups[i];
    const auto kind = static_cast<unsigned>(group.kind);
    // Existing slots are reused and change their type only when the kind differs; further groups
    // are appended. With 3 slots and 5 groups, 0 to 2 are updated and 3 and 4 added, so slot i
    // stays group i.
    if (i < panel.GetGroupCount()) {
      if (panel.GetTypeIndex(i) != group.kind) panel.UpdateRoomGroupType(i, kind);
    } else {
      panel.AddRoomGroup(kind);
    }
    SetTextOf(panel.GetTextLimit(i), Decimal(group.limit));
    SetTextOf(panel.GetTextOnLineCnt(i), Decimal(group.onlineCount));
    SetTextOf(panel.GetTextBase(i), group.base);
    SetTextOf(panel.GetTextInfo(i), group.info);
    // Arranged only after the texts of the slot are set, here and in OnGroupInfo.
    panel.ArrangeButton(i);
  }
  UpDateActivitySigns(m_pRoomGroupPanel);
  m_pGroupArrowLeft = GetCfgGui("KW_ROOM_GROUP_ARROW_LEFT");
  m_pGroupArrowRight = GetCfgGui("KW_ROOM_GROUP_ARROW_RIGHT");
}

void uiMain::DeleteGroupInfosOfNotExistInConfig() {
  std::vector<GroupInfoX> groups;
  Game().getGroupInfos(groups);
  std::vector<GroupInfoX> kept;
  std::vector<std::vector<GameDataCache::TextMap>> keptExts;
  // Groups and extensions are filtered in step. If kinds 0, 3 and 5 are cached and the layout has
  // no button for 3, old positions 0 and 2 become 0 and 1 in both lists.
  for (std::size_t i = 0; i < groups.size(); ++i) {
    char key[48];
    std::snprintf(key, sizeof key, GROUP_BUTTON, groups[i].kind);
    if (!GetCfgGui(key)) continue;
    kept.push_back(groups[i]);
    // The entry is added before the read and emptied if the read fails, so that keptExts has one
    // entry for each kept group and the positions cannot drift.
    keptExts.emplace_back();
    if (!Game().getRoomExtsOfGroup(static_cast<int>(i), keptExts.back())) keptExts.back().clear();
  }
  Game().setGroupInfos(kept);
  // The rooms' extensions are kept by group position: they move with
  // their groups, so that a room list reads its own rooms' match ids.
  Game().setRoomExtsOfGroups(keptExts);
}

// Player counts -------------------------------------------------------------------

void uiMain::LoadRoomPlayerCnt() {
  std::vector<RoomInfoX> rooms;
  Game().getRoomInfos(rooms);
  std::vector<int> ids;
  // Of 350 rooms only the first 300 are asked for; OnRespRoomPlayerCnt leaves the others at the
  // count they had.
  for (std::size_t i = 0; i < rooms.size() && i < MAX_COUNTED_ROOMS; ++i)
    ids.push_back(rooms[i].roomId);
  // The ids live in a local vector, so the pointer is good only until this function returns.
  if (g_lpLobby) g_lpLobby->LoadRoomPlayerCnt(static_cast<int>(ids.size()), ids.data());
}

int uiMain::OnRespRoomPlayerCnt(int count, int* ids, int* counts) {
  // Both arrays are read up to count entries, so they must be equally long. The answer is matched
  // by room id and not by position, which lets it come in a different order or name unknown rooms.
  if (!ids || !counts) return 0;
  std::vector<RoomInfoX> rooms;
  std::vector<GroupInfoX> groups;
  Game().getRoomInfos(rooms);
  Game().getGroupInfos(groups);
  for (GroupInfoX& group : groups) {
    // The sums and room lists are rebuilt from nothing; without the reset each answer would add to
    // the last. Two rooms with 12 and 30 players give their group 42.
    group.onlineCount = 0;
    group.rooms.clear();
  }
  for (int i = 0; i < count; ++i) {
    const auto room = std::find_if(rooms.begin(), rooms.end(),
                                   [id = ids[i]](const RoomInfoX& r) { return r.roomId == id; });
    if (room != rooms.end()) room->playerCount = counts[i];
  }
  for (const RoomInfoX& room : rooms) {
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&room](const GroupInfoX& g) { return g.groupId == room.group; });
    // A room whose group is not cached adds to no sum, but it stays in the room list written back
    // below.
    if (group == groups.end()) continue;
    group->onlineCount += room.playerCount;
    group->rooms.push_back(room);
  }
  // Both lists go back to the cache before the refresh, since OnRoomInfo and OnGroupInfo read
  // their numbers from there and take none from here.
  Game().setRoomInfos(rooms);
  Game().setGroupInfos(groups);
  OnRoomInfo(m_nCurGroupIndex);
  OnGroupInfo();
  return 1;
}

int uiMain::OnGroupInfo() {
  std::vector<GroupInfoX> groups;
  Game().getGroupInfos(groups);
  // The panel is looked up again at each call, so the member follows the present layout and
  // becomes null when the layout has no such panel.
  m_pRoomGroupPanel = dynamic_cast<uiRoomGroupPanel*>(GetCfgGui(GROUP_PANEL));
  if (!m_pRoomGroupPanel) return 0;
  for (unsigned i = 0; i < groups.size(); ++i) {
    SetTextOf(m_pRoomGroupPanel->GetTextOnLineCnt(i), Decimal(groups[i].onlineCount));
    m_pRoomGroupPanel->ArrangeButton(i);
  }
  return 1;
}

// The index the site list's answer names is not read: the rows of the
// current group are refreshed together.
int uiMain::OnRoomInfo(int /*index*/) {
  std::vector<RoomInfoX> rooms;
  // The call also renews m_vecGroupRoomIndexes, with which JoinRoom turns a row into a cached
  // room. That has happened even when the missing list widgets end the refresh below.
  if (!Game().getRoomInfoByGroupIndex(m_nCurGroupIndex, rooms, m_vecGroupRoomIndexes)) return 0;
  auto* list = dynamic_cast<uiSitePanel*>(GetCfgGui(ROOM_LIST));
  if (!GetCfgGui(ROOM_CLIP) || !list) return 1;
  for (unsigned i = 0; i < rooms.size(); ++i) {
    SetTextOf(list->GetTextInfo(i), Decimal(rooms[i].playerCount));
    Show(list->GetMaxLogo(i), Full(rooms[i]));
    list->ArrangeButton(i);
  }
  return 1;
}

// Room list -------------------------------------------------------------------------

void uiMain::ShowRoomsPanel(std::list<RoomInfoX> rooms, bool show) {
  Show(GetCfgGui(ROOM_BACK), show);
  GUI* clip = GetCfgGui(ROOM_CLIP);
  auto* list = dynamic_cast<uiSitePanel*>(GetCfgGui(ROOM_LIST));
  if (!clip || !list) return;
  // The rows are rebuilt only when their number changes; otherwise the existing ones are filled
  // again in place.
  if (list->GetRoomCount() != static_cast<int>(rooms.size())) {
    list->ClearSiteUI();
    list->SetRoomCount(static_cast<unsigned>(rooms.size()));
  }
  unsigned i = 0;
  for (const RoomInfoX& room : rooms) {
    // When hiding, no row is filled; only the visibility of the widgets changes.
    if (!show) break;
    SetTextOf(list->GetTextName(i), room.name);
    GameDataCache::TextMap ext;
    // The extension is found by row number within the current group, so the rooms passed in must
    // be in the order of that group in the cache. Another order would give rows the match ids of
    // their neighbours.
    Game().getRoomExtOfGroup(m_nCurGroupIndex, static_cast<int>(i), ext);
    const std::string match = MatchIdOf(ext);
    // An ordinary row shows its player count and perhaps the full logo, and hides the match
    // widgets. A match row hides the count and shows exactly one of the two buttons: cancel when a
    // non-zero sub-id says the player is signed up, else sign up.
    if (match.empty()) {
      Show(list->GetTextMatchStateInfo(i), false);
      Show(list->GetBtnEx(ROW_SIGN_UP, i), false);
      Show(list->GetBtnEx(ROW_CANCEL, i), false);
      SetTextOf(list->GetTextInfo(i), Decimal(room.playerCount));
      Show(list->GetMaxLogo(i), Full(room));
    } else {
      const bool signedUp = Lobby().getZQMatchSubid(std::atoi(match.c_str())) != 0;
      Show(list->GetTextInfo(i), false);
      Show(list->GetBtnEx(ROW_CANCEL, i), signedUp);
      Show(list->GetBtnEx(ROW_SIGN_UP, i), !signedUp);
    }
    list->ArrangeButton(i);
    ++i;
  }
  // List and clip are switched last, after the rows have their content.
  Show(list, show);
  Show(clip, show);
}

// Touches ---------------------------------------------------------------------------------

void uiMain::AutoJoinGroup(unsigned index) {
  GroupInfoX group;
  if (!Game().getGroupInfo(static_cast<int>(index), group)) {
    // Without a cached group, the panel decides. An index past its slots, or a slot of type 0 or
    // less, opens the console table; a slot of a higher type, or a missing panel, lets the flow
    // step choose the way on.
    const bool single = m_pRoomGroupPanel && (index >= m_pRoomGroupPanel->GetGroupCount() ||
                                              m_pRoomGroupPanel->GetTypeIndex(index) <= 0);
    if (single) {
      ISceneFlow::goScene(sceneid::MAIN_GROUP, sceneid::CONSOLE_TABLE);
    } else {
      CFlowStep::sharedFlowStep()->AutoGoStep();
    }
    return;
  }
  // Kind 0 leads to the console table and is exempt from the play-time limit; other kinds stop
  // here once the limit is passed.
  if (group.kind != 0 && IDefend::Get().IsDefendOverTimes()) return;
  IDataCollect::Get().TalKingDataNewPlayer(ENTER_EVENT, "(点" + group.groupName + ")");
  if (group.kind == 0) {
    ResetAnnounce();
    ISceneFlow::goScene(sceneid::MAIN_GROUP, sceneid::CONSOLE_TABLE);
    return;
  }
  // With no lobby or no rooms in the group there is nothing to enter yet. A relay that was never
  // linked needs the login panel first; in any other state the flow step carries on.
  if (!g_lpLobby || group.roomIndexes.empty()) {
    if (Lobby().getSrsState() == RELAY_NEVER_LINKED) {
      ShowLoginPanel(1);
    } else {
      CFlowStep::sharedFlowStep()->AutoGoStep();
    }
    return;
  }
  std::vector<RoomInfoX> rooms;
  // A group with this flag opens its room list for the player to pick from. One without it is
  // joined at once by a quick start over all its rooms.
  if (group.showSite != 0) {
    if (!Game().getRoomInfoByGroupIndex(static_cast<int>(index), rooms, m_vecGroupRoomIndexes))
      return;
    m_lstGroupRooms.assign(rooms.begin(), rooms.end());
    std::vector<GameDataCache::TextMap> exts;
    Game().getRoomExtsOfGroup(static_cast<int>(index), exts);
    std::vector<int> matchIds;
    // Only rooms that name a match add an id. With none, the list can open at once; a single one
    // is enough to put it off and ask for the match data first.
    for (const GameDataCache::TextMap& ext : exts) {
      const std::string match = MatchIdOf(ext);
      if (!match.empty()) matchIds.push_back(std::atoi(match.c_str()));
    }
    if (matchIds.empty()) {
      ShowRoomsPanel(m_lstGroupRooms, true);
      return;
    }
    ShowLoading(1, 0, LOAD_ENTERING);
    // The deadline and both flags are set before the request goes out, so an answer finds them in
    // place however early it comes.
    m_nCancelWaitTime = GetTickCount() + CANCEL_WAIT_MS;
    m_bMatchInfoPending = true;
    m_bZQMatchCountdown = true;
    g_lpLobby->ReqZQMatchInfo(matchIds);
    return;
  }
  rooms = group.rooms;
  // Kept in the member because OnRespRoom sends the same text again when it retries a refused
  // quick start.
  m_strQuickStartNeedId = NeedIdOf(rooms);
  if (!rooms.empty()) Game().setCurrentRoom(rooms.front());
  JoinGroupByQuickStartNeedId(m_strQuickStartNeedId);
}

void uiMain::JoinRoom(unsigned index) {
  // The index is a row of the list, not a cache position. With m_vecGroupRoomIndexes holding 4, 7
  // and 9, row 1 enters cached room 7, and row 3 is ignored.
  if (index >= m_vecGroupRoomIndexes.size()) return;
  std::string appId;
  if (!Game().getRoomAppID(m_vecGroupRoomIndexes[index], appId)) appId.clear();
  if (g_lpLobby) g_lpLobby->EnterRoom(appId);
  ShowLoading(1, 0, LOAD_ENTERING);
  m_nCancelWaitTime = GetTickCount() + CANCEL_WAIT_MS;
  ISceneFlow::preScene(sceneid::MAIN_GROUP, sceneid::ONLINE_TABLE);
}

void uiMain::JoinGroupByQuickStartNeedId(std::string needId) {
  // Each call starts the count anew, which suits a fresh touch; a retry must put its own count
  // back after calling.
  m_nQuickStartRetries = 0;
  // The money check comes before the request, so a player who falls short sees the recharge hint
  // and no loading view or scene preparation.
  if (!Recharge::shareRecharge()->JudgeMoneyEnoughJoinRoom()) {
    Recharge::shareRecharge()->ShowRechargeHint(true);
    return;
  }
  if (g_lpLobby) g_lpLobby->QuickStart(needId);
  ShowLoading(1, 0, LOAD_ENTERING);
  m_nCancelWaitTime = GetTickCount() + CANCEL_WAIT_MS;
  ISceneFlow::preScene(sceneid::MAIN_GROUP, sceneid::ONLINE_TABLE);
}

// Answer to a room entry ----------------------------------------------------------------

int uiMain::OnRespRoom(int code, const std::string& text) {
  if (code == ROOM_ENTERED) {
    m_nQuickStartRetries = 0;
    GameDataCache::TextMap ext;
    if (!Game().getGameExt(0, ext)) ext.clear();
    const auto bank = ext.find("bankid");
    // A missing bankid counts as 0. When it equals the entered room's app id, the room is the
    // bank's, and the flow goes through the two bank steps and not to the table scene.
    const int bankId = bank == ext.end() ? 0 : std::atoi(bank->second.c_str());
    if (bankId == Lobby().getRoomAppID()) {
      CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_BANK_ROOM);
      CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_BANK_INFO);
    } else {
      ISceneFlow::goScene(sceneid::MAIN_GROUP, sceneid::ONLINE_TABLE);
    }
    IDataCollect::Get().TalKingDataNewPlayer(ENTER_EVENT, "(进入游戏场景成功)");
    return 1;
  }
  // Codes 1 and 3 to 8 go on as refusals. The rest return 0 and leave the loading view as it is.
  if (code < ROOM_ENTERED || code == ROOM_IGNORED || code > ROOM_REFUSED_LAST) return 0;
  if (!text.empty()) {
    // A retry needs a new player's login, a remembered quick start and fewer than 3 tries so far;
    // otherwise the refusal is shown in the box. An empty text leads to neither.
    const bool retry = Recharge::shareRecharge()->JudgeIsNewPlayerLogin() &&
                       !m_strQuickStartNeedId.empty() &&
                       m_nQuickStartRetries < MAX_QUICK_START_RETRIES;
    if (retry) {
      // Taken before the call, which sets the member to 0, and written back after it. The count
      // thus goes 1, 2, 3 over three refusals and the fourth one gets the box; without the
      // write-back the retries would not end.
      const int retries = m_nQuickStartRetries + 1;
      JoinGroupByQuickStartNeedId(m_strQuickStartNeedId);
      m_nQuickStartRetries = retries;
    } else {
      ShowMessageBox(ENTER_REFUSED, text, 1, 0);
    }
  }
  ShowLoading(0, 0, LOAD_ENTERING);
  return 1;
}

// Join hints -------------------------------------------------------------------------------

void uiMain::ShowVector(GUI* widget, const char* inAnimation, const char* outAnimation,
                        signed char show) {
  if (!widget) return;
  // A null key sets a null animation, which clears the one from an earlier showing. Both are set
  // before SetRender, so the showing itself already uses them.
  widget->SetInAnimation(inAnimation ? GUIAnimation::GetAnimationByKey(inAnimation) : nullptr);
  widget->SetOutAnimation(outAnimation ? GUIAnimation::GetAnimationByKey(outAnimation) : nullptr);
  widget->SetRender(show ? TRUE : FALSE);
}

void uiMain::CheckStartVector() {
  char key[64];
  // The count is kept per account: numeric id 123 with brand 4 uses KW_VECTOR_USER_COUNT_123_4.
  std::snprintf(key, sizeof key, "KW_VECTOR_USER_COUNT_%d_%d",
                static_cast<int>(Lobby().getNumericID()), static_cast<int>(Lobby().getBrandID()));
  const int shown = SysFunc::LoadIntData(key);
  // Stored counts 0, 1 and 2 show the hint and are raised by one; from 3 on nothing happens.
  if (shown >= HINT_OCCASIONS) return;
  SysFunc::SaveIntData(key, shown + 1);
  SysFunc::SaveIntData("KW_VECTOR_SHOW_GAME_VIEW", 1);
  m_nJoinHintState = 1;
  ShowInfoVector(GetCfgGui("KW_PLAYER_SEX"), "用户中心", INFO_HINT_ANIMATION);
  m_nJoinHintTick = GetTickCount();
}

void uiMain::ShowInfoVector(GUI* target, const char* text, const char* inAnimation) {
  GUI* bubble = GetCfgGui(HINT_BACK);
  GUI* label = GetCfgGui(HINT_TEXT);
  if (!target || !bubble || !label) return;
  // There is one shared bubble, so it leaves its former parent before it is hung on the new
  // target.
  bubble->RemoveSelf(FALSE);
  LCCFunc::SetText(HINT_TEXT, text);
  // Measured after the text is set, because the width depends on it: a label 120 wide gives a
  // bubble of 160.
  bubble->SetSize(static_cast<LONG>(label->GetGuiW()) + HINT_MARGIN,
                  static_cast<LONG>(label->GetGuiH()));
  ShowVector(bubble, inAnimation, nullptr, 1);
  target->AppendChild(bubble, 0, 0);
  bubble->SetReference(target, HOR_ALIGN::RIGHT_RIGHT, VER_ALIGN::CENTER_CENTER,
                       bubble->GetOffset());
}

namespace {

// A copy of the template's capture flag and scales, shown.
void Dress(GUI& built, const GUI& tpl) {
  built.SetCapture(tpl.IsCapture());
  built.SetScaleX(tpl.GetScaleX());
  built.SetScaleY(tpl.GetScaleY());
  built.SetRender(TRUE);
}

}  // namespace

void uiMain::ShowJoinRoomVector(unsigned buttonIndex, const char* text) {
  GUI* button = m_pRoomGroupPanel ? m_pRoomGroupPanel->GetButton(buttonIndex) : nullptr;
  auto* label = dynamic_cast<uiBMText*>(GetCfgGui(HINT_TEXT));
  GUI* back = GetCfgGui(HINT_BACK);
  GUI* handTpl = GetCfgGui(HINT_HAND);
  if (!button || !label || !back || !handTpl) return;
  LCCFunc::SetText(HINT_TEXT, text);
  const auto width = static_cast<LONG>(label->GetGuiW());
  const auto height = static_cast<LONG>(label->GetGuiH());
  // Unlike ShowInfoVector, this builds new widgets for each call and uses the layout's ones only
  // as templates, so several buttons can carry a hint at the same time.
  auto* bubble = new uiStyleCtrl();
  auto* caption = new uiBMText();
  auto* hand = new GUI();
  // The first failure skips the remaining creations. None of the three has a parent yet, so each
  // is deleted on its own; once they are nested below, this would no longer hold.
  if (!bubble->FromAnimate(HINT_BUILT, back->GetResName(), width + HINT_MARGIN, height, nullptr,
                           nullptr) ||
      !caption->Create(HINT_TEXT_BUILT, width, height, nullptr, nullptr) ||
      !hand->FromAnimate(HINT_BUILT, handTpl->GetResName(), 0, 0, nullptr, nullptr)) {
    delete hand;
    delete caption;
    delete bubble;
    return;
  }
  Dress(*bubble, *back);
  bubble->SetSize(width + HINT_MARGIN, height);
  Dress(*caption, *label);
  // The text is read back from the template label, so the caption shows exactly what was measured
  // for its size.
  SetTextOf(caption, label->GetText());
  caption->SetFontSize(label->GetFontSize());
  caption->SetTextColor(label->GetTextColor());
  caption->SetLineLimit(label->GetLineLimit());
  caption->SetHorzLayout(label->GetHorzLayout());
  caption->SetEndEllipsis(label->HasEndEllipsis());
  bubble->AppendChild(caption, 0, 0);
  caption->SetReference(bubble, label->GetHorAlign(), label->GetVerAlign(), label->GetOffset());
  Dress(*hand, *handTpl);
  // The caption sits in the bubble, the bubble above the hand, and the hand on the button. Moving
  // or hiding the hand therefore takes the whole hint along.
  hand->AppendChild(bubble, 0, 0);
  bubble->SetReference(hand, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::BOTTOM_TOP, handTpl->GetOffset());
  ShowVector(hand, HAND_ANIMATION, nullptr, 1);
  button->AppendChild(hand, 0, 0);
  hand->SetReference(button, handTpl->GetHorAlign(), handTpl->GetVerAlign(), handTpl->GetOffset());
}

// Main buttons --------------------------------------------------------------------------------

void uiMain::ShowMainBtnsGroup(signed char show) {
  GUI* group = GetCfgGui("KW_MAIN_BTNS_GRUP_BACK");
  GUI* right = GetCfgGui("KW_BTN_RIGHT");
  GUI* left = GetCfgGui("KW_BTN_LEFT");
  if (!group || !right || !left) return;
  if (show) {
    // Both targets are worked out from the start position and not from the present one, so
    // repeated calls do not add up. With start 800 and width 300, showing moves to 500 and hiding
    // to 1100.
    group->AutoMoveTo(group->GetStartPosX() - group->GetGuiW(), group->GetStartPosY(),
                      MAIN_BUTTONS_FRAMES, 0);
    right->SetRender(TRUE);
    left->SetRender(FALSE);
  } else if (group->IsRender()) {
    // Hiding acts only on a group that is being drawn; otherwise the two arrow buttons keep their
    // state too.
    group->AutoMoveTo(group->GetStartPosX() + group->GetGuiW(), group->GetStartPosY(),
                      MAIN_BUTTONS_FRAMES, 0);
    right->SetRender(FALSE);
    left->SetRender(TRUE);
  }
}
