#pragma once
// A table frame window for the client logic's tests: players by seat, the
// self user's id, every SendPacket recorded, a recording view and a shell,
// and GetCfgGui finding nothing.

#include "client/uiFrameworkInterface.h"
#include "tests/client/RecordingView.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class FakePlayer : public GCFW::IPLAYER {
 public:
  FakePlayer(int seat, int state = 0) : seat(seat), state(state) {}
  int getState() const override { return state; }
  int getSeat() const override { return seat; }
  int getNumberID() const override { return 100 + seat; }
  int getBrandID() const override { return 1; }
  std::string getNickName() const override { return "p" + std::to_string(seat); }
  long long getPlayTypeScore() const override { return 0; }
  int GetPlayState() const override { return 0; }
  bool IsMale() const override { return true; }

  int seat;
  int state;
};

struct SentPacket {
  unsigned short type;
  std::vector<unsigned char> body;
};

class FakeFrameWindow : public GCFW::uiFrameworkInterface {
 public:
  // Seats the player under user id 1000 + seat.
  void seat(int seat, int state = 0) { players.emplace(1000 + seat, FakePlayer(seat, state)); }
  void self_at(int seat) { self_id = 1000 + seat; }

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
  GUI* GetCfgGui(const std::string&, const std::string&) override { return nullptr; }
  bool ArrangeCfgGui(const std::string&, const std::string&) override { return false; }
  bool ArrangeCfgGuiEx(const std::string&, const std::string&) override { return false; }
  IGameView* GetGameView(const std::string&) override { return &view; }
  IGameShell* GetGameShell() override { return &shell; }
  bool IsOnlineGame() override { return false; }
  void SetReadyStart() override {}
  void ReqSignup() override {}
  void GameClientClose(int) override {}
  void ShowChat(unsigned, const std::string&, long long) override {}

  std::map<long long, FakePlayer> players;
  std::optional<long long> self_id;
  std::vector<SentPacket> sent;
  RecordingView view;
  NullShell shell;
};
