/*
 * Builds a row of radio buttons for the sound choices and marks the selected one by its moving
 * logo. SetSoundCount creates the buttons through the overridden CreateButtons, lets the base's
 * Arrange place them, then hangs an information text and a logo on them. SetCheckSound works on
 * the logos alone and leaves the buttons' checked state as it is. ClearSetSoundUI has to come
 * before a new count.
 */
#include "lobby/lists/uiSetSoundPanel.h"

#include "lobby/controls/uiPushButton.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "table/widgets/uiButton.h"

#include "GUI/Source/uiBMText.h"

#include <string>

GUI_IMPLEMENT_CLASS(uiSetSoundPanel, uiBrowse)

uiSetSoundPanel::~uiSetSoundPanel() = default;

BOOL uiSetSoundPanel::OnCreate(LONG w, LONG h) {
  EnableScrollVer(0);
  SetScrollSizeStyle(SIZE_PAGED);
  return uiBrowse::OnCreate(w, h);
}

bool uiSetSoundPanel::CreateButtons(unsigned count) {
  uiButton* tpl = GetLPPanelBtn();
  if (!tpl) return false;
  tpl->SetVisible(FALSE);
  const std::string resource = tpl->GetResName();
  for (unsigned i = 0; i < count; ++i) {
    auto* button = new uiPushButton();
    if (!button->FromAnimate("PushButton", resource.c_str(), nullptr)) {
      delete button;
      // The buttons made before the failure stay in the panel; SetSoundCount dresses those that
      // exist and does not look at this result.
      return false;
    }
    button->SetRadio(kSoundRadio);
    button->SetCapture(FALSE);
    AppendChild(button, 0, 0);
    // Enters the button among the panel's items, which GetButton and GetButtonCount go by; being a
    // child alone would not do that.
    InsertGui(button);
  }
  return true;
}

void uiSetSoundPanel::SetLPCheckLogo(CCfgGUI* tpl) {
  if (!tpl) return;
  m_lpLogoTpl = tpl;
  HideTemplate(tpl);
}

void uiSetSoundPanel::SetSoundCount(unsigned n) {
  // A count other than 0 means the choices are built, and a second call is ignored even with
  // another n. A call with 0 leaves the way open for a later one.
  if (m_nCount != 0) return;
  m_nCount = n;
  CreateButtons(n);
  Arrange();
  HideTemplate(m_lpInfoTpl);
  for (unsigned i = 0; i < GetButtonCount(); ++i) {
    GUI* button = GetButton(i);
    if (m_lpInfoTpl) Dress(CloneText(m_lpInfoTpl, "SetSoundInfo"), button, m_lpInfoTpl->GetCfg(), m_vctInfos);
    if (m_lpLogoTpl) {
      GUI* logo = ClonePicture(m_lpLogoTpl, "SoundLogo");
      if (logo) logo->SetVisible(TRUE);
      Dress(logo, button, m_lpLogoTpl->GetCfg(), m_vctLogos);
    }
  }
  CreateSign();
}

void uiSetSoundPanel::SetCheckSound(unsigned index) {
  // Leaves before any logo is touched, so with an index out of range the earlier choice goes on
  // animating.
  if (index >= m_vctLogos.size()) return;
  for (std::size_t i = 0; i < m_vctLogos.size(); ++i) {
    GUI* logo = m_vctLogos[i];
    if (i == index) {
      logo->ReStartAni(-1, 1, FALSE, FALSE);
    } else {
      logo->StopAni(FALSE);
      logo->GoAniFrame(0, TRUE, FALSE);
    }
  }
}

bool uiSetSoundPanel::ArrangeButton(unsigned index) {
  GUI* button = GetButton(index);
  if (!button) return false;
  if (uiBMText* info = GetTextInfo(index); info && m_lpInfoTpl) PlaceAgainst(info, button, m_lpInfoTpl->GetCfg());
  if (GUI* logo = GetSoundLogo(index); logo && m_lpLogoTpl) PlaceAgainst(logo, button, m_lpLogoTpl->GetCfg());
  return true;
}

uiBMText* uiSetSoundPanel::GetTextName(unsigned i) const { return ListAt(m_vctNames, i); }
uiBMText* uiSetSoundPanel::GetTextInfo(unsigned i) const { return ListAt(m_vctInfos, i); }
GUI* uiSetSoundPanel::GetSoundLogo(unsigned i) const { return ListAt(m_vctLogos, i); }

void uiSetSoundPanel::ClearSetSoundUI() {
  ReleaseAll(m_vctInfos);
  ReleaseAll(m_vctLogos);
  ReleaseAll(Items());
  ReleaseSigns();
  // Lets SetSoundCount build again; the widgets from the earlier count have been released above.
  m_nCount = 0;
  SetStartPos(0, 0);
}
