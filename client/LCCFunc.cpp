/*
 * Turns typed calls on keyed widgets into fixed-layout event records and passes them to the
 * configured window's Invoke. A typical call fills a record with the key, copies its values in,
 * cutting what does not fit, and sends it; get calls then read the answer out of the same record.
 * All of them end in Send, which needs m_pGameView to be set and hands m_pGameShell along as the
 * caller. The converters at the end translate tile, meld and card lists to and from the arrays
 * inside the records.
 */
#include "client/LCCFunc.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiHelpers.h"

#include <algorithm>
#include <cstring>

namespace {

// The fly events answer 1 when something flew, so the fly methods compare with this rather than
// treating 0 as success.
constexpr unsigned ANSWER_FLEW = 1;

// Only these four values of a tile cross into a record; ParseEventTMahs reads the same four back,
// so the two must be changed together.
void CopyTile(const TMAH_C& mah, EventTMahs& out) {
  out.mah = mah.mah;
  out.choose = mah.choose;
  out.disable = mah.disable;
  out.joker = mah.joker;
}

// The 16-bit counts of the records lie at any offset, so they are
// assigned, never bound to a reference.
std::int16_t PutCards(const std::vector<unsigned char>& cards, std::uint8_t* out) {
  std::int16_t count = 0;
  // The 16-bit count selects the overload that cuts a long list; the 8-bit one would refuse it
  // instead.
  LCCFunc::cards_cards(cards, out, count);
  return count;
}

// How many items of a list fit its field; a cut is logged.
std::size_t Fitting(std::size_t size, std::size_t capacity, const char* what) {
  if (size <= capacity) return size;
  WriteLog(0, "UI event: %zu %s cut to %zu", size, what, capacity);
  return capacity;
}

}  // namespace

LCCFunc::~LCCFunc() = default;

int LCCFunc::Send(unsigned id, const char* record, unsigned size) {
  // Without a window the answer is -1, the same as a refusal, so callers handle both in one way.
  if (m_pGameView == nullptr) return -1;
  return m_pGameView->Invoke(m_pGameShell, id, record, size);
}

void LCCFunc::PutText(char* field, std::size_t size, const std::string& text) {
  std::size_t n = text.size();
  // One byte is kept for the terminator: a field of 8 takes 7 bytes whole, and a text of 8 is cut
  // to 7. The size must be at least 1, and bytes after the terminator are not cleared.
  if (n >= size) {
    WriteLog(0, "UI event: a text of %zu bytes cut to %zu", n, size - 1);
    n = size - 1;
  }
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

bool LCCFunc::SendKey(unsigned id, const std::string& key) {
  return SendOk(id, Keyed<EventKey>(key));
}

bool LCCFunc::CreateCfgGui(const std::string& file, const std::string& key) {
  EventCreateCfgGui ev;
  PutText(ev.file, file);
  PutText(ev.key, key);
  return SendOk(EventCreateCfgGui::ID, ev);
}

bool LCCFunc::UpdateCfgGui(const std::string& file, const std::string& key,
                           const std::string& resolution) {
  EventUpdateCfgGui ev;
  PutText(ev.file, file);
  PutText(ev.key, key);
  PutText(ev.resolution, resolution);
  return SendOk(EventUpdateCfgGui::ID, ev);
}

// The window answers with a registry handle in the record, not a pointer, and the handle is
// resolved here. A refused event gives null.
GUI* LCCFunc::GetCfgGui(const std::string& key) {
  EventGetCfgGui ev = Keyed<EventGetCfgGui>(key);
  if (Send(EventGetCfgGui::ID, ev) != 0) return nullptr;
  return GUI::FromHandle(ev.handle);
}

// Passes on the window's raw answer instead of a bool, so the caller has to interpret the number.
int LCCFunc::StartCfgAni(signed char show) {
  EventStartCfgAni ev;
  ev.show = show;
  return Send(EventStartCfgAni::ID, ev);
}

bool LCCFunc::ArrangeCfgAni(unsigned char value) {
  EventArrangeCfgAni ev;
  ev.value = value;
  return SendOk(EventArrangeCfgAni::ID, ev);
}

// Sends the same event as Arrange below, as ArrangeCfgGuiEx does with ArrangeEx.
bool LCCFunc::ArrangeCfgGui(const std::string& key) { return SendKey(uievent::ARRANGE, key); }
bool LCCFunc::ArrangeCfgGuiEx(const std::string& key) { return SendKey(uievent::ARRANGE_EX, key); }

bool LCCFunc::SetRender(const std::string& key, signed char visible, signed char spare) {
  EventSetRender ev = Keyed<EventSetRender>(key);
  ev.visible = visible;
  ev.spare = spare;
  return SendOk(EventSetRender::ID, ev);
}

bool LCCFunc::ReStartAni(const std::string& key, int count, int step, signed char mute) {
  EventReStartAni ev = Keyed<EventReStartAni>(key);
  ev.count = count;
  ev.step = step;
  ev.mute = mute;
  return SendOk(EventReStartAni::ID, ev);
}

bool LCCFunc::SetEnabled(const std::string& key, signed char enabled) {
  EventSetEnabled ev = Keyed<EventSetEnabled>(key);
  ev.enabled = enabled;
  return SendOk(EventSetEnabled::ID, ev);
}

bool LCCFunc::SetText(const std::string& key, const std::string& text, unsigned length) {
  EventSetText ev = Keyed<EventSetText>(key);
  PutText(ev.text, text);
  // The length travels as the caller gave it; it is not worked out from the text and does not
  // follow a cut made by PutText.
  ev.length = length;
  return SendOk(EventSetText::ID, ev);
}

bool LCCFunc::SetClock(const std::string& key, short seat, unsigned value, unsigned seconds) {
  EventSetClock ev = Keyed<EventSetClock>(key);
  ev.value = value;
  ev.seconds = seconds;
  ev.seat = seat;
  return SendOk(EventSetClock::ID, ev);
}

bool LCCFunc::SetClock(const std::string& key, unsigned value, unsigned seconds) {
  // The form without a seat sends seat 0, so a window cannot tell it from an explicit seat 0.
  return SetClock(key, 0, value, seconds);
}

bool LCCFunc::KillClock(const std::string& key, unsigned value) {
  EventKeyValue ev = Keyed<EventKeyValue>(key);
  // The shared key-and-value record holds a signed number; the cast keeps the bits, so 0xFFFFFFFF
  // travels as -1.
  ev.value = static_cast<std::int32_t>(value);
  return SendOk(uievent::KILL_CLOCK, ev);
}

bool LCCFunc::SetGUIFrame(const std::string& key, int frame) {
  EventKeyValue ev = Keyed<EventKeyValue>(key);
  ev.value = frame;
  return SendOk(uievent::SET_GUI_FRAME, ev);
}

bool LCCFunc::SetMovingText(const std::string& key, const std::string& text) {
  EventSetMovingText ev = Keyed<EventSetMovingText>(key);
  PutText(ev.text, text);
  return SendOk(EventSetMovingText::ID, ev);
}

bool LCCFunc::SetChipAni(const std::string& key, const std::string& animation, int count) {
  EventSetChipAni ev = Keyed<EventSetChipAni>(key);
  PutText(ev.animation, animation);
  ev.count = count;
  return SendOk(EventSetChipAni::ID, ev);
}

bool LCCFunc::SetNumberUI(const std::string& key, int number, signed char sign,
                          unsigned char style) {
  EventSetNumberUI ev = Keyed<EventSetNumberUI>(key);
  ev.number = number;
  ev.sign = sign;
  ev.style = style;
  return SendOk(EventSetNumberUI::ID, ev);
}

bool LCCFunc::SetEndPlaneItem(const std::string& key, const std::string& row,
                              const TTextListItem& item) {
  EventSetEndPlaneItem ev = Keyed<EventSetEndPlaneItem>(key);
  PutText(ev.row, row);
  PutText(ev.column, item.column);
  PutText(ev.text, item.text);
  PutText(ev.text2, item.text2);
  ev.value = item.value;
  return SendOk(EventSetEndPlaneItem::ID, ev);
}

bool LCCFunc::SetEndPlaneItemRest(const std::string& key, signed char value) {
  EventKeyValue ev = Keyed<EventKeyValue>(key);
  // The value widens with its sign, so -1 stays -1 in the 32-bit field.
  ev.value = value;
  return SendOk(uievent::SET_END_PLANE_ITEM_REST, ev);
}

bool LCCFunc::SetOutMahs(const std::string& key, const TMAHS_C& mahs, unsigned char mode) {
  EventSetOutMahs ev = Keyed<EventSetOutMahs>(key);
  // The larger wall capacity is passed explicitly, where SetHandMahs takes the default. An empty
  // list writes nothing, leaving the fresh record's count, and the event is still sent.
  MahsToEventTMahs(mahs, ev.mahs, ev.count, uievent::WALL_TILES);
  ev.mode = mode;
  return SendOk(EventSetOutMahs::ID, ev);
}

bool LCCFunc::SetHandMahs(const std::string& key, const TMAHS_C& mahs) {
  EventSetHandMahs ev = Keyed<EventSetHandMahs>(key);
  MahsToEventTMahs(mahs, ev.mahs, ev.count);
  return SendOk(EventSetHandMahs::ID, ev);
}

bool LCCFunc::SetMahWalls(const std::string& key, const TMAHS_C& mahs) {
  EventSetMahWalls ev = Keyed<EventSetMahWalls>(key);
  MahsToEventTMahs(mahs, ev.mahs, ev.count, uievent::WALL_TILES);
  return SendOk(EventSetMahWalls::ID, ev);
}

bool LCCFunc::SetShowingMah(const std::string& key, const TMAH_C& mah) {
  EventSetShowingMah ev = Keyed<EventSetShowingMah>(key);
  CopyTile(mah, ev.mah);
  return SendOk(EventSetShowingMah::ID, ev);
}

bool LCCFunc::FlyShowingMah(const std::string& key, const std::string& target,
                            unsigned char value) {
  EventFlyShowingMah ev = Keyed<EventFlyShowingMah>(key);
  PutText(ev.target, target);
  ev.value = value;
  return SendOk(EventFlyShowingMah::ID, ev);
}

bool LCCFunc::SetClearCombList(const std::string& key) {
  return SendKey(uievent::CLEAR_COMB_LIST, key);
}

bool LCCFunc::SetAddCombListItem(const std::string& key, const TCOMB_C& comb, unsigned value) {
  EventSetAddCombListItem ev = Keyed<EventSetAddCombListItem>(key);
  ev.value = value;
  std::uint8_t count = 0;
  // The converter wants a list and a count, so the meld is wrapped as a list of one. The count is
  // then dropped because this record has room for exactly one meld.
  CombCSToEventTCombMahs({comb}, &ev.comb, count, 1);
  return SendOk(EventSetAddCombListItem::ID, ev);
}

bool LCCFunc::SetHintMahExist(const std::string& key, unsigned char mah, signed char show,
                              unsigned char area) {
  EventSetHintMahsExist ev = Keyed<EventSetHintMahsExist>(key);
  ev.mah = mah;
  ev.show = show;
  // The area travels in the record's spare field, so the receiver has to read it from there.
  ev.spare = area;
  return SendOk(EventSetHintMahsExist::ID, ev);
}

bool LCCFunc::SetHintMahAlready4(const std::string& key, const ALREADY4DATA& data,
                                 unsigned char) {
  EventSetHintMahsAlready4 ev = Keyed<EventSetHintMahsAlready4>(key);
  // The data's area goes into the field called kind; the other three keep their names.
  ev.kind = data.area;
  ev.mah = data.mah;
  ev.position = data.position;
  ev.comb = data.comb;
  return SendOk(EventSetHintMahsAlready4::ID, ev);
}

// Melds, standing tiles and set-aside tiles each have their own count and are cut separately, so a
// list that is too long does not shorten the others.
bool LCCFunc::SetPlayerMahs(const std::string& key, const TCOMBS_C& combs, const TMAHS_C& hand,
                            const TMAHS_C& danfang, unsigned char mode) {
  EventSetPlayerMahs ev = Keyed<EventSetPlayerMahs>(key);
  CombCSToEventTCombMahs(combs, ev.combs, ev.count);
  MahsToEventTMahs(hand, ev.hand.mahs, ev.hand.count);
  MahsToEventTMahs(danfang, ev.danfang.mahs, ev.danfang.count);
  ev.mode = mode;
  return SendOk(EventSetPlayerMahs::ID, ev);
}

// The record belongs to the caller: only its key is written here, and the window's answer is read
// from it after a true result.
bool LCCFunc::RequestPlayerMahsData(const std::string& key, EventRequestPlayerMahsData& record) {
  PutText(record.key, key);
  return SendOk(EventRequestPlayerMahsData::ID, record);
}

bool LCCFunc::SetEnableOut(const std::string& key, unsigned char enable) {
  EventSetEnableOut ev = Keyed<EventSetEnableOut>(key);
  // Any non-zero value is sent as 1, so the window sees just 0 or 1.
  ev.enable = enable != 0 ? 1 : 0;
  return SendOk(EventSetEnableOut::ID, ev);
}

bool LCCFunc::OutChosenMahs(const std::string& key) {
  return SendOk(EventOutChosenMahs::ID, Keyed<EventOutChosenMahs>(key));
}

// Shared by the two card setters, which differ only in the event id. Cards beyond the field's
// capacity are dropped with a log line, and the event is still sent.
bool LCCFunc::SendCards(unsigned id, const std::string& key,
                        const std::vector<unsigned char>& cards) {
  EventCards ev = Keyed<EventCards>(key);
  ev.count = PutCards(cards, ev.cards);
  return SendOk(id, ev);
}

bool LCCFunc::GetCardsOf(unsigned id, const std::string& key, std::vector<unsigned char>& cards) {
  EventCards ev = Keyed<EventCards>(key);
  // On a refusal the caller's list keeps its old contents; on success it is replaced, not
  // extended.
  if (Send(id, ev) != 0) return false;
  // The cast makes a copy of the count and picks the overload that bounds a 16-bit value.
  cards_cards(ev.cards, static_cast<std::int16_t>(ev.count), cards);
  return true;
}

bool LCCFunc::SetCards(const std::string& key, const std::vector<unsigned char>& cards) {
  return SendCards(uievent::SET_CARDS, key, cards);
}
bool LCCFunc::GetCards(const std::string& key, std::vector<unsigned char>& cards) {
  return GetCardsOf(uievent::GET_CARDS, key, cards);
}
bool LCCFunc::SetCheckedCards(const std::string& key, const std::vector<unsigned char>& cards) {
  return SendCards(uievent::SET_CHECKED_CARDS, key, cards);
}
bool LCCFunc::GetCheckedCards(const std::string& key, std::vector<unsigned char>& cards) {
  return GetCardsOf(uievent::GET_CHECKED_CARDS, key, cards);
}
bool LCCFunc::GetCheckedCardsEx(const std::string& key, std::vector<unsigned char>& cards) {
  return GetCardsOf(uievent::GET_CHECKED_CARDS_EX, key, cards);
}

bool LCCFunc::FlyCards(const std::string& key, const std::string& target,
                       const std::vector<unsigned char>& cards, int value) {
  EventFlyCards ev = Keyed<EventFlyCards>(key);
  PutText(ev.target, target);
  ev.count = PutCards(cards, ev.cards1);
  ev.value = value;
  return Send(EventFlyCards::ID, ev) == static_cast<int>(ANSWER_FLEW);
}

bool LCCFunc::FlyCards(const std::string& key, const std::vector<TFLY>& orders) {
  EventFlyCardsEx ev = Keyed<EventFlyCardsEx>(key);
  // Orders beyond the record's capacity are dropped from the end, and the bounded number is what
  // the window is told.
  const std::size_t n = Fitting(orders.size(), uievent::FLY_ORDERS, "fly orders");
  ev.orders = static_cast<std::uint8_t>(n);
  for (std::size_t i = 0; i < n; ++i) {
    PutText(ev.targets[i], orders[i].key);
    // Each order's cards are cut on their own, so counts[i] always matches what was written into
    // cards1[i].
    ev.counts[i] = PutCards(orders[i].cards, ev.cards1[i]);
    ev.values[i] = orders[i].value;
  }
  return Send(EventFlyCardsEx::ID, ev) == static_cast<int>(ANSWER_FLEW);
}

bool LCCFunc::FlyCards(const std::string& key, const std::string& target,
                       const std::vector<unsigned char>& cards, int value,
                       const unsigned char* second, unsigned char flag) {
  EventFlyCards ev = Keyed<EventFlyCards>(key);
  PutText(ev.target, target);
  ev.count = PutCards(cards, ev.cards1);
  // The second array must hold at least as many bytes as cards were put: with three cards, three
  // bytes are read. The count is taken after any cut, so the copy stays in step with cards1.
  if (second != nullptr) std::memcpy(ev.cards2, second, static_cast<std::size_t>(ev.count));
  ev.value = value;
  ev.flag = flag;
  return Send(EventFlyCards::ID, ev) == static_cast<int>(ANSWER_FLEW);
}

bool LCCFunc::FlyDragCards(const std::string& key, unsigned char mode) {
  EventFlyDragCards ev = Keyed<EventFlyDragCards>(key);
  ev.mode = mode;
  return Send(EventFlyDragCards::ID, ev) == static_cast<int>(ANSWER_FLEW);
}

bool LCCFunc::CardsListClearItem(const std::string& key) {
  return SendKey(uievent::CARDS_LIST_CLEAR, key);
}

bool LCCFunc::CardsListAppendItem(const std::string& key, const std::vector<unsigned char>& cards,
                                  const std::string& text, int value) {
  EventCardsListAppendItem ev = Keyed<EventCardsListAppendItem>(key);
  ev.count = PutCards(cards, ev.cards);
  PutText(ev.text, text);
  ev.value = value;
  return SendOk(EventCardsListAppendItem::ID, ev);
}

bool LCCFunc::SetScrollBarRange(const std::string& key, int range, int page, int line) {
  // Setting and getting the range share one record layout; only the event id tells them apart.
  EventGetScrollRange ev = Keyed<EventGetScrollRange>(key);
  ev.range = range;
  ev.page = page;
  ev.line = line;
  return SendOk(uievent::SET_SCROLL_RANGE, ev);
}

int LCCFunc::GetScrollField(const std::string& key, int which) {
  EventGetScrollRange ev = Keyed<EventGetScrollRange>(key);
  // The window fills range, page and line together, so each of the three getters asks for all and
  // keeps one. A refusal gives 0, which looks the same as a real 0.
  if (Invoke(ev) != 0) return 0;
  return which == 0 ? ev.range : which == 1 ? ev.page : ev.line;
}

int LCCFunc::GetScrollBarRange(const std::string& key) { return GetScrollField(key, 0); }
int LCCFunc::GetScrollBarPage(const std::string& key) { return GetScrollField(key, 1); }
int LCCFunc::GetScrollBarLine(const std::string& key) { return GetScrollField(key, 2); }

bool LCCFunc::SetScrollBarPos(const std::string& key, int pos) {
  EventKeyValue ev = Keyed<EventKeyValue>(key);
  ev.value = pos;
  return SendOk(uievent::SET_SCROLL_POS, ev);
}

int LCCFunc::GetScrollBarPos(const std::string& key) {
  EventKeyValue ev = Keyed<EventKeyValue>(key);
  // A refused event gives 0 here too, so a caller cannot tell it from a bar at its start.
  return Send(uievent::GET_SCROLL_POS, ev) == 0 ? ev.value : 0;
}

bool LCCFunc::SetSize(const std::string& key, float width, float height) {
  EventSetSize ev = Keyed<EventSetSize>(key);
  ev.width = width;
  ev.height = height;
  return SendOk(uievent::SET_SIZE, ev);
}

bool LCCFunc::GetSize(const std::string& key, float& width, float& height) {
  // Both results are cleared first, so a refusal leaves 0 by 0 instead of the caller's old
  // numbers.
  width = 0;
  height = 0;
  EventSetSize ev = Keyed<EventSetSize>(key);
  if (Send(uievent::GET_SIZE, ev) != 0) return false;
  width = ev.width;
  height = ev.height;
  return true;
}

bool LCCFunc::SetStartPos(const std::string& key, float x, float y) {
  EventSetStartPos ev = Keyed<EventSetStartPos>(key);
  ev.x = x;
  ev.y = y;
  return SendOk(uievent::SET_START_POS, ev);
}

bool LCCFunc::GetStartPos(const std::string& key, float& x, float& y) {
  // As in GetSize, a refusal leaves a defined position of 0, 0, and the false answer is what sets
  // it apart from a real one.
  x = 0;
  y = 0;
  EventSetStartPos ev = Keyed<EventSetStartPos>(key);
  if (Send(uievent::GET_START_POS, ev) != 0) return false;
  x = ev.x;
  y = ev.y;
  return true;
}

bool LCCFunc::Arrange(const std::string& key) { return SendKey(uievent::ARRANGE, key); }
bool LCCFunc::ArrangeEx(const std::string& key) { return SendKey(uievent::ARRANGE_EX, key); }
bool LCCFunc::SetTVKeyFocus(const std::string& key) {
  return SendKey(uievent::SET_TV_KEY_FOCUS, key);
}

int LCCFunc::Invoke(EventGetScrollRange& record) {
  return Send(uievent::GET_SCROLL_RANGE, record);
}

bool LCCFunc::MahsToEventTMahs(const TMAHS_C& mahs, EventTMahs* out, std::uint8_t& count,
                               std::size_t capacity) {
  // For an empty list neither out nor count is touched, so a record used a second time would keep
  // its earlier tiles unless the caller resets the count.
  if (mahs.empty()) return false;
  ParseMahsTEvent(mahs, out, count, capacity);
  return true;
}

// Unlike MahsToEventTMahs, this sets the count to 0 for an empty list. The count is one byte, so
// the capacity must not exceed 255.
void LCCFunc::ParseMahsTEvent(const TMAHS_C& mahs, EventTMahs* out, std::uint8_t& count,
                              std::size_t capacity) {
  count = 0;
  const std::size_t n = Fitting(mahs.size(), capacity, "tiles");
  for (std::size_t i = 0; i < n; ++i) {
    CopyTile(mahs[i], out[i]);
    ++count;
  }
}

void LCCFunc::EventTMahsToMahs(const EventTMahs* in, const std::uint8_t& count, TMAHS_C& mahs) {
  ParseEventTMahs(in, count, mahs);
}

// Tiles are appended, not replaced: a list of two with a count of 3 ends with five. The caller
// clears the list first if that is not wanted, and in must hold at least count tiles.
void LCCFunc::ParseEventTMahs(const EventTMahs* in, std::uint8_t count, TMAHS_C& mahs) {
  for (std::uint8_t i = 0; i < count; ++i) {
    TMAH_C mah;
    mah.mah = in[i].mah;
    mah.choose = in[i].choose;
    mah.disable = in[i].disable;
    mah.joker = in[i].joker;
    mahs.push_back(std::move(mah));
  }
}

bool LCCFunc::CombCSToEventTCombMahs(const TCOMBS_C& combs, EventSetCombMahs* out,
                                     std::uint8_t& count, std::size_t capacity) {
  // As with tiles, an empty list answers false and leaves the count alone.
  if (combs.empty()) return false;
  count = 0;
  const std::size_t n = Fitting(combs.size(), capacity, "melds");
  for (std::size_t i = 0; i < n; ++i) {
    EventSetCombMahs& rec = out[i];
    // A nested meld gets a blank key; in SetPlayerMahs and SetAddCombListItem the widget is named
    // by the enclosing record.
    std::memset(rec.key, 0, sizeof rec.key);
    rec.kind = combs[i].kind;
    rec.from = combs[i].from;
    // A meld never holds more than 22 tiles in a list; the rest is dropped
    // as the format says, without a log.
    const auto copy = [](const TMAHS_C& from, EventTMahs* to, std::uint8_t& cnt) {
      cnt = 0;
      for (std::size_t t = 0; t < from.size() && t < uievent::HAND_TILES; ++t) {
        CopyTile(from[t], to[t]);
        ++cnt;
      }
    };
    // The two tile lists of a meld are cut independently, each with its own count.
    copy(combs[i].outMahs, rec.outMahs, rec.outCount);
    copy(combs[i].mahs, rec.mahs, rec.count);
    ++count;
  }
  return true;
}

// The target must have room for the full card capacity, since up to that many bytes are written.
void LCCFunc::cards_cards(const std::vector<unsigned char>& cards, std::uint8_t* out,
                          std::int16_t& count) {
  const std::size_t n = Fitting(cards.size(), uievent::CARDS, "cards");
  std::copy_n(cards.begin(), n, out);
  count = static_cast<std::int16_t>(n);
}

bool LCCFunc::cards_cards(const std::vector<unsigned char>& cards, std::uint8_t* out,
                          std::uint8_t& count) {
  // A one-byte count reaches 255, so 256 cards or more are refused whole, with nothing written.
  // The limit here is the count's range, so the caller must supply a buffer large enough for the
  // list.
  if (cards.size() >= 256) return false;
  std::copy(cards.begin(), cards.end(), out);
  count = static_cast<std::uint8_t>(cards.size());
  return true;
}

void LCCFunc::cards_cards(const std::uint8_t* in, std::int16_t count,
                          std::vector<unsigned char>& cards) {
  // The count comes from the window's answer, so it is bounded before use: -1 gives an empty list,
  // and a number past the capacity reads only the field itself.
  const int n = std::clamp<int>(count, 0, uievent::CARDS);
  cards.assign(in, in + n);
}

void LCCFunc::cards_cards(const std::uint8_t* in, std::uint8_t count,
                          std::vector<unsigned char>& cards) {
  // An unsigned count cannot be negative, so only the upper bound needs checking.
  cards.assign(in, in + std::min<std::size_t>(count, uievent::CARDS));
}
