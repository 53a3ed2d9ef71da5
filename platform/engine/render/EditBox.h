#pragma once
// A text field that hands entry to the platform's editor (EditBoxEditor):
// a Control with a NineSlice background, the text (or, when empty, the
// placeholder) drawn as a TrueType label in its font and colour, an input
// flag (kInputFlagPassword shows "●" a character; kInputFlagPlain the text),
// an input mode passed to the editor as it is, a maximum length and a
// delegate. Touching it down opens the editor (touchDownAction(), the
// handler of TouchDown).
//
//   engine::EditBox* name = engine::EditBox::create({200, 40}, engine::create<engine::NineSlice>());
//   name->setFont("Thonburi", 20);
//   name->setPlaceHolder("用户名");
//   name->setPlaceholderFontColor({127, 127, 127});
//   name->setMaxLength(16);
//   name->setDelegate(&panel);
//
// The box owns its editor, holds its background and label as children and
// does not own its delegate. Main thread only.

#include "platform/engine/core/Color3B.h"
#include "platform/engine/render/Control.h"
#include "platform/engine/render/EditBoxDelegate.h"
#include "platform/engine/render/EditBoxEditor.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class NineSlice;
class TTFLabel;

class EditBox : public Control {
 public:
  static constexpr int kInputFlagPassword = 0;
  static constexpr int kInputFlagPlain = 1;
  // The single-line input mode, the default.
  static constexpr int kInputModeSingleLine = 6;

  // Makes the editor of each new box; by default a plain EditBoxEditor.
  using EditorFactory = std::function<std::unique_ptr<EditBoxEditor>(EditBox& box)>;
  static void setEditorFactory(EditorFactory factory);

  // A box of the size on the background (null: none), handed to the
  // release pool; null when initialisation fails.
  static EditBox* create(const Size& size, NineSlice* background);

  EditBox();
  ~EditBox() override;

  // The background as child, the preferred and content size, the editor,
  // the label; TouchDown runs touchDownAction(). False without background.
  [[nodiscard]] bool initWithSizeAndBackgroundSprite(const Size& size, NineSlice* background);

  // The box's own touch-down action: opens the editor unless disabled or
  // hidden.
  void touchDownAction();

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeholder_; }

  void setFont(const std::string& name, int size);
  void setPlaceholderFont(const std::string& name, int size);
  const std::string& getFontName() const { return fontName_; }
  int getFontSize() const { return fontSize_; }
  void setFontColor(const Color3B& color);
  const Color3B& getFontColor() const { return fontColor_; }
  void setPlaceholderFontColor(const Color3B& color);
  const Color3B& getPlaceholderFontColor() const { return placeholderColor_; }

  void setInputFlag(int flag);
  int getInputFlag() const { return inputFlag_; }
  void setInputMode(int mode) { inputMode_ = mode; }
  int getInputMode() const { return inputMode_; }
  // The largest number of characters the editor takes (0 or less: any).
  void setMaxLength(int length) { maxLength_ = length; }
  int getMaxLength() const { return maxLength_; }

  // Whether touching down zooms the box (stored; no zoom is drawn).
  void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
  bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }

  void setPreferredSize(const Size& size);
  const Size& getPreferredSize() const { return preferredSize_; }

  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }
  EditBoxEditor* getEditor() const { return editor_.get(); }
  NineSlice* getBackground() const { return background_; }

  // The editor's notifications; subclasses extend them (call the base).
  virtual void keyboardShown() {}
  virtual void keyboardHidden() {}

  // What the label shows now.
  std::string shownText() const;

 private:
  friend class EditBoxEditor;
  void editorChangedText(const std::string& text);
  void updateLabel();

  std::unique_ptr<EditBoxEditor> editor_;
  NineSlice* background_ = nullptr;
  TTFLabel* label_ = nullptr;
  EditBoxDelegate* delegate_ = nullptr;
  std::string text_;
  std::string placeholder_;
  std::string fontName_;
  int fontSize_ = 16;
  std::string placeholderFontName_;
  int placeholderFontSize_ = 16;
  Color3B fontColor_;
  Color3B placeholderColor_{127, 127, 127};
  int inputFlag_ = kInputFlagPlain;
  int inputMode_ = kInputModeSingleLine;
  int maxLength_ = 0;
  bool zoomOnTouchDown_ = true;
  Size preferredSize_;
};

}  // namespace engine
