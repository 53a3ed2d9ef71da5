// MainWnd, the section of its frame commands and settings.
#include "table/frame/MainWnd.h"

#include "app/flow/SceneIds.h"
#include "app/start/IDataCollect.h"
#include "app/flow/ISceneFlow.h"
#include "config/EventChildCmd.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"
#include "GUI/Source/Saturate.h"
#include "app/bridge/SysFunc.h"
#include "table/frame/FrameCodes.h"
#include "table/frame/FrameGauges.h"
#include "table/frame/IChatPanel.h"
#include "table/frame/ICheckControl.h"
#include "table/frame/TableSettings.h"
#include "GUI/Source/WidgetCodes.h"
#include "table/area/uiGameInterface.h"
#include "table/widgets/uiScrollBar.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr unsigned kPlainColour = 0xFF000000;

// The volume code tells the two bars apart by comparing pointers with kMusicBar, not by comparing
// texts. The table of bars must therefore hold these constants themselves, since an equal literal
// written out again may have another address.
constexpr const char* kMusicBar = "KW_SCROLLBAR_MUSIC";
constexpr const char* kEffectBar = "KW_SCROLLBAR_EFFECT";

// The three tabs of the chat panel: the tab button and the page it shows.
struct ChatTab {
  const char* button;
  const char* page;
  const char* count;  // null: not counted
};
constexpr ChatTab kChatTabs[] = {
    {"KW_CHAT_PANEL_BTN_HISTORY", "KW_CROP_CHAT_HISTORY", nullptr},
    {"KW_CHAT_PANEL_BTN_COMMON", "KW_CROP_CHAT_COMMON", "常用语页签"},
    {"KW_CHAT_PANEL_BTN_EMOTION", "KW_CROP_CHAT_EMOTION", nullptr},
};

// The counts a switch pushes when it is checked and when it is unchecked.
struct SwitchCount {
  const char* button;
  const char* checked;
  const char* unchecked;
};
// A switch without a row here is still saved by OnSwitchToggled, but its toggles are not counted.
constexpr SwitchCount kSwitchCounts[] = {
    {"KW_BTN_LOCAL_LAN", "小单选方言", "小取消方言"},
    {"KW_BTN_ANIMATE", "小单选动画", "小取消动画"},
    {TableSettings::kLessElecButton, "小单选省电", "小取消省电"},
    {"KW_BTN_AUTO_START", "小单选自动", "小取消自动"},
};

// A volume bar: its setting, its fill inside its full picture, its count.
struct VolumeBar {
  const char* bar;
  const TableSettings::Setting* setting;
  const char* fill;
  const char* picture;
  const char* count;
};
const VolumeBar kVolumeBars[] = {
    {kMusicBar, &TableSettings::kMusic, "KW_CROP_SET_MUSIC", "KW_GUI_SET_MUSIC", "小音乐"},
    {kEffectBar, &TableSettings::kEffect, "KW_CROP_SET_EFFECT", "KW_GUI_SET_EFFECT", "小音效"},
};

// Null means that the key belongs to no volume bar. The callers rely on this to turn away other
// scroll bars of the frame.
const VolumeBar* VolumeBarOf(const std::string& key) {
  for (const VolumeBar& bar : kVolumeBars) {
    if (key == bar.bar) return &bar;
  }
  return nullptr;
}

// The text a chat line widget shows; empty for an emotion.
std::string LineText(GUI* line) {
  const char* text = nullptr;
  if (auto* label = dynamic_cast<uiBMText*>(line)) text = label->GetText();
  if (auto* label = dynamic_cast<uiTextCtrl*>(line)) text = label->GetText();
  return text ? text : "";
}

void Count(const char* event) { IDataCollect::Get().pushTimes(event, "", false, ""); }

const char* ModeName(bool online) { return online ? "联网" : "单机"; }

// Sets the render state only when it changes, so that a shown panel does
// not play its entry animation again.
void ShowWidget(GUI* widget, bool show) {
  const BOOL state = show ? TRUE : FALSE;
  // A null widget is passed over, so callers can hand in the result of GetCfgGui unchecked.
  if (widget && widget->IsRender() != state) widget->SetRender(state);
}

}  // namespace

// Offers a child's command to its takers in a fixed order: the main scene is notified, the table
// area may consume it, and what is left goes to the frame's own handlers. The result is 0 only
// when the table area took the command; it is -1 for an unreadable record and also after the frame
// has handled it.
int MainWnd::OnEventChildCommand(IClientUnknown* /*from*/, const char* record, unsigned size) {
  // A command set off from here (a switch unchecked by a bar) rewrites the
  // record, so the call works on its copy.
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return -1;
  // The scene is notified before the table area is asked, so it also receives the commands that
  // the area then consumes.
  if (m_lpMainScene) m_lpMainScene->SendNotifyMessage(cmd.data(), sizeof cmd);
  const std::string key = cmd.key;
  // A non-zero answer means the area has dealt with the command. Keys that occur both in the area
  // and in the frame depend on this early return, or both would act on one click.
  if (m_lpGameArea &&
      m_lpGameArea->OnNotifyMessage(cmd.command, cmd.wparam, cmd.lparam, "", 0, key) != 0) {
    return 0;
  }
  switch (cmd.command) {
    case WidgetCodes::kClick: OnFrameClick(key, cmd.lparam); break;
    case WidgetCodes::kRadioChosen: OnChatTab(key); break;
    case GUICMD_BUTTON: OnFaceButton(key); break;
    // For a scroll, wparam carries the position and lparam the scroll code, which tells a drag in
    // progress from a released thumb.
    case WidgetCodes::kHorzScroll: OnVolumeBarMoved(key, static_cast<int>(cmd.wparam), cmd.lparam); break;
    case WidgetCodes::kCheckToggled: OnSwitchToggled(key); break;
    case GUICMD_MOVE_END:
      // Other widgets that finish a move end up here too; just the hint panel has a next step,
      // which shows the following hint or starts the way out.
      if (key == "KW_GUI_DIALOG_HINT") OnDialogHintMoved();
      break;
    default: break;
  }
  return -1;
}

// The frame's buttons, by key.
const MainWnd::ClickRow MainWnd::ms_clickRows[] = {
    {"KW_BTN_CONTINUE_MATCH", &MainWnd::OnContinueMatchClick},
    {"KW_BTN_START_GAME", &MainWnd::OnStartGameClick},
    {"KW_BTN_CHANGE_SEAT", &MainWnd::OnChangeSeatClick},
    {"KW_BTN_LEAVE_GAME", &MainWnd::OnLeaveGameClick},
    {"KW_BTN_EXIT_MENU", &MainWnd::OnExitMenuClick},
    {"KW_BTN_LEAVE", &MainWnd::OnLeaveClick},
    {"KW_BTN_SET", &MainWnd::OnSetClick},
    {"KW_BTN_SET_INGAME", &MainWnd::OnSetInGameClick},
    {"KW_BTN_CHAT", &MainWnd::OnChatClick},
    // The in-game menu's chat button, the way to the chat where the side
    // button is not shown.
    {"BtnChat", &MainWnd::OnChatClick},
    {"KW_BTN_EMOTION", &MainWnd::OnEmotionClick},
    {"KW_CHAT_PANEL_BTN_SEND", &MainWnd::OnChatSendClick},
    {"KW_CHAT_COMMON_PANEL", &MainWnd::OnPhraseClick},
    {"KW_CHAT_HISTORY_PANEL", &MainWnd::OnHistoryLineClick},
    {"KW_CHAT_EMOTION_PANEL", &MainWnd::OnEmotionChosen},
    {"KW_BOX_CLOCK_BTN", &MainWnd::OnBoxClockClick},
    {"KW_MESSAGE_BOX_OK", &MainWnd::OnMessageBoxOkClick},
    {"MyselfMatchRank", &MainWnd::OnMatchRankClick},
};

// Runs the action of the first row with this key; an unlisted key does nothing. value2 is the
// click's lparam, which the chat panels' handlers use as the number of the chosen entry and the
// plain buttons ignore.
void MainWnd::OnFrameClick(const std::string& key, unsigned int value2) {
  for (const ClickRow& row : ms_clickRows) {
    if (key == row.key) {
      (this->*row.action)(value2);
      return;
    }
  }
}

// Leaves the rest period: the continue button goes, the waiting panel comes, and the player is
// signed up again. OnMatchPlayerLeft is the counterpart that brings the button back and sets
// m_bMatchWaiting.
void MainWnd::OnContinueMatchClick(unsigned int) {
  if (IsZQMatchMode()) ShowWidget(GetCfgGui("", "KW_CONTINUE_MATCH_BACK"), false);
  ShowWidget(GetCfgGui("", "KW_BTN_CONTINUE_MATCH"), false);
  WaitForMatchStart(true);
  // From the next match tick on, OnMatchTick hides the rest clock instead of counting it down.
  m_bMatchWaiting = false;
  ReqSignup();
}

void MainWnd::OnStartGameClick(unsigned int) {
  IDataCollect::Get().TalKingDataNewPlayer("游戏大厅", "(玩家点准备按钮)");
  SetReadyStart();
}

void MainWnd::OnChangeSeatClick(unsigned int) {
  IDataCollect& analytics = IDataCollect::Get();
  analytics.TalKingDataNewPlayer("游戏大厅", "(玩家点换桌按钮)");
  ReqSignup();
  const bool online = IsOnlineGame();
  if (online) {
    analytics.pushTimePoint1("换桌");
    analytics.pushSituation("换桌");
  }
  analytics.pushFirstAct(ModeName(online), "换桌");
  Count("换桌按钮");
}

void MainWnd::OnLeaveGameClick(unsigned int) {
  ShowMessageBox(false, "");
  GameClientClose(-1);
}

// The table area's own box has an OK of the same key; this one answers
// only while the frame's box is up. In a close countdown the box would come
// back with the next second, so OK ends the countdown as its end does.
void MainWnd::OnMessageBoxOkClick(unsigned int) {
  GUI* box = GetCfgGui("", "KW_MSGBOX_MAIN");
  if (!box || !box->IsRender()) return;
  ShowMessageBox(false, "");
  // A negative m_nCloseElapse means that no close countdown is running, and then there is nothing
  // to end.
  if (m_nCloseElapse >= 0) SetCloseElapse(-1);
}

void MainWnd::OnExitMenuClick(unsigned int) { ShowExitMenu(true); }

void MainWnd::OnLeaveClick(unsigned int) { ShowExitMenu(false); }

void MainWnd::OnSetClick(unsigned int) {
  ISceneFlow::goScene(IsOnlineGame() ? sceneid::ONLINE_TABLE : sceneid::CONSOLE_TABLE,
                      sceneid::SET, 0);
}

void MainWnd::OnSetInGameClick(unsigned int) {
  ShowWidget(GetCfgGui("", "KW_GUI_SET_INGAME"), true);
  // The hand cards give up the capture while the settings panel is up. OnCursorDown hands it back
  // when a press outside the panel closes it, so the two calls must stay paired.
  SetSelfCardsCapture(false);
  IDataCollect::Get().pushFirstAct(ModeName(IsOnlineGame()), "设置");
}

void MainWnd::OnChatClick(unsigned int) {
  ShowWidget(GetCfgGui("", "KW_GUI_CHAT_BACK"), true);
  IDataCollect::Get().pushFirstAct(ModeName(IsOnlineGame()), "聊天");
  Count("聊天按钮");
}

void MainWnd::OnEmotionClick(unsigned int) {
  ShowWidget(GetCfgGui("", "KW_GUI_EMOTION_BACK"), true);
  Count("表情按钮");
}

// Sends the typed text, then empties the edit box and closes the panel. The panel closes and the
// click is counted even when the box was empty or is missing from the layout.
void MainWnd::OnChatSendClick(unsigned int) {
  if (auto* edit = dynamic_cast<uiEditCtrl*>(GetCfgGui("", "KW_EDIT_CHAT"))) {
    std::string text = edit->GetText() ? edit->GetText() : "";
    if (!text.empty()) {
      unsigned colour = kPlainColour;
      // The table area has the last word: without an area nothing is sent, and a non-zero answer
      // from OnWillSendPlayerChat holds the line back. The edit box is emptied in either case.
      if (m_lpGameArea && m_lpGameArea->OnWillSendPlayerChat(colour, text) == 0) SendChat(colour, text);
    }
    edit->SetText("", 0);
  }
  ShowWidget(GetCfgGui("", "KW_GUI_CHAT_BACK"), false);
  Count("发送按钮");
}

void MainWnd::OnPhraseClick(unsigned int value2) {
  if (GetCfgGui("", "KW_CHAT_COMMON_PANEL")) {
    // The entry number is narrowed to the short that SendTalk is given, so phrase numbers have to
    // fit in 16 bits.
    SendTalk(kPlainColour, static_cast<short>(value2));
    ShowWidget(GetCfgGui("", "KW_GUI_CHAT_BACK"), false);
  }
  Count("常用语按钮");
}

void MainWnd::OnHistoryLineClick(unsigned int value2) {
  auto* edit = dynamic_cast<uiEditCtrl*>(GetCfgGui("", "KW_EDIT_CHAT"));
  IChatPanel* history = ChatPanelOf(GetCfgGui("", "KW_CHAT_HISTORY_PANEL"));
  // The lookup needs both the edit box and the history panel. If either is missing, line stays
  // null and the click is merely counted.
  GUI* line = edit && history ? history->GetTextChat(static_cast<int>(value2)) : nullptr;
  if (line) {
    // The line reads "speaker说:text"; the text alone goes back to the edit box.
    const std::string shown = LineText(line);
    // Cuts after the first colon, so "A说:1:2" gives back "1:2". Without a colon find returns npos,
    // and npos + 1 wraps to 0, which keeps the whole text.
    const std::string text = shown.substr(shown.find(':') + 1);
    edit->SetText(text.c_str(), static_cast<UINT>(text.size()));
  }
  Count("历史记录");
}

void MainWnd::OnEmotionChosen(unsigned int value2) {
  if (GetCfgGui("", "KW_CHAT_EMOTION_PANEL")) {
    char text[32];
    // An emotion travels as ordinary chat text with its number in a tag: entry 5 is sent as
    // "[/5e]". It goes straight to SendChat, without the OnWillSendPlayerChat question that typed
    // text gets.
    std::snprintf(text, sizeof text, "[/%de]", static_cast<int>(value2));
    SendChat(kPlainColour, text);
    ShowWidget(GetCfgGui("", "KW_GUI_CHAT_BACK"), false);
  }
  Count("表情页签");
}

void MainWnd::OnBoxClockClick(unsigned int) {
  Count("宝箱按钮");
  OnBoxButton();
}

void MainWnd::OnMatchRankClick(unsigned int) { changeRankState(); }

void MainWnd::OnChatTab(const std::string& key) {
  const ChatTab* chosen = nullptr;
  for (const ChatTab& tab : kChatTabs) {
    if (key == tab.button) chosen = &tab;
  }
  // Radio buttons outside the chat panel arrive here as well. Without this return the loop below
  // would hide all three pages, because none of them would match.
  if (!chosen) return;
  for (const ChatTab& tab : kChatTabs) ShowWidget(GetCfgGui("", tab.page), &tab == chosen);
  if (chosen->count) Count(chosen->count);
}

void MainWnd::OnFaceButton(const std::string& key) {
  static constexpr const char* kFaces[] = {"KW_PLAYER_FACE_0", "KW_PLAYER_FACE_1",
                                           "KW_PLAYER_FACE_2", "KW_PLAYER_FACE_3"};
  // Other buttons that send the same command match no face and leave without a request or a count.
  for (const char* face : kFaces) {
    if (key != face) continue;
    OnTryReqUserInfoEx(key);
    IDataCollect::Get().pushFirstAct(ModeName(IsOnlineGame()), "头像");
    Count("点头像");
    return;
  }
}

// Follows a bar while it is dragged: volume and fill change with each move, but the setting is
// written and counted only once the thumb is released.
void MainWnd::OnVolumeBarMoved(const std::string& key, int position, unsigned int code) {
  SetSrollBarPos(key, position);
  // Power saving holds both volumes at 0, so moving a bar by hand ends it. The uncheck can come
  // back as a command of its own, and OnSwitchToggled then saves the switch and puts both bars at
  // their stored positions.
  if (ICheckControl* lessElec = CheckControlOf(GetCfgGui("", TableSettings::kLessElecButton));
      lessElec && lessElec->GetCheck() != 0) {
    lessElec->SetCheck(0, TRUE);
  }
  if (code != ScrollCodes::kThumbReleased) return;
  const VolumeBar* volume = VolumeBarOf(key);
  auto* bar = volume ? dynamic_cast<uiScrollBar*>(GetCfgGui("", key)) : nullptr;
  if (!bar) return;
  // The bar is asked where it stands now instead of using the position from the command, because
  // the uncheck above may have moved it in the meantime.
  const int stored = bar->GetScrollPos();
  SysFunc::SaveStringData(volume->setting->key, std::to_string(stored).c_str());
  IDataCollect::Get().pushTimes_music(volume->count, stored, false);
}

// Saves the switch's new state as a number text under its setting. Keys that TableSettings does
// not list, or widgets that are no check control, are left alone.
void MainWnd::OnSwitchToggled(const std::string& key) {
  const TableSettings::Switch* entry = TableSettings::SwitchOfButton(key);
  ICheckControl* button = entry ? CheckControlOf(GetCfgGui("", key)) : nullptr;
  if (!button) return;
  const std::string text = std::to_string(button->GetCheck());
  SysFunc::SaveStringData(entry->setting.key, text.c_str());
  for (const SwitchCount& count : kSwitchCounts) {
    // Just the text "1" counts as checked; any other value is counted as unchecked.
    if (key == count.button) Count(text == "1" ? count.checked : count.unchecked);
  }
  // The power saving switch also governs the volume bars: checked takes them to 0, unchecked takes
  // them back to their settings. The switch must already show its new state here, as
  // ReSetSrollBarPos reads it.
  if (key == TableSettings::kLessElecButton) ReSetSrollBarPos();
}

// Closes the panels that are open and were not hit by the press. The base class handles the press
// first, so a child still gets it before its panel may disappear.
void MainWnd::OnCursorDown(UINT id, FLOAT x, FLOAT y) {
  GUI::OnCursorDown(id, x, y);
  // Gives the panel back only if it exists, is shown and does not contain the point; otherwise
  // null, which means that nothing is to be closed.
  const auto missed = [&](const char* key) -> GUI* {
    GUI* panel = GetCfgGui("", key);
    return panel && panel->IsRender() && !panel->TestPointIn(x, y) ? panel : nullptr;
  };
  for (const char* key : {"KW_GUI_CHAT_BACK", "KW_GUI_EMOTION_BACK"}) {
    if (GUI* panel = missed(key)) panel->SetRender(FALSE);
  }
  // The exit menu goes through ShowExitMenu because the leave button is a widget of its own and
  // has to disappear together with the panel.
  if (missed("KW_BUFFER_EXIT_BTNS")) ShowExitMenu(false);
  // The in-game menu closes as the table area closes it: its button back.
  if (GUI* menu = missed("MenuPanel")) {
    menu->SetRender(FALSE);
    ShowWidget(GetCfgGui("", "KW_GAMETOOLS"), true);
  }
  if (GUI* settings = missed("KW_GUI_SET_INGAME")) {
    settings->SetRender(FALSE);
    SetSelfCardsCapture(true);
  }
}

// Brings the settings panel in line with the stored settings. The order matters: the fills get
// their full size, the switches are loaded, and the bars come last because they depend on a
// switch.
bool MainWnd::InitSetScrollBar() {
  for (const VolumeBar& volume : kVolumeBars) {
    GUI* fill = GetCfgGui("", volume.fill);
    GUI* picture = GetCfgGui("", volume.picture);
    if (fill && picture) {
      // This is the fill's full size and place, arranged once; SetSrollBarPos later changes just
      // its size to match the volume.
      fill->SetSize(picture->GetSize());
      ArrangeCfgGui("", volume.fill);
    }
  }
  for (const TableSettings::Switch& entry : TableSettings::kSwitches) {
    InitDatePushBtn(entry.button, entry.setting.key, entry.setting.fallback);
  }
  // Reads the power saving switch, so it must follow the loop that loads the switches. Run
  // earlier, it would set the volumes by the switch's old state.
  ReSetSrollBarPos();
  return true;
}

bool MainWnd::InitDatePushBtn(const std::string& button, const std::string& setting,
                              const std::string& fallback) {
  ICheckControl* check = CheckControlOf(GetCfgGui("", button));
  if (!check) return false;
  const std::string text = TableSettings::Load({setting.c_str(), fallback.c_str()});
  check->SetCheck(static_cast<UINT>(TableSettings::ValueOf(text)), TRUE);
  return true;
}

// Sets both bars from the settings, or to 0 while power saving is checked. The settings themselves
// are not written here, and that is why unchecking the switch can bring the former volumes back.
// Nothing happens unless both bars exist.
bool MainWnd::ReSetSrollBarPos() {
  auto* music = dynamic_cast<uiScrollBar*>(GetCfgGui("", kMusicBar));
  auto* effect = dynamic_cast<uiScrollBar*>(GetCfgGui("", kEffectBar));
  if (!music || !effect) return false;
  const ICheckControl* lessElec = CheckControlOf(GetCfgGui("", TableSettings::kLessElecButton));
  const bool saving = lessElec && lessElec->GetCheck() != 0;
  for (const VolumeBar& volume : kVolumeBars) {
    uiScrollBar* bar = volume.bar == kMusicBar ? music : effect;
    const int position = saving ? 0 : TableSettings::ValueOf(TableSettings::Load(*volume.setting));
    // Both calls are needed: this one moves the bar's thumb, and the next applies the volume and
    // draws the fill without touching the thumb.
    bar->SetScrollPos(position);
    SetSrollBarPos(volume.bar, position);
  }
  return true;
}

// Applies a position to the sound and to the picture, but neither moves the thumb nor saves
// anything. It returns false for a key that is no volume bar or has no scroll bar widget.
bool MainWnd::SetSrollBarPos(const std::string& key, int position) {
  const VolumeBar* volume = VolumeBarOf(key);
  auto* bar = volume ? dynamic_cast<uiScrollBar*>(GetCfgGui("", key)) : nullptr;
  if (!bar) return false;
  const int range = bar->GetScrollRange();
  const float level = FrameGauges::Volume(position, range);
  if (volume->bar == kMusicBar) {
    SetBackgroundMusicVolume(level);
  } else {
    SetEffectsVolume(level);
  }
  GUI* fill = GetCfgGui("", volume->fill);
  GUI* picture = GetCfgGui("", volume->picture);
  if (fill && picture) {
    const Size full = picture->GetSize();
    // The width is worked out from the full picture, not from the fill's last width, so repeated
    // moves do not add up. The height stays that of the picture.
    fill->SetSize(FrameGauges::ScaledWidth(position, TruncateToLong(full.cx), range),
                  TruncateToLong(full.cy));
    // At position 0 the picture is hidden altogether.
    ShowWidget(picture, position != 0);
  }
  return true;
}

bool MainWnd::ShowExitMenu(bool show) {
  ShowWidget(GetCfgGui("", "KW_BUFFER_EXIT_BTNS"), show);
  ShowWidget(GetCfgGui("", "KW_BTN_LEAVE_GAME"), show);
  return true;
}

bool MainWnd::SetSelfCardsCapture(bool capture) {
  if (GUI* hand = GetCfgGui("", "KW_HAND_CARDS_1")) hand->SetCapture(capture ? TRUE : FALSE);
  return true;
}
