// The table scene's root: creation and placement of the windows, the
// scene's events, the byte routing and the forwarders of both sides.
#include "table/scene/uiMainView.h"

#include "table/frame/IMainView.h"
#include "table/scene/SceneMainView.h"

#include "app/caches/GameDataCache.h"
#include "app/start/IDefend.h"
#include "app/flow/IFlowStep.h"
#include "app/start/ILobby.h"
#include "app/flow/ISceneFlow.h"
#include "app/caches/LobbyCodes.h"
#include "app/caches/LobbyDataCache.h"
#include "app/sdk/Recharge.h"
#include "app/flow/SceneIds.h"
#include "app/bridge/SysFunc.h"

#include "GUI/Source/GuiHelpers.h"

#include <limits>

// These flags outlive each root: they are set before the table scene is built and read by
// whichever root comes next.
bool uiMainView::ms_bConsole = false;
bool uiMainView::ms_bStartOnLine = false;
bool uiMainView::ms_bInit = false;

namespace {

constexpr const char* MSGBOX_WIDGET = "KW_MSGBOX_HINT";
// A grid of at most this many tables is 2 x 2, a larger one 3 x 3.
constexpr int SMALL_GRID_TABLES = 4;
// Two columns at one half, or three at about one third, fit the width of one full-size window.
constexpr float SMALL_GRID_SCALE = 0.5f;
constexpr float LARGE_GRID_SCALE = 0.3333f;

// Only a grid window uses the index; the two single-table factories are not given it.
IMainView* MakeWithFactories(uiMainView::WindowKind kind, int width, int height, int index) {
  switch (kind) {
    case uiMainView::WindowKind::ONLINE: return IMainView::createOnLine(width, height);
    case uiMainView::WindowKind::CONSOLE: return IMainView::createConsole(width, height);
    case uiMainView::WindowKind::MUTI_CONSOLE: return IMainView::createMutiConsole(width, height, index);
  }
  return nullptr;
}

// Shared by all roots. It is never null, because SetWindowMaker puts the built-in factories in
// place of a null maker; MakeWindow can therefore call it unchecked.
uiMainView::WindowMaker g_windowMaker = &MakeWithFactories;

}  // namespace

uiMainView::WindowMaker uiMainView::SetWindowMaker(WindowMaker maker) {
  const WindowMaker previous = g_windowMaker;
  g_windowMaker = maker ? maker : &MakeWithFactories;
  return previous;
}

// Each pointer is withdrawn only while the service still holds this root's own. If another table
// has registered its screen in the meantime, clearing without the comparison would wipe out the
// newer one.
uiMainView::~uiMainView() {
  IDefend& defend = IDefend::Get();
  if (GetGameShell() && defend.GetGameShell() == GetGameShell()) defend.SetGameShell(nullptr);
  if (GetGameView() && defend.GetGameView() == GetGameView()) defend.SetGameView(nullptr);
  Recharge* recharge = Recharge::shareRecharge();
  if (GetGameShell() && recharge->GetGameShell() == GetGameShell()) recharge->SetGameShell(nullptr);
  if (GetGameView() && recharge->GetGameView() == GetGameView()) recharge->SetGameView(nullptr);
}

// Creation ------------------------------------------------------------------------------

IMainView* uiMainView::MakeWindow(WindowKind kind, int width, int height, int index) {
  IMainView* window = g_windowMaker(kind, width, height, index);
  if (!window) return nullptr;
  window->SetMainScene(this);
  // Puts the window's widget in the root's tree, which then owns it. The window starts at the
  // origin; in a grid, PlaceGrid moves it afterwards.
  AppendChild(window->getMainGui(), 0, 0);
  return window;
}

// In a grid only the first window is passed here, so its view and shell stand for the whole table
// screen.
void uiMainView::TakeViewAndShell(IMainView* window) {
  SetGameView(window->GetMainView(""));
  SetGameShell(window->GetMainShell());
}

BOOL uiMainView::OnCreate(LONG w, LONG h) {
  const auto width = static_cast<int>(w);
  const auto height = static_cast<int>(h);
  if (!ISceneFlow::isMutiConsole()) {
    if (IMainView* window =
            MakeWindow(ms_bConsole ? WindowKind::CONSOLE : WindowKind::ONLINE, width, height, 0)) {
      m_vecMainViews.push_back(window);
      TakeViewAndShell(window);
    }
  } else if (ms_bConsole) {
    // The first window is made on its own because it tells how many tables the grid needs: a
    // GetMaxUser of 4 leads to three more windows, with indices 1 to 3.
    if (IMainView* first = MakeWindow(WindowKind::MUTI_CONSOLE, width, height, 0)) {
      TakeViewAndShell(first);
      m_vecMainViews.push_back(first);
      const int tables = first->GetMaxUser();
      for (int i = 1; i < tables; ++i) {
        IMainView* window = MakeWindow(WindowKind::MUTI_CONSOLE, width, height, i);
        if (!window) break;
        m_vecMainViews.push_back(window);
      }
      // Passes the intended number of tables, not the number made. If creation stopped early at 3
      // of 9, the windows still get the 3 x 3 scale and positions.
      PlaceGrid(width, height, tables);
      // Runs after the loop, so every window is made and placed before any of them is told that
      // its user entered. A single console window gets its call later, in OnSceneEnter.
      EachView([](IMainView& view) { view.UserEnter(true); });
    }
  }

  SetMsgBox(GetCfgGui(MSGBOX_WIDGET));
  if (IsZQMatchMode()) {
    GameDataCache::sharedCache()->setPeriodicMatchTable(true);
    CalibrationZQMatchSvrTime();
  }
  IDefend& defend = IDefend::Get();
  // Must follow window creation, since the root's shell and view are taken from a window in
  // TakeViewAndShell. The destructor withdraws them again.
  defend.SetGameShell(GetGameShell());
  defend.SetGameView(GetGameView());
  return TRUE;
}

// Positions are offsets from the windows' starting place, filled row by row. At 960 x 640 with 4
// tables, window 0 goes to (-240, -160) and window 3 to (240, 160). With 9 tables the steps are
// 320 and 213 (640 / 3 rounded down), so window 5 goes to (320, 0).
void uiMainView::PlaceGrid(int width, int height, int n) {
  const bool small = n <= SMALL_GRID_TABLES;
  const float scale = small ? SMALL_GRID_SCALE : LARGE_GRID_SCALE;
  for (std::size_t j = 0; j < m_vecMainViews.size(); ++j) {
    int x = 0;
    int y = 0;
    if (small) {
      x = j % 2 == 1 ? width / 4 : -(width / 4);
      y = j < 2 ? -(height / 4) : height / 4;
    } else {
      const int third = width / 3;
      x = j % 3 == 0 ? -third : (j % 3 == 1 ? 0 : third);
      y = j < 3 ? -(height / 3) : (j < 6 ? 0 : height / 3);
    }
    GUI* widget = m_vecMainViews[j]->getMainGui();
    widget->SetStartPos(static_cast<FLOAT>(x), static_cast<FLOAT>(y));
    widget->SetScaleX(scale);
    widget->SetScaleY(scale);
  }
}

// The root's own -----------------------------------------------------------------------

IMainView* uiMainView::getMainView(int index) const {
  // Tests for a negative index before the cast to an unsigned type.
  if (index < 0 || static_cast<std::size_t>(index) >= m_vecMainViews.size()) return nullptr;
  return m_vecMainViews[static_cast<std::size_t>(index)];
}

bool uiMainView::getMainViews(std::vector<IMainView*>& out) const {
  out = m_vecMainViews;
  return true;
}

void uiMainView::getSceneNode(std::string&, std::string&, std::string&) {}

bool uiMainView::IsZQMatchMode() {
  return LobbyDataCache::sharedCache()->getRoomMode() == ROOM_MODE_PERIODIC_MATCH;
}

bool uiMainView::JudgeMoneyEnoughJoinRoom() const {
  return Recharge::shareRecharge()->JudgeMoneyEnoughJoinRoom();
}

void uiMainView::ShowRechargeHint(signed char show) {
  Recharge::shareRecharge()->ShowRechargeHint(show != 0);
}

// The scene's events ----------------------------------------------------------------------

void uiMainView::OnSceneEnter() {
  if (!m_vecMainViews.empty()) {
    // Grid windows are left out because OnCreate has already sent them UserEnter. Clearing the
    // flag makes a later entry of the same scene call only OnEnter, until another scene init arms
    // it again.
    if (ms_bInit && ms_bConsole && !ISceneFlow::isMutiConsole()) {
      m_vecMainViews.front()->UserEnter(false);
      ms_bInit = false;
    }
    EachView([](IMainView& view) { view.OnEnter(); });
  }
  SysFunc::RemoveLoadingView();
  // Without a lobby object the start flag stays set, so the request is kept for a later entry.
  // Once the game is started the flag is cleared, and entering again does not start it twice.
  if (g_lpLobby && ms_bStartOnLine && !ms_bConsole) {
    if (IMainView* first = getMainView(0)) {
      // The sender and the user's own id are set before StartGame, so the window has both by the
      // time the game starts.
      first->SetMainSender(this);
      long brandId = 0;
      long numericId = 0;
      LobbyDataCache::sharedCache()->getUserID(brandId, numericId);
      first->SetSelfUserID(static_cast<int>(brandId), static_cast<int>(numericId));
    }
    g_lpLobby->StartGame();
    ms_bStartOnLine = false;
  }
}

void uiMainView::OnSceneExit() {
  EachView([](IMainView& view) { view.OnExit(); });
}

void uiMainView::OnKeyBackClicked() {
  EachView([](IMainView& view) { view.OnKeyBackClickedInGame(); });
}

void uiMainView::OnSceneShake() {
  EachView([](IMainView& view) { view.OnShake(); });
}

// Table bytes and chat ---------------------------------------------------------------

int uiMainView::Recv(int type, char* data, int length) {
  constexpr int most = std::numeric_limits<unsigned short>::max();
  // Type and length are narrowed to unsigned short below, so larger values must be stopped here: a
  // length of 65536 would become 0. Null data is accepted only with length 0.
  if (type < 0 || type > most || length < 0 || length > most || (!data && length > 0)) {
    WriteLog(0, "[Game] >> table packet of type %d and length %d dropped", type, length);
    return 0;
  }
  // All windows get the same buffer, one after another, not a copy each.
  EachView([&](IMainView& view) {
    view.Recv(static_cast<unsigned short>(type), data, static_cast<unsigned short>(length));
  });
  return 0;
}

void uiMainView::OnPacketChatMsg(unsigned char kind, unsigned long colour, unsigned int brandId,
                                 unsigned long numberId, const char* text) {
  // A null text becomes an empty one, because building a std::string from a null pointer is
  // undefined. The text is copied once and shared by all windows.
  const std::string line = text ? text : "";
  EachView([&](IMainView& view) {
    view.OnPacketChatMsg(kind, static_cast<unsigned int>(colour), brandId,
                         static_cast<unsigned int>(numberId), line);
  });
}

// The network side -----------------------------------------------------------------------

int uiMainView::SendPacketClientToServer(unsigned short type, const char* data,
                                         unsigned short length) {
  // A result of 0 may come from the lobby or mean that there is no lobby object.
  return g_lpLobby ? g_lpLobby->SendPacket(type, data, length) : 0;
}

int uiMainView::SendChatMsg(bool toAll, unsigned int colour, unsigned int brandId,
                            unsigned int numberId, const std::string& text) {
  return g_lpLobby ? g_lpLobby->SendChatMsg(toAll ? 1 : 0, colour, brandId, numberId, text.c_str())
                   : 0;
}

int uiMainView::ChangeSeat() { return g_lpLobby ? g_lpLobby->ChangeSeat() : 0; }

// The scene side -------------------------------------------------------------------------

bool uiMainView::EnableAccelerometer(bool enable) {
  if (m_pScene) m_pScene->setAccelerometerEnabled(enable);
  return false;
}

int uiMainView::ReqConsoleToOnline() {
  // The loading view is put up before the scene switch is requested. The target is the main group
  // or the site list, depending on the scene flow's current mode.
  ShowLoading(IFlowStep::Get().AutoGoStep() ? TRUE : FALSE, 0, LOAD_ENTERING);
  ISceneFlow::goScene(sceneid::CONSOLE_TABLE,
                      ISceneFlow::isMainGroup() ? sceneid::MAIN_GROUP : sceneid::SITE);
  return 0;
}

int uiMainView::ReqConsoleResetGame() {
  // Naming the console table as both scenes asks the flow to go from the table to itself.
  ISceneFlow::goScene(sceneid::CONSOLE_TABLE, sceneid::CONSOLE_TABLE);
  return 0;
}

int uiMainView::CalibrationMatchTime(int kind, int value) {
  if (g_lpLobby) g_lpLobby->CalibrationMatchTime(kind, value);
  return 0;
}

int uiMainView::CalibrationZQMatchSvrTime() {
  if (g_lpLobby) g_lpLobby->CalibrationZQMatchSvrTime();
  return 0;
}

int uiMainView::LeaveGame(int how) {
  // The answer is 1 with or without a lobby object, so callers cannot tell from it whether the
  // request was forwarded. LeaveRoom does the same.
  if (g_lpLobby) g_lpLobby->LeaveGame(how);
  return 1;
}

int uiMainView::LeaveRoom(int how) {
  if (g_lpLobby) g_lpLobby->LeaveRoom(how);
  return 1;
}

int uiMainView::reqBankInfo() { return g_lpLobby ? g_lpLobby->ReqBankInfo() : 0; }
