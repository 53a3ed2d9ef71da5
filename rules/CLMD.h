#pragma once
// The private record of the table data model: every field that CMahData
// governs. Nothing but CMahData's operations reaches it; a ruleset's
// subclass keeps its own fields in its own class.

#include "rules/CMahDataSettings.h"
#include "rules/MahTile.h"
#include "rules/TACTIONDATA.h"
#include "rules/TCHIPGROUP.h"
#include "rules/TPLAYERMAHDATA.h"
#include "rules/TWALLMAH.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class CLMD {
 public:
  // The game numbers and the action record at their starting values, then
  // reset.
  CLMD();
  // The seat entries are remembered by address.
  CLMD(const CLMD&) = delete;
  CLMD& operator=(const CLMD&) = delete;

  // The settings and the wall back to their defaults; the catalogues, the
  // hand types, jokers, dice, states, seats and maps stay as they are.
  void reset();

  // The seat's entry, or null when the seat has none. A seat already
  // remembered by number is answered here, without a call: every seat
  // accessor asks after every action.
  TPLAYERMAHDATA* find_player(short seat) {
    if (TPLAYERMAHDATA* const near = remembered(seat)) return near;
    return look_up(seat);
  }
  const TPLAYERMAHDATA* find_player(short seat) const {
    if (const TPLAYERMAHDATA* const near = remembered(seat)) return near;
    return look_up(seat);
  }
  // The seat's entry, made empty when the seat has none. Any seat number.
  TPLAYERMAHDATA& make_player(short seat) {
    if (TPLAYERMAHDATA* const near = remembered(seat)) return *near;
    return make_new(seat);
  }
  // count(i) summed over every joker number i, in a byte.
  template <typename Count>
  unsigned char sum_over_jokers(Count count) const {
    unsigned char sum = 0;
    for (std::size_t i = 0; i < jokers.size(); ++i) {
      sum = static_cast<unsigned char>(sum + count(static_cast<unsigned char>(i)));
    }
    return sum;
  }

  // Settings and rule switches.
  short max_player = 0;
  std::vector<short> sep_types;
  std::vector<MAHS> chows;
  std::vector<MAHS> pungs;
  std::vector<MAHS> kongs;
  std::string wall_nums;
#define CLMD_SETTING_FIELD(type, field, setter, getter, dflt) type field{};
  CMAHDATA_SETTINGS(CLMD_SETTING_FIELD)
#undef CLMD_SETTING_FIELD

  // The wall: a queue in drawing order, and a ring of numbered places.
  MAHS walls;
  unsigned char wall_all = 0;  // the number of places of the ring
  short asc = 0;
  short desc = 0;
  short first_asc = 0;
  short first_desc = 0;
  short first_seat = 0;
  std::vector<TWALLMAH> opens;
  std::vector<TWALLMAH> invlds;

  MAHS jokers;
  MAHS instds;

  std::map<int, TCHIPGROUP> chip_groups;  // by throw type
  short will_chip_seat = 0;

  int pan = 0;
  int quan = 0;
  int ju = 0;
  short first_banker = 0;
  unsigned char quan_feng = 0x41;  // the circle wind
  short banker = 0;
  int lao_zhuang = 0;
  int base_score = 1;

  TACTIONDATA action;
  MAHS all_playeds;
  unsigned char end_type = 0;
  std::string result;

  // Each seat's power word by seat number, read after every action; a seat
  // never given one is not held.
  // Written for every seat after every action and read on every tick:
  // here, so that neither is a call, and a word beside its mark.
  struct ActPowers {
    struct Word {
      int bits = 0;
      bool held = false;
    };
    std::vector<Word> words;
    int& of(short seat) {
      const auto at = static_cast<std::size_t>(seat);
      if (words.size() <= at) words.resize(at + 1);
      words[at].held = true;
      return words[at].bits;
    }
    int get(short seat) const {
      const auto at = static_cast<std::size_t>(seat);
      return at < words.size() ? words[at].bits : 0;
    }
    std::map<short, int> as_map() const;
  } act_powers;
  // 0 <= seat < max_player: checkseat over the record itself, for the
  // accessors asked for every seat after every action.
  bool seated(short seat) const { return seat >= 0 && seat < max_player; }
  std::map<short, MAHS> specfs;
  std::map<short, MAHS> specf_danfang;
  MAHS to_specfs;

  int game_step_id = 0;
  int sub_step_id = 0;
  int game_step_time = 0;

  std::map<short, TPLAYERMAHDATA> players;  // made on demand, never removed

 private:
  static constexpr short kNearSeats = 8;
  TPLAYERMAHDATA* remembered(short seat) const {
    return seat >= 0 && seat < kNearSeats ? near_seats[seat] : nullptr;
  }
  TPLAYERMAHDATA* look_up(short seat);
  const TPLAYERMAHDATA* look_up(short seat) const;
  TPLAYERMAHDATA& make_new(short seat);
  std::array<TPLAYERMAHDATA*, kNearSeats> near_seats{};
};
