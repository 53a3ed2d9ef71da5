// The frame window: creation, routing, configured windows, players, modes
// and the forwarders to the table area and the host scene.
#include "table/frame/MainWnd.h"

#include "GUI/Source/GuiHelpers.h"
#include "app/flow/ISceneFactory.h"
#include "app/caches/LobbyDataCache.h"
#include "client/UIEvents.h"
#include "config/ClientImpl.h"
#include "table/area/uiGameInterface.h"

#include <algorithm>
#include <cstring>

namespace {

// Room modes of the lobby's current room.
constexpr int ROOM_MODE_MATCH = 1000;
constexpr int ROOM_MODE_ZQ_MATCH = 300;
// Scene ids of the table scene's layout.
constexpr int SCENE_TABLE_ONLINE = 13;
constexpr int SCENE_TABLE_CONSOLE = 14;
constexpr unsigned EVENT_CHILD_COMMAND = 1;

// Without a lobby cache the mode reads as 0, which matches neither constant above, so both match
// tests answer false.
int CurrentRoomMode() {
  const LobbyDataCache* cache = LobbyDataCache::sharedCache();
  return cache ? cache->getRoomMode() : 0;
}

// Copies at most N - 1 bytes and always terminates the field: a 5-byte text put into a char[4]
// keeps its first 3 bytes and a terminator.
template <std::size_t N>
void CopyField(char (&field)[N], const std::string& text) {
  const std::size_t n = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

}  // namespace

// ---- Creation ----

IMainView* IMainView::createOnLine(int width, int height) {
  return MainWnd::MakeTable(width, height, true);
}

namespace {

// A single-player table on the in-process server: seat `index`, joining
// the server the other tables share when `join`.
IMainView* MakeConsoleTable(int width, int height, int index, bool join) {
  MainWnd* wnd = MainWnd::MakeTable(width, height, false);
  if (!wnd) return nullptr;
  // When no console client can be made the table is still returned; SendPacket then drops its
  // packets and UserEnter answers 0, since both test m_lpConsole.
  if (IConsoleClient* console = IConsoleClient::CreateConsoleClient(wnd, index, false, join)) {
    wnd->SetConsole(console);
    // The server client supplies the own ids, from which GetSelfUserID later builds the key that
    // finds the own player record.
    wnd->SetSelfUserID(static_cast<int>(console->GetMyBrandID()),
                       static_cast<int>(console->GetMyNumID()));
    wnd->SetMainSender(nullptr);
    wnd->SetMainScene(nullptr);
  }
  return wnd;
}

}  // namespace

IMainView* IMainView::createConsole(int width, int height) {
  return MakeConsoleTable(width, height, 0, false);
}

IMainView* IMainView::createMutiConsole(int width, int height, int index) {
  return MakeConsoleTable(width, height, index, true);
}

MainWnd* MainWnd::MakeTable(int width, int height, bool online) {
  auto* wnd = new MainWnd(online);
  if (!wnd->Create("MainWnd", width, height, nullptr, nullptr)) {
    // The widget was created without a parent, so nothing else owns it yet and it has to be
    // deleted here.
    delete wnd;
    return nullptr;
  }
  return wnd;
}

MainWnd::MainWnd(bool online) : m_cOnline(online ? 1 : 0), m_lpUI(std::make_unique<LCCFunc>()) {
  m_lpUI->SetGameShell(static_cast<IGameShell*>(this));
}

MainWnd::~MainWnd() {
  // The helper was handed raw pointers to the windows through SetGameView, so it goes before they
  // are released.
  m_lpUI.reset();
  if (m_lpGameWnd) m_lpGameWnd->Release();
  for (auto& [name, view] : m_mapViews)
    if (view) view->Release();
  m_mapViews.clear();
  // Released too, so that its screen and binders go back to their pools.
  if (m_lpFrameWnd) m_lpFrameWnd->Release();
  m_mapPlayers.clear();
  if (!m_cOnline && m_lpConsole) IConsoleClient::ReleaseConsoleClient(m_lpConsole);
}

// Builds the table from the outside in: frame window, its configured widgets, the ruleset's area
// inside one of them, then the panels. Each step uses the result of the one before, and the first
// failure ends creation with FALSE.
BOOL MainWnd::OnCreate(LONG, LONG) {
  PlayerLibrary::LoadXml();
  IGameView* frame = nullptr;
  if (CreateClientInterfaceEx(&frame) != 0 || !frame) {
    WriteLog(0, "创建游戏外框窗口失败");
    return FALSE;
  }
  // Stored before Create is tried, so that the destructor releases the window even when a later
  // step fails.
  m_lpFrameWnd = frame;
  if (!frame->Create(this)) return FALSE;

  std::string file, node, resolution;
  if (ISceneFactory* factory = ISceneFactory::Get())
    factory->getSceneNode(m_cOnline ? SCENE_TABLE_ONLINE : SCENE_TABLE_CONSOLE, file, node,
                          resolution);
  if (!CreateCfgGui(frame, file, node)) {
    WriteLog(0, "[CreateCfgGui] Fail! File = %s, Node = %s", file.c_str(), node.c_str());
    return FALSE;
  }
  UpdateCfgGui(frame, file, node, resolution);

  GUI* areaWidget = GetCfgGui(frame, "KW_GAME_AREA");
  if (!areaWidget) {
    WriteLog(0, "游戏区主GUI获取失败");
    return FALSE;
  }
  // The area takes its size from the configured placeholder widget and becomes that widget's child
  // at 0, 0.
  GCFW::uiGameInterface* area = GCFW::uiGameInterface::CreateGameInterface(
      static_cast<int>(areaWidget->GetGuiW()), static_cast<int>(areaWidget->GetGuiH()),
      areaWidget, this);
  if (!area) {
    WriteLog(0, "错误 : 创建游戏区失败!");
    return FALSE;
  }
  if (!areaWidget->AppendChild(area, 0, 0)) {
    WriteLog(0, "添加游戏区GUI失败!");
    return FALSE;
  }
  // Set only once the area hangs in the widget tree. Until then Dispatch merely logs packets above
  // 255, and the forwarders to the area give their fallback answers. It must precede
  // OnFrameworkCreated, so that calls the area makes back into this window already find it.
  m_lpGameArea = area;

  area->OnFrameworkCreated();
  InitHistoryPanel();
  InitCommonPanel();
  InitWifiNetPanel();
  InitBatteryPanel();
  InitPriceBoxInfo();
  if (IsMatchMode()) {
    ShowMatchRank();
    ShowMatchAwardPool();
    CalibrationMatchTime(1, -1);
  } else if (IsZQMatchMode()) {
    ShowZQMatchRank();
  }
  return TRUE;
}

// ---- Routing ----

MainWnd::CallDepth::CallDepth(MainWnd& wnd) : m_wnd(wnd) { ++m_wnd.m_nCallDepth; }

// Only the outermost guard delivers. With SendPacket inside OnPacketFromServer the depth goes 2,
// 1, 0, and the queue is emptied at 0, after both have done their work.
MainWnd::CallDepth::~CallDepth() {
  if (--m_wnd.m_nCallDepth == 0) m_wnd.DeliverQueued();
}

// Handlers may queue more packets while this loop runs; those join the back and are delivered by
// the same loop. With A and B waiting and A's handler causing C, the order is A, B, C.
void MainWnd::DeliverQueued() {
  while (!m_queued.empty()) {
    // Moved out and popped before the dispatch, so the handler works on a body of its own while
    // the queue changes.
    const QueuedPacket packet = std::move(m_queued.front());
    m_queued.pop_front();
    // Raised by hand, because a CallDepth here would reach 0 at its end and start a nested
    // delivery. The raised depth makes SendMsg queue instead of dispatching inside the handler.
    ++m_nCallDepth;
    Dispatch(packet.type, packet.body.data(), static_cast<unsigned short>(packet.body.size()));
    --m_nCallDepth;
  }
}

void MainWnd::SendPacket(unsigned short type, const char* body, unsigned short length) {
  if (length == 0 || !body) return;
  // The in-process server may answer through SendMsg before ReceiveMessage returns. The guard
  // holds such answers back until the sending code is finished.
  CallDepth depth(*this);
  if (m_cOnline)
    SendPacketClientToServer(type, body, length);
  else if (m_lpConsole)
    m_lpConsole->ReceiveMessage(type, body, length);
}

int MainWnd::OnPacketFromServer(unsigned short type, const char* data, unsigned short length) {
  CallDepth depth(*this);
  Dispatch(type, data, length);
  return 0;
}

// Splits packets by type: 1 to 255 belong to the framework, 256 and above to the table area, and 0
// is ignored. So 255 goes to OnPacketFramework and 256 to OnReceivePacket.
void MainWnd::Dispatch(unsigned short type, const char* data, unsigned short length) {
  if (type == 0) return;
  if (type <= 255) {
    OnPacketFramework(type, data, length);
  } else if (m_lpGameArea) {
    m_lpGameArea->OnReceivePacket(type, data, length);
  } else {
    WriteLog(0, "PacketFromServer => ID:%d, Size:%d", type, length);
  }
}

// Entry for the in-process server's packets; an online table refuses them with 1. Inside another
// packet call the packet is queued, otherwise it is dispatched at once.
int MainWnd::SendMsg(int type, const char* data, int length) {
  if (m_cOnline) return 1;
  const auto t = static_cast<unsigned short>(type);
  // Lengths are forced into 16 bits: -5 becomes 0 and 70000 becomes 65535. DeliverQueued relies on
  // this when it narrows the body size again.
  const auto n = static_cast<unsigned short>(std::clamp(length, 0, 0xFFFF));
  if (m_nCallDepth > 0) {
    // The bytes are copied because delivery happens after this call has returned. Null data gives
    // an empty body whatever the length.
    m_queued.push_back({t, std::vector<char>(data, data + (data ? n : 0))});
    return 0;
  }
  OnPacketFromServer(t, data, n);
  return 0;
}

int MainWnd::UserEnter(bool relink) {
  // Seats players only on a single-player table whose game has not started; otherwise the call
  // does nothing and still answers 0.
  if (m_bGameStarted || !m_lpConsole) return 0;
  return m_lpConsole->UserEnter(relink);
}

// ---- IGameShell ----

int MainWnd::QueryInterface(void** out) {
  if (!out) return -4;
  // AddRef and Release do not count here, so the pointer handed out does not keep the table alive.
  AddRef();
  *out = static_cast<IGameShell*>(this);
  return 0;
}

int MainWnd::Invoke(IClientUnknown* from, unsigned event, const char* record, unsigned size) {
  if (event == EVENT_CHILD_COMMAND && record) return OnEventChildCommand(from, record, size);
  return -1;
}

IGameShell* MainWnd::GetGameShell() { return this; }

// ---- Configured windows ----

IGameView* MainWnd::GetGameView(const std::string& name) {
  // The empty name and "FW" mean the frame window. "GV" falls back to it while there is no game
  // window, but another unknown name gives null.
  if (name.empty() || name == "FW") return m_lpFrameWnd;
  if (name == "GV") return m_lpGameWnd ? m_lpGameWnd : m_lpFrameWnd;
  const auto it = m_mapViews.find(name);
  return it != m_mapViews.end() ? it->second : nullptr;
}

IGameView* MainWnd::CreateCfgWnd(const std::string& name, const std::string& file,
                                 const std::string& node) {
  IGameView* view = nullptr;
  if (CreateClientInterfaceEx(&view) != 0 || !view) {
    WriteLog(0, "创建接口失败");
    return nullptr;
  }
  if (!view->Create(this) || !CreateCfgGui(view, file, node)) {
    view->Release();
    return nullptr;
  }
  // The new window is complete before the old one is released, so a failed build leaves the stored
  // window in place. For a new name the lookup creates a null slot, and there is nothing to
  // release.
  IGameView*& slot = m_mapViews[name];
  if (slot) slot->Release();
  slot = view;
  return view;
}

// One helper serves all windows and works on the one set last. That is why each of these wrappers
// selects its window before asking.
bool MainWnd::CreateCfgGui(IGameView* window, const std::string& file, const std::string& node) {
  m_lpUI->SetGameView(window);
  return m_lpUI->CreateCfgGui(file, node);
}

bool MainWnd::UpdateCfgGui(IGameView* window, const std::string& file, const std::string& node,
                           const std::string& key) {
  m_lpUI->SetGameView(window);
  return m_lpUI->UpdateCfgGui(file, node, key);
}

GUI* MainWnd::GetCfgGui(IGameView* window, const std::string& key) {
  m_lpUI->SetGameView(window);
  return m_lpUI->GetCfgGui(key);
}

bool MainWnd::ArrangeCfgGui(IGameView* window, const std::string& key) {
  m_lpUI->SetGameView(window);
  return m_lpUI->ArrangeCfgGui(key);
}

bool MainWnd::ArrangeCfgGuiEx(IGameView* window, const std::string& key) {
  m_lpUI->SetGameView(window);
  return m_lpUI->ArrangeCfgGuiEx(key);
}

// A named window when the name finds one; otherwise the frame window, then
// the game window. The first answer that is not empty.
template <class Ask>
auto MainWnd::AskWindows(const std::string& name, Ask ask) -> decltype(ask(nullptr)) {
  if (!name.empty()) {
    const auto it = m_mapViews.find(name);
    // A named window that exists has the final say, even when its answer is empty; only an unknown
    // name goes on to the search below.
    if (it != m_mapViews.end() && it->second) return ask(it->second);
  }
  // The game window may be null here, and so may the frame window, so each callback passed in
  // tests its argument.
  if (auto answer = ask(m_lpFrameWnd)) return answer;
  return ask(m_lpGameWnd);
}

GUI* MainWnd::GetCfgGui(const std::string& view, const std::string& key) {
  return AskWindows(view, [&](IGameView* w) { return w ? GetCfgGui(w, key) : nullptr; });
}

bool MainWnd::ArrangeCfgGui(const std::string& view, const std::string& key) {
  return AskWindows(view, [&](IGameView* w) { return w && ArrangeCfgGui(w, key); });
}

bool MainWnd::ArrangeCfgGuiEx(const std::string& view, const std::string& key) {
  return AskWindows(view, [&](IGameView* w) { return w && ArrangeCfgGuiEx(w, key); });
}

// The view name is ignored: the update goes to the frame window, unlike the lookups above.
bool MainWnd::UpdateCfgGui(const std::string&, const std::string& file, const std::string& node,
                           const std::string& key) {
  return UpdateCfgGui(m_lpFrameWnd, file, node, key);
}

bool MainWnd::LoadCfgRes(const std::string& text1, const std::string& text2,
                         const std::string& text3, const std::string& text4) {
  if (!m_lpFrameWnd) return false;
  EventLoadRes rec;
  CopyField(rec.text1, text1);
  CopyField(rec.text2, text2);
  CopyField(rec.text3, text3);
  CopyField(rec.text4, text4);
  // The four texts travel as one fixed-size record, and an answer of 0 from the window counts as
  // success.
  return m_lpFrameWnd->Invoke(static_cast<IGameShell*>(this), EventLoadRes::ID, rec.data(),
                              sizeof rec) == 0;
}

bool MainWnd::ShowBtn(const std::string& key, signed char render, signed char enable) {
  m_lpUI->SetGameView(m_lpFrameWnd);
  // The enabled state is left untouched when setting the render state fails.
  return m_lpUI->SetRender(key, render) && m_lpUI->SetEnabled(key, enable);
}

bool MainWnd::SetRender(const std::string& key, signed char render, signed char) {
  m_lpUI->SetGameView(m_lpFrameWnd);
  return m_lpUI->SetRender(key, render);
}

bool MainWnd::SetText(const std::string& key, const std::string& text, unsigned length) {
  m_lpUI->SetGameView(m_lpFrameWnd);
  return m_lpUI->SetText(key, text, length);
}

// ---- Players ----

PlayerLibrary* MainWnd::FindPlayer(long long id) const {
  const auto it = m_mapPlayers.find(id);
  return it != m_mapPlayers.end() ? it->second.get() : nullptr;
}

bool MainWnd::GetPlayerData(long long id, GCFW::IPLAYER*& player) {
  player = FindPlayer(id);
  return player != nullptr;
}

bool MainWnd::GetSelfUserID(long long& id) {
  // The brand id fills the upper 32 bits: brand 1 and number 5 give 4294967301. The id is 0, and
  // the answer false, only when both parts are 0.
  id = MakeUserID(static_cast<unsigned>(m_nSelfBrandID), static_cast<unsigned>(m_nSelfNumberID));
  return id != 0;
}

bool MainWnd::GetSelfPlayer(GCFW::IPLAYER*& player) {
  long long id = 0;
  GetSelfUserID(id);
  return GetPlayerData(id, player);
}

bool MainWnd::GetPlayerByFilter(int kind, long long value, long long extra,
                                GCFW::IPLAYER*& player) {
  for (const auto& [id, record] : m_mapPlayers) {
    // A filter answer of 0 means a match. Without a table area there is no filter, so the first
    // player in id order is taken.
    if (!m_lpGameArea ||
        m_lpGameArea->OnPlayerFilter(static_cast<unsigned long>(kind),
                                     static_cast<unsigned int>(value),
                                     static_cast<unsigned long>(extra), record.get()) == 0) {
      player = record.get();
      return true;
    }
  }
  player = nullptr;
  return false;
}

bool MainWnd::GetPlayingPlayerBySeat(short seat, GCFW::IPLAYER*& player) {
  for (const auto& [id, record] : m_mapPlayers) {
    // Lookers are passed over, so a spectator's record with the same seat number does not hide the
    // one who plays there.
    if (record->getSeat() == seat && record->getState() != GCFW::IPLAYER::STATE_LOOKER) {
      player = record.get();
      return true;
    }
  }
  player = nullptr;
  return false;
}

bool MainWnd::GetPlayingUserIDBySeat(short seat, long long& id) {
  GCFW::IPLAYER* player = nullptr;
  if (!GetPlayingPlayerBySeat(seat, player)) return false;
  id = MakeUserID(player->getBrandID(), player->getNumberID());
  return id != 0;
}

short MainWnd::GetMySeatNo() {
  GCFW::IPLAYER* self = nullptr;
  // Seat 0 stands in while the own player is not known, and GetSeatByLocal then counts from there.
  if (!GetSelfPlayer(self)) return 0;
  return static_cast<short>(self->getSeat() & 0xFF);
}

// Turns a position seen from the own place into a table seat. Local 1 is the own seat: with own
// seat 2, locals 0, 1, 2 and 3 give seats 1, 2, 3 and 0. Below 0 the answer is -1, above 3 it is
// 4.
short MainWnd::GetSeatByLocal(short local) {
  if (local < 0) return -1;
  if (local > 3) return 4;
  return static_cast<short>((local + GetMySeatNo() + 3) % 4);
}

bool MainWnd::GetTableData(GCFW::TTABLEDATA& data) {
  data = m_TableData;
  return true;
}

void MainWnd::SetSelfUserID(int brandId, int numberId) {
  m_nSelfBrandID = brandId;
  m_nSelfNumberID = numberId;
}

bool MainWnd::SendReplyActionSetup(unsigned int, unsigned int) { return true; }

// ---- Modes ----

bool MainWnd::IsOnlineGame() { return m_cOnline != 0; }
bool MainWnd::IsMatchMode() { return CurrentRoomMode() == ROOM_MODE_MATCH; }
bool MainWnd::IsZQMatchMode() { return CurrentRoomMode() == ROOM_MODE_ZQ_MATCH; }

// ---- Forwarders to the table area ----

void MainWnd::OnShake() {
  if (m_lpGameArea) m_lpGameArea->OnShake();
}

void MainWnd::OnKeyBackClickedInGame() {
  if (m_lpGameArea) m_lpGameArea->OnKeyBackClickedInGame();
}

int MainWnd::GetMaxUser() { return m_lpGameArea ? m_lpGameArea->GetMaxPlayer() : 0; }

bool MainWnd::updataPlayerMatchInfo() {
  // The area answers 0 for success, which becomes true here; a missing area counts as success too.
  return !m_lpGameArea || m_lpGameArea->updataPlayerMatchInfo() == 0;
}

bool MainWnd::ExitZQMatch() { return !m_lpGameArea || m_lpGameArea->ExitZQMatch() == 0; }

// The result is turned round: 0 when the area took the notice, 1 when it did not or there is no
// area.
int MainWnd::SendNotifyMessage(unsigned int command, unsigned int value, unsigned long lparam,
                               const std::string& text, long number, const std::string& key) {
  if (m_lpGameArea && m_lpGameArea->OnNotifyMessage(command, value, lparam, text, number, key))
    return 0;
  return 1;
}

// ---- Forwarders to the host scene ----

bool MainWnd::EnableAccelerometer(bool enable) {
  if (!m_lpMainScene) return false;
  // The scene's own answer is dropped; true only says that a scene was there to ask.
  m_lpMainScene->EnableAccelerometer(enable);
  return true;
}

int MainWnd::ReqConsoleToOnline() {
  // Passed on by a single-player table only. The 0 returned does not tell whether the scene was
  // asked.
  if (m_lpMainScene && !m_cOnline) m_lpMainScene->ReqConsoleToOnline();
  return 0;
}

int MainWnd::ReqConsoleResetGame() {
  if (m_lpMainScene && !m_cOnline) m_lpMainScene->ReqConsoleResetGame();
  return 0;
}

int MainWnd::CalibrationMatchTime(int kind, int value) {
  if (m_lpMainScene) m_lpMainScene->CalibrationMatchTime(kind, value);
  return 0;
}

int MainWnd::CalibrationZQMatchSvrTime() {
  if (m_lpMainScene) m_lpMainScene->CalibrationZQMatchSvrTime();
  return 0;
}

int MainWnd::reqBankInfo() {
  if (m_lpMainScene) m_lpMainScene->reqBankInfo();
  return 0;
}

void MainWnd::ReqSignup() {
  // The sign-up request becomes a change of seat at the host, and does nothing offline or without
  // a sender.
  if (m_cOnline && m_lpMainSender) m_lpMainSender->ChangeSeat();
}
