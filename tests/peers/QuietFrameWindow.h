#pragma once
// The frame window's operations that the client logic's test windows do
// not take part in: chat and phrases, hints and tips, timers, actions, the
// table record, the match modes and the host scene, all answering as a
// frame with nothing behind them. FakeFrameWindow and HeadlessTable derive
// from it and answer the rest.

#include "client/uiFrameworkInterface.h"

#include <string>

class QuietFrameWindow : public GCFW::uiFrameworkInterface {
 public:
  int SendNotifyMessage(unsigned int, unsigned int, unsigned long, const std::string&, long,
                        const std::string&) override {
    return 1;
  }
  bool SetChatLimit(int, short) override { return true; }
  bool SendChat(unsigned, const std::string&) override { return false; }
  bool ShowDialogHint(bool, const std::string&, const std::string&) override { return true; }
  bool ShowTipInfo(bool, const std::string&) override { return true; }
  bool SendTalk(unsigned, short) override { return false; }
  bool ShowTalk(unsigned, short, long long) override { return false; }
  bool GetPlayingUserIDBySeat(short seat, long long& id) override {
    GCFW::IPLAYER* player = nullptr;
    if (!GetPlayingPlayerBySeat(seat, player) || !player) return false;
    id = (static_cast<long long>(player->getBrandID()) << 32) |
         static_cast<unsigned int>(player->getNumberID());
    return id != 0;
  }
  bool SetGameTimer(unsigned int, unsigned int) override { return true; }
  bool SendQueryAction(long long, long long, unsigned int, unsigned int) override { return false; }
  bool SendReplyAction(long long, long long, unsigned int, unsigned int) override { return false; }
  bool SendReplyActionSetup(unsigned int, unsigned int) override { return true; }
  bool ResetChatTo(long long) override { return true; }
  bool GetTableData(GCFW::TTABLEDATA& data) override {
    data = {};
    return true;
  }
  bool IsMatchMode() override { return false; }
  bool IsZQMatchMode() override { return false; }
  bool UpdateCfgGui(const std::string&, const std::string&, const std::string&,
                    const std::string&) override {
    return false;
  }
  bool EnableAccelerometer(bool) override { return false; }
  int ReqConsoleToOnline() override { return 0; }
  int ReqConsoleResetGame() override { return 0; }
};
