// The table area's panels: the in-game menu, the robot strength, the
// single-player reset with its countdown, and the task panel with its
// button.
#include "table/area/uiGameArea.h"

#include "GUI/Source/Saturate.h"

#include "app/bridge/SysFunc.h"
#include "client/CCMahLogicEx.h"
#include "client/ConsolePlayerInfo.h"
#include "client/TableCodes.h"
#include "client/uiFrameworkInterface.h"
#include "server/MahMessages.h"
#include "table/widgets/uiScrollBar.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr const char* kMenuKey = "MenuPanel";
constexpr const char* kResetKey = "KW_CONSOLE_RESET";
constexpr const char* kTaskPanelKey = "KW_CONSOLETASK_PANEL";
constexpr const char* kTaskCountKey = "KW_CONSOLETASK_NUM";

constexpr unsigned kMenuMoveFrames = 10;

// The reset countdown: four steps of 60 frames, the first three frames
// after the reset.
constexpr int kResetSteps = 4;
constexpr int kResetStepFrames = 60;
constexpr int kResetCountdownStart = -3;
constexpr int kLocalPositions = 4;

// The task panel slides 150 down out of its home and back in 16 frames.
// Within 5 of home it is in; out when more than 144 and at most 155 below.
constexpr float kTaskPanelTravel = 150;
constexpr unsigned kTaskPanelFrames = 16;
constexpr float kTaskPanelHomeSlack = 5;
constexpr float kTaskPanelOutLow = 144;
constexpr float kTaskPanelOutHigh = 155;

}  // namespace

// ---- The in-game menu ----

void uiGameArea::ShowMenu(signed char open) {
  GUI* menu = FindWidget(kMenuKey);
  GUI* tools = FindWidget("KW_GAMETOOLS");
  if (menu == nullptr || tools == nullptr) return;
  const bool online = IsOnline();
  SetRender("BtnRobot", !online);
  SetRender("BtnSanZhuo", online && IsHandUnderWay());
  if (open == 0) {
    tools->SetRender(TRUE);
    menu->SetRender(FALSE);
    return;
  }
  if (!m_bMenuRestTaken) {
    // Resting at the frame's corner would put the menu far from its button.
    const Point rest = menu->GetStartPos();
    m_fMenuRestX = rest.x;
    m_fMenuRestY = rest.y;
    m_bMenuRestTaken = true;
  }
  menu->SetRender(TRUE);
  menu->SetStartPos(m_fMenuRestX + menu->GetGuiW(), m_fMenuRestY - menu->GetGuiH());
  menu->AutoMoveTo(m_fMenuRestX, m_fMenuRestY, kMenuMoveFrames, 0);
}

void uiGameArea::OnCursorDown(unsigned int, long x, long y) {
  const GUI* menu = FindWidget(kMenuKey);
  if (menu != nullptr && menu->IsRender() &&
      !menu->TestPointIn(static_cast<FLOAT>(x), static_cast<FLOAT>(y)))
    ShowMenu(0);
}

// ---- Robot strength ----

void uiGameArea::ShowRobotScroll(long position) {
  const auto* bar = dynamic_cast<const uiScrollBar*>(FindWidget("ScrollBarRobot"));
  if (bar == nullptr) return;
  // A bar without a range gives no level; a position off the bar counts
  // as its nearer end.
  const long range = bar->GetScrollRange();
  if (range <= 0) return;
  position = std::clamp(position, 0L, range);
  const float share = static_cast<float>(position) / static_cast<float>(range);
  const int level =
      std::min(static_cast<int>(share * GameAreaCodes::kRobotLevels) + 1, GameAreaCodes::kRobotLevels);
  SendRobotLevel(static_cast<unsigned char>(level));
  SetText("RobotText", "Level  " + std::to_string(level));
  GUI* crop = FindWidget("CropRobot");
  GUI* back = FindWidget("RobotScrollBack");
  if (crop == nullptr || back == nullptr) return;
  crop->SetSize(TruncateToLong(back->GetGuiW() * static_cast<float>(position) / static_cast<float>(range)),
                TruncateToLong(back->GetGuiH()));
  back->SetRender(position != 0);
}

void uiGameArea::SendRobotLevel(unsigned char level) {
  msgRobotLevel record{};
  record.Level = level;
  SendRecord(record);
}

// ---- The single-player reset ----

void uiGameArea::ConsoleResetGame() {
  nResetGameTimes = kResetSteps;
  CCMahLogicEx* logic = getmlx();
  for (short seat = 0; seat < GetMaxPlayerCount(); ++seat) {
    if (logic != nullptr && seat < static_cast<short>(logic->m_lpConsoleInfo.size())) {
      auto record = std::make_unique<ConsolePlayerInfo>();
      record->nSeat = seat;
      logic->m_lpConsoleInfo[static_cast<std::size_t>(seat)] = std::move(record);
    }
    const std::string key = CCMahLogicEx::GameKey("KW_DATA_CONSOLE_PINFO", seat);
    SysFunc::RemoveData(key.c_str());
    SysFunc::SaveStorageData(key.c_str(), "0");
  }
  for (short local = 0; local < kLocalPositions; ++local) {
    const std::string key = "KW_PLAYER_NAME_" + std::to_string(local);
    const short seat = GetSeatByLocal(local);
    const ConsolePlayerInfo* record = ConsoleRecord(seat);
    SetText(key, record != nullptr ? "玩家" + std::to_string(seat) + "号  (开心豆" +
                                         std::to_string(record->llCoin) + ")"
                                   : std::string());
    SetRender(key, true);
    if (m_lpFrame != nullptr) m_lpFrame->ArrangeCfgGui("", key);
  }
  SetFrame("GAME_LAOZHUANG_TEXT", 0);
  SetText("KW_MY_SCORE", std::to_string(ConsolePlayerInfo{}.llCoin));
  SetText("GAME_TOTAL_NUM", "0");
  isOnEndPanel = 0;
  switchConsoleTaskPanel(1);
  if (m_lpFrame != nullptr) m_lpFrame->ReqConsoleResetGame();
}

void uiGameArea::StepResetCountdown() {
  if (nResetGameTimes < 0 || IsOnline()) return;
  if (++nResetGameFrameCount % kResetStepFrames != 0) return;
  nResetGameFrameCount = 0;
  --nResetGameTimes;
  const bool over = nResetGameTimes < 0;
  if (over) nResetGameFrameCount = kResetCountdownStart;
  if (CCMahLogic* logic = GetLpLogic()) logic->SetEnabled(kResetKey, over ? 1 : 0);
}

// ---- The task panel ----

void uiGameArea::switchConsoleTaskPanel(signed char force) {
  GUI* panel = FindWidget(kTaskPanelKey);
  if (panel == nullptr) return;
  const Point at = panel->GetStartPos();
  if (nConsoleTaskPanelHome == kTaskPanelHomeUnset) nConsoleTaskPanelHome = static_cast<int>(at.y);
  const auto home = static_cast<float>(nConsoleTaskPanelHome);
  bool movedOut = false;
  if (bConsoleTaskPanelShown == 0 && std::fabs(at.y - home) <= kTaskPanelHomeSlack) {
    ShowConsoleTaskCount();
    panel->SetRender(TRUE);
    panel->AutoSpeedUpMoveTo(at.x, at.y + kTaskPanelTravel, kTaskPanelFrames, 0);
    bConsoleTaskPanelShown = 1;
    movedOut = true;
  } else if (bConsoleTaskPanelShown != 0 && at.y > home + kTaskPanelOutLow &&
             at.y <= home + kTaskPanelOutHigh) {
    panel->AutoSpeedUpMoveTo(at.x, at.y - kTaskPanelTravel, kTaskPanelFrames, 0);
    bConsoleTaskPanelShown = 0;
  }
  // Forcing forgets a mark that no longer matches the panel; a panel that
  // has just been sent out keeps its mark, or it could never come back.
  if (force != 0 && !movedOut) bConsoleTaskPanelShown = 0;
}

void uiGameArea::ShowConsoleTaskCount() {
  if (const ConsolePlayerInfo* record = ConsoleRecord(0))
    SetText(kTaskCountKey, std::to_string(record->Games()) + "/" + std::to_string(tablecode::TASK_GAMES));
}

void uiGameArea::ShowConsoleTaskButton() {
  CCMahLogicEx* logic = getmlx();
  if (logic == nullptr) return;
  const int state = logic->LoadConsoleTaskState();
  if (state == tablecode::TASK_TAKEN) {
    SetRender("KW_BTN_CONSOLETASK", false);
  } else if (state == tablecode::TASK_OPEN || state == tablecode::TASK_DONE) {
    SetRender("KW_BTN_CONSOLETASK", true);
    ShowConsoleTaskCount();
  }
}
