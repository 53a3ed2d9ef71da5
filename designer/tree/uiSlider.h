#pragma once
// The tree's page selector: a narrow column of numbered parts, the chosen
// one labelled red; a press picks the part under it and sends the owner
// 1025 (part, part count). A focus part is marked with a red bar.
//
//   auto* pages = new uiSlider();
//   pages->Create("uiSlider", 18, 400, tree, nullptr);
//   tree->AppendChild(pages, 302, 0);
//   pages->SetParts(3, 0);
//
// A press at or past the last part's end does nothing. Main thread only.

#include "GUI/Source/uiDrawCtrl.h"

#include <vector>

class uiBMText;

class uiSlider : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiSlider)

 public:
  static constexpr DWORD kSelectedColour = 0xFFFA0000;
  static constexpr DWORD kPartColour = 0xFFFAFAFA;

  ~uiSlider() override;

  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  void OnMouseLeave() override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

  // Replaces the part labels by count new ones, "0" to count - 1; a
  // selected part outside them colours none red.
  void SetParts(unsigned char count, unsigned char selected);
  void FocusPart(unsigned char part);
  int GetFocusPart() const { return m_nFocusPart; }
  unsigned char GetSelectedPart() const { return m_nSelected; }
  // Null past the end.
  uiBMText* GetPartText(unsigned index) const;
  unsigned GetPartCount() const { return static_cast<unsigned>(m_vctTexts.size()); }
  void Refresh();
  void SetClickState(int state);
  int GetClickState() const { return m_nClickState; }

 private:
  int m_nClickState = 0;
  unsigned char m_nSelected = 0;
  int m_nFocusPart = -1;
  std::vector<uiBMText*> m_vctTexts;
};
