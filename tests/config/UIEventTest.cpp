// The UI-event receiver: each event's checks, its widget operation, the
// write-back of the get events and the operations the table UI registers.
#include "ScreenFixture.h"

#include "config/CCfgTextCtrl.h"
#include "config/CCfgUIEvent.h"

#include "client/UIEvents.h"

#include <cstring>
#include <vector>

namespace {

// Sets only the key; the other fields stay as default construction leaves them. strncpy stops one
// byte short of the field and fills the unused part of that span with NULs, so a longer key is cut
// and the last byte keeps its constructed value.
template <class Record>
Record Keyed(const char* key) {
  Record record;
  std::strncpy(record.key, key, sizeof record.key - 1);
  return record;
}

}  // namespace

// Gives each test a receiver that has already built the fixture's screen, so keys such as KW_PANEL
// resolve to live widgets before the first event is sent.
class UIEventTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ui = std::make_unique<CCfgUIEx>();
    ASSERT_TRUE(Build(Parent(960, 640)));
  }
  void TearDown() override {
    // Operations are registered through a static function rather than on one receiver, so a
    // leftover could answer in a later test: EventFlyCards would give 7 where 1 is expected. A
    // null operation takes the entry out.
    for (unsigned id : {uievent::SET_CARDS, unsigned{EventFlyCards::ID}}) {
      CCfgUIEvent::RegisterEventOperation(id, nullptr);
    }
    ScreenTest::TearDown();
  }
  // The id is a separate argument because several ids share one record type, as SET_SIZE and
  // GET_SIZE do. The size can be overridden to claim a length the record does not have.
  template <class Record>
  int Send(unsigned id, Record& record, unsigned size = sizeof(Record)) {
    return ui->Invoke(id, record.data(), size);
  }
};

TEST_F(UIEventTest, EveryHandlerRefusesNullRecordsWrongSizesAndUnknownKeys) {
  // Every event of the receiver's list but the fly events, which answer 1
  // whenever the record is well formed.
#define ID_OF(id, ...) id,
  // The list macro takes three macros; ID_OF in each place keeps just the first argument of an
  // entry, so an event added to the list is covered here without an edit.
  const unsigned listed[] = {UIEVENT_RECEIVER_EVENTS(ID_OF, ID_OF, ID_OF)};
#undef ID_OF
  std::vector<unsigned> ids;
  for (unsigned id : listed) {
    if (id != EventFlyCards::ID && id != EventFlyCardsEx::ID && id != EventFlyDragCards::ID) {
      ids.push_back(id);
    }
  }
  // Far longer than the sizes claimed below, so a handler that ignored the size would still read
  // inside this array for records of up to 9000 bytes.
  char big[9000] = {};
  for (unsigned id : ids) {
    SCOPED_TRACE(id);
    EXPECT_EQ(ui->Invoke(id, nullptr, 64), -1);
    EXPECT_EQ(ui->Invoke(id, big, 63), -1);
  }
  // The fly events answer 1 whenever the record is well formed.
  for (unsigned id : {225u, 226u, 228u}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(ui->Invoke(id, big, 2), -1);
  }
  EventFlyCards fly;
  EXPECT_EQ(Send(EventFlyCards::ID, fly), 1);
  EventFlyCardsEx flyEx;
  EXPECT_EQ(Send(EventFlyCardsEx::ID, flyEx), 1);
  EventFlyDragCards drag;
  EXPECT_EQ(Send(EventFlyDragCards::ID, drag), 1);
  // Pointer and size are valid here, which leaves the unknown key as the reason for the -1.
  auto render = Keyed<EventSetRender>("KW_NONE");
  EXPECT_EQ(Send(EventSetRender::ID, render), -1);
  // A key that fills its field without a terminator is read within it.
  std::memset(render.key, 'K', sizeof render.key);
  EXPECT_EQ(Send(EventSetRender::ID, render), -1);
}

TEST_F(UIEventTest, GenericEventsActOnAnyWidgetAndGetsWriteBack) {
  GUI* panel = Gui("KW_PANEL");
  auto render = Keyed<EventSetRender>("KW_PANEL");
  // Only the key was filled in; the record's default flag is what hides the panel.
  ASSERT_EQ(Send(EventSetRender::ID, render), 0);
  EXPECT_FALSE(panel->IsVisible());

  auto size = Keyed<EventSetSize>("KW_PANEL");
  // The fraction is dropped, not rounded: 123.9 gives a width of 123, and GET_SIZE below reports
  // 123 as well.
  size.width = 123.9f;
  size.height = 50.5f;
  ASSERT_EQ(Send(uievent::SET_SIZE, size), 0);
  EXPECT_EQ(panel->GetGuiW(), 123);
  // A fresh record, so the width read back must have been written by the handler and cannot be
  // left over from the set.
  auto got = Keyed<EventSetSize>("KW_PANEL");
  ASSERT_EQ(Send(uievent::GET_SIZE, got), 0);
  EXPECT_FLOAT_EQ(got.width, 123);
  EXPECT_STREQ(got.key, "KW_PANEL");

  auto pos = Keyed<EventSetStartPos>("KW_PANEL");
  pos.x = 12;
  pos.y = 34;
  ASSERT_EQ(Send(uievent::SET_START_POS, pos), 0);
  auto at = Keyed<EventSetStartPos>("KW_PANEL");
  ASSERT_EQ(Send(uievent::GET_START_POS, at), 0);
  EXPECT_EQ(Point(at.x, at.y), Point(12, 34));

  // Both ids act on a widget found by key but expect different record sizes, so the buffer is
  // shared and n carries the size that belongs to the id.
  for (unsigned id : {unsigned{EventSetEndPlaneItem::ID}, uievent::SET_END_PLANE_ITEM_REST}) {
    SCOPED_TRACE(id);
    char record[sizeof(EventSetEndPlaneItem)] = "KW_PANEL";
    const unsigned n = id == EventSetEndPlaneItem::ID ? sizeof(EventSetEndPlaneItem)
                                                      : sizeof(EventKeyValue);
    EXPECT_EQ(ui->Invoke(id, record, n), 0);
    std::strcpy(record, "KW_NONE");
    EXPECT_EQ(ui->Invoke(id, record, n), -1);
  }
}

TEST_F(UIEventTest, WidgetEventsNeedTheirKindOfWidget) {
  struct KindCase {
    unsigned id;
    unsigned size;
  };
  const KindCase cases[] = {
      {EventSetEnabled::ID, sizeof(EventSetEnabled)},
      {EventSetText::ID, sizeof(EventSetText)},
      {EventSetClock::ID, sizeof(EventSetClock)},
      {uievent::KILL_CLOCK, sizeof(EventKeyValue)},
      {EventSetMovingText::ID, sizeof(EventSetMovingText)},
      {EventSetNumberUI::ID, sizeof(EventSetNumberUI)},
      {uievent::SET_SCROLL_RANGE, sizeof(EventGetScrollRange)},
      {uievent::GET_SCROLL_RANGE, sizeof(EventGetScrollRange)},
      {uievent::SET_SCROLL_POS, sizeof(EventKeyValue)},
      {uievent::GET_SCROLL_POS, sizeof(EventKeyValue)},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.id);
    // The size is right and the key names a widget that exists, so the -1 comes from the widget's
    // kind and not from an earlier check.
    std::vector<char> record(c.size, 0);
    std::strcpy(record.data(), "KW_PANEL");  // a nine-slice picture
    EXPECT_EQ(ui->Invoke(c.id, record.data(), c.size), -1);
  }
}

TEST_F(UIEventTest, TextGoesToALabelReadWithinItsField) {
  auto text = Keyed<EventSetText>("KW_LABEL");
  std::strcpy(text.text, "hello");
  ASSERT_EQ(Send(EventSetText::ID, text), 0);
  auto* label = dynamic_cast<CCfgTextCtrl*>(ui->FindBinder("KW_LABEL"));
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(label->GetText(), "hello");
  // A text that fills its field without a terminator ends at its last
  // whole character ("é" is two bytes; its second would lie past the end).
  std::memset(text.text, 'a', sizeof text.text);
  text.text[sizeof text.text - 1] = '\xC3';
  ASSERT_EQ(Send(EventSetText::ID, text), 0);
  EXPECT_EQ(std::string(label->GetText()), std::string(sizeof text.text - 1, 'a'));
}

TEST_F(UIEventTest, CardEventsCallTheRegisteredOperation) {
  // Static because the operation is a lambda without captures, which can still reach a static
  // local.
  static std::string seen;
  auto cards = Keyed<EventCards>("KW_HAND");
  // Unlike the fly events, which answer 1 with no operation, a card event without one fails.
  EXPECT_EQ(Send(uievent::SET_CARDS, cards), -1);  // nothing registered
  CCfgUIEvent::RegisterEventOperation(uievent::SET_CARDS,
                                      [](CCfgUIEvent&, const char* record, unsigned) {
                                        seen = record;
                                        return 0;
                                      });
  EXPECT_EQ(Send(uievent::SET_CARDS, cards), 0);
  EXPECT_EQ(seen, "KW_HAND");
  // The size is still checked when an operation is registered: 10 bytes give -1, not the
  // operation's 0.
  EXPECT_EQ(Send(uievent::SET_CARDS, cards, 10), -1);
  CCfgUIEvent::RegisterEventOperation(EventFlyCards::ID,
                                      [](CCfgUIEvent&, const char*, unsigned) { return 7; });
  // The operation's own answer is passed back and replaces the built-in 1.
  EventFlyCards fly;
  EXPECT_EQ(Send(EventFlyCards::ID, fly), 7);
}

TEST_F(UIEventTest, OnlyCardAndTileEventsTakeAnOperation) {
  const auto operation = [](CCfgUIEvent&, const char*, unsigned) { return 7; };
  // A set event, a scroll event and an unknown id: registering is refused with null, and so is
  // clearing.
  for (unsigned id : {unsigned{EventSetRender::ID}, uievent::SET_SCROLL_POS, 999u}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(CCfgUIEvent::RegisterEventOperation(id, operation), nullptr);
    EXPECT_EQ(CCfgUIEvent::RegisterEventOperation(id, nullptr), nullptr);
  }
  // Had the refused operation been stored, this would answer 7.
  auto render = Keyed<EventSetRender>("KW_NONE");
  EXPECT_EQ(Send(EventSetRender::ID, render), -1);
}

TEST_F(UIEventTest, LayoutEventsStillReachTheScreen) {
  // The key is left as constructed; ARRANGE accepts that, while the same record under the child
  // command's id or an unknown id is refused.
  EventKey key;
  EXPECT_EQ(Send(uievent::ARRANGE, key), 0);
  EXPECT_EQ(Send(EventChildCmd::ID, key), -1);
  EXPECT_EQ(Send(999, key), -1);
}
