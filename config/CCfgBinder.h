#pragma once
// What every widget binder does the same way: the widget class first and
// CBinder second, created from its node under the parent (after a sibling
// when one is given), the generic attributes applied in their fixed order,
// and the widget's commands handed to CBinder before the widget's own
// handling. A binder class derives from CCfgBinder over its widget and its
// record, and supplies what differs:
//
//   class CCfgStyleCtrl : public CCfgBinder<uiStyleCtrl, CStyleCtrlCfg> {
//     void ApplyOwnAttributes(CStyleCtrlCfg& cfg) override { SetVertical(cfg.m_bVertical); }
//     bool OnUpdateAttribute(const std::string& name, signed char) override;
//   };
//
// CreateWidget makes the widget (FromAnimate with the node's "Res", else
// Create at size 0); Layout lays it out (Arrange unless the type says
// ArrangeEx). A node of another record class than the binder's gives no
// own attributes (a record of a foreign class is never cast). Main thread
// only.

#include "config/CBinder.h"
#include "config/CCfg.h"
#include "config/TVKeys.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/GUIAnimation.h"

#include <string>

template <class Widget, class Record>
class CCfgBinder : public Widget, public CBinder {
 public:
  GUI* GetGui() override { return this; }

  bool CreateSelf(CCfg* node, GUI* parent, GUI* after) override {
    if (!node || !parent) return false;
    SetCfg(node);
    if (!CreateWidget(*node, parent)) return false;
    const BOOL attached =
        after ? parent->InsertChild(this, 0, 0, after, TRUE) : parent->AppendChild(this, 0, 0);
    if (!attached) {
      AppendFailedLog();
      return false;
    }
    UpdateAllAttribute();
    return true;
  }

  bool UpdateAllAttribute() override {
    CCfg* node = GetCfg();
    if (!node) return false;
    ApplyGenericAttributes(*node);
    if (Record* cfg = GetRecord()) ApplyOwnAttributes(*cfg);
    Layout();
    return true;
  }

  UINT OnChildCommand(GUI* child, UINT command, UINT wparam, DWORD lparam) override {
    CBinder::OnChildCommand(child, command, wparam, lparam);
    return Widget::OnChildCommand(child, command, wparam, lparam);
  }

 protected:
  // The node as the binder's record; null for a node of another class.
  Record* GetRecord() const { return dynamic_cast<Record*>(GetCfg()); }

  virtual bool CreateWidget(const CCfg& node, GUI* parent) {
    const std::string caption = node.GetCaption();
    const std::string res = node.GetRes();
    if (!res.empty()) return this->FromAnimate(caption.c_str(), res.c_str(), 0, 0, parent, nullptr);
    return this->Create(caption.c_str(), 0, 0, parent, nullptr);
  }
  virtual void ApplyOwnAttributes(Record&) {}
  // The remote-control protocol of widgets that take the keys themselves.
  // Up and down give the keys back to the TV tool, going on upwards or
  // downwards; true when the key was one of them.
  bool LeaveByTVKey(UINT key) {
    if (key != TVKeys::kUp && key != TVKeys::kDown) return false;
    this->SetKeyEnable(FALSE);
    EnableTVToolKey(1, key == TVKeys::kUp ? TVKeys::kGoUp : TVKeys::kGoDown);
    return true;
  }
  // The focus command's last value: taken away, the keys go back to the
  // tool; given, the widget takes them. True when the focus was given.
  bool OnTVFocus(DWORD l) {
    if (l == TVKeys::kFocusTaken) {
      this->SetKeyEnable(FALSE);
      EnableTVToolKey(1, TVKeys::kKeysBack);
      return false;
    }
    EnableTVToolKey(0, TVKeys::kKeysBack);
    this->SetKeyFocus();
    return true;
  }
  // The widget of this subtree under the key when it is a Kind; null when
  // there is none, and, logged, when it is of another kind.
  template <class Kind>
  Kind* KeyedChild(const char* key) {
    GUI* found = FindGuiFromChild(key);
    if (!found) return nullptr;
    if (!found->TestKindOf(Kind::GetThisClassInfo())) {
      BinderLog("[%s] Child %s Is Of Another Kind ! ", GetSelfInfo().c_str(), key);
      return nullptr;
    }
    return static_cast<Kind*>(found);
  }
  virtual void Layout() { Arrange(); }

 private:
  void ApplyGenericAttributes(const CCfg& node) {
    this->SetCapture(node.GetCapture());
    this->SetDragDrop(node.GetDragDrop());
    this->SetFilling(node.GetFilling());
    this->SetScaleX(this->GetScaleX() * node.GetScaleX());
    this->SetScaleY(this->GetScaleY() * node.GetScaleY());
    this->SetFlipX(node.GetFlipX());
    this->SetFlipY(node.GetFlipY());
    this->SetSkewX(node.GetSkewX());
    this->SetSkewY(node.GetSkewY());
    this->SetRotation(node.GetRotation());
    this->SetNotifyInVisible(node.GetAutoRelease());
    this->SetInAnimation(GUIAnimation::GetAnimationByID(node.GetInAnimationID()));
    this->SetOutAnimation(GUIAnimation::GetAnimationByID(node.GetOutAnimationID()));
    this->SetVisible(node.GetRender());
  }
};
