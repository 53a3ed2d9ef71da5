#pragma once
// The platform's editor of one edit box: the keyboard and the text entry
// that the box hands editing to. open() starts editing with the box's text
// (the keyboard shows: the box's keyboardShown()); the platform, or a test
// script, then feeds it insertText(), deleteBackward() and pressReturn();
// close() asks the keyboard to go away, which ends the editing (the
// delegate's editBoxEditingDidEnd, then the box's keyboardHidden()). The
// return key reports editBoxReturn and then closes.
//
//   engine::EditBoxEditor* editor = box->getEditor();
//   box->touchDownAction();            // opens it
//   editor->insertText("东风");
//   editor->pressReturn();             // delegate: return, editing ended
//
// While open, the editor's text follows every change into the box (capped
// at the box's maximum length in characters) and the delegate hears
// editBoxTextChanged. The open editor of the process is current() (the
// window back end feeds SDL's text input into it). Made and owned by its
// box. Main thread only.

#include "platform/engine/core/Size.h"

#include <string>

namespace engine {

class EditBox;

class EditBoxEditor {
 public:
  explicit EditBoxEditor(EditBox& box) : box_(box) {}
  virtual ~EditBoxEditor();
  EditBoxEditor(const EditBoxEditor&) = delete;
  EditBoxEditor& operator=(const EditBoxEditor&) = delete;

  // The open editor, or null.
  static EditBoxEditor* current();

  // The box's size, for an editor that shows a field of its own.
  virtual void setSize(const Size& size) { size_ = size; }
  const Size& getSize() const { return size_; }

  // Starts editing (nothing when open already).
  virtual void open();
  // Asks the keyboard to close; the editing ends (nothing when not open).
  virtual void close();
  bool isEditing() const { return editing_; }
  // The platform's own step once the keyboard shows; nothing here.
  virtual void enterStep() {}

  // Input while open (ignored otherwise).
  void insertText(const std::string& text);
  void deleteBackward();
  void pressReturn();

  // The text as the editor shows it: "●" a character for masked input.
  std::string shownText() const;

 private:
  EditBox& box_;
  Size size_;
  bool editing_ = false;
};

}  // namespace engine
