#pragma once
// The choice of sound set: one radio push button per choice (group 1002,
// so that checking one unchecks the others on the panel), with an
// information text and a logo that animates while its choice is the
// selected one.
//
//   sounds->SetSoundCount(4);                 // builds once
//   sounds->GetTextInfo(2)->SetText("Classic", 0);
//   sounds->SetCheckSound(2);
//
// The lists point to widgets the tree owns. Main thread only.

#include "lobby/panels/uiBrowse.h"

#include <vector>

class CCfgBMText;
class CCfgGUI;

class uiSetSoundPanel : public uiBrowse {
  GUI_DECLARE_CLASS(uiSetSoundPanel)

 public:
  // The radio group of the choices.
  static constexpr int kSoundRadio = 1002;

  ~uiSetSoundPanel() override;

  // Radio push buttons from the template button's resource; false
  // without a template or at the first that fails.
  bool CreateButtons(unsigned count) override;
  BOOL OnCreate(LONG w, LONG h) override;

  void SetLPInfoText(CCfgBMText* tpl) { m_lpInfoTpl = tpl; }
  // Kept and hidden; null is ignored.
  void SetLPCheckLogo(CCfgGUI* tpl);

  // Builds the choices once, while there is no count.
  void SetSoundCount(unsigned n);
  UINT GetSoundCount() const { return m_nCount; }
  // Animates the selected choice's logo and stills the others on frame 0;
  // nothing for an index without a logo.
  void SetCheckSound(unsigned index);
  bool ArrangeButton(unsigned index);
  uiBMText* GetTextName(unsigned i) const;
  uiBMText* GetTextInfo(unsigned i) const;
  GUI* GetSoundLogo(unsigned i) const;
  // Releases every choice widget and the page signs and puts the panel
  // back at its start; the configured templates stay.
  void ClearSetSoundUI();

 private:
  std::vector<uiBMText*> m_vctNames;
  std::vector<uiBMText*> m_vctInfos;
  std::vector<GUI*> m_vctLogos;
  UINT m_nCount = 0;
  CCfgBMText* m_lpInfoTpl = nullptr;
  CCfgGUI* m_lpLogoTpl = nullptr;
};
