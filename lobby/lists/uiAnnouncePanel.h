#pragma once
// The announcements of the main lobby: a vertical list whose items stack
// up to three wrapped texts (head, information, end) on a nine-slice
// background chosen in turn from the background templates, with a
// separator line before every announcement but the first. Announcements
// are only appended; each is as high as its texts.
//
//   notes->SetLPAnnounceText_Info(infoTemplate);   // configured templates
//   notes->InsertAnnounce("News", "Doubled prizes tonight.", nullptr);
//   float y = notes->GetStartPosByIndex(1);
//
// The lists point to widgets the tree owns (the items are the panel's
// children, their texts and backgrounds the items'). Main thread only.

#include "lobby/panels/uiBrowse.h"

#include <string>
#include <vector>

class CCfgBMText;
class CCfgStyleCtrl;
class uiStyleCtrl;

// The widgets of one announcement; any may be null.
struct AnInfo {
  uiStyleCtrl* back = nullptr;
  uiBMText* head = nullptr;
  uiBMText* info = nullptr;
  uiBMText* end = nullptr;
};

class uiAnnouncePanel : public uiBrowse {
  GUI_DECLARE_CLASS(uiAnnouncePanel)

 public:
  ~uiAnnouncePanel() override;

  BOOL OnCreate(LONG w, LONG h) override;
  // Places the newest announcement below the others and sizes the panel.
  bool Arrange() override;

  // Kept and hidden; null is ignored.
  void SetLPAnnounceText_Head(CCfgBMText* tpl);
  void SetLPAnnounceText_Info(CCfgBMText* tpl);
  void SetLPAnnounceText_End(CCfgBMText* tpl);
  // Appends a background template, hidden; null is ignored.
  void SetLPAnnounceBack(CCfgStyleCtrl* tpl);
  void SetResHorLine(const std::string& res) { m_strResHor = res; }
  void SetResVerLine(const std::string& res) { m_strResVer = res; }
  const std::string& GetResHorLine() const { return m_strResHor; }
  const std::string& GetResVerLine() const { return m_strResVer; }
  std::size_t GetBackTemplateCount() const { return m_vctBackTpls.size(); }

  // Appends an announcement and counts it; false when head and info are
  // both null or it cannot be made.
  bool InsertAnnounce(const char* head, const char* info, const char* end);
  // Builds the item, its background and texts, and lays it out.
  bool CreateAnnounce(const char* head, const char* info, const char* end);
  // Places one announcement's background and stacks its texts; false for
  // an index without an item.
  bool ArrangeButton(unsigned index);
  // All null out of range.
  AnInfo GetTextAnnounce(unsigned index) const;
  // The y at which the announcement starts.
  FLOAT GetStartPosByIndex(unsigned index) const;
  bool CreateHorLine(FLOAT x, FLOAT y);
  bool CreateVerLine(FLOAT x, FLOAT y);
  // Releases the announcements and the separators; the counter stays.
  void ClearAnnounce();
  UINT GetAnnounceCnt() const { return m_nCount; }
  // Sets the counter only while it is 0.
  bool SetAnnounceMaxCount(UINT n);

 private:
  // A text of the announcement on its item, wrapping to its content; null
  // for no template or an empty text.
  uiBMText* NewText(CCfgBMText* tpl, const char* caption, const char* text, GUI* item, bool& failed) const;
  // The background of template number (item count) mod the templates.
  uiStyleCtrl* NewBack(GUI* item) const;
  // A separator kept at its image pixels whatever the scales above.
  bool NewLine(const std::string& res, LPCSTR caption, FLOAT x, FLOAT y);

  std::vector<AnInfo> m_vctAnnounces;
  std::vector<tagSize> m_vctSizes;
  UINT m_nCount = 0;
  CCfgBMText* m_lpHeadTpl = nullptr;
  CCfgBMText* m_lpInfoTpl = nullptr;
  CCfgBMText* m_lpEndTpl = nullptr;
  std::vector<CCfgStyleCtrl*> m_vctBackTpls;
  std::string m_strResHor;
  std::string m_strResVer;
};
