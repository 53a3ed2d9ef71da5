#pragma once
// A player at a test's table frame window: the fields the client logic
// reads are set by the test (or by the headless table from the server's
// records); every other getter answers 0 or an empty text.

#include "client/IPLAYER.h"
#include "tests/server/QuietUser.h"

#include <string>

class FakePlayer : public QuietUser<GCFW::IPLAYER> {
 public:
  FakePlayer() = default;
  FakePlayer(short seat, short state = 0)
      : seat(seat), state(state), numberId(100 + seat), nickname("p" + std::to_string(seat)) {}

  // Kept alive by the window that holds it, whatever its count says.
  void OnDestroy() override {}

  unsigned int getBrandID() const override { return brandId; }
  unsigned int getNumberID() const override { return numberId; }
  const char* getNickName() const override { return nickname.c_str(); }
  unsigned char getSex() const override { return male ? '1' : '0'; }
  long long getPlayTypeScore() const override { return score; }
  short getState() const override { return state; }
  short getSeat() const override { return seat; }

  std::string GetTitleMoney() const override { return {}; }
  std::string GetTitleScore() const override { return {}; }
  std::string GetTitleExp() const override { return {}; }
  int GetRoundCount() const override { return 0; }
  bool IsMale() const override { return male; }
  bool IsFemale() const override { return !male; }
  int GetPlayState() const override { return playState; }
  float GetWinPro() const override { return 0; }
  float GetLosePro() const override { return 0; }
  float GetDrawPro() const override { return 0; }
  float GetEscapePro() const override { return 0; }

  short seat = 0;
  short state = 0;
  unsigned int numberId = 0;
  unsigned int brandId = 1;
  std::string nickname;
  long long score = 0;
  int playState = 0;
  bool male = true;
};
