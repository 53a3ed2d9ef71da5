// The table data's seats: each seat's tiles, melds, bars, liable payers,
// flags, waits, results and counts.
#include "rules/CMahData.h"

#include "rules/CLMD.h"
#include "rules/HuType.h"

#include <algorithm>
#include <type_traits>

// The seats. The helpers below give each handling of the seat one place:
// find (no record: false, 0, output untouched), create, and guarded.

namespace {

// A pointer to member names which list of the record is meant, so one helper can serve the hands,
// melds, flowers, discards and the rest.
template <typename List>
using SeatList = List TPLAYERMAHDATA::*;

// A false result means only that the seat has no record yet; a list that was already empty still
// gives true.
template <typename List>
bool clear_found(CLMD& data, short seat, SeatList<List> list) {
  TPLAYERMAHDATA* player = data.find_player(seat);
  if (!player) return false;
  (player->*list).clear();
  return true;
}

// The size is cut to one byte. A seat with no record and a seat with an empty list both read as 0,
// so this cannot tell them apart.
template <typename List>
unsigned char count_found(const CLMD& data, short seat, SeatList<List> list) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  return player ? static_cast<unsigned char>((player->*list).size()) : 0;
}

// The output is replaced only when the record exists. A caller that reuses a buffer must empty it
// beforehand or check the result, or it will go on reading the tiles of an earlier seat.
template <typename List>
bool get_found(const CLMD& data, short seat, SeatList<List> list, List& out) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  if (!player) return false;
  out = player->*list;
  return true;
}

// Field{} is the zero value of the field's type: false for a flag, 0 for a number. A missing
// record therefore looks just like a stored zero.
template <typename Field>
Field read_found(const CLMD& data, short seat, Field TPLAYERMAHDATA::*field) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  return player ? player->*field : Field{};
}

// There is no seat check here, unlike in the guarded helpers: make_player is called with whatever
// seat comes in and the result is true in every case. Setters built on this rely on the caller for
// a valid seat.
template <typename Field, typename Value>
bool store_created(CLMD& data, short seat, Field TPLAYERMAHDATA::*field, const Value& value) {
  // A list of the field's own type is assigned straight over the kept one,
  // which reuses its room; a cast would copy into a temporary first.
  if constexpr (std::is_same_v<Field, Value>) {
    data.make_player(seat).*field = value;
  } else {
    // This branch serves setters whose argument type differs from the field's, such as
    // set_win_lost, which takes a long for an int field. The value must fit the narrower type.
    data.make_player(seat).*field = static_cast<Field>(value);
  }
  return true;
}

// The null test comes first, so a seat without a record holds nothing and the list is not touched.
// No record is created by asking.
bool holds_found(const CLMD& data, short seat, SeatList<MAHS> list, unsigned char mah) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  return player && CMahBaseFunc::is_sub_mah(player->*list, mah);
}

bool holds_found(const CLMD& data, short seat, SeatList<MAHS> list, const MAHS& mahs) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  return player && CMahBaseFunc::is_sub_mahs(player->*list, mahs);
}

// The seat's record, made when needed; null for a seat outside the table.
TPLAYERMAHDATA* guarded(const CMahData& md, short seat) {
  // The seat check must come before make_player, or a record would be made for a seat outside the
  // table. The const table does not prevent the creation: getgdd hands out changeable data, so
  // even a count or a read that goes through here can add a record.
  return md.checkseat(seat) ? &md.getgdd()->make_player(seat) : nullptr;
}

// The tile goes to the end and repeated tiles are kept, so the list holds one entry per copy, in
// the order of the calls. nth_last depends on that order for the played and drawn tiles.
bool add_guarded(const CMahData& md, short seat, SeatList<MAHS> list, unsigned char mah) {
  TPLAYERMAHDATA* player = guarded(md, seat);
  if (!player) return false;
  (player->*list).push_back(mah);
  return true;
}

// Where clear_found returns false for a seat that has no record, this one makes the record and
// returns true. Here false means that the seat is outside the table.
bool clear_guarded(const CMahData& md, short seat, SeatList<MAHS> list) {
  TPLAYERMAHDATA* player = guarded(md, seat);
  if (!player) return false;
  (player->*list).clear();
  return true;
}

// A seat outside the table reads as 0, the same as a seat whose list is empty.
unsigned char count_guarded(const CMahData& md, short seat, SeatList<MAHS> list) {
  const TPLAYERMAHDATA* player = guarded(md, seat);
  return player ? static_cast<unsigned char>((player->*list).size()) : 0;
}

bool set_guarded(const CMahData& md, short seat, SeatList<MAHS> list, const MAHS& mahs) {
  TPLAYERMAHDATA* player = guarded(md, seat);
  if (!player) return false;
  player->*list = mahs;
  return true;
}

// On a seat outside the table the output keeps its old contents; on a valid seat it is replaced,
// with an empty list if nothing was stored.
bool get_guarded(const CMahData& md, short seat, SeatList<MAHS> list, MAHS& out) {
  const TPLAYERMAHDATA* player = guarded(md, seat);
  if (!player) return false;
  out = player->*list;
  return true;
}

bool holds_guarded(const CMahData& md, short seat, SeatList<MAHS> list, unsigned char mah) {
  const TPLAYERMAHDATA* player = guarded(md, seat);
  return player && CMahBaseFunc::is_sub_mah(player->*list, mah);
}

// Applies change to the seat's list of standing tiles, guarded.
template <typename Change>
bool change_guarded(const CMahData& md, short seat, SeatList<MAHS> list, Change change) {
  // The answer joins two cases: false is either a seat outside the table or a change that reported
  // failure. Callers cannot tell which of the two it was.
  TPLAYERMAHDATA* player = guarded(md, seat);
  return player && change(player->*list);
}

// Only melds of exactly this kind are counted. Kongs that were declared invalid are still
// included, since the callers that want them out subtract them afterwards.
unsigned char count_kind(const CLMD& data, short seat, unsigned char kind) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  if (!player) return 0;
  return static_cast<unsigned char>(
      std::count_if(player->combs.begin(), player->combs.end(),
                    [kind](const TCOMB& comb) { return comb.kind == kind; }));
}

unsigned char count_joker_in(const CLMD& data, short seat, SeatList<MAHS> list, unsigned char i) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  // Both tests must pass before the joker list is indexed: i is a place in that list, not a tile,
  // and a place past its end counts as 0.
  if (!player || i >= data.jokers.size()) return 0;
  return static_cast<unsigned char>(CMahBaseFunc::countmah(player->*list, data.jokers[i]));
}

}  // namespace

bool CMahData::resetplayer(short seat) {
  TPLAYERMAHDATA& player = m_data->make_player(seat);
  // The name is the one thing that outlives the reset. It is moved out before the record is
  // overwritten with a default one and put back afterwards; in the other order it would be lost
  // with the rest.
  std::string name = std::move(player.name);
  player = TPLAYERMAHDATA();
  player.name = std::move(name);
  return true;
}

bool CMahData::getstands(short seat, MAHS& out) const {
  const TPLAYERMAHDATA* player = m_data->find_player(seat);
  // Having no record is not a failure here: the result is true and the output stays as it was.
  // Callers should pass an empty list, as havestands and is_play_lmt do.
  if (!player) return true;
  out = player->hands;
  // The held-apart tile joins the hand only when there is exactly one: 13 in the hand and 1 apart
  // give 14. With none or several apart, the output is the hand alone.
  if (player->danfang.size() == 1) out.push_back(player->danfang.front());
  return true;
}

bool CMahData::havestand(short seat, unsigned char mah) const {
  // This looks through the whole held-apart list, whatever its size, while getstands adds that
  // list only when it holds a single tile.
  return havehand(seat, mah) || havedanfang(seat, mah);
}

bool CMahData::havestands(short seat, const MAHS& mahs) const {
  MAHS stands;
  // The list starts empty, so a seat without a record is compared as holding nothing.
  getstands(seat, stands);
  return is_sub_mahs(stands, mahs);
}

bool CMahData::get_hu_stands(short seat, MAHS& out) const {
  // The output becomes the seat's hand, to which the winning tile is added below. If the seat has
  // no record, gethands leaves the output alone and the tile is added to whatever was in it.
  gethands(seat, out);
  // Once the end type is HU_DRAWN, the tile comes from the seat's own held-apart list and the
  // table's action state is not looked at.
  if (get_end_type() == HU_DRAWN) {
    MAHS danfang;
    getdanfang(seat, danfang);
    addmahs(out, danfang);
    return true;
  }
  // Otherwise the tile comes from the action in state 0, and the test in each case decides whether
  // this seat may use it. A state not listed adds nothing and the plain hand is returned.
  switch (getstate(0)) {
    case TACTIONDATA::STATE_TOOK:
      // A drawn tile belongs to the seat in play alone; the other seats get just their hands.
      if (seat == get_who_play()) out.push_back(get_just_took());
      break;
    case TACTIONDATA::STATE_PLAYED:
      // A played tile is offered to everyone except the seat that played it. If seat 2 played,
      // seats 0, 1 and 3 each see it added and seat 2 sees its bare hand.
      if (seat != get_just_seat()) out.push_back(get_just_played());
      break;
    case TACTIONDATA::STATE_REPLACED:
      if (seat != get_who_play()) out.push_back(get_just_replaced());
      break;
    case TACTIONDATA::STATE_MKONG:
    case TACTIONDATA::STATE_CKONG:
    case TACTIONDATA::STATE_TKONG:
      // For the three kong states the tile counts for the other seats, not for the one making the
      // kong.
      if (seat != get_who_play()) out.push_back(get_just_kong());
      break;
    default:
      break;
  }
  return true;
}

bool CMahData::get_hu_danfang(short seat, MAHS& out) const {
  // Clearing first means that a state not listed below, or a seat without a record in the HU_DRAWN
  // case, gives an empty list and not old tiles.
  out.clear();
  if (get_end_type() == HU_DRAWN) {
    getdanfang(seat, out);
    return true;
  }
  // Unlike get_hu_stands, this does not compare the seat with the acting one: any seat asking gets
  // the same tile. The caller must ask only for a seat that can win on it.
  switch (getstate(0)) {
    case TACTIONDATA::STATE_TOOK:
      out.push_back(get_just_took());
      break;
    case TACTIONDATA::STATE_PLAYED:
      out.push_back(get_just_played());
      break;
    case TACTIONDATA::STATE_REPLACED:
      out.push_back(get_just_replaced());
      break;
    case TACTIONDATA::STATE_MKONG:
    case TACTIONDATA::STATE_CKONG:
    case TACTIONDATA::STATE_TKONG:
      out.push_back(get_just_kong());
      break;
    default:
      break;
  }
  return true;
}

// Melds.

bool CMahData::clearcombs(short seat) { return clear_found(*m_data, seat, &TPLAYERMAHDATA::combs); }

unsigned char CMahData::countcombs(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::combs);
}

bool CMahData::setcombs(short seat, const COMBS& combs) {
  // The melds are replaced as a whole without a seat check, whereas addcomb and delcomb below
  // refuse a seat outside the table.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::combs, combs);
}

bool CMahData::getcombs(short seat, COMBS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::combs, out);
}

bool CMahData::addcomb(short seat, const TCOMB& comb) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  // The qualified name picks the list helper and not this method, which has the same name. Its own
  // answer is passed back, so false may also mean that the helper did not add the meld.
  return player && CMahBaseFunc::addcomb(player->combs, comb);
}

bool CMahData::delcomb(short seat, const TCOMB& comb) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && CMahBaseFunc::delcomb(player->combs, comb);
}

bool CMahData::havecomb(short seat, const TCOMB& comb) const {
  // Asking about melds uses the plain lookup, so it creates no record, and a seat without one has
  // no melds.
  const TPLAYERMAHDATA* player = m_data->find_player(seat);
  return player && is_sub_comb(player->combs, comb);
}

bool CMahData::havecombs(short seat, const COMBS& combs) const {
  const TPLAYERMAHDATA* player = m_data->find_player(seat);
  return player && is_sub_combs(player->combs, combs);
}

// Standing tiles.

bool CMahData::clearhands(short seat) { return clear_found(*m_data, seat, &TPLAYERMAHDATA::hands); }

unsigned char CMahData::counthands(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::hands);
}

bool CMahData::sethands(short seat, const MAHS& mahs) {
  // This makes the record when needed, so dealing a hand can be the first thing done to a seat.
  // Nothing else in the record changes: the held-apart tile, the waits and the barred tiles stay
  // as they were.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hands, mahs);
}

bool CMahData::gethands(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::hands, out);
}

bool CMahData::addhand(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::hands, mah);
}

bool CMahData::delhand(short seat, unsigned char mah) {
  // The result of delmah is passed back, so a caller can see whether the tile was taken out. Only
  // the hand is searched; a tile held apart is not reached.
  return change_guarded(*this, seat, &TPLAYERMAHDATA::hands,
                        [mah](MAHS& hands) { return delmah(hands, mah); });
}

bool CMahData::delhands(short seat, const MAHS& mahs) {
  // Capturing the list by reference is enough, since change_guarded runs the lambda before it
  // returns and does not keep it.
  return change_guarded(*this, seat, &TPLAYERMAHDATA::hands,
                        [&mahs](MAHS& hands) { return delmahs(hands, mahs); });
}

bool CMahData::del_hand_forc(short seat, unsigned char mah) {
  // This takes the same guarded path as delhand and differs only in the helper that does the
  // removal.
  return change_guarded(*this, seat, &TPLAYERMAHDATA::hands,
                        [mah](MAHS& hands) { return del_mah_forc(hands, mah); });
}

bool CMahData::del_hands_forc(short seat, const MAHS& mahs) {
  return change_guarded(*this, seat, &TPLAYERMAHDATA::hands,
                        [&mahs](MAHS& hands) { return del_mahs_forc(hands, mahs); });
}

bool CMahData::havehand(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::hands, mah);
}

bool CMahData::havehands(short seat, const MAHS& mahs) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::hands, mahs);
}

// The held-apart tile.

bool CMahData::cleardanfang(short seat) {
  return clear_found(*m_data, seat, &TPLAYERMAHDATA::danfang);
}

unsigned char CMahData::countdanfang(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::danfang);
}

bool CMahData::setdanfang(short seat, const MAHS& mahs) {
  // The list is stored as given, of any length. More than one tile here keeps getstands from
  // joining them to the hand.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::danfang, mahs);
}

bool CMahData::setdanfang(short seat, unsigned char mah) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  // Whatever was held apart is replaced, so exactly one tile is left. That is the size getstands
  // requires before it counts the tile as standing.
  player->danfang.assign(1, mah);
  return true;
}

bool CMahData::getdanfang(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::danfang, out);
}

bool CMahData::havedanfang(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::danfang, mah);
}

// Flowers.

bool CMahData::clearflowers(short seat) {
  return clear_found(*m_data, seat, &TPLAYERMAHDATA::flowers);
}

unsigned char CMahData::countflowers(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::flowers);
}

bool CMahData::setflowers(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::flowers, mahs);
}

bool CMahData::getflowers(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::flowers, out);
}

bool CMahData::addflower(short seat, unsigned char mah) {
  // The tile is only filed under flowers; taking it out of the hand is a separate call for the
  // caller to make.
  return add_guarded(*this, seat, &TPLAYERMAHDATA::flowers, mah);
}

bool CMahData::haveflower(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::flowers, mah);
}

bool CMahData::haveflowers(short seat, const MAHS& mahs) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::flowers, mahs);
}

// Played tiles.

bool CMahData::clearplayeds(short seat) {
  return clear_found(*m_data, seat, &TPLAYERMAHDATA::playeds);
}

unsigned char CMahData::countplayeds(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::playeds);
}

bool CMahData::setplayeds(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::playeds, mahs);
}

bool CMahData::getplayeds(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::playeds, out);
}

bool CMahData::addplayed(short seat, unsigned char mah) {
  // Adding to this seat's list does not touch the table-wide list kept by add_all_played, nor the
  // seat's outs. The caller updates each one it needs.
  return add_guarded(*this, seat, &TPLAYERMAHDATA::playeds, mah);
}

bool CMahData::haveplayed(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::playeds, mah);
}

bool CMahData::haveplayeds(short seat, const MAHS& mahs) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::playeds, mahs);
}

// Lying discards.

bool CMahData::clearouts(short seat) { return clear_found(*m_data, seat, &TPLAYERMAHDATA::outs); }

unsigned char CMahData::countouts(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::outs);
}

bool CMahData::setouts(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::outs, mahs);
}

bool CMahData::getouts(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::outs, out);
}

bool CMahData::addout(short seat, unsigned char mah) {
  // The lying discards are a list of their own, apart from the played tiles; get_player_joker_cnt
  // counts from this one.
  return add_guarded(*this, seat, &TPLAYERMAHDATA::outs, mah);
}

bool CMahData::haveout(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::outs, mah);
}

bool CMahData::haveouts(short seat, const MAHS& mahs) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::outs, mahs);
}

// Drawn tiles.

bool CMahData::cleartooks(short seat) { return clear_found(*m_data, seat, &TPLAYERMAHDATA::tooks); }

unsigned char CMahData::counttooks(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::tooks);
}

bool CMahData::settooks(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::tooks, mahs);
}

bool CMahData::gettooks(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::tooks, out);
}

bool CMahData::addtook(short seat, unsigned char mah) {
  // The order of the calls matters, because gettook reads this list backwards from its newest
  // entry.
  return add_guarded(*this, seat, &TPLAYERMAHDATA::tooks, mah);
}

bool CMahData::havetook(short seat, unsigned char mah) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::tooks, mah);
}

bool CMahData::havetooks(short seat, const MAHS& mahs) const {
  return holds_found(*m_data, seat, &TPLAYERMAHDATA::tooks, mahs);
}

namespace {

// The n-th most recent tile of the list; 0 beyond it.
unsigned char nth_last(const MAHS& mahs, short n) {
  // The range test protects the subtraction below: with 3 tiles and n = 3, 3 - 1 - 3 would wrap
  // round to a huge index. An empty list fails it even for n = 0.
  if (n < 0 || static_cast<std::size_t>(n) >= mahs.size()) return 0;
  // Counting runs from the back: of three tiles, n = 0 gives the third and n = 2 the first.
  return mahs[mahs.size() - 1 - n];
}

}  // namespace

unsigned char CMahData::getplayed(short seat, short n) {
  // Reading goes through make_player, so the method cannot be const, a seat without a record gets
  // one, and the seat is not checked.
  return nth_last(m_data->make_player(seat).playeds, n);
}

unsigned char CMahData::gettook(short seat, short n) {
  return nth_last(m_data->make_player(seat).tooks, n);
}

// Barred actions.

bool CMahData::sethulmting(short seat, bool barred) {
  // The bar is a flag of its own. Setting it leaves the seat's list of barred winning tiles alone,
  // and filling that list does not set the flag.
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->hulmting = barred;
  return true;
}

bool CMahData::gethulmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  // False is returned both for a seat that is not barred and for a seat outside the table, so this
  // must not be used to test whether a seat is valid.
  return player && player->hulmting;
}

bool CMahData::set_ckong_lmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  // Each kind of kong has its own flag, so barring them all takes three calls: this one,
  // set_mkong_lmting and set_tkong_lmting.
  player->ckong_lmting = barred;
  return true;
}

bool CMahData::get_ckong_lmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->ckong_lmting;
}

bool CMahData::set_mkong_lmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->mkong_lmting = barred;
  return true;
}

bool CMahData::get_mkong_lmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->mkong_lmting;
}

bool CMahData::set_tkong_lmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->tkong_lmting = barred;
  return true;
}

bool CMahData::get_tkong_lmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->tkong_lmting;
}

bool CMahData::set_pung_lmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  // The flag stays until it is set back, or until the whole record is replaced by resetplayer or
  // set_player_data; nothing here lowers it by itself.
  player->pung_lmting = barred;
  return true;
}

bool CMahData::get_pung_lmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->pung_lmting;
}

bool CMahData::set_chow_lmting(short seat, bool barred) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->chow_lmting = barred;
  return true;
}

bool CMahData::get_chow_lmting(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->chow_lmting;
}

// Barred tiles.

bool CMahData::clear_hu_lmts(short seat) {
  // The barred lists go through the guarded helpers, so a seat that is at the table but has no
  // record yet gets one and the call succeeds.
  return clear_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts);
}

unsigned char CMahData::count_hu_lmts(short seat) {
  return count_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts);
}

bool CMahData::set_hu_lmts(short seat, const MAHS& mahs) {
  return set_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts, mahs);
}

bool CMahData::get_hu_lmts(short seat, MAHS& out) {
  return get_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts, out);
}

bool CMahData::add_hu_lmt(short seat, unsigned char mah) {
  // Duplicates are not filtered out, so count_hu_lmts counts entries and not different tiles.
  return add_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts, mah);
}

bool CMahData::is_hu_lmt(short seat, unsigned char mah) {
  // One entry is enough to bar the tile, however many copies the seat holds. The barred plays
  // below work differently, copy by copy.
  return holds_guarded(*this, seat, &TPLAYERMAHDATA::hu_lmts, mah);
}

bool CMahData::clear_kong_lmts(short seat) {
  return clear_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts);
}

unsigned char CMahData::count_kong_lmts(short seat) {
  return count_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts);
}

bool CMahData::set_kong_lmts(short seat, const MAHS& mahs) {
  return set_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts, mahs);
}

bool CMahData::get_kong_lmts(short seat, MAHS& out) {
  return get_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts, out);
}

bool CMahData::add_kong_lmt(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts, mah);
}

bool CMahData::is_kong_lmt(short seat, unsigned char mah) {
  return holds_guarded(*this, seat, &TPLAYERMAHDATA::kong_lmts, mah);
}

bool CMahData::clear_pung_lmts(short seat) {
  return clear_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts);
}

unsigned char CMahData::count_pung_lmts(short seat) {
  return count_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts);
}

bool CMahData::set_pung_lmts(short seat, const MAHS& mahs) {
  return set_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts, mahs);
}

bool CMahData::get_pung_lmts(short seat, MAHS& out) {
  return get_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts, out);
}

bool CMahData::add_pung_lmt(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts, mah);
}

bool CMahData::is_pung_lmt(short seat, unsigned char mah) {
  return holds_guarded(*this, seat, &TPLAYERMAHDATA::pung_lmts, mah);
}

bool CMahData::clear_chow_lmts(short seat) {
  return clear_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts);
}

unsigned char CMahData::count_chow_lmts(short seat) {
  return count_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts);
}

bool CMahData::set_chow_lmts(short seat, const MAHS& mahs) {
  return set_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts, mahs);
}

bool CMahData::get_chow_lmts(short seat, MAHS& out) {
  return get_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts, out);
}

bool CMahData::add_chow_lmt(short seat, unsigned char mah) {
  return add_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts, mah);
}

bool CMahData::is_chow_lmt(short seat, unsigned char mah) {
  return holds_guarded(*this, seat, &TPLAYERMAHDATA::chow_lmts, mah);
}

bool CMahData::clear_play_lmts(short seat) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  // The test must come before the clear, which would hide whether there was anything to remove.
  // Clearing an empty list leaves the flag as it was, so a change already marked is not lost.
  if (!player->play_lmts.empty()) player->update_play_lmt = true;
  player->play_lmts.clear();
  return true;
}

unsigned char CMahData::count_play_lmts(short seat) {
  return count_guarded(*this, seat, &TPLAYERMAHDATA::play_lmts);
}

bool CMahData::set_play_lmts(short seat, const MAHS& mahs) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->play_lmts = mahs;
  // The flag is raised on every set, even when the new list is empty or equal to the old one; the
  // lists are not compared.
  player->update_play_lmt = true;
  return true;
}

bool CMahData::get_play_lmts(short seat, MAHS& out) {
  return get_guarded(*this, seat, &TPLAYERMAHDATA::play_lmts, out);
}

bool CMahData::add_play_lmt(short seat, unsigned char mah) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  player->play_lmts.push_back(mah);
  // Adding always changes the list, so the flag goes up each time. It stays up until
  // set_update_play_lmt lowers it or the record is replaced.
  player->update_play_lmt = true;
  return true;
}

bool CMahData::is_play_lmt(short seat, unsigned char mah) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  // Only the copies beyond the barred ones may be played, and a barred list
  // the seat cannot cover bars nothing it holds.
  MAHS playable;
  // Starting from the standing tiles lets a single held-apart tile be judged together with the
  // hand.
  getstands(seat, playable);
  // Barred entries are used up one copy each. With three copies in hand and two barred, one copy
  // is left and the tile may be played; with two in hand and two barred, none is left and it may
  // not.
  delmahs(playable, player->play_lmts);
  // What is left is what may be played. A tile the seat does not hold is not among it either, so
  // it too is reported as barred.
  return !is_sub_mah(playable, mah);
}

bool CMahData::set_update_play_lmt(short seat, bool update) {
  TPLAYERMAHDATA* player = guarded(*this, seat);
  if (!player) return false;
  // This changes the mark alone and leaves the barred list as it is, so a caller can lower the
  // mark once it has dealt with the change.
  player->update_play_lmt = update;
  return true;
}

bool CMahData::is_update_play_lmt(short seat) {
  const TPLAYERMAHDATA* player = guarded(*this, seat);
  return player && player->update_play_lmt;
}

// Played jokers.

bool CMahData::clear_played_jokers(short seat) {
  return clear_found(*m_data, seat, &TPLAYERMAHDATA::played_jokers);
}

unsigned char CMahData::count_played_jokers(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::played_jokers);
}

bool CMahData::set_played_jokers(short seat, const MAHS& mahs) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::played_jokers, mahs);
}

bool CMahData::get_played_jokers(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::played_jokers, out);
}

bool CMahData::add_played_joker(short seat, unsigned char mah) {
  // Nothing checks the tile against the joker list, so the caller decides what counts as a played
  // joker. This call refuses a seat outside the table, while set_played_jokers does not check.
  return add_guarded(*this, seat, &TPLAYERMAHDATA::played_jokers, mah);
}

// Kongs that no longer count.

namespace {

bool add_created(CLMD& data, short seat, unsigned char TPLAYERMAHDATA::*counter, unsigned char n) {
  // The reference is needed so that the sum is written back into the record and not into a copy.
  unsigned char& value = data.make_player(seat).*counter;
  // Adding two bytes is done in int, so the result is cast back to a byte; the running total has
  // to stay within 255.
  value = static_cast<unsigned char>(value + n);
  return true;
}

}  // namespace

bool CMahData::set_invld_mkong(short seat, unsigned char n) {
  // The number is kept beside the melds, which are not changed. It takes effect when countmkong
  // subtracts it.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::invld_mkong, n);
}

bool CMahData::add_invld_mkong(short seat, unsigned char n) {
  // This adds to what is already there, while set_invld_mkong overwrites it: set to 1 and then add
  // 1 gives 2.
  return add_created(*m_data, seat, &TPLAYERMAHDATA::invld_mkong, n);
}

unsigned char CMahData::get_invld_mkong(short seat) const {
  // A seat without a record reads as 0, so nothing is subtracted for it.
  return read_found(*m_data, seat, &TPLAYERMAHDATA::invld_mkong);
}

bool CMahData::set_invld_ckong(short seat, unsigned char n) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::invld_ckong, n);
}

bool CMahData::add_invld_ckong(short seat, unsigned char n) {
  return add_created(*m_data, seat, &TPLAYERMAHDATA::invld_ckong, n);
}

unsigned char CMahData::get_invld_ckong(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::invld_ckong);
}

bool CMahData::set_invld_tkong(short seat, unsigned char n) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::invld_tkong, n);
}

bool CMahData::add_invld_tkong(short seat, unsigned char n) {
  return add_created(*m_data, seat, &TPLAYERMAHDATA::invld_tkong, n);
}

unsigned char CMahData::get_invld_tkong(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::invld_tkong);
}

bool CMahData::set_invld_lkong(short seat, unsigned char n) {
  // This fourth kind is subtracted only in countlkong; countkong does not look at it at all.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::invld_lkong, n);
}

bool CMahData::add_invld_lkong(short seat, unsigned char n) {
  return add_created(*m_data, seat, &TPLAYERMAHDATA::invld_lkong, n);
}

unsigned char CMahData::get_invld_lkong(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::invld_lkong);
}

// Liable payers and fed seats.

namespace {

using SeatSeats = std::vector<short> TPLAYERMAHDATA::*;

// The other seat is added without looking for it first, so a repeated call leaves it in the list
// twice. Membership tests are not affected, but the list's length is.
bool add_seat_created(CLMD& data, short seat, SeatSeats seats, short other) {
  (data.make_player(seat).*seats).push_back(other);
  return true;
}

bool has_seat_found(const CLMD& data, short seat, SeatSeats seats, short other) {
  const TPLAYERMAHDATA* player = data.find_player(seat);
  if (!player) return false;
  const std::vector<short>& list = player->*seats;
  return std::find(list.begin(), list.end(), other) != list.end();
}

bool get_seats_emptied(const CLMD& data, short seat, SeatSeats seats, std::vector<short>& out) {
  // Emptying the output first gives these getters a different contract from get_found: a seat
  // without a record yields an empty list and true. The result of the lookup can therefore be
  // ignored.
  out.clear();
  get_found(data, seat, seats, out);
  return true;
}

}  // namespace

bool CMahData::clearcbseats(short seat) {
  // This makes the record when it is missing, and so returns true where the tile lists' clear
  // methods would return false.
  m_data->make_player(seat).cbseats.clear();
  return true;
}

bool CMahData::addcbseat(short seat, short other) {
  // The entry runs one way: adding 3 to seat 1 does not add 1 to seat 3. Nor is fcbseats touched,
  // so a caller that needs both lists must write both.
  return add_seat_created(*m_data, seat, &TPLAYERMAHDATA::cbseats, other);
}

bool CMahData::iscbseat(short seat, short other) const {
  // The first seat owns the list and the second is looked for in it, so swapping the arguments
  // asks a different question.
  return has_seat_found(*m_data, seat, &TPLAYERMAHDATA::cbseats, other);
}

bool CMahData::setcbseats(short seat, const std::vector<short>& seats) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::cbseats, seats);
}

bool CMahData::getcbseats(short seat, std::vector<short>& out) const {
  return get_seats_emptied(*m_data, seat, &TPLAYERMAHDATA::cbseats, out);
}

bool CMahData::clearfcbseats(short seat) {
  m_data->make_player(seat).fcbseats.clear();
  return true;
}

bool CMahData::addfcbseat(short seat, short other) {
  return add_seat_created(*m_data, seat, &TPLAYERMAHDATA::fcbseats, other);
}

bool CMahData::isfcbseat(short seat, short other) const {
  return has_seat_found(*m_data, seat, &TPLAYERMAHDATA::fcbseats, other);
}

bool CMahData::setfcbseats(short seat, const std::vector<short>& seats) {
  // The whole list is replaced, and neither seat nor the seats in it are checked against the
  // table.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::fcbseats, seats);
}

bool CMahData::getfcbseats(short seat, std::vector<short>& out) const {
  return get_seats_emptied(*m_data, seat, &TPLAYERMAHDATA::fcbseats, out);
}

// Flags, waits and results: setters create, getters find.

bool CMahData::settrust(short seat, bool trust) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::trust, trust);
}

bool CMahData::istrust(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::trust);
}

bool CMahData::setante(short seat, short ante) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::ante, ante);
}

short CMahData::getante(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::ante);
}

// After every action: every seat's record, in place.
bool CMahData::clear_all_cancel() {
  // The loop runs to max_player and makes any missing record on the way. It lowers only the cancel
  // flag, so the rest of each record is kept.
  for (short seat = 0; seat < m_data->max_player; ++seat) m_data->make_player(seat).cancel = false;
  return true;
}

bool CMahData::setcancel(short seat, bool cancel) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::cancel, cancel);
}

bool CMahData::iscancel(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::cancel);
}

bool CMahData::set_just_waiting(short seat, bool waiting) {
  // This flag and the one of setwaiting are stored apart; setting or lowering one does not move
  // the other.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::just_waiting, waiting);
}

bool CMahData::is_just_waiting(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::just_waiting);
}

bool CMahData::setwaiting(short seat, bool waiting) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::waiting, waiting);
}

bool CMahData::iswaiting(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::waiting);
}

bool CMahData::clearwaits(short seat) { return clear_found(*m_data, seat, &TPLAYERMAHDATA::waits); }

unsigned char CMahData::countwaits(short seat) const {
  return count_found(*m_data, seat, &TPLAYERMAHDATA::waits);
}

bool CMahData::setwaits(short seat, const MAHS& mahs) {
  // Storing the waits does not mark the seat as waiting, and an empty list does not lower that
  // mark. The two are set by separate calls.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::waits, mahs);
}

bool CMahData::getwaits(short seat, MAHS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::waits, out);
}

bool CMahData::set_just_hu(short seat, bool hu) {
  // This does not make the seat a winner for counthu, which looks at the win type alone.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::just_hu, hu);
}

bool CMahData::is_just_hu(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::just_hu);
}

bool CMahData::set_hu_type(short seat, unsigned char type) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hu_type, type);
}

unsigned char CMahData::get_hu_type(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::hu_type);
}

bool CMahData::setdiscard(short seat, short from) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::discard, from);
}

short CMahData::getdiscard(short seat) const {
  // The 0 returned for a missing record is also a seat number, so the answer means something only
  // after setdiscard has been called for this seat.
  return read_found(*m_data, seat, &TPLAYERMAHDATA::discard);
}

bool CMahData::set_hu_idx(short seat, unsigned char idx) {
  // get_hu_seat searches by this number and stops at the first seat that has it, so the winners
  // need different numbers for each of them to be found.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hu_idx, idx);
}

unsigned char CMahData::get_hu_idx(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::hu_idx);
}

short CMahData::counthu() const {
  short count = 0;
  for (short seat = 0; seat < get_max_player(); ++seat) {
    // Each seat at the table whose win type is not HU_NONE counts once. A seat without a record
    // reads as type 0.
    if (get_hu_type(seat) != HU_NONE) ++count;
  }
  return count;
}

bool CMahData::set_hu_combs(short seat, const COMBS& combs) {
  // The melds of the winning hand are stored apart from the seat's melds on the table, so
  // countkong and the joker counts do not see them.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hu_combs, combs);
}

bool CMahData::get_hu_combs(short seat, COMBS& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::hu_combs, out);
}

bool CMahData::set_hu_fancnts(short seat, const std::vector<TFANCNT>& fans) {
  // The fans and the points are stored separately; changing this list does not work out hu_ftpoint
  // again.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hu_fancnts, fans);
}

bool CMahData::get_hu_fancnts(short seat, std::vector<TFANCNT>& out) const {
  return get_found(*m_data, seat, &TPLAYERMAHDATA::hu_fancnts, out);
}

bool CMahData::set_hu_ftpoint(short seat, long points) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::hu_ftpoint, points);
}

int CMahData::get_hu_ftpoint(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::hu_ftpoint);
}

bool CMahData::set_win_lost(short seat, long amount) {
  // This overwrites the amount. To build up a total from several payments, use add_win_lost.
  return store_created(*m_data, seat, &TPLAYERMAHDATA::win_lost, amount);
}

int CMahData::get_win_lost(short seat) const {
  return read_found(*m_data, seat, &TPLAYERMAHDATA::win_lost);
}

bool CMahData::add_win_lost(short seat, long amount) {
  // The reference lets the sum go back into the record, which is made if it is missing.
  int& win_lost = m_data->make_player(seat).win_lost;
  // The amount may be negative: 20 with -8 added leaves 12. The sum is cast back to int, so the
  // total has to fit one.
  win_lost = static_cast<int>(win_lost + amount);
  return true;
}

// Kong counts.

unsigned char CMahData::countmkong(short seat) const {
  // Melds of the kind less those declared invalid: two melds with one invalid give 1. The invalid
  // number must not be greater than the number of melds, because the result is an unsigned byte
  // and 1 - 2 would read as 255.
  return static_cast<unsigned char>(count_kind(*m_data, seat, TCOMB::KIND_MKONG) -
                                    get_invld_mkong(seat));
}

unsigned char CMahData::countckong(short seat) const {
  return static_cast<unsigned char>(count_kind(*m_data, seat, TCOMB::KIND_CKONG) -
                                    get_invld_ckong(seat));
}

unsigned char CMahData::counttkong(short seat) const {
  return static_cast<unsigned char>(count_kind(*m_data, seat, TCOMB::KIND_TKONG) -
                                    get_invld_tkong(seat));
}

unsigned char CMahData::countlkong(short seat) const {
  return static_cast<unsigned char>(count_kind(*m_data, seat, TCOMB::KIND_LKONG) -
                                    get_invld_lkong(seat));
}

unsigned char CMahData::countkong(short seat) const {
  // This counts melds as they lie and does not subtract the invalid ones: with a single MKONG that
  // is invalid, countmkong gives 0 and this gives 1. LKONG melds are not included.
  return static_cast<unsigned char>(count_kind(*m_data, seat, TCOMB::KIND_MKONG) +
                                    count_kind(*m_data, seat, TCOMB::KIND_CKONG) +
                                    count_kind(*m_data, seat, TCOMB::KIND_TKONG));
}

// Joker counts over a seat.

unsigned char CMahData::get_comb_joker_cnt(short seat, unsigned char i) const {
  const TPLAYERMAHDATA* player = m_data->find_player(seat);
  if (!player) return 0;
  unsigned char sum = 0;
  // Each meld is counted on its own and the results are added up. An index past the joker list
  // needs no test here, since get_mahs_joker_cnt returns 0 for it.
  for (const TCOMB& comb : player->combs)
    sum = static_cast<unsigned char>(sum + get_mahs_joker_cnt(comb.mahs, i));
  return sum;
}

unsigned char CMahData::get_stand_joker_cnt(short seat, unsigned char i) const {
  MAHS stands;
  // The list must start empty, because getstands leaves it untouched for a seat without a record.
  getstands(seat, stands);
  return get_mahs_joker_cnt(stands, i);
}

unsigned char CMahData::get_played_joker_cnt(short seat, unsigned char i) const {
  return count_joker_in(*m_data, seat, &TPLAYERMAHDATA::playeds, i);
}

unsigned char CMahData::get_out_joker_cnt(short seat, unsigned char i) const {
  return count_joker_in(*m_data, seat, &TPLAYERMAHDATA::outs, i);
}

unsigned char CMahData::get_player_joker_cnt(short seat, unsigned char i) const {
  // The sum covers melds, standing tiles and lying discards: 1, 2 and 1 give 4. The played list is
  // left out, since a tile kept in both playeds and outs would otherwise count twice.
  return static_cast<unsigned char>(get_comb_joker_cnt(seat, i) + get_stand_joker_cnt(seat, i) +
                                    get_out_joker_cnt(seat, i));
}

unsigned char CMahData::get_comb_jokers_cnt(short seat) const {
  // The sum runs over places in the joker list, so no total is stored and a change of jokers shows
  // at the next call.
  return m_data->sum_over_jokers([&](unsigned char i) { return get_comb_joker_cnt(seat, i); });
}

unsigned char CMahData::get_stand_jokers_cnt(short seat) const {
  return m_data->sum_over_jokers([&](unsigned char i) { return get_stand_joker_cnt(seat, i); });
}

unsigned char CMahData::get_played_jokers_cnt(short seat) const {
  return m_data->sum_over_jokers([&](unsigned char i) { return get_played_joker_cnt(seat, i); });
}

unsigned char CMahData::get_out_jokers_cnt(short seat) const {
  return m_data->sum_over_jokers([&](unsigned char i) { return get_out_joker_cnt(seat, i); });
}

unsigned char CMahData::get_player_jokers_cnt(short seat) const {
  // This adds up the per-joker totals of get_player_joker_cnt and so covers the same three places;
  // played tiles have their own sum above.
  return m_data->sum_over_jokers([&](unsigned char i) { return get_player_joker_cnt(seat, i); });
}

// Whole records.

bool CMahData::set_player_data(short seat, const TPLAYERMAHDATA& data) {
  // The whole record is replaced, including the name, which resetplayer would have kept. The play
  // bar's update flag is also taken from the given data and is not raised by the copy.
  m_data->make_player(seat) = data;
  return true;
}

bool CMahData::get_player_data(short seat, TPLAYERMAHDATA& out) const {
  const TPLAYERMAHDATA* player = m_data->find_player(seat);
  if (!player) return false;
  // The caller gets a copy, so changing it does nothing to the table until it is handed back with
  // set_player_data.
  out = *player;
  return true;
}

bool CMahData::setname(short seat, const std::string& name) {
  return store_created(*m_data, seat, &TPLAYERMAHDATA::name, name);
}

bool CMahData::getname(short seat, std::string& out) const {
  // Because the output is emptied first, a false result comes with an empty name and not with the
  // one left from an earlier call.
  out.clear();
  return get_found(*m_data, seat, &TPLAYERMAHDATA::name, out);
}
