/*
 * Turns an event id and a raw record into one call on a configured widget. Invoke picks the
 * handler through a switch built from the receiver's event list; the handler checks the size,
 * finds the widget by the key at the start of the record, tests its kind and works on a copy of
 * the fields. The get handlers then copy their answer over the caller's record. Card and tile
 * events take another path: ByOperation looks their id up in one table shared by the whole
 * process, which RegisterEventOperation fills.
 */
#include "config/CCfgUIEvent.h"

#include "config/EventFields.h"

#include "table/widgets/uiButton.h"
#include "table/widgets/uiClock.h"
#include "table/widgets/uiMovingText.h"
#include "table/widgets/uiNumber.h"
#include "table/widgets/uiScrollBar.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/Saturate.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiTextCtrl.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// The ids of the card and tile events, whose operation belongs to the table
// UI.
bool IsOperated(unsigned id) {
// Keeps the id of each list entry and drops the rest, so this array follows the same list that
// declares the handlers and cannot drift from it.
#define CCFG_OPERATED_ID(Id, ...) Id,
  static constexpr unsigned operated[] = {
      UIEVENT_RECEIVER_EVENTS(UIEVENT_SKIP, CCFG_OPERATED_ID, CCFG_OPERATED_ID)};
#undef CCFG_OPERATED_ID
  return std::find(std::begin(operated), std::end(operated), id) != std::end(operated);
}

// The map is built on the first call, so a registration made while another file's statics are
// being set up already finds it ready.
std::map<unsigned, CCfgUIEvent::EventOperation>& Operations() {
  static std::map<unsigned, CCfgUIEvent::EventOperation> operations;
  return operations;
}

// A null widget and one of another kind both give null, which leaves callers a single test. The
// cast is reached only after the class test has passed.
template <class Kind>
Kind* As(GUI* widget) {
  return widget && widget->TestKindOf(Kind::GetThisClassInfo()) ? static_cast<Kind*>(widget)
                                                                 : nullptr;
}

}  // namespace

// Swaps one table entry and hands back the old one, so a caller can restore it later by
// registering the answer again. For 220: installing A answers null, installing B then answers A,
// and installing null answers B and leaves the id empty.
CCfgUIEvent::EventOperation CCfgUIEvent::RegisterEventOperation(unsigned id,
                                                                EventOperation operation) {
  if (!IsOperated(id)) return nullptr;
  auto& operations = Operations();
  const auto found = operations.find(id);
  const EventOperation previous = found == operations.end() ? nullptr : found->second;
  if (operation) {
    operations.insert_or_assign(id, operation);
  } else {
    // Null is erased rather than stored, so ByOperation can call whatever it finds without a null
    // test.
    operations.erase(id);
  }
  return previous;
}

// Reads the key bytes without checking the record, so handlers must test for null and for the size
// first. The lookup goes through the virtual GetCfgGui.
GUI* CCfgUIEvent::FindEventGui(const char* record) {
  return GetCfgGui(FieldKey(record, uievent::KEY));
}

// The record is checked before the table, so a malformed one answers -1 even for the events whose
// unhandled answer is 1. The lookup is made anew on each call, so a changed registration counts
// from the next event.
int CCfgUIEvent::ByOperation(unsigned id, unsigned recordSize, int unhandled,
                             const char* record, unsigned size) {
  if (!record || size != recordSize) return -1;
  const auto found = Operations().find(id);
  return found != Operations().end() ? found->second(*this, record, size) : unhandled;
}

// Each list entry becomes one case that calls its virtual handler, so an override in a derived
// class is reached from here. An id listed twice would not compile.
int CCfgUIEvent::Invoke(unsigned event, const char* record, unsigned size) {
  switch (event) {
#define CCFG_DISPATCH(Id, Record, Name, ...) \
  case Id: return OnEvent##Name(record, size);
    UIEVENT_RECEIVER_EVENTS(CCFG_DISPATCH, CCFG_DISPATCH, CCFG_DISPATCH)
#undef CCFG_DISPATCH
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
  // The macro returns -1 out of the handler by itself. Past it the widget is not null and ev is a
  // copy, so changing a field would not reach the caller.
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
  // Shares the record layout of the set event. The answer starts as a copy of the request, so the
  // key goes back unchanged and only the two sizes differ. The caller's buffer must be writable
  // although the parameter is const.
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
  // Starts from the request for the same reason as in OnEventGetSize: the whole record is written
  // back, not just the position.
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
  // Written out instead of using the macro because two unrelated kinds accept text, and the macro
  // would give up after the first.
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
  // Also reached when no widget has the key, since both casts then give null.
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
  // The string is a temporary that dies at the end of this statement, so the pointer is good only
  // during the call.
  marquee->PushOneText(FieldText(ev.text, sizeof ev.text).c_str());
  return 0;
}

int CCfgUIEvent::OnEventSetChipAni(const char* record, unsigned size) {
  CFG_EVENT_WIDGET(EventSetChipAni, GUI, widget);
  // The named animation is attached before the restart, so that the restart applies to it. The
  // count comes from the record, while the step is fixed at 1.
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
  // Uses the record type of the get event, so range, page and line have the same places in both
  // directions.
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

#define CFG_OPERATED_EVENT(Id, Record, Name, unhandled)                      \
  int CCfgUIEvent::OnEvent##Name(const char* record, unsigned size) {         \
    return ByOperation(Id, sizeof(Record), unhandled, record, size);          \
  }

// Generates the remaining handlers, each passing its id, record size and fallback answer to
// ByOperation. The first group is skipped because its bodies are written by hand above; a new
// entry there needs its own body or the program will not link.
UIEVENT_RECEIVER_EVENTS(UIEVENT_SKIP, CFG_OPERATED_EVENT, CFG_OPERATED_EVENT)

#undef CFG_OPERATED_EVENT
