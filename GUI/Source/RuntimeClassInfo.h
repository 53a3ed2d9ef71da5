#pragma once
// The run-time class record of a widget class, on which the widget kind
// tests rest (GUI::TestClassInfo, GUI::TestKindOf). One static record per
// class, named "class" + the class name; the root class points to itself.
// The records are independent of C++'s own type information and may name
// a base that differs from the real one.
//
//   class uiButton : public GUI {
//     GUI_DECLARE_CLASS(uiButton)
//     ...
//   };
//   GUI_IMPLEMENT_CLASS(uiButton, GUI)     // in uiButton.cpp
//
//   if (widget->TestKindOf(&uiButton::classuiButton)) ...

#include "GUI/Source/GuiTypes.h"

struct RuntimeClassInfo {
  LPCSTR m_lpszClassName;
  UINT m_nObjectSize;
  RuntimeClassInfo* m_pBaseClass;

  LPCSTR GetClassName() const { return m_lpszClassName; }
  RuntimeClassInfo* GetBaseClassInfo() const { return m_pBaseClass; }
};

// Inside a widget class: its record, the static GetThisClassInfo and the
// override of GetRuntimeClassInfo.
#define GUI_DECLARE_CLASS(cls)                                             \
 public:                                                                   \
  static RuntimeClassInfo class##cls;                                      \
  static RuntimeClassInfo* GetThisClassInfo() { return &class##cls; }      \
  RuntimeClassInfo* GetRuntimeClassInfo() const override { return &class##cls; }

// In the class's source: the record with its name, size and base record.
#define GUI_IMPLEMENT_CLASS(cls, base) \
  RuntimeClassInfo cls::class##cls = {#cls, sizeof(cls), &base::class##base};
