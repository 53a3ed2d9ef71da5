// The registration screen's working half: the command table, the submits
// of the simple form and the fill-up, the panel form's step machine, the
// web services' answers, the stored account, the quick registration, the
// help pages and the per-frame update.
#include "lobby/register/uiRegister.h"

#include "lobby/controls/uiPushButton.h"
#include "lobby/entry/AccountSeal.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/entry/FlowStepKeys.h"
#include "lobby/screens/WebViewRect.h"

#include "app/bridge/SysFunc.h"
#include "app/bridge/WebInvoke.h"
#include "app/caches/LobbyCacheRecords.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/start/ILobby.h"
#include "app/start/ITKSwitch.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/core/Files.h"

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

// The box of a simple-form registration whose OK logs the new account in.
constexpr int NOTIFY_REGISTERED = 4;
// The m_nRegisterType value for which the back and refresh buttons also drive the web view.
constexpr int REGISTER_WEB_PAGE = 1;
constexpr long FORM_WAIT_SECONDS = 15;
constexpr long QUICK_WAIT_SECONDS = 8;
// Lengths here are std::string sizes, so they count bytes: eleven ASCII digits make 11.
constexpr std::size_t MOBILE_BYTES = 11;
constexpr std::size_t PASSWORD_MIN_BYTES = 6;
// The longest nickname reply that is a code of the second service family.
constexpr std::size_t REPLY_CODE_MAX = 5;
// The waits return while the difference is <= 999, so they go ahead from a difference of 1000
// milliseconds on.
constexpr int MORE_THAN_A_SECOND = 999;
constexpr const char* AREA_FIRST_FAMILY = "10";
constexpr const char* BUSY = "系统繁忙，请稍后再试";
constexpr const char* MOBILE_FAILED = "手机注册失败";
constexpr const char* CUSTOMER_FAILED = "自定义注册失败";
constexpr const char* NO_AGREEMENT = "您没有接受服务协议，不能注册!";
constexpr const char* ALREADY_REGISTERED = "你已经注册了Morvanta通行证，请牢记您的账号与密码！祝您玩的开心！";
// Takes two longs, the given amount first and the moved amount second; UPGRADED takes only the
// moved one. The argument order in OnRespQuickRegister has to follow these texts.
constexpr const char* UPGRADED_WITH_GIFT =
    "转正成功：您的游客账号已自动转为Morvanta通行证账号，请牢记您的账号与密码！同时赠送您%ld分值，划账%ld分值,祝您玩的开心！";
constexpr const char* UPGRADED =
    "转正成功：您的游客账号已自动转为Morvanta通行证账号，请牢记您的账号与密码！划账%ld分值,祝您玩的开心！";
constexpr const char* REGISTERED_WITH_GIFT =
    "快速注册成功：注册成功！这是您的Morvanta通行证账号和密码，请牢记您的账号与密码！同时赠送您%ld分值，祝您玩的开心！";
constexpr const char* REGISTERED =
    "快速注册成功：注册成功！这是您的Morvanta通行证账号和密码，请牢记您的账号与密码！祝您玩的开心！";
constexpr const char* MOVED_TO_ACCOUNT = "我们已经将您游客下的分值%ld转入到下面的正式Morvanta通行证账号中！祝您玩的开心！";
constexpr const char* QUICK_REG_FLAG = "KW_DATA_QUICK_REG_FLAG_%d";
constexpr const char* COUNT_DOWN = "KW_REGISTER_RESMSCODE_TIME";
constexpr const char* PICCODE_BACK = "KW_GUI_PICCODE_BACK";
constexpr const char* PICTURE_CAPTION = "PIC_CODE";
constexpr const char* FETCHING = "获取中...";

// The edit base key of each field check.
constexpr const char* FIELD_EDITS[] = {"KW_EDIT_REGISTER_NAME", "KW_EDIT_REGISTER_SMSCODE",
                                       "KW_EDIT_REGISTER_NICKNAME", "KW_EDIT_REGISTER_PASSWORD",
                                       "KW_EDIT_REGISTER_REPASSWORD"};

// The process's clocks: the first update of a registration screen, and the
// count-down's reference, which one count-down hands to the next.
int g_firstUpdate = 0;
// A flag of its own tells whether the clock was taken, since 0 is also a possible tick count.
bool g_firstUpdateTaken = false;
int g_countDownRef = 0;
bool g_countDownRefTaken = false;

// A code reply and the text it reads as; a null text is the free answer.
struct ReplyText {
  const char* reply;
  const char* text;
};

// Searches the table in order and sets known on a match. A null result with known true is the free
// answer; an unlisted reply gives BUSY with known false, so it can't be mistaken for acceptance.
const char* Lookup(const ReplyText* table, std::size_t size, const std::string& reply, bool& known) {
  for (std::size_t i = 0; i < size; ++i) {
    if (reply != table[i].reply) continue;
    known = true;
    return table[i].text;
  }
  known = false;
  return BUSY;
}

constexpr ReplyText EXIST_FIRST_FAMILY[] = {
    {"0", nullptr},
    {"1", "帐号为空[1]"},
    {"2", "不能大于10个字符[2]"},
    {"3", "第一位不得为数字、下划线、星号和井号[3]"},
    {"4", "游戏角色名必须由字母、中文或数字组成[4]"},
    {"5", "游戏角色名不能包含特殊字符或违禁信息[5]"},
    {"6", "帐号已经存在[6]"},
};
constexpr ReplyText EXIST_SECOND_FAMILY[] = {
    {"0", nullptr},
    {"-1", "webservice sign error[1]"},
    {"-2", "Veltoro用户名长度为4-10字节[2]"},
    {"-3", "包含不允许注册的词语[3]"},
    {"-4", "帐号已经存在[4]"},
    {"-7", "db error[7]"},
    {"-10", "帐号为空[10]"},
};
constexpr ReplyText NICK_FIRST_FAMILY[] = {
    {"0", nullptr},
    {"1", "必要参数为空[1]"},
    {"2", "验证串非法[2]"},
    {"3", "注册失败[3]"},
    {"4", "系统异常[4]"},
    {"5", "不能大于10个字符[5]"},
    {"6", "第一位不得为数字、下划线、星号和井号[6]"},
    {"7", "游戏角色名必须由字母、中文或数字组成[7]"},
    {"8", "游戏角色名不能包含特殊字符或违禁信息[8]"},
};
constexpr ReplyText NICK_SECOND_FAMILY[] = {
    {"0", nullptr},
    {"-1", "webservice sign error[1]"},
    {"-2", "Veltoro用户名不能超过10字节[2]"},
    {"-3", "包含不允许注册的词语[3]"},
    {"-4", "db error[4]"},
    {"-5", "insert failure[5]"},
    {"-6", "Pelmora通行证已经存在[6]"},
    {"-7", "db error[7]"},
    {"-8", "用户名已经存在[8]"},
    {"-10", "必填参数不能为空[10]"},
    {"-11", "签名串错误[11]"},
};

// Takes the table size from the array itself and drops the known flag. Callers test only for null,
// so an unlisted reply counts as a refusal with the BUSY text.
template <std::size_t N>
const char* Lookup(const ReplyText (&table)[N], const std::string& reply) {
  bool known = false;
  return Lookup(table, N, reply, known);
}

// Decides which reply table applies. The same situation has different codes in the two families:
// an existing account is "6" in EXIST_FIRST_FAMILY and "-4" in EXIST_SECOND_FAMILY.
bool IsFirstFamily() { return LobbyDataCache::sharedCache()->getDefAreaID() == AREA_FIRST_FAMILY; }

HttpManager& Http() { return *HttpManager::sharedHttpManager(); }

// Send is false for plain counts of clicks and successes; the failure counts in this code pass
// true together with the refusal as label.
void Count(const char* event, const std::string& label = {}, bool send = false) {
  IDataCollect::Get().pushTimes(event, label, send, "");
}

// The failure event of a step of the mobile or the custom panel.
const char* FailureOfPanelStep(uiRegister::REG_STEP step) {
  switch (step) {
    case uiRegister::REG_STEP_MOBILE_CODE:
    case uiRegister::REG_STEP_MOBILE_NEXT:
    case uiRegister::REG_STEP_MOBILE_REGISTER: return MOBILE_FAILED;
    case uiRegister::REG_STEP_CUSTOMER_CODE:
    case uiRegister::REG_STEP_CUSTOMER_NEXT:
    case uiRegister::REG_STEP_CUSTOMER_REGISTER: return CUSTOMER_FAILED;
    default: return nullptr;
  }
}

// The failure event of an answer that only the next and register steps count.
const char* FailureOfAnswer(uiRegister::REG_STEP step) {
  // Code steps give null, so a refused account is not counted while a code is being fetched.
  // REG_STEP_MOBILE_NEXT, in contrast, gives MOBILE_FAILED.
  return step == uiRegister::REG_STEP_MOBILE_CODE || step == uiRegister::REG_STEP_CUSTOMER_CODE
             ? nullptr
             : FailureOfPanelStep(step);
}

// Derives the panel from the failure event. The comparison is between pointers, which works
// because FailureOfPanelStep returns the MOBILE_FAILED constant itself; an equal text from
// elsewhere need not match.
int PanelOfStep(uiRegister::REG_STEP step) {
  const char* failure = FailureOfPanelStep(step);
  if (!failure) return uiRegister::PANEL_NONE;
  return failure == MOBILE_FAILED ? uiRegister::PANEL_MOBILE : uiRegister::PANEL_CUSTOMER;
}

// A key that cannot be loaded reads as an empty string, so callers need only test for empty.
std::string Stored(const char* key) {
  std::string value;
  return SysFunc::LoadStringData(key, value) ? value : std::string();
}

// The format must hold exactly one %ld. snprintf cuts a text that does not fit in 512 bytes and
// still terminates it.
std::string Format(const char* format, long value) {
  char text[512];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The same for formats with two %ld, filled in the order of the arguments.
std::string Format(const char* format, long first, long second) {
  char text[512];
  std::snprintf(text, sizeof text, format, first, second);
  return text;
}

}  // namespace

// Builds the name from m_nPicTick, so DownloadPicture has to set the tick before it calls this. A
// tick of 5000 gives PICCODE_5000.jpeg.
std::string uiRegister::PictureFile() const {
  char name[48];
  std::snprintf(name, sizeof name, "PICCODE_%d.jpeg", m_nPicTick);
  return name;
}

void uiRegister::ShowBox(const std::string& title, const std::string& text) {
  ShowMessageBox(title, text, TRUE, SCREEN_NOTIFY_NONE);
}

// A missing widget, or one that is no uiPushButton, reads as unchecked. Callers that want to let a
// layout without the box pass test GetCfgGui first, as OnClick and QuickRegister do.
bool uiRegister::IsChecked(const char* key) const {
  const auto* button = dynamic_cast<uiPushButton*>(const_cast<uiRegister*>(this)->GetCfgGui(key));
  return button && button->GetCheck() != 0;
}

// The kind is used as an index into FIELD_EDITS, so the order of that array must match the
// BASIC_ERROR values.
std::string uiRegister::FieldText(BASIC_ERROR kind) const { return WidgetText(PanelGui(FIELD_EDITS[kind])); }

// Commands --------------------------------------------------------------------------

int uiRegister::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  // An unreadable record skips the switch. In either case the command still goes on to uiRoot,
  // whose result is returned.
  if (EventChildCmd::Read(record, size, cmd)) {
    const std::string key = cmd.key;
    switch (cmd.command) {
      case WidgetCodes::kClick: OnClick(key); break;
      case WidgetCodes::kRadioChosen: OnRadio(key); break;
      case WidgetCodes::kMsgBoxOK:
        // For a message box, wparam is compared with the notify id. OnRespRegister opens the
        // success box with NOTIFY_REGISTERED, so its OK leads to the login.
        if (static_cast<int>(cmd.wparam) == NOTIFY_REGISTERED) LoginNewAccount();
        break;
      case GUICMD_BUTTON:
        if (cmd.wparam == BUTTON_CLICKED && (key == "KW_TEXT_GO_WEB" || key == "KW_TEXT_GO_WEB2"))
          OpenHelpPage(key == "KW_TEXT_GO_WEB2");
        break;
      default: break;
    }
  }
  return uiRoot::OnEventChildCommand(caller, record, size);
}

void uiRegister::OnClick(const std::string& key) {
  // Fill-up mode never counts as a web page, whatever m_nRegisterType holds.
  const bool webPage = !IsFillUpMode() && m_nRegisterType == REGISTER_WEB_PAGE;
  if (key == "KW_BTN_BACK") {
    // The loading view and the web page are taken down before the scene changes.
    SysFunc::RemoveLoadingView();
    if (webPage) WebInvoke::cancelWebPage();
    GoToLobby();
  } else if (key == "KW_BTN_REFRESH") {
    if (webPage) WebInvoke::refresh();
  } else if (key == "KW_BTN_REGISTER_OK") {
    if (!IsFillUpMode()) Register();
  } else if (key == "KW_BTN_FILLUP_OK") {
    if (IsFillUpMode()) UserFillUp();
  } else if (key == "KW_BTN_NEXT_STEP_0") {
    StartStep(REG_STEP_MOBILE_NEXT);
  } else if (key == "KW_BTN_NEXT_STEP_1") {
    StartStep(REG_STEP_CUSTOMER_NEXT);
  } else if (key == "KW_BTN_QX_REGISTER_0" || key == "KW_BTN_QX_REGISTER_1") {
    const bool mobile = key == "KW_BTN_QX_REGISTER_0";
    const char* agreement = mobile ? "KW_BTN_CHECK_TURE_1" : "KW_BTN_CHECK_TURE_2";
    // A layout without the agreement box counts as agreed. IsChecked alone would refuse it, since
    // it reads a missing widget as unchecked.
    if (!GetCfgGui(agreement) || IsChecked(agreement)) {
      StartStep(mobile ? REG_STEP_MOBILE_REGISTER : REG_STEP_CUSTOMER_REGISTER);
    } else {
      ShowBox("", NO_AGREEMENT);
    }
    // The click is counted whether or not the agreement let the step start.
    Count(mobile ? "手机注册" : "自定义注册");
  } else if (key == "KW_BTN_QUICK_REGISTER") {
    QuickRegister();
  } else if (key == "KW_BTN_QUICK_REG_OK") {
    // The flag is stored before LoginNewAccount sets the flow step and leaves this scene.
    SysFunc::SaveIntData(flowkeys::REGISTER_FLAG, 1);
    LoginNewAccount();
  } else if (key == "KW_BTN_QUICK_REG_SMG_SEND") {
    // The key is built from the panel number, so a negative m_nPanel must be ruled out first.
    // Passing m_nPanel itself, not one of the PART_ values, leads back from a second part to the
    // panel's own start.
    SendQuickRegisterSms();
  } else if (m_nPanel >= 0 && key == PanelKey("KW_BTN_PRE_STEP", m_nPanel)) {
    ShowQXRegisterTypePanel(m_nPanel);
  } else if (key == "KW_BTN_SMSCODE_1") {
    StartStep(REG_STEP_CUSTOMER_CODE);
    Count("自定义注册获取验证码");
  } else if (key == "KW_BUTTON_WEB_OK") {
    if (GUI* page = GetCfgGui("KW_GUI_REG_BACK_00")) {
      page->SetVisible(FALSE);
      WebInvoke::cancelWebPage();
    }
  }
}

void uiRegister::OnRadio(const std::string& key) {
  if (key == "KW_BTN_SMSCODE_0") {
    // The id belongs to the code requested before. Once it is cleared, REG_STEP_MOBILE_NEXT
    // refuses to go on until OnRespReqSmsCode has stored a new one.
    m_strRequestId.clear();
    StartStep(REG_STEP_MOBILE_CODE);
    Count("手机注册获取验证码");
  } else if (key == "KW_BTN_REG_MOBILE") {
    ShowQXRegisterTypePanel(PANEL_MOBILE);
  } else if (key == "KW_BTN_REG_CUSTOMER") {
    ShowQXRegisterTypePanel(PANEL_CUSTOMER);
  } else if (key == "KW_BTN_REG_QUICK") {
    ShowQXRegisterTypePanel(PANEL_QUICK);
  }
}

void uiRegister::OnMessageBoxNotify(int notifyId, int button) {
  uiRoot::OnMessageBoxNotify(notifyId, button);
  // Takes the same success box as the kMsgBoxOK command, here through the notify call, and only
  // for its OK button.
  if (notifyId == NOTIFY_REGISTERED && button == SCREEN_BUTTON_OK) LoginNewAccount();
}

void uiRegister::GoToLobby() {
  ISceneFlow::goScene(sceneid::REGISTER, ISceneFlow::isMainGroup() ? sceneid::MAIN_GROUP : sceneid::MAIN, 0);
}

void uiRegister::LoginNewAccount() {
  // The flow step is set first, because GoToLobby switches the scene.
  CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_REGISTERED);
  GoToLobby();
}

// Simple form and fill-up ---------------------------------------------------------------

void uiRegister::Register() {
  GUI* man = GetCfgGui("KW_BTN_REGISTER_MAN");
  GUI* woman = GetCfgGui("KW_BTN_REGISTER_WOMAN");
  GUI* password = GetCfgGui("KW_EDIT_REGISTER_PASSWORD");
  GUI* repeat = GetCfgGui("KW_EDIT_REGISTER_REPASSWORD");
  GUI* name = m_strNameKey.empty() ? nullptr : GetCfgGui(m_strNameKey);
  // The form does nothing unless the whole layout is there. An empty m_strNameKey leaves name null
  // and ends here too.
  if (!man || !name || !woman || !password || !repeat) return;
  if (WidgetText(name).empty()) {
    name->SetFocus();
    return;
  }
  std::string error;
  // CheckNameError returns true for a refused name and fills in the reason. It is repeated here
  // because UpdateNameField runs it only when the field loses focus, and that does not hold back a
  // submit.
  if (CheckNameError(error)) {
    ShowBox("", error);
    return;
  }
  const std::string first = WidgetText(password);
  const std::string second = WidgetText(repeat);
  if (first.empty() || second.empty()) {
    // The tests run in the order empty, different, too short, and only one message shows. For
    // example, "abc" with "abd" is reported as different and clears both fields, while "abc" twice
    // is reported as too short and leaves them.
    ShowBox("", "请输入密码");
  } else if (first != second) {
    ShowBox("", "两次输入的密码不一致");
    SetFieldText("KW_EDIT_REGISTER_PASSWORD", "");
    SetFieldText("KW_EDIT_REGISTER_REPASSWORD", "");
  } else if (first.size() >= PASSWORD_MIN_BYTES) {
    // OnRespRegister closes this loading again, whichever way the answer goes.
    ShowLoading(1, FORM_WAIT_SECONDS);
    // Only the man button is read: checked sends 1, anything else 0.
    Http().ObtainRegisterData(WidgetText(name).c_str(), first.c_str(), IsChecked("KW_BTN_REGISTER_MAN") ? 1 : 0);
  } else {
    ShowBox("", "密码不得少于6个字符");
  }
}

void uiRegister::UserFillUp() {
  GUI* man = GetCfgGui("KW_BTN_FILLUP_MAN");
  GUI* woman = GetCfgGui("KW_BTN_FILLUP_WOMAN");
  GUI* name = m_strNameKey.empty() ? nullptr : GetCfgGui(m_strNameKey);
  // As in Register, a missing widget or name key ends the submit without a request.
  if (!man || !name || !woman) return;
  const std::string nickname = WidgetText(name);
  if (nickname.empty()) {
    name->SetFocus();
    return;
  }
  std::string error;
  if (CheckNameError(error)) {
    ShowBox("", error);
    return;
  }
  ShowLoading(1, FORM_WAIT_SECONDS);
  // The answer comes back in OnRespFillUp with a code and a message, which moves on to the lobby
  // on 0.
  Http().ObtainFillUp(nickname.c_str(), IsChecked("KW_BTN_FILLUP_MAN") ? 1 : 0);
}

// Step machine --------------------------------------------------------------------------

void uiRegister::StartStep(REG_STEP step) {
  // The step must be set before the push: PushRegisterFlow returns at once on REG_STEP_NONE, and
  // RunStep chooses its case by m_nStep. A step still running is replaced.
  m_nStep = step;
  PushRegisterFlow(0, REG_FLOW_START);
}

void uiRegister::StopStep() {
  // Used by steps that opened the loading; it closes that and makes PushRegisterFlow ignore the
  // answers that follow.
  ShowLoading(0);
  m_nStep = REG_STEP_NONE;
}

void uiRegister::PushRegisterFlow(int error, REG_FLOW event) {
  // Answers that arrive when no step is running stop here. That covers a step that failed or timed
  // out, and the checks UpdateFocusChecks sends on its own, whose answers then change only the
  // field tips.
  if (m_nStep == REG_STEP_NONE) return;
  switch (event) {
    case REG_FLOW_REGISTER:
    case REG_FLOW_EXIST:
    case REG_FLOW_SMSCODE:
    case REG_FLOW_PICCODE:
    case REG_FLOW_FILLUP:
    case REG_FLOW_FILLUP_EXIST:
    case REG_FLOW_START: break;
    default: return;
  }
  // Any non-zero error ends the step; the answer handlers have shown the reason before or show it
  // afterwards.
  if (error) {
    StopOnError();
  } else {
    RunStep(event);
  }
}

void uiRegister::StopOnError() {
  // The picture code step never opened the loading, so only the step is cleared and StopStep is
  // not used.
  if (m_nStep == REG_STEP_CUSTOMER_CODE) {
    m_nStep = REG_STEP_NONE;
    return;
  }
  if (m_nStep == REG_STEP_MOBILE_CODE) ResetCodeButton(PANEL_MOBILE);
  StopStep();
}

bool uiRegister::CheckField(BASIC_ERROR kind) {
  // A field that the layout does not have counts as accepted, so it cannot block the step.
  GUI* edit = PanelGui(FIELD_EDITS[kind]);
  if (!edit) return true;
  std::string error;
  const bool accepted = CheckBasicError(kind, WidgetText(edit), error);
  ShowErrorTip(kind, accepted, error);
  // The event is chosen by m_nStep, so the failure has to be counted before StopStep clears it.
  if (!accepted) CountFailure(error);
  return accepted;
}

void uiRegister::CountFailure(const std::string& label) const {
  if (const char* event = FailureOfPanelStep(m_nStep)) Count(event, label, true);
}

void uiRegister::RunStep(REG_FLOW event) {
  // Each case checks its fields on REG_FLOW_START and sends a request; the answer's event then
  // resumes the same case. The code steps run start, exist, SMS code for mobile and start, picture
  // code for custom. Mobile next runs start, exist; custom next runs start, exist, fill-up exist,
  // picture code. Mobile registration runs start, fill-up exist, register, fill-up, and the custom
  // one start, register, fill-up, as its nickname was checked in the step before. An event with no
  // branch in the current case changes nothing.
  switch (m_nStep) {
    case REG_STEP_MOBILE_CODE:
      if (event == REG_FLOW_START) {
        ShowLoading(1);
        if (!PanelGui(FIELD_EDITS[BASIC_ERROR_NAME])) return;
        if (CheckField(BASIC_ERROR_NAME)) {
          Http().ObtainExistRegister(true, FieldText(BASIC_ERROR_NAME).c_str());
        } else {
          // The code button is reset along with the step, so that the player can correct the
          // number and ask again.
          ResetCodeButton(PANEL_MOBILE);
          StopStep();
        }
      } else if (event == REG_FLOW_EXIST) {
        // The number is free, so the code is requested now. The code button, the code field and
        // the next button are locked first; OnRespReqSmsCode unlocks the field and the next button
        // on success and failure alike.
        LCCFunc::SetGUIFrame(PanelKey("KW_BTN_SMSCODE", PANEL_MOBILE), 1);
        SetTouchable(PanelGui("KW_BTN_SMSCODE", PANEL_MOBILE), false);
        SetFieldText(PanelKey(FIELD_EDITS[BASIC_ERROR_SMSCODE], PANEL_MOBILE), FETCHING);
        SetTouchable(PanelGui(FIELD_EDITS[BASIC_ERROR_SMSCODE], PANEL_MOBILE), false);
        SetTouchable(PanelGui("KW_BTN_NEXT_STEP", PANEL_MOBILE), false);
        // Making the text visible is what starts the count-down, since UpdateCountDown does
        // nothing while it is hidden.
        if (GUI* countDown = GetCfgGui(COUNT_DOWN)) {
          SetFieldText(COUNT_DOWN, std::to_string(COUNT_DOWN_SECONDS));
          countDown->SetVisible(TRUE);
        }
        Http().ObtainReqSmsCode(FieldText(BASIC_ERROR_NAME).c_str());
      } else if (event == REG_FLOW_SMSCODE) {
        StopStep();
      }
      break;
    case REG_STEP_CUSTOMER_CODE:
      if (event == REG_FLOW_START) {
        // The old session and picture address are dropped first, so a request that fails cannot
        // leave them behind as if they were current.
        m_strSessionKey.clear();
        m_strPicUrl.clear();
        Http().ObtainPicCode();
      } else if (event == REG_FLOW_PICCODE) {
        DownloadPicture();
        // No loading was opened at the start of this step, so clearing the step is enough.
        m_nStep = REG_STEP_NONE;
      }
      break;
    case REG_STEP_MOBILE_NEXT:
      if (event == REG_FLOW_START) {
        ShowLoading(1);
        // Both checks run before their results are combined, so that each wrong field gets its tip
        // in one go. Joining the calls with && would hide the second tip.
        const bool name = CheckField(BASIC_ERROR_NAME);
        bool code = CheckField(BASIC_ERROR_SMSCODE);
        // A well-formed code is not enough: without a request id from OnRespReqSmsCode there is
        // nothing to register it against, so the field is refused with its own message.
        if (code && m_strRequestId.empty()) {
          const std::string error = "请先点击按钮获取验证码";
          ShowErrorTip(BASIC_ERROR_SMSCODE, false, error);
          CountFailure(error);
          code = false;
        }
        if (name && code) {
          // The first argument says whether the name is a mobile number, which is taken from the
          // open panel.
          Http().ObtainExistRegister(m_nPanel == PANEL_MOBILE, FieldText(BASIC_ERROR_NAME).c_str());
        } else {
          StopStep();
        }
      } else if (event == REG_FLOW_EXIST) {
        // The number is kept before the second part opens, because REG_STEP_MOBILE_REGISTER sends
        // m_strAccount and does not read the name field again.
        m_strAccount = FieldText(BASIC_ERROR_NAME);
        ShowLoading(0);
        ShowQXRegisterTypePanel(PART_MOBILE_SECOND);
        m_nStep = REG_STEP_NONE;
      }
      break;
    case REG_STEP_MOBILE_REGISTER:
      if (event == REG_FLOW_START) {
        ShowLoading(1);
        const bool nickname = CheckField(BASIC_ERROR_NICKNAME);
        const bool password = CheckField(BASIC_ERROR_PSW);
        const bool repeat = CheckField(BASIC_ERROR_REPSW);
        if (nickname && password && repeat) {
          Http().ObtainFillUpExist(FieldText(BASIC_ERROR_NICKNAME));
        } else {
          StopStep();
        }
      } else if (event == REG_FLOW_FILLUP_EXIST) {
        // The account may already exist from an earlier try whose nickname was refused. For
        // example, registration answers 0, the nickname answer is a refusal and the step ends; the
        // next press comes through here with m_bRegistered true and sends only the nickname, not a
        // second registration.
        if (m_bRegistered) {
          RegisterNickname();
        } else if (PanelGui(FIELD_EDITS[BASIC_ERROR_PSW]) && PanelGui(FIELD_EDITS[BASIC_ERROR_SMSCODE])) {
          // Kept in the member because CompleteRegistration shows and stores it after the later
          // answers.
          m_strPassword = FieldText(BASIC_ERROR_PSW);
          Http().ObtainMobileRegister(m_strAccount.c_str(), m_strPassword.c_str(), m_strRequestId.c_str(),
                                      FieldText(BASIC_ERROR_SMSCODE).c_str());
        }
      } else {
        // Reached for the register and fill-up answers; EndRegisterStep ignores other events.
        EndRegisterStep(event, "手机注册成功", PANEL_MOBILE);
      }
      break;
    case REG_STEP_CUSTOMER_NEXT:
      if (event == REG_FLOW_START) {
        ShowLoading(1);
        const bool name = CheckField(BASIC_ERROR_NAME);
        const bool nickname = CheckField(BASIC_ERROR_NICKNAME);
        if (name && nickname && PanelGui(FIELD_EDITS[BASIC_ERROR_NAME])) {
          Http().ObtainExistRegister(m_nPanel == PANEL_MOBILE, FieldText(BASIC_ERROR_NAME).c_str());
        } else {
          StopStep();
        }
      } else if (event == REG_FLOW_EXIST) {
        // The account name is free, so the nickname is checked next, one request after the other.
        if (PanelGui(FIELD_EDITS[BASIC_ERROR_NICKNAME])) Http().ObtainFillUpExist(FieldText(BASIC_ERROR_NICKNAME));
      } else if (event == REG_FLOW_FILLUP_EXIST) {
        Http().ObtainPicCode();
      } else if (event == REG_FLOW_PICCODE) {
        // The address was stored by OnRespReqPicCode before it pushed this event. If no picture is
        // needed it is empty, DownloadPicture returns at once and the second part opens without
        // one.
        DownloadPicture();
        ShowQXRegisterTypePanel(PART_CUSTOMER_SECOND);
        StopStep();
      }
      break;
    case REG_STEP_CUSTOMER_REGISTER:
      if (event == REG_FLOW_START) {
        ShowLoading(1);
        const bool password = CheckField(BASIC_ERROR_PSW);
        const bool repeat = CheckField(BASIC_ERROR_REPSW);
        // The code is checked only if the field exists and a picture is in use. An empty
        // m_strPicUrl means that the service asked for none, and the || then skips CheckField and
        // its tip.
        const bool code =
            !PanelGui(FIELD_EDITS[BASIC_ERROR_SMSCODE]) || m_strPicUrl.empty() || CheckField(BASIC_ERROR_SMSCODE);
        // The fields are tested ahead of m_bRegistered, so a retry that only has the nickname left
        // must pass them as well.
        if (!password || !repeat || !code) {
          StopStep();
        } else if (m_bRegistered) {
          RegisterNickname();
        } else if (PanelGui(FIELD_EDITS[BASIC_ERROR_NAME]) && PanelGui(FIELD_EDITS[BASIC_ERROR_PSW]) &&
                   PanelGui(FIELD_EDITS[BASIC_ERROR_SMSCODE])) {
          // Account and password are copied to the members before the request, as
          // CompleteRegistration needs them once the nickname is accepted.
          m_strPassword = FieldText(BASIC_ERROR_PSW);
          m_strAccount = FieldText(BASIC_ERROR_NAME);
          Http().ObtainMorvantaRegister(m_strAccount.c_str(), m_strPassword.c_str(), m_strSessionKey.c_str(),
                                        FieldText(BASIC_ERROR_SMSCODE).c_str());
        }
      } else {
        EndRegisterStep(event, "自定义注册成功", PANEL_CUSTOMER);
      }
      break;
    default: break;
  }
}

void uiRegister::EndRegisterStep(REG_FLOW event, const char* success, int panel) {
  // Finishing takes two answers: the first made the account, so its nickname is sent now; the
  // second accepted the nickname, so the registration is complete.
  if (event == REG_FLOW_REGISTER) {
    RegisterNickname();
  } else if (event == REG_FLOW_FILLUP) {
    CompleteRegistration(success, panel);
  }
}

void uiRegister::RegisterNickname() {
  // The panel comes from m_nStep, so this works only while a register step is running.
  // OnAccountRegistered must have stored the user id and name before it pushes the event that
  // leads here.
  GUI* man = PanelGui("KW_BTN_REGISTER_MAN", PanelOfStep(m_nStep));
  GUI* nickname = PanelGui(FIELD_EDITS[BASIC_ERROR_NICKNAME]);
  if (!man || !nickname) return;
  const auto* check = dynamic_cast<uiPushButton*>(man);
  Http().ObtainFillUp(m_strUserId, m_strUserName, WidgetText(nickname), check && check->GetCheck() ? 1 : 0);
}

void uiRegister::CompleteRegistration(const char* success, int panel) {
  ShowLoading(0);
  // Shows the members saved when the registration was sent, not the fields, which may have changed
  // since.
  ShowQuickReg("您的Morvanta通行证帐号密码为：", m_strAccount, m_strPassword, 0);
  m_nStep = REG_STEP_NONE;
  Count(success);
  ITKSwitch::Get().onRegisterQX(m_strAccount, LobbyDataCache::sharedCache()->getDefAreaID());
  const std::string sexKey = PanelKey("KW_BTN_REGISTER_MAN", panel);
  // The sex is read from the button of the panel that registered, "1" for a checked man button and
  // "0" otherwise.
  if (GetCfgGui(sexKey)) FinishedRegister(IsChecked(sexKey.c_str()) ? "1" : "0", m_strAccount, m_strPassword);
}

// Picture code ---------------------------------------------------------------------------

void uiRegister::DownloadPicture() {
  // An empty address means that no picture is needed, so nothing is locked and no wait begins.
  if (m_strPicUrl.empty()) return;
  const std::string folder = engine::Files::instance().getWritableDirectory();
  // The previous picture's file is removed, since each download gets a new name. The error_code
  // overload keeps a file that is already gone from throwing.
  if (!m_strPicFile.empty()) {
    std::error_code ignored;
    std::filesystem::remove(folder + m_strPicFile, ignored);
  }
  // One tick serves as the file's name and as the start of the wait; PictureFile reads it below,
  // so it is set first.
  m_nPicTick = GetTickCount();
  m_nPicWaitStart = m_nPicTick;
  m_bPicPending = true;
  m_strPicFile = PictureFile();
  const bool fetched = Http().DownLoadURLToLocal(m_strPicUrl.c_str(), m_strPicFile.c_str());
  // The loading view is centred on the picture's place: a left of 100 and a right of 300 give x =
  // 200.
  if (GUI* holder = GetCfgGui(PICCODE_BACK)) {
    Rect r;
    holder->GetWorldRect(r);
    SysFunc::AddLoadingView(static_cast<int>((r.left + r.right) / 2), static_cast<int>((r.top + r.bottom) / 2), 0);
  }
  // The code button and the field stay locked until EndPictureWait, which unlocks both.
  SetTouchable(PanelGui("KW_BTN_SMSCODE", PANEL_CUSTOMER), false);
  SetFieldText(PanelKey(FIELD_EDITS[BASIC_ERROR_SMSCODE], PANEL_CUSTOMER), FETCHING);
  SetTouchable(PanelGui(FIELD_EDITS[BASIC_ERROR_SMSCODE], PANEL_CUSTOMER), false);
  // A failed download ends the wait at once: the picture can never load.
  if (!fetched) EndPictureWait();
}

void uiRegister::EndPictureWait() {
  // The one way out of a wait, used when the picture has loaded, when time runs out and when the
  // download fails. It undoes what DownloadPicture locked and clears the placeholder text from the
  // field.
  m_bPicPending = false;
  SysFunc::RemoveLoadingView();
  SetTouchable(PanelGui("KW_BTN_SMSCODE", PANEL_CUSTOMER), true);
  SetFieldText(PanelKey(FIELD_EDITS[BASIC_ERROR_SMSCODE], PANEL_CUSTOMER), "");
  SetTouchable(PanelGui(FIELD_EDITS[BASIC_ERROR_SMSCODE], PANEL_CUSTOMER), true);
}

void uiRegister::UpdatePicture() {
  // Called each frame while a picture is pending: it tries to load the file and leaves everything
  // as it is until that works or the wait is over.
  if (!m_bPicPending) return;
  GUI* holder = GetCfgGui(PICCODE_BACK);
  if (!holder) return;
  const int now = GetTickCount();
  // g_firstUpdate is taken once for the process, so this holds loading back only in the first
  // second after a registration screen's first update.
  if (now - g_firstUpdate <= MORE_THAN_A_SECOND) return;
  // Gives up after PICTURE_WAIT_MS; the button is usable again, so the player can ask for another
  // picture.
  if (now - m_nPicWaitStart >= PICTURE_WAIT_MS) {
    EndPictureWait();
    return;
  }
  auto* picture = new GUI();
  // A file that is not there yet or not complete fails to load. The new widget is still owned
  // here, so it is deleted, and the next frame tries again.
  if (!picture->FromTextureEx(PICTURE_CAPTION, m_strPicFile.c_str(), nullptr, nullptr)) {
    delete picture;
    return;
  }
  EndPictureWait();
  // The old picture carries the same caption, so it must go before the new one is appended;
  // afterwards the caption would fit both.
  holder->RemoveChildByCaption(PICTURE_CAPTION, TRUE, TRUE);
  holder->AppendChild(picture, 0, 0);
  picture->SetScaleX(holder->GetScaleX());
  picture->SetScaleY(holder->GetScaleY());
  picture->SetReference(holder, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER, {0, 0});
}

// Answers ------------------------------------------------------------------------------------

int uiRegister::OnRespCheckName(int code, const std::string&) {
  if (GUI* mark = GetCfgGui("KW_REGISTER_NAME_ENABLE")) {
    SysFunc::RemoveLoadingView();
    // Frame 1 marks an accepted name and frame 0 a refused one, the same frames that
    // UpdateNameField relies on.
    LCCFunc::SetGUIFrame("KW_REGISTER_NAME_ENABLE", code == 0 ? 1 : 0);
    mark->SetVisible(TRUE);
  }
  ShowLoading(0);
  return 0;
}

int uiRegister::OnRespRegister(int code, const std::string& message) {
  if (code == 0) {
    // The notify id makes this box's OK log in; a failure box uses SCREEN_NOTIFY_NONE and does
    // not.
    ShowMessageBox("注册成功", message, TRUE, NOTIFY_REGISTERED);
  } else {
    ShowBox("注册失败", message);
  }
  ShowLoading(0);
  return 0;
}

int uiRegister::OnRespFillUp(int code, const std::string& message) {
  if (code == 0) {
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_FILLED_UP);
    // Of the other codes only -1, 1 and 2 show the message; any further code just closes the
    // loading.
    GoToLobby();
  } else if (code == -1 || code == 1 || code == 2) {
    ShowBox("补填失败", message);
  }
  ShowLoading(0);
  return 0;
}

int uiRegister::OnRespQXRegisterExist(int status, const std::string& message, int existing) {
  // The name is free only if the check worked and found nothing. Status 0 with existing 1 gives
  // the fixed "taken" text, while a non-zero status shows the service's own message.
  const bool free = status == 0 && existing == 0;
  // A failed check says why; only a working answer says the account is taken.
  const std::string refusal = status != 0 ? message : std::string("该帐号已注册");
  ShowErrorTip(BASIC_ERROR_NAME, free, free ? std::string() : refusal);
  // The step is read before the push, because a refusal clears m_nStep in StopOnError and the
  // failure event would then be lost.
  const REG_STEP step = m_nStep;
  PushRegisterFlow(free ? 0 : 1, REG_FLOW_EXIST);
  if (!free)
    if (const char* event = FailureOfAnswer(step)) Count(event, refusal, true);
  return 0;
}

int uiRegister::OnRespReqSmsCode(int status, const std::string& message, const std::string& requestId) {
  const std::string codeKey = PanelKey(FIELD_EDITS[BASIC_ERROR_SMSCODE], PANEL_MOBILE);
  // The placeholder is cleared and the field and next button are released on success and failure
  // alike, since the step locked them before the request.
  SetFieldText(codeKey, "");
  SetTouchable(GetCfgGui(codeKey), true);
  SetTouchable(PanelGui("KW_BTN_NEXT_STEP", PANEL_MOBILE), true);
  if (status == 0) {
    // Stored before the push below; from now on REG_STEP_MOBILE_NEXT accepts a code.
    m_strRequestId = requestId;
  } else {
    ResetCodeButton(PANEL_MOBILE);
    if (GUI* countDown = GetCfgGui(COUNT_DOWN)) countDown->SetVisible(FALSE);
    // The count-down is put back to its full length as well as hidden, so the next request does
    // not start from what was left.
    m_nCountDown = COUNT_DOWN_SECONDS;
    ShowBox("提示", message);
    Count(MOBILE_FAILED, message, true);
  }
  PushRegisterFlow(status, REG_FLOW_SMSCODE);
  return 0;
}

int uiRegister::OnRespReqPicCode(int status, const std::string& message, bool needed,
                                 const std::string& sessionKey, const std::string& pictureUrl) {
  if (status != 0) {
    ShowBox("提示", message);
    Count(CUSTOMER_FAILED, message, true);
  } else {
    if (GUI* area = GetCfgGui("KW_GUI_PICCODE_FULL_BACK")) area->SetVisible(needed ? TRUE : FALSE);
    // Address and session are set before the push, since RunStep downloads the picture within that
    // call. Without a needed picture the address is emptied, which also turns off the code check
    // in REG_STEP_CUSTOMER_REGISTER.
    m_strPicUrl = needed ? pictureUrl : std::string();
    m_strSessionKey = sessionKey;
  }
  PushRegisterFlow(status, REG_FLOW_PICCODE);
  return 0;
}

int uiRegister::OnRespMobileRegister(int status, const std::string& message, const std::string& userName,
                                     const std::string& userId) {
  // Both registrations share OnAccountRegistered; only the failure event differs.
  return OnAccountRegistered(status, message, userName, userId, MOBILE_FAILED);
}

int uiRegister::OnRespQXRegister(int status, const std::string& message, const std::string& userName,
                                 const std::string& userId) {
  return OnAccountRegistered(status, message, userName, userId, CUSTOMER_FAILED);
}

int uiRegister::OnAccountRegistered(int status, const std::string& message, const std::string& userName,
                                    const std::string& userId, const char* failure) {
  // m_bRegistered records that the account exists even if its nickname is refused later, and the
  // register steps read it to avoid registering twice. The user name and id are stored before the
  // push because RegisterNickname sends them within that call.
  if (status != 0) {
    m_bRegistered = false;
    ShowBox("提示", message);
    Count(failure, message, true);
  } else {
    m_bRegistered = true;
    m_strUserName = userName;
    m_strUserId = userId;
  }
  PushRegisterFlow(status, REG_FLOW_REGISTER);
  return 0;
}

int uiRegister::OnRespFillUpExist(const std::string& reply) {
  // A null refusal is the "0" reply. Any reply missing from the chosen table comes back as the
  // BUSY text and so counts as refused.
  const char* refusal =
      IsFirstFamily() ? Lookup(EXIST_FIRST_FAMILY, reply) : Lookup(EXIST_SECOND_FAMILY, reply);
  const bool free = refusal == nullptr;
  ShowErrorTip(BASIC_ERROR_NICKNAME, free, free ? "" : refusal);
  if (free) {
    PushRegisterFlow(0, REG_FLOW_FILLUP_EXIST);
    return 0;
  }
  // Counted before the push, which clears the step that the event is chosen by.
  if (const char* event = FailureOfAnswer(m_nStep)) Count(event, refusal, true);
  PushRegisterFlow(1, REG_FLOW_FILLUP_EXIST);
  return 0;
}

int uiRegister::OnRespFillUp(const std::string& reply) {
  // In the second family only a reply of up to REPLY_CODE_MAX bytes is read as a code. "-8" is
  // looked up and refused, an unlisted short reply gives BUSY, and a longer reply leaves refusal
  // null and counts as success.
  const char* refusal = nullptr;
  if (IsFirstFamily()) {
    refusal = Lookup(NICK_FIRST_FAMILY, reply);
  } else if (reply.size() <= REPLY_CODE_MAX) {
    refusal = Lookup(NICK_SECOND_FAMILY, reply);
  }
  const bool failed = refusal != nullptr;
  ShowErrorTip(BASIC_ERROR_NICKNAME, !failed, failed ? refusal : "");
  // The push comes before the box, so the loading is already closed when the message appears.
  PushRegisterFlow(failed ? 1 : 0, REG_FLOW_FILLUP);
  // The box shows only for replies short enough to be a code; a longer refused reply of the first
  // family gets the field tip alone.
  if (failed && reply != "0" && reply.size() <= REPLY_CODE_MAX) ShowBox("提示", refusal);
  return 0;
}

// Storing the account ------------------------------------------------------------------------

void uiRegister::FinishedRegister(const std::string& sex, const std::string& account, const std::string& password) {
  LobbyDataCache& cache = *LobbyDataCache::sharedCache();
  // SaveDataUser below is handed an empty PlayerInfoX, so the account is put into the cache and
  // the stored values before that call.
  cache.setUserName(account);
  cache.setPassWord(password);
  SysFunc::SaveStringData(flowkeys::CUR_SEX, sex.c_str());
  SysFunc::SaveStringData(flowkeys::CUR_NAME, account.c_str());
  SysFunc::SaveStringData(flowkeys::CUR_SCORE, "0");
  // The saved accounts' own rule: one entry an account, its key sealed and
  // kept only while the player keeps the save-password choice.
  CFlowStep::sharedFlowStep()->SaveDataUser(PlayerInfoX{}, 0);
}

// Quick registration --------------------------------------------------------------------------

void uiRegister::QuickRegister() {
  // As in OnClick, only a box that exists and is unchecked refuses.
  if (GetCfgGui("KW_BTN_CHECK_TURE_3") && !IsChecked("KW_BTN_CHECK_TURE_3")) {
    ShowBox("", NO_AGREEMENT);
    return;
  }
  if (!g_lpLobby) return;
  const std::string name = Stored(flowkeys::QUICK_REG_NAME);
  std::string key;
  // Name and key must both be there for the stored account to be used again; it is then made
  // current and shown, and no request goes out. If either is missing, a new one is requested.
  if (!name.empty() && AccountSeal::Load(flowkeys::QUICK_REG_KEY, key) && !key.empty()) {
    LobbyDataCache& cache = *LobbyDataCache::sharedCache();
    cache.setUserName(name);
    cache.setPassWord(key);
    ShowQuickReg(ALREADY_REGISTERED, name, key, 0);
    return;
  }
  Http().ObtainQuickRegister();
  ShowLoading(1, QUICK_WAIT_SECONDS);
}

int uiRegister::OnRespQuickRegister(int code, const std::string& message, const std::string& account,
                                    const std::string& password, bool upgrade, long given, long moved) {
  // Closes the loading that QuickRegister opened, before any panel or box is shown.
  ShowLoading(0);
  const std::string givenKey = flowkeys::Key(QUICK_REG_FLAG, 0);
  const std::string movedKey = flowkeys::Key(QUICK_REG_FLAG, 1);
  const std::string storedGiven = Stored(givenKey.c_str());
  // A stored given amount takes precedence over the answer: both amounts come from storage and the
  // code is forced to 0. With "200" and "50" stored, an answer of code 1 is handled as a success
  // with given 200 and moved 50. A missing moved amount becomes 0, as atol gives for an empty
  // text.
  if (!storedGiven.empty()) {
    given = std::atol(storedGiven.c_str());
    moved = std::atol(Stored(movedKey.c_str()).c_str());
    code = 0;
  }
  // Keeps the account for the next QuickRegister, with its key written through AccountSeal, and
  // makes it current in the cache. It is not called for an error, so a failed answer leaves the
  // stored account alone.
  const auto keep = [&] {
    SysFunc::SaveStringData(flowkeys::QUICK_REG_NAME, account.c_str());
    AccountSeal::Save(flowkeys::QUICK_REG_KEY, password);
    LobbyDataCache& cache = *LobbyDataCache::sharedCache();
    cache.setUserName(account);
    cache.setPassWord(password);
  };
  if (code == 0) {
    keep();
    std::string text;
    if (upgrade) {
      // The gift text is used only for a positive amount. An upgrade with given 100 and moved 50
      // fills both numbers; with given 0 only the 50 is shown.
      text = given > 0 ? Format(UPGRADED_WITH_GIFT, given, moved) : Format(UPGRADED, moved);
    } else {
      text = given > 0 ? Format(REGISTERED_WITH_GIFT, given) : std::string(REGISTERED);
      // Only a new registration is reported; an upgraded guest account is not.
      ITKSwitch::Get().onRegisterQX(account, LobbyDataCache::sharedCache()->getDefAreaID());
    }
    // The stored amounts are used up by this success. If they stayed, the next answer would be
    // read with them as well.
    SysFunc::RemoveData(givenKey.c_str());
    SysFunc::RemoveData(movedKey.c_str());
    ShowQuickReg(text, account, password, 1);
  } else if (code == 1) {
    keep();
    ShowQuickReg(ALREADY_REGISTERED, account, password, 0);
  } else if (code == 2) {
    // Made current as well, so that the result panel's login uses it.
    keep();
    ShowQuickReg(Format(MOVED_TO_ACCOUNT, moved), account, password, 0);
  } else {
    ShowBox("快速注册/转正错误", message);
  }
  return 0;
}

void uiRegister::SendQuickRegisterSms() {
  GUI* mobile = GetCfgGui("KW_EDIT_QUICK_REG_SMG");
  GUI* name = GetCfgGui("KW_TEXT_QUICK_REG_NAME");
  GUI* key = GetCfgGui("KW_TEXT_QUICK_REG_KEY");
  // The account name and key are read from the texts on the result panel, so the request needs
  // that panel's widgets and not only the number.
  if (!mobile || !name || !key) return;
  const std::string number = WidgetText(mobile);
  if (number.size() != MOBILE_BYTES) {
    ShowBox("长度错误", "请输入正确的手机号~");
    return;
  }
  Http().ObtainQuickRegisterSMG(WidgetText(name).c_str(), WidgetText(key).c_str(), number.c_str());
}

int uiRegister::OnRespShoartMsg(int code, const std::string& message) {
  if (code == 0) {
    ShowBox("", "发送成功～");
  } else {
    ShowBox("发送失败", message);
  }
  return 0;
}

// Help pages -----------------------------------------------------------------------------------

void uiRegister::OpenHelpPage(bool second) {
  GUI* page = GetCfgGui("KW_GUI_REG_BACK_00");
  GUI* first = GetCfgGui("KW_TEXT_SERVER_TEXT");
  GUI* other = GetCfgGui("KW_TEXT_SERVER_TEXT2");
  // The page and both texts must exist before any is switched, but the web page is requested even
  // without them. uiRegisterEx::ShowHelpPage requires its widgets first.
  if (page && first && other) {
    first->SetVisible(second ? FALSE : TRUE);
    other->SetVisible(second ? TRUE : FALSE);
    page->SetVisible(TRUE);
  }
  OpenHelpWeb(second);
}

bool uiRegister::OpenHelpWeb(bool second) {
  WebViewRect rect;
  // The web view is laid over the KW_WEB_SIZE_TEXT widget; if that cannot be measured there is no
  // place for it and no page is requested.
  if (!MeasureWebView(*this, "KW_WEB_SIZE_TEXT", rect)) return false;
  WebInvoke::requestLocalWebPage(second ? "Register/Help5" : "Register/Help", "html", "",
                                 static_cast<int>(rect.width), static_cast<int>(rect.height), 0, 0, rect.left,
                                 rect.top, false);
  return true;
}

// Per-frame update ------------------------------------------------------------------------------

BOOL uiRegister::OnUpdate(FLOAT dt) {
  // Taken once and kept for later registration screens too; UpdatePicture measures from it.
  if (!g_firstUpdateTaken) {
    g_firstUpdate = GetTickCount();
    g_firstUpdateTaken = true;
  }
  UpdateNameField();
  UpdatePicture();
  UpdateCountDown();
  UpdateFocusChecks();
  // The deadline is read after this class's own updates and again after uiRoot's. Going from
  // non-zero to 0 between the two therefore means that the base update ended the wait, not a
  // ShowLoading call made above.
  const int deadline = GetLoadingDeadline();
  const BOOL result = uiRoot::OnUpdate(dt);
  // The frame ended a wait that timed out: its step is over.
  if (deadline != 0 && GetLoadingDeadline() == 0) m_nStep = REG_STEP_NONE;
  return result;
}

void uiRegister::UpdateNameField() {
  // Only for the forms without a panel; the panels' fields are watched by UpdateFocusChecks.
  if (m_nPanel != PANEL_NONE || m_strNameKey.empty()) return;
  GUI* field = GetCfgGui(m_strNameKey);
  GUI* hint = GetCfgGui(m_strNameHintKey);
  if (!field || !hint) return;
  const bool focus = field->IsFocus() != FALSE;
  GUI* mark = IsFillUpMode() ? nullptr : GetCfgGui("KW_REGISTER_NAME_ENABLE");
  if (focus) {
    hint->SetVisible(TRUE);
    // The mark belongs to the name as it was last checked, so it is hidden while the name is being
    // edited.
    if (mark) mark->SetVisible(FALSE);
  } else if (m_bNameFocus) {
    hint->SetVisible(FALSE);
    // In fill-up mode leaving the field only hides the hint; the name is checked on submit in
    // UserFillUp.
    if (!IsFillUpMode()) {
      std::string error;
      if (CheckNameError(error)) {
        ShowBox("", error);
        if (mark) {
          LCCFunc::SetGUIFrame("KW_REGISTER_NAME_ENABLE", 0);
          mark->SetVisible(TRUE);
        }
      } else {
        ShowLoading(1, FORM_WAIT_SECONDS);
        // The answer arrives in OnRespCheckName, which sets the mark and closes the loading.
        Http().ObtainRegisterCheck(WidgetText(field).c_str());
      }
    }
  }
  // Keeps this frame's focus for the next one, so the check runs once when the field is left and
  // not on every frame without focus.
  m_bNameFocus = focus;
}

void uiRegister::UpdateCountDown() {
  GUI* text = GetCfgGui(COUNT_DOWN);
  // Visibility doubles as the running state of the count-down.
  if (!text || !text->IsVisible()) return;
  const int now = GetTickCount();
  if (!g_countDownRefTaken) {
    g_countDownRef = now;
    g_countDownRefTaken = true;
  }
  if (now - g_countDownRef <= MORE_THAN_A_SECOND) return;
  // The 0 is still shown for its second; the step after it makes the counter -1, which hides the
  // text, restores the full length and frees the code button.
  if (--m_nCountDown < 0) {
    text->SetVisible(FALSE);
    m_nCountDown = COUNT_DOWN_SECONDS;
    ResetCodeButton(PANEL_MOBILE);
    return;
  }
  SetFieldText(COUNT_DOWN, std::to_string(m_nCountDown));
  // The reference moves to the current tick and not by a fixed 1000, so a frame that comes 2500
  // milliseconds late still takes off only one.
  g_countDownRef = now;
}

void uiRegister::UpdateFocusChecks() {
  if (m_nPanel != PANEL_MOBILE && m_nPanel != PANEL_CUSTOMER) return;
  // The position in this list is also the index into m_bFieldFocus, so the two must keep the same
  // length and order. The code field is not watched; it is checked when a step starts.
  static constexpr BASIC_ERROR WATCHED[] = {BASIC_ERROR_NAME, BASIC_ERROR_NICKNAME, BASIC_ERROR_PSW,
                                            BASIC_ERROR_REPSW};
  for (std::size_t i = 0; i < std::size(WATCHED); ++i) {
    const BASIC_ERROR kind = WATCHED[i];
    GUI* edit = PanelGui(FIELD_EDITS[kind]);
    const bool focus = edit && edit->IsFocus();
    // True only in the frame where a field that had focus loses it. A missing edit is skipped, and
    // its flag is cleared below.
    if (m_bFieldFocus[i] && !focus && edit) {
      const std::string value = WidgetText(edit);
      std::string error;
      // Calls CheckBasicError directly and not CheckField, so leaving a field with a wrong value
      // shows the tip but counts no failure.
      const bool accepted = CheckBasicError(kind, value, error);
      ShowErrorTip(kind, accepted, error);
      // These requests start no step. With none running, the answer updates the tip and
      // PushRegisterFlow drops its event.
      if (accepted && kind == BASIC_ERROR_NAME) Http().ObtainExistRegister(m_nPanel == PANEL_MOBILE, value.c_str());
      if (accepted && kind == BASIC_ERROR_NICKNAME) Http().ObtainFillUpExist(value);
    }
    m_bFieldFocus[i] = focus;
  }
}
