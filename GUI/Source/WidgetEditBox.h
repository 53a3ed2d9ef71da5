#pragma once
// The engine node of an edit control: the engine's edit box, its own
// delegate, with a font of its own, a next box that takes over when the
// keyboard closes, and the link from the box's events to the widget:
//
//   return pressed   the widget sends child command 528 (0, 0)
//   editing ended    OnFocusStatus(128, FALSE), child command 128 (0, 0),
//                    no focus widget
//   keyboard hidden  while this is the box edited last and editing is over:
//                    the next box's widget takes the focus and its editor
//                    opens, so chained fields fill one after another
//
// The box's own touch handling is off: the toolkit opens the editor
// through the focus (editTouchBegan). The box always reports full opacity
// and draws its background and text fully opaque, also under a parent's
// fade. The node owns its widget; it does not own its next box.
//
//   WidgetEditBox* box = WidgetEditBox::create({200, 40}, "", "Thonburi", 16);
//   box->setNextEdit(passwordBox);
//
// Main thread only.

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/render/EditBox.h"
#include "platform/engine/render/EditBoxDelegate.h"

#include <string>

class WidgetEditBox : public engine::EditBox, public engine::EditBoxDelegate {
 public:
  // The box edited last (its editor opened last); only compared. Cleared
  // when that box is destroyed.
  static WidgetEditBox* ms_pNowEdit;

  // An initialised box that is its own delegate, handed to the release
  // pool; null when initialisation fails.
  static WidgetEditBox* create(const engine::Size& size, const std::string& placeholder,
                               const std::string& fontName, int fontSize);

  ~WidgetEditBox() override;

  // Byte length of the text.
  virtual unsigned getTextLength() const { return static_cast<unsigned>(getText().size()); }

  std::uint8_t getOpacity() const override { return 255; }
  void setOpacity(std::uint8_t) override {}

  void keyboardShown() override;
  void keyboardHidden() override;
  void editBoxReturn(engine::EditBox* box) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;

  void visit() override;

  // Opens the editor as a touch down would; FALSE for a disabled or
  // hidden box.
  bool editTouchBegan();
  // Closes the keyboard; true.
  bool editTouchEnd();
  // The touch-down action: the editor opens and this becomes the box
  // edited last.
  void onTouchDown();

  // An empty nine-slice background, the size, the font, a grey
  // placeholder, plain input, no zoom and no own touch handling.
  [[nodiscard]] bool initWithPlaceHolder(const engine::Size& size, const std::string& placeholder,
                                         const std::string& fontName, int fontSize);

  // Both fonts become (name, stored size); nothing for null, empty or the
  // stored name.
  void setFontName(const char* name);
  const std::string& getStoredFontName() const { return m_strFontName; }
  // Both fonts become (stored name, size); nothing for the stored size.
  void setFontSize(int size);
  int getStoredFontSize() const { return m_nFontSize; }
  void setNextEdit(WidgetEditBox* next) { m_pNextEdit = next; }
  WidgetEditBox* getNextEdit() const { return m_pNextEdit; }

  HGUI GetWidget() const { return static_cast<HGUI>(getUserData()); }

 private:
  // The widget when the event is this box's and the widget an edit control.
  HGUI EditWidget(const engine::EditBox* box) const;

  WidgetEditBox* m_pNextEdit = nullptr;
  std::string m_strFontName;
  int m_nFontSize = 16;
};
