#pragma once
// The UI-event records: fixed byte blocks that game code sends to a
// configured window through IGameView::Invoke, one per event id. They
// cross a component boundary, so sizes, offsets, widths and signedness
// are the interface: every record is packed (multi-byte fields lie at odd
// offsets), little-endian, and zero-filled by its constructor, so that a
// byte no field covers is 0. A key field holds a NUL-terminated widget key
// of at most 63 bytes; texts are NUL-terminated UTF-8 at least one byte
// shorter than their field.
//
//   EventSetRender ev;                      // all 66 bytes 0
//   ev.visible = 1;
//   view->Invoke(shell, EventSetRender::ID, ev.data(), sizeof ev);

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "the UI-event records are little-endian byte blocks");

namespace uievent {
constexpr std::size_t KEY = 64;
constexpr std::size_t HAND_TILES = 22;
constexpr std::size_t WALL_TILES = 160;
constexpr std::size_t PLAYER_MELDS = 9;
constexpr std::size_t CARDS = 324;
constexpr std::size_t FLY_ORDERS = 8;
constexpr std::size_t TEXT = 1024;
}  // namespace uievent

#pragma pack(push, 1)

// Zero-fills the record that derives from it and gives its bytes.
template <class Record>
struct EventBlock {
  // The records hold plain bytes only, so the whole block is cleared at
  // once before the record's own (trivial) members come to life.
  EventBlock() { std::memset(static_cast<void*>(this), 0, sizeof(Record)); }
  const char* data() const { return reinterpret_cast<const char*>(this); }
  char* data() { return reinterpret_cast<char*>(this); }
};

// One tile, copied from the TMAH_C fields of the same names.
struct EventTMahs {
  std::int8_t mah;
  std::int8_t choose;
  std::int8_t disable;
  std::int8_t joker;
};

// Layout events, answered by the configured window and its screen.
struct EventKey : EventBlock<EventKey> {  // 4 TV focus, 15 arrange, 17 arrange ex, 230, 310
  char key[uievent::KEY];
};
struct EventStartCfgAni : EventBlock<EventStartCfgAni> {  // 5, no key
  static constexpr unsigned ID = 5;
  std::int8_t show;
};
struct EventArrangeCfgAni : EventBlock<EventArrangeCfgAni> {  // 6, no key
  static constexpr unsigned ID = 6;
  std::uint8_t value;
};
struct EventLoadRes : EventBlock<EventLoadRes> {  // the four texts of a resource load
  static constexpr unsigned ID = 7;
  char text1[256];
  char text2[256];
  char text3[256];
  char text4[64];
};
struct EventCreateCfgGui : EventBlock<EventCreateCfgGui> {
  static constexpr unsigned ID = 8;
  char file[256];
  char key[uievent::KEY];
};
struct EventGetCfgGui : EventBlock<EventGetCfgGui> {
  static constexpr unsigned ID = 9;
  char key[uievent::KEY];
  std::uint32_t handle;  // the widget's registry handle, written by the window
};
struct EventUpdateCfgGui : EventBlock<EventUpdateCfgGui> {
  static constexpr unsigned ID = 10;
  char file[256];
  char key[uievent::KEY];
  char resolution[65];  // such as "960-640" or "TV"
};

// Generic widget events.
struct EventSetRender : EventBlock<EventSetRender> {
  static constexpr unsigned ID = 50;
  char key[uievent::KEY];
  std::int8_t visible;
  std::int8_t spare;  // not read
};
struct EventReStartAni : EventBlock<EventReStartAni> {
  static constexpr unsigned ID = 55;
  char key[uievent::KEY];
  std::int32_t count;  // rounds; negative forever, 0 stops
  std::int32_t step;   // every step-th frame
  std::int8_t mute;    // no frame sounds
};
struct EventSetSize : EventBlock<EventSetSize> {  // 60 set, 61 get
  char key[uievent::KEY];
  float width;
  float height;
};
struct EventSetStartPos : EventBlock<EventSetStartPos> {  // 62 set, 63 get
  char key[uievent::KEY];
  float x;
  float y;
};
struct EventSetEnabled : EventBlock<EventSetEnabled> {
  static constexpr unsigned ID = 200;
  char key[uievent::KEY];
  std::int8_t enabled;
};
struct EventSetText : EventBlock<EventSetText> {
  static constexpr unsigned ID = 201;
  char key[uievent::KEY];
  char text[uievent::TEXT];
  std::uint32_t length;  // passed on to the widget unchanged
};
struct EventSetClock : EventBlock<EventSetClock> {
  static constexpr unsigned ID = 205;
  char key[uievent::KEY];
  std::uint32_t value;    // reported back by the clock's time-out command
  std::uint32_t seconds;  // the clock accepts 1 to 99
  std::int16_t seat;      // local seat the clock turns to
};
struct EventKeyValue : EventBlock<EventKeyValue> {  // 206, 300, 308, 342, 343
  char key[uievent::KEY];
  std::int32_t value;
};
struct EventSetMovingText : EventBlock<EventSetMovingText> {
  static constexpr unsigned ID = 301;
  char key[uievent::KEY];
  char text[uievent::TEXT];
};
struct EventSetChipAni : EventBlock<EventSetChipAni> {
  static constexpr unsigned ID = 302;
  char key[uievent::KEY];
  char animation[256];  // group name, a dot, resource name
  std::int32_t count;
};
struct EventSetNumberUI : EventBlock<EventSetNumberUI> {
  static constexpr unsigned ID = 303;
  char key[uievent::KEY];
  std::int32_t number;
  std::int8_t sign;     // show a sign digit
  std::uint8_t style;   // selects a group of 12 digit frames
};

// Card events.
struct EventCards : EventBlock<EventCards> {  // 220 to 224
  char key[uievent::KEY];
  std::int16_t count;
  std::uint8_t cards[uievent::CARDS];
};
struct EventFlyCards : EventBlock<EventFlyCards> {
  static constexpr unsigned ID = 225;
  char key[uievent::KEY];
  char target[uievent::KEY];
  std::int16_t count;  // shared by the three lists
  std::uint8_t cards1[uievent::CARDS];
  std::uint8_t cards2[uievent::CARDS];
  std::uint8_t cards3[uievent::CARDS];
  std::int32_t value;  // reported back when the fly ends
  std::uint8_t flag;
};
struct EventFlyCardsEx : EventBlock<EventFlyCardsEx> {
  static constexpr unsigned ID = 226;
  char key[uievent::KEY];
  std::uint8_t orders;
  char targets[uievent::FLY_ORDERS][uievent::KEY];
  std::int16_t counts[uievent::FLY_ORDERS];
  std::uint8_t cards1[uievent::FLY_ORDERS][uievent::CARDS];
  std::uint8_t cards2[uievent::FLY_ORDERS][uievent::CARDS];
  std::uint8_t cards3[uievent::FLY_ORDERS][uievent::CARDS];
  std::int32_t values[uievent::FLY_ORDERS];
  std::uint8_t flag;
};
struct EventArrangeCards : EventBlock<EventArrangeCards> {
  static constexpr unsigned ID = 227;
  char key[uievent::KEY];
  std::int16_t count;  // shared by both lists
  std::uint8_t cards1[uievent::CARDS];
  std::uint8_t cards2[uievent::CARDS];
};
struct EventFlyDragCards : EventBlock<EventFlyDragCards> {
  static constexpr unsigned ID = 228;
  char key[uievent::KEY];
  std::uint8_t mode;  // 0 fly the dragged group, 1 hide it
};
struct EventCardsListAppendItem : EventBlock<EventCardsListAppendItem> {
  static constexpr unsigned ID = 231;
  char key[uievent::KEY];
  std::int16_t count;
  std::uint8_t cards[uievent::CARDS];
  char text[64];
  std::int32_t value;
};

// Tile events.
struct EventSetEndPlaneItem : EventBlock<EventSetEndPlaneItem> {
  static constexpr unsigned ID = 307;
  char key[uievent::KEY];
  char row[uievent::KEY];
  char column[256];
  char text[uievent::TEXT];
  char text2[256];
  std::uint32_t value;
};
struct EventSetHandMahs : EventBlock<EventSetHandMahs> {
  static constexpr unsigned ID = 314;
  char key[uievent::KEY];
  std::uint8_t count;
  EventTMahs mahs[uievent::HAND_TILES];
};
struct EventSetCombMahs : EventBlock<EventSetCombMahs> {
  static constexpr unsigned ID = 315;
  char key[uievent::KEY];  // zero when embedded
  std::uint8_t kind;
  std::int16_t from;       // local seat
  std::uint8_t count;
  EventTMahs mahs[uievent::HAND_TILES];
  std::uint8_t outCount;
  EventTMahs outMahs[uievent::HAND_TILES];
};
struct EventSetAddCombListItem : EventBlock<EventSetAddCombListItem> {
  static constexpr unsigned ID = 309;
  char key[uievent::KEY];
  std::uint32_t value;
  EventSetCombMahs comb;
};
struct EventSetOutMahs : EventBlock<EventSetOutMahs> {
  static constexpr unsigned ID = 311;
  char key[uievent::KEY];
  std::uint8_t count;
  EventTMahs mahs[uievent::WALL_TILES];
  std::uint8_t mode;
};
struct EventSetMahWalls : EventBlock<EventSetMahWalls> {
  static constexpr unsigned ID = 321;
  char key[uievent::KEY];
  std::uint8_t count;
  EventTMahs mahs[uievent::WALL_TILES];
};
struct EventSetPlayerMahs : EventBlock<EventSetPlayerMahs> {
  static constexpr unsigned ID = 316;
  char key[uievent::KEY];
  std::uint8_t count;  // melds, at most 9
  EventSetCombMahs combs[uievent::PLAYER_MELDS];
  EventSetHandMahs hand;
  EventSetHandMahs danfang;
  std::uint8_t mode;
};
// Built by the caller, who reads the answer out of it.
struct EventRequestPlayerMahsData : EventBlock<EventRequestPlayerMahsData> {
  static constexpr unsigned ID = 318;
  char key[uievent::KEY];
  std::uint32_t result;      // 1 once the view has written its tiles
  EventSetHandMahs danfang;  // key bytes stay zero
  EventTMahs hands[uievent::HAND_TILES];
  std::uint8_t count;
};
struct EventSetEnableOut : EventBlock<EventSetEnableOut> {
  static constexpr unsigned ID = 319;
  char key[uievent::KEY];
  std::uint8_t enable;  // exactly 0 or 1
};
struct EventOutChosenMahs : EventBlock<EventOutChosenMahs> {
  static constexpr unsigned ID = 320;
  char key[uievent::KEY];
  std::uint8_t reserved;
};
struct EventSetShowingMah : EventBlock<EventSetShowingMah> {
  static constexpr unsigned ID = 323;
  char key[uievent::KEY];
  EventTMahs mah;
};
struct EventFlyShowingMah : EventBlock<EventFlyShowingMah> {
  static constexpr unsigned ID = 324;
  char key[uievent::KEY];
  char target[uievent::KEY];
  std::uint8_t value;
};
struct EventSetHintMahsExist : EventBlock<EventSetHintMahsExist> {
  static constexpr unsigned ID = 330;
  char key[uievent::KEY];
  std::uint8_t mah;
  std::int8_t show;
  std::uint8_t spare;  // not read
};
struct EventSetHintMahsAlready4 : EventBlock<EventSetHintMahsAlready4> {
  static constexpr unsigned ID = 331;
  char key[uievent::KEY];
  std::uint8_t kind;  // not read
  std::uint8_t mah;
  std::int16_t position;
  std::int16_t comb;
};

// Scroll-bar events.
struct EventGetScrollRange : EventBlock<EventGetScrollRange> {  // 340 set, 341 get
  char key[uievent::KEY];
  std::int32_t range;
  std::int32_t page;
  std::int32_t line;
};

#pragma pack(pop)

// The ids of the events whose record serves several.
namespace uievent {
constexpr unsigned SET_TV_KEY_FOCUS = 4;
constexpr unsigned ARRANGE = 15;
constexpr unsigned ARRANGE_EX = 17;
constexpr unsigned SET_SIZE = 60;
constexpr unsigned GET_SIZE = 61;
constexpr unsigned SET_START_POS = 62;
constexpr unsigned GET_START_POS = 63;
constexpr unsigned KILL_CLOCK = 206;
constexpr unsigned SET_CARDS = 220;
constexpr unsigned GET_CARDS = 221;
constexpr unsigned SET_CHECKED_CARDS = 222;
constexpr unsigned GET_CHECKED_CARDS = 223;
constexpr unsigned GET_CHECKED_CARDS_EX = 224;
constexpr unsigned CARDS_LIST_CLEAR = 230;
constexpr unsigned SET_GUI_FRAME = 300;
constexpr unsigned SET_END_PLANE_ITEM_REST = 308;
constexpr unsigned CLEAR_COMB_LIST = 310;
constexpr unsigned SET_SCROLL_RANGE = 340;
constexpr unsigned GET_SCROLL_RANGE = 341;
constexpr unsigned SET_SCROLL_POS = 342;
constexpr unsigned GET_SCROLL_POS = 343;
}  // namespace uievent

// The events of the UI-event receiver (CCfgUIEvent), in its handlers' slot
// order: the id, the record, the handler's name after "OnEvent". WIDGET
// events are carried out by the receiver itself; CARD and TILE events by
// the operation that the table UI registers under the handler's name, and
// with none installed they answer `unhandled`. The receiver's dispatch,
// size checks and handler slots, and the table's registrations, are all
// made from this list:
//
//   #define ID_OF(id, Record, Name, ...) id,
//   const unsigned ids[] = {UIEVENT_RECEIVER_EVENTS(ID_OF, ID_OF, ID_OF)};
#define UIEVENT_RECEIVER_EVENTS(WIDGET, CARD, TILE)                                  \
  WIDGET(EventSetRender::ID, EventSetRender, SetRender)                               \
  WIDGET(EventReStartAni::ID, EventReStartAni, ReStartAni)                            \
  WIDGET(uievent::SET_SIZE, EventSetSize, SetSize)                                    \
  WIDGET(uievent::GET_SIZE, EventSetSize, GetSize)                                    \
  WIDGET(uievent::SET_START_POS, EventSetStartPos, SetStartPos)                       \
  WIDGET(uievent::GET_START_POS, EventSetStartPos, GetStartPos)                       \
  WIDGET(EventSetEnabled::ID, EventSetEnabled, SetEnabled)                            \
  WIDGET(EventSetText::ID, EventSetText, SetText)                                     \
  WIDGET(EventSetClock::ID, EventSetClock, SetClock)                                  \
  WIDGET(uievent::KILL_CLOCK, EventKeyValue, KillClock)                               \
  CARD(uievent::SET_CARDS, EventCards, SetCards, -1)                                  \
  CARD(uievent::GET_CARDS, EventCards, GetCards, -1)                                  \
  CARD(uievent::SET_CHECKED_CARDS, EventCards, SetCheckedCards, -1)                   \
  CARD(uievent::GET_CHECKED_CARDS, EventCards, GetCheckedCards, -1)                   \
  CARD(uievent::GET_CHECKED_CARDS_EX, EventCards, GetCheckedCardsEx, -1)              \
  CARD(EventFlyCards::ID, EventFlyCards, FlyCards, 1)                                 \
  CARD(EventFlyCardsEx::ID, EventFlyCardsEx, FlyCardsEx, 1)                           \
  CARD(EventArrangeCards::ID, EventArrangeCards, ArrangeCards, -1)                    \
  CARD(EventFlyDragCards::ID, EventFlyDragCards, FlyDragCards, 1)                     \
  CARD(uievent::CARDS_LIST_CLEAR, EventKey, CardsListClearItem, -1)                   \
  CARD(EventCardsListAppendItem::ID, EventCardsListAppendItem, CardsListAppendItem, -1) \
  WIDGET(uievent::SET_GUI_FRAME, EventKeyValue, SetGUIFrame)                          \
  WIDGET(EventSetMovingText::ID, EventSetMovingText, SetMovingText)                   \
  WIDGET(EventSetChipAni::ID, EventSetChipAni, SetChipAni)                            \
  WIDGET(EventSetNumberUI::ID, EventSetNumberUI, SetNumberUI)                         \
  WIDGET(EventSetEndPlaneItem::ID, EventSetEndPlaneItem, SetEndPlaneItem)             \
  WIDGET(uievent::SET_END_PLANE_ITEM_REST, EventKeyValue, SetEndPlaneItemRest)        \
  TILE(EventSetOutMahs::ID, EventSetOutMahs, SetOutMahs, -1)                          \
  TILE(EventSetHandMahs::ID, EventSetHandMahs, SetHandMahs, -1)                       \
  TILE(EventSetMahWalls::ID, EventSetMahWalls, SetMahWalls, -1)                       \
  TILE(EventSetShowingMah::ID, EventSetShowingMah, SetShowingMah, -1)                 \
  TILE(EventFlyShowingMah::ID, EventFlyShowingMah, FlyShowingMah, -1)                 \
  TILE(uievent::CLEAR_COMB_LIST, EventKey, SetClearCombList, -1)                      \
  TILE(EventSetAddCombListItem::ID, EventSetAddCombListItem, SetAddCombListItem, -1)  \
  TILE(EventSetPlayerMahs::ID, EventSetPlayerMahs, SetPlayerMahs, -1)                 \
  TILE(EventRequestPlayerMahsData::ID, EventRequestPlayerMahsData, RequestPlayerMahsData, -1) \
  TILE(EventSetEnableOut::ID, EventSetEnableOut, SetEnableOut, -1)                    \
  TILE(EventOutChosenMahs::ID, EventOutChosenMahs, OutChosenMah, -1)                  \
  TILE(EventSetCombMahs::ID, EventSetCombMahs, SetCombMahs, -1)                       \
  TILE(EventSetHintMahsExist::ID, EventSetHintMahsExist, SetHintMahsExist, -1)        \
  TILE(EventSetHintMahsAlready4::ID, EventSetHintMahsAlready4, SetHintMahsAlready4, -1) \
  WIDGET(uievent::SET_SCROLL_RANGE, EventGetScrollRange, SetScrollRange)              \
  WIDGET(uievent::GET_SCROLL_RANGE, EventGetScrollRange, GetScrollRange)              \
  WIDGET(uievent::SET_SCROLL_POS, EventKeyValue, SetScrollPos)                        \
  WIDGET(uievent::GET_SCROLL_POS, EventKeyValue, GetScrollPos)

// An entry of the list that a use leaves out.
#define UIEVENT_SKIP(...)

static_assert(sizeof(EventTMahs) == 4);
static_assert(sizeof(EventKey) == 64);
static_assert(sizeof(EventStartCfgAni) == 1 && sizeof(EventArrangeCfgAni) == 1);
static_assert(sizeof(EventCreateCfgGui) == 320);
static_assert(sizeof(EventGetCfgGui) == 68);
static_assert(sizeof(EventUpdateCfgGui) == 385);
static_assert(sizeof(EventSetRender) == 66);
static_assert(sizeof(EventReStartAni) == 73);
static_assert(sizeof(EventSetSize) == 72 && sizeof(EventSetStartPos) == 72);
static_assert(sizeof(EventSetEnabled) == 65);
static_assert(sizeof(EventSetText) == 1092);
static_assert(sizeof(EventSetClock) == 74);
static_assert(sizeof(EventKeyValue) == 68);
static_assert(sizeof(EventSetMovingText) == 1088);
static_assert(sizeof(EventSetChipAni) == 324);
static_assert(sizeof(EventSetNumberUI) == 70);
static_assert(sizeof(EventCards) == 390);
static_assert(sizeof(EventFlyCards) == 1107);
static_assert(sizeof(EventFlyCardsEx) == 8402);
static_assert(offsetof(EventFlyCardsEx, counts) == 577 && offsetof(EventFlyCardsEx, values) == 8369);
static_assert(sizeof(EventArrangeCards) == 714);
static_assert(sizeof(EventFlyDragCards) == 65);
static_assert(sizeof(EventCardsListAppendItem) == 458);
static_assert(sizeof(EventSetEndPlaneItem) == 1668);
static_assert(sizeof(EventSetHandMahs) == 153);
static_assert(sizeof(EventSetCombMahs) == 245);
static_assert(offsetof(EventSetCombMahs, outCount) == 156);
static_assert(sizeof(EventSetAddCombListItem) == 313);
static_assert(sizeof(EventSetOutMahs) == 706);
static_assert(sizeof(EventSetMahWalls) == 705);
static_assert(sizeof(EventSetPlayerMahs) == 2577);
static_assert(offsetof(EventSetPlayerMahs, hand) == 2270 && offsetof(EventSetPlayerMahs, danfang) == 2423);
static_assert(sizeof(EventRequestPlayerMahsData) == 310);
static_assert(offsetof(EventRequestPlayerMahsData, hands) == 221);
static_assert(sizeof(EventSetEnableOut) == 65);
static_assert(sizeof(EventOutChosenMahs) == 65);
static_assert(sizeof(EventSetShowingMah) == 68);
static_assert(sizeof(EventFlyShowingMah) == 129);
static_assert(sizeof(EventSetHintMahsExist) == 67);
static_assert(sizeof(EventSetHintMahsAlready4) == 70);
static_assert(sizeof(EventGetScrollRange) == 76);
