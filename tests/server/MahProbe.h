#pragma once
// The ruleset's mahjong logic on the base logic of a MahTable, made by hand
// so that a test sees what it decides: every sub-step it is about to start
// is recorded and, when vetoSubSteps is set, refused, so a decided claim
// stays in place for the test to read; likewise the stops of vetoStopOf. Its messages go to the table's
// users like those of the table's own logic.
//
//   MahTable t;
//   MahProbe p(t);
//   p.OpenWindow({0, 8, 4, 0}, 0);   // seat 1 may pung, seat 2 chow; seat 0 to play
//   p.Request(t.user(2), msgCancel{2});

#include "server/CSLML.h"
#include "tests/server/MahTable.h"

#include <array>
#include <vector>

class MahProbe : public CSMahLogicEx {
 public:
  explicit MahProbe(MahTable& t, const std::string& rule = "") {
    OnCreate(&t.logic);
    set_max_player(4);
    Init();
    OnCreate(rule);
  }

  int OnWillStartSubStep(long sub) override {
    subSteps.push_back(sub);
    return vetoSubSteps ? 1 : 0;
  }

  int OnWillStopSubStep(long sub) override {
    stoppedSubSteps.push_back(sub);
    return sub == vetoStopOf ? 1 : 0;
  }

  // PlayMah's Wait sub-step with these powers and the seat to play; the
  // claims set up from them.
  void OpenWindow(const std::array<int, 4>& powers, short who) {
    getmd()->set_game_step_id(STEP_PLAY_MAH);
    getmd()->set_sub_step_id(SUB_WAIT);
    getmd()->set_who_play(who);
    for (short seat = 0; seat < 4; ++seat) getmd()->set_act_power(seat, powers[seat]);
    InitConActions();
  }

  // Handles the record as a request of the user, through the packet reader.
  template <typename R>
  int Request(SeatUser& user, const R& rec) {
    const std::vector<unsigned char> body = FakeTable::Encode(rec);
    return OnMahLogicPacket(&user, R::TYPE, reinterpret_cast<const char*>(body.data()),
                            static_cast<int>(body.size()));
  }

  std::vector<long> subSteps;
  bool vetoSubSteps = true;
  std::vector<long> stoppedSubSteps;
  long vetoStopOf = 0;  // the sub-step whose stop is refused
};
