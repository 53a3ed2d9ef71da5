#pragma once
// The room groups of the main lobby: groups added one at a time, each of a
// type that picks one of up to ten template sets (button, caption, name,
// info, limit, base and online-count texts, full logo, a row of activity
// signs), so that groups of different kinds look different in one list. A
// group's type may change later, which rebuilds its button and dressing.
//
//   groups->AddLPRoomGroupBtn(buttonOfType0);   // the binder, per type
//   groups->AddRoomGroup(1);                    // a group of type 1
//   groups->GetTextName(0)->SetText("Classic");
//   groups->HideActivityBtn(1, 0, true);        // the latest type-1 sign
//
// A tap on a group sends 544 (0, group). Everything built belongs to the
// widget tree; the lists only point to it. Main thread only.

#include "lobby/panels/uiBrowse.h"
#include "lobby/sites/WidgetLists.h"

#include <vector>

class CCfgBMText;
class CCfgButton;
class CCfgGUI;

class uiRoomGroupPanel : public uiBrowse {
  GUI_DECLARE_CLASS(uiRoomGroupPanel)

 public:
  ~uiRoomGroupPanel() override;

  BOOL OnCreate(LONG w, LONG h) override;
  // Rebuilds one group with another type; false for a type without button
  // template or a group without item.
  virtual bool UpdateRoomGroupType(unsigned group, unsigned type);

  // Templates, one call per type in type order (null keeps the place).
  void AddLPRoomGroupBtn(CCfgButton* tpl);
  void AddActivitySign(const std::vector<CCfgGUI*>& signs);
  void AddLPCaptionText(CCfgBMText* tpl) { m_vctCaptionTpl.push_back(tpl); }
  void AddLPNameText(CCfgBMText* tpl) { m_vctNameTpl.push_back(tpl); }
  void AddLPInfoText(CCfgBMText* tpl) { m_vctInfoTpl.push_back(tpl); }
  void AddLPMaxLogo(CCfgGUI* tpl);
  void AddLPLimitText(CCfgBMText* tpl) { m_vctLimitTpl.push_back(tpl); }
  void AddLPBaseText(CCfgBMText* tpl) { m_vctBaseTpl.push_back(tpl); }
  void AddLPOnLineCntText(CCfgBMText* tpl) { m_vctOnLineCntTpl.push_back(tpl); }
  std::size_t GetButtonTemplateCount() const { return m_vctBtnTpl.size(); }
  std::size_t GetTypeTemplateCount() const { return m_vctCaptionTpl.size(); }

  // Appends a group (a type without template falls back to 0); the
  // result of CreateSign.
  bool AddRoomGroup(unsigned type);
  bool AddButton(unsigned type);
  void ArrangeButton(unsigned index);
  unsigned GetGroupCount() const { return m_nGroupCount; }

  uiBMText* GetTextCaption(unsigned i) const { return WidgetLists::At(m_vctCaptions, i); }
  uiBMText* GetTextName(unsigned i) const { return WidgetLists::At(m_vctNames, i); }
  uiBMText* GetTextInfo(unsigned i) const { return WidgetLists::At(m_vctInfos, i); }
  uiBMText* GetTextLimit(unsigned i) const { return WidgetLists::At(m_vctLimits, i); }
  uiBMText* GetTextBase(unsigned i) const { return WidgetLists::At(m_vctBases, i); }
  uiBMText* GetTextOnLineCnt(unsigned i) const { return WidgetLists::At(m_vctOnLineCnts, i); }
  GUI* GetMaxLogo(unsigned i) const { return WidgetLists::At(m_vctMaxLogos, i); }
  // The group's type, or -1.
  int GetTypeIndex(unsigned i) const;

  // The latest sign `sign` of the type shown or hidden; out of range does
  // nothing (false when asked).
  void HideActivityBtn(int type, int sign, bool show);
  bool getActivityIsRenderOrNot(int type, int sign) const;
  GUI* GetActivitySign(int type, int sign) const;
  void ShowSignGuis(bool show);
  // Releases every group, its dressing and the signs; the template lists
  // stay, the group types empty and the current activity signs are the
  // templates again, so that groups can be added anew.
  void ClearGroupUI();

 private:  // A new group button from template `type`; null on failure.
  uiButton* NewGroupButton(unsigned type) const;
  // The type's dressing on the item; at `slot` of each list (appended
  // when the list is that long), or appended for slot -1.
  void CreateDecorations(unsigned type, GUI* item, int slot, const char* signCaption);
  void ResetCurrentSigns();
  void ForgetDecorationsOf(const GUI* button);

  std::vector<uiBMText*> m_vctCaptions;
  std::vector<uiBMText*> m_vctNames;
  std::vector<uiBMText*> m_vctInfos;
  std::vector<uiBMText*> m_vctLimits;
  std::vector<uiBMText*> m_vctBases;
  std::vector<uiBMText*> m_vctOnLineCnts;
  std::vector<GUI*> m_vctMaxLogos;
  std::vector<GUI*> m_vctActivitySigns;
  unsigned m_nGroupCount = 0;
  std::vector<unsigned> m_vctTypes;
  std::vector<CCfgButton*> m_vctBtnTpl;
  std::vector<CCfgBMText*> m_vctCaptionTpl;
  std::vector<CCfgBMText*> m_vctNameTpl;
  std::vector<CCfgBMText*> m_vctInfoTpl;
  std::vector<CCfgBMText*> m_vctLimitTpl;
  std::vector<CCfgBMText*> m_vctBaseTpl;
  std::vector<CCfgBMText*> m_vctOnLineCntTpl;
  std::vector<CCfgGUI*> m_vctMaxLogoTpl;
  std::vector<std::vector<CCfgGUI*>> m_vctActivityTpl;
  std::vector<std::vector<GUI*>> m_vctCurrentSigns;
};
