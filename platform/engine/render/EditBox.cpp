/*
 * Keeps a text field's string, styling and label in step while a separate editor object takes the
 * typing. Setters store a value and then call updateLabel(), which rebuilds the label only when
 * its text or font really differs. Typed input comes back through editorChangedText(), which,
 * unlike setText(), also tells the delegate. Initialisation creates the editor and the label
 * before it first calls setPreferredSize(), so that the size reaches both.
 */
#include "platform/engine/render/EditBox.h"

#include "platform/engine/core/CreateWith.h"
#include "platform/engine/render/NineSlice.h"
#include "platform/engine/render/TTFLabel.h"

namespace engine {
namespace {

EditBox::EditorFactory& editorFactory() {
  static EditBox::EditorFactory factory;
  return factory;
}

// UTF-8 continuation bytes have the form 10xxxxxx, so the 0xC0 mask turns them into 0x80 and they
// add no dot: "东a" is four bytes but gives two dots.
std::string masked(const std::string& text) {
  std::string dots;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) dots += "●";
  return dots;
}

}  // namespace

void EditBox::setEditorFactory(EditorFactory factory) { editorFactory() = std::move(factory); }

EditBox* EditBox::create(const Size& size, NineSlice* background) {
  return createWith<EditBox>([&](EditBox& box) { return box.initWithSizeAndBackgroundSprite(size, background); });
}

EditBox::EditBox() = default;

EditBox::~EditBox() {
  // The editor reports to the box while it closes; close it while the box
  // is whole.
  editor_.reset();
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, NineSlice* background) {
  if (!background) return false;
  background_ = background;
  addChild(background, -1);
  background->setAnchorPoint({0, 0});
  // The factory may be unset or may return null; both cases fall through to the plain editor.
  editor_ = editorFactory() ? editorFactory()(*this) : nullptr;
  if (!editor_) editor_ = std::make_unique<EditBoxEditor>(*this);
  label_ = TTFLabel::create("", fontName_, static_cast<float>(fontSize_));
  label_->setAnchorPoint({0, 0.5f});
  addChild(label_, 1);
  setPreferredSize(size);
  addHandler(TouchDown, [](Control* sender, Event) { static_cast<EditBox*>(sender)->touchDownAction(); });
  return true;
}

void EditBox::setPreferredSize(const Size& size) {
  preferredSize_ = size;
  setContentSize(size);
  if (background_) background_->setContentSize(size);
  if (editor_) editor_->setSize(size);
  // The label's anchor is at half its height, so this centres it vertically: a box 40 high puts it
  // at y 20.
  if (label_) label_->setPosition({4, size.height / 2});
}

void EditBox::touchDownAction() {
  if (!isEnabled() || !isVisible() || !editor_) return;
  editor_->open();
}

void EditBox::setText(const std::string& text) {
  text_ = text;
  updateLabel();
}

// The text is stored before the delegate hears of it, so getText() inside the callback already
// gives the new string.
void EditBox::editorChangedText(const std::string& text) {
  text_ = text;
  updateLabel();
  if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::setPlaceHolder(const std::string& text) {
  placeholder_ = text;
  updateLabel();
}

void EditBox::setFont(const std::string& name, int size) {
  fontName_ = name;
  fontSize_ = size;
  updateLabel();
}

void EditBox::setPlaceholderFont(const std::string& name, int size) {
  placeholderFontName_ = name;
  placeholderFontSize_ = size;
  updateLabel();
}

void EditBox::setFontColor(const Color3B& color) {
  fontColor_ = color;
  updateLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
  placeholderColor_ = color;
  updateLabel();
}

void EditBox::setInputFlag(int flag) {
  inputFlag_ = flag;
  updateLabel();
}

std::string EditBox::shownText() const {
  // The placeholder is returned before the input flag is looked at, so it stays readable in a
  // password box.
  if (text_.empty()) return placeholder_;
  return inputFlag_ == kInputFlagPassword ? masked(text_) : text_;
}

void EditBox::updateLabel() {
  if (!label_) return;
  const bool placeholder = text_.empty();
  // Colour is not part of the comparison below, so it has to be set before the early return;
  // otherwise a change of colour alone would be lost.
  label_->setColor(placeholder ? placeholderColor_ : fontColor_);
  TextRenderer::Request wanted = label_->getRequest();
  wanted.text = shownText();
  wanted.fontName = placeholder ? placeholderFontName_ : fontName_;
  wanted.fontSize = static_cast<float>(placeholder ? placeholderFontSize_ : fontSize_);
  const TextRenderer::Request& now = label_->getRequest();
  if (wanted.text == now.text && wanted.fontName == now.fontName && wanted.fontSize == now.fontSize) return;
  label_->initWithString(wanted.text, wanted.fontName, wanted.fontSize, {}, TextRenderer::kAlignLeft,
                         TextRenderer::kAlignTop);
}

}  // namespace engine
