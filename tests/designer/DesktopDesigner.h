#pragma once
// What the designer's end-to-end suites do alike through a DesktopSession:
// the designer opened by its four arrow keys, and a text field typed into
// as a person does.
//
//   designer::uiPretty* window = OpenDesignerByKeys(session);
//   TypeIntoField(session, board->GetItem(uiCfgBoard::ROW_SCALEX), "1.5");

#include "tests/designer/DesktopSession.h"

#include "designer/uiPretty.h"

#include "platform/engine/render/EditBoxEditor.h"

#include <gtest/gtest.h>

#include <cstddef>

// Left, right, left, right, then the frames the window takes to slide in;
// the window, null when it did not open.
inline designer::uiPretty* OpenDesignerByKeys(DesktopSession& session) {
  constexpr int kLeft = 21;
  constexpr int kRight = 22;
  for (int key : {kLeft, kRight, kLeft, kRight}) session.key(key);
  session.frames(2 * designer::uiPretty::kMoveFrames + 2);
  return designer::uiPretty::GetPretty();
}

// A touch of the field opens its editor; its text is deleted, the new one
// typed and returned, then a frame.
inline void TypeIntoField(DesktopSession& session, HGUI field, const char* text) {
  ASSERT_NE(field, nullptr);
  session.tap(field);
  engine::EditBoxEditor* editor = engine::EditBoxEditor::current();
  ASSERT_NE(editor, nullptr) << "a touch of the field opens its editor";
  for (std::size_t n = editor->shownText().size(); n > 0; --n) editor->deleteBackward();
  editor->insertText(text);
  editor->pressReturn();
  session.frame();
}
