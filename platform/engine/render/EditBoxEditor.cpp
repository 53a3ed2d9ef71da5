/*
 * Runs an editing session and turns its input into new text for the box. Opening an editor closes
 * another one that is open, and input outside a session is ignored. Each edit builds a whole new
 * string from the box's text and hands it to editorChangedText(); the editor keeps no copy.
 */
#include "platform/engine/render/EditBoxEditor.h"

#include "platform/engine/render/EditBox.h"

namespace engine {
namespace {

EditBoxEditor* openEditor = nullptr;

bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The first count characters of a UTF-8 text (all of it when shorter).
std::string firstCharacters(const std::string& text, std::size_t count) {
  // The cut falls at the first byte of the character after the last one wanted: "东风a" with a count
  // of 2 is cut at byte 6, where "a" starts.
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (startsCharacter(text[i]) && seen++ == count) return text.substr(0, i);
  return text;
}

}  // namespace

EditBoxEditor::~EditBoxEditor() {
  if (openEditor == this) openEditor = nullptr;
}

EditBoxEditor* EditBoxEditor::current() { return openEditor; }

void EditBoxEditor::open() {
  if (editing_) return;
  if (openEditor && openEditor != this) openEditor->close();
  editing_ = true;
  openEditor = this;
  if (EditBoxDelegate* delegate = box_.getDelegate()) delegate->editBoxEditingDidBegin(&box_);
  box_.keyboardShown();
}

void EditBoxEditor::close() {
  if (!editing_) return;
  // The state is cleared before the callbacks run, so a close() from inside them returns at once.
  editing_ = false;
  if (openEditor == this) openEditor = nullptr;
  box_.retain();  // the delegate may drop the box
  if (EditBoxDelegate* delegate = box_.getDelegate()) delegate->editBoxEditingDidEnd(&box_);
  box_.keyboardHidden();
  box_.release();
}

void EditBoxEditor::insertText(const std::string& text) {
  if (!editing_) return;
  std::string next = box_.getText() + text;
  const int limit = box_.getMaxLength();
  if (limit > 0) next = firstCharacters(next, static_cast<std::size_t>(limit));
  box_.editorChangedText(next);
}

void EditBoxEditor::deleteBackward() {
  if (!editing_) return;
  std::string text = box_.getText();
  if (text.empty()) return;
  // Steps back over continuation bytes to the lead byte, so the three bytes of "风" go together.
  std::size_t cut = text.size() - 1;
  while (cut > 0 && !startsCharacter(text[cut])) --cut;
  text.resize(cut);
  box_.editorChangedText(text);
}

void EditBoxEditor::pressReturn() {
  if (!editing_) return;
  if (EditBoxDelegate* delegate = box_.getDelegate()) delegate->editBoxReturn(&box_);
  close();
}

std::string EditBoxEditor::shownText() const { return box_.shownText(); }

}  // namespace engine
