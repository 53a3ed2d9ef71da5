// The table area: creation, the field table and its reset, the per-frame
// work (clock, loading overlay, info box) and the shared helpers.
#include "table/area/uiGameArea.h"

#include "GUI/Source/GuiHelpers.h"
#include "app/caches/LobbyCodes.h"
#include "app/caches/LobbyDataCache.h"
#include "app/bridge/SysFunc.h"
#include "client/CCMahLogicEx.h"
#include "client/DelayObj.h"
#include "rules/CMahData.h"
#include "server/GameSteps.h"
#include "server/MahMessages.h"
#include "server/bostream.h"
#include "client/TableCodes.h"
#include "config/CBinder.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiTextCtrl.h"

#include <cstdio>

int nResetGameTimes = -1;
// The seat whose info box waits to be filled; -1 when none does. StepInfoBox sets it back once the
// texts are written.
short nConsolePlayerFaceTouchSeat = -1;
int nResetGameFrameCount = -3;
int nPlayerInfoFrameCount = 0;
// The time the clock last handled. No real hour is -1, so the first updateTime always gets past
// the comparison.
int nClockMemoHour = -1;
int nClockMemoMinute = -1;
int nConsoleTaskPanelHome = kTaskPanelHomeUnset;
unsigned char bConsoleTaskPanelShown = 0;

namespace {

// Positions in both kInfoBoxKeys and m_infoBox; the three must keep the same order.
enum InfoBoxWidget : std::size_t { INFO_PANEL, INFO_NAME, INFO_SCORE, INFO_WINLOST, INFO_ALLROUND };
constexpr const char* kInfoBoxKeys[uiGameArea::INFO_BOX_WIDGETS] = {
    "KW_PLAYER_INFO", "KW_PF_TEXT_NAME", "KW_PF_TEXT_SCORE", "KW_PF_TEXT_WINLOST",
    "KW_PINFO_TEXT_ALLROUNG"};
// Tens and units of the hour, then of the minute, in the order updateTime fills its frames.
constexpr const char* kClockKeys[] = {"KW_TIME_0", "KW_TIME_1", "KW_TIME_2", "KW_TIME_3"};
// The info box is filled once it has been up for more than one frame.
constexpr int kInfoBoxFrames = 1;
constexpr int kMsPerSecond = 1000;

// Text beyond 255 characters is cut. The arguments must match the format exactly: %lld needs a
// long long.
std::string Printf(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// The text of a label of either kind.
void SetLabel(GUI* widget, const std::string& text) {
  // A null widget, or one of neither kind, fails both casts and stays as it is.
  if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) label->SetText(text.c_str(), 0);
  if (auto* label = dynamic_cast<uiBMText*>(widget)) label->SetText(text.c_str(), 0);
}

}  // namespace

// ---- Creation ----

uiGameArea::uiGameArea() { Reset(); }

uiGameArea::uiGameArea(GCFW::uiFrameworkInterface* frame) : m_lpFrame(frame) { Reset(); }

// The logic is released afterwards, by the destructor of CCMahLogicSwitch.
uiGameArea::~uiGameArea() = default;

GCFW::uiGameInterface* uiGameArea::Make(int width, int height, GUI* parent,
                                        GCFW::uiFrameworkInterface* frame) {
  auto* area = new uiGameArea(frame);
  // On failure the half-made area is deleted here and the caller gets null; on success the caller
  // receives the pointer.
  if (!area->Create("GameArea", width, height, parent, nullptr)) {
    delete area;
    return nullptr;
  }
  return area;
}

// Returns the vote, vibration and menu fields to their idle values and forgets the info box's
// handles. The frame and the logic are left alone.
void uiGameArea::Reset() {
  m_nSanZhuoState = GameAreaCodes::kVoteNone;
  m_bSanZhuoRequested = 0;
  m_bVibrateArmed = 0;
  m_cWaitLastType = 0;
  m_fMenuRestX = 0;
  m_fMenuRestY = 0;
  m_bMenuRestTaken = false;
  m_infoBox.fill(0);
}

bool uiGameArea::Check() const { return true; }

void uiGameArea::LoadGameConfig() {}

void uiGameArea::OnGameTickTimer(int) {}

int uiGameArea::GetMaxPlayerCount() { return GetMaxPlayer(); }

GCFW::uiFrameworkInterface* uiGameArea::GetFrameworkInterface() { return m_lpFrame; }

// ---- The widget ----

BOOL uiGameArea::OnCreate(LONG, LONG) {
  LoadGameConfig();
  // The answer is not examined: the area is created even without a logic, and the helpers that
  // need one then do nothing.
  CreateGameLogic();
  return TRUE;
}

// The area's own steps come first and the base class's update last. Each step decides for itself
// whether this frame has work for it.
BOOL uiGameArea::OnUpdate(FLOAT dt) {
  OnGameTickTimer(GetTickCount());
  updateTime(0);
  DelayObj::objDelayShow();
  StepLoadingDeadline();
  StepInfoBox();
  StepResetCountdown();
  return GCFW::uiGameInterface::OnUpdate(dt);
}

void uiGameArea::OnSize(LONG, LONG) {}

UINT uiGameArea::OnChildCommand(HGUI, UINT, UINT, DWORD) { return 0; }

int uiGameArea::OnShowChat(unsigned long, const std::string&) { return 0; }
void uiGameArea::OnMouseLButton(long, long, unsigned int) {}
void uiGameArea::OnMouseRButton(long, long, unsigned int) {}
void uiGameArea::OnChildDraging(GUI*, const Point&) {}

// ---- Clock, loading overlay, info box ----

void uiGameArea::updateTime(signed char force) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  // Called every frame, but at 14:05 only the first call gets through; the others return here
  // until 14:06, unless forced.
  if (force == 0 && hour == nClockMemoHour && minute == nClockMemoMinute) return;
  bool all = true;
  // The digits are set all four together or not at all, so a layout without a full clock never
  // shows part of a time.
  for (const char* key : kClockKeys) all = all && FindWidget(key) != nullptr;
  if (all) {
    // 9:07 gives the frames 0, 9, 0, 7.
    const int frames[] = {hour / 10, hour % 10, minute / 10, minute % 10};
    for (std::size_t i = 0; i < std::size(kClockKeys); ++i) SetFrame(kClockKeys[i], frames[i]);
  }
  nClockMemoHour = hour;
  nClockMemoMinute = minute;
}

void uiGameArea::ShowLoading(signed char show, long seconds, const std::string& tip) {
  GUI* back = FindWidget("KW_LOADING_BACK");
  // Without the backdrop nothing happens at all, and the deadline stays as it was.
  if (back == nullptr) return;
  back->SetRender(show != 0);
  if (GUI* animation = FindWidget("KW_LOADING_ANI")) {
    animation->SetRender(show != 0);
    if (show != 0) animation->PlayAni(-1, 1, TRUE, FALSE);
  }
  SetText("KW_LOADING_TIP", tip);
  // Hiding cancels the deadline. Showing for 10 seconds at tick 5000 sets it to 15000; showing
  // with 0 seconds sets none and leaves an earlier one running.
  if (show == 0)
    m_nLoadingDeadline = 0;
  else if (seconds != 0)
    m_nLoadingDeadline = GetTickCount() + static_cast<int>(seconds) * kMsPerSecond;
}

void uiGameArea::StepLoadingDeadline() {
  // A deadline of 0 means that none is set.
  if (m_nLoadingDeadline == 0 || GetTickCount() < m_nLoadingDeadline) return;
  ShowLoading(0, 0, std::string());
  // Cleared here as well because ShowLoading returns early when the backdrop is missing, and the
  // expired deadline would otherwise fire on every frame.
  m_nLoadingDeadline = 0;
}

// Fills the info box once for each touched seat. It waits until the panel is visible and has been
// up long enough, writes the texts from the seat's console record, then clears the seat so that
// later frames return at once.
void uiGameArea::StepInfoBox() {
  if (nConsolePlayerFaceTouchSeat == -1) return;
  const GUI* panel = InfoBoxWidget(INFO_PANEL);
  if (panel == nullptr || !panel->IsRender()) return;
  // With the limit at 1, the first visible frame counts to 1 and returns; the second counts to 2
  // and goes on.
  if (++nPlayerInfoFrameCount <= kInfoBoxFrames) return;
  const ConsolePlayerInfo* record = ConsoleRecord(nConsolePlayerFaceTouchSeat);
  GUI* name = InfoBoxWidget(INFO_NAME);
  GUI* score = InfoBoxWidget(INFO_SCORE);
  GUI* winLost = InfoBoxWidget(INFO_WINLOST);
  GUI* allRound = InfoBoxWidget(INFO_ALLROUND);
  // If a field or the record is missing, the seat stays set and the next frame tries again.
  if (name && score && winLost && allRound && record) {
    // A player without games gets a total of 1, which keeps the percentage below from dividing by
    // zero.
    const long long total = record->Games() == 0 ? 1 : record->Games();
    SetInfoBoxText(INFO_SCORE, Printf("%lld(赢:%lld 输:%lld)", record->llCoin,
                                      record->llWinScore, record->llLoseScore));
    // Whole-number division drops the fraction: 7 wins in 9 games give 700 / 9, shown as 77%.
    SetInfoBoxText(INFO_WINLOST, Printf("%lld%%", record->llWin * 100 / total));
    SetInfoBoxText(INFO_ALLROUND,
                   Printf("总:%lld 胜:%lld 负:%lld 平:%lld 逃:%lld", record->Games(), record->llWin,
                          record->llLose, record->llDraw, record->llOther));
    nConsolePlayerFaceTouchSeat = -1;
    nPlayerInfoFrameCount = 0;
  }
}

// The box is kept as handles, and each use turns one back into a pointer.
GUI* uiGameArea::InfoBoxWidget(std::size_t index) const { return GUI::FromHandle(m_infoBox[index]); }

void uiGameArea::SetInfoBoxText(std::size_t index, const std::string& text) {
  GUI* field = InfoBoxWidget(index);
  // Writing by key reaches whichever widget the screen's look-up finds first. That is used only
  // when it is the kept field; otherwise the text goes straight to the label.
  if (field == FindWidget(kInfoBoxKeys[index]))
    SetText(kInfoBoxKeys[index], text);
  else
    SetLabel(field, text);
}

void uiGameArea::KeepInfoBoxWidgets() {
  // The fields are the panel's own where it has them: the faces hold
  // labels of the same keys, which the screen's look-up finds first.
  GUI* panel = FindWidget(kInfoBoxKeys[INFO_PANEL]);
  // Null when the panel is missing or is no binder; the fields then come from the screen's
  // look-up.
  auto* binder = dynamic_cast<CBinder*>(panel);
  for (std::size_t i = 0; i < INFO_BOX_WIDGETS; ++i) {
    const GUI* widget = i == INFO_PANEL ? panel : nullptr;
    if (!widget && binder) widget = binder->FindGuiFromChild(kInfoBoxKeys[i]);
    if (!widget) widget = FindWidget(kInfoBoxKeys[i]);
    // 0 marks a widget that was not found.
    m_infoBox[i] = widget ? widget->GetHandle() : 0;
  }
}

// ---- Shared helpers ----

GUI* uiGameArea::FindWidget(const std::string& key, const std::string& view) {
  return m_lpFrame ? m_lpFrame->GetCfgGui(view, key) : nullptr;
}

void uiGameArea::SetRender(const std::string& key, bool show) {
  if (GUI* widget = FindWidget(key)) widget->SetRender(show);
}

void uiGameArea::SetText(const std::string& key, const std::string& text) {
  // Text goes through the logic, so it is dropped while there is none.
  if (CCMahLogic* logic = GetLpLogic()) logic->SetText(key, text);
}

void uiGameArea::SetFrame(const std::string& key, int frame) {
  if (CCMahLogic* logic = GetLpLogic()) logic->SetGUIFrame(key, frame);
}

void uiGameArea::ShowGameMessageBox(const std::string& text, int purpose) {
  SetText("KW_MESSAGE_BOX_TEXT", text);
  // Arranged after the new text is in and before the box is shown.
  if (m_lpFrame) m_lpFrame->ArrangeCfgGui("", "KW_MESSAGE_BOX_TEXT");
  SetRender("GameMessageBox", true);
  // Kept in the logic, where the OK button's handling finds what the box was for.
  if (CCMahLogicEx* logic = getmlx()) logic->m_nMsgBoxReason = purpose;
}

void uiGameArea::ShowSystemChat(const std::string& text) {
  if (m_lpFrame) m_lpFrame->ShowChat(GameAreaCodes::kSystemChatColour, text, GameAreaCodes::kSystemChatUser);
}

bool uiGameArea::IsOnline() { return m_lpFrame != nullptr && m_lpFrame->IsOnlineGame(); }

bool uiGameArea::IsPeriodicMatch() {
  const LobbyDataCache* cache = LobbyDataCache::sharedCache();
  return cache != nullptr && cache->getRoomMode() == ROOM_MODE_PERIODIC_MATCH;
}

bool uiGameArea::IsHandUnderWay() const {
  const CMahData* data = GetLpData();
  if (data == nullptr) return false;
  const int step = data->get_game_step_id();
  // Every step counts as under way except the one before a game and the one after its end.
  return step != STEP_NONE && step != STEP_END_GAME;
}

bool uiGameArea::GetShownScore(short seat, long long& score) {
  // Only console games have these records; online the answer is false and score stays untouched.
  const ConsolePlayerInfo* record = IsOnline() ? nullptr : ConsoleRecord(seat);
  if (record == nullptr) return false;
  score = record->llCoin;
  return true;
}

ConsolePlayerInfo* uiGameArea::ConsoleRecord(short seat) const {
  CCMahLogicEx* logic = getmlx();
  // With four records, seats 0 to 3 pass, while -1 and 4 give null. An empty entry gives null too.
  if (logic == nullptr || seat < 0 || seat >= static_cast<short>(logic->m_lpConsoleInfo.size()))
    return nullptr;
  return logic->m_lpConsoleInfo[static_cast<std::size_t>(seat)].get();
}

// Encodes the record into the shared send buffer and hands it to the frame under the record's own
// TYPE. Each send overwrites the bytes of the one before.
template <class Record>
bool uiGameArea::SendStreamRecord(const Record& record) {
  // Checked at compile time, on the record's size in memory.
  static_assert(sizeof(Record) <= SEND_BUFFER_SIZE);
  const int length = EncodeGameRecord(record, m_sendBuffer);
  // A negative length means the encoding failed; nothing is sent and the earlier length stays.
  if (length < 0) return false;
  m_nSendLength = static_cast<unsigned short>(length);
  if (m_lpFrame == nullptr) return false;
  m_lpFrame->SendPacket(Record::TYPE, m_sendBuffer, m_nSendLength);
  // True says the packet was handed to the frame, not that it arrived.
  return true;
}

// The template's body is in this source file, so other sources send through these overloads; a new
// record type needs one of its own here.
bool uiGameArea::SendRecord(const msgGameReqJieSan& record) { return SendStreamRecord(record); }
bool uiGameArea::SendRecord(const msgRobotLevel& record) { return SendStreamRecord(record); }

