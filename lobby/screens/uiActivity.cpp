/*
 * Shows the cached activities and opens one of them as a web page. Choosing an activity, by a
 * click or because it is the only one, stores its index in the game data cache and asks the lobby
 * for a session. The page opens later, in OnRespTempSession, which reads that index back. The back
 * button undoes one step at a time: from a page to the list if there are several activities,
 * otherwise out of the screen.
 */
#include "lobby/screens/uiActivity.h"

#include "config/EventChildCmd.h"

#include "lobby/lists/uiActivityPanel.h"
#include "lobby/screens/WebViewRect.h"

#include "app/bridge/WebInvoke.h"
#include "app/caches/GameDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"

#include <cstdint>

unsigned uiActivity::ms_nFromScene = sceneid::MAIN;

namespace {

constexpr const char* PANEL = "KW_ACTIVITY_PANEL";
constexpr const char* NO_ACTIVITY = "KW_ACT_NOACT_TEXT";
constexpr const char* WEB_SIZE = "KW_WEB_SIZE";

void Show(GUI* widget, bool show) {
  if (widget) widget->SetRender(show ? TRUE : FALSE);
}

// With a start position of 0, rfind can match only at the beginning of the text, so a prefix
// further in does not count.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

void uiActivity::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::ACTIVITY, file, node, resolution);
}

BOOL uiActivity::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  GameDataCache* game = GameDataCache::sharedCache();
  // Creation still succeeds without the cache, but it ends here because initActivePanel
  // dereferences the cache unchecked.
  if (!game) return TRUE;
  const int count = game->getActivitiesSum();
  GUI* none = GetCfgGui(NO_ACTIVITY);
  initActivePanel();
  if (count == 1) {
    if (game->setViewingActIndex(0) && g_lpLobby) g_lpLobby->LoadSession();
  } else if (count > 1) {
    showList(true);
    Show(none, false);
  } else {
    Show(none, true);
  }
  return TRUE;
}

void uiActivity::initActivePanel() {
  m_pActivePanel = dynamic_cast<uiActivityPanel*>(GetCfgGui(PANEL));
  if (!g_lpLobby || !m_pActivePanel) return;
  // The list starts hidden, so with a single activity it stays out of sight while OnCreate goes
  // straight to the page.
  showList(false);
  const GameDataCache& game = *GameDataCache::sharedCache();
  const int count = game.getActivitiesSum();
  if (count < 1) return;
  m_pActivePanel->SetActivityCount(static_cast<unsigned>(count));
  for (int i = 0; i < count; ++i) {
    cfgActivity activity;
    // A row without data is skipped, not closed up: row numbers must match cache indexes, as a
    // click hands its row to setViewingActIndex.
    if (!game.getActivityInfo(i, &activity)) continue;
    const auto index = static_cast<unsigned>(i);
    if (uiBMText* name = m_pActivePanel->GetTextName(index)) name->SetText(activity.name, 0);
    if (uiBMText* time = m_pActivePanel->GetTextTime(index)) time->SetText(activity.time, 0);
    m_pActivePanel->ArrangeButton(index);
  }
}

void uiActivity::showList(bool show) { Show(m_pActivePanel, show); }

bool uiActivity::IsWebAddress(const std::string& url) {
  return StartsWith(url, "http://") || StartsWith(url, "https://");
}

int uiActivity::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == WidgetCodes::kClick && key == PANEL) {
    // The row is the signed low half of lparam, so 0xFFFF reads as -1 and is ignored.
    const int index = static_cast<std::int16_t>(cmd.lparam & 0xFFFF);
    if (index >= 0 && GameDataCache::sharedCache()->setViewingActIndex(index) && g_lpLobby) g_lpLobby->LoadSession();
  } else if (cmd.command == GUICMD_BUTTON && cmd.wparam == BUTTON_CLICKED && key == "KW_BTN_BACK") {
    // A return to the list ends the handling here, before the base class sees the click.
    if (backToList()) return 0;
    WebInvoke::cancelWebPage();
    ISceneFlow::goScene(sceneid::ACTIVITY, static_cast<int>(ms_nFromScene), 0);
  }
  return uiRoot::OnEventChildCommand(caller, record, size);
}

bool uiActivity::backToList() {
  // With one activity there is no list to go back to, so the caller leaves the screen even while
  // the page is shown.
  if (!m_cPageShown || GameDataCache::sharedCache()->getActivitiesSum() <= 1) return false;
  m_cPageShown = 0;
  WebInvoke::cancelWebPage();
  showList(true);
  return true;
}

void uiActivity::OnRespTempSession(bool ok) {
  if (!ok) {
    ShowMessageBox("访问失败", "获取SessionID错误,请先返回游戏大厅,重新进入!", TRUE, SCREEN_NOTIFY_NONE);
    return;
  }
  const GameDataCache& game = *GameDataCache::sharedCache();
  const int viewing = game.getViewingActIndex();
  cfgActivity activity;
  if (viewing < 0 || !game.getActivityInfo(viewing, &activity)) return;
  std::string url = activity.url;
  game.replaceUrlAttribute(url);
  // Seeded with the last values, because MeasureWebView leaves the offset alone when the layout
  // lacks the key.
  WebViewRect rect{m_nWebWidth, m_nWebHeight, m_nWebX, m_nWebY};
  if (!MeasureWebView(*this, WEB_SIZE, rect)) return;
  m_nWebWidth = rect.width;
  m_nWebHeight = rect.height;
  m_nWebX = rect.left;
  m_nWebY = rect.top;
  // Tested after replaceUrlAttribute, so the decision is about the final address. The log names
  // only the index.
  if (!IsWebAddress(url)) {
    WriteLog(0, "[Activity] activity %d has no web address; its page stays closed", viewing);
    return;
  }
  // The height goes before the width in this call.
  WebInvoke::requestWebPage(url.c_str(), static_cast<int>(m_nWebHeight), static_cast<int>(m_nWebWidth), 0, 0, m_nWebX,
                            m_nWebY);
  m_cPageShown = 1;
  showList(false);
}
