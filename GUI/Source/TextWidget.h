#pragma once
// The text steps that the text widgets (uiBMText, uiTextCtrl, uiEditCtrl)
// share over their nodes: a text shown (converted to UTF-8), a formatted
// text shown, a text inserted. Widget is the widget itself, whose
// Box(operation) answers its node or null (logging a missing node); Node is
// the node's class, which counts its text with getTextLength(); Put is the
// node's member that replaces its text.
//
//   class uiTextCtrl : public TextWidget<uiTextCtrl, TrueTypeLabel, &TrueTypeLabel::setString> {
//     friend TextWidget;   // reaches Box
//     ...
//   };
//
// Main thread only.

#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/TextLayout.h"

#include <cstdarg>
#include <string>

template <class Widget, class Node, auto Put>
class TextWidget : public GUI {
 protected:
  // The text's character count on the node (0 without one).
  UINT Show(std::string text) {
    Node* node = Self().Box("SetText");
    if (!node) return 0;
    ToUTF8(text);
    (node->*Put)(text);
    return node->getTextLength();
  }

  // The printf-style text, cut as utf8FormatInto cuts it, shown.
  UINT ShowFormatted(LPCSTR format, std::va_list args) {
    char buffer[1024];
    utf8FormatInto(buffer, format, args);
    return Show(buffer);
  }

  // The text put in at byte offset pos through the node's insertText;
  // the character count (0 without a node).
  UINT InsertThroughNode(UINT pos, LPCSTR text) {
    Node* node = Self().Box("InsertText");
    if (!node) return 0;
    std::string insert = text ? text : "";
    ToUTF8(insert);
    if (!insert.empty()) node->insertText(pos, insert);
    return node->getTextLength();
  }

 private:
  const Widget& Self() const { return static_cast<const Widget&>(*this); }
};
