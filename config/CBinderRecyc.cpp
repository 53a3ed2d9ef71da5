/*
 * Hands out waiting binders before making new ones, and clears a returned widget's display state
 * before queueing its binder.
 */
#include "config/CBinderRecyc.h"

#include "config/CBinder.h"
#include "config/GuiTypeTable.h"

#include "GUI/Source/GUI.h"

CBinderRecyc::~CBinderRecyc() {
  for (CBinder* binder : m_lstFree) delete binder;
}

CBinder* CBinderRecyc::GetObject() {
  if (m_lstFree.empty()) {
    const GuiTypeRow& row = GuiTypeAt(m_nRow);
    return row.makeBinder ? row.makeBinder() : nullptr;
  }
  CBinder* binder = m_lstFree.front();
  m_lstFree.pop_front();
  // The rebuild happens on taking, not on return, so a waiting binder still holds its old state.
  GuiTypeAt(m_nRow).rebuildBinder(binder);
  return binder;
}

void CBinderRecyc::RecycObject(CBinder* binder) {
  if (GUI* widget = binder->GetGui()) {
    widget->SetAlpha(255, FALSE);
    widget->SetVisible(FALSE);
    widget->RemoveSelf(FALSE);
  }
  m_lstFree.push_back(binder);
}
