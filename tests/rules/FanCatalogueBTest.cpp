// The second set of generic fan evaluators on small decompositions under
// this ruleset's table data, rule object and fan engine: each evaluator applying and failing on a
// near miss, the counts, the seat facts they read, and a sweep over the
// kinds of decomposition.
#include "rules/CMFTRecycMng.h"
#include "rules/TACTIONDATA.h"
#include "rules/fans/FanMeldScans.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "tests/rules/RulesTable.h"
#include "tests/rules/RulesPrinters.h"

namespace {

// One decomposition under test: the seat's laid-down melds and the groups,
// in the meld-list text form; the latest step (2 a discard by the next
// seat, 3 the seat's own draw) with its winning tile; the seat's standing
// tiles without that tile, in the tile-list text form.
struct FanCase {
  // The label is printed by PrintTo and becomes part of the test name. It may repeat across ids,
  // as "two concealed kongs" does for 94 and 106, because the name also carries the id and the
  // index.
  const char* what;
  // Number of the evaluator, given to create_fan_func for the direct call and to is_fan_type for
  // the lookup through the rule object. Rows that only feed deal can hold any value here, since
  // deal doesn't read it.
  int id;
  // This is a count and not a yes or no; zero means the fan does not apply. For 71, pungs of 18,
  // 19, 20 and 21 hold two runs of three, 18 to 20 and 19 to 21, so the row expects 2.
  short expect;
  // Tiles are decimal codes joined by apostrophes, and the last number is the kind: 6 a chow, 7 a
  // pung, 9 a pair, 10 three jokers, 11 a joker pair, 12 a whole-hand meld. Codes 17 to 25, 33 to
  // 41 and 49 to 57 are ranks one to nine of the three suits, 65 to 68 the winds and 81 to 83 the
  // dragons, so the low four bits give the rank: 35 is 0x23, a three. Code 83 also stands for a
  // joker, and then the kind tells a pung (7) from three jokers (10).
  const char* groups;
  // Laid-down melds use kinds 1 to 5: a chow, a pung, a kong on a discard, a concealed kong and an
  // added kong. They are stored with the seat and are not repeated in groups, so a row's full set
  // of melds is the two lists together.
  const char* laid = "";
  // Becomes the decomposition's type: 1 a standard hand, 2 seven pairs, 5 a knitted hand, 6 a
  // knitted straight. Evaluators depend on it apart from the tiles: the same fourteen tiles count
  // for 68 and 81 under 5 but not under 6.
  short sep = 1;
  // Chooses the branch in deal that places the winning tile, and is also recorded as the table's
  // latest state. The fans for a drawn win and for a win on a discard differ in this value alone,
  // as the two rows for 116 show.
  unsigned char step = TACTIONDATA::STATE_PLAYED;
  // Thirteen tiles when no meld takes any away, ten beside one concealed kong. The winning tile
  // must stay out, because it is stored separately and would otherwise be there twice.
  const char* hands = "";
  // Written in hex, while the text lists are decimal: 0x15 is tile 21, the five of the first suit,
  // and 0x44 is tile 68. Rows whose fan does not look at the winning tile leave it at zero.
  unsigned char won = 0;
  // The seat's own wind follows from its distance after the banker, wrapping at four. With banker
  // 2, seat 3 is one step on and holds 66, seat 0 is two steps on and holds 67, seat 1 is three
  // steps on and holds 68, and seat 2 itself holds 65.
  short seat = 0;
  // With the default of 0 and the default seat 0, the seat under test is the banker, so its own
  // wind is 65 unless a row says otherwise.
  short banker = 0;
  // The prevailing wind as a tile code, not an index: 0x41 is 65 and 0x42 is 66. The rows for 100
  // set it to 0x42, so a pung of 66 counts and one of 65 does not.
  unsigned char quan = 0x41;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// FanCase. Without it a failing case would be shown as raw bytes, pointers included.
void PrintTo(const FanCase& c, std::ostream* os) { *os << c.id << " " << c.what; }

// Most ids have a hand that applies beside one that misses by a single feature, so a failure
// points to the condition that changed. Some rows check how a count is built. For 103, tile 17
// appears in a chow and a pung and tile 18 in two chows and the pair, four copies each, which
// gives 2. For 112, the pungs of 17, 25 and 65 and the kong of 81 give 4, and the pair adds
// nothing. The position of a row is part of its test name, so inserting one renames those after
// it.
const FanCase kCases[] = {
    {.what = "four wind pungs", .id = 1, .expect = 1,
     .groups = "65'65'65..-1.7,66'66'66..-1.7,67'67'67..-1.7,68'68'68..-1.7,17'17..-1.9"},
    {.what = "three wind pungs and a kong", .id = 1, .expect = 1,
     .groups = "65'65'65..-1.7,66'66'66..-1.7,67'67'67..-1.7,81'81..-1.9",
     .laid = "68'68'68'68..-1.4"},
    {.what = "three wind pungs and a wind pair", .id = 1, .expect = 0,
     .groups = "65'65'65..-1.7,66'66'66..-1.7,67'67'67..-1.7,17'18'19..-1.6,68'68..-1.9"},
    {.what = "three dragon pungs", .id = 2, .expect = 1,
     .groups = "81'81'81..-1.7,82'82'82..-1.7,83'83'83..-1.7,17'18'19..-1.6,34'34..-1.9"},
    {.what = "two dragon pungs and a dragon pair", .id = 2, .expect = 0,
     .groups = "81'81'81..-1.7,82'82'82..-1.7,17'18'19..-1.6,33'34'35..-1.6,83'83..-1.9"},
    {.what = "all green", .id = 3, .expect = 1,
     .groups = "34'35'36..-1.6,34'35'36..-1.6,38'38'38..-1.7,40'40'40..-1.7,82'82..-1.9"},
    {.what = "green seven pairs", .id = 3, .expect = 0,
     .groups = "34'34..-1.9,35'35..-1.9,36'36..-1.9,38'38..-1.9,40'40..-1.9,82'82..-1.9,34'34..-1.9",
     .sep = 2},
    {.what = "green but one", .id = 3, .expect = 0,
     .groups = "34'35'36..-1.6,38'38'38..-1.7,40'40'40..-1.7,82'82'82..-1.7,37'37..-1.9"},
    {.what = "nine gates in characters", .id = 4, .expect = 1,
     .groups = "17'17'17..-1.7,18'19'20..-1.6,21'21..-1.9,22'23'24..-1.6,25'25'25..-1.7",
     .hands = "17'17'17'18'19'20'21'22'23'24'25'25'25", .won = 0x15},
    {.what = "nine gates in bamboos", .id = 4, .expect = 1,
     .groups = "33'33'33..-1.7,34'35'36..-1.6,37'37..-1.9,38'39'40..-1.6,41'41'41..-1.7",
     .hands = "33'33'33'34'35'36'37'38'39'40'41'41'41", .won = 0x25},
    {.what = "nine gates short of a nine", .id = 4, .expect = 0,
     .groups = "17'17'17..-1.7,18'19'20..-1.6,21'21..-1.9,22'23'24..-1.6,23'24'25..-1.6",
     .hands = "17'17'17'18'19'20'21'22'23'24'24'25'25", .won = 0x15},
    {.what = "nine gates after a laid-down meld", .id = 4, .expect = 0,
     .groups = "18'19'20..-1.6,21'21..-1.9,22'23'24..-1.6,25'25'25..-1.7",
     .laid = "17'17'17..-1.2",
     .hands = "18'19'20'21'22'23'24'25'25'25", .won = 0x15},
    {.what = "nine gates with no winning tile", .id = 4, .expect = 0,
     .groups = "17'17'17..-1.7,18'19'20..-1.6,21'21..-1.9,22'23'24..-1.6,25'25'25..-1.7",
     .step = 9, .hands = "17'17'17'18'19'20'21'22'23'24'25'25'25", .won = 0x15},
    {.what = "nine gates won on an honour", .id = 4, .expect = 0,
     .groups = "17'17'17..-1.7,18'19'20..-1.6,21'22'23..-1.6,23'24'25..-1.6,25'25'25..-1.7",
     .hands = "17'17'17'18'19'20'21'22'23'24'25'25'25", .won = 0x41},
    {.what = "nine gates with a joker for the eight", .id = 4, .expect = 0,
     .groups = "17'17'17..-1.7,18'19'20..-1.6,21'21..-1.9,22'23'24..-1.6,25'25'25..-1.7",
     .hands = "17'17'17'18'19'20'21'22'23'83'25'25'25", .won = 0x15},
    {.what = "little four winds", .id = 9, .expect = 1,
     .groups = "65'65'65..-1.7,66'66'66..-1.7,67'67'67..-1.7,68'68..-1.9,17'18'19..-1.6"},
    {.what = "little four winds with a kong", .id = 9, .expect = 1,
     .groups = "65'65'65..-1.7,67'67'67..-1.7,68'68..-1.9,17'18'19..-1.6",
     .laid = "66'66'66'66..-1.4"},
    {.what = "two wind pungs and a wind pair", .id = 9, .expect = 0,
     .groups = "65'65'65..-1.7,66'66'66..-1.7,68'68..-1.9,17'18'19..-1.6,33'34'35..-1.6"},
    {.what = "two wind pungs, three jokers and a wind pair", .id = 9, .expect = 0,
     .groups = "65'65'65..-1.7,66'66'66..-1.7,83'83'83..-1.10,68'68..-1.9,17'18'19..-1.6"},
    {.what = "little three dragons", .id = 10, .expect = 1,
     .groups = "81'81'81..-1.7,82'82'82..-1.7,83'83..-1.9,17'18'19..-1.6,33'34'35..-1.6"},
    {.what = "one dragon pung and a dragon pair", .id = 10, .expect = 0,
     .groups = "81'81'81..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,82'82..-1.9"},
    {.what = "knitted straight hand", .id = 18, .expect = 1,
     .groups = "17'20'23'34'37'40'51'54'57'18'21'24'35'38..-1.12",
     .sep = 6},
    {.what = "knitted hand with five honours", .id = 18, .expect = 1,
     .groups = "17'20'23'34'37'40'51'54'57'65'66'67'68'81..-1.12",
     .sep = 5},
    {.what = "knitted hand with seven honours", .id = 18, .expect = 0,
     .groups = "17'20'23'34'37'65'66'67'68'81'82'83'54'57..-1.12",
     .sep = 5},
    {.what = "standard hand", .id = 18, .expect = 0,
     .groups = "17'18'19..-1.6,36'37'38..-1.6,55'56'57..-1.6,65'65'65..-1.7,81'81..-1.9"},
    {.what = "four identical chows", .id = 63, .expect = 1,
     .groups = "18'19'20..-1.6,18'19'20..-1.6,18'19'20..-1.6,18'19'20..-1.6,51'51..-1.9"},
    {.what = "three identical chows", .id = 63, .expect = 0,
     .groups = "18'19'20..-1.6,18'19'20..-1.6,18'19'20..-1.6,65'65'65..-1.7,51'51..-1.9"},
    {.what = "three identical chows and three jokers", .id = 63, .expect = 0,
     .groups = "18'19'20..-1.6,18'19'20..-1.6,18'19'20..-1.6,83'83'83..-1.10,51'51..-1.9"},
    {.what = "four stepped pungs", .id = 64, .expect = 1,
     .groups = "18'18'18..-1.7,19'19'19..-1.7,20'20'20..-1.7,21'21'21..-1.7,51'51..-1.9"},
    {.what = "four stepped pungs with a kong", .id = 64, .expect = 1,
     .groups = "18'18'18..-1.7,20'20'20..-1.7,21'21'21..-1.7,51'51..-1.9",
     .laid = "19'19'19'19..-1.3"},
    {.what = "four pungs with a gap", .id = 64, .expect = 0,
     .groups = "18'18'18..-1.7,19'19'19..-1.7,20'20'20..-1.7,22'22'22..-1.7,51'51..-1.9"},
    {.what = "four chows stepped by one", .id = 65, .expect = 1,
     .groups = "17'18'19..-1.6,18'19'20..-1.6,19'20'21..-1.6,20'21'22..-1.6,51'51..-1.9"},
    {.what = "four chows stepped by two", .id = 65, .expect = 1,
     .groups = "17'18'19..-1.6,19'20'21..-1.6,21'22'23..-1.6,23'24'25..-1.6,51'51..-1.9"},
    {.what = "four chows with a gap", .id = 65, .expect = 0,
     .groups = "17'18'19..-1.6,18'19'20..-1.6,19'20'21..-1.6,21'22'23..-1.6,51'51..-1.9"},
    {.what = "three kongs", .id = 66, .expect = 1,
     .groups = "65'65'65..-1.7,81'81..-1.9",
     .laid = "17'17'17'17..-1.3,34'34'34'34..-1.4,51'51'51'51..-1.5"},
    {.what = "two kongs", .id = 66, .expect = 0,
     .groups = "33'34'35..-1.6,49'49'49..-1.7,81'81..-1.9",
     .laid = "17'17'17'17..-1.3,34'34'34'34..-1.4"},
    {.what = "terminals and honours", .id = 67, .expect = 1,
     .groups = "17'17'17..-1.7,25'25'25..-1.7,65'65'65..-1.7,81'81'81..-1.7,41'41..-1.9"},
    {.what = "honours only", .id = 67, .expect = 0,
     .groups = "65'65'65..-1.7,66'66'66..-1.7,67'67'67..-1.7,81'81'81..-1.7,82'82..-1.9"},
    {.what = "terminals, honours and a chow", .id = 67, .expect = 0,
     .groups = "23'24'25..-1.6,25'25'25..-1.7,65'65'65..-1.7,81'81'81..-1.7,41'41..-1.9"},
    {.what = "even pungs", .id = 69, .expect = 1,
     .groups = "18'18'18..-1.7,36'36'36..-1.7,54'54'54..-1.7,24'24'24..-1.7,34'34..-1.9"},
    {.what = "even pungs and an odd one", .id = 69, .expect = 0,
     .groups = "18'18'18..-1.7,36'36'36..-1.7,54'54'54..-1.7,19'19'19..-1.7,34'34..-1.9"},
    {.what = "even pungs and a chow", .id = 69, .expect = 0,
     .groups = "18'18'18..-1.7,36'36'36..-1.7,36'37'38..-1.6,24'24'24..-1.7,34'34..-1.9"},
    {.what = "three stepped pungs", .id = 71, .expect = 1,
     .groups = "18'18'18..-1.7,19'19'19..-1.7,20'20'20..-1.7,49'50'51..-1.6,34'34..-1.9"},
    {.what = "four stepped pungs count two", .id = 71, .expect = 2,
     .groups = "18'18'18..-1.7,19'19'19..-1.7,20'20'20..-1.7,21'21'21..-1.7,51'51..-1.9"},
    {.what = "three pungs with a gap", .id = 71, .expect = 0,
     .groups = "18'18'18..-1.7,19'19'19..-1.7,21'21'21..-1.7,49'50'51..-1.6,34'34..-1.9"},
    {.what = "seven honours knitted", .id = 68, .expect = 1,
     .groups = "17'20'23'34'37'40'51'65'66'67'68'81'82'83..-1.12",
     .sep = 5, .hands = "17'20'23'34'37'40'51'65'66'67'68'81'82", .won = 0x53},
    {.what = "six honours knitted", .id = 68, .expect = 0,
     .groups = "17'20'23'34'37'40'51'54'65'66'67'68'81'82..-1.12",
     .sep = 5, .hands = "17'20'23'34'37'40'51'65'66'67'68'81'82", .won = 0x36},
    {.what = "seven honours, not knitted", .id = 68, .expect = 0,
     .groups = "17'20'23'34'37'40'51'65'66'67'68'81'82'83..-1.12",
     .sep = 6, .hands = "17'20'23'34'37'40'51'65'66'67'68'81'82", .won = 0x53},
    {.what = "knitted", .id = 81, .expect = 1,
     .groups = "17'20'23'34'37'40'51'65'66'67'68'81'82'83..-1.12",
     .sep = 5, .hands = "17'20'23'34'37'40'51'65'66'67'68'81'82", .won = 0x53},
    {.what = "knitted straight", .id = 81, .expect = 0,
     .groups = "17'20'23'34'37'40'51'65'66'67'68'81'82'83..-1.12",
     .sep = 6, .hands = "17'20'23'34'37'40'51'65'66'67'68'81'82", .won = 0x53},
    {.what = "upper tiles", .id = 72, .expect = 1,
     .groups = "23'24'25..-1.6,40'40'40..-1.7,57'57'57..-1.7,55'56'57..-1.6,25'25..-1.9"},
    {.what = "upper tiles and a six", .id = 72, .expect = 0,
     .groups = "22'23'24..-1.6,40'40'40..-1.7,57'57'57..-1.7,55'56'57..-1.6,25'25..-1.9"},
    {.what = "middle tiles", .id = 73, .expect = 1,
     .groups = "20'21'22..-1.6,37'37'37..-1.7,54'54'54..-1.7,36'37'38..-1.6,53'53..-1.9"},
    {.what = "middle tiles and a three", .id = 73, .expect = 0,
     .groups = "19'20'21..-1.6,37'37'37..-1.7,54'54'54..-1.7,36'37'38..-1.6,53'53..-1.9"},
    {.what = "lower tiles", .id = 74, .expect = 1,
     .groups = "17'18'19..-1.6,34'34'34..-1.7,51'51'51..-1.7,33'34'35..-1.6,19'19..-1.9"},
    {.what = "lower tiles and a four", .id = 74, .expect = 0,
     .groups = "18'19'20..-1.6,34'34'34..-1.7,51'51'51..-1.7,33'34'35..-1.6,19'19..-1.9"},
    {.what = "three chows stepped by one", .id = 77, .expect = 1,
     .groups = "17'18'19..-1.6,18'19'20..-1.6,19'20'21..-1.6,49'49'49..-1.7,34'34..-1.9"},
    {.what = "three chows stepped by two", .id = 77, .expect = 1,
     .groups = "17'18'19..-1.6,19'20'21..-1.6,21'22'23..-1.6,49'49'49..-1.7,34'34..-1.9"},
    {.what = "three chows unevenly stepped", .id = 77, .expect = 0,
     .groups = "17'18'19..-1.6,18'19'20..-1.6,20'21'22..-1.6,49'49'49..-1.7,34'34..-1.9"},
    {.what = "a five in every meld", .id = 78, .expect = 1,
     .groups = "19'20'21..-1.6,53'54'55..-1.6,21'21'21..-1.7,37'38'39..-1.6,53'53..-1.9"},
    {.what = "a meld without a five", .id = 78, .expect = 0,
     .groups = "19'20'21..-1.6,53'54'55..-1.6,21'21'21..-1.7,38'39'40..-1.6,53'53..-1.9"},
    {.what = "one whole-hand meld with fives", .id = 78, .expect = 0,
     .groups = "21'21'37'37'53'53'21'37'53'21'37'53'21'37..-1.12",
     .sep = 4},
    {.what = "three pungs of one rank", .id = 79, .expect = 1,
     .groups = "19'19'19..-1.7,35'35'35..-1.7,51'51'51..-1.7,17'18'19..-1.6,68'68..-1.9"},
    {.what = "three of one rank with a kong", .id = 79, .expect = 1,
     .groups = "19'19'19..-1.7,35'35'35..-1.7,17'18'19..-1.6,68'68..-1.9",
     .laid = "51'51'51'51..-1.3"},
    {.what = "two pungs of one rank", .id = 79, .expect = 0,
     .groups = "19'19'19..-1.7,35'35'35..-1.7,49'50'51..-1.6,17'18'19..-1.6,68'68..-1.9"},
    {.what = "three concealed pungs", .id = 80, .expect = 1,
     .groups = "17'17'17..-1.7,34'34'34..-1.7,20'21'22..-1.6,68'68..-1.9",
     .laid = "51'51'51'51..-1.4"},
    {.what = "two concealed pungs and a laid-down pung", .id = 80, .expect = 0,
     .groups = "17'17'17..-1.7,34'34'34..-1.7,20'21'22..-1.6,68'68..-1.9",
     .laid = "51'51'51..-1.2"},
    {.what = "two concealed pungs and three jokers", .id = 80, .expect = 0,
     .groups = "17'17'17..-1.7,34'34'34..-1.7,83'83'83..-1.10,20'21'22..-1.6,68'68..-1.9"},
    {.what = "upper four ranks", .id = 82, .expect = 1,
     .groups = "22'23'24..-1.6,39'40'41..-1.6,56'56'56..-1.7,25'25'25..-1.7,41'41..-1.9"},
    {.what = "upper four ranks and a five", .id = 82, .expect = 0,
     .groups = "21'22'23..-1.6,39'40'41..-1.6,56'56'56..-1.7,25'25'25..-1.7,41'41..-1.9"},
    {.what = "lower four ranks", .id = 83, .expect = 1,
     .groups = "17'18'19..-1.6,34'35'36..-1.6,19'19'19..-1.7,52'52'52..-1.7,36'36..-1.9"},
    {.what = "lower four ranks and a five", .id = 83, .expect = 0,
     .groups = "17'18'19..-1.6,35'36'37..-1.6,19'19'19..-1.7,52'52'52..-1.7,36'36..-1.9"},
    {.what = "three wind pungs", .id = 84, .expect = 1,
     .groups = "65'65'65..-1.7,66'66'66..-1.7,67'67'67..-1.7,17'18'19..-1.6,34'34..-1.9"},
    {.what = "two wind pungs", .id = 84, .expect = 0,
     .groups = "65'65'65..-1.7,66'66'66..-1.7,17'18'19..-1.6,33'34'35..-1.6,67'67..-1.9"},
    {.what = "mixed straight", .id = 85, .expect = 1,
     .groups = "17'18'19..-1.6,36'37'38..-1.6,55'56'57..-1.6,65'65'65..-1.7,81'81..-1.9"},
    {.what = "mixed straight from bamboos", .id = 85, .expect = 1,
     .groups = "33'34'35..-1.6,52'53'54..-1.6,23'24'25..-1.6,65'65'65..-1.7,81'81..-1.9"},
    {.what = "mixed straight in two suits", .id = 85, .expect = 0,
     .groups = "17'18'19..-1.6,36'37'38..-1.6,52'53'54..-1.6,65'65'65..-1.7,81'81..-1.9"},
    {.what = "reversible tiles", .id = 86, .expect = 1,
     .groups = "49'49'49..-1.7,50'51'52..-1.6,56'56'56..-1.7,36'37'38..-1.6,83'83..-1.9"},
    {.what = "reversible tiles but a seven", .id = 86, .expect = 0,
     .groups = "49'49'49..-1.7,52'53'54..-1.6,56'56'56..-1.7,36'37'38..-1.6,83'83..-1.9"},
    {.what = "pungs shifted up", .id = 88, .expect = 1,
     .groups = "18'18'18..-1.7,35'35'35..-1.7,52'52'52..-1.7,17'18'19..-1.6,68'68..-1.9"},
    {.what = "pungs shifted down", .id = 88, .expect = 1,
     .groups = "52'52'52..-1.7,37'37'37..-1.7,22'22'22..-1.7,17'18'19..-1.6,68'68..-1.9"},
    {.what = "laid-down pung shifted", .id = 88, .expect = 1,
     .groups = "20'20'20..-1.7,53'53'53..-1.7,17'18'19..-1.6,68'68..-1.9",
     .laid = "35'35'35..-1.2"},
    {.what = "pungs unevenly shifted", .id = 88, .expect = 0,
     .groups = "18'18'18..-1.7,35'35'35..-1.7,53'53'53..-1.7,17'18'19..-1.6,68'68..-1.9"},
    {.what = "no fan at all", .id = 89, .expect = 1,
     .groups = "17'18'19..-1.6,36'37'38..-1.6,55'56'57..-1.6,65'65'65..-1.7,81'81..-1.9"},
    {.what = "no fan on seven pairs", .id = 89, .expect = 1,
     .groups = "17'17..-1.9,19'19..-1.9,21'21..-1.9,34'34..-1.9,39'39..-1.9,51'51..-1.9,65'65..-1.9",
     .sep = 2},
    {.what = "chows shifted up", .id = 91, .expect = 1,
     .groups = "18'19'20..-1.6,35'36'37..-1.6,52'53'54..-1.6,65'65'65..-1.7,81'81..-1.9"},
    {.what = "chows shifted down", .id = 91, .expect = 1,
     .groups = "49'50'51..-1.6,34'35'36..-1.6,19'20'21..-1.6,65'65'65..-1.7,81'81..-1.9"},
    {.what = "chows unevenly shifted", .id = 91, .expect = 0,
     .groups = "18'19'20..-1.6,35'36'37..-1.6,53'54'55..-1.6,65'65'65..-1.7,81'81..-1.9"},
    {.what = "five kinds of tile", .id = 92, .expect = 1,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,65'65'65..-1.7,81'81..-1.9"},
    {.what = "no dragon", .id = 92, .expect = 0,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,65'65'65..-1.7,34'34..-1.9"},
    {.what = "five kinds in one meld", .id = 92, .expect = 0,
     .groups = "17'17'33'33'49'49'65'65'81'81'18'18'34'34..-1.12",
     .sep = 2},
    {.what = "all laid down, won on a discard", .id = 93, .expect = 1,
     .groups = "81'81..-1.9",
     .laid = "17'18'19..-1.1,34'34'34..-1.2,51'51'51'51..-1.3,68'68'68'68..-1.5",
     .step = 2},
    {.what = "all laid down, drawn", .id = 93, .expect = 0,
     .groups = "81'81..-1.9",
     .laid = "17'18'19..-1.1,34'34'34..-1.2,51'51'51'51..-1.3,68'68'68'68..-1.5",
     .step = 3},
    {.what = "a chow in the hand", .id = 93, .expect = 0,
     .groups = "17'18'19..-1.6,81'81..-1.9",
     .laid = "34'34'34..-1.2,51'51'51'51..-1.3,68'68'68'68..-1.5",
     .step = 2},
    {.what = "two concealed kongs", .id = 94, .expect = 1,
     .groups = "49'50'51..-1.6,65'65'65..-1.7,81'81..-1.9",
     .laid = "17'17'17'17..-1.4,34'34'34'34..-1.4"},
    {.what = "one concealed kong", .id = 94, .expect = 0,
     .groups = "49'50'51..-1.6,34'35'36..-1.6,65'65'65..-1.7,81'81..-1.9",
     .laid = "17'17'17'17..-1.4"},
    {.what = "two dragon pungs", .id = 95, .expect = 1,
     .groups = "81'81'81..-1.7,82'82'82..-1.7,17'18'19..-1.6,33'34'35..-1.6,51'51..-1.9"},
    {.what = "one dragon pung and a dragon pair", .id = 95, .expect = 0,
     .groups = "81'81'81..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,82'82..-1.9"},
    {.what = "a terminal or honour in every meld", .id = 96, .expect = 1,
     .groups = "17'18'19..-1.6,23'24'25..-1.6,25'25'25..-1.7,65'65'65..-1.7,81'81..-1.9"},
    {.what = "a meld without one", .id = 96, .expect = 0,
     .groups = "18'19'20..-1.6,23'24'25..-1.6,25'25'25..-1.7,65'65'65..-1.7,81'81..-1.9"},
    {.what = "concealed, drawn", .id = 97, .expect = 1,
     .groups = "17'18'19..-1.6,34'34'34..-1.7,52'53'54..-1.6,68'68..-1.9",
     .laid = "51'51'51'51..-1.4",
     .step = 3},
    {.what = "concealed, won on a discard", .id = 97, .expect = 0,
     .groups = "17'18'19..-1.6,34'34'34..-1.7,52'53'54..-1.6,68'68..-1.9",
     .laid = "51'51'51'51..-1.4",
     .step = 2},
    {.what = "a laid-down pung, drawn", .id = 97, .expect = 0,
     .groups = "17'18'19..-1.6,52'53'54..-1.6,65'65'65..-1.7,68'68..-1.9",
     .laid = "34'34'34..-1.2",
     .step = 3},
    {.what = "whole-hand meld, drawn", .id = 97, .expect = 1,
     .groups = "17'20'23'34'37'40'51'54'57'65'66'67'68'81..-1.12",
     .sep = 5, .step = 3},
    {.what = "whole-hand meld, won on a discard", .id = 97, .expect = 0,
     .groups = "17'20'23'34'37'40'51'54'57'65'66'67'68'81..-1.12",
     .sep = 5, .step = 2},
    {.what = "two kongs on discards", .id = 98, .expect = 1,
     .groups = "49'50'51..-1.6,65'65'65..-1.7,81'81..-1.9",
     .laid = "17'17'17'17..-1.3,34'34'34'34..-1.3"},
    {.what = "a kong on a discard and a concealed one", .id = 98, .expect = 0,
     .groups = "49'50'51..-1.6,65'65'65..-1.7,81'81..-1.9",
     .laid = "17'17'17'17..-1.3,34'34'34'34..-1.4"},
    {.what = "dragon pung", .id = 99, .expect = 1,
     .groups = "81'81'81..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,34'34..-1.9"},
    {.what = "dragon kong", .id = 99, .expect = 1,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,34'34..-1.9",
     .laid = "82'82'82'82..-1.3"},
    {.what = "dragon pair", .id = 99, .expect = 0,
     .groups = "65'65'65..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,82'82..-1.9"},
    {.what = "prevailing wind pung", .id = 100, .expect = 1,
     .groups = "66'66'66..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,34'34..-1.9",
     .quan = 0x42},
    {.what = "another wind's pung", .id = 100, .expect = 0,
     .groups = "65'65'65..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,34'34..-1.9",
     .quan = 0x42},
    {.what = "south after banker 2", .id = 101, .expect = 1,
     .groups = "66'66'66..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,34'34..-1.9",
     .seat = 3, .banker = 2},
    {.what = "west after banker 2", .id = 101, .expect = 1,
     .groups = "67'67'67..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,34'34..-1.9",
     .seat = 0, .banker = 2},
    {.what = "north after banker 2", .id = 101, .expect = 1,
     .groups = "68'68'68..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,34'34..-1.9",
     .seat = 1, .banker = 2},
    {.what = "east for the banker", .id = 101, .expect = 1,
     .groups = "65'65'65..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,34'34..-1.9",
     .seat = 2, .banker = 2},
    {.what = "south pung for west", .id = 101, .expect = 0,
     .groups = "66'66'66..-1.7,17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,34'34..-1.9",
     .seat = 0, .banker = 2},
    {.what = "concealed, won on a discard", .id = 102, .expect = 1,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,65'65'65..-1.7,68'68..-1.9",
     .step = 2, .hands = "17'18'19'33'34'35'49'50'51'65'65'65'68", .won = 0x44},
    {.what = "concealed, drawn", .id = 102, .expect = 0,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,65'65'65..-1.7,68'68..-1.9",
     .step = 3, .hands = "17'18'19'33'34'35'49'50'51'65'65'65'68", .won = 0x44},
    {.what = "a laid-down pung", .id = 102, .expect = 0,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,68'68..-1.9",
     .laid = "65'65'65..-1.2",
     .step = 2, .hands = "17'18'19'33'34'35'49'50'51'65'65'65'68", .won = 0x44},
    {.what = "a concealed kong leaves fewer than 14", .id = 102, .expect = 0,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,68'68..-1.9",
     .laid = "65'65'65'65..-1.4",
     .step = 2, .hands = "17'18'19'33'34'35'49'50'51'68", .won = 0x44},
    {.what = "two tiles four times", .id = 103, .expect = 2,
     .groups = "17'18'19..-1.6,17'17'17..-1.7,18'19'20..-1.6,18'18..-1.9,65'65'65..-1.7"},
    {.what = "four of a tile over a kong", .id = 103, .expect = 0,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,34'34..-1.9",
     .laid = "17'17'17'17..-1.3"},
    {.what = "a chow sharing two pungs' rank", .id = 104, .expect = 1,
     .groups = "19'19'19..-1.7,35'35'35..-1.7,19'20'21..-1.6,49'50'51..-1.6,68'68..-1.9"},
    {.what = "two pungs of one rank", .id = 104, .expect = 1,
     .groups = "19'19'19..-1.7,35'35'35..-1.7,49'50'51..-1.6,54'55'56..-1.6,68'68..-1.9"},
    {.what = "four melds counted", .id = 104, .expect = 2,
     .groups = "19'19'19..-1.7,35'35'35..-1.7,19'20'21..-1.6,35'36'37..-1.6,68'68..-1.9"},
    {.what = "pungs of two ranks", .id = 104, .expect = 0,
     .groups = "19'19'19..-1.7,36'36'36..-1.7,49'50'51..-1.6,54'55'56..-1.6,68'68..-1.9"},
    {.what = "three concealed pungs", .id = 105, .expect = 1,
     .groups = "17'17'17..-1.7,34'34'34..-1.7,51'51'51..-1.7,20'21'22..-1.6,68'68..-1.9"},
    {.what = "four concealed pungs", .id = 105, .expect = 2,
     .groups = "17'17'17..-1.7,34'34'34..-1.7,51'51'51..-1.7,68'68'68..-1.7,81'81..-1.9"},
    {.what = "one concealed pung", .id = 105, .expect = 0,
     .groups = "17'17'17..-1.7,20'21'22..-1.6,68'68..-1.9",
     .laid = "34'34'34..-1.2,51'52'53..-1.1"},
    {.what = "two concealed kongs", .id = 106, .expect = 2,
     .groups = "49'50'51..-1.6,65'65'65..-1.7,81'81..-1.9",
     .laid = "17'17'17'17..-1.4,34'34'34'34..-1.4"},
    {.what = "no concealed kong", .id = 106, .expect = 0,
     .groups = "49'50'51..-1.6,65'65'65..-1.7,81'81..-1.9",
     .laid = "17'17'17'17..-1.3,34'34'34'34..-1.3"},
    {.what = "simples", .id = 107, .expect = 1,
     .groups = "18'19'20..-1.6,35'36'37..-1.6,52'52'52..-1.7,40'40'40..-1.7,53'53..-1.9"},
    {.what = "simples and a terminal", .id = 107, .expect = 0,
     .groups = "17'18'19..-1.6,35'36'37..-1.6,52'52'52..-1.7,40'40'40..-1.7,53'53..-1.9"},
    {.what = "simples and an honour", .id = 107, .expect = 0,
     .groups = "18'19'20..-1.6,35'36'37..-1.6,52'52'52..-1.7,40'40'40..-1.7,65'65..-1.9"},
    {.what = "terminal and honour pungs", .id = 112, .expect = 4,
     .groups = "17'17'17..-1.7,25'25'25..-1.7,65'65'65..-1.7,51'51..-1.9",
     .laid = "81'81'81'81..-1.4"},
    {.what = "no terminal or honour pung", .id = 112, .expect = 0,
     .groups = "17'18'19..-1.6,34'34'34..-1.7,49'50'51..-1.6,51'51'51..-1.7,65'65..-1.9"},
    {.what = "two kongs on discards", .id = 113, .expect = 2,
     .groups = "49'50'51..-1.6,65'65'65..-1.7,81'81..-1.9",
     .laid = "17'17'17'17..-1.3,34'34'34'34..-1.3,51'51'51'51..-1.4"},
    {.what = "no kong on a discard", .id = 113, .expect = 0,
     .groups = "49'50'51..-1.6,65'65'65..-1.7,81'81..-1.9",
     .laid = "17'17'17'17..-1.4"},
    {.what = "no honours", .id = 114, .expect = 1,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,18'18'18..-1.7,34'34..-1.9"},
    {.what = "an honour pair", .id = 114, .expect = 0,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,18'18'18..-1.7,65'65..-1.9"},
    {.what = "waiting on the pair", .id = 115, .expect = 1,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,65'65'65..-1.7,68'68..-1.9",
     .hands = "17'18'19'33'34'35'49'50'51'65'65'65'68", .won = 0x44},
    {.what = "pair of another tile", .id = 115, .expect = 0,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,68'68'68..-1.7,65'65..-1.9",
     .hands = "17'18'19'33'34'35'49'50'51'65'65'68'68", .won = 0x44},
    {.what = "drawn", .id = 116, .expect = 1,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,65'65'65..-1.7,68'68..-1.9",
     .step = 3},
    {.what = "won on a discard", .id = 116, .expect = 0,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,65'65'65..-1.7,68'68..-1.9",
     .step = 2},
    {.what = "all chows", .id = 117, .expect = 1,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,20'21'22..-1.6,34'34..-1.9"},
    {.what = "all chows with a laid-down one", .id = 117, .expect = 1,
     .groups = "33'34'35..-1.6,49'50'51..-1.6,20'21'22..-1.6,34'34..-1.9",
     .laid = "17'18'19..-1.1"},
    {.what = "an honour pair", .id = 117, .expect = 0,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,20'21'22..-1.6,65'65..-1.9"},
    {.what = "a pung", .id = 117, .expect = 0,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,20'20'20..-1.7,34'34..-1.9"},
    {.what = "all chows and a joker pair", .id = 117, .expect = 1,
     .groups = "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,20'21'22..-1.6,83'83..-1.11"},
};

// Gives a pooled evaluator back when the test ends.
struct GiveBack {
  // Evaluators go back through release_fan_func and must not be deleted. A unique_ptr does not
  // call its deleter on a null pointer, so a failed create_fan_func releases nothing.
  void operator()(_IsFanType* f) const { release_fan_func(f); }
};
// Holding the evaluator this way returns it at the end of the scope on each path out, including
// the early return that a failed ASSERT makes inside the sweep's loop.
typedef std::unique_ptr<_IsFanType, GiveBack> POOLED;

// Shared fixture for the three suites. A test first calls deal to fill the table data and the
// decomposition, then hands both to the rule object through initvar, either by way of run or
// directly. GoogleTest builds a new fixture for each test, so what one case deals does not reach
// the next.
class CatalogueTable : public ::testing::Test {
 protected:
  // Must come before initvar. That call is given only the seat and the decomposition, so the
  // laid-down melds, standing tiles, winds and winning tile have to be in the table data already.
  void deal(const FanCase& c) {
    CMahDataEx& md = *rules.md;
    COMBS laid;
    CMahBaseFunc::s_combs(c.laid, laid);
    // The laid-down melds go to the seat's table data and not into the decomposition. Rows such as
    // three wind pungs in the groups with the fourth wind as a laid-down kong count only if the
    // evaluator takes both sources together.
    md.setcombs(c.seat, laid);
    MAHS hands;
    CMahBaseFunc::s_mahs(c.hands, hands);
    // Stores the standing tiles without the winning one. Hands that are judged by tile, such as
    // the nine gates rows, need this list as well as the groups: the row with a joker has the same
    // groups as the one that applies and differs only here.
    md.sethands(c.seat, hands);
    md.setbanker(c.banker);
    md.set_quan_feng(c.quan);
    // The state matters in itself and not just through the tile set below. The nine gates row with
    // step 9 takes the else branch and still stores 0x15 as the played tile, yet it expects zero
    // because step 9 is neither a discard nor a draw.
    md.addstate(c.step);
    // For a draw, the acting seat is the winner and the tile goes in as the one just taken. Any
    // other step is dealt as a discard by someone else.
    if (c.step == TACTIONDATA::STATE_TOOK) {
      md.set_who_play(c.seat);
      md.set_just_took(c.won);
    } else {
      // The discarder has to be another seat than the winner. The remainder wraps the last seat
      // round, so seat 3 gets its tile from seat 0, and the cast is needed because the sum is
      // computed as int.
      const short discarder = static_cast<short>((c.seat + 1) % 4);
      // Both the last seat and the acting seat are set to the discarder, so the two facts agree
      // about who let the tile go.
      md.set_just_seat(discarder);
      md.set_who_play(discarder);
      md.set_just_played(c.won);
    }
    // The decomposition is a member, so it outlives this call and can be passed to initvar
    // repeatedly. The type has to be set along with the groups, since evaluators read the two
    // together.
    decomposition.type = c.sep;
    CMahBaseFunc::s_combs(c.groups, decomposition.combs);
  }

  // A fresh decomposition under test, then the pooled evaluator with trial.
  short run(const FanCase& c, bool trial) {
    // Starts from the dealt decomposition again on each call, so nothing left in the rule object
    // by an earlier evaluator can affect this count.
    rules.mf->initvar(c.seat, decomposition);
    POOLED f{create_fan_func(c.id)};
    // Ties the pooled evaluator to this test's rule object. It has to follow initvar, which loads
    // the hand, and come before the call below, which is given only the seat and the flag.
    f->init(rules.mf);
    // The count is taken before f goes out of scope, so the evaluator is released only after its
    // result has been copied out.
    return (*f)(c.seat, trial);
  }

  RulesTable rules{";"};
  // Filled by deal and then passed to initvar. The sweep also appends its joker groups here
  // between those two steps.
  TSEPHAND decomposition;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// Using TestWithParam here would bring in a second Test base and make the class ambiguous.
class FanCaseTest : public CatalogueTable, public ::testing::WithParamInterface<FanCase> {};

// Overload resolution prefers this plain function to the template below for a FanCase, which puts
// the id in front. The label alone would not tell, for example, the "an honour pair" rows of 114
// and 117 apart.
std::string label(const FanCase& c) { return std::to_string(c.id) + "_" + c.what; }
// Serves the case types without an evaluator id, SweepCase and ConcealedCase. A new case type
// needs only a member named what that converts to a string.
template <class Case>
std::string label(const Case& c) {
  return c.what;
}

// A test name from a case's label, unique by its index.
template <class Info>
std::string case_name(const Info& info) {
  // For the first row the label is "1_four wind pungs" and the finished name is
  // "1_four_wind_pungs_0".
  std::string name = label(info.param);
  for (char& ch : name) {
    // GoogleTest accepts only letters, digits and underscores in a parameter name. The cast
    // matters because isalnum is undefined for a negative char, which a non-ASCII letter in a
    // label could be.
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  // Replacing characters can make different labels equal, and GoogleTest refuses duplicate names
  // within one instantiation. The index keeps them distinct.
  return name + "_" + std::to_string(info.index);
}

}  // namespace

// Each row is checked by two routes that must agree on the count: the evaluator called directly
// with the trial flag set, and the rule object's own test of a single fan id.
TEST_P(FanCaseTest, CountsTheFanInTrialAndSingleTest) {
  const FanCase& c = GetParam();
  deal(c);
  EXPECT_EQ(run(c, true), c.expect);
  // The second route does not go through run, so the hand has to be loaded again here. It then
  // starts from the dealt decomposition and not from whatever the first call left behind.
  rules.mf->initvar(c.seat, decomposition);
  EXPECT_EQ(rules.mf->is_fan_type(c.id), c.expect);
}

// The name generator must be a concrete function, so the template's parameter type is spelled out.
// The prefix can be the same for each suite in the set because the suite name follows it in the
// full test name.
INSTANTIATE_TEST_SUITE_P(SecondSet, FanCaseTest, ::testing::ValuesIn(kCases),
                         case_name<::testing::TestParamInfo<FanCase>>);

namespace {

// These are the same ids that appear in kCases, kept as a separate list for the sweep. An
// evaluator added to the table has to be added here too, or the sweep will pass it over without
// any failure.
constexpr int kSecondSet[] = {1,   2,   3,   4,   9,   10,  18,  63,  64,  65,  66, 67,  68,  69,
                              71,  72,  73,  74,  77,  78,  79,  80,  81,  82,  83, 84,  85,  86,
                              88,  89,  91,  92,  93,  94,  95,  96,  97,  98,  99, 100, 101, 102,
                              103, 104, 105, 106, 107, 112, 113, 114, 115, 116, 117};

// Makes a group of n jokers with the given kind, for the sweep row that mixes joker groups with
// groups from text. Unlike a parsed group, it fills mahs and valmahs directly.
TCOMB jokers(unsigned char kind, std::size_t n) {
  TCOMB comb;
  // Both tile lists get the same n copies of 0x53, which is tile 83 in the text form. For n of 3
  // that is 83'83'83.
  comb.mahs = comb.valmahs = MAHS(n, 0x53);
  comb.kind = kind;
  return comb;
}

// Decompositions of every hand type, joker groups and laid-down kongs, and
// one with no meld at all.
struct SweepCase {
  const char* what;
  // Here the laid-down melds come before the groups, the reverse of FanCase. The rows are
  // initialised by position and both members are strings, so swapping them would still compile.
  const char* laid;
  const char* groups;
  // The rows cover 1 standard, 2 seven pairs, 3 eight pairs and a single, 5 a knitted hand, 6 a
  // knitted straight and 8 thirteen orphans.
  short sep;
  // Groups built in code, added after those parsed from text. The default lets the rows without
  // joker groups leave it out.
  COMBS extra = {};
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.what; }

// The shapes vary on purpose, so that no evaluator can rely on four melds and a pair. Seven pairs
// has seven groups, the knitted hand has one group of fourteen tiles, and the knitted straight has
// a group of nine beside a pung and a pair. The joker row makes up fourteen tiles from three
// chows, three jokers and two jokers. The laid-down row has one kong each of kinds 3, 4 and 5.
const SweepCase kSweep[] = {
    {"standard", "", "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6,65'65'65..-1.7,68'68..-1.9", 1},
    {"seven pairs", "", "17'17..-1.9,19'19..-1.9,21'21..-1.9,34'34..-1.9,39'39..-1.9,51'51..-1.9,65'65..-1.9",
     2},
    {"eight pairs and a single", "",
     "17'17..-1.9,19'19..-1.9,21'21..-1.9,34'34..-1.9,39'39..-1.9,51'51..-1.9,65'65..-1.9,66'66..-1.9,"
     "81..-1.13",
     3},
    {"knitted hand", "", "17'20'23'34'37'40'51'54'57'65'66'67'68'81..-1.12", 5},
    {"knitted straight", "", "17'20'23'34'37'40'51'54'57..-1.12,65'65'65..-1.7,68'68..-1.9", 6},
    {"thirteen orphans", "", "17'25'33'41'49'57'65'66'67'68'81'82'83'83..-1.12", 8},
    {"joker groups",
     "",
     "17'18'19..-1.6,33'34'35..-1.6,49'50'51..-1.6",
     1,
     {jokers(TCOMB::KIND_JOKER3, 3), jokers(TCOMB::KIND_JOKER2, 2)}},
    {"laid-down kongs", "17'17'17'17..-1.3,34'34'34'34..-1.4,51'51'51'51.51.1.5",
     "65'65'65..-1.7,81'81..-1.9", 1},
    {"no meld", "", "", 1},
};

class SweepTest : public CatalogueTable, public ::testing::WithParamInterface<SweepCase> {};

}  // namespace

// Every evaluator of the set reads the melds and changes none of them, so
// the flag makes no difference and the decomposition stays as it was; 89
// applies to every decomposition.
TEST_P(SweepTest, EveryEvaluatorLeavesTheMeldsAlone) {
  const SweepCase& c = GetParam();
  // The id and the expected count are fillers that deal does not read. The standing tiles and
  // winning tile are the same for each row and need not match its groups, since the sweep checks
  // that evaluators behave consistently and not what they count.
  deal({.what = c.what,
        .id = 0,
        .expect = 0,
        .groups = c.groups,
        .laid = c.laid,
        .sep = c.sep,
        .hands = "17'18'19'33'34'35'49'50'51'65'65'65'68",
        .won = 0x44});
  // Has to happen before the loop, because each run passes the decomposition to initvar as it
  // stands. The insert works for rows without extra groups too, where the range is empty.
  decomposition.combs.insert(decomposition.combs.end(), c.extra.begin(), c.extra.end());
  for (const int id : kSecondSet) {
    // Only the id matters here. The seat stays at its default of 0, the one dealt above, and run
    // does not parse the groups again.
    const FanCase fan{.what = c.what, .id = id, .expect = 0, .groups = c.groups};
    const short trial = run(fan, true);
    COMBS before;
    // The snapshot follows the trial run with no new initvar in between, so the call with the flag
    // off works on the same loaded hand and is compared against exactly this state.
    rules.mf->getcombs(before);
    // A second evaluator is drawn because run has already given its own back to the pool.
    POOLED f{create_fan_func(id)};
    // A fatal check, since the lines below dereference the pointer. The others are non-fatal, so
    // one wrong evaluator does not hide the results of the rest.
    ASSERT_NE(f, nullptr) << id;
    // Confirms that the pool handed out the evaluator asked for. A mix-up between two ids could
    // otherwise go unnoticed, as many of them count zero on these hands.
    EXPECT_EQ(f->getid(), id);
    f->init(rules.mf);
    // Seat 0 is the seat that run used through the default of FanCase, so the flag is the only
    // difference between the two calls.
    EXPECT_EQ((*f)(0, false), trial) << id;
    // The result is a count, so zero is the lowest value an evaluator may give on a hand shape it
    // was not meant for.
    EXPECT_GE(trial, 0) << id;
    if (id == 89) {
      EXPECT_EQ(trial, 1);
    }
    COMBS after;
    rules.mf->getcombs(after);
    // Comparing the text forms makes a failure show both meld lists in readable form. The id is
    // streamed in because one test covers the whole set.
    EXPECT_EQ(CMahBaseFunc::combs_s(after), CMahBaseFunc::combs_s(before)) << id;
    // Checked after the call with the flag off, so that call must leave no fixes recorded in the
    // rule object either.
    EXPECT_TRUE(rules.mf->getfixes().empty()) << id;
  }
}

// Each row becomes one test that loops over the whole id list, named from its label and index,
// such as "seven_pairs_1".
INSTANTIATE_TEST_SUITE_P(SecondSet, SweepTest, ::testing::ValuesIn(kSweep),
                         case_name<::testing::TestParamInfo<SweepCase>>);

namespace {

struct ConcealedCase {
  const char* what;
  const char* laid;
  // Standing tiles without the winning tile, as in FanCase, so thirteen here means fourteen once
  // the win is counted.
  const char* hands;
  unsigned char step;
  // What fanrules::is_concealed_hand should answer for the seat. It does not depend on how the
  // tile was won: the first two rows of the table are true for a discard and for a draw.
  bool concealed;
};

void PrintTo(const ConcealedCase& c, std::ostream* os) { *os << c.what; }

// With the winning tile 0x44, which is 68, this makes fourteen tiles: three chows, a pung of 65
// and the pair of 68.
constexpr const char* kThirteen = "17'18'19'33'34'35'49'50'51'65'65'65'68";
// The same hand without the pung of 65, as a seat holds beside one kong. With the winning tile it
// comes to eleven.
constexpr const char* kTen = "17'18'19'33'34'35'49'50'51'68";

// The false rows separate the two conditions. Those with an open meld keep thirteen standing
// tiles, more than a seat would hold beside a meld, so the count is met and only the meld can make
// the answer false. The concealed kong is no open meld, but leaves 10 + 1 = 11 tiles. The last row
// has no meld and fails on 12 + 1 = 13.
const ConcealedCase kConcealed[] = {
    {"won on a discard", "", kThirteen, TACTIONDATA::STATE_PLAYED, true},
    {"drawn", "", kThirteen, TACTIONDATA::STATE_TOOK, true},
    {"a laid-down chow", "18'19'20..-1.1", kThirteen, TACTIONDATA::STATE_TOOK, false},
    {"a laid-down pung", "20'20'20..-1.2", kThirteen, TACTIONDATA::STATE_TOOK, false},
    {"a kong on a discard", "20'20'20'20..-1.3", kThirteen, TACTIONDATA::STATE_TOOK, false},
    {"an added kong", "20'20'20'20..-1.5", kThirteen, TACTIONDATA::STATE_TOOK, false},
    {"a concealed kong and ten tiles", "20'20'20'20..-1.4", kTen, TACTIONDATA::STATE_TOOK, false},
    {"twelve tiles", "", "17'18'19'33'34'35'49'50'51'65'65'65", TACTIONDATA::STATE_TOOK, false},
};

class ConcealedTest : public CatalogueTable, public ::testing::WithParamInterface<ConcealedCase> {};

}  // namespace

// Calls the helper directly and not through evaluator 102. That fan also requires a win on a
// discard, so it could not show that a drawn hand still counts as concealed.
TEST_P(ConcealedTest, NoOpenMeldAndFourteenTiles) {
  const ConcealedCase& c = GetParam();
  // Wraps the row in a FanCase so that deal can be reused. The id names the related fan but is not
  // used, and the expected count is a filler, since the result is compared with c.concealed.
  const FanCase fan{.what = c.what,
                    .id = 102,
                    .expect = 0,
                    .groups = "",
                    .laid = c.laid,
                    .step = c.step,
                    .hands = c.hands,
                    .won = 0x44};
  deal(fan);
  // The helper is asked through the rule object, so the dealt hand has to be loaded first, for the
  // same seat 0 that the next line asks about.
  rules.mf->initvar(0, decomposition);
  EXPECT_EQ(fanrules::is_concealed_hand(*rules.mf, 0), c.concealed);
}

INSTANTIATE_TEST_SUITE_P(SecondSet, ConcealedTest, ::testing::ValuesIn(kConcealed),
                         case_name<::testing::TestParamInfo<ConcealedCase>>);
