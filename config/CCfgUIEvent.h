#pragma once
// The receiving end of the UI events: finds the target widget of an event
// by its key, checks the record and calls one operation of the widget;
// the get events write their answer back into the record. Ids it does not
// know go to CCfgUI (the layout events 1, 4, 5, 6, 15, 17; -1 otherwise).
//
//   EventSetText ev;                  // key and text copied in
//   ui->Invoke(EventSetText::ID, ev.data(), sizeof ev);   // 0, or -1
//
// Answers: 0 after acting; -1 for a wrong size, a null record, no widget
// under the key or a widget of the wrong kind. Keys and texts are read
// within their fields. The card and tile events (220 to 231, 309 to 331)
// are checked here and carried out by the operation the table UI
// registers for the id; with none they answer as when no widget of the
// kind has the key (-1; 1 for 225, 226 and 228). Main thread only.

#include "config/CCfgUI.h"

#include "client/UIEvents.h"

#include <string>

class CCfgUIEvent : public CCfgUI {
 public:
  // An operation of the table UI for one card or tile event; the record
  // has the event's size.
  using EventOperation = int (*)(CCfgUIEvent& ui, const char* record, unsigned size);
  // Installs the operation of a card or tile event's id (null: none);
  // answers the one before. Another id installs nothing and answers null.
  static EventOperation RegisterEventOperation(unsigned id, EventOperation operation);

  int Invoke(unsigned event, const char* record, unsigned size) override;

  // The handlers, in slot order, one for each event of the receiver's list.
#define CCFG_UIEVENT_HANDLER(id, Record, Name, ...) \
  virtual int OnEvent##Name(const char* record, unsigned size);
  UIEVENT_RECEIVER_EVENTS(CCFG_UIEVENT_HANDLER, CCFG_UIEVENT_HANDLER, CCFG_UIEVENT_HANDLER)
#undef CCFG_UIEVENT_HANDLER

  // The widget under the record's key (its first 64 bytes); null when none.
  GUI* FindEventGui(const char* record);

 private:
  // The registered operation of a card or tile event, or its answer when
  // none is installed.
  int ByOperation(unsigned id, unsigned recordSize, int unhandled, const char* record,
                  unsigned size);
};

// The screen owner that windows are given (CCfgUI::CreateOneCfgUI).
class CCfgUIEx : public CCfgUIEvent {
 public:
  ~CCfgUIEx() override = default;
};
