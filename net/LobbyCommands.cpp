/*
 * Answers two questions about command numbers from constant tables: the log name of a received
 * command, and the answer a request is given. LogName finds the row in RECEIVED by binary search
 * and returns the string at the same index in a list that is built on first use. AnswerOf scans
 * REQUESTS from the start. Nothing in the code ties the two tables together, so a new request with
 * a new answer needs a row in both.
 */
#include "net/LobbyCommands.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Family and name stay apart here and are joined by logNames: the row of command 12 becomes
// "[TRY]AGProtocol::V10::Encrypt::CMDT_RESPKEY".
struct Received {
  unsigned short command;
  const char* family;
  const char* name;
};

// The family paths carry no "::" at either end, because logNames puts it on both sides.
constexpr const char* V10 = "V10";
constexpr const char* ENCRYPT = "V10::Encrypt";
constexpr const char* ROOM = "V10::Game::RoomClient";
constexpr const char* GAME = "V10::Game::GameClient";
constexpr const char* TOOL = "V20::Tool";
constexpr const char* MATCH = "V10::Match";
constexpr const char* DISPATCH = "V10::RoomDispatch";

// In numeric order.
constexpr Received RECEIVED[] = {
    {1, V10, "CMDT_ENCRYPTVER"},
    {2, V10, "CMDT_CHECKACT"},
    {12, ENCRYPT, "CMDT_RESPKEY"},
    {101, V10, "CMDT_POPUPMSGBOX"},
    {106, V10, "CMDT_BATCHPROTOCOL"},
    {107, V10, "CMDT_CHATMSG"},
    {114, V10, "CMDT_RESPCHECKCLIENTVER"},
    {118, V10, "CMDT_REPORTSRSERR"},
    {11004, ROOM, "CMDT_RESPROOMINFO"},
    {11008, ROOM, "CMDT_RESPJOINROOM"},
    {11009, ROOM, "CMDT_PLAYERINFO"},
    {11012, ROOM, "CMDT_ROOMPLAYERCOUNT"},
    {11013, ROOM, "CMDT_STARTGAME"},
    {11014, ROOM, "CMDT_TABLEINFO"},
    {11015, ROOM, "CMDT_TABLESTATE"},
    {11017, ROOM, "CMDT_RESPPLAYERACT"},
    {11020, ROOM, "CMDT_CHANGESEATINTABLE"},
    {11021, ROOM, "CMDT_REPORTSPEED"},
    {11027, ROOM, "CMDT_PLAYERSTATEINFO"},
    {11028, ROOM, "CMDT_PLAYERNUMINFO"},
    {11038, ROOM, "CMDT_USERLEAVEROOM"},
    {11041, ROOM, "CMDT_ENTERROOMFINISH"},
    {11051, ROOM, "CMDT_RESPPLAYERPROPSDATA"},
    {11054, ROOM, "CMDT_RPTATTUPDATE"},
    {11055, ROOM, "CMDT_OTHERTIMEPROPS"},
    {11061, ROOM, "CMDT_RESPHZ"},
    {11063, ROOM, "CMDT_RESPSR"},
    {11065, ROOM, "CMDT_RESPREMIT"},
    {11067, ROOM, "CMDT_RESPSETBANKPWD"},
    {11074, ROOM, "CMDT_RESPLEAVEROOM"},
    {11079, ROOM, "CMDT_CHECKACT"},
    {11081, ROOM, "CMDT_BROADMSG"},
    {11083, ROOM, "CMDT_RESPCHECKTIME"},
    {11103, GAME, "CMDT_RESP_PLAYERCONNECT"},
    {11104, GAME, "CMDT_PLAYERLEAVEEX_TOCLIENT"},
    {11200, GAME, "CMDT_GAME_TOCLIENT"},
    {11602, ROOM, "CMDT_RESPJOINMATCH"},
    {11604, ROOM, "CMDT_MATCHPLAYERINFO"},
    {11605, ROOM, "CMDT_MATCHHINT"},
    {11606, ROOM, "CMDT_MATCHINFO"},
    {11700, ROOM, "CMDT_MMMATCHINFO"},
    {11701, ROOM, "CMDT_MMPLAYERMATCHINFO"},
    {11702, ROOM, "CMDT_MMAWARDPOOLSTATE"},
    {11703, ROOM, "CMDT_MMMATCHSTATE"},
    {11704, ROOM, "CMDT_MMMATCHRESULT"},
    {12002, TOOL, "CMDT_PLAYERDATA"},
    {12006, TOOL, "CMDT_RESPPLAYERGAMEDATA"},
    {12008, TOOL, "CMDT_RESPTEMPSESSIONID"},
    {12026, TOOL, "CMDT_RESPFILEVER"},
    {12028, TOOL, "CMDT_RESPFILE"},
    {12040, TOOL, "CMDT_RESPLOBBYPLAYERLEAVE"},
    {12045, TOOL, "CMDT_RESPPLAYERCNT"},
    {13104, MATCH, "CMDT_RESPGETMATCHLIST"},
    {13106, MATCH, "CMDT_RESPUSERMATCHINFO"},
    {13110, MATCH, "CMDT_RESPSIGNUP"},
    {13112, MATCH, "CMDT_RESPCANCELSIGNUP"},
    {13113, MATCH, "CMDT_UPDATEMATCHSTATUS"},
    {13114, MATCH, "CMDT_UPDATESIGNUPS"},
    {13115, MATCH, "CMDT_SVRTIME"},
    {13121, MATCH, "CMDT_RESPJOINMATCH"},
    {13123, MATCH, "CMDT_RESPSIGNUPPLAYERINFO"},
    {13502, DISPATCH, "CMDT_RESPDISPATCHROOM"},
};
// Also sizes the list of log names, so row i of the table and name i belong together.
constexpr std::size_t RECEIVED_COUNT = sizeof RECEIVED / sizeof RECEIVED[0];

// The requests the client sends, each with its answer (0: none).
struct Request {
  unsigned short command;
  // Holds 0 for a request without an answer, the same value AnswerOf gives for an unknown number.
  unsigned short answer;
};

// A table and not arithmetic, because some answers are not the request plus one: 11100 gets 11103,
// 11201 gets 11200, 12013 gets 12002, and 1, 2, 107, 11079 and 13115 get themselves. The order of
// the rows does not matter to AnswerOf, but a request listed twice would give its first row.
constexpr Request REQUESTS[] = {
    {1, 1},         {2, 2},         {11, 12},       {107, 107},     {113, 114},     {11003, 11004},
    {11007, 11008}, {11016, 11017}, {11050, 11051}, {11060, 11061}, {11062, 11063}, {11064, 11065},
    {11066, 11067}, {11073, 11074}, {11079, 11079}, {11082, 11083}, {11100, 11103}, {11101, 0},
    {11201, 11200}, {11601, 11602}, {12005, 12006}, {12007, 12008}, {12013, 12002}, {12025, 12026},
    {12027, 12028}, {12039, 12040}, {12044, 12045}, {13103, 13104}, {13105, 13106}, {13109, 13110},
    {13111, 13112}, {13115, 13115}, {13120, 13121}, {13122, 13123}, {13501, 13502},
};

// The strings are made once and not changed afterwards, so the pointers LogName takes from them
// stay good until the process ends and need no freeing.
const std::array<std::string, RECEIVED_COUNT>& logNames() {
  static const std::array<std::string, RECEIVED_COUNT> names = [] {
    std::array<std::string, RECEIVED_COUNT> made;
    for (std::size_t i = 0; i < RECEIVED_COUNT; ++i) {
      made[i] = std::string("[TRY]AGProtocol::") + RECEIVED[i].family + "::" + RECEIVED[i].name;
    }
    return made;
  }();
  return names;
}

}  // namespace

namespace LobbyCommands {

// The binary search relies on the numeric order of RECEIVED; a row out of place could make its own
// number or others impossible to find.
const char* LogName(unsigned short command) {
  const Received* end = RECEIVED + RECEIVED_COUNT;
  const Received* found =
      std::lower_bound(RECEIVED, end, command, [](const Received& r, unsigned short c) { return r.command < c; });
  // lower_bound stops at the first row not below the command: 3 lands on the row of 12, so the
  // number must be compared. Above 13502 it gives the end, which must be tested before the row is
  // read.
  if (found == end || found->command != command) return nullptr;
  return logNames()[static_cast<std::size_t>(found - RECEIVED)].c_str();
}

unsigned short AnswerOf(unsigned short request) {
  for (const Request& r : REQUESTS) {
    if (r.command == request) return r.answer;
  }
  return 0;
}

}  // namespace LobbyCommands
