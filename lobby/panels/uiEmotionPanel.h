#pragma once
// The emotion picker: one item per frame of the emotion template's
// animation, in rows, paged sideways; a tap sends 544 (0, emotion index).

#include "lobby/panels/uiBrowse.h"

#include <vector>

class CCfgGUI;

class uiEmotionPanel : public uiBrowse {
  GUI_DECLARE_CLASS(uiEmotionPanel)

 public:
  ~uiEmotionPanel() override;

  BOOL OnCreate(LONG w, LONG h) override;
  // The grid's layout, always row by row.
  bool Arrange() override;

  // Keeps the template and builds one emotion per frame of its animation.
  void SetLPEmotion(CCfgGUI* tpl);
  // Builds once, while there is no count.
  void SetEmotionCount(UINT count);
  UINT GetEmotionCount() const { return m_nCount; }
  GUI* GetEmotionLogo(unsigned i) const;
  // Shows picture i and places it against item i.
  bool ArrangeButton(unsigned index);

 private:
  std::vector<GUI*> m_vctPictures;
  UINT m_nCount = 0;
  CCfgGUI* m_lpEmotionTpl = nullptr;
};
