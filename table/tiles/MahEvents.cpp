/*
 * Turns raw event records into calls on the tile widgets. Each handler copies its record out of
 * the byte buffer, checks any tile lists into local values, finds the widget by key, tests its
 * kind, and only then calls it, so a refusal leaves the widgets as they were. The handlers keep no
 * state between events and ignore their last argument, relying on the receiver's size check. One
 * request runs the other way and writes its answer back over the event's bytes.
 */
#include "table/tiles/MahEvents.h"

#include "table/tiles/CombMahListUI.h"
#include "table/tiles/CombMahUI.h"
#include "table/tiles/HandMahUI.h"
#include "table/tiles/OutMahUI.h"
#include "table/tiles/PlayerMahUI.h"
#include "table/tiles/ShowingMahjong.h"
#include "table/tiles/WallMahUI.h"

#include "config/CCfgUIEvent.h"
#include "config/EventFields.h"

#include "client/UIEvents.h"

#include "GUI/Source/GUI.h"

#include <algorithm>

namespace {

constexpr int kRefused = -1;
constexpr int kDone = 0;
constexpr std::uint32_t kWritten = 1;
constexpr std::uint8_t kEnable = 1;

GUI* Keyed(CCfgUIEvent& ui, const char* key) { return ui.GetCfgGui(FieldKey(key, uievent::KEY)); }

// Null and a widget of another kind both come out as null, so callers need a single test. The kind
// test has to come first because static_cast checks nothing at run time.
template <class Kind>
Kind* As(GUI* widget) {
  return widget && widget->TestKindOf(Kind::GetThisClassInfo()) ? static_cast<Kind*>(widget) : nullptr;
}

// Field below is the reverse; a field added to one belongs in the other too.
TMAH_C Tile(const EventTMahs& in) {
  TMAH_C tile;
  tile.mah = in.mah;
  tile.choose = in.choose;
  tile.disable = in.disable;
  tile.joker = in.joker;
  return tile;
}

EventTMahs Field(const TMAH_C& tile) { return {tile.mah, tile.choose, tile.disable, tile.joker}; }

// False, reading nothing, for a count past the list.
bool ReadTiles(const EventTMahs* list, std::size_t count, std::size_t capacity, TMAHS_C& out) {
  // Tested before the first read because the count arrives with the event while the list has fixed
  // room. With room for 14, a count of 14 reads entries 0 to 13, and 15 is refused with out
  // untouched.
  if (count > capacity) return false;
  out.clear();
  for (std::size_t i = 0; i < count; ++i) out.push_back(Tile(list[i]));
  return true;
}

bool ReadHand(const EventSetHandMahs& hand, TMAHS_C& out) {
  return ReadTiles(hand.mahs, hand.count, uievent::HAND_TILES, out);
}

// The meld's first list is both its tiles and their copy.
bool ReadMeld(const EventSetCombMahs& in, TCOMB_C& out) {
  // When only the second list fails, out.mahs has already been replaced, so callers must drop the
  // meld on false.
  if (!ReadTiles(in.mahs, in.count, uievent::HAND_TILES, out.mahs) ||
      !ReadTiles(in.outMahs, in.outCount, uievent::HAND_TILES, out.outMahs)) {
    return false;
  }
  out.mahsCopy = out.mahs;
  out.from = in.from;
  out.kind = in.kind;
  return true;
}

int AddCombListItem(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventSetAddCombListItem>(bytes);
  TCOMB_C meld;
  if (!ReadMeld(record.comb, meld)) return kRefused;
  CombMahListUI* list = As<CombMahListUI>(Keyed(ui, record.key));
  if (!list) return kRefused;
  list->AddListItem(meld, static_cast<int>(record.value));
  return kDone;
}

int ClearCombList(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventKey>(bytes);
  CombMahListUI* list = As<CombMahListUI>(Keyed(ui, record.key));
  if (!list) return kRefused;
  list->ClearList();
  return kDone;
}

int SetOutMahs(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventSetOutMahs>(bytes);
  TMAHS_C tiles;
  if (!ReadTiles(record.mahs, record.count, uievent::WALL_TILES, tiles)) return kRefused;
  OutMahUI* out = As<OutMahUI>(Keyed(ui, record.key));
  if (!out) return kRefused;
  out->SetMahs(tiles, record.mode);
  return kDone;
}

int SetHandMahs(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventSetHandMahs>(bytes);
  TMAHS_C tiles;
  if (!ReadHand(record, tiles)) return kRefused;
  HandMahUI* row = As<HandMahUI>(Keyed(ui, record.key));
  if (!row) return kRefused;
  row->SetMahs(tiles);
  return kDone;
}

int SetCombMahs(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventSetCombMahs>(bytes);
  TCOMB_C meld;
  if (!ReadMeld(record, meld)) return kRefused;
  CombMahUI* widget = As<CombMahUI>(Keyed(ui, record.key));
  if (!widget) return kRefused;
  widget->SetComb(meld);
  return kDone;
}

int SetPlayerMahs(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventSetPlayerMahs>(bytes);
  // Bounds the index into record.combs before the vector is sized from it. Zero melds are accepted
  // and pass on as an empty vector.
  if (record.count > uievent::PLAYER_MELDS) return kRefused;
  TCOMBS_C melds(record.count);
  for (std::size_t i = 0; i < melds.size(); ++i) {
    if (!ReadMeld(record.combs[i], melds[i])) return kRefused;
  }
  TMAHS_C hand;
  TMAHS_C apart;
  if (!ReadHand(record.hand, hand) || !ReadHand(record.danfang, apart)) return kRefused;
  PlayerMahUI* area = As<PlayerMahUI>(Keyed(ui, record.key));
  if (!area) return kRefused;
  // Everything goes over in one call after every list has passed, so one bad meld leaves the whole
  // area as it was.
  area->SetMahs(melds, hand, apart, record.mode);
  return kDone;
}

// Up to the list's room of the row's tiles into the list, counted.
template <std::size_t N>
void WriteTiles(const HandMahUI& row, EventTMahs (&list)[N], std::uint8_t& count) {
  TMAHS_C tiles;
  row.GetMahs(tiles);
  // Reset because the record was copied in from the sender and may hold an old number. With N of 4
  // and six tiles in the row, the first four are written and count ends at 4; entries past count
  // keep what the sender had there.
  count = 0;
  for (std::size_t i = 0; i < std::min(N, tiles.size()); ++i) list[count++] = Field(tiles[i]);
}

int RequestPlayerMahsData(CCfgUIEvent& ui, const char* bytes, unsigned) {
  auto record = ReadEvent<EventRequestPlayerMahsData>(bytes);
  const PlayerMahUI* area = As<PlayerMahUI>(Keyed(ui, record.key));
  // Both rows are required before anything is written, so a refused request leaves the sender's
  // bytes as they came.
  if (!area || !area->GetHandMahUI() || !area->GetDanFangUI()) return kRefused;
  WriteTiles(*area->GetHandMahUI(), record.hands, record.count);
  WriteTiles(*area->GetDanFangUI(), record.danfang.mahs, record.danfang.count);
  record.result = kWritten;
  WriteEventBack(bytes, record);
  return kDone;
}

int SetEnableOut(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventSetEnableOut>(bytes);
  GUI* widget = Keyed(ui, record.key);
  // Only 1 switches discarding on; 0, 2 or any other value switches it off.
  const signed char allow = record.enable == kEnable ? 1 : 0;
  if (PlayerMahUI* area = As<PlayerMahUI>(widget)) {
    for (HandMahUI* row : {area->GetHandMahUI(), area->GetDanFangUI()}) {
      // A row the area lacks is skipped, and the event still counts as done.
      if (row) row->SetEnableOut(allow);
    }
    return kDone;
  }
  OutMahUI* out = As<OutMahUI>(widget);
  if (!out) return kRefused;
  out->SetSubUIEnableOut(allow);
  return kDone;
}

int OutChosenMah(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventOutChosenMahs>(bytes);
  PlayerMahUI* area = As<PlayerMahUI>(Keyed(ui, record.key));
  if (!area) return kRefused;
  // With no tile chosen, OutMah gets null and returns false. That result is dropped, so the event
  // is answered as done even when nothing was discarded. The 0 is MahCodes::kOutByKey.
  if (HandMahUI* hand = area->GetHandMahUI()) hand->OutMah(hand->GetChosenMahUI(), 0);
  return kDone;
}

int SetMahWalls(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventSetMahWalls>(bytes);
  TMAHS_C places;
  if (!ReadTiles(record.mahs, record.count, uievent::WALL_TILES, places)) return kRefused;
  WallMahUI* wall = As<WallMahUI>(Keyed(ui, record.key));
  if (!wall) return kRefused;
  wall->SetMahs(places);
  return kDone;
}

int SetShowingMah(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventSetShowingMah>(bytes);
  ShowingMahjong* shown = As<ShowingMahjong>(Keyed(ui, record.key));
  if (!shown) return kRefused;
  shown->SetMahjong(Tile(record.mah));
  return kDone;
}

// A target of another kind than the two the tile flies into is answered
// as done, and the tile stays.
int FlyShowingMah(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventFlyShowingMah>(bytes);
  ShowingMahjong* shown = As<ShowingMahjong>(Keyed(ui, record.key));
  GUI* target = Keyed(ui, record.target);
  // The target is tested here for presence only; the casts below settle its kind.
  if (!shown || !target) return kRefused;
  if (PlayerMahUI* area = As<PlayerMahUI>(target)) {
    shown->FlyMahjong(area, record.value);
  } else if (OutMahUI* out = As<OutMahUI>(target)) {
    shown->FlyMahjong(out, record.value);
  }
  return kDone;
}

int SetHintMahsExist(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventSetHintMahsExist>(bytes);
  GUI* widget = Keyed(ui, record.key);
  const auto tile = static_cast<signed char>(record.mah);
  if (PlayerMahUI* area = As<PlayerMahUI>(widget)) {
    area->ShowExist(tile, record.show != 0);
    return kDone;
  }
  OutMahUI* out = As<OutMahUI>(widget);
  if (!out) return kRefused;
  out->ShowExist(tile, record.show != 0);
  return kDone;
}

int SetHintMahsAlready4(CCfgUIEvent& ui, const char* bytes, unsigned) {
  const auto record = ReadEvent<EventSetHintMahsAlready4>(bytes);
  // Negatives must go before the casts to UINT, where -1 would become 4294967295. The meld index
  // is tested for an OutMahUI too, although that branch does not use it, so senders must keep it
  // at zero or above there as well.
  if (record.position < 0 || record.comb < 0) return kRefused;
  GUI* widget = Keyed(ui, record.key);
  const auto tile = static_cast<signed char>(record.mah);
  const auto position = static_cast<UINT>(record.position);
  if (PlayerMahUI* area = As<PlayerMahUI>(widget)) {
    const CombMahUI* meld = area->GetCombMahUI(static_cast<UINT>(record.comb));
    // The meld is fetched only to check the position: one of four tiles takes 0 to 3.
    if (!meld || position >= meld->GetMahUIs().size()) return kRefused;
    area->ShowAlready4(static_cast<UINT>(record.comb), position, tile, true);
    return kDone;
  }
  OutMahUI* out = As<OutMahUI>(widget);
  if (!out || position >= out->GetMahCount()) return kRefused;
  out->ShowAlready4(position, tile, true);
  return kDone;
}

}  // namespace

void RegisterMahEventOperations() {
  CCfgUIEvent::RegisterEventOperation(EventSetAddCombListItem::ID, AddCombListItem);
  // This event carries a bare EventKey, so its number comes from uievent instead of a record
  // type's ID.
  CCfgUIEvent::RegisterEventOperation(uievent::CLEAR_COMB_LIST, ClearCombList);
  CCfgUIEvent::RegisterEventOperation(EventSetOutMahs::ID, SetOutMahs);
  CCfgUIEvent::RegisterEventOperation(EventSetHandMahs::ID, SetHandMahs);
  CCfgUIEvent::RegisterEventOperation(EventSetCombMahs::ID, SetCombMahs);
  CCfgUIEvent::RegisterEventOperation(EventSetPlayerMahs::ID, SetPlayerMahs);
  CCfgUIEvent::RegisterEventOperation(EventRequestPlayerMahsData::ID, RequestPlayerMahsData);
  CCfgUIEvent::RegisterEventOperation(EventSetEnableOut::ID, SetEnableOut);
  CCfgUIEvent::RegisterEventOperation(EventOutChosenMahs::ID, OutChosenMah);
  CCfgUIEvent::RegisterEventOperation(EventSetMahWalls::ID, SetMahWalls);
  CCfgUIEvent::RegisterEventOperation(EventSetShowingMah::ID, SetShowingMah);
  CCfgUIEvent::RegisterEventOperation(EventFlyShowingMah::ID, FlyShowingMah);
  CCfgUIEvent::RegisterEventOperation(EventSetHintMahsExist::ID, SetHintMahsExist);
  CCfgUIEvent::RegisterEventOperation(EventSetHintMahsAlready4::ID, SetHintMahsAlready4);
}
