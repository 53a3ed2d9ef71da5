/*
 * Opens the web page named by the game's extension values. OnCreate only checks that a page is
 * named and asks the lobby for a session; OnRespTempSession looks the address up again, fills it,
 * measures the rectangle and opens the view. Clicking the back button closes the view before the
 * scene changes.
 */
#include "lobby/screens/uiPrizesEx.h"

#include "lobby/mainex/FindExtValue.h"
#include "lobby/screens/uiActivity.h"

#include "app/bridge/WebInvoke.h"
#include "app/caches/GameDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"

#include <vector>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

constexpr const char* EXCHANGE_PAGE = "DuiHuanURL";
constexpr const char* NO_PAGE = "KW_ACT_NOACT_TEXT";

// The value of the first of the game's extension maps that holds the key.
bool GameExtValue(const std::string& key, std::string& value) {
  std::vector<GameDataCache::TextMap> exts;
  GameDataCache::sharedCache()->getGameExts(exts);
  return FindExtValue(key, value, exts);
}

}  // namespace

BOOL uiPrizesEx::OnCreate(LONG w, LONG h) {
  if (!uiPrizes::OnCreate(w, h)) return FALSE;
  std::string page;
  if (GameExtValue(EXCHANGE_PAGE, page)) {
    if (g_lpLobby) g_lpLobby->LoadSession();
    LCCFunc::SetRender(NO_PAGE, 0);
    // The veil stays up until OnRespTempSession lifts it, which it does for a failed session too.
    ShowLoading(1, 0, LOAD_ENTERING);
  } else {
    LCCFunc::SetRender(NO_PAGE, 1);
  }
  return TRUE;
}

void uiPrizesEx::OnRespTempSession(bool ok) {
  // The wait's veil would keep the back button from every touch.
  ShowLoading(0, 0, LOAD_ENTERING);
  if (!ok) {
    ShowMessageBox("访问失败", "获取SessionID错误,请先返回游戏大厅,重新进入!", TRUE, SCREEN_NOTIFY_NONE);
    return;
  }
  std::string url;
  if (!GameExtValue(EXCHANGE_PAGE, url)) return;
  GameDataCache::sharedCache()->replaceUrlAttribute(url);
  MeasureWebView(*this, "KW_WEB_SIZE", m_webRect);
  // Tested after the placeholders are filled, so the check covers exactly the text that is opened.
  if (!uiActivity::IsWebAddress(url)) {
    WriteLog(0, "[Prizes] the exchange page is no web address; it stays closed");
    return;
  }
  // The height is passed before the width.
  WebInvoke::requestWebPage(url.c_str(), static_cast<int>(m_webRect.height), static_cast<int>(m_webRect.width), 0, 0,
                            m_webRect.left, m_webRect.top);
}

int uiPrizesEx::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (EventChildCmd::Read(record, size, cmd) && cmd.command == WidgetCodes::kClick &&
      std::string(cmd.key) == "KW_BTN_BACK") {
    WebInvoke::cancelWebPage();
    ISceneFlow::goScene(sceneid::PRIZES, ms_nFromScene, 0);
    // Returning here keeps the back click from uiPrizes; other records, readable or not, go on to
    // it.
    return -1;
  }
  return uiPrizes::OnEventChildCommand(caller, record, size);
}
