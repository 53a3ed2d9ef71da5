/*
 * Builds one grid item per emotion and lays a picture of the matching animation frame over it.
 * SetLPEmotion starts the work by passing the template's frame total to SetEmotionCount, which
 * makes the items, arranges them, adds the pictures and ends with the page signs.
 */
#include "lobby/panels/uiEmotionPanel.h"

#include "config/CCfgGUI.h"

#include <cstdio>

GUI_IMPLEMENT_CLASS(uiEmotionPanel, uiBrowse)

uiEmotionPanel::~uiEmotionPanel() = default;

BOOL uiEmotionPanel::OnCreate(LONG w, LONG h) {
  EnableScrollVer(0);
  SetScrollSizeStyle(SIZE_PAGED);
  return uiBrowse::OnCreate(w, h);
}

bool uiEmotionPanel::Arrange() {
  const bool vertical = IsVertical();
  // The base layout reads this flag, so it is set for the call and then restored for callers of
  // IsVertical.
  SetVertical(1);
  const bool arranged = uiBrowse::Arrange();
  SetVertical(vertical ? 1 : 0);
  return arranged;
}

void uiEmotionPanel::SetLPEmotion(CCfgGUI* tpl) {
  if (!tpl) return;
  // Stored before the count is set, because SetEmotionCount makes pictures only when it has a
  // template.
  m_lpEmotionTpl = tpl;
  SetEmotionCount(static_cast<UINT>(tpl->GetAniFrameTotal()));
  tpl->SetVisible(FALSE);
}

void uiEmotionPanel::SetEmotionCount(UINT count) {
  // A nonzero count is final; a count of 0 leaves the panel open for a later build.
  if (m_nCount != 0) return;
  m_nCount = count;
  CreateButtons(count);
  Arrange();
  if (m_lpEmotionTpl) {
    HideTemplate(m_lpEmotionTpl);
    const CCfg* cfg = m_lpEmotionTpl->GetCfg();
    for (unsigned i = 0; i < GetButtonCount() && cfg; ++i) {
      char caption[32];
      std::snprintf(caption, sizeof caption, "Emotion[%u]", i);
      auto* picture = new GUI();
      if (!picture->FromAnimateEx(caption, m_lpEmotionTpl->GetResName(), i, 0, 0, 0, nullptr, nullptr)) {
        delete picture;
        continue;
      }
      picture->SetCapture(cfg->GetCapture());
      picture->SetScaleX(cfg->GetScaleX());
      picture->SetScaleY(cfg->GetScaleY());
      picture->SetVisible(FALSE);
      PlaceAgainst(picture, GetButton(i), cfg);
      m_vctPictures.push_back(picture);
      ArrangeButton(i);
    }
  }
  // Comes after Arrange, as the sign row depends on the panel's size.
  CreateSign();
}

GUI* uiEmotionPanel::GetEmotionLogo(unsigned i) const {
  return i < m_vctPictures.size() ? m_vctPictures[i] : nullptr;
}

bool uiEmotionPanel::ArrangeButton(unsigned index) {
  GUI* picture = GetEmotionLogo(index);
  GUI* item = GetButton(index);
  if (!picture || !item || !m_lpEmotionTpl) return false;
  picture->SetVisible(TRUE);
  return PlaceAgainst(picture, item, m_lpEmotionTpl->GetCfg());
}
