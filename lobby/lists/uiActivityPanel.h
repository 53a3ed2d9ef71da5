#pragma once
// The lobby's activities: one item button per activity with a name text,
// a time text and a nine-slice dividing line, each cloned from its
// template and placed against the item; the items step down from the
// first place, the first one already a step in.
//
//   activities->SetActivityCount(5);          // builds once
//   activities->GetTextName(0)->SetText("Spring cup", 0);
//   activities->ArrangeButton(0);
//
// The lists point to widgets the tree owns. Main thread only.

#include "lobby/panels/uiBrowse.h"

#include <vector>

class CCfgBMText;
class CCfgStyleCtrl;
class uiStyleCtrl;

class uiActivityPanel : public uiBrowse {
  GUI_DECLARE_CLASS(uiActivityPanel)

 public:
  ~uiActivityPanel() override;

  BOOL OnCreate(LONG w, LONG h) override;
  bool Arrange() override;

  // Kept; hidden when the list is built.
  void SetLPNameText(CCfgBMText* tpl) { m_lpNameTpl = tpl; }
  void SetLPTimeText(CCfgBMText* tpl) { m_lpTimeTpl = tpl; }
  void SetLPDisLine(CCfgStyleCtrl* tpl) { m_lpDisLineTpl = tpl; }

  // Builds the list once, while there is no count.
  void SetActivityCount(unsigned n);
  UINT GetActivityCount() const { return m_nCount; }
  // Re-places one activity's texts; false for an index without an item.
  bool ArrangeButton(unsigned index);
  uiBMText* GetTextName(unsigned i) const;
  uiBMText* GetTextTime(unsigned i) const;
  uiStyleCtrl* GetDisLine(unsigned i) const;
  // Releases every activity widget and the page signs and puts the panel
  // back at its start; the configured templates stay.
  void ClearActivityUI();

 private:
  uiStyleCtrl* NewDisLine() const;

  std::vector<uiBMText*> m_vctNames;
  std::vector<uiBMText*> m_vctTimes;
  std::vector<uiStyleCtrl*> m_vctDisLines;
  UINT m_nCount = 0;
  CCfgBMText* m_lpNameTpl = nullptr;
  CCfgBMText* m_lpTimeTpl = nullptr;
  CCfgStyleCtrl* m_lpDisLineTpl = nullptr;
};
