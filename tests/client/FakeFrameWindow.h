#pragma once
// A table frame window for the client logic's tests: players whose every
// field the test sets, the self user's id, every SendPacket recorded, a
// recording view and a shell, and GetCfgGui answering from the test's
// table of real widgets. Its arranges, sounds and closes join the view's
// log ("arrange GV KW_OUT_MAH_1", "effect Game.snd_Take", "close 10",
// "ready", "signup", "chat FF00FF00 text 0").
// Made with Create, it is a 960 x 640 widget; widgets hung under it have
// window positions.

#include "tests/client/RecordingView.h"
#include "tests/peers/QuietFrameWindow.h"
#include "tests/peers/FakePlayer.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct SentPacket {
  unsigned short type;
  std::vector<unsigned char> body;
};

class FakeFrameWindow : public QuietFrameWindow {
 public:
  FakeFrameWindow() { view.widgets = &widgets; }

  // Seats the player under user id 1000 + seat.
  FakePlayer& seat(short seat, short state = 0) {
    players.erase(1000 + seat);
    return players.try_emplace(1000 + seat, seat, state).first->second;
  }
  void self_at(int seat) { self_id = 1000 + seat; }
  // A widget the screen has under the key, hung under this window at (x, y).
  template <class Widget = GUI>
  Widget* add(const std::string& key, LONG w, LONG h, FLOAT x = 0, FLOAT y = 0) {
    auto* widget = new Widget();
    widget->Create(key.c_str(), w, h, nullptr, nullptr);
    AppendChild(widget, x, y);
    widgets[key] = widget;
    return widget;
  }

  void SendPacket(unsigned short type, const char* body, unsigned short length) override {
    sent.push_back({type, std::vector<unsigned char>(body, body + length)});
  }
  bool GetSelfUserID(long long& id) override {
    if (!self_id) return false;
    id = *self_id;
    return true;
  }
  bool GetPlayerData(long long id, GCFW::IPLAYER*& player) override {
    const auto it = players.find(id);
    if (it == players.end()) return false;
    player = &it->second;
    return true;
  }
  bool GetSelfPlayer(GCFW::IPLAYER*& player) override {
    long long id = 0;
    return GetSelfUserID(id) && GetPlayerData(id, player);
  }
  bool GetPlayingPlayerBySeat(short seat, GCFW::IPLAYER*& player) override {
    return GetPlayerByFilter(0, seat, 0, player);
  }
  bool GetPlayerByFilter(int kind, long long value, long long, GCFW::IPLAYER*& player) override {
    for (auto& [id, p] : players) {
      if (kind == 0 && p.seat == value && p.state != GCFW::IPLAYER::STATE_LOOKER) {
        player = &p;
        return true;
      }
    }
    return false;
  }
  GUI* GetCfgGui(const std::string&, const std::string& key) override {
    const auto it = widgets.find(key);
    return it != widgets.end() ? it->second : nullptr;
  }
  bool ArrangeCfgGui(const std::string& v, const std::string& key) override {
    view.log.push_back("arrange " + v + (v.empty() ? "" : " ") + key);
    return true;
  }
  bool ArrangeCfgGuiEx(const std::string& v, const std::string& key) override {
    view.log.push_back("arrangeex " + v + (v.empty() ? "" : " ") + key);
    return true;
  }
  IGameView* GetGameView(const std::string&) override { return &view; }
  IGameShell* GetGameShell() override { return &shell; }
  bool IsOnlineGame() override { return online; }
  bool SetReadyStart() override {
    view.log.push_back("ready");
    return true;
  }
  void ReqSignup() override { view.log.push_back("signup"); }
  void GameClientClose(int seconds) override {
    view.log.push_back("close " + std::to_string(seconds));
  }
  void ShowChat(unsigned colour, const std::string& text, long long id) override {
    char line[64];
    std::snprintf(line, sizeof line, "chat %08X ", colour);
    view.log.push_back(line + text + " " + std::to_string(id));
  }
  UINT PlayEffect(LPCSTR key, BOOL loop) override {
    view.log.push_back(std::string("effect ") + key + " " + std::to_string(loop));
    return 0;
  }

  std::map<long long, FakePlayer> players;
  std::optional<long long> self_id;
  std::vector<SentPacket> sent;
  bool online = false;
  std::map<std::string, GUI*> widgets;
  RecordingView view;
  NullShell shell;
};
