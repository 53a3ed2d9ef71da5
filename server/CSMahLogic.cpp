/*
 * Sets up and tears down the mahjong logic of one table, stores its options and brings lookers and
 * returning players up to date. OnCreate(base) has to come first: it makes the judge and settles
 * m_bReady, and until then the setters of the options and the player count drop what they are
 * given. Option values travel from the rule text through GetLuaValue and the setters into the
 * private record, while the player count is kept by the judge. A user entering a running game
 * passes from OnEnterGame through LookerEnter or RelinkEnter to SendRunningGame, which chooses the
 * messages by the current game step.
 */
#include "server/CSMahLogic.h"

#include "rules/CMahData.h"
#include "server/CBaseLogic.h"
#include "server/CSLML.h"
#include "server/CSMahJudge.h"
#include "server/CSMahLogicEx.h"

namespace {

// The version lines go out with the first logic of the process only.
bool g_versionWritten = false;

// The numbers are fixed text in these calls, not asked of the modules they name.
void WriteVersionLines(ITable& table) {
  table.debugString("==逻辑库版本===================");
  table.debugString("BaseFuncVersion:%s", "2.00.708.00");
  table.debugString("MahRuleVersion:%s", "1.05.0409.0");
  table.debugString("MahProVersion:%s", "1.04.1124.00");
  table.debugString("SMahLogicVersion:%s", "1.05.0409.00");
  table.debugString("===============================");
}

}  // namespace

// OnCreate runs here and not in the constructor, where a virtual call would not reach an override
// of the ruleset. Its result is not looked at: a logic whose judge could not be made is still
// returned, and its Check() stays false. The caller owns the logic until ReleaseMahLogic.
CSMahLogic* CSMahLogic::CreateMahLogic(CBaseLogic* base) {
  CSMahLogic* logic = new CSMahLogicEx;
  logic->OnCreate(base);
  return logic;
}

void CSMahLogic::ReleaseMahLogic(CSMahLogic* logic) { delete logic; }

// The record gets its owner while the judge and the base logic are still null; only OnCreate(base)
// fills them in.
CSMahLogic::CSMahLogic() : m_pGld(new CSLML) { m_pGld->init(this); }

CSMahLogic::~CSMahLogic() {
  // Cleared first, so that Check() already answers false while the record and the judge go away.
  m_bReady = false;
  delete m_pGld;
  m_pGld = nullptr;
  CSMahJudge::release_mah_judge(m_pJudge);
  m_pJudge = nullptr;
  // The table data belongs to the judge, so the pointer is dropped with it and not deleted.
  m_pData = nullptr;
  // In a destructor this runs CSMahLogic's own version, even if the ruleset overrides it.
  ClearConActions();
}

int CSMahLogic::Init() { return OnInit(); }

int CSMahLogic::OnCreate(CBaseLogic* base) {
  m_pBaseLogic = base;
  m_pFramework = base;
  m_pJudge = CSMahJudge::create_mah_judge();
  m_pData = m_pJudge ? m_pJudge->getmd() : nullptr;
  // m_pData must be set before this line, because getmd() returns that pointer. The answer is not
  // worked out again later, so code that replaces a collaborator would have to settle it anew.
  m_bReady = m_pJudge && getmd() && getmr() && getmf() && m_pGld && m_pBaseLogic;
  // A logic created without a table leaves the flag alone, and the next one that has a table
  // writes the lines.
  if (!g_versionWritten && base && base->GetTable()) {
    g_versionWritten = true;
    WriteVersionLines(*base->GetTable());
  }
  return 0;
}

void CSMahLogic::set_max_player(short n) {
  if (Check()) m_pJudge->set_max_player(n);
}

// The clocks ask this several times a tick: the judge answers for its data
// directly rather than through the chain of getters.
short CSMahLogic::get_max_player() { return m_bReady ? m_pJudge->get_max_player() : 4; }

CMahData* CSMahLogic::getmd() { return m_pData; }
CMahRule* CSMahLogic::getmr() { return m_pJudge ? m_pJudge->getmr() : nullptr; }
CMahFan* CSMahLogic::getmf() { return m_pJudge ? m_pJudge->getmf() : nullptr; }

bool CSMahLogic::Check() { return m_bReady; }

// Valid seats run from 0 to the player count less one: with four players 3 passes and 4 fails. The
// seat-all value of the senders is therefore no valid seat here.
bool CSMahLogic::CheckSeat(short seat) {
  return m_bReady && seat >= 0 && seat < m_pJudge->get_max_player();
}

// Needs OnCreate(base) to have run, since the base logic reads the rule text. The answer is 0
// whether or not any options were read.
int CSMahLogic::OnCreate(const std::string& rule) {
  if (!m_pBaseLogic) return 0;
  const auto value = [&](const char* key, int fallback) {
    // Starting from the fallback keeps the result defined even if the lookup leaves out untouched.
    int out = fallback;
    m_pBaseLogic->GetLuaValue(rule, key, out, fallback);
    return out;
  };
  const auto time = [&](const char* key, int fallback) {
    return static_cast<short>(value(key, fallback));
  };
  set_time_specf(time("TimeSpecf", 60));
  set_time_start_game(time("TimeStartGame", 5));
  set_time_throw_chip(time("TimeTrowChip", 5));
  set_time_open_mah(time("TimeOpenMah", 3));
  set_time_take_first(time("TimeTakeFirst", 15));
  set_time_first_replace(time("TimeFirstReplace", 5));
  set_time_play_mah(time("TimePlayMah", 20));
  set_time_wait_action(time("TimeWaitAction", 10));
  set_time_just_wait(time("TimeJustWait", 20));
  set_time_win_lost(time("TimeWinLost", 5));
  set_time_end_game(time("TimeEndGame", 5));
  set_time_trust(time("TimeTrust", 3));
  // Without options the players' values are 0 and the robots' below are 1000, so the two kinds
  // start at opposite defaults.
  SetPlayerAutoOutAIPlayProp(value("PlayerAutoOutAIPlayProp", 0));
  SetPlayerAutoOutAutoChowProp(value("PlayerAutoOutAutoChowProp", 0));
  SetPlayerAutoOutAutoPungProp(value("PlayerAutoOutAutoPungProp", 0));
  SetPlayerAutoOutAutoKongProp(value("PlayerAutoOutAutoKongProp", 0));
  SetPlayerAutoOutAutoWaitProp(value("PlayerAutoOutAutoWaitProp", 0));
  SetPlayerAutoOutAutoMakeMahjongProp(value("PlayerAutoOutAutoMakeMahjongProp", 0));
  SetRobotAutoOutAIPlayProp(value("RobotAutoOutAIPlayProp", 1000));
  SetRobotAutoOutAutoChowProp(value("RobotAutoOutAutoChowProp", 1000));
  SetRobotAutoOutAutoPungProp(value("RobotAutoOutAutoPungProp", 1000));
  SetRobotAutoOutAutoKongProp(value("RobotAutoOutAutoKongProp", 1000));
  SetRobotAutoOutAutoWaitProp(value("RobotAutoOutAutoWaitProp", 1000));
  SetRobotAutoOutAutoMakeMahjongProp(value("RobotAutoOutAutoMakeMahjongProp", 1000));
  // The cast keeps only the low eight bits, so the option must lie in 0 to 255: 300 would be
  // stored as 44.
  SetTimeRobot(static_cast<unsigned char>(value("TimeRobot", 0)));
  SetMaxTimeRobot(static_cast<unsigned char>(value("MaxTimeRobot", 3)));
  return 0;
}

// Generates a setter and getter pair over one slot of the record's times. Before the logic is
// ready the setter does nothing and the getter answers 1, not the default of the table option.
#define SMAHLOGIC_TIME(setter, getter, index)                        \
  void CSMahLogic::setter(short value) {                             \
    if (Check()) m_pGld->times[CSLML::index] = value;                \
  }                                                                  \
  short CSMahLogic::getter() { return m_bReady ? m_pGld->times[CSLML::index] : 1; }
// The same for props, but the index is used as passed in, without the CSLML:: prefix, so that it
// can be a sum: the robot values share the array with the players' and lie PROP_ROBOT slots
// further on. An unready logic answers 1000 for players and robots alike.
#define SMAHLOGIC_PROP(setter, getter, index)                        \
  void CSMahLogic::setter(int value) {                               \
    if (Check()) m_pGld->props[index] = value;                       \
  }                                                                  \
  int CSMahLogic::getter() { return m_bReady ? m_pGld->props[index] : 1000; }

SMAHLOGIC_TIME(set_time_specf, get_time_specf, TIME_SPECF)
SMAHLOGIC_TIME(set_time_start_game, get_time_start_game, TIME_START_GAME)
SMAHLOGIC_TIME(set_time_throw_chip, get_time_throw_chip, TIME_THROW_CHIP)
SMAHLOGIC_TIME(set_time_open_mah, get_time_open_mah, TIME_OPEN_MAH)
SMAHLOGIC_TIME(set_time_take_first, get_time_take_first, TIME_TAKE_FIRST)
SMAHLOGIC_TIME(set_time_first_replace, get_time_first_replace, TIME_FIRST_REPLACE)
SMAHLOGIC_TIME(set_time_play_mah, get_time_play_mah, TIME_PLAY_MAH)
SMAHLOGIC_TIME(set_time_wait_action, get_time_wait_action, TIME_WAIT_ACTION)
SMAHLOGIC_TIME(set_time_just_wait, get_time_just_wait, TIME_JUST_WAIT)
SMAHLOGIC_TIME(set_time_win_lost, get_time_win_lost, TIME_WIN_LOST)
SMAHLOGIC_TIME(set_time_end_game, get_time_end_game, TIME_END_GAME)
SMAHLOGIC_TIME(set_time_trust, get_time_trust, TIME_TRUST)
SMAHLOGIC_PROP(SetPlayerAutoOutAIPlayProp, GetPlayerAutoOutAIPlayProp, CSLML::PROP_AI_PLAY)
SMAHLOGIC_PROP(SetPlayerAutoOutAutoChowProp, GetPlayerAutoOutAutoChowProp, CSLML::PROP_AUTO_CHOW)
SMAHLOGIC_PROP(SetPlayerAutoOutAutoPungProp, GetPlayerAutoOutAutoPungProp, CSLML::PROP_AUTO_PUNG)
SMAHLOGIC_PROP(SetPlayerAutoOutAutoKongProp, GetPlayerAutoOutAutoKongProp, CSLML::PROP_AUTO_KONG)
SMAHLOGIC_PROP(SetPlayerAutoOutAutoWaitProp, GetPlayerAutoOutAutoWaitProp, CSLML::PROP_AUTO_WAIT)
SMAHLOGIC_PROP(SetPlayerAutoOutAutoMakeMahjongProp, GetPlayerAutoOutAutoMakeMahjongProp,
               CSLML::PROP_AUTO_MAKE_MAHJONG)
SMAHLOGIC_PROP(SetRobotAutoOutAIPlayProp, GetRobotAutoOutAIPlayProp,
               CSLML::PROP_ROBOT + CSLML::PROP_AI_PLAY)
SMAHLOGIC_PROP(SetRobotAutoOutAutoChowProp, GetRobotAutoOutAutoChowProp,
               CSLML::PROP_ROBOT + CSLML::PROP_AUTO_CHOW)
SMAHLOGIC_PROP(SetRobotAutoOutAutoPungProp, GetRobotAutoOutAutoPungProp,
               CSLML::PROP_ROBOT + CSLML::PROP_AUTO_PUNG)
SMAHLOGIC_PROP(SetRobotAutoOutAutoKongProp, GetRobotAutoOutAutoKongProp,
               CSLML::PROP_ROBOT + CSLML::PROP_AUTO_KONG)
SMAHLOGIC_PROP(SetRobotAutoOutAutoWaitProp, GetRobotAutoOutAutoWaitProp,
               CSLML::PROP_ROBOT + CSLML::PROP_AUTO_WAIT)
SMAHLOGIC_PROP(SetRobotAutoOutAutoMakeMahjongProp, GetRobotAutoOutAutoMakeMahjongProp,
               CSLML::PROP_ROBOT + CSLML::PROP_AUTO_MAKE_MAHJONG)
#undef SMAHLOGIC_TIME
#undef SMAHLOGIC_PROP

void CSMahLogic::SetTimeRobot(unsigned char value) {
  if (Check()) m_pGld->timeRobot = value;
}
// The fallbacks here and in GetMaxTimeRobot, 0 and 3, equal the defaults of their table options;
// keep each pair in step.
unsigned char CSMahLogic::GetTimeRobot() { return m_bReady ? m_pGld->timeRobot : 0; }
void CSMahLogic::SetMaxTimeRobot(unsigned char value) {
  if (Check()) m_pGld->maxTimeRobot = value;
}
unsigned char CSMahLogic::GetMaxTimeRobot() { return m_bReady ? m_pGld->maxTimeRobot : 3; }

// Asks only for the private record, which exists from construction, so the call gets through even
// when Check() fails.
void CSMahLogic::SetEndWait(short seat, bool flag) {
  if (m_pGld) m_pGld->SetEndWait(seat, flag);
}
bool CSMahLogic::IsEndWait(short seat) { return m_pGld && m_pGld->IsEndWait(seat); }

// Check() has to be tested before getmd() is used, as it guarantees the data pointer. Between
// games, at STEP_NONE, the user is sent nothing.
int CSMahLogic::OnEnterGame(RefPtr<IUser> user, bool looker) {
  if (!Check() || !user || getmd()->get_game_step_id() == STEP_NONE) return 0;
  return looker ? LookerEnter(user) : RelinkEnter(user);
}

int CSMahLogic::OnPlayerStart(RefPtr<IUser>) { return 0; }
int CSMahLogic::OnEndGame() { return 0; }

int CSMahLogic::OnStartGame() { return StartGameStep(STEP_START_GAME); }

int CSMahLogic::OnExitNormal(RefPtr<IUser>) {
  if (!Check()) return 0;
  m_pJudge->resetju();
  m_pJudge->resetpan();
  return 0;
}

// The qualified call runs the plain reset even where the ruleset overrides OnExitNormal. The judge
// is thus already reset when the end step starts.
int CSMahLogic::OnExitForc(RefPtr<IUser> user) {
  if (!Check()) return 0;
  CSMahLogic::OnExitNormal(user);
  StartGameStep(STEP_END_GAME);
  return 0;
}

// Expects Check() and a non-null user, which both callers test. A step without a case sends
// nothing, yet the callers still run their enter hook and message. The seat matters only to a
// returning player.
void CSMahLogic::SendRunningGame(RefPtr<IUser> user, bool relink) {
  const long step = getmd()->get_game_step_id();
  const short all = get_max_player();
  const short seat = user->getSeat();
  // For the steps before the tiles are handed out: no hands are sent, and the wall goes out with
  // flag 1 instead of 0.
  const auto undealt = [&] {
    SendStartGame(user);
    SendWallMah(1, user);
    SendPanData(user);
    SendStepStart(user);
  };
  const auto dealt = [&] {
    SendStartGame(user);
    SendPanData(user);
    SendStepStart(user);
    // Sent in the closed form, so that joining late shows nobody the hand of another seat.
    SendPlayerMah(all, user, false);
    SendWallMah(0, user);
    // Walls, jokers and flowers are added once their step is reached, so these comparisons rely on
    // the STEP_ constants rising in the order of play.
    if (step >= STEP_OPEN_MAH) {
      SendOpenWalls(user);
      SendJokers(user);
    }
    if (step >= STEP_FIRST_REPLACE) SendFlower(all, user);
  };
  switch (step) {
    case STEP_START_GAME:
      SendStepStart(user);
      SendStartGame(user);
      SendWallMah(1, user);
      SendPanData(user);
      break;
    case STEP_SPECF_MAH:
      undealt();
      // Only the player whose turn it is in this step gets the data and the power again; lookers
      // and other seats stop at the common messages.
      if (relink && seat == m_pGld->GetNowSpecfSeat()) {
        SendSpecfData(seat);
        SendSpecfPower(seat, 3);
      }
      break;
    case STEP_THROW_CHIP1:
    case STEP_THROW_CHIP2:
    case STEP_THROW_CHIP3:
      undealt();
      SendThrowChip(step, user);
      break;
    case STEP_TAKE_FIRST:
    case STEP_OPEN_MAH:
    case STEP_FIRST_REPLACE: dealt(); break;
    case STEP_PLAY_MAH:
      dealt();
      // A returning player gets the clock before the turn data, a looker the discards, then the
      // turn data and the clock.
      if (relink) {
        SendClock(user);
        SendTurnData(user);
      } else {
        SendOutMah(all, user);
        SendTurnData(user);
        SendClock(user);
      }
      SendJustWaiting(all, user);
      SendWaiting(all, user);
      // The power to act follows the whole table state and goes to returning players only, never
      // to a looker.
      if (relink) SendPower(seat);
      break;
    default: break;
  }
}

// Repeats the tests of OnEnterGame because it can also be called directly. The hook runs between
// the game state and the closing message.
int CSMahLogic::LookerEnter(RefPtr<IUser> user) {
  if (!Check() || !user) return 0;
  SendRunningGame(user, false);
  OnLookerEnter(user);
  SendLookerEnter(user);
  return 0;
}

int CSMahLogic::RelinkEnter(RefPtr<IUser> user) {
  if (!Check() || !user) return 0;
  SendRunningGame(user, true);
  const short seat = user->getSeat();
  // CheckSeat keeps a seat outside the table away from istrust. The trust is only reported, not
  // lifted: coming back does not end it here.
  if (CheckSeat(seat) && getmd()->istrust(seat)) SendTrust(seat, 1);
  OnRelinkEnter(user);
  SendRelinkEnter(user);
  return 0;
}
