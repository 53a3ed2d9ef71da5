// uiMainEx: the group strip and its frame, the rooms view, the match
// order and the match rows' countdown.
#include "lobby/mainex/uiMainEx.h"

#include "lobby/main/ZQMatchCodes.h"
#include "lobby/mainex/MainExParts.h"
#include "lobby/mainex/FindExtValue.h"
#include "lobby/sites/uiRoomGroupPanel.h"
#include "lobby/sites/uiSitePanelEx.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/http/WebRequestText.h"

#include "GUI/Source/uiBMText.h"
#include "table/widgets/uiButton.h"
#include "table/widgets/uiZoumadeng.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace mainex;
using namespace zqmatch;

// A room enters the match order only when its ext holds both this key and the next one (IsMatch).
// ShowRoomsPanel and the countdown look at this key alone.
constexpr const char* MATCH_ID = "matchid";
constexpr const char* MATCH_APP_ID = "matchappid";
constexpr UINT STRIP_FRAMES = 30;
constexpr UINT CLOSE_FADE_FRAMES = 20;
// The states in the order their rooms are listed.
constexpr int ORDER_OF_STATES[] = {MATCH_RUNNING, MATCH_RUNNING_FULL, MATCH_OPEN,
                                   MATCH_ENDED,   MATCH_SHUT,         MATCH_CLOSED};


// Accepts a null widget, so callers can pass a lookup result straight in. The length passed on is
// in bytes, not characters.
void SetTextOf(uiBMText* text, const std::string& value) {
  if (text) text->SetText(value.c_str(), static_cast<UINT>(value.size()));
}

// The buffer holds the longest int: eleven characters plus twelve bytes of UTF-8 text and blanks.
std::string Players(int count) {
  char text[48];
  std::snprintf(text, sizeof text, "（ %d 人 ）", count);
  return text;
}

// A missing key and a key with an empty value both give an empty string. Where the difference
// matters, the callers test count() instead.
std::string Extension(const std::map<std::string, std::string>& ext, const char* key) {
  const auto found = ext.find(key);
  return found == ext.end() ? std::string() : found->second;
}

bool IsMatch(const std::map<std::string, std::string>& ext) {
  return ext.count(MATCH_ID) != 0 && ext.count(MATCH_APP_ID) != 0;
}

// Server texts shown by the marquee carry no field separators or
// placeholders of their own.
std::string PlainMarqueeText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '%') {
      out += "％";
    } else if (c == '|') {
      out += "｜";
    } else {
      out += c;
    }
  }
  return out;
}

// Returns at least one part, and keeps empty ones: "a######b" split at "###" gives "a", "" and
// "b". The separator must not be empty, because it would be found at the same place again and the
// loop would not end.
std::vector<std::string> SplitAt(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t found; (found = text.find(separator, at)) != std::string::npos;
       at = found + separator.size())
    parts.push_back(text.substr(at, found - at));
  parts.push_back(text.substr(at));
  return parts;
}

// The scene data's groups, as the cache's groups without rooms.
std::vector<GroupInfoX> DefaultGroups() {
  std::list<ISceneFlow::SFGroupInfo> entries;
  ISceneFlow::getDefaultGIX(entries);
  std::vector<GroupInfoX> groups;
  for (const ISceneFlow::SFGroupInfo& entry : entries) {
    // A fresh group for each entry, so that nothing carries over from the one before.
    GroupInfoX group;
    group.caption = entry.caption;
    group.groupName = entry.name;
    group.info = entry.info;
    // The game list keeps the base text GB18030; the scene data's is UTF-8
    // and goes into the cache in the list's form, so that both show alike.
    if (!SysFunc::UTF_8ToGB_18030_2000(entry.base.c_str(), group.base)) group.base.clear();
    group.kind = entry.kind;
    group.limit = entry.limit;
    group.onlineCount = entry.onlinecnt;
    groups.push_back(group);
  }
  return groups;
}

}  // namespace

// Frame and strip --------------------------------------------------------------------

void uiMainEx::OnChangeSiteBack(bool match) {
  // The two frames are handled as separate sets: the one for the current mode is shown and the
  // other hidden.
  const char* matchFrame[] = {"MATCH_MAIN_BACK",    "MATCH_ZHUZI_LEFT",   "MATCH_ZHUZI_RIGHT",
                              "MATCH_TOP_CENTER01", "MATCH_TOP_CENTER02", "KW_BTN_ROOM_CLOSE02"};
  const char* plainFrame[] = {"COMMON_SITE_TOPBACK01", "COMMON_SITE_TOPBACK02", "COMMON_SITE_TOPBACK03",
                              "KW_MAIN_MENU_BACK2"};
  const auto showAll = [this](auto& keys, bool show) {
    // The whole set is looked up before the first widget changes. A layout that lacks one of them
    // keeps that set as it is instead of showing half a frame.
    for (const char* key : keys)
      if (!GetCfgGui(key)) return;
    for (const char* key : keys) Show(GetCfgGui(key), show);
  };
  showAll(matchFrame, match);
  showAll(plainFrame, !match);
}

// Takes the width from the parent of CROP_SIZE_REF and keeps the widget's own height. Fractions
// are cut off, and without the reference or its parent the size stays as it was.
void uiMainEx::OnResetCropSize(const std::string& key) {
  GUI* widget = GetCfgGui(key);
  GUI* ref = GetCfgGui("CROP_SIZE_REF");
  GUI* parent = ref ? ref->GetParent() : nullptr;
  if (!widget || !parent) return;
  widget->SetSize(static_cast<LONG>(parent->GetGuiW()), static_cast<LONG>(widget->GetGuiH()));
}

void uiMainEx::OnGroupMoveBtnClick(bool left) {
  GUI* strip = GetCfgGui("GROUP_BTNS");
  GUI* arrowLeft = GetCfgGui("GROUP_BTNS_ARROW_LEFT");
  GUI* arrowRight = GetCfgGui("GROUP_BTNS_ARROW_RIGHT");
  GUI* ref = GetCfgGui(left ? "GROUP_BTNS_LEFT_REF" : "GROUP_BTNS_RIGHT_REF");
  // Both end marks are required although a single move uses one of them, so the strip does not
  // slide to one end when the other end is missing.
  if (!strip || !arrowLeft || !arrowRight || !ref || !GetCfgGui("GROUP_BTNS_LEFT_REF") ||
      !GetCfgGui("GROUP_BTNS_RIGHT_REF"))
    return;
  strip->AutoSlowDownMoveTo(ref->GetStartPosX(), ref->GetStartPosY(), STRIP_FRAMES, 0);
  // The arrow for the end just reached is hidden and the opposite one shown, so the next click can
  // only lead back.
  Show(arrowLeft, !left);
  Show(arrowRight, left);
}

// Hiding works in both modes, but the fade-in is for ordinary rooms alone: with show and match
// both true the button is left untouched.
void uiMainEx::OnShowMainMenuBtns(bool show, bool match) {
  if (!m_pBtnRoomClose) return;
  if (!show) {
    Show(m_pBtnRoomClose, false);
  } else if (!match) {
    m_pBtnRoomClose->AutoFaceIn(CLOSE_FADE_FRAMES, 0, TRUE, TRUE);
  }
}

void uiMainEx::OnShowMainMenuLogo(const std::string& name) {
  GUI* logo = GetCfgGui("MATCH_MAINMENU_LOGO");
  if (!logo) return;
  const char* names[] = {"初级场", "中级场", "高级场", "比赛场"};
  // Frame 0 stands for a name outside the list, which is how OnSiteCloseKeyClicked resets the logo
  // with an empty name. The second name, at index 1, gives frame 2.
  LONG frame = 0;
  for (LONG i = 0; i < 4; ++i)
    if (name == names[i]) frame = i + 1;
  logo->GoAniFrame(frame, TRUE, TRUE);
}

void uiMainEx::OnSiteCloseKeyClicked() {
  GUI* close = GetCfgGui("KW_BTN_ROOM_CLOSE");
  GUI* closeMatch = GetCfgGui("KW_BTN_ROOM_CLOSE02");
  // The ordinary close button goes first, and the match one gets the focus only if the ordinary
  // one is absent or not rendered.
  if (close && close->IsRender()) {
    close->SetKeyFocus();
  } else if (closeMatch && closeMatch->IsRender()) {
    closeMatch->SetKeyFocus();
  }
  if (GetCfgGui(ROOM_CLIP)) {
    // An empty list does not count as a match, so this call clears the match order, hides the
    // match list as the "other" list, and then hides the ordinary list and the clip.
    ShowRoomsPanel({}, false);
    m_bZQMatchCountdown = false;
    m_bMatchInfoPending = false;
  }
  Show(m_pBtnRoomClose, false);
  OnShowMainMenuLogo("");
  OnChangeSiteBack(false);
}

// Groups -----------------------------------------------------------------------------

void uiMainEx::UpdateMainGroup() {
  std::vector<GroupInfoX> groups;
  Game().getGroupInfos(groups);
  // The scene data's groups go in only when the cache has none. This must come before the removal
  // below, so that the defaults pass through it too.
  if (groups.empty()) Game().setDefaultGroupInfos(DefaultGroups());
  DeleteGroupInfosOfNotExistInConfig();
  // Read again, because the first copy was taken before the defaults and the removal could change
  // the cache.
  Game().getGroupInfos(groups);
  m_pRoomGroupPanel = dynamic_cast<uiRoomGroupPanel*>(GetCfgGui("KW_ROOM_GROUP_PANEL"));
  if (m_pRoomGroupPanel) m_pRoomGroupPanel->SetRender(TRUE);
  // Buttons the panel already has are reused. With three in the panel and five cached groups, 0 to
  // 2 get new texts, and a new type where it differs, while 3 and 4 are added.
  for (unsigned i = 0; m_pRoomGroupPanel && i < groups.size(); ++i) {
    uiRoomGroupPanel& panel = *m_pRoomGroupPanel;
    const GroupInfoX& group = groups[i];
    if (i >= panel.GetGroupCount()) {
      panel.AddRoomGroup(static_cast<unsigned>(group.kind));
    } else if (panel.GetTypeIndex(i) != group.kind) {
      panel.UpdateRoomGroupType(i, static_cast<unsigned>(group.kind));
    }
    SetTextOf(panel.GetTextLimit(i), std::to_string(group.limit));
    SetTextOf(panel.GetTextOnLineCnt(i), std::to_string(group.onlineCount));
    SetTextOf(panel.GetTextBase(i), GbToUtf8(group.base));
    SetTextOf(panel.GetTextInfo(i), group.info);
    panel.ArrangeButton(i);
  }
  UpDateActivitySigns(m_pRoomGroupPanel);
  m_pGroupArrowLeft = GetCfgGui("KW_ROOM_GROUP_ARROW_LEFT");
  m_pGroupArrowRight = GetCfgGui("KW_ROOM_GROUP_ARROW_RIGHT");
  UpdateMainGroupEx0();
}

// Turns "time###text" or "time###colour###text" into the marquee's reversed order with '|' between
// fields. "5###0xff00ff00###Hi" becomes "Hi|0xff00ff00|5", and "0###Hi" becomes
// "Hi|0xffffffff|999999999". Another number of parts gives an empty string, which the caller does
// not show.
std::string uiMainEx::MarqueeMessage(const std::string& info) {
  std::vector<std::string> parts = SplitAt(info, "###");
  // Cleaned before joining, so the only plain '|' in the result are the ones put between the
  // fields below.
  for (std::string& part : parts) part = PlainMarqueeText(part);
  if (parts.size() != 2 && parts.size() != 3) return "";
  if (parts[0] == "0") parts[0] = "999999999";
  if (parts.size() == 2) return parts[1] + "|0xffffffff|" + parts[0];
  return parts[2] + "|" + parts[1] + "|" + parts[0];
}

void uiMainEx::UpdateMainGroupEx0() {
  auto* marquee = dynamic_cast<uiZoumadeng*>(GetCfgGui("ZOUMADENG_SITE_TIPS"));
  std::string info;
  std::vector<GameDataCache::TextMap> exts;
  Game().getGameExts(exts);
  // Without the widget, the ext value or a text in it, the marquee is left as it is.
  if (!marquee || !FindExtValue("ZoumadengInfo", info, exts) || info.empty()) return;
  const std::string message = MarqueeMessage(GbToUtf8(info));
  if (!message.empty()) marquee->AddZoumadengMsg(message.c_str());
}

// Rooms -------------------------------------------------------------------------------

uiSitePanel* uiMainEx::RoomsList(bool match) {
  // Null when the layout lacks the key or holds a widget of another class there, so callers have
  // to test the result.
  return dynamic_cast<uiSitePanel*>(GetCfgGui(match ? MATCH_LIST : ROOM_LIST));
}

// The position counts within the current group. A failed read returns an empty map, which callers
// treat as a room without a match.
std::map<std::string, std::string> uiMainEx::RoomExt(int position) const {
  GameDataCache::TextMap ext;
  if (!Game().getRoomExtOfGroup(m_nCurGroupIndex, position, ext)) ext.clear();
  return ext;
}

void uiMainEx::ShowRoomsPanel(std::list<RoomInfoX> rooms, bool show) {
  // The first room decides for the whole list, so a group is shown either as matches or as
  // ordinary rooms.
  const bool match = !rooms.empty() && rooms.front().roomMode == MATCH_ROOM;
  if (match) {
    // Has to be done before the rows are filled, since GetOrderIndexFromUIIdx reads the order made
    // here.
    OnMakeMatchRoomOrder();
  } else {
    m_vecMatchRoomOrder.clear();
  }
  uiSitePanel* list = RoomsList(match);
  // The list of the other mode is hidden before the early return below, so it goes away even if
  // this mode's list is missing.
  Show(RoomsList(!match), false);
  Show(GetCfgGui("KW_CROP_ROOM_BACK"), show);
  GUI* clip = GetCfgGui(ROOM_CLIP);
  if (!list || !clip) return;
  const std::vector<RoomInfoX> byPosition(rooms.begin(), rooms.end());
  // Rows are rebuilt only when their number changes; otherwise the existing ones are filled with
  // new content.
  if (list->GetRoomCount() != static_cast<int>(byPosition.size())) {
    list->ClearSiteUI();
    list->SetRoomCount(static_cast<unsigned>(byPosition.size()));
  }
  auto* prizes = dynamic_cast<uiSitePanelEx*>(list);
  for (unsigned p = 0; show && p < byPosition.size(); ++p) {
    // Every text and button of a row follows the match order, so that a
    // row never pairs one room's name with another's buttons.
    const unsigned index = match ? static_cast<unsigned>(GetOrderIndexFromUIIdx(static_cast<short>(p))) : p;
    // With the match order {2, 0, 1}, row 0 shows room 2. The fallback to the row's own position
    // guards against an order made from a longer list than the one passed in.
    const RoomInfoX& room = index < byPosition.size() ? byPosition[index] : byPosition[p];
    const auto ext = RoomExt(static_cast<int>(index));
    if (match && prizes) {
      SetTextOf(prizes->GetPriseInfo(p), GbToUtf8(Extension(ext, "priseinfo")));
      Show(prizes->GetPriseInfo(p), true);
    }
    SetTextOf(list->GetTextName(p), room.name);
    if (ext.count(MATCH_ID) == 0) {
      Show(list->GetTextMatchStateInfo(p), false);
      Show(list->GetBtnEx(ROW_SIGN_UP, p), false);
      Show(list->GetBtnEx(ROW_CANCEL, p), false);
      SetTextOf(list->GetTextInfo(p), Players(room.playerCount));
      Show(list->GetMaxLogo(p), room.playerCount >= room.maxPlayers);
    } else {
      // A nonzero subid for the match means the player has signed up, which decides between the
      // cancel and the sign-up button.
      const bool signedUp = Lobby().getZQMatchSubid(std::atoi(Extension(ext, MATCH_ID).c_str())) != 0;
      Show(list->GetTextInfo(p), false);
      Show(list->GetBtnEx(ROW_CANCEL, p), signedUp);
      Show(list->GetBtnEx(ROW_SIGN_UP, p), !signedUp);
    }
    list->ArrangeButton(p);
  }
  Show(list, show);
  Show(clip, show);
}

// Refreshes the player counts and full marks of all rows, whichever room the message names,
// without rebuilding them. Returns 0 if the group cannot be read and 1 otherwise, even when there
// is no list to update.
int uiMainEx::OnRoomInfo(int /*index*/) {
  std::vector<RoomInfoX> rooms;
  if (!Game().getRoomInfoByGroupIndex(m_nCurGroupIndex, rooms, m_vecGroupRoomIndexes)) return 0;
  const bool match = !rooms.empty() && rooms.front().roomMode == MATCH_ROOM;
  uiSitePanel* list = RoomsList(match);
  if (!list || !GetCfgGui(ROOM_CLIP)) return 1;
  for (unsigned i = 0; i < rooms.size(); ++i) {
    SetTextOf(list->GetTextInfo(i), Players(rooms[i].playerCount));
    Show(list->GetMaxLogo(i), rooms[i].playerCount >= rooms[i].maxPlayers);
    list->ArrangeButton(i);
  }
  return 1;
}

// Match order -------------------------------------------------------------------------

void uiMainEx::OnMakeMatchRoomOrder() {
  // Starts from nothing, since MakeMatchRoomOrder appends and passes over positions already in the
  // order.
  m_vecMatchRoomOrder.clear();
  std::vector<RoomInfoX> rooms;
  std::vector<int> indexes;
  Game().getRoomInfoByGroupIndex(m_nCurGroupIndex, rooms, indexes);
  // One pass per state makes the state the first sorting key and the start time the second. A
  // match in a state outside the list gets no place.
  for (const int state : ORDER_OF_STATES) MakeMatchRoomOrder(indexes, state);
}

// Appends the positions of the matches in this state, earliest start first, by picking the best
// remaining one in each round. Starts of 300, 0 and 100 at positions 0, 1 and 2 give 2, 0, 1: the
// match without a time comes last. Equal starts keep their positions' order, because a later one
// must be strictly earlier to win.
void uiMainEx::MakeMatchRoomOrder(const std::vector<int>& indexes, int state) {
  std::vector<bool> taken(indexes.size(), false);
  for (const short placed : m_vecMatchRoomOrder)
    if (placed >= 0 && static_cast<std::size_t>(placed) < taken.size()) taken[placed] = true;
  for (;;) {
    int best = -1;
    long long bestStart = 0;
    for (std::size_t p = 0; p < indexes.size(); ++p) {
      if (taken[p]) continue;
      // Ext and match are read anew in each round, so the number of reads grows with the square of
      // the group's size.
      const auto ext = RoomExt(static_cast<int>(p));
      ZQMatchInfo match;
      if (!IsMatch(ext) || !Lobby().getZQMatchInfo(std::atoi(Extension(ext, MATCH_ID).c_str()), match) ||
          match.state != state)
        continue;
      const long long start = ZQMatchStart(match);
      // A start of 0 is no time: it never wins over a later candidate.
      if (best < 0 || (start != 0 && (bestStart == 0 || start < bestStart))) {
        best = static_cast<int>(p);
        bestStart = start;
      }
    }
    // No candidate is left for this state. Each other round marks one position as taken, so the
    // loop ends.
    if (best < 0) return;
    taken[static_cast<std::size_t>(best)] = true;
    m_vecMatchRoomOrder.push_back(static_cast<short>(best));
  }
}

// Goes from a room's position to its row, the reverse of GetOrderIndexFromUIIdx: with the order
// {2, 0, 1}, room 2 is in row 0 and room 0 in row 1. A room outside the order keeps its own
// position as its row.
short uiMainEx::GetOrderedIndexFromOrder(short roomIndex) const {
  for (std::size_t p = 0; p < m_vecMatchRoomOrder.size(); ++p)
    if (m_vecMatchRoomOrder[p] == roomIndex) return static_cast<short>(p);
  return roomIndex;
}

// Goes from a row to the room's position. A row outside the order gives 0, so with an empty order
// the answer is 0 for all rows.
short uiMainEx::GetOrderIndexFromUIIdx(short position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= m_vecMatchRoomOrder.size()) return 0;
  return m_vecMatchRoomOrder[static_cast<std::size_t>(position)];
}

// Countdown ---------------------------------------------------------------------------

void uiMainEx::ShowZQMatchStartCountdown() {
  // Each call takes one second off the counter of each open match in the group, so the time shown
  // is right only if the calls come once a second.
  std::vector<RoomInfoX> rooms;
  std::vector<int> indexes;
  uiSitePanel* list = RoomsList(true);
  if (!Game().getRoomInfoByGroupIndex(m_nCurGroupIndex, rooms, indexes) || !list) return;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const auto ext = RoomExt(static_cast<int>(i));
    const std::string id = Extension(ext, MATCH_ID);
    ZQMatchInfo match;
    // A room without a match id or with an unknown match is passed over, and its row stays as it
    // was.
    if (id.empty() || !Lobby().getZQMatchInfo(std::atoi(id.c_str()), match)) continue;
    // A reference, so the decrement below stays in the map for the next call. An id not yet in the
    // map starts at 0 and counts as run out at once.
    long long& toStart = m_mapZQMatchSecondsToStart[std::atoi(id.c_str())];
    std::string state;
    std::string info = " ";
    // Each row's buttons follow its own match; the screen's flag keeps the
    // last row's for the answers that come without a row.
    bool open = m_bSignupOpen;
    if (match.state == MATCH_OPEN) {
      --toStart;
      // A counter of 3725 drops to 3724 and shows 01:02:04. One that reaches 0 still shows
      // 00:00:00 and stays open; the next call takes it below zero.
      if (toStart >= 0) {
        char text[48];
        std::snprintf(text, sizeof text, "%.2lld:%.2lld:%.2lld", toStart / 3600, toStart / 60 % 60, toStart % 60);
        state = "比赛开始倒计时";
        info = text;
        open = true;
      } else {
        // Held at 0 so that it does not run further below zero with each call.
        toStart = 0;
      }
    } else {
      toStart = 0;
      open = false;
      if (match.state == MATCH_RUNNING || match.state == MATCH_RUNNING_FULL) {
        char text[48];
        // The current count comes from the room and the limit from the match.
        std::snprintf(text, sizeof text, "人数:%d/%d", rooms[i].playerCount, match.maxPlayers);
        state = "比赛进行中";
        info = text;
      } else if (match.state == MATCH_ENDED) {
        state = "比赛已经结束";
      } else {
        state = "比赛已经关闭";
      }
    }
    // i is the room's position in the group, while the list stands in match order, so the row has
    // to be looked up.
    const auto row = static_cast<unsigned>(GetOrderedIndexFromOrder(static_cast<short>(i)));
    SetTextOf(list->GetTextMatchStateInfo(row), state);
    SetTextOf(list->GetTextMatchInfo(row), info);
    const bool signedUp = Lobby().getZQMatchSubid(std::atoi(id.c_str())) != 0;
    m_bSignupOpen = open;
    // Exactly one of the three buttons is shown: sign-up or cancel while open, info otherwise.
    Show(list->GetBtnEx(ROW_SIGN_UP, row), !signedUp && open);
    Show(list->GetBtnEx(ROW_CANCEL, row), signedUp && open);
    Show(list->GetBtnEx(ROW_INFO, row), !open);
  }
}
