#pragma once
// The table data model of one game: the rule switches and counts of the
// ruleset, the wall, the jokers, the dice, the turn state and every seat's
// tiles and results. It decides nothing about legality or scoring; the
// judges, the server logic and the fan engine read and write it.
//
// Every operation but getgdd, check, checkseat and reset is virtual, so that
// a ruleset's subclass can replace any of them; they are declared in their
// slot order. All state lives in the private record CLMD, which the object
// owns from construction to destruction.
//
//   CMahData* md = (new CMahData)->oncreate();
//   md->set_wall_nums("34,34,34,34");   // wall size 136
//   md->add_chow_by_suit(1);             // 0x11 0x12 0x13 ... 0x17 0x18 0x19
//   delete md;

#include "rules/CMahBaseFunc.h"
#include "rules/CMahDataSettings.h"
#include "rules/MahTile.h"
#include "rules/TCHIPGROUP.h"
#include "rules/TCOMB.h"
#include "rules/TFANCNT.h"
#include "rules/TJOKERDATA.h"
#include "rules/TPLAYERMAHDATA.h"
#include "rules/TWALLMAH.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CLMD;

class CMahData : public CMahBaseFunc {
 public:
  // The seat forms below would hide the meld-list operations of the base.
  using CMahBaseFunc::addcomb;
  using CMahBaseFunc::delcomb;

  CMahData();
  CMahData(const CMahData&) = delete;
  CMahData& operator=(const CMahData&) = delete;

  // The object, the settings and the rule switches.
  virtual ~CMahData();
  // Called once by the factory after construction; answers the object.
  virtual CMahData* oncreate();

  // Stores n only when the record exists.
  virtual bool set_max_player(short n);
  // 4 when the record does not exist.
  virtual short get_max_player() const;

  // The hand types the win tests try; an entry may occur twice.
  virtual bool clear_sep_types();
  virtual bool add_sep_type(short type);
  virtual bool get_sep_types(std::vector<short>& out) const;
  virtual bool have_sep_type(short type) const;

  // Catalogues of the chows, pungs and kongs of this game. add refuses an
  // empty list and never clears first; del erases the first entry with the
  // same tiles in any order.
  virtual bool clearchows();
  virtual bool clearpungs();
  virtual bool clearkongs();
  virtual bool addchow(const MAHS& mahs);
  virtual bool addpung(const MAHS& mahs);
  virtual bool addkong(const MAHS& mahs);
  virtual bool delchow(const MAHS& mahs);
  virtual bool delpung(const MAHS& mahs);
  virtual bool delkong(const MAHS& mahs);
  // Every chow (pung, kong) of the suit, ascending: suits 1-3 the seven
  // runs, 4 the four wind triples, 5 the dragons; other suits add no chow.
  // A suit above 7 adds nothing.
  virtual bool add_chow_by_suit(unsigned char suit);
  virtual bool add_pung_by_suit(unsigned char suit);
  virtual bool add_kong_by_suit(unsigned char suit);
  virtual bool getchows(std::vector<MAHS>& out) const;
  virtual bool getpungs(std::vector<MAHS>& out) const;
  virtual bool getkongs(std::vector<MAHS>& out) const;

  // The wall's sections, "34,34,34,34"; setting it also sets the wall size
  // to the sum of the sections, wrapped in a byte.
  virtual bool set_wall_nums(const std::string& text);
  virtual bool get_wall_nums(std::string& out) const;

  // One setter and one getter per setting; the setter stores its value
  // unchecked and answers true.
#define CMAHDATA_SETTING_DECL(type, field, setter, getter, dflt) \
  virtual bool setter(type v);                                   \
  virtual type getter() const;
  CMAHDATA_SETTINGS(CMAHDATA_SETTING_DECL)
#undef CMAHDATA_SETTING_DECL

  // Dice, wall, jokers, game numbers, the action record and the end.

  // The dice throws of the hand, one per throw type.
  virtual bool clearchips();
  virtual unsigned char countchips() const;
  // Inserts or replaces the throw of this type.
  virtual bool addchips(long type, const TCHIPGROUP& chips);
  // False when no throw of the type was stored.
  virtual bool getchips(long type, TCHIPGROUP& out) const;
  virtual bool set_chip_groups(const std::map<int, TCHIPGROUP>& groups);
  virtual bool get_chip_groups(std::map<int, TCHIPGROUP>& out) const;
  virtual bool set_will_chip_seat(short seat);
  virtual short get_will_chip_seat() const;

  // The wall queue, in drawing order (front first).
  virtual bool clearwalls();
  virtual unsigned char countwalls() const;
  virtual bool setwalls(const MAHS& mahs);
  virtual bool getwalls(MAHS& out) const;
  virtual bool pushwall(unsigned char mah);
  // The front tile, removed; 0 when the queue is empty.
  virtual unsigned char popwall();
  // The number of places of the wall ring.
  virtual bool set_wall_all(unsigned char size);
  virtual unsigned char get_wall_all() const;
  // The break positions of the ring and their starting copies.
  virtual bool setasc(short place);
  virtual short getasc() const;
  virtual bool setdesc(short place);
  virtual short getdesc() const;
  virtual bool set_first_asc(short place);
  virtual short get_first_asc() const;
  virtual bool set_first_desc(short place);
  virtual short get_first_desc() const;
  virtual bool set_first_seat(short seat);
  virtual short get_first_seat() const;

  // Opened places: their tile was turned up and taken out of the queue.
  virtual bool clearopens();
  virtual bool addopen(const TWALLMAH& open);
  virtual bool setopens(const std::vector<TWALLMAH>& opens);
  virtual bool getopens(std::vector<TWALLMAH>& out) const;
  virtual unsigned char countopens() const;
  virtual bool isopen(short place) const;
  // Invalid places: they can no longer be drawn from.
  virtual bool clearinvlds();
  virtual bool addinvld(const TWALLMAH& invld);
  virtual bool setinvlds(const std::vector<TWALLMAH>& invlds);
  virtual bool getinvlds(std::vector<TWALLMAH>& out) const;
  virtual bool isinvld(short place) const;

  // The wall as one tile list per section of the wall description, 0 for
  // an empty place: opened and invalid places show their tile, and the
  // queue lies from asc towards desc, its back tile at asc. Places outside
  // the description are skipped; the walk ends at desc, at the edge of the
  // place list or after one round of the ring, so malformed state can
  // neither overrun nor loop.
  virtual bool get_wall_mahs(std::vector<MAHS>& out) const;

  // Joker values and substitute tiles.
  virtual bool clearjokers();
  virtual bool addjoker(unsigned char mah);
  virtual bool isjoker(unsigned char mah) const;
  // False for an empty list; otherwise whether every tile is a joker.
  virtual bool isjokers(const MAHS& mahs) const;
  virtual bool setjokers(const MAHS& mahs);
  virtual bool getjokers(MAHS& out) const;
  virtual bool clearinstds();
  virtual bool addinstd(unsigned char mah);
  virtual bool isinstd(unsigned char mah) const;
  virtual bool setinstds(const MAHS& mahs);
  virtual bool getinstds(MAHS& out) const;
  virtual bool clear_joker_data();
  virtual bool set_joker_data(const TJOKERDATA& data);
  virtual bool get_joker_data(TJOKERDATA& out) const;

  // Game numbers.
  virtual void set_base_score(long score);
  virtual int get_base_score() const;
  virtual bool setpan(long pan);
  virtual int getpan() const;
  virtual bool setquan(long quan);
  virtual int getquan() const;
  virtual bool setju(long ju);
  virtual int getju() const;
  virtual bool set_first_banker(short seat);
  virtual short get_first_banker() const;
  // Only a wind, 0x41 to 0x44; anything else is refused and changes nothing.
  virtual bool set_quan_feng(unsigned char mah);
  virtual unsigned char get_quan_feng() const;
  virtual bool setbanker(short seat);
  virtual short getbanker() const;
  virtual bool set_lao_zhuang(long level);
  virtual int get_lao_zhuang() const;

  // The state list, most recent first, keeping at most max_state entries.
  virtual bool set_max_state(unsigned int n);
  virtual bool clearstates();
  // Pushes the state in front and drops the oldest beyond the limit.
  virtual bool addstate(unsigned char state);
  // The state n places back (0 the most recent); 0 beyond the list.
  virtual unsigned char getstate(short n) const;
  virtual bool setstates(const MAHS& states);
  virtual bool getstates(MAHS& out) const;

  // The last tiles and seats of the turn.
  virtual bool set_just_replaced(unsigned char mah);
  virtual unsigned char get_just_replaced() const;
  virtual bool set_just_played(unsigned char mah);
  virtual unsigned char get_just_played() const;
  virtual bool set_just_took(unsigned char mah);
  virtual unsigned char get_just_took() const;
  virtual bool set_just_index(short place);
  virtual short get_just_index() const;
  virtual bool set_just_kong(unsigned char mah);
  virtual unsigned char get_just_kong() const;
  virtual bool set_just_seat(short seat);
  virtual short get_just_seat() const;
  virtual bool set_who_play(short seat);
  virtual short get_who_play() const;

  // Every discard of the hand that was left lying, in order.
  virtual bool clear_all_playeds();
  virtual unsigned char count_all_playeds() const;
  virtual bool set_all_playeds(const MAHS& mahs);
  virtual bool get_all_playeds(MAHS& out) const;
  virtual bool add_all_played(unsigned char mah);

  // How the hand ended: 0 not ended, 5 drawn.
  virtual bool set_end_type(unsigned char type);
  virtual unsigned char get_end_type() const;
  // The first seat from 0 up whose hu index is n; 0 also when there is none.
  virtual short get_hu_seat(unsigned char n) const;
  // The result text, entries joined by ";".
  virtual bool setresult(const std::string& text);
  virtual bool getresult(std::string& out) const;
  virtual bool addresult(const std::string& text);

  // The seats.
  //
  // Each seat has one record, made on demand and never removed. Every
  // operation handles its seat one of three ways:
  // - find: a seat without a record answers false, 0 or empty, makes no
  //   record and leaves the output as it was (the get operations copy only
  //   when the record exists);
  // - create: makes the record when needed, for any seat number;
  // - guarded: refuses (false, 0) a seat outside checkseat, otherwise makes
  //   the record when needed.
  // Clear, count, get and the have tests find; set creates; add, del, the
  // barred actions and the barred tiles are guarded.

  // The seat's record back to its starting state, except the name [create].
  virtual bool resetplayer(short seat);
  // out = the standing tiles, plus the held-apart tile when there is
  // exactly one; out untouched for a seat without a record [find].
  virtual bool getstands(short seat, MAHS& out) const;
  virtual bool havestand(short seat, unsigned char mah) const;
  virtual bool havestands(short seat, const MAHS& mahs) const;
  // The tiles the win tests decompose: the standing tiles (as gethands)
  // plus the tile the latest state offers the seat, or with end type 5 the
  // whole held-apart list.
  virtual bool get_hu_stands(short seat, MAHS& out) const;
  // The winning tile: with end type 5 the held-apart list, otherwise the
  // tile of the latest state, whichever the seat; empty for other states.
  virtual bool get_hu_danfang(short seat, MAHS& out) const;

  // Melds laid down.
  virtual bool clearcombs(short seat);
  virtual unsigned char countcombs(short seat) const;
  virtual bool setcombs(short seat, const COMBS& combs);
  virtual bool getcombs(short seat, COMBS& out) const;
  virtual bool addcomb(short seat, const TCOMB& comb);
  // The first equal meld; false when there is none.
  virtual bool delcomb(short seat, const TCOMB& comb);
  virtual bool havecomb(short seat, const TCOMB& comb) const;
  virtual bool havecombs(short seat, const COMBS& combs) const;

  // Standing tiles. delhand and delhands remove exact tiles, all or
  // nothing; the forc forms remove the last tile in place of a missing one
  // (hands of hidden tiles) and fail only when the hand runs empty.
  virtual bool clearhands(short seat);
  virtual unsigned char counthands(short seat) const;
  virtual bool sethands(short seat, const MAHS& mahs);
  virtual bool gethands(short seat, MAHS& out) const;
  virtual bool addhand(short seat, unsigned char mah);
  virtual bool delhand(short seat, unsigned char mah);
  virtual bool delhands(short seat, const MAHS& mahs);
  virtual bool del_hand_forc(short seat, unsigned char mah);
  virtual bool del_hands_forc(short seat, const MAHS& mahs);
  virtual bool havehand(short seat, unsigned char mah) const;
  virtual bool havehands(short seat, const MAHS& mahs) const;

  // The held-apart tile. The one-tile setdanfang is guarded and leaves
  // exactly that tile.
  virtual bool cleardanfang(short seat);
  virtual unsigned char countdanfang(short seat) const;
  virtual bool setdanfang(short seat, const MAHS& mahs);
  virtual bool setdanfang(short seat, unsigned char mah);
  virtual bool getdanfang(short seat, MAHS& out) const;
  virtual bool havedanfang(short seat, unsigned char mah) const;

  // Flowers set aside.
  virtual bool clearflowers(short seat);
  virtual unsigned char countflowers(short seat) const;
  virtual bool setflowers(short seat, const MAHS& mahs);
  virtual bool getflowers(short seat, MAHS& out) const;
  virtual bool addflower(short seat, unsigned char mah);
  virtual bool haveflower(short seat, unsigned char mah) const;
  virtual bool haveflowers(short seat, const MAHS& mahs) const;

  // Tiles played this hand. getplayed and gettook answer the n-th most
  // recent tile (0 the last), 0 beyond the list or for a negative n
  // [create].
  virtual bool clearplayeds(short seat);
  virtual unsigned char countplayeds(short seat) const;
  virtual bool setplayeds(short seat, const MAHS& mahs);
  virtual bool getplayeds(short seat, MAHS& out) const;
  virtual bool addplayed(short seat, unsigned char mah);
  virtual unsigned char getplayed(short seat, short n);
  virtual bool haveplayed(short seat, unsigned char mah) const;
  virtual bool haveplayeds(short seat, const MAHS& mahs) const;

  // Discards lying on the table.
  virtual bool clearouts(short seat);
  virtual unsigned char countouts(short seat) const;
  virtual bool setouts(short seat, const MAHS& mahs);
  virtual bool getouts(short seat, MAHS& out) const;
  virtual bool addout(short seat, unsigned char mah);
  virtual bool haveout(short seat, unsigned char mah) const;
  virtual bool haveouts(short seat, const MAHS& mahs) const;

  // Tiles drawn from the wall this hand.
  virtual bool cleartooks(short seat);
  virtual unsigned char counttooks(short seat) const;
  virtual bool settooks(short seat, const MAHS& mahs);
  virtual bool gettooks(short seat, MAHS& out) const;
  virtual bool addtook(short seat, unsigned char mah);
  virtual unsigned char gettook(short seat, short n);
  virtual bool havetook(short seat, unsigned char mah) const;
  virtual bool havetooks(short seat, const MAHS& mahs) const;

  // Barred actions [guarded].
  virtual bool sethulmting(short seat, bool barred);
  virtual bool gethulmting(short seat);
  virtual bool set_ckong_lmting(short seat, bool barred);
  virtual bool get_ckong_lmting(short seat);
  virtual bool set_mkong_lmting(short seat, bool barred);
  virtual bool get_mkong_lmting(short seat);
  virtual bool set_tkong_lmting(short seat, bool barred);
  virtual bool get_tkong_lmting(short seat);
  virtual bool set_pung_lmting(short seat, bool barred);
  virtual bool get_pung_lmting(short seat);
  virtual bool set_chow_lmting(short seat, bool barred);
  virtual bool get_chow_lmting(short seat);

  // Barred tiles [guarded]. is_play_lmt is true when the tile is not among
  // the standing tiles left after removing the barred ones all or nothing,
  // so a seat holding two copies of which one is barred may play the other.
  // add_play_lmt, set_play_lmts and a clear_play_lmts that empties a
  // non-empty list raise the update flag.
  virtual bool clear_hu_lmts(short seat);
  virtual unsigned char count_hu_lmts(short seat);
  virtual bool set_hu_lmts(short seat, const MAHS& mahs);
  virtual bool get_hu_lmts(short seat, MAHS& out);
  virtual bool add_hu_lmt(short seat, unsigned char mah);
  virtual bool is_hu_lmt(short seat, unsigned char mah);
  virtual bool clear_kong_lmts(short seat);
  virtual unsigned char count_kong_lmts(short seat);
  virtual bool set_kong_lmts(short seat, const MAHS& mahs);
  virtual bool get_kong_lmts(short seat, MAHS& out);
  virtual bool add_kong_lmt(short seat, unsigned char mah);
  virtual bool is_kong_lmt(short seat, unsigned char mah);
  virtual bool clear_pung_lmts(short seat);
  virtual unsigned char count_pung_lmts(short seat);
  virtual bool set_pung_lmts(short seat, const MAHS& mahs);
  virtual bool get_pung_lmts(short seat, MAHS& out);
  virtual bool add_pung_lmt(short seat, unsigned char mah);
  virtual bool is_pung_lmt(short seat, unsigned char mah);
  virtual bool clear_chow_lmts(short seat);
  virtual unsigned char count_chow_lmts(short seat);
  virtual bool set_chow_lmts(short seat, const MAHS& mahs);
  virtual bool get_chow_lmts(short seat, MAHS& out);
  virtual bool add_chow_lmt(short seat, unsigned char mah);
  virtual bool is_chow_lmt(short seat, unsigned char mah);
  virtual bool clear_play_lmts(short seat);
  virtual unsigned char count_play_lmts(short seat);
  virtual bool set_play_lmts(short seat, const MAHS& mahs);
  virtual bool get_play_lmts(short seat, MAHS& out);
  virtual bool add_play_lmt(short seat, unsigned char mah);
  virtual bool is_play_lmt(short seat, unsigned char mah);
  virtual bool set_update_play_lmt(short seat, bool update);
  virtual bool is_update_play_lmt(short seat);

  // Jokers the seat has played.
  virtual bool clear_played_jokers(short seat);
  virtual unsigned char count_played_jokers(short seat) const;
  virtual bool set_played_jokers(short seat, const MAHS& mahs);
  virtual bool get_played_jokers(short seat, MAHS& out) const;
  virtual bool add_played_joker(short seat, unsigned char mah);

  // Kongs that no longer count: set and add create (add wraps at 256), get
  // finds.
  virtual bool set_invld_mkong(short seat, unsigned char n);
  virtual bool add_invld_mkong(short seat, unsigned char n);
  virtual unsigned char get_invld_mkong(short seat) const;
  virtual bool set_invld_ckong(short seat, unsigned char n);
  virtual bool add_invld_ckong(short seat, unsigned char n);
  virtual unsigned char get_invld_ckong(short seat) const;
  virtual bool set_invld_tkong(short seat, unsigned char n);
  virtual bool add_invld_tkong(short seat, unsigned char n);
  virtual unsigned char get_invld_tkong(short seat) const;
  virtual bool set_invld_lkong(short seat, unsigned char n);
  virtual bool add_invld_lkong(short seat, unsigned char n);
  virtual unsigned char get_invld_lkong(short seat) const;

  // Liable payers (the seats this seat took melds from) and fed seats (the
  // seats it gave melds to): every operation but the test creates.
  virtual bool clearcbseats(short seat);
  virtual bool addcbseat(short seat, short other);
  virtual bool iscbseat(short seat, short other) const;
  virtual bool setcbseats(short seat, const std::vector<short>& seats);
  // Empties out first.
  virtual bool getcbseats(short seat, std::vector<short>& out) const;
  virtual bool clearfcbseats(short seat);
  virtual bool addfcbseat(short seat, short other);
  virtual bool isfcbseat(short seat, short other) const;
  virtual bool setfcbseats(short seat, const std::vector<short>& seats);
  // Empties out first.
  virtual bool getfcbseats(short seat, std::vector<short>& out) const;

  virtual bool settrust(short seat, bool trust);
  virtual bool istrust(short seat) const;
  virtual bool setante(short seat, short ante);
  virtual short getante(short seat) const;

  // setcancel(seat, false) for every seat of the table.
  virtual bool clear_all_cancel();
  virtual bool setcancel(short seat, bool cancel);
  virtual bool iscancel(short seat) const;
  virtual bool set_just_waiting(short seat, bool waiting);
  virtual bool is_just_waiting(short seat) const;
  virtual bool setwaiting(short seat, bool waiting);
  virtual bool iswaiting(short seat) const;
  virtual bool clearwaits(short seat);
  virtual unsigned char countwaits(short seat) const;
  virtual bool setwaits(short seat, const MAHS& mahs);
  virtual bool getwaits(short seat, MAHS& out) const;

  // The seat's win and result.
  virtual bool set_just_hu(short seat, bool hu);
  virtual bool is_just_hu(short seat) const;
  virtual bool set_hu_type(short seat, unsigned char type);
  virtual unsigned char get_hu_type(short seat) const;
  virtual bool setdiscard(short seat, short from);
  virtual short getdiscard(short seat) const;
  virtual bool set_hu_idx(short seat, unsigned char idx);
  virtual unsigned char get_hu_idx(short seat) const;
  // The seats of the table whose hu type is not 0.
  virtual short counthu() const;
  virtual bool set_hu_combs(short seat, const COMBS& combs);
  virtual bool get_hu_combs(short seat, COMBS& out) const;
  virtual bool set_hu_fancnts(short seat, const std::vector<TFANCNT>& fans);
  virtual bool get_hu_fancnts(short seat, std::vector<TFANCNT>& out) const;
  virtual bool set_hu_ftpoint(short seat, long points);
  virtual int get_hu_ftpoint(short seat) const;
  virtual bool set_win_lost(short seat, long amount);
  virtual int get_win_lost(short seat) const;
  virtual bool add_win_lost(short seat, long amount);

  // Action powers, the tile-specifying tool, game steps and drawing.

  // The actions a seat may take now, a bit set per seat. Each refuses a
  // seat outside checkseat.
  virtual bool set_act_power(short seat, long bits);
  // 0 for a seat never set.
  virtual bool get_act_power(short seat, int& out) const;
  virtual bool add_act_power(short seat, long bits);
  virtual bool del_act_power(short seat, long bits);
  // Whether the seat's set shares a bit with bits.
  virtual bool is_act_power(short seat, long bits) const;
  virtual bool get_act_powers(std::map<short, int>& out) const;

  // Tiles each seat specified for its hand and as its held-apart tile, and
  // the tiles still free to specify. get answers false for a seat without
  // a list and leaves out as it was.
  virtual bool clearspecfs(short seat);
  virtual unsigned char countspecfs(short seat) const;
  virtual bool setspecfs(short seat, const MAHS& mahs);
  virtual bool getspecfs(short seat, MAHS& out) const;
  virtual bool clear_specf_danfang(short seat);
  virtual unsigned char count_specf_danfang(short seat) const;
  virtual bool set_specf_danfang(short seat, const MAHS& mahs);
  virtual bool get_specf_danfang(short seat, MAHS& out) const;
  virtual bool clear_to_specfs();
  virtual unsigned char count_to_specfs() const;
  virtual bool set_to_specfs(MAHS mahs);
  virtual bool get_to_specfs(MAHS& out) const;

  // The game step, sub-step and step time; without the record the setters
  // do nothing (false) and the getters answer 0.
  virtual bool set_game_step_id(long id);
  virtual int get_game_step_id() const;
  virtual bool set_sub_step_id(long id);
  virtual int get_sub_step_id() const;
  virtual bool set_game_step_time(long time);
  virtual int get_game_step_time() const;

  // Draws the front tile of the queue (0 when it is empty) at the asc (desc)
  // end: skips opened and invalid places, at most once round the ring,
  // records the tile and the place as the last draw and moves the end on.
  virtual unsigned char takeasc();
  virtual unsigned char takedesc();
  // Moves asc (desc) past opened and invalid places and answers it.
  virtual short get_next_legal_asc();
  virtual short get_next_legal_desc();
  // The place before (after) on the ring.
  virtual short get_next_asc(short place) const;
  virtual short get_next_desc(short place) const;
  // Moves the given tiles to the front of the queue, in order; a tile the
  // queue does not hold is skipped.
  virtual bool specify(const MAHS& mahs);
  virtual bool specify(unsigned char mah);

  // Counts and whole records.

  // Kongs of the seat: countkong all of kinds 3, 4 and 5; the others one
  // kind (countlkong kind 8) less its invalid counter, in byte arithmetic
  // [find].
  virtual unsigned char countmkong(short seat) const;
  virtual unsigned char countckong(short seat) const;
  virtual unsigned char counttkong(short seat) const;
  virtual unsigned char countlkong(short seat) const;
  virtual unsigned char countkong(short seat) const;

  // Copies of joker number i (0-based) in the list; false (out untouched)
  // or 0 when there is no joker number i.
  virtual bool get_mahs_joker(const MAHS& mahs, unsigned char i, MAHS& out) const;
  virtual unsigned char get_mahs_joker_cnt(const MAHS& mahs, unsigned char i) const;
  // Copies of joker number i among the seat's melds, standing tiles, played
  // tiles and lying discards; the player count takes melds, standing tiles
  // and discards. 0 for a seat without a record.
  virtual unsigned char get_comb_joker_cnt(short seat, unsigned char i) const;
  virtual unsigned char get_stand_joker_cnt(short seat, unsigned char i) const;
  virtual unsigned char get_played_joker_cnt(short seat, unsigned char i) const;
  virtual unsigned char get_out_joker_cnt(short seat, unsigned char i) const;
  virtual unsigned char get_player_joker_cnt(short seat, unsigned char i) const;
  // Every joker of the list, order kept, and their number summed per joker
  // number in a byte.
  virtual bool get_mahs_jokers(const MAHS& mahs, MAHS& out) const;
  virtual unsigned char get_mahs_jokers_cnt(const MAHS& mahs) const;
  // The same counts summed over every joker number, in a byte.
  virtual unsigned char get_comb_jokers_cnt(short seat) const;
  virtual unsigned char get_stand_jokers_cnt(short seat) const;
  virtual unsigned char get_played_jokers_cnt(short seat) const;
  virtual unsigned char get_out_jokers_cnt(short seat) const;
  virtual unsigned char get_player_jokers_cnt(short seat) const;

  // The seat's whole record: set creates, get finds.
  virtual bool set_player_data(short seat, const TPLAYERMAHDATA& data);
  virtual bool get_player_data(short seat, TPLAYERMAHDATA& out) const;
  virtual bool setname(short seat, const std::string& name);
  // Empties out first.
  virtual bool getname(short seat, std::string& out) const;

  // The ruleset's table data (CMahDataEx) after oncreate.
  static CMahData* create_mah_data();
  // Destroys a table data object; null is allowed.
  static void release_mah_data(CMahData* md);

  // Not virtual.
  CLMD* getgdd() const { return m_data.get(); }
  bool check() const { return m_data != nullptr; }
  // 0 <= seat < get_max_player().
  bool checkseat(short seat) const { return seat >= 0 && seat < get_max_player(); }
  void reset() {}

 private:
  std::unique_ptr<CLMD> m_data;
};
