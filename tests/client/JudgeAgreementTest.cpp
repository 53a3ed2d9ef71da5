// The server's judge and the client's on the same scripted tables: where
// they share a rule they must give the same answers. The server also
// refuses a seat that has won or is barred, which no row here sets up, and
// the ruleset's own additions (CSMahJudgeEx) are left out by calling the
// base judge's tests.

#include "client/CCMahJudge.h"
#include "rules/CMahBaseFunc.h"
#include "server/CSMahJudge.h"
#include "tests/rules/RulesTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One step of a script, done by both judges as the table announces it.
struct Step {
  enum Op { TAKE, PLAY, PUNG, CHOW } op;
  short seat;
  unsigned char mah;       // TAKE, PLAY
  const char* comb = "";   // PUNG, CHOW in the text form
};

// Arrays are indexed by seat. Tiles in the texts are decimal, while just and Step::mah are written
// in hex, so 66 in a hand and 0x42 are the same tile. A seat about to play holds 13 tiles in hands
// plus the drawn one in danfang, and just repeats that drawn tile.
struct Script {
  const char* what;
  const char* jokers;
  const char* hands[4];
  const char* combs[4];
  const char* danfang[4];
  const char* states;
  short who, just_seat;
  unsigned char just;
  std::vector<Step> steps;
};

TCOMB comb_of(const char* text) {
  COMBS combs;
  CMahBaseFunc::s_combs(text, combs);
  // A text that yields no meld gives an empty TCOMB, since front() on an empty list is undefined.
  return combs.empty() ? TCOMB{} : combs.front();
}

template <class J>
void run(J& judge, const Step& step) {
  // Results of the calls are not compared here; a step that one judge applies differently shows up
  // in the next answers() text.
  switch (step.op) {
    case Step::TAKE: judge.take(step.seat, step.mah); break;
    case Step::PLAY: judge.play(step.seat, step.mah); break;
    case Step::PUNG: judge.pung(step.seat, comb_of(step.comb)); break;
    case Step::CHOW: judge.chow(step.seat, comb_of(step.comb)); break;
  }
}

// The list is taken by value, so sorting leaves the caller's order alone. It is used for the outs,
// whose order therefore does not count; the waits are printed as delivered and must match in order
// too.
std::string sorted(MAHS mahs) {
  std::sort(mahs.begin(), mahs.end());
  return CMahBaseFunc::mahs_s(mahs);
}

// Every shared answer for every seat, one line a seat.
template <class J>
std::string answers(J& j) {
  std::ostringstream out;
  for (short s = 0; s < 4; ++s) {
    MAHS waits, outs;
    j.testtwait(s, waits);
    j.test_twait_outs(s, outs);
    // Writing j.J:: switches off virtual dispatch: J is the static type, CSMahJudge or CCMahJudge,
    // so its own version runs even when the object is of a derived class.
    out << s << ": hu " << j.J::judgehu(s) << " replace " << j.judgereplace(s) << " play "
        << j.judgeplay(s) << " chow " << j.J::judgechow(s) << " pung " << j.J::judgepung(s)
        << " mkong " << j.J::judgemkong(s) << " ckong " << j.judgeckong(s) << " twait "
        << j.judgetwait(s) << " take1 " << j.take1(s, 0) << " caidiao " << j.iscaidiao(s)
        << " fixhu " << j.fixhu(s) << " 3n2 " << j.is_fix_3n2(s) << " 2n " << j.is_fix_2n(s)
        << " fixtwait " << j.fixtwait(s) << " waits " << CMahBaseFunc::mahs_s(waits)
        << " outs " << sorted(outs);
    // The seat is given all three powers first, so the melds listed do not depend on whose turn
    // the script has reached. Each power is then queried alone, which keeps chows, pungs and kongs
    // in separate lists.
    j.getmd()->set_act_power(s, POWER_CHOW | POWER_PUNG | POWER_KONG);
    for (const long power : {long(POWER_CHOW), long(POWER_PUNG), long(POWER_KONG)}) {
      COMBS melds;
      j.test_act_power(s, power, melds);
      out << " melds " << CMahBaseFunc::combs_s(melds);
    }
    // Taking the powers away again keeps them from influencing the next seat's line or the steps
    // that follow. Both judges leave a snapshot in this same state.
    j.getmd()->set_act_power(s, POWER_NONE);
    out << '\n';
  }
  return out.str();
}

// Holds one judge of each side, with a RulesTable over the data of each, and lays the same script
// on both. It creates the judges and releases each through the class that made it.
class Both {
 public:
  explicit Both(const Script& script)
      : server(CSMahJudge::create_mah_judge()),
        client(CCMahJudge::create_mah_judge()),
        server_table(ex(*server->getmd()), ex(*server->getmr()), ex(*server->getmf()),
                     script.jokers),
        client_table(ex(*client->getmd()), ex(*client->getmr()), ex(*client->getmf()),
                     script.jokers) {
    for (RulesTable* t : {&server_table, &client_table}) {
      // All four seats are laid out before turn() sets the states, the acting seat and the last
      // tile.
      for (short s = 0; s < 4; ++s) t->seat(s, script.hands[s], script.combs[s], script.danfang[s]);
      t->turn(script.states, script.who, script.just_seat, script.just);
    }
  }
  ~Both() {
    CSMahJudge::release_mah_judge(server);
    CCMahJudge::release_mah_judge(client);
  }

  // The judges must stay declared above the tables: members are initialized in declaration order,
  // and the tables are built from what getmd(), getmr() and getmf() return.
  CSMahJudge* server;
  CCMahJudge* client;

 private:
  // These casts are to references, so a judge built on other data, rule or fan classes throws
  // std::bad_cast instead of handing the table a null.
  static CMahDataEx& ex(CMahData& md) { return dynamic_cast<CMahDataEx&>(md); }
  static CMahRuleEx& ex(CMahRule& mr) { return dynamic_cast<CMahRuleEx&>(mr); }
  static CMahFanEx& ex(CMahFan& mf) { return dynamic_cast<CMahFanEx&>(mf); }

  RulesTable server_table;
  RulesTable client_table;
};

// Seat 0's winning hands and waits, claims of the others on a discard.
const Script kScripts[] = {
    {"a drawn win",
     ";",
     {"17'18'19'33'34'35'49'50'51'65'65'66'66", "", "", ""},
     {"", "", "", ""},
     {"66", "", "", ""},
     "3",
     0, 3, 0x42,
     {}},
    {"claims on a discard",
     ";",
     {"17'18'19'33'34'35'49'50'51'65'66'67'68", "18'19'20'21'35'35'36'37'38'49'50'51'52",
      "17'17'23'23'39'39'55'55'65'65'66'66'67", "17'17'17'40'41'42'56'57'58'65'66'67'68"},
     {"", "", "", ""},
     {"", "", "", ""},
     "2",
     1, 0, 0x11,
     {}},
    {"a ready hand before a discard",
     ";",
     {"17'18'19'33'34'35'49'50'51'65'65'66'67", "", "", ""},
     {"", "", "", ""},
     {"68", "", "", ""},
     "3",
     0, 3, 0x44,
     {}},
    {"jokers in a hand and a pair wait",
     "37;83",
     {"17'18'19'33'34'35'49'50'51'65'65'66'37", "", "", ""},
     {"", "", "", ""},
     {"83", "", "", ""},
     "3",
     0, 3, 0x53,
     {}},
    {"a discard claimed by a pung, then the pung seat plays",
     ";",
     {"17'18'19'33'34'35'49'50'51'65'66'67'68", "18'19'20'21'35'35'36'37'38'49'50'51'52",
      "20'20'23'23'39'39'55'55'65'65'66'66'67", "40'41'42'56'57'58'65'66'67'68'81'81'82"},
     {"", "", "", ""},
     {"20", "", "", ""},
     "3",
     0, 3, 0x14,
     {{Step::PLAY, 0, 0x14}, {Step::PUNG, 2, 0, "20'20'20.20.0.2"},
      {Step::PLAY, 2, 0x43}, {Step::TAKE, 3, 0x51}}},
    {"a chow, a discard and a draw",
     ";",
     {"17'18'19'33'34'35'49'50'51'65'66'67'68", "18'19'21'22'35'35'36'37'38'49'50'51'52",
      "17'17'23'23'39'39'55'55'65'65'66'66'67", "40'41'42'56'57'58'65'66'67'68'81'81'82"},
     {"", "", "", ""},
     {"20", "", "", ""},
     "3",
     0, 3, 0x14,
     {{Step::PLAY, 0, 0x14}, {Step::CHOW, 1, 0, "18'19'20.20.0.1"},
      {Step::PLAY, 1, 0x16}, {Step::TAKE, 2, 0x29}}},
};

class JudgeAgreementTest : public ::testing::TestWithParam<Script> {};

TEST_P(JudgeAgreementTest, BothJudgesAnswerAlike) {
  const Script& script = GetParam();
  Both both(script);
  EXPECT_EQ(answers(*both.client), answers(*both.server)) << "before any step";
  for (const Step& step : script.steps) {
    // Both judges take the step before either is asked again, so the two texts describe the same
    // moment.
    run(*both.server, step);
    run(*both.client, step);
    // The step number is the element's distance from the start of the vector plus one, which works
    // only because the loop variable is a reference and not a copy.
    EXPECT_EQ(answers(*both.client), answers(*both.server))
        << "after step " << &step - script.steps.data() + 1;
  }
}

// A ready seat scored at a drawn end: the same tile, melds, fans and points
// from both judges, among waits that win and waits that do not.
std::string drawn_score(CMahData& md, short seat) {
  // The getters fill these lists from the data that huwait() has written, so it must have run
  // first. Fans enter the text only by their number, melds and the tile in full.
  COMBS combs;
  FANCNTS fans;
  MAHS danfang;
  md.get_hu_combs(seat, combs);
  md.get_hu_fancnts(seat, fans);
  md.getdanfang(seat, danfang);
  std::ostringstream out;
  out << "type " << int(md.get_hu_type(seat)) << " tile " << CMahBaseFunc::mahs_s(danfang)
      << " melds " << CMahBaseFunc::combs_s(combs) << " fans " << fans.size() << " points "
      << md.get_hu_ftpoint(seat);
  return out.str();
}

TEST(JudgeAgreementDrawnTest, BothJudgesScoreAReadySeatAlike) {
  // Tile 0x41 is 65 and 0x42 is 66. The hand holds three runs and the pairs 65 and 66, so either
  // tile completes it; listing them both ways round shows whether the judges choose alike when the
  // order changes. Tile 0x11 completes nothing, and the last row has no waits at all.
  for (const MAHS& waits : {MAHS{0x41, 0x42}, MAHS{0x42, 0x41}, MAHS{0x11}, MAHS{}}) {
    // A new pair for each row, because scoring changes the table data.
    Both both(kScripts[0]);
    for (CMahData* md : {both.server->getmd(), both.client->getmd()}) {
      md->setwaiting(0, true);
      md->setwaits(0, waits);
    }
    // RES_OK is expected for the losing and empty waits too, so it does not tell a win; only the
    // score text does.
    EXPECT_EQ(both.server->huwait(0), RES_OK);
    EXPECT_EQ(both.client->huwait(0), RES_OK);
    EXPECT_EQ(drawn_score(*both.client->getmd(), 0), drawn_score(*both.server->getmd(), 0))
        << "waits " << CMahBaseFunc::mahs_s(waits);
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, JudgeAgreementTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique, so "a drawn win" becomes "a_drawn_win".
                           // Two scripts whose what differs only in punctuation would collide.
                           std::string name = info.param.what;
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); },
                               '_');
                           return name;
                         });

}  // namespace
