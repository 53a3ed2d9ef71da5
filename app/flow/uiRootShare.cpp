// The screen root: the share windows, the share waiting view and the
// SDK's answers.
#include "app/flow/uiRoot.h"

#include "app/sdk/IYRSDKInvoke.h"
#include "app/flow/ScreenCodes.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"

#include <algorithm>

namespace {

// Names under which GetCfgGui, SetText and SetRender look up the share widgets. Each window has
// its own text widget, so a handler must pair the right two.
constexpr const char* TEXT_WINDOW = "KW_SHARE_TEXT_BACK";
constexpr const char* TEXT_WINDOW_TEXT = "KW_SHARE_TEXT_TEXT";
constexpr const char* PICTURE_WINDOW = "KW_SHARE_PICTURE_BACK";
constexpr const char* PICTURE_WINDOW_TEXT = "KW_SHARE_PICTURE_TEXT";
constexpr const char* PICTURE_WINDOW_ICON = "KW_SHARE_PICTURE_ICON";
constexpr const char* WAIT_VIEW = "KW_SHARE_TIPS_BACK";
constexpr const char* WAIT_VIEW_TEXT = "KW_SHARE_TIPS_TEXT";
constexpr const char* SHARING = "分享中...";
constexpr float ICON_SCALE = 0.4f;

}  // namespace

// The three widget classes are tried in turn because GetText is called on the concrete type. A
// null widget fails every cast, so it gives an empty string, as does a null text.
std::string uiRoot::WidgetText(GUI* widget) {
  LPCSTR text = nullptr;
  if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) {
    text = label->GetText();
  } else if (auto* bitmap = dynamic_cast<uiBMText*>(widget)) {
    text = bitmap->GetText();
  } else if (auto* edit = dynamic_cast<uiEditCtrl*>(widget)) {
    text = edit->GetText();
  }
  return text ? text : "";
}

void uiRoot::ShowShareTextWin(const char* text) {
  LCCFunc::SetRender(TEXT_WINDOW, TRUE);
  // A null text leaves whatever the text widget already holds; the picture window below clears its
  // text instead.
  if (text) SetText(TEXT_WINDOW_TEXT, text);
}

void uiRoot::ShowSharePictureWin(const char* text, const char* picture) {
  LCCFunc::SetRender(PICTURE_WINDOW, TRUE);
  SetText(PICTURE_WINDOW_TEXT, text ? text : "");
  GUI* icon = GetCfgGui(PICTURE_WINDOW_ICON);
  if (!icon || !picture) return;
  icon->DetachAnimate();
  icon->ReleaseUnusedTexture();
  // The icon widget is reloaded in place, handing back its own caption and owner, after its old
  // animation is detached. The scale is applied only when the picture loaded.
  if (icon->FromTextureEx(icon->GetCaption(), picture, icon->GetOwner(), nullptr)) {
    icon->GetAtr()->SetResName("Icon");
    icon->SetScale(ICON_SCALE);
  }
}

std::string uiRoot::ShareText(const std::string& key) {
  std::string text = WidgetText(GetCfgGui(key));
  // Line breaks are dropped, not replaced by spaces: "ab\ncd" is sent as "abcd".
  text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
  return text;
}

void uiRoot::OnShareTextSend(signed char send) {
  if (!send) {
    LCCFunc::SetRender(TEXT_WINDOW, FALSE);
    return;
  }
  if (!GetCfgGui(TEXT_WINDOW_TEXT)) return;
  // The waiting view goes up before the SDK is called, so an answer arriving during the call can
  // still take it down. The text window stays open until YRShareBack reports success.
  ShowShareLoading(TRUE, SHARING);
  IYRSDKInvoke::SharePartyYRSDK_TextWin(ShareText(TEXT_WINDOW_TEXT).c_str());
}

void uiRoot::OnShareIconSend(signed char send) {
  if (!send) {
    LCCFunc::SetRender(PICTURE_WINDOW, FALSE);
    return;
  }
  if (!GetCfgGui(PICTURE_WINDOW_TEXT) || !GetCfgGui(PICTURE_WINDOW_ICON)) return;
  ShowShareLoading(TRUE, SHARING);
  IYRSDKInvoke::SharePartyYRSDK_PictureWin(ShareText(PICTURE_WINDOW_TEXT).c_str());
}

void uiRoot::ShowShareLoading(signed char show, const std::string& text) {
  LCCFunc::SetRender(WAIT_VIEW, show ? TRUE : FALSE);
  SetText(WAIT_VIEW_TEXT, text);
  // Hiding the view also clears the deadline to 0, so no old wait remains set.
  m_nShareLoadingDeadline = show ? DeadlineAfter(SHARE_WAIT_MS) : 0;
}

void uiRoot::YRShareBack(bool ok, const char* text) {
  ShowShareLoading(FALSE, text ? text : "");
  if (ok) {
    // The answer does not say which window asked, so success closes both. After a failure they
    // stay as they were and the message box shows the text.
    LCCFunc::SetRender(TEXT_WINDOW, FALSE);
    LCCFunc::SetRender(PICTURE_WINDOW, FALSE);
  } else {
    ShowMessageBox("", text ? text : "", TRUE, SCREEN_NOTIFY_NONE);
  }
}

void uiRoot::ShowYRSDKErrorBack(const char* text) {
  ShowShareLoading(FALSE, "");
  ShowMessageBox("", text ? text : "", TRUE, SCREEN_NOTIFY_NONE);
}
