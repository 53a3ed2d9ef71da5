/*
 * Links the engine's edit box to the toolkit's widget in both directions. A touch down, sent by
 * the toolkit through editTouchBegan, ends in onTouchDown, which opens the editor and records the
 * box in ms_pNowEdit. The engine's delegate calls come back through EditWidget, which lets them
 * reach the widget only when box and widget kind match. When the keyboard hides, ms_pNowEdit
 * decides whether this box may hand the focus on to its next box.
 */
#include "GUI/Source/WidgetEditBox.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/NineSliceSprite.h"
#include "GUI/Source/uiEditCtrl.h"

#include "platform/engine/core/ColorNode.h"

WidgetEditBox* WidgetEditBox::ms_pNowEdit = nullptr;

WidgetEditBox* WidgetEditBox::create(const engine::Size& size, const std::string& placeholder,
                                     const std::string& fontName, int fontSize) {
  auto* box = new WidgetEditBox();
  // Until autorelease the box belongs to this function alone, so a failed initialisation has to
  // delete it by hand.
  if (!box->initWithPlaceHolder(size, placeholder, fontName, fontSize)) {
    delete box;
    return nullptr;
  }
  box->setDelegate(box);
  box->autorelease();
  return box;
}

WidgetEditBox::~WidgetEditBox() {
  // Without this the static pointer would dangle, and a new box at the same address would pass for
  // the one edited last.
  if (ms_pNowEdit == this) ms_pNowEdit = nullptr;
  if (HGUI widget = GetWidget()) {
    // GetWidget answers null from here on, so code reached while the widget is being deleted
    // cannot find it through this node.
    setUserData(nullptr);
    widget->GetAtr()->RemoveGui();
    delete widget;
  }
}

bool WidgetEditBox::initWithPlaceHolder(const engine::Size& size, const std::string& placeholder,
                                        const std::string& fontName, int fontSize) {
  if (!initWithSizeAndBackgroundSprite(size, NineSliceSprite::create())) return false;
  setAnchorPoint({0.5f, 0.5f});
  setZoomOnTouchDown(false);
  setTouchEnabled(false);
  setPreferredSize(size);
  setFont(fontName, fontSize);
  setPosition({0, 0});
  setPlaceHolder(placeholder);
  setPlaceholderFontColor({127, 127, 127});
  setInputFlag(kInputFlagPlain);
  // Handlers already registered for TouchDown go first, so that the event runs onTouchDown alone
  // and the editor is opened through one path.
  removeHandlers(TouchDown);
  addHandler(TouchDown, [this](engine::Control*, Event) { onTouchDown(); });
  return true;
}

void WidgetEditBox::onTouchDown() {
  touchDownAction();
  ms_pNowEdit = this;
}

// A disabled or hidden box is refused before any state changes. Otherwise the TouchDown event runs
// the handler installed by initWithPlaceHolder.
bool WidgetEditBox::editTouchBegan() {
  if (!isEnabled() || !isVisible()) return false;
  setPressed(true);
  setHighlighted(true);
  sendActionsForControlEvents(TouchDown);
  ms_pNowEdit = this;
  return true;
}

bool WidgetEditBox::editTouchEnd() {
  setPressed(false);
  setHighlighted(false);
  sendActionsForControlEvents(TouchUpInside);
  if (getEditor()) getEditor()->close();
  return true;
}

void WidgetEditBox::keyboardShown() {
  engine::EditBox::keyboardShown();
  if (getEditor()) getEditor()->enterStep();
}

void WidgetEditBox::keyboardHidden() {
  engine::EditBox::keyboardHidden();
  // Nothing is handed on when another box was edited since, when there is no editor, when the
  // editor still reports editing, or when no next box is set.
  if (ms_pNowEdit != this || !getEditor() || getEditor()->isEditing() || !m_pNextEdit) return;
  // The next field takes the focus, which opens its editor.
  if (HGUI next = m_pNextEdit->GetWidget()) next->SetFocus();
}

HGUI WidgetEditBox::EditWidget(const engine::EditBox* box) const {
  HGUI widget = GetWidget();
  // The kind test keeps edit commands from a widget that is not a uiEditCtrl or derived from it.
  if (box != this || !widget || !widget->TestKindOf(&uiEditCtrl::classuiEditCtrl)) return nullptr;
  return widget;
}

void WidgetEditBox::editBoxReturn(engine::EditBox* box) {
  if (HGUI widget = EditWidget(box)) widget->SendChildCommand(GUICMD_EDIT_RETURN, 0, 0);
}

void WidgetEditBox::editBoxEditingDidEnd(engine::EditBox* box) {
  HGUI widget = EditWidget(box);
  if (!widget) return;
  widget->OnFocusStatus(GUICMD_FOCUS, FALSE);
  widget->SendChildCommand(GUICMD_FOCUS, 0, 0);
  // Comes after both notifications, so the focus ends null whatever they did to it.
  CGAtr::ms_lpFocus = nullptr;
}

void WidgetEditBox::visit() {
  // A parent's fade reaches the box's background and text through the
  // node tree; the box shows them fully opaque all the same.
  for (engine::Node* child : getChildren())
    if (auto* tinted = dynamic_cast<engine::ColorNode*>(child); tinted && tinted->getOpacity() != 255)
      tinted->setOpacity(255);
  engine::EditBox::visit();
}

void WidgetEditBox::setFontName(const char* name) {
  // The null test must stand first, because comparing a std::string with a null pointer is
  // undefined.
  if (!name || !*name || m_strFontName == name) return;
  m_strFontName = name;
  setFont(m_strFontName, m_nFontSize);
  setPlaceholderFont(m_strFontName, m_nFontSize);
}

void WidgetEditBox::setFontSize(int size) {
  if (size == m_nFontSize) return;
  m_nFontSize = size;
  setFont(m_strFontName, m_nFontSize);
  setPlaceholderFont(m_strFontName, m_nFontSize);
}
