// The registration screen's building: its forms by the fill-up flag and
// the register type, the panels and their parts, the result panel, the
// waits, the error tips and the field checks.
#include "lobby/register/uiRegister.h"

#include "lobby/controls/uiPushButton.h"
#include "lobby/entry/CFlowStep.h"

#include "app/bridge/SysFunc.h"
#include "app/bridge/WebInvoke.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"

#include "GUI/Source/uiEditCtrl.h"

#include "platform/engine/core/Files.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr int REGISTER_SIMPLE = 0;
constexpr int REGISTER_WEB_PAGE = 1;
constexpr int REGISTER_PANELS = 3;

constexpr const char* LOADING_BACK = "KW_LOADING_BACK";
constexpr const char* REGISTER_BACK = "KW_GUI_REGISTER_BACK";
constexpr const char* FILLUP_BACK = "KW_GUI_FILLUP_BACK";
// Indexed by the panel number, so the order must stay mobile 0, customer 1, quick 2.
constexpr const char* KIND_BUTTONS[] = {"KW_BTN_REG_MOBILE", "KW_BTN_REG_CUSTOMER", "KW_BTN_REG_QUICK"};
// First and second part of the mobile panel, the same for the customer panel, then the single
// quick part. ShowQXRegisterTypePanel picks by fixed index, so a reordering here must be repeated
// there.
constexpr const char* PARTS[] = {"KW_GUI_REGPART_MOBILE01", "KW_GUI_REGPART_MOBILE02", "KW_GUI_REGPART_CUSTOMER01",
                                 "KW_GUI_REGPART_CUSTOMER02", "KW_GUI_REGPART_QUICKREG"};

// The mark, the error back and the error text of each field check.
struct TipKeys {
  const char* mark;
  const char* back;
  const char* text;
};
// Indexed by BASIC_ERROR, so the rows must keep the enum's order. The password and its repeat have
// marks of their own but share one error back and text.
constexpr TipKeys TIPS[] = {
    {"KW_REGISTER_NAME_ENABLE", "KW_REGISTER_ERROR_NAME_BACK", "KW_REGISTER_ERROR_NAME"},
    {"KW_REGISTER_SMSCODE_ENABLE", "KW_REGISTER_ERROR_SMSCODE_BACK", "KW_REGISTER_ERROR_SMSCODE"},
    {"KW_REGISTER_NICKNAME_ENABLE", "KW_REGISTER_ERROR_NICKNAME_BACK", "KW_REGISTER_ERROR_NICKNAME"},
    {"KW_REGISTER_PSW_ENABLE", "KW_REGISTER_ERROR_PSW_BACK", "KW_REGISTER_ERROR_PSW"},
    {"KW_REGISTER_REPSW_ENABLE", "KW_REGISTER_ERROR_PSW_BACK", "KW_REGISTER_ERROR_PSW"},
};

// The name check's texts for a refused first character.
const char* FirstCharacterError(char first) {
  // Looks at one byte only. That is enough in UTF-8, where the bytes of a Chinese character never
  // equal an ASCII digit or sign; such a name ends in the default and is accepted.
  if (first >= '0' && first <= '9') return "第一位不得为数字";
  switch (first) {
    case '#': return "第一位不得为井号";
    case '*': return "第一位不得为星号";
    case '_': return "第一位不得为下划线";
    default: return nullptr;
  }
}

// Plain range tests take the negative char values that UTF-8 bytes can have, which the standard
// isdigit does not allow, and do not depend on the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// True for an empty text, so the callers test the length first.
bool IsAlnumText(const std::string& text) {
  for (const char c : text)
    if (!IsDigit(c) && !IsLetter(c)) return false;
  return true;
}

// The text in the two-byte Chinese encoding; empty when it cannot be converted.
std::string InChineseEncoding(const std::string& text) {
  std::string out;
  // A failed conversion may leave part of the text in out; clearing it lets the callers recognise
  // failure by emptiness alone.
  if (!SysFunc::UTF_8ToGB_18030_2000(text.c_str(), out)) out.clear();
  return out;
}

// Counted after the conversion, not in UTF-8: five common Chinese characters take 15 bytes in
// UTF-8 but 10 converted and pass, while six give 12 and are refused. Ten ASCII letters also give
// 10.
constexpr std::size_t NAME_BYTES_MAX = 10;
constexpr std::size_t MOBILE_BYTES = 11;
constexpr std::size_t USER_NAME_MIN = 4;
constexpr std::size_t USER_NAME_MAX = 16;
constexpr std::size_t PASSWORD_MIN = 4;
constexpr std::size_t PASSWORD_MAX = 20;
constexpr const char* ONLY_ALNUM = "只能是数字或字母，不区分大小写";

}  // namespace

uiRegister::uiRegister() = default;

uiRegister::~uiRegister() {
  SysFunc::RemoveLoadingView();
  // With an empty name the path would be the writable directory itself, which remove would delete
  // if it were empty.
  if (!m_strPicFile.empty()) {
    // The overload with an error code reports a failed removal instead of throwing, since an
    // exception leaving a destructor ends the program.
    std::error_code ignored;
    std::filesystem::remove(engine::Files::instance().getWritableDirectory() + m_strPicFile, ignored);
  }
}

void uiRegister::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::REGISTER, file, node, resolution);
}

bool uiRegister::IsFillUpMode() const { return CFlowStep::sharedFlowStep()->IsFillUp(); }

// Creation ----------------------------------------------------------------------

BOOL uiRegister::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  if (!IsFillUpMode()) {
    const GameDataCache& game = *GameDataCache::sharedCache();
    const std::string url = game.getConfigText(GameConfigText::RegisterUrl);
    // Types other than 0, 1 and 3 match none of the branches below, so the layout then stays as it
    // was loaded.
    m_nRegisterType = game.getRegisterType();
    if (m_nRegisterType == REGISTER_WEB_PAGE) {
      GUI* back = GetCfgGui("KW_BTN_BACK");
      const double backHeight = back ? back->GetGuiH() : 0.0;
      // The page leaves room for one and a half back buttons: a screen 720 high with a button 80
      // high gives 720 - 120 = 600. Without the button the page gets the full height.
      const int height = static_cast<int>(static_cast<double>(GetGuiH()) - 1.5 * backHeight);
      WebInvoke::requestWebPage(url.c_str(), height, static_cast<int>(GetGuiW()), 0, -1, 0, 0);
    } else if (m_nRegisterType == REGISTER_PANELS) {
      // The loop stops at the first kind button it finds, and that button's check picks the panel.
      // If it is unchecked, m_nPanel stays -1 and ShowQXRegisterTypePanel below hides all the
      // parts.
      for (int panel = PANEL_MOBILE; panel <= PANEL_QUICK; ++panel) {
        auto* kind = dynamic_cast<uiPushButton*>(GetCfgGui(KIND_BUTTONS[panel]));
        if (!kind) continue;
        kind->SetVisible(TRUE);
        if (kind->GetCheck()) m_nPanel = panel;
        break;
      }
      OnInitRegisterPanel();
      ShowQXRegisterTypePanel(m_nPanel);
      ShowRegister(1);
      if (GUI* fillUp = GetCfgGui(FILLUP_BACK)) fillUp->SetVisible(FALSE);
    } else if (m_nRegisterType == REGISTER_SIMPLE) {
      // CheckNameError finds its field through this key. The web page and panel forms leave it
      // empty, which that check answers with a refusal.
      m_strNameKey = "KW_EDIT_REGISTER_NAME";
      m_strNameHintKey = "KW_GUI_REGISTER_NAME_HINT";
      if (GUI* hint = GetCfgGui(m_strNameHintKey)) hint->SetVisible(FALSE);
      if (GUI* mark = GetCfgGui("KW_REGISTER_NAME_ENABLE")) mark->SetVisible(FALSE);
      ShowRegister(1);
    }
  } else {
    for (const char* key : KIND_BUTTONS)
      if (GUI* kind = GetCfgGui(key)) kind->SetVisible(FALSE);
    if (GUI* form = GetCfgGui(REGISTER_BACK)) form->SetVisible(FALSE);
    m_strNameKey = "KW_EDIT_FILLUP_NAME";
    m_strNameHintKey = "KW_GUI_FILLUP_NAME_HINT";
    if (GUI* hint = GetCfgGui(m_strNameHintKey)) hint->SetVisible(FALSE);
    ShowFillup(1);
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
  }
  ShowLoading(0);
  return TRUE;
}

// Panels --------------------------------------------------------------------------

std::string uiRegister::PanelKey(const char* base, int panel) const {
  // Without a panel the base is the whole key; with panel 1, "KW_BTN_SMSCODE" becomes
  // "KW_BTN_SMSCODE_1". The buffer holds 63 characters, and snprintf cuts a longer key, which
  // would then name another widget.
  if (panel < 0) return base;
  char key[64];
  std::snprintf(key, sizeof key, "%s_%d", base, panel);
  return key;
}

GUI* uiRegister::PanelGui(const char* base, int panel) const {
  return const_cast<uiRegister*>(this)->GetCfgGui(PanelKey(base, panel));
}

GUI* uiRegister::PanelGui(const char* base) const { return PanelGui(base, m_nPanel); }

void uiRegister::SetTouchable(GUI* widget, bool touchable) const {
  if (widget) widget->SetCapture(touchable ? TRUE : FALSE);
}

void uiRegister::SetFieldText(const std::string& key, const std::string& text) {
  // A missing widget or one that is not an edit fails the cast and goes the way of the plain text
  // widgets.
  if (auto* edit = dynamic_cast<uiEditCtrl*>(GetCfgGui(key))) {
    edit->SetText(text.c_str(), 0);
  } else {
    LCCFunc::SetText(key, text);
  }
}

void uiRegister::OnInitRegisterPanel() {
  // The quick panel and the state without a panel have no marks or code button to reset.
  if (m_nPanel != PANEL_MOBILE && m_nPanel != PANEL_CUSTOMER) return;
  for (const TipKeys& tip : TIPS)
    if (GUI* mark = PanelGui(tip.mark)) mark->SetVisible(FALSE);
  GUI* countDown = GetCfgGui("KW_REGISTER_RESMSCODE_TIME");
  // A visible countdown means the wait after a sent code is still running, so the button is left
  // as it is; resetting it here would allow another request before the wait is over.
  if (countDown && !countDown->IsVisible()) ResetCodeButton(m_nPanel);
}

void uiRegister::ResetCodeButton(int panel) {
  if (GUI* code = PanelGui("KW_BTN_SMSCODE", panel)) {
    LCCFunc::SetGUIFrame(PanelKey("KW_BTN_SMSCODE", panel), 0);
    SetTouchable(code, true);
  }
}

void uiRegister::ShowQXRegisterTypePanel(int part) {
  // Hiding all five parts first means at most one is visible afterwards, whichever was shown
  // before.
  for (const char* key : PARTS)
    if (GUI* shown = GetCfgGui(key)) shown->SetVisible(FALSE);
  const char* show = nullptr;
  switch (part) {
    case PANEL_MOBILE: show = PARTS[0]; break;
    case PANEL_CUSTOMER: show = PARTS[2]; break;
    case PANEL_QUICK: show = PARTS[4]; break;
    case PART_MOBILE_SECOND: show = PARTS[1]; break;
    case PART_CUSTOMER_SECOND: show = PARTS[3]; break;
    default: return;
  }
  if (GUI* shown = GetCfgGui(show)) shown->SetVisible(TRUE);
  // Second parts, 100 and 200, stop here: they belong to the panel already chosen and must keep
  // m_nPanel and the registered state. Negative and unknown values have already returned in the
  // switch.
  if (part <= PANEL_QUICK) {
    // Set before OnInitRegisterPanel, which builds its widget keys from m_nPanel.
    m_nPanel = part;
    OnInitRegisterPanel();
    m_bRegistered = false;
  }
}

// Forms ---------------------------------------------------------------------------

void uiRegister::ShowRegister(signed char show) {
  if (GUI* form = GetCfgGui(REGISTER_BACK)) {
    // Hiding returns before the other form is touched; only showing this form swaps the two.
    if (!show) {
      form->SetVisible(FALSE);
      return;
    }
    form->SetVisible(TRUE);
  }
  if (GUI* fillUp = GetCfgGui(FILLUP_BACK)) fillUp->SetVisible(FALSE);
}

void uiRegister::ShowFillup(signed char show) {
  if (GUI* form = GetCfgGui(FILLUP_BACK)) {
    if (!show) {
      form->SetVisible(FALSE);
      return;
    }
    const std::string& name = LobbyDataCache::sharedCache()->getUserName();
    GUI* account = GetCfgGui("KW_TEXT_FILLUP_PLMR");
    // The account line is filled and shown only when the cache knows a user name; otherwise it
    // keeps the state the layout gave it.
    if (account && !name.empty()) {
      SetFieldText("KW_TEXT_FILLUP_PLMR", name);
      account->SetVisible(TRUE);
    }
    form->SetVisible(TRUE);
  }
  if (GUI* simple = GetCfgGui(REGISTER_BACK)) simple->SetVisible(FALSE);
}

void uiRegister::ShowQuickReg(const std::string& message, const std::string& account, const std::string& password,
                              signed char withSms) {
  if (GUI* shade = GetCfgGui("KW_REG_FULL_BACK")) shade->SetVisible(TRUE);
  GUI* panel = GetCfgGui("KW_GUI_QUICK_REG_BACK");
  if (!GetCfgGui("KW_EDIT_QUICK_REG_SMG") || !panel) return;
  panel->SetVisible(TRUE);
  // The three texts are filled together or not at all, so a layout lacking one of them never shows
  // an account without its password.
  if (GetCfgGui("KW_TEXT_QUICK_REG") && GetCfgGui("KW_TEXT_QUICK_REG_NAME") && GetCfgGui("KW_TEXT_QUICK_REG_KEY")) {
    SetFieldText("KW_TEXT_QUICK_REG", message);
    SetFieldText("KW_TEXT_QUICK_REG_NAME", account);
    SetFieldText("KW_TEXT_QUICK_REG_KEY", password);
  }
  if (GUI* sms = GetCfgGui("KW_GUI_QUICK_REG_SMG_BACK")) sms->SetVisible(withSms ? TRUE : FALSE);
  if (GUI* ok = GetCfgGui("KW_BTN_QUICK_REG_OK")) ok->SetVisible(TRUE);
}

// Waits ---------------------------------------------------------------------------

void uiRegister::ShowLoading(signed char show) { ShowLoading(show, 0); }

void uiRegister::ShowLoading(signed char show, long seconds) { ShowLoading(show, seconds, LOAD_ENTERING); }

bool uiRegister::ShowLoading(signed char show, long seconds, ShowLoadType kind) {
  GUI* back = GetCfgGui(LOADING_BACK);
  // Without the shade nothing is started, neither the base wait nor the platform's view, and false
  // tells the caller so.
  if (!back) return false;
  uiRoot::ShowLoading(show, seconds, kind);
  if (show) {
    Rect r;
    // The platform's view is placed by its centre, taken from the shade's world rectangle: left 0
    // and right 1280 give x = 640.
    back->GetWorldRect(r);
    SysFunc::AddLoadingView(static_cast<int>((r.left + r.right) / 2), static_cast<int>((r.top + r.bottom) / 2), 0);
  } else {
    SysFunc::RemoveLoadingView();
  }
  return true;
}

// Tips and checks -----------------------------------------------------------------

void uiRegister::ShowErrorTip(BASIC_ERROR kind, bool accepted, const std::string& error) {
  // Only the panels have tips; the simple form's mark is the name check's.
  if (m_nPanel < 0 || kind < BASIC_ERROR_NAME || kind > BASIC_ERROR_REPSW) return;
  const TipKeys& tip = TIPS[kind];
  if (GUI* mark = PanelGui(tip.mark)) {
    // Frame 0 is the accepted mark and frame 1 the refused one. The mark is made visible in both
    // cases, as OnInitRegisterPanel had hidden it.
    LCCFunc::SetGUIFrame(PanelKey(tip.mark, m_nPanel), accepted ? 0 : 1);
    mark->SetVisible(TRUE);
  }
  // For the password and its repeat this is the same widget, so the later of the two checks
  // decides whether it shows and with which text.
  GUI* back = PanelGui(tip.back);
  if (!back) return;
  if (accepted) {
    back->SetVisible(FALSE);
    return;
  }
  back->SetVisible(TRUE);
  if (PanelGui(tip.text)) SetFieldText(PanelKey(tip.text, m_nPanel), error);
}

// The answer has the opposite sense of CheckBasicError: true means refused. The error is also left
// untouched on acceptance, while CheckBasicError clears it first.
bool uiRegister::CheckNameError(std::string& error) {
  GUI* field = m_strNameKey.empty() ? nullptr : GetCfgGui(m_strNameKey);
  if (!field) {
    error = "用户名不能为空";
    return true;
  }
  const std::string name = WidgetText(field);
  // An empty field is not refused here, and returning now keeps front() off an empty string.
  if (name.empty()) return false;
  if (const char* refused = FirstCharacterError(name.front())) {
    error = refused;
    return true;
  }
  // A name that cannot be converted could never be sent by a login.
  const std::string converted = InChineseEncoding(name);
  if (converted.empty() || converted.size() > NAME_BYTES_MAX) {
    error = "不得超过5个中文或10个字符";
    return true;
  }
  return false;
}

bool uiRegister::CheckBasicError(BASIC_ERROR kind, const std::string& value, std::string& error) {
  // The error is also the result: a case that leaves it empty accepts the value, so an old text
  // must not remain in it.
  error.clear();
  switch (kind) {
    case BASIC_ERROR_NAME:
      // Only the mobile and customer panels have a rule for the name; with another panel number
      // the value is accepted.
      if (m_nPanel == PANEL_MOBILE) {
        if (value.size() != MOBILE_BYTES) {
          error = "请输入11位手机号码";
        } else {
          for (const char c : value)
            if (!IsDigit(c)) error = "号码中含有其他字符，请重新输入";
        }
      } else if (m_nPanel == PANEL_CUSTOMER) {
        // The length test comes first so that front() below never meets an empty value. "ab1" is
        // too short, "1abc" fails on its first digit, "ab_c" on the sign, and "abc1" passes.
        if (value.size() < USER_NAME_MIN || value.size() > USER_NAME_MAX) {
          error = "长度是4-16个数字或字母";
        } else if (IsDigit(value.front())) {
          error = "第一位不得为数字";
        } else if (!IsAlnumText(value)) {
          error = ONLY_ALNUM;
        }
      }
      break;
    case BASIC_ERROR_SMSCODE:
      // Only a missing code is refused; its length and characters are not judged here.
      if (value.empty()) error = "请输入验证码";
      break;
    case BASIC_ERROR_NICKNAME: {
      const std::string converted = InChineseEncoding(value);
      // The same limit as in CheckNameError, but here an empty conversion, and so an unconvertible
      // nickname, is an error with the length text.
      if (converted.empty() || converted.size() > NAME_BYTES_MAX) {
        error = "长度必须是1-5个中文或1-10个字母";
      } else if (const char* refused = FirstCharacterError(value.front())) {
        error = refused;
      }
      break;
    }
    case BASIC_ERROR_PSW:
    case BASIC_ERROR_REPSW:
      // Both password fields pass the same length and character tests before the two are compared.
      if (value.size() < PASSWORD_MIN || value.size() > PASSWORD_MAX) {
        error = "长度必须是4-20个字符";
      } else if (!IsAlnumText(value)) {
        error = ONLY_ALNUM;
      }
      if (kind == BASIC_ERROR_PSW) {
        // Only an accepted password is remembered; a refused one leaves the earlier value in
        // place. The password therefore has to be checked before its repeat: after "abcd1" is
        // accepted, the repeat "abcd2" passes the length test but is refused as different. With
        // nothing remembered, the repeat is judged by its own form alone.
        if (error.empty()) m_strRememberedPassword = value;
      } else if (!m_strRememberedPassword.empty() && m_strRememberedPassword != value) {
        // Kept after a match, so that a later different repeat is refused too.
        error = "两次密码输入的不一致";
      }
      break;
  }
  return error.empty();
}
