#include "config/CCfgUIEvent.h"

#include "config/EventFields.h"

#include "client/UIEvents.h"

#include "table/widgets/uiButton.h"
#include "table/widgets/uiClock.h"
#include "table/widgets/uiMovingText.h"
#include "table/widgets/uiNumber.h"
#include "table/widgets/uiScrollBar.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/Saturate.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiTextCtrl.h"

#include <cstring>
#include <map>

namespace {

// The ids of the card and tile events whose operation belongs to the table
// UI, with their record sizes and their answer when no operation is
// installed.
struct OperatedEvent {
  unsigned size;
  int unhandled;
};

const std::map<unsigned, OperatedEvent>& OperatedEvents() {
  static const std::map<unsigned, OperatedEvent> events = {
      {uievent::SET_CARDS, {sizeof(EventCards), -1}},
      {uievent::GET_CARDS, {sizeof(EventCards), -1}},
      {uievent::SET_CHECKED_CARDS, {sizeof(EventCards), -1}},
      {uievent::GET_CHECKED_CARDS, {sizeof(EventCards), -1}},
      {uievent::GET_CHECKED_CARDS_EX, {sizeof(EventCards), -1}},
      {EventFlyCards::ID, {sizeof(EventFlyCards), 1}},
      {EventFlyCardsEx::ID, {sizeof(EventFlyCardsEx), 1}},
      {EventArrangeCards::ID, {sizeof(EventArrangeCards), -1}},
      {EventFlyDragCards::ID, {sizeof(EventFlyDragCards), 1}},
      {uievent::CARDS_LIST_CLEAR, {sizeof(EventKey), -1}},
      {EventCardsListAppendItem::ID, {sizeof(EventCardsListAppendItem), -1}},
      {EventSetAddCombListItem::ID, {sizeof(EventSetAddCombListItem), -1}},
      {uievent::CLEAR_COMB_LIST, {sizeof(EventKey), -1}},
      {EventSetOutMahs::ID, {sizeof(EventSetOutMahs), -1}},
      {EventSetHandMahs::ID, {sizeof(EventSetHandMahs), -1}},
      {EventSetCombMahs::ID, {sizeof(EventSetCombMahs), -1}},
      {EventSetPlayerMahs::ID, {sizeof(EventSetPlayerMahs), -1}},
      {EventRequestPlayerMahsData::ID, {sizeof(EventRequestPlayerMahsData), -1}},
      {EventSetEnableOut::ID, {sizeof(EventSetEnableOut), -1}},
      {EventOutChosenMahs::ID, {sizeof(EventOutChosenMahs), -1}},
      {EventSetMahWalls::ID, {sizeof(EventSetMahWalls), -1}},
      {EventSetShowingMah::ID, {sizeof(EventSetShowingMah), -1}},
      {EventFlyShowingMah::ID, {sizeof(EventFlyShowingMah), -1}},
      {EventSetHintMahsExist::ID, {sizeof(EventSetHintMahsExist), -1}},
      {EventSetHintMahsAlready4::ID, {sizeof(EventSetHintMahsAlready4), -1}},
  };
  return events;
}

std::map<unsigned, CCfgUIEvent::EventOperation>& Operations() {
  static std::map<unsigned, CCfgUIEvent::EventOperation> operations;
  return operations;
}

template <class Kind>
Kind* As(GUI* widget) {
  return widget && widget->TestKindOf(Kind::GetThisClassInfo()) ? static_cast<Kind*>(widget)
                                                                 : nullptr;
}

}  // namespace

CCfgUIEvent::EventOperation CCfgUIEvent::RegisterEventOperation(unsigned id,
                                                                EventOperation operation) {
  auto& operations = Operations();
  const auto found = operations.find(id);
  const EventOperation previous = found == operations.end() ? nullptr : found->second;
  if (operation) {
    operations.insert_or_assign(id, operation);
  } else {
    operations.erase(id);
  }
  return previous;
}

GUI* CCfgUIEvent::FindEventGui(const char* record) {
  return GetCfgGui(FieldKey(record, uievent::KEY));
}

int CCfgUIEvent::ByOperation(unsigned id, unsigned recordSize, const char* record,
                             unsigned size) {
  if (!record || size != recordSize) return -1;
  const auto found = Operations().find(id);
  if (found != Operations().end()) return found->second(*this, record, size);
  return OperatedEvents().at(id).unhandled;
}

int CCfgUIEvent::Invoke(unsigned event, const char* record, unsigned size) {
  switch (event) {
    case EventSetRender::ID: return OnEventSetRender(record, size);
    case EventReStartAni::ID: return OnEventReStartAni(record, size);
    case uievent::SET_SIZE: return OnEventSetSize(record, size);
    case uievent::GET_SIZE: return OnEventGetSize(record, size);
    case uievent::SET_START_POS: return OnEventSetStartPos(record, size);
    case uievent::GET_START_POS: return OnEventGetStartPos(record, size);
    case EventSetEnabled::ID: return OnEventSetEnabled(record, size);
    case EventSetText::ID: return OnEventSetText(record, size);
    case EventSetClock::ID: return OnEventSetClock(record, size);
    case uievent::KILL_CLOCK: return OnEventKillClock(record, size);
    case uievent::SET_CARDS: return OnEventSetCards(record, size);
    case uievent::GET_CARDS: return OnEventGetCards(record, size);
    case uievent::SET_CHECKED_CARDS: return OnEventSetCheckedCards(record, size);
    case uievent::GET_CHECKED_CARDS: return OnEventGetCheckedCards(record, size);
    case uievent::GET_CHECKED_CARDS_EX: return OnEventGetCheckedCardsEx(record, size);
    case EventFlyCards::ID: return OnEventFlyCards(record, size);
    case EventFlyCardsEx::ID: return OnEventFlyCardsEx(record, size);
    case EventArrangeCards::ID: return OnEventArrangeCards(record, size);
    case EventFlyDragCards::ID: return OnEventFlyDragCards(record, size);
    case uievent::CARDS_LIST_CLEAR: return OnEventCardsListClearItem(record, size);
    case EventCardsListAppendItem::ID: return OnEventCardsListAppendItem(record, size);
    case uievent::SET_GUI_FRAME: return OnEventSetGUIFrame(record, size);
    case EventSetMovingText::ID: return OnEventSetMovingText(record, size);
    case EventSetChipAni::ID: return OnEventSetChipAni(record, size);
    case EventSetNumberUI::ID: return OnEventSetNumberUI(record, size);
    case EventSetEndPlaneItem::ID: return OnEventSetEndPlaneItem(record, size);
    case uievent::SET_END_PLANE_ITEM_REST: return OnEventSetEndPlaneItemRest(record, size);
    case EventSetAddCombListItem::ID: return OnEventSetAddCombListItem(record, size);
    case uievent::CLEAR_COMB_LIST: return OnEventSetClearCombList(record, size);
    case EventSetOutMahs::ID: return OnEventSetOutMahs(record, size);
    case EventSetHandMahs::ID: return OnEventSetHandMahs(record, size);
    case EventSetCombMahs::ID: return OnEventSetCombMahs(record, size);
    case EventSetPlayerMahs::ID: return OnEventSetPlayerMahs(record, size);
    case EventRequestPlayerMahsData::ID: return OnEventRequestPlayerMahsData(record, size);
    case EventSetEnableOut::ID: return OnEventSetEnableOut(record, size);
    case EventOutChosenMahs::ID: return OnEventOutChosenMah(record, size);
    case EventSetMahWalls::ID: return OnEventSetMahWalls(record, size);
    case EventSetShowingMah::ID: return OnEventSetShowingMah(record, size);
    case EventFlyShowingMah::ID: return OnEventFlyShowingMah(record, size);
    case EventSetHintMahsExist::ID: return OnEventSetHintMahsExist(record, size);
    case EventSetHintMahsAlready4::ID: return OnEventSetHintMahsAlready4(record, size);
    case uievent::SET_SCROLL_RANGE: return OnEventSetScrollRange(record, size);
    case uievent::GET_SCROLL_RANGE: return OnEventGetScrollRange(record, size);
    case uievent::SET_SCROLL_POS: return OnEventSetScrollPos(record, size);
    case uievent::GET_SCROLL_POS: return OnEventGetScrollPos(record, size);
    default: return CCfgUI::Invoke(event, record, size);
  }
}

// The common steps: the size, the record, the widget under its key and its
// kind; then the action, answering 0.
#define CFG_EVENT_WIDGET(Record, Kind, widget)          \
  if (!record || size != sizeof(Record)) return -1;     \
  Kind* widget = As<Kind>(FindEventGui(record));        \
  if (!widget) return -1;                               \
  const Record ev = ReadEvent<Record>(record)

// Generic widget events -------------------------------------------------------

int CCfgUIEvent::OnEventSetRender(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetRender, GUI, widget);
  widget->SetVisible(ev.visible);
  return 0;
}

int CCfgUIEvent::OnEventReStartAni(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventReStartAni, GUI, widget);
  widget->ReStartAni(ev.count, ev.step, ev.mute, FALSE);
  return 0;
}

int CCfgUIEvent::OnEventSetSize(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetSize, GUI, widget);
  widget->SetSize(TruncateToLong(ev.width), TruncateToLong(ev.height));
  return 0;
}

int CCfgUIEvent::OnEventGetSize(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetSize, GUI, widget);
  EventSetSize answer = ev;
  answer.width = widget->GetGuiW();
  answer.height = widget->GetGuiH();
  WriteEventBack(record, answer);
  return 0;
}

int CCfgUIEvent::OnEventSetStartPos(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetStartPos, GUI, widget);
  widget->SetStartPos(ev.x, ev.y);
  return 0;
}

int CCfgUIEvent::OnEventGetStartPos(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetStartPos, GUI, widget);
  EventSetStartPos answer = ev;
  answer.x = widget->GetStartPosX();
  answer.y = widget->GetStartPosY();
  WriteEventBack(record, answer);
  return 0;
}

int CCfgUIEvent::OnEventSetEnabled(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetEnabled, uiButton, button);
  button->SetEnabled(ev.enabled);
  return 0;
}

int CCfgUIEvent::OnEventSetText(const char* record, unsigned size) {
  if (!record || size != sizeof(EventSetText)) return -1;
  GUI* widget = FindEventGui(record);
  const EventSetText ev = ReadEvent<EventSetText>(record);
  const std::string text = FieldText(ev.text, sizeof ev.text);
  if (auto* label = As<uiTextCtrl>(widget)) {
    label->SetText(text.c_str(), ev.length);
    return 0;
  }
  if (auto* label = As<uiBMText>(widget)) {
    label->SetText(text.c_str(), ev.length);
    return 0;
  }
  return -1;
}

int CCfgUIEvent::OnEventSetClock(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetClock, uiClock, clock);
  clock->SetClock(ev.value, ev.seconds);
  clock->SetLocal(ev.seat);
  return 0;
}

int CCfgUIEvent::OnEventKillClock(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventKeyValue, uiClock, clock);
  clock->KillClock(static_cast<UINT>(ev.value));
  return 0;
}

int CCfgUIEvent::OnEventSetGUIFrame(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventKeyValue, GUI, widget);
  widget->GoAniFrame(ev.value, FALSE, FALSE);
  return 0;
}

int CCfgUIEvent::OnEventSetMovingText(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetMovingText, uiMovingText, marquee);
  marquee->PushOneText(FieldText(ev.text, sizeof ev.text).c_str());
  return 0;
}

int CCfgUIEvent::OnEventSetChipAni(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetChipAni, GUI, widget);
  widget->AttachAnimate(FieldKey(ev.animation, sizeof ev.animation).c_str(), TRUE);
  widget->SetRender(TRUE);
  widget->ReStartAni(ev.count, 1, FALSE, FALSE);
  return 0;
}

int CCfgUIEvent::OnEventSetNumberUI(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetNumberUI, uiNumber, number);
  number->SetStyle(ev.style);
  number->SetNumber(ev.number, ev.sign);
  return 0;
}

// The end panel's items say only whether the widget exists.
int CCfgUIEvent::OnEventSetEndPlaneItem(const char* record, unsigned size) {
  if (!record || size != sizeof(EventSetEndPlaneItem)) return -1;
  return FindEventGui(record) ? 0 : -1;
}

int CCfgUIEvent::OnEventSetEndPlaneItemRest(const char* record, unsigned size) {
  if (!record || size != sizeof(EventKeyValue)) return -1;
  return FindEventGui(record) ? 0 : -1;
}

// Scroll bars ------------------------------------------------------------------

int CCfgUIEvent::OnEventSetScrollRange(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventGetScrollRange, uiScrollBar, bar);
  bar->SetScrollRange(ev.range, ev.page, ev.line);
  return 0;
}

int CCfgUIEvent::OnEventGetScrollRange(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventGetScrollRange, uiScrollBar, bar);
  EventGetScrollRange answer = ev;
  answer.range = bar->GetScrollRange();
  answer.page = bar->GetScrollPage();
  answer.line = bar->GetScrollLine();
  WriteEventBack(record, answer);
  return 0;
}

int CCfgUIEvent::OnEventSetScrollPos(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventKeyValue, uiScrollBar, bar);
  bar->SetScrollPos(ev.value);
  return 0;
}

int CCfgUIEvent::OnEventGetScrollPos(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventKeyValue, uiScrollBar, bar);
  EventKeyValue answer = ev;
  answer.value = bar->GetScrollPos();
  WriteEventBack(record, answer);
  return 0;
}

#undef CFG_EVENT_WIDGET

// Card and tile events, carried out by the table UI ----------------------------------

#define CFG_OPERATED_EVENT(Handler, Id)                                   \
  int CCfgUIEvent::Handler(const char* record, unsigned size) {           \
    return ByOperation(Id, OperatedEvents().at(Id).size, record, size);   \
  }

CFG_OPERATED_EVENT(OnEventSetCards, uievent::SET_CARDS)
CFG_OPERATED_EVENT(OnEventGetCards, uievent::GET_CARDS)
CFG_OPERATED_EVENT(OnEventSetCheckedCards, uievent::SET_CHECKED_CARDS)
CFG_OPERATED_EVENT(OnEventGetCheckedCards, uievent::GET_CHECKED_CARDS)
CFG_OPERATED_EVENT(OnEventGetCheckedCardsEx, uievent::GET_CHECKED_CARDS_EX)
CFG_OPERATED_EVENT(OnEventFlyCards, EventFlyCards::ID)
CFG_OPERATED_EVENT(OnEventFlyCardsEx, EventFlyCardsEx::ID)
CFG_OPERATED_EVENT(OnEventArrangeCards, EventArrangeCards::ID)
CFG_OPERATED_EVENT(OnEventFlyDragCards, EventFlyDragCards::ID)
CFG_OPERATED_EVENT(OnEventCardsListClearItem, uievent::CARDS_LIST_CLEAR)
CFG_OPERATED_EVENT(OnEventCardsListAppendItem, EventCardsListAppendItem::ID)
CFG_OPERATED_EVENT(OnEventSetAddCombListItem, EventSetAddCombListItem::ID)
CFG_OPERATED_EVENT(OnEventSetClearCombList, uievent::CLEAR_COMB_LIST)
CFG_OPERATED_EVENT(OnEventSetOutMahs, EventSetOutMahs::ID)
CFG_OPERATED_EVENT(OnEventSetHandMahs, EventSetHandMahs::ID)
CFG_OPERATED_EVENT(OnEventSetCombMahs, EventSetCombMahs::ID)
CFG_OPERATED_EVENT(OnEventSetPlayerMahs, EventSetPlayerMahs::ID)
CFG_OPERATED_EVENT(OnEventRequestPlayerMahsData, EventRequestPlayerMahsData::ID)
CFG_OPERATED_EVENT(OnEventSetEnableOut, EventSetEnableOut::ID)
CFG_OPERATED_EVENT(OnEventOutChosenMah, EventOutChosenMahs::ID)
CFG_OPERATED_EVENT(OnEventSetMahWalls, EventSetMahWalls::ID)
CFG_OPERATED_EVENT(OnEventSetShowingMah, EventSetShowingMah::ID)
CFG_OPERATED_EVENT(OnEventFlyShowingMah, EventFlyShowingMah::ID)
CFG_OPERATED_EVENT(OnEventSetHintMahsExist, EventSetHintMahsExist::ID)
CFG_OPERATED_EVENT(OnEventSetHintMahsAlready4, EventSetHintMahsAlready4::ID)

#undef CFG_OPERATED_EVENT
