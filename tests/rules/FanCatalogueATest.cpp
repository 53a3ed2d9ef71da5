// The regional fans of jokers, flowers and special hands: each evaluator on
// small decompositions set up by hand on a laid-out table.
#include "rules/CMFTRecycMng.h"
#include "rules/FanTypes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/rules/RulesTable.h"
#include "tests/rules/RulesPrinters.h"

namespace {

constexpr unsigned char J = 0x25;  // the joker; 0x53 is its stand-in

// The seat facts a case reads, set on the table data.
using Facts = void (*)(CMahData&);

// A meld list in the meld-list text form; a meld followed by "=" and a tile
// list gets those tiles as valmahs (a joker standing for them).
COMBS melds_of(const std::string& text) {
  // The last field of a piece is the kind. The rows use 1 for a laid-down chow, 2 for a pung and 3
  // to 5 for kongs, 4 being the concealed one; 6, 7 and 9 are the chow, pung and pair of a
  // decomposition, 10 and 11 are three and two jokers, 12 is a special group and 13 a single.
  COMBS out;
  std::vector<std::string> pieces;
  CBaseFunc::stovs(text, ",", pieces);
  for (const std::string& piece : pieces) {
    // An empty text therefore gives an empty list, which many rows rely on for a seat without
    // melds.
    if (piece.empty()) continue;
    const std::size_t eq = piece.find('=');
    TCOMB comb;
    CMahBaseFunc::s_comb(piece.substr(0, eq), comb);
    // Done after s_comb has filled the group, so the tiles behind the equals sign are the ones
    // that stay: 68'37..-1.9=68'68 is a pair of 0x44 whose second tile is a joker.
    if (eq != std::string::npos) CMahBaseFunc::s_mahs(piece.substr(eq + 1), comb.valmahs);
    out.push_back(comb);
  }
  return out;
}

// The seat (0) drew its winning tile.
template <unsigned char T>
void drew(CMahData& md) {
  // The tile is a template argument, not a parameter, so that drew<0x51> is a plain function a row
  // can name as its Facts pointer.
  md.set_who_play(0);
  md.setdanfang(0, T);
  md.set_just_took(T);
}

// Seat 1 discarded the seat's winning tile.
template <unsigned char T>
void won_on(CMahData& md) {
  md.set_just_seat(1);
  md.set_who_play(1);
  md.set_just_played(T);
}

// Standing jokers of the seat: N jokers among four tiles.
template <int N>
void stand_jokers(CMahData& md) {
  MAHS hands(N, J);
  // Pads with 0x11 up to four tiles, so stand_jokers<3> gives three jokers and one 0x11. N may be
  // at most 4, because resize would cut off jokers beyond that.
  hands.resize(4, 0x11);
  md.sethands(0, hands);
}

// The drawn tile 0x44 pairs a standing joker, and the seat discarded N
// jokers before.
template <int N>
void pairs_joker(CMahData& md) {
  // 0x44 is 68 in the meld texts, the tile beside the joker in BAOTOU_GROUPS, so with those groups
  // the draw completes the pair. N = 0 leaves no joker discarded.
  drew<0x44>(md);
  md.set_played_jokers(0, MAHS(N, J));
}

// Wall tiles left, and the hand ends drawn at 14 left.
template <int Wall>
void wall_of(CMahData& md) {
  // wall_of<14> has run out and wall_of<15> has one tile to spare. The rows use these same facts
  // for draws and for discards, and tell the two apart by their last state.
  md.set_drawn_cnt(14);
  md.setwalls(MAHS(Wall, 0x11));
  md.set_who_play(0);
  md.set_just_took(0x11);
}

// Seat 1 is the banker; seat 0 drew N tiles this hand.
template <int N>
void took_as_player(CMahData& md) {
  // Seat 0 is the banker unless a case moves it, so this line is what makes it a player. With N =
  // 1 the drawn 0x11 is the seat's first tile.
  md.setbanker(1);
  md.settooks(0, MAHS(N, 0x11));
  drew<0x11>(md);
}

template <int N>
void flowers(CMahData& md) {
  md.setflowers(0, MAHS(N, 0x61));
}

// 0x15 won on a discard; Discards copies lie among the discards, and seat
// 1's chow of 4-5-6 shows one more.
template <int Discards>
void seen_fifteen(CMahData& md) {
  // With two discards, the copy in seat 1's chow and the winning tile itself, all four copies of
  // 0x15 are accounted for; with one discard a copy is still out.
  won_on<0x15>(md);
  md.set_all_playeds(MAHS(Discards, 0x15));
  md.setcombs(1, melds_of("20'21'22.21.2.1"));
}

// One row of the tables: deal lays out melds, states and facts, and the evaluator of the id has to
// answer expected for the decomposition made from groups and type. Rows are small and need not be
// complete hands.
struct FanCase {
  const char* what;
  int id;
  const char* melds;   // laid down by the seat
  const char* groups;  // of the decomposition
  short type;
  // A last state of 3 goes with a drawn win and 2 with a win on a discard. An earlier one tells
  // what came before, such as 1 for a flower and 7 or 8 for a kong.
  MAHS states;  // oldest first
  // Null leaves the table as the fixture laid it out.
  Facts facts;
  // A count, not a yes or no: three flowers answer 3 and two kongs 2.
  short expected;
};

void PrintTo(const FanCase& c, std::ostream* os) { *os << c.id << " " << c.what; }

// Standard groups reused by many rows.
#define STD_GROUPS "17'18'19..-1.6,33'33'33..-1.7,49'50'51..-1.6,65'65'65..-1.7,81'81..-1.9"
#define PUNGS_PAIR "17'17'17..-1.7,33'33'33..-1.7,49'49'49..-1.7,65'65'65..-1.7,81'81..-1.9"

// Hits are set against near misses. For id 25 the kongs of kinds 3 and 5 give 1 each and the
// concealed kind 4 gives 2, so 4 in all. For id 12 the winning tile decides: 0x51 is 81, the pair,
// so a discard there leaves four concealed pungs, while 0x11 is 17 and completes a pung with
// another seat's tile. For id 27 the 3 counts in 17'18'19 only while no other chow uses it, as
// 19'20'21 does.
const FanCase kCases[] = {
    {"four laid-down kongs", 5,
     "17'17'17'17.17.1.3,18'18'18'18...4,19'19'19'19.19.2.5,20'20'20'20.20.3.3", "81'81..-1.9", 1,
     {}, nullptr, 1},
    {"three kongs and a pung", 5,
     "17'17'17'17.17.1.3,18'18'18'18...4,19'19'19'19.19.2.5,20'20'20.20.3.2", "81'81..-1.9", 1, {},
     nullptr, 0},
    {"seven pairs running 2 to 8", 6, "",
     "18'18..-1.9,19'19..-1.9,20'20..-1.9,21'21..-1.9,22'22..-1.9,23'23..-1.9,24'24..-1.9",
     2, {}, nullptr, 1},
    {"seven pairs running 3 to 9 in dots", 6, "",
     "51'51..-1.9,52'52..-1.9,53'53..-1.9,54'54..-1.9,55'55..-1.9,56'56..-1.9,57'57..-1.9",
     2, {}, nullptr, 1},
    {"seven pairs with a gap", 6, "",
     "18'18..-1.9,19'19..-1.9,20'20..-1.9,21'21..-1.9,22'22..-1.9,23'23..-1.9,25'25..-1.9",
     2, {}, nullptr, 0},
    {"a run of pairs in a standard hand", 6, "",
     "18'18..-1.9,19'19..-1.9,20'20..-1.9,21'21..-1.9,22'22..-1.9,23'23..-1.9,24'24..-1.9",
     1, {}, nullptr, 0},
    {"thirteen orphans", 7, "", "17'25'33'41'49'57'65'66'67'68'81'82'83'83..-1.12", 8, {}, nullptr,
     1},
    {"a knitted hand", 7, "", "17'25'33'41'49'57'65'66'67'68'81'82'83'83..-1.12", 5, {}, nullptr,
     0},
    {"terminals only", 8, "",
     "17'17'17..-1.7,25'25'25..-1.7,33'33'33..-1.7,41'41'41..-1.7,49'49..-1.9", 1, {}, nullptr, 1},
    {"terminals and an honour pair", 8, "",
     "17'17'17..-1.7,25'25'25..-1.7,33'33'33..-1.7,41'41'41..-1.7,65'65..-1.9", 1, {}, nullptr, 0},
    {"terminal pairs are not a standard hand", 8, "", "17'17..-1.9,25'25..-1.9", 2, {}, nullptr, 0},
    {"honours with a joker pung", 11, "65'65'65.65.1.2",
     "66'66'66..-1.7,81'81'81..-1.7,37'37'37..-1.10=17'17'17,82'82..-1.9", 1, {}, nullptr, 1},
    {"honours with a joker pair", 11, "",
     "65'65'65..-1.7,66'66'66..-1.7,81'81'81..-1.7,82'82'82..-1.7,37'37..-1.11", 1, {}, nullptr, 1},
    {"honours and a characters pung", 11, "",
     "65'65'65..-1.7,66'66'66..-1.7,81'81'81..-1.7,17'17'17..-1.7,82'82..-1.9", 1, {}, nullptr, 0},
    {"a laid-down joker group reads as honours too", 11, "37'37'37...10",
     "65'65'65..-1.7,66'66'66..-1.7,81'81'81..-1.7,82'82..-1.9", 1, {}, nullptr, 1},
    {"four concealed pungs, drawn", 12, "", PUNGS_PAIR, 1, {3}, drew<0x51>, 1},
    {"a concealed kong and a joker pung, drawn", 12, "18'18'18'18...4",
     "17'17'17..-1.7,33'33'33..-1.7,37'37'37..-1.10=49'49'49,81'81..-1.9", 1, {3}, drew<0x51>, 1},
    {"four concealed pungs, won on the pair", 12, "", PUNGS_PAIR, 1, {2}, won_on<0x51>, 1},
    {"four concealed pungs, won on a pung", 12, "", PUNGS_PAIR, 1, {2}, won_on<0x11>, 0},
    {"a laid-down pung", 12, "17'17'17.17.1.2",
     "33'33'33..-1.7,49'49'49..-1.7,65'65'65..-1.7,81'81..-1.9", 1, {3}, drew<0x51>, 0},
    {"a chow among the groups", 12, "", STD_GROUPS, 1, {3}, drew<0x51>, 0},
    {"a joker pair is no concealed pair", 12, "",
     "17'17'17..-1.7,33'33'33..-1.7,49'49'49..-1.7,65'65'65..-1.7,37'37..-1.11",
     1, {3}, drew<0x51>, 0},
    {"pure double dragon", 13, "",
     "17'18'19..-1.6,17'18'19..-1.6,23'24'25..-1.6,23'24'25..-1.6,21'21..-1.9", 1, {}, nullptr, 1},
    {"pure double dragon in dots", 13, "",
     "49'50'51..-1.6,49'50'51..-1.6,55'56'57..-1.6,55'56'57..-1.6,53'53..-1.9", 1, {}, nullptr, 1},
    {"double dragon with the wrong pair", 13, "",
     "17'18'19..-1.6,17'18'19..-1.6,23'24'25..-1.6,23'24'25..-1.6,22'22..-1.9", 1, {}, nullptr, 0},
    {"double dragon across suits", 13, "",
     "17'18'19..-1.6,33'34'35..-1.6,23'24'25..-1.6,23'24'25..-1.6,21'21..-1.9", 1, {}, nullptr, 0},
    {"eight pairs and a single", 15, "", "17'17..-1.9", 3, {}, nullptr, 1},
    {"seven pairs are not eight", 15, "", "17'17..-1.9", 2, {}, nullptr, 0},
    {"hand type 4", 16, "", "17'20'23..-1.12", 4, {}, nullptr, 1},
    {"hand type 5 is not 4", 16, "", "17'20'23..-1.12", 5, {}, nullptr, 0},
    {"hand type 5", 17, "", "17'20'23..-1.12", 5, {}, nullptr, 1},
    {"hand type 4 is not 5", 17, "", "17'20'23..-1.12", 4, {}, nullptr, 0},
    {"hand type 7 drawn", 19, "", "17'20'23..-1.12", 7, {3}, drew<0x11>, 1},
    {"hand type 7 won on a discard", 19, "", "17'20'23..-1.12", 7, {2}, won_on<0x11>, 0},
    {"hand type 6 drawn", 19, "", "17'20'23..-1.12", 6, {3}, drew<0x11>, 0},
    {"three standing jokers", 21, "", STD_GROUPS, 1, {}, stand_jokers<3>, 1},
    {"two standing jokers", 21, "", STD_GROUPS, 1, {}, stand_jokers<2>, 0},
    {"three flowers", 22, "", STD_GROUPS, 1, {}, flowers<3>, 3},
    {"no flower", 22, "", STD_GROUPS, 1, {}, nullptr, 0},
    {"all pungs", 23, "17'17'17.17.1.2", "33'33'33..-1.7,49'49'49..-1.7,65'65'65..-1.7,81'81..-1.9",
     1, {},
     nullptr, 1},
    {"all pungs with a joker pung", 23, "",
     "17'17'17..-1.7,33'33'33..-1.7,37'37'37..-1.10=49'49'49,65'65'65..-1.7,81'81..-1.9",
     1, {}, nullptr, 1},
    {"a laid-down chow", 23, "17'18'19.18.3.1",
     "33'33'33..-1.7,49'49'49..-1.7,65'65'65..-1.7,81'81..-1.9", 1, {}, nullptr, 0},
    {"a chow in the hand", 23, "", STD_GROUPS, 1, {}, nullptr, 0},
    {"pairs are not all pungs", 23, "", "17'17..-1.9", 2, {}, nullptr, 0},
    {"two laid-down kongs", 24, "17'17'17'17.17.1.3,18'18'18'18...4", PUNGS_PAIR, 1, {}, nullptr,
     2},
    {"no kong", 24, "17'17'17.17.1.2", PUNGS_PAIR, 1, {}, nullptr, 0},
    {"one kong of each kind, the concealed one twice", 25,
     "17'17'17'17.17.1.3,18'18'18'18...4,19'19'19'19.19.2.5", "81'81..-1.9", 1, {}, nullptr, 4},
    {"a laid-down pung pays nothing", 25, "17'17'17.17.1.2", PUNGS_PAIR, 1, {}, nullptr, 0},
    {"characters, bamboos and honours", 26, "",
     "17'18'19..-1.6,33'33'33..-1.7,65'65'65..-1.7,81'81..-1.9", 1, {}, nullptr, 1},
    {"all three suits", 26, "", STD_GROUPS, 1, {}, nullptr, 0},
    {"one suit and honours", 26, "", "17'18'19..-1.6,20'20'20..-1.7,65'65'65..-1.7,81'81..-1.9", 1,
     {},
     nullptr, 0},
    {"a 1-2-3 closed by the 3", 27, "", STD_GROUPS, 1, {3}, drew<0x13>, 1},
    {"a 7-8-9 closed by the 7", 27, "", "23'24'25..-1.6,33'33'33..-1.7,81'81..-1.9", 1, {2},
     won_on<0x17>, 1},
    {"the 3 also opens a 3-4-5", 27, "", "17'18'19..-1.6,19'20'21..-1.6,81'81..-1.9", 1, {3},
     drew<0x13>, 0},
    {"the 7 also ends a 5-6-7", 27, "", "23'24'25..-1.6,21'22'23..-1.6,81'81..-1.9", 1, {3},
     drew<0x17>, 0},
    {"a 3 in a laid-down chow", 27, "17'18'19.19.3.1", "33'33'33..-1.7,81'81..-1.9", 1, {3},
     drew<0x13>, 0},
    {"a 4 is no edge", 27, "", "18'19'20..-1.6,81'81..-1.9", 1, {3}, drew<0x14>, 0},
    {"no winning tile", 27, "", STD_GROUPS, 1, {}, nullptr, 0},
    {"the middle of a 1-2-3", 28, "", STD_GROUPS, 1, {3}, drew<0x12>, 1},
    {"the 2 also starts a 2-3-4", 28, "", "17'18'19..-1.6,18'19'20..-1.6,81'81..-1.9", 1, {3},
     drew<0x12>, 0},
    {"the 3 ends a 1-2-3", 28, "", STD_GROUPS, 1, {3}, drew<0x13>, 0},
    {"a concealed kong keeps the hand closed", 29, "18'18'18'18...4", PUNGS_PAIR, 1, {}, nullptr,
     1},
    {"a kong on a discard opens it", 29, "18'18'18'18.18.1.3", PUNGS_PAIR, 1, {}, nullptr, 0},
    {"a kong on a discard", 30, "18'18'18'18.18.1.3", PUNGS_PAIR, 1, {}, nullptr, 1},
    {"a laid-down pung", 30, "18'18'18.18.1.2", PUNGS_PAIR, 1, {}, nullptr, 0},
    {"characters and honours", 31, "", "17'18'19..-1.6,20'20'20..-1.7,65'65'65..-1.7,81'81..-1.9",
     1, {},
     nullptr, 1},
    {"characters only", 31, "", "17'18'19..-1.6,20'20'20..-1.7,23'23'23..-1.7,21'21..-1.9", 1, {},
     nullptr, 0},
    {"two suits and honours", 31, "", "17'18'19..-1.6,33'33'33..-1.7,65'65'65..-1.7,81'81..-1.9", 1,
     {},
     nullptr, 0},
    {"characters only, with a joker pair", 32, "",
     "17'18'19..-1.6,20'20'20..-1.7,23'23'23..-1.7,37'37..-1.11", 1, {}, nullptr, 1},
    {"bamboos with a pair of stand-ins", 32, "", "33'34'35..-1.6,36'36'36..-1.7,83'83..-1.9", 1, {},
     nullptr, 1},
    {"characters with a pair of stand-ins", 32, "", "17'18'19..-1.6,20'20'20..-1.7,83'83..-1.9", 1,
     {},
     nullptr, 0},
    {"characters and an honour pair", 32, "", "17'18'19..-1.6,20'20'20..-1.7,65'65..-1.9", 1, {},
     nullptr, 0},
    {"one group of one suit", 32, "", "17'17'18'18'19'19'20'20'21'21'22'22'23'23..-1.12", 6, {},
     nullptr, 0},
    {"one tile standing", 33, "", "17'17..-1.9", 1, {},
     [](CMahData& md) { md.sethands(0, {0x11}); }, 1},
    {"four tiles standing", 33, "", "17'17..-1.9", 1, {},
     [](CMahData& md) { md.sethands(0, {1, 2, 3, 4});},
     0},
    {"the last copy of 5", 37, "", "19'20'21..-1.6", 1, {2}, seen_fifteen<2>, 1},
    {"a copy of 5 still out", 37, "", "19'20'21..-1.6", 1, {2}, seen_fifteen<1>, 0},
    {"no flower", 38, "", STD_GROUPS, 1, {}, nullptr, 1},
    {"a flower", 38, "", STD_GROUPS, 1, {}, flowers<1>, 0},
    {"drawn after a flower", 40, "", STD_GROUPS, 1, {1, 3}, flowers<1>, 1},
    {"drawn after a flower, with none kept", 40, "", STD_GROUPS, 1, {1, 3}, nullptr, 0},
    {"drawn after a kong", 40, "", STD_GROUPS, 1, {7, 3}, flowers<1>, 0},
    {"the banker's first draw", 41, "", STD_GROUPS, 1, {3}, drew<0x11>, 1},
    {"a player's first draw", 41, "", STD_GROUPS, 1, {3},
     [](CMahData& md) {
       drew<0x11>(md);
       // drew leaves the banker alone, so seat 0 would still be the banker without this line and
       // the draw would count for id 41.
       md.setbanker(1);
     },
     0},
    {"the banker's draw after a discard", 41, "", STD_GROUPS, 1, {3},
     [](CMahData& md) {
       drew<0x11>(md);
       md.set_all_playeds({0x12});
     },
     0},
    {"the banker's first discard", 42, "", STD_GROUPS, 1, {2},
     [](CMahData& md) {
       won_on<0x11>(md);
       // The discarder of won_on is seat 1, so it has to be the banker here. Without this line the
       // row would equal the next one, which expects 0.
       md.setbanker(1);
     },
     1},
    {"a player's first discard", 42, "", STD_GROUPS, 1, {2}, won_on<0x11>, 0},
    {"the banker's discard after others", 42, "", STD_GROUPS, 1, {2},
     [](CMahData& md) {
       won_on<0x11>(md);
       md.setbanker(1);
       md.set_all_playeds({0x12});
     },
     0},
    {"a player's first draw", 43, "", STD_GROUPS, 1, {3}, took_as_player<1>, 1},
    {"a player's second draw", 43, "", STD_GROUPS, 1, {3}, took_as_player<2>, 0},
    {"the banker's first draw", 43, "", STD_GROUPS, 1, {3},
     [](CMahData& md) {
       took_as_player<1>(md);
       // Has to come after the helper, which makes seat 1 the banker.
       md.setbanker(0);
     },
     0},
    {"a player who never drew", 44, "", STD_GROUPS, 1, {2}, [](CMahData& md) { md.setbanker(1); },
     1},
    {"the banker who never drew", 44, "", STD_GROUPS, 1, {2}, nullptr, 0},
    {"a player who drew", 44, "", STD_GROUPS, 1, {3}, took_as_player<1>, 0},
    {"eight true pairs", 45, "", "17'17..-1.9,18'18..-1.9,21..-1.13", 3, {}, nullptr, 1},
    {"a joker in a pair", 45, "", "17'37..-1.9=17'17,18'18..-1.9,21..-1.13", 3, {}, nullptr, 0},
    {"true pairs of seven", 45, "", "17'17..-1.9,18'18..-1.9", 2, {}, nullptr, 0},
    {"a joker in a pair", 46, "", "17'37..-1.9=17'17,18'18..-1.9,21..-1.13", 3, {}, nullptr, 1},
    {"eight true pairs", 46, "", "17'17..-1.9,18'18..-1.9,21..-1.13", 3, {}, nullptr, 0},
    {"a joker in a pair of seven", 46, "", "17'37..-1.9=17'17,18'18..-1.9", 2, {}, nullptr, 0},
    {"jokers standing for themselves", 47, "", "33'34'35..-1.6,36'37'38..-1.6,37'37..-1.9", 1, {},
     stand_jokers<3>, 1},
    {"a joker standing for another tile", 47, "", "33'34'35..-1.6,36'37'38..-1.6,17'37..-1.9=17'17",
     1, {},
     stand_jokers<3>, 0},
    {"no standing joker", 47, "", "33'34'35..-1.6,36'37'38..-1.6,37'37..-1.9", 1, {}, nullptr, 0},
    {"no standing joker", 48, "", STD_GROUPS, 1, {}, nullptr, 1},
    {"one standing joker", 48, "", STD_GROUPS, 1, {}, stand_jokers<1>, 0},
    {"one standing joker", 49, "", STD_GROUPS, 1, {}, stand_jokers<1>, 1},
    {"two standing jokers", 49, "", STD_GROUPS, 1, {}, stand_jokers<2>, 0},
    {"two standing jokers", 50, "", STD_GROUPS, 1, {}, stand_jokers<2>, 1},
    {"three standing jokers", 50, "", STD_GROUPS, 1, {}, stand_jokers<3>, 0},
    {"three standing jokers", 51, "", STD_GROUPS, 1, {}, stand_jokers<3>, 1},
    {"one standing joker", 51, "", STD_GROUPS, 1, {}, stand_jokers<1>, 0},
    {"drawn as the wall runs out", 52, "", STD_GROUPS, 1, {3}, wall_of<14>, 1},
    {"drawn with a tile to spare", 52, "", STD_GROUPS, 1, {3}, wall_of<15>, 0},
    {"the last discard is no draw", 52, "", STD_GROUPS, 1, {2}, wall_of<14>, 0},
    {"won on the discard after the last draw", 53, "", STD_GROUPS, 1, {2}, wall_of<14>, 1},
    {"won on a discard with a tile to spare", 53, "", STD_GROUPS, 1, {2}, wall_of<15>, 0},
    {"the last draw is no discard", 53, "", STD_GROUPS, 1, {3}, wall_of<14>, 0},
};

// The drawn tile pairs a joker: the groups of 54-57 and 60.
#define BAOTOU_GROUPS \
  "17'18'19..-1.6,33'33'33..-1.7," \
  "49'50'51..-1.6,65'65'65..-1.7,68'37..-1.9=68'68"

// The number of discarded jokers has to match exactly: one for 54, three for 56 and four for 57,
// and the rows with a joker more or less expect 0. Id 60 looks at the state before the draw
// instead: 8 then 3 counts, 2 then 3 does not. Id 118 counts for each hand shown, even one of type
// 0 without groups.
const FanCase kJokerCases[] = {
    {"one joker discarded", 54, "", BAOTOU_GROUPS, 1, {3}, pairs_joker<1>, 1},
    {"two jokers discarded", 54, "", BAOTOU_GROUPS, 1, {3}, pairs_joker<2>, 0},
    {"no joker pairing the draw", 54, "", STD_GROUPS, 1, {3}, pairs_joker<1>, 0},
    {"three jokers discarded", 56, "", BAOTOU_GROUPS, 1, {3}, pairs_joker<3>, 1},
    {"four jokers discarded", 56, "", BAOTOU_GROUPS, 1, {3}, pairs_joker<4>, 0},
    {"four jokers discarded", 57, "", BAOTOU_GROUPS, 1, {3}, pairs_joker<4>, 1},
    {"three jokers discarded", 57, "", BAOTOU_GROUPS, 1, {3}, pairs_joker<3>, 0},
    {"a kong, then the draw pairing a joker", 60, "", BAOTOU_GROUPS, 1, {8, 3}, pairs_joker<0>, 1},
    {"a discard, then the draw pairing a joker", 60, "", BAOTOU_GROUPS, 1, {2, 3}, pairs_joker<0>,
     0},
    {"a kong, then a draw pairing nothing", 60, "", STD_GROUPS, 1, {8, 3}, pairs_joker<0>, 0},
    // The kong lies 33 steps back, beyond the 30 the table keeps.
    {"four rounds of joker discards after a kong", 61, "", BAOTOU_GROUPS, 1,
     [] {
       // A 6, thirty-one 2s and a 3 make 33 states. The newest 30 are twenty-nine 2s and the 3, so
       // the 6 has dropped out and id 61 answers 0 in spite of the four discarded jokers.
       MAHS states{6};
       states.insert(states.end(), 31, 2);
       states.push_back(3);
       return states;
     }(),
     pairs_joker<4>, 0},
    {"a standard hand", 118, "", STD_GROUPS, 1, {}, nullptr, 1},
    {"seven pairs", 118, "", "17'17..-1.9", 2, {}, nullptr, 1},
    {"no group at all", 118, "", "", 0, {}, nullptr, 1},
};

template <class Info>
std::string case_name(const Info& info) {
  // GoogleTest accepts only letters, digits and underscores in a parameter's name and wants each
  // name once. The first row becomes 5_four_laid_down_kongs_0; the index keeps names distinct even
  // if two rows share id and text.
  std::string name = std::to_string(info.param.id) + "_" + info.param.what;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name + "_" + std::to_string(info.index);
}

// The laid-out table with seat 0 under test.
class FanTable : public ::testing::Test {
 protected:
  FanTable() { rules.open_joker(J); }

  // Sets the table up for the case and answers its decomposition.
  TSEPHAND deal(const FanCase& c) {
    CMahData& md = *rules.md;
    md.setcombs(0, melds_of(c.melds));
    // addstate appends, so a test that deals more than once has to clear the states in between.
    for (const unsigned char state : c.states) md.addstate(state);
    if (c.facts != nullptr) c.facts(md);
    // deal only returns the decomposition. It reaches the engine through initvar, which evaluate
    // or the test itself has to call.
    TSEPHAND d;
    d.type = c.type;
    d.combs = melds_of(c.groups);
    return d;
  }

  // The evaluator of the id from the pool, run on d from a fresh initvar.
  short evaluate(int id, const TSEPHAND& d, bool trial) {
    // Loads d afresh, so melds rewritten by an earlier run that was no trial do not carry over.
    rules.mf->initvar(0, d);
    _IsFanType* f = create_fan_func(id);
    EXPECT_NE(f, nullptr) << id;
    // An ASSERT macro cannot be used in a function that returns a value, hence this way out; no
    // row expects -1.
    if (f == nullptr) return -1;
    // The evaluator works on what it is given here, so init has to precede the call. The value is
    // taken before the evaluator goes back to the pool.
    f->init(rules.mf);
    const short value = (*f)(0, trial);
    release_fan_func(f);
    return value;
  }

  RulesTable rules{";"};
};

class FanCaseTest : public FanTable, public ::testing::WithParamInterface<FanCase> {};

}  // namespace

TEST_P(FanCaseTest, CountsTheFanInTrialAndInASingleTest) {
  const FanCase& c = GetParam();
  const TSEPHAND d = deal(c);
  EXPECT_EQ(evaluate(c.id, d, true), c.expected);
  // The same count is now asked for by id through the engine instead of from the evaluator
  // directly, and this query gets a freshly loaded decomposition too.
  rules.mf->initvar(0, d);
  EXPECT_EQ(rules.mf->is_fan_type(c.id), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FanCaseTest, ::testing::ValuesIn(kCases),
                         case_name<::testing::TestParamInfo<FanCase>>);
INSTANTIATE_TEST_SUITE_P(Jokers, FanCaseTest, ::testing::ValuesIn(kJokerCases),
                         case_name<::testing::TestParamInfo<FanCase>>);

namespace {

// The kinds of a meld list, in order.
std::vector<int> kinds_of(const COMBS& melds) {
  std::vector<int> kinds;
  for (const TCOMB& comb : melds) kinds.push_back(comb.kind);
  return kinds;
}

// The three jokers start out read as 17'17'17 and the joker pair as 18'18, neither of them
// honours. Id 11 still counts, and its single test rewrites the three to 65'65'65.
#define JOKER_HONOURS \
  "65'65'65..-1.7,37'37'37..-1.10=17'17'17," \
  "81'81'81..-1.7,82'82'82..-1.7,37'37..-1.11=18'18"
// The joker pung already reads as 49'49'49, so a rewrite changes its kind from 10 to 7 but not its
// reading. It has to stay second in the list, as in JOKER_HONOURS, because the write-back test
// looks at index 1.
#define JOKER_PUNGS \
  "17'17'17..-1.7,37'37'37..-1.10=49'49'49," \
  "33'33'33..-1.7,65'65'65..-1.7,81'81..-1.9"

struct WriteBackCase {
  const char* what;
  int id;
  const char* groups;
  std::vector<int> kinds_after;  // of the unfixed melds after a single test
  const char* valmahs_after;     // of the first joker group after a single test
};

void PrintTo(const WriteBackCase& c, std::ostream* os) { *os << c.id << " " << c.what; }

// Kinds 10 and 11 turn into 7 and 9, so the joker groups end up with the kinds of an ordinary pung
// and pair.
const WriteBackCase kWriteBacks[] = {
    {"honours with joker groups", 11, JOKER_HONOURS, {7, 7, 7, 7, 9}, "65'65'65"},
    {"concealed pungs with a joker pung", 12, JOKER_PUNGS, {7, 7, 7, 7, 9}, "49'49'49"},
};

class WriteBackTest : public FanTable, public ::testing::WithParamInterface<WriteBackCase> {};

}  // namespace

TEST_P(WriteBackTest, RewritesTheJokerGroupsOnlyInASingleTest) {
  const WriteBackCase& c = GetParam();
  const TSEPHAND d = deal({c.what, c.id, "", c.groups, 1, {3}, drew<0x51>, 1});
  ASSERT_EQ(evaluate(c.id, d, true), 1);
  // A trial answers the same count but must leave the kinds and readings of the melds as dealt.
  EXPECT_EQ(rules.mf->getunfixes(), d.combs);
  EXPECT_EQ(kinds_of(rules.mf->getunfixes()), kinds_of(d.combs));
  EXPECT_EQ(rules.mf->getunfixes()[1].valmahs, d.combs[1].valmahs);

  ASSERT_EQ(evaluate(c.id, d, false), 1);
  const COMBS& after = rules.mf->getunfixes();
  EXPECT_EQ(kinds_of(after), c.kinds_after);
  ASSERT_EQ(after.size(), d.combs.size());
  EXPECT_EQ(CMahBaseFunc::mahs_s(after[1].valmahs), c.valmahs_after);
  // The tiles of the group remain three jokers; only its kind and reading may be rewritten.
  EXPECT_EQ(after[1].mahs, MAHS(3, J));
  EXPECT_TRUE(rules.mf->getfixes().empty());

  // The single test through the engine leaves the same melds behind.
  rules.mf->initvar(0, d);
  EXPECT_EQ(rules.mf->is_fan_type(c.id), 1);
  EXPECT_EQ(kinds_of(rules.mf->getunfixes()), c.kinds_after);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, WriteBackTest, ::testing::ValuesIn(kWriteBacks),
                         case_name<::testing::TestParamInfo<WriteBackCase>>);

TEST_F(FanTable, AFixedJokerGroupIsNoHonourGroup) {
  const TSEPHAND d = deal(
      {"", 11, "", "65'65'65..-1.7,81'81'81..-1.7,82'82'82..-1.7,66'66..-1.9", 1, {}, nullptr, 1});
  rules.mf->initvar(0, d);
  // Put in after initvar, straight on the engine and not through deal. The other groups are all
  // honours, so the fixed one decides: jokers fixed as 17'17'17 spoil the fan, and 67'67'67 in
  // their place lets it count.
  rules.mf->setfixes(melds_of("37'37'37..-1.10=17'17'17"));
  EXPECT_EQ(rules.mf->is_fan_type(11), 0);
  rules.mf->setfixes(melds_of("67'67'67..-1.7"));
  EXPECT_EQ(rules.mf->is_fan_type(11), 1);
  EXPECT_EQ(rules.mf->getfixes().size(), 1u);
}

namespace {

// Records how many pungs in the hand it sees, and never applies.
class PungProbe : public _IsFanType {
 public:
  // Only a reference is kept, so the vector has to outlive the probe.
  PungProbe(int id, std::vector<short>& seen) : id(id), seen(seen) {}
  int getid() const override { return id; }
  short operator()(short, bool) override {
    // Asks for one kind only, so a joker pung of kind 10 is not counted until a fan has rewritten
    // it to 7.
    seen.push_back(getmf()->get_comb_cnt(short{TCOMB::KIND_SEP_PUNG}));
    return 0;
  }

 private:
  const int id;
  std::vector<short>& seen;
};

}  // namespace

TEST_F(FanTable, AllPungsMakeTheJokerPungAPungForTheLaterFans) {
  const TSEPHAND d = deal({"", 23, "", JOKER_PUNGS, 1, {}, nullptr, 1});
  std::vector<short> seen;
  {
    // A separate engine on the same table and rules, so the probes do not get into the fixture's
    // engine. seen is declared outside this block and so outlives the engine and its probes.
    CMahFan mf;
    mf.init(rules.md, rules.mr);
    mf.set_fan_fan_flag(1);  // every pair of fans may be scored together
    // The test rests on the order of adding: one probe before 23 and one after it. JOKER_PUNGS has
    // three groups of kind 7 and one of kind 10, so the first probe sees 3; 23 then rewrites the
    // joker pung, and the second sees 4.
    mf.addfan(9001, "", 1);
    mf.add_fan_func(9001, new PungProbe(9001, seen));
    mf.addfan(23, "", 1);
    mf.addfan(9002, "", 1);
    mf.add_fan_func(9002, new PungProbe(9002, seen));
    mf.initvar(0, d);
    FANCNTS fans;
    long points = 0;
    mf.testfan(fans, points);
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_EQ(fans[0].id, 23);
    EXPECT_EQ(seen, (std::vector<short>{3, 4}));
    EXPECT_EQ(kinds_of(mf.getunfixes()), (std::vector<int>{7, 7, 7, 7, 9}));
    // Until the next decomposition is set up.
    mf.initvar(0, d);
    EXPECT_EQ(kinds_of(mf.getunfixes()), kinds_of(d.combs));
  }
  // A single test rewrites the group as well.
  rules.mf->initvar(0, d);
  EXPECT_EQ(rules.mf->is_fan_type(23), 1);
  EXPECT_EQ(kinds_of(rules.mf->getunfixes()), (std::vector<int>{7, 7, 7, 7, 9}));
}

namespace {

// Decompositions of every shape the evaluators meet.
struct SweepHand {
  const char* melds;
  const char* groups;
  short type;
};

// The sweep checks bounds and not exact counts, so a hand here needs no expected value. The types
// are 0 to 5 and 8, with laid-down kongs, joker groups and an empty decomposition among them.
const SweepHand kSweep[] = {
    {"", STD_GROUPS, 1},
    {"17'17'17'17.17.1.3,18'18'18'18...4,19'19'19'19.19.2.5", "65'65'65..-1.7,81'81..-1.9", 1},
    {"", "17'17..-1.9,18'18..-1.9,19'19..-1.9,20'20..-1.9,21'21..-1.9,22'22..-1.9,37'37..-1.11", 2},
    {"", "17'17..-1.9,17'37..-1.9=17'17,21..-1.13", 3},
    {"", "17'20'23'34'37'40'51'54'57'65'66'67'68'81..-1.12", 4},
    {"", "17'20'23..-1.12,34'37'40..-1.12,51'54'57..-1.12,65'66'67'68'81..-1.12", 5},
    {"", "17'25'33'41'49'57'65'66'67'68'81'82'83'83..-1.12", 8},
    {"", JOKER_PUNGS, 1},
    {"", JOKER_HONOURS, 1},
    {"", "", 0},
};

// An id fits here only if its count stays between 0 and 4 on all the sweep hands. Id 25 reaches
// the upper bound on the hand with three kongs: 1 + 2 + 1.
const int kIds[] = {5,  6,  7,  8,  11, 12, 13, 15, 16, 17, 19, 21, 22, 23, 24,
                    25, 26, 27, 28, 29, 30, 31, 32, 33, 37, 38, 40, 41, 42, 43,
                    44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 57, 60, 118};

}  // namespace

TEST_F(FanTable, EveryEvaluatorRunsOnEveryShapeOfHand) {
  for (const int id : kIds) {
    _IsFanType* f = create_fan_func(id);
    ASSERT_NE(f, nullptr) << id;
    EXPECT_EQ(f->getid(), id);
    release_fan_func(f);
  }
  // The win counts as a discard with 2 and as a draw with 3, while the facts stay those of drawing
  // 0x44.
  for (const unsigned char state : {2, 3}) {
    for (const SweepHand& hand : kSweep) {
      const TSEPHAND d =
          deal({"", 0, hand.melds, hand.groups, hand.type, {state}, pairs_joker<2>, 0});
      for (const int id : kIds) {
        for (const bool trial : {true, false}) {
          const short value = evaluate(id, d, trial);
          EXPECT_GE(value, 0) << id << " on " << hand.groups;
          EXPECT_LE(value, 4) << id << " on " << hand.groups;
        }
      }
      EXPECT_EQ(evaluate(118, d, true), 1) << hand.groups;
      // Hard and soft eight pairs exclude each other, and need eight pairs.
      const short hard = evaluate(45, d, true);
      const short soft = evaluate(46, d, true);
      // Id 45 wants pairs without a joker and id 46 a joker in one of them: the type 3 hand, with
      // 17'37 read as 17'17, should give 0 and 1.
      EXPECT_LT(hard + soft, 2) << hand.groups;
      if (hand.type != 3) {
        EXPECT_EQ(hard + soft, 0) << hand.groups;
      }
      // deal appends its state, so without this the states of earlier hands would pile up before
      // the next one, where evaluators that look back could meet them.
      rules.md->clearstates();
    }
  }
}
