// The screen root: construction, the configured screen, message boxes,
// the loading view, the per-frame duties, the answers and the downloads.
#include "app/flow/uiRoot.h"

#include "app/flow/CSceneFlow.h"
#include "app/http/DownLoadManager.h"
#include "app/caches/FileParseCenter.h"
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"
#include "app/flow/IFlowStep.h"
#include "app/flow/IFlowScreen.h"
#include "app/start/ILobby.h"
#include "app/start/ITKSwitch.h"
#include "app/sdk/IYRSDKInvoke.h"
#include "app/sdk/Recharge.h"
#include "app/flow/SceneCommon.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/SysFunc.h"

#include "GUI/Source/GuiHelpers.h"
#include "config/ClientImpl.h"
#include "config/EventChildCmd.h"
#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiMessageBox.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* MSGBOX_WIDGET = "KW_MSGBOX_HINT";
constexpr const char* MSGBOX_TEXT = "KW_TEXT_HINT";
constexpr const char* MSGBOX_TITLE = "KW_TITLE_HINT";
constexpr const char* LOADING_BACK = "KW_LOADING_BACK";
constexpr const char* LOADING_ANI = "KW_LOADING_ANI";
constexpr const char* LOADING_TIP = "KW_LOADING_TIP";
constexpr const char* TIMED_OUT = "请求超时。";

// Answers 0 when no screen runs, which matches none of the scene ids.
int RunningSceneId() {
  IFlowScreen* screen = CSceneFlow::getCurScene();
  return screen ? screen->GetSceneID() : 0;
}

}  // namespace

// The lobby is made by the first root that finds none, and later roots share it. An exit prompt
// asked on an earlier screen may still be open, so this root takes over as the listener for its
// answer.
uiRoot::uiRoot() {
  if (!g_lpLobby) ILobby::CreateLobby();
  if (SceneCommon::ms_bNotify) MsgBoxInvoke::AttachListener(this, SCREEN_NOTIFY_EXIT);
}

// Each outside holder is cleared only if it still points at this root or its view: the next
// screen's root may already have registered itself there, and an unconditional clear would cut it
// off. The view is released last because the comparisons above need its pointer.
uiRoot::~uiRoot() {
  if (g_lpLobby && g_lpLobby->GetScene() == this) g_lpLobby->SetScene(nullptr);
  HttpManager* http = HttpManager::sharedHttpManager();
  if (http->m_pSceneListener == this) http->m_pSceneListener = nullptr;
  if (IYRSDKInvoke::GetScene() == this) IYRSDKInvoke::SetScene(nullptr);
  MsgBoxInvoke::ReleaseListener(this);
  Recharge* recharge = Recharge::shareRecharge();
  if (m_pGameView && recharge->GetGameView() == m_pGameView) recharge->SetGameView(nullptr);
  if (recharge->GetGameShell() == this) recharge->SetGameShell(nullptr);
  IDefend& defend = IDefend::Get();
  if (m_pGameView && defend.GetGameView() == m_pGameView) defend.SetGameView(nullptr);
  if (defend.GetGameShell() == this) defend.SetGameShell(nullptr);
  SetGameView(nullptr);
  SetGameShell(nullptr);
  if (m_pGameView) m_pGameView->Release();
}

// The clock's 32 bits wrap: deadlines are compared by their difference, and
// a wait is kept below a day so that it never reads as already past.
int uiRoot::DeadlineAfter(long long ms) {
  // The sum is made in 64 bits and then cut to 32. With the clock at 2147483000, a wait of 8000
  // gives 2147491000, which is stored as -2147476296. A negative wait counts as 0.
  const long long at = static_cast<long long>(GetTickCount()) + std::clamp(ms, 0LL, 86400000LL);
  const auto deadline = static_cast<int>(static_cast<unsigned>(at));
  // A stored 0 means that no deadline is set, so a sum that lands on 0 is moved one millisecond
  // later.
  return deadline != 0 ? deadline : 1;
}

bool uiRoot::Passed(int deadline) {
  // The unsigned subtraction wraps in the same way as the deadline did, and its signed result
  // tells before from after. For a deadline of 1000 the clock at 1000 gives 0, not yet past, and
  // at 1001 gives 1, past.
  return static_cast<int>(static_cast<unsigned>(GetTickCount()) - static_cast<unsigned>(deadline)) > 0;
}

void uiRoot::LinkEvent(const char* kind) {
  ITKSwitch::Get().onCustomTimesEveQX(
      "80060", "游戏断线事件",
      {{"断线类型", kind}, {"登录渠道", GameDataCache::sharedCache()->getChannelType()}});
}

// The configured screen ----------------------------------------------------------

BOOL uiRoot::OnCreate(LONG, LONG) {
  // A repeated call starts over: the previous view is released and forgotten first, so a failure
  // below leaves no stale pointer behind.
  if (m_pGameView) m_pGameView->Release();
  m_pGameView = nullptr;
  SetGameView(nullptr);
  IGameView* view = nullptr;
  if (CreateClientInterfaceEx(&view) != 0 || !view) return FALSE;
  m_pGameView = view;
  SetGameView(view);
  if (view->Create(static_cast<GUI*>(this)) != 0) SetGameShell(this);
  std::string file;
  std::string node;
  std::string resolution;
  getSceneNode(file, node, resolution);
  if (!CreateCfgGui(file, node)) {
    WriteLog(0, "[CreateCfgGui] Fail! File = %s, Node = %s", file.c_str(), node.c_str());
    return FALSE;
  }
  UpdateCfgGui(file, node, resolution);
  // This must follow the creation of the layout, since the loading widgets and the message box are
  // looked up by key among the widgets just built.
  ShowLoading(FALSE, 0, LOAD_ENTERING);
  SetMsgBox(GetCfgGui(MSGBOX_WIDGET));
  return TRUE;
}

void uiRoot::OnSize(LONG, LONG) { ArrangeCfgGui(""); }

// The cast to IGameShell matters: with several base classes that part of the object may lie at
// another address than the root itself, and a caller reading the void pointer as a shell needs
// that address.
int uiRoot::QueryInterface(void** out) {
  if (!out) return -4;
  *out = static_cast<IGameShell*>(this);
  return 0;
}

// The root's lifetime does not depend on references, so a balanced or unbalanced Release never
// deletes it.
int uiRoot::Release() { return 1; }

int uiRoot::AddRef() { return 1; }

int uiRoot::Invoke(IClientUnknown* caller, unsigned event, const char* record, unsigned size) {
  if (event == EventChildCmd::ID && record) return OnEventChildCommand(caller, record, size);
  return -1;
}

// The loading view ------------------------------------------------------------

std::string uiRoot::GetShowLoadingTips(ShowLoadType kind) {
  switch (kind) {
    case LOAD_SIGN_IN: return "正在加载签到页面，请稍候";
    case LOAD_LOGGING_IN: return "正在登录，请稍候";
    default: return "正在努力进入，请稍候";
  }
}

// The backdrop is the one widget the view cannot do without; the animation and the tip are
// optional. A call with seconds 0 while showing leaves an earlier deadline running.
bool uiRoot::ShowLoading(signed char show, long seconds, ShowLoadType kind) {
  GUI* back = GetCfgGui(LOADING_BACK);
  if (!back) return false;
  const BOOL shown = show ? TRUE : FALSE;
  back->SetVisible(shown);
  if (GUI* animation = GetCfgGui(LOADING_ANI)) {
    animation->SetVisible(shown);
    if (shown) animation->ReStartAni(-1, 1, FALSE, FALSE);
  }
  if (GetCfgGui(LOADING_TIP)) SetText(LOADING_TIP, GetShowLoadingTips(kind));
  if (seconds != 0) m_nLoadingDeadline = DeadlineAfter(static_cast<long long>(seconds) * 1000);
  // Hiding comes after the deadline is set and so wins: even a hide given some seconds ends with
  // no deadline.
  if (!shown) m_nLoadingDeadline = 0;
  return true;
}

// Message boxes -----------------------------------------------------------------

uiMessageBox* uiRoot::GetMsgBox() const { return dynamic_cast<uiMessageBox*>(GUI::FromHandle(m_nMsgBox)); }

// The handle is kept instead of the pointer, so GetMsgBox looks the widget up afresh each time and
// cannot return one that has gone.
void uiRoot::SetMsgBox(GUI* box) { m_nMsgBox = box ? box->GetHandle() : 0; }

bool uiRoot::ShowMessageBox(const std::string& title, const std::string& text, signed char okOnly,
                            int notifyId) {
  uiMessageBox* box = GetMsgBox();
  if (!box) {
    // The button texts are separated by a bar, and the first of them is button 0, which
    // OnMessageBoxNotify takes as OK.
    MsgBoxInvoke::SysMessageBox(title.c_str(), text.c_str(), this, okOnly ? "确定" : "确定|取消", notifyId);
  } else if (box->IsVisible()) {
    // Pressing Back again while the exit prompt shows therefore does not pile up further prompts.
    if (notifyId != SCREEN_NOTIFY_EXIT) m_lstMsgBox.push_back({title, text, okOnly != 0, notifyId});
  } else {
    ShowQueuedBox({title, text, okOnly != 0, notifyId});
  }
  return true;
}

// Texts, notify id and buttons are set before the box becomes visible. The id comes back as the
// wparam of the box's child command, which is how OnEventChildCommand knows the question that was
// answered.
void uiRoot::ShowQueuedBox(const MsgBoxCache& cached) {
  uiMessageBox* box = GetMsgBox();
  if (!box) return;
  SetText(MSGBOX_TEXT, cached.text);
  SetText(MSGBOX_TITLE, cached.title);
  box->SetNotifyID(static_cast<UINT>(cached.notifyId));
  box->SetOnlyShowOK(cached.okOnly ? TRUE : FALSE);
  box->SetVisible(TRUE);
}

void uiRoot::HideMessageBox() {
  if (uiMessageBox* box = GetMsgBox()) box->SetVisible(FALSE);
}

// Answers of system boxes arrive here with a button index, those of the configured box as child
// commands. Both end in OnPromptAnswer, so a prompt acts alike in either form.
void uiRoot::OnMessageBoxNotify(int notifyId, int button) { OnPromptAnswer(notifyId, button == SCREEN_BUTTON_OK); }

void uiRoot::OnPromptAnswer(int notifyId, bool first) {
  if (notifyId == SCREEN_NOTIFY_RECONNECT) {
    if (first)
      ISceneFlow::goScene(sceneid::FROM_BACKGROUND,
                          ISceneFlow::isMainGroup() ? sceneid::MAIN_GROUP : sceneid::MAIN);
  } else if (notifyId == SCREEN_NOTIFY_EXIT) {
    // The prompt is settled by either button, so the flag is cleared before the answer is looked
    // at.
    SceneCommon::ms_bNotify = false;
    if (first) {
      if (IFlowScreen* screen = CSceneFlow::getCurScene()) screen->menuCloseCallback(nullptr);
    }
  }
}

void uiRoot::OnCLLocationListernNotify(int, double, double) {}

// Per frame -----------------------------------------------------------------------

void uiRoot::CheckTimeOuts() {
  if (m_nLoadingDeadline != 0 && Passed(m_nLoadingDeadline)) {
    ShowLoading(FALSE, 0, LOAD_ENTERING);
    ShowMessageBox("", TIMED_OUT, TRUE, SCREEN_NOTIFY_NONE);
    // ShowLoading returns early without the backdrop and then keeps the deadline. Clearing it here
    // stops the time-out message from being raised again on every frame.
    m_nLoadingDeadline = 0;
  }
  if (m_nShareLoadingDeadline != 0 && Passed(m_nShareLoadingDeadline)) {
    ShowShareLoading(FALSE, "");
    ShowMessageBox("", TIMED_OUT, TRUE, SCREEN_NOTIFY_NONE);
  }
}

BOOL uiRoot::OnUpdate(FLOAT dt) {
  CheckTimeOuts();
  // At most one waiting box is shown per frame, and only once the current one is hidden, so
  // notices appear one by one in the order they were asked for. The entry is copied because
  // pop_front destroys it.
  if (uiMessageBox* box = GetMsgBox(); box && !m_lstMsgBox.empty() && !box->IsVisible()) {
    const MsgBoxCache next = m_lstMsgBox.front();
    m_lstMsgBox.pop_front();
    ShowQueuedBox(next);
  }
  // One queued download is started per frame, even when several places have become free.
  if (!m_lstDownload.empty() && m_vecDownloads.size() <= SCREEN_DOWNLOADS_AT_ONCE) {
    const ResDownloadCache next = m_lstDownload.front();
    m_lstDownload.pop_front();
    StartDownload(next);
  }
  if (IDataCollect& analytics = IDataCollect::Get(); analytics.sharedData("", true, "")) analytics.onUpdate();
  Recharge::shareRecharge()->OnUpdate(dt);
  IDefend::Get().OnUpdate(dt);
  return TRUE;
}

// Answers of the lobby --------------------------------------------------------------

int uiRoot::OnRespSRS(int code, const std::string&) {
  IFlowStep& flow = IFlowStep::Get();
  switch (code) {
    case SRS_LOGGED_IN:
      // The linked step comes before the login request, and the logged-in step follows without
      // waiting for a further call of this method.
      flow.GotoStep(FLOW_STEP_LINKED);
      HttpManager::sharedHttpManager()->ObtainLogLogin();
      flow.GotoStep(FLOW_STEP_LOGGED_IN);
      break;
    case SRS_CONNECT_FAILED:
      LinkEvent("连接失败");
      break;
    case SRS_LINK_LOST:
      // Losing the link at the online table is a step of its own; any other screen, or none at
      // all, takes the general one.
      flow.GotoStep(RunningSceneId() == sceneid::ONLINE_TABLE ? FLOW_STEP_LINK_LOST_AT_TABLE
                                                                 : FLOW_STEP_LINK_LOST);
      // The first button of this prompt leads to the lobby through OnPromptAnswer; the other one
      // changes nothing.
      ShowMessageBox("网络异常", "网络堵车了,是否重连?", FALSE, SCREEN_NOTIFY_RECONNECT);
      LinkEvent("断开连接");
      break;
    default:
      break;
  }
  return 1;
}

int uiRoot::onRespSrsError(int kind, int flag) {
  // Kind 4 with a flag other than 0 also fails the second test and shows nothing. Service errors
  // ignore the flag: 7 and 11 are reported, 10 is not.
  if (flag == 0 && kind == SRS_ERROR_LOGGED_ELSEWHERE) {
    ShowMessageBox("账号异常", "你的账号在别的游戏登录,你已掉线!", TRUE, SCREEN_NOTIFY_NONE);
  } else if (kind > SRS_ERROR_SERVICE_ABOVE || kind == SRS_ERROR_SERVICE) {
    ShowMessageBox("服务异常", "系统维护中，请稍后再试", TRUE, SCREEN_NOTIFY_NONE);
  }
  return 1;
}

int uiRoot::OnRespUserInfo() {
  IFlowStep::Get().GotoStep(FLOW_STEP_USER_INFO);
  return 0;
}

// Answers 1 when the list was parsed. Otherwise the user is told which bundle version had no
// configuration, and the answer is 0.
int uiRoot::OnParseMobileGameListFile(unsigned char* data, int length) {
  if (FileParseCenter::sharedFileParseCenter()->parseMobileGameListFile(data, length)) return 1;
  std::string version;
  SysFunc::GetBundleVersion(version);
  ShowMessageBox("mobilegamelist配置有误", "未找到" + version + "或者0.0.0版本的配置信息", TRUE,
                 SCREEN_NOTIFY_NONE);
  return 0;
}

// Payment, passed to Recharge ------------------------------------------------------------

int uiRoot::OnRespProducts(int count) {
  Recharge::shareRecharge()->OnRespProductsList(count);
  return 0;
}

void uiRoot::OnReqTransaction(int state) { Recharge::shareRecharge()->OnRespPurchaseInfomation(state); }

void uiRoot::OnReqServerTransaction(bool ok, int amount, int kind) {
  Recharge::shareRecharge()->OnReqServerPurchaseInfomation(ok, amount, kind);
}

// Child commands --------------------------------------------------------------------

int uiRoot::OnEventChildCommand(IClientUnknown*, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return -1;
  const std::string key = cmd.key;
  // Message box commands are handled ahead of the click filter below, because they carry their own
  // command codes and are told apart by notify id instead of widget key.
  switch (cmd.command) {
    case WidgetCodes::kMsgBoxOK:
      OnPromptAnswer(static_cast<int>(cmd.wparam), true);
      return -1;
    case WidgetCodes::kMsgBoxCancel:
    case WidgetCodes::kMsgBoxClose:
    case WidgetCodes::kMsgBoxTimeOut:
      // An exit prompt closed without OK is answered all the same: it
      // must not stay pending for every later screen.
      if (static_cast<int>(cmd.wparam) == SCREEN_NOTIFY_EXIT) SceneCommon::ms_bNotify = false;
      return -1;
    default:
      break;
  }
  // From here on only clicks remain, and they are told apart by the widget's key. The comparison
  // is exact, so a key that differs in one letter, such as PICTRUE against PICTURE, is a different
  // widget.
  if (cmd.command != WidgetCodes::kClick) return -1;
  if (key == "KW_RECHARGE_BTN") {
    Recharge::shareRecharge()->ReqRecharge();
    IDataCollect::Get().pushTimes("快速充值提示", "充值按钮", false, "");
    IDataCollect::Get().TalKingDataNewPlayer("进场提示框", "(点快速充值提示充值按钮)");
  } else if (key == "KW_SHARE_TEXT_BACK_CLOSE" || key == "KW_SHARE_TEXT_BACK_SEND") {
    OnShareTextSend(key == "KW_SHARE_TEXT_BACK_SEND");
  } else if (key == "KW_SHARE_PICTURE_BACK_CLOSE" || key == "KW_SHARE_PICTRUE_BACK_SEND") {
    OnShareIconSend(key == "KW_SHARE_PICTRUE_BACK_SEND");
  } else if (key == "KW_DEFEND_BOX_OK") {
    LCCFunc::SetRender("KW_DEFEND_BOX_HINT", FALSE);
    IDefend::Get().ShowDefendFillName(true);
  } else if (key == "KW_DEFEND_BOX_CANCEL") {
    LCCFunc::SetRender("KW_DEFEND_BOX_HINT", FALSE);
  } else if (key == "KW_DEFEND_CHECK_NAME_BOX_OK") {
    GUI* name = GetCfgGui("KW_DEFEND_CHECK_NAME_TEXT");
    GUI* number = GetCfgGui("KW_DEFEND_CHECK_NUM_TEXT");
    // The check needs both fields; if either widget is absent from the screen's layout, the click
    // does nothing.
    if (name && number) IDefend::Get().OnRealName(WidgetText(name), WidgetText(number));
  } else if (key == "KW_DEFEND_CHECK_NAME_BOX_CANCEL") {
    IDefend::Get().ShowDefendFillName(false);
  } else if (key == "KW_DEFEND_STOPGAME_OK") {
    LCCFunc::SetRender("KW_DEFEND_STOPGAME_HINT", FALSE);
  }
  return -1;
}

// Downloads ---------------------------------------------------------------------------

void uiRoot::DownLoadURLToLocal(const std::string& url, const std::string& localName, int tag,
                                const char* userData) {
  ResDownloadCache request{url, localName, userData ? userData : "", tag};
  // The count is tested before the new download is added: with five running a sixth still starts,
  // and with six the request waits for OnUpdate.
  if (m_vecDownloads.size() <= SCREEN_DOWNLOADS_AT_ONCE) {
    StartDownload(request);
  } else {
    m_lstDownload.push_back(std::move(request));
  }
}

void uiRoot::StartDownload(const ResDownloadCache& request) {
  auto manager = std::make_unique<DownLoadManager>();
  manager->SetDelegate(this);
  manager->SetTag(request.tag);
  if (!request.userData.empty()) manager->SetUserData(request.userData.c_str());
  DownLoadManager* started = manager.get();
  // The list takes ownership before Start, so an OnSuccess that comes during Start finds its
  // entry. The plain pointer is taken beforehand because the move empties the unique_ptr.
  m_vecDownloads.push_back(std::move(manager));
  started->Start(request.url.c_str(), request.localName.c_str());
}

namespace {

// Searches the started downloads in order and returns the first match, so of two with the same URL
// the older is meant. Requests still in the queue are not found.
template <class Downloads>
DownLoadManager* FindDownload(Downloads& downloads, const std::string& url) {
  for (auto& manager : downloads)
    if (manager->GetPackageUrl() == url) return manager.get();
  return nullptr;
}

}  // namespace

// A cancelled download stays in the list, where ResumeDownload can find it, and it still counts
// towards the limit.
void uiRoot::CancelDownload(const std::string& url) {
  if (DownLoadManager* manager = FindDownload(m_vecDownloads, url)) manager->Cancel();
}

void uiRoot::ResumeDownload(const std::string& url) {
  if (DownLoadManager* manager = FindDownload(m_vecDownloads, url)) manager->Resume();
}

void uiRoot::OnSuccess(DownLoadManager* manager) {
  const auto found = std::find_if(m_vecDownloads.begin(), m_vecDownloads.end(),
                                  [manager](const auto& running) { return running.get() == manager; });
  // Erasing the entry deletes the manager, so the caller must not use it after this returns. An
  // unknown pointer is ignored. The freed place is filled by the next OnUpdate.
  if (found != m_vecDownloads.end()) m_vecDownloads.erase(found);
}
