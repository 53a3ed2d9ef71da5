#pragma once
// A root class (not a widget) for window frameworks: Create makes a scene
// base under a parent node and hands its root widget to OnFrameworkInit.
// No class of the system derives from it.
//
//   class Frame : public BaseWnd {
//     BOOL OnFrameworkInit(HGUI root) override { return build(root); }
//   };
//   Frame frame;
//   CBaseScene* scene = frame.Create(parentNode);

#include "GUI/Source/GuiTypes.h"
#include "GUI/Source/RuntimeClassInfo.h"

class CBaseScene;

class BaseWnd {
 public:
  BaseWnd() = default;
  BaseWnd(const BaseWnd&) = delete;
  BaseWnd& operator=(const BaseWnd&) = delete;

  virtual RuntimeClassInfo* GetRuntimeClassInfo() const { return &classBaseWnd; }
  virtual ~BaseWnd() = default;
  // Null.
  virtual LPCSTR GetWindowClassName() const { return nullptr; }
  // Each TRUE.
  virtual BOOL OnFrameworkLoad(HGUI root);
  virtual BOOL OnFrameworkInit(HGUI root);
  virtual BOOL OnFrameworkShow(HGUI root);
  virtual BOOL OnFrameworkExit(HGUI root);

  static RuntimeClassInfo classBaseWnd;

  // A new scene added to the parent (an engine node) as a child, its root
  // widget handed to OnFrameworkInit; null for a null parent or a scene
  // that cannot be made.
  CBaseScene* Create(void* parent);
  // TRUE; nothing else.
  BOOL Resize(LONG, LONG, LONG, LONG, BOOL, BOOL) { return TRUE; }
  BOOL Destroy() { return TRUE; }
};
