#pragma once
// The list of rooms (sites) of the lobby: one item button per room, each
// dressed with texts, logos, load bars and numbered extra widgets, buttons,
// texts and numbers cloned from the panel's configured templates, dividing
// lines between rooms and page signs under the panel.
//
//   sites->SetLPNameText(nameTemplate);      // configured templates
//   sites->SetLPBtnEx(1, enterTemplate);     // extra id 1, hidden
//   sites->SetRoomCount(12);                 // builds once
//   sites->GetTextName(3)->SetText("Room 4");
//   sites->ArrangeButton(3);
//   sites->ClearSiteUI();                    // SetRoomCount may run again
//
// A tap on a room sends 544 (0, room) to the owner, one on an extra button
// 544 (extra id, room). Everything built belongs to the widget tree; the
// lists and maps only point to it. Main thread only.

#include "lobby/panels/uiBrowse.h"
#include "lobby/sites/WidgetLists.h"

#include <map>
#include <string>
#include <vector>

class CCfgBMText;
class CCfgButton;
class CCfgGUI;
class CCfgLoadBar;
class CCfgNumber;
class uiLoadBar;
class uiNumber;

class uiSitePanel : public uiBrowse {
  GUI_DECLARE_CLASS(uiSitePanel)

 public:
  ~uiSitePanel() override;

  BOOL OnCreate(LONG w, LONG h) override;
  bool Arrange() override;

  // Templates -----------------------------------------------------------------
  // Text templates are hidden when the rooms are built; the others at once.
  // A second extra template for an id is ignored; null is ignored.
  void SetLPCaptionText(CCfgBMText* tpl) { m_lpCaptionTpl = tpl; }
  void SetLPNameText(CCfgBMText* tpl) { m_lpNameTpl = tpl; }
  void SetLPInfoText(CCfgBMText* tpl) { m_lpInfoTpl = tpl; }
  void SetLPMatchStateText(CCfgBMText* tpl) { m_lpMatchStateTpl = tpl; }
  void SetLPMatchInfoText(CCfgBMText* tpl) { m_lpMatchInfoTpl = tpl; }
  void SetLPMaxLogo(CCfgGUI* tpl);
  void SetLPDisLine(CCfgGUI* tpl);
  void SetLPLoadBar(CCfgLoadBar* tpl);
  void SetLPLocalPic(CCfgGUI* tpl);
  void SetLPBtnEx(unsigned id, CCfgButton* tpl);
  void SetLPTextEx(unsigned id, CCfgBMText* tpl);
  void SetLPGuiEx(unsigned id, CCfgGUI* tpl);
  void SetLPNumEx(unsigned id, CCfgNumber* tpl);

  // Rooms -----------------------------------------------------------------------
  // Builds the rooms once; nothing for 0 or while rooms are built.
  virtual void SetRoomCount(unsigned n);
  int GetRoomCount() const { return m_nRoomCount; }
  // Releases everything built; the panel back at (0, 0).
  virtual void ClearSiteUI();
  // Re-places one room's texts and full-room logo against its button.
  virtual void ArrangeButton(unsigned index);
  void ShowSignGuis(bool show);
  // A picture from a local image file on a room's button; false without
  // the room, a path or a loadable file.
  bool CreateGuiFromLocalPic(const char* path, unsigned index);

  // Getters: null out of range (or for an id without template).
  uiBMText* GetTextCaption(unsigned i) const { return WidgetLists::At(m_vctCaptions, i); }
  uiBMText* GetTextName(unsigned i) const { return WidgetLists::At(m_vctNames, i); }
  uiBMText* GetTextInfo(unsigned i) const { return WidgetLists::At(m_vctInfos, i); }
  uiBMText* GetTextMatchStateInfo(unsigned i) const { return WidgetLists::At(m_vctMatchStates, i); }
  uiBMText* GetTextMatchInfo(unsigned i) const { return WidgetLists::At(m_vctMatchInfos, i); }
  GUI* GetMaxLogo(unsigned i) const { return WidgetLists::At(m_vctMaxLogos, i); }
  uiLoadBar* GetLoadBar(unsigned i) const { return WidgetLists::At(m_vctLoadBars, i); }
  uiButton* GetBtnEx(unsigned id, unsigned i) const { return AtId(m_mapBtnEx, id, i); }
  uiBMText* GetTextEx(unsigned id, unsigned i) const { return AtId(m_mapTextEx, id, i); }
  GUI* GetGuiEx(unsigned id, unsigned i) const { return AtId(m_mapGuiEx, id, i); }
  uiNumber* GetNumEx(unsigned id, unsigned i) const { return AtId(m_mapNumEx, id, i); }
  const std::vector<GUI*>& GetDisLines() const { return m_vctDisLines; }

 protected:
  // A room button's tap by its caption: 544 (0, index) for a room, 544
  // (extra id, room) for an extra button, nothing else.
  void SendItemCommand(UINT index) override;

  // The building steps the ruleset's panel shares, each only with its
  // template(s).
  void CreateDisLines();
  // Text clones of the template on every room button into the list.
  void CreateTexts(CCfgBMText* tpl, const char* caption, bool hideByRender, std::vector<uiBMText*>& into);
  void CreateMaxLogos();
  void CreateGuiExs();
  // The extra buttons by id; every one also kept aside for the item list.
  void CreateBtnExs(std::vector<GUI*>& aside);
  // Extra texts on the first `over` items.
  void CreateTextExs(std::size_t over);
  void ReleaseDecorations();

  void SetRoomCountValue(int n) { m_nRoomCount = n; }
  CCfgBMText* CaptionTpl() const { return m_lpCaptionTpl; }
  CCfgBMText* NameTpl() const { return m_lpNameTpl; }
  CCfgBMText* InfoTpl() const { return m_lpInfoTpl; }
  CCfgBMText* MatchStateTpl() const { return m_lpMatchStateTpl; }
  CCfgBMText* MatchInfoTpl() const { return m_lpMatchInfoTpl; }
  std::vector<uiBMText*>& Captions() { return m_vctCaptions; }
  std::vector<uiBMText*>& Names() { return m_vctNames; }
  std::vector<uiBMText*>& Infos() { return m_vctInfos; }
  std::vector<uiBMText*>& MatchStates() { return m_vctMatchStates; }
  std::vector<uiBMText*>& MatchInfos() { return m_vctMatchInfos; }

 private:
  template <class T>
  static T* AtId(const std::map<unsigned, std::vector<T*>>& lists, unsigned id, unsigned i) {
    const auto found = lists.find(id);
    return found == lists.end() ? nullptr : WidgetLists::At(found->second, i);
  }
  void CreateLoadBars();
  void CreateNumExs();

  std::vector<uiBMText*> m_vctCaptions;
  std::vector<uiBMText*> m_vctNames;
  std::vector<uiBMText*> m_vctInfos;
  std::vector<uiBMText*> m_vctMatchStates;
  std::vector<uiBMText*> m_vctMatchInfos;
  std::map<unsigned, std::vector<uiButton*>> m_mapBtnEx;
  std::map<unsigned, std::vector<uiBMText*>> m_mapTextEx;
  std::map<unsigned, std::vector<GUI*>> m_mapGuiEx;
  std::map<unsigned, std::vector<uiNumber*>> m_mapNumEx;
  std::vector<GUI*> m_vctMaxLogos;
  std::vector<GUI*> m_vctDisLines;
  std::vector<uiLoadBar*> m_vctLoadBars;
  int m_nRoomCount = 0;
  CCfgBMText* m_lpCaptionTpl = nullptr;
  CCfgBMText* m_lpNameTpl = nullptr;
  CCfgBMText* m_lpInfoTpl = nullptr;
  CCfgBMText* m_lpMatchStateTpl = nullptr;
  CCfgBMText* m_lpMatchInfoTpl = nullptr;
  std::map<unsigned, CCfgButton*> m_mapBtnExTpl;
  std::map<unsigned, CCfgBMText*> m_mapTextExTpl;
  std::map<unsigned, CCfgGUI*> m_mapGuiExTpl;
  std::map<unsigned, CCfgNumber*> m_mapNumExTpl;
  CCfgGUI* m_lpMaxLogoTpl = nullptr;
  CCfgGUI* m_lpLocalPicTpl = nullptr;
  CCfgGUI* m_lpDisLineTpl = nullptr;
  CCfgLoadBar* m_lpLoadBarTpl = nullptr;
};
