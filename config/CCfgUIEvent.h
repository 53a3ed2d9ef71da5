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

#include <string>

class CCfgUIEvent : public CCfgUI {
 public:
  // An operation of the table UI for one card or tile event; the record
  // has the event's size.
  using EventOperation = int (*)(CCfgUIEvent& ui, const char* record, unsigned size);
  // Installs the operation of the id (null: none); answers the one before.
  static EventOperation RegisterEventOperation(unsigned id, EventOperation operation);

  int Invoke(unsigned event, const char* record, unsigned size) override;

  // The handlers, in slot order ---------------------------------------------

  virtual int OnEventSetRender(const char* record, unsigned size);
  virtual int OnEventReStartAni(const char* record, unsigned size);
  virtual int OnEventSetSize(const char* record, unsigned size);
  virtual int OnEventGetSize(const char* record, unsigned size);
  virtual int OnEventSetStartPos(const char* record, unsigned size);
  virtual int OnEventGetStartPos(const char* record, unsigned size);
  virtual int OnEventSetEnabled(const char* record, unsigned size);
  virtual int OnEventSetText(const char* record, unsigned size);
  virtual int OnEventSetClock(const char* record, unsigned size);
  virtual int OnEventKillClock(const char* record, unsigned size);
  virtual int OnEventSetCards(const char* record, unsigned size);
  virtual int OnEventGetCards(const char* record, unsigned size);
  virtual int OnEventSetCheckedCards(const char* record, unsigned size);
  virtual int OnEventGetCheckedCards(const char* record, unsigned size);
  virtual int OnEventGetCheckedCardsEx(const char* record, unsigned size);
  virtual int OnEventFlyCards(const char* record, unsigned size);
  virtual int OnEventFlyCardsEx(const char* record, unsigned size);
  virtual int OnEventArrangeCards(const char* record, unsigned size);
  virtual int OnEventFlyDragCards(const char* record, unsigned size);
  virtual int OnEventCardsListClearItem(const char* record, unsigned size);
  virtual int OnEventCardsListAppendItem(const char* record, unsigned size);
  virtual int OnEventSetGUIFrame(const char* record, unsigned size);
  virtual int OnEventSetMovingText(const char* record, unsigned size);
  virtual int OnEventSetChipAni(const char* record, unsigned size);
  virtual int OnEventSetNumberUI(const char* record, unsigned size);
  virtual int OnEventSetEndPlaneItem(const char* record, unsigned size);
  virtual int OnEventSetEndPlaneItemRest(const char* record, unsigned size);
  virtual int OnEventSetOutMahs(const char* record, unsigned size);
  virtual int OnEventSetHandMahs(const char* record, unsigned size);
  virtual int OnEventSetMahWalls(const char* record, unsigned size);
  virtual int OnEventSetShowingMah(const char* record, unsigned size);
  virtual int OnEventFlyShowingMah(const char* record, unsigned size);
  virtual int OnEventSetClearCombList(const char* record, unsigned size);
  virtual int OnEventSetAddCombListItem(const char* record, unsigned size);
  virtual int OnEventSetPlayerMahs(const char* record, unsigned size);
  virtual int OnEventRequestPlayerMahsData(const char* record, unsigned size);
  virtual int OnEventSetEnableOut(const char* record, unsigned size);
  virtual int OnEventOutChosenMah(const char* record, unsigned size);
  virtual int OnEventSetCombMahs(const char* record, unsigned size);
  virtual int OnEventSetHintMahsExist(const char* record, unsigned size);
  virtual int OnEventSetHintMahsAlready4(const char* record, unsigned size);
  virtual int OnEventSetScrollRange(const char* record, unsigned size);
  virtual int OnEventGetScrollRange(const char* record, unsigned size);
  virtual int OnEventSetScrollPos(const char* record, unsigned size);
  virtual int OnEventGetScrollPos(const char* record, unsigned size);

  // The widget under the record's key (its first 64 bytes); null when none.
  GUI* FindEventGui(const char* record);

 private:
  // The registered operation of a card or tile event.
  int ByOperation(unsigned id, unsigned recordSize, const char* record, unsigned size);
};

// The screen owner that windows are given (CCfgUI::CreateOneCfgUI).
class CCfgUIEx : public CCfgUIEvent {
 public:
  ~CCfgUIEx() override = default;
};
