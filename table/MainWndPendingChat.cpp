// The frame window: the chat, phrase, face, hint and tip operations answer
// as a frame without them until their section is built.
#include "table/MainWnd.h"

bool MainWnd::SetChatLimit(int, short) { return true; }
bool MainWnd::SendChat(unsigned, const std::string&) { return false; }
void MainWnd::ShowChat(unsigned, const std::string&, long long) {}
bool MainWnd::ShowDialogHint(bool, const std::string&, const std::string&) { return true; }
bool MainWnd::ShowTipInfo(bool, const std::string&) { return true; }
bool MainWnd::SendTalk(unsigned, short) { return false; }
bool MainWnd::ShowTalk(unsigned, short, long long) { return false; }
bool MainWnd::ResetChatTo(long long) { return true; }
bool MainWnd::PushMovingMsg(const std::string& text) { return !text.empty(); }
bool MainWnd::ShowFaceInfo(long long, bool) { return true; }
bool MainWnd::ShowSignMobile(long long, bool) { return true; }
bool MainWnd::InitHistoryPanel() { return true; }
bool MainWnd::InitCommonPanel() { return true; }
