#pragma once
// What the property and animation boards share about unsaved edits: each
// keeps the text an attribute had before its first unsaved edit
// (m_mapOrgAttrs) and the latest edited text (m_mapNewAttrs).
//
//   PutBackEdits(*this);   // before showing another binder

#include <map>
#include <string>

// Writes every remembered text back without telling the owner, in name
// order, then forgets both maps.
template <class Board>
void PutBackEdits(Board& board) {
  const std::map<std::string, std::string> previous = board.m_mapOrgAttrs;
  for (const auto& [name, text] : previous) board.SaveChange(name.c_str(), text.c_str(), 1);
  board.m_mapOrgAttrs.clear();
  board.m_mapNewAttrs.clear();
}
