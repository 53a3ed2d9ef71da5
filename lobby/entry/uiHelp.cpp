/*
 * Runs the help screen: it fills the text labels, shows local pages in the platform's web view and
 * takes suggestions. OnCreate measures the placeholder and opens the first page; after that,
 * OnEventChildCommand drives the screen, with radio choices switching between the pages and the
 * suggestion panel, and clicks going back or submitting. The web view and the suggestion panel
 * take turns, so showing one closes or hides the other. The daily suggestion count lives in the
 * settings store and so outlasts the screen.
 */
#include "lobby/entry/uiHelp.h"

#include "lobby/controls/uiPushButton.h"
#include "lobby/screens/WebViewRect.h"

#include "app/bridge/SysFunc.h"
#include "app/bridge/WebInvoke.h"
#include "app/caches/GameDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"

#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiTextCtrl.h"
#include "config/EventChildCmd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

unsigned uiHelp::ms_nBackScene = sceneid::MAIN;

namespace {

constexpr int HELP_TEXTS = 5;
constexpr unsigned HELP_LINE_LIMIT = 5000;
constexpr const char* PAGE_EXTENSION = "html";
constexpr const char* FIRST_PAGE = "Help/Help1";
constexpr const char* HELP_PANEL = "KW_HELP_PANEL";
constexpr const char* WEB_SIZE = "KW_WEB_SIZE";
constexpr const char* SUGGEST_PANEL = "KW_BTN_HELP_SUGGEST_PANEL";
constexpr const char* SUGGEST_CONTENT = "KW_HELP_SUGGEST_CONTENT";
constexpr const char* GAMETYPE_CHANNEL = "KW_ID_GAMETYPE_CHANNEL";
constexpr const char* SUGGEST_DATE = "KW_DATA_SUGGEST_DATE";
constexpr const char* SUGGEST_TIMES = "KW_DATA_SUGGEST_TIMES";
// The "gcid" text counts game types from 1000.
constexpr int GAME_TYPE_BASE = 1000;

// The page of each page tab.
struct PageTab {
  const char* key;
  const char* page;
};
constexpr PageTab PAGE_TABS[] = {
    {"KW_BTN_HELP_RULE", "Help/Help1"},
    {"KW_BTN_HELP_QUESTION", "Help/Help2"},
    {"KW_BTN_HELP_VISION", "Help/Help4"},
};

// The categories of a suggestion, by the check button that names them.
enum SuggestKind : int { SUGGEST_BUG = 0, SUGGEST_SUG = 1, SUGGEST_OTHER = 2 };

// A missing widget or one of another type counts as unchecked, since dynamic_cast gives null for
// both.
bool Checked(GUI* widget) {
  const auto* button = dynamic_cast<uiPushButton*>(widget);
  return button && button->GetCheck() != 0;
}

}  // namespace

void uiHelp::CloseWebView() { WebInvoke::cancelWebPage(); }

void uiHelp::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::HELP, file, node, resolution);
}

BOOL uiHelp::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  fillHelpTexts();
  if (GetCfgGui(WEB_SIZE)) {
    // Must come before openPage, which passes the four measured fields to the web view.
    measureWebView();
    std::string device;
    SysFunc::GetUniqueIdentifier(device);
    openPage(FIRST_PAGE, device.c_str());
  }
  LCCFunc::SetRender(SUGGEST_PANEL, 0);
  IDataCollect::Get().pushTimes("进入帮助", "", false, "");
  IDataCollect::Get().pushSceneFlow("帮助");
  if (GetCfgGui(GAMETYPE_CHANNEL)) {
    const GameDataCache& game = *GameDataCache::sharedCache();
    const int type = std::atoi(game.getConfigText(GameConfigText::GameType).c_str());
    char text[128];
    // A game type of "12" and a channel type of "3" give "gcid:1012.3"; a type text that is no
    // number counts as 0 and gives 1000.
    std::snprintf(text, sizeof text, "gcid:%d.%s", type + GAME_TYPE_BASE, game.getChannelType().c_str());
    LCCFunc::SetText(GAMETYPE_CHANNEL, text);
  }
  return TRUE;
}

void uiHelp::fillHelpTexts() {
  m_pHelpPanel = GetCfgGui(HELP_PANEL);
  // Without the panel the labels are not filled at all, while a single missing label is just
  // skipped below.
  if (!m_pHelpPanel) return;
  for (int index = 0; index < HELP_TEXTS; ++index) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%d", "KW_TEXT_HELP_", index);
    auto* label = dynamic_cast<uiTextCtrl*>(GetCfgGui(key));
    if (!label) continue;
    std::string text;
    // Clears whatever a failed call may have left in the text, so the label ends up empty.
    if (!ISceneFlow::getHelpText(text, index)) text.clear();
    label->SetLineLimit(HELP_LINE_LIMIT);
    label->SetText(text.c_str(), 0);
  }
}

void uiHelp::measureWebView() {
  // Starts from the current fields, so a value that measuring leaves untouched keeps its earlier
  // setting, at first 400 x 300 at 0, 0.
  WebViewRect rect{m_nWebWidth, m_nWebHeight, m_nWebLeft, m_nWebTop};
  MeasureWebView(*this, WEB_SIZE, rect);
  m_nWebWidth = rect.width;
  m_nWebHeight = rect.height;
  m_nWebLeft = rect.left;
  m_nWebTop = rect.top;
}

void uiHelp::openPage(const char* page, const char* parameter) {
  WebInvoke::requestLocalWebPage(page, PAGE_EXTENSION, parameter, static_cast<int>(m_nWebWidth),
                                 static_cast<int>(m_nWebHeight), 0, 0, m_nWebLeft, m_nWebTop, false);
}

BOOL uiHelp::OnUpdate(FLOAT dt) { return uiRoot::OnUpdate(dt); }

bool uiHelp::ShowMessageBox(const std::string& title, const std::string& text, signed char okOnly, int notifyId) {
  CloseWebView();
  return uiRoot::ShowMessageBox(title, text, okOnly, notifyId);
}

void uiHelp::showNotice(const char* title, const char* text) { ShowMessageBox(title, text, TRUE, SCREEN_NOTIFY_NONE); }

int uiHelp::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == WidgetCodes::kClick) {
    if (key == "KW_BTN_BACK") {
      CloseWebView();
      ISceneFlow::goScene(sceneid::HELP, static_cast<int>(ms_nBackScene), 0);
    } else if (key == "KW_BTN_HELP_SUGGEST_SUBMIT" && submit() < 0) {
      return -1;
    }
  } else if (cmd.command == WidgetCodes::kRadioChosen) {
    for (const PageTab& tab : PAGE_TABS) {
      if (key != tab.key) continue;
      LCCFunc::SetRender(SUGGEST_PANEL, 0);
      // The tabs pass an empty parameter; the device identifier goes only with the page opened in
      // OnCreate.
      openPage(tab.page, "");
    }
    if (key == "KW_BTN_HELP_SUGGEST_INCLIENT") {
      // Closed first so that the web view does not lie over the panel shown next.
      CloseWebView();
      LCCFunc::SetRender(SUGGEST_PANEL, 1);
    }
  }
  return uiRoot::OnEventChildCommand(caller, record, size);
}

int uiHelp::submit() {
  int type = 0, level = 0, maxLevel = 0;
  SysFunc::GetCurNet(type, level, maxLevel);
  if (type == 0) {
    showNotice("提交失败", "您没有连接网络，暂时无法提交！");
    return -1;
  }
  GUI* content = GetCfgGui(SUGGEST_CONTENT);
  // From here on the result is 0 even when nothing is sent, so the click still goes on to the
  // frame.
  if (!content) return 0;
  const std::string text = WidgetText(content);
  if (text.empty()) {
    showNotice("提示", "请填写内容后再提交！");
    return 0;
  }
  // The first checked button in this order wins, and with neither checked the kind is
  // SUGGEST_OTHER.
  const int kind = Checked(GetCfgGui("KW_BTN_HELP_SUGGEST_BUG"))   ? SUGGEST_BUG
                   : Checked(GetCfgGui("KW_BTN_HELP_SUGGEST_SUG")) ? SUGGEST_SUG
                                                                     : SUGGEST_OTHER;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  // Packs the date into one integer that can be compared: year 2030, month 3, day 7 gives
  // 20300307.
  const int today = year * 10000 + month * 100 + day;
  if (SysFunc::LoadIntData(SUGGEST_DATE) == today) {
    const int times = SysFunc::LoadIntData(SUGGEST_TIMES);
    // The count leaves out the first suggestion of the date, which stores 0. The second stores 1
    // and the eleventh stores 10, so the twelfth is refused.
    if (times >= SUGGESTIONS_AFTER_FIRST) {
      showNotice("提示", "您今天的提交次数已到达上限，请明日再试！谢谢！");
      return 0;
    }
    SysFunc::SaveIntData(SUGGEST_DATE, today);
    SysFunc::SaveIntData(SUGGEST_TIMES, times + 1);
  } else {
    // Any other stored date, or none, starts a new count.
    SysFunc::SaveIntData(SUGGEST_DATE, today);
    SysFunc::SaveIntData(SUGGEST_TIMES, 0);
  }
  LCCFunc::SetText(SUGGEST_CONTENT, "");
  // text is a copy taken before the box was cleared, so the full suggestion is sent. The count is
  // already saved by now, whatever becomes of the request.
  HttpManager::sharedHttpManager()->ObtainLogSuggestion(text.c_str(), kind);
  showNotice("提交成功", "感谢您对我们游戏提出的宝贵意见，有您的支持，我们将做的更好！");
  return 0;
}
