#pragma once
// The idle sub-widgets of one tile container (discard lines, list melds):
// handed out first-in first-out, made 1 x 1 under the pool's caption when
// none is idle, and owned by the pool while idle (destroyed with it). A
// widget handed out belongs to whoever attached it.
//
//   GuiSleepPool<HandMahUI> rows("麻将");
//   HandMahUI* row = rows.GetOne(this);   // null when none can be made
//   rows.RecycleOne(row);                 // the caller detaches it

#include "GUI/Source/GUI.h"

#include <algorithm>
#include <list>

template <class Widget>
class GuiSleepPool {
 public:
  explicit GuiSleepPool(const char* caption) : m_szCaption(caption) {}
  GuiSleepPool(const GuiSleepPool&) = delete;
  GuiSleepPool& operator=(const GuiSleepPool&) = delete;
  ~GuiSleepPool() { ClearSleep(); }

  // An idle widget, or a new one; its owner set either way.
  Widget* GetOne(HGUI owner) {
    Widget* widget = nullptr;
    if (!m_lstSleep.empty()) {
      widget = m_lstSleep.front();
      m_lstSleep.pop_front();
    } else {
      widget = new Widget();
      if (!widget->Create(m_szCaption, 1, 1, owner, nullptr)) {
        delete widget;
        return nullptr;
      }
    }
    widget->SetOwner(owner);
    return widget;
  }
  // Nothing for null or a widget already idle.
  void RecycleOne(Widget* widget) {
    if (!widget || Holds(widget)) return;
    m_lstSleep.push_back(widget);
  }
  void ClearSleep() {
    std::list<Widget*> sleeping;
    sleeping.swap(m_lstSleep);
    for (Widget* widget : sleeping) delete widget;
  }
  bool Holds(const GUI* widget) const {
    return std::find(m_lstSleep.begin(), m_lstSleep.end(), widget) != m_lstSleep.end();
  }

 private:
  const char* m_szCaption;
  std::list<Widget*> m_lstSleep;
};
