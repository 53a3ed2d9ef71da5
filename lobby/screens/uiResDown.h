#pragma once
// The root of the resource-pack screen (scene 20): the web service's packs
// of one category at a time in the list panel "KW_RES_DOWN_PANEL", each
// item with its name, caption, size, icon and exactly one of its download,
// cancel and apply buttons or its applied mark. Free packs download at
// once, priced ones after their order is answered; a pause keeps the
// download so that the next press resumes it; an unpacked pack applies
// itself when it says so. Applying puts a grouped pack's folder ahead of
// the built-in files in place of the group's previous pack and loads the
// pack's resource XML.
//
//   SceneResDown::setFromScene(1);   // the scene flow, on its way here
//
// Downloads carry the item index as tag and the category index in decimal
// as user data; events of another category than the shown one change no
// widget. The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"

#include <set>
#include <string>

struct ResDownloadInfoX;
class uiSitePanel;

class uiResDown : public uiRoot {
 public:
  // The scene the back button returns to.
  static unsigned ms_nFromScene;

  // Asks for the pack list and finds the panel and its crop window.
  BOOL OnCreate(LONG w, LONG h) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  int OnRespResDownLoadList(int ok) override;
  int OnRespResDownload(int code, const std::string& id) override;
  void OnProgress(DownLoadManager* manager, int percent) override;
  void OnError(DownLoadManager* manager, DownLoadManager::ErrorCode code) override;
  void OnUncompress(DownLoadManager* manager) override;
  // Books an icon or a pack, then the download ends (the manager is gone).
  void OnSuccess(DownLoadManager* manager) override;

  // Shows the category's packs; nothing without a panel or packs.
  void SetResDownPanel(int category);
  // Starts or resumes the pack's download; false without the pack.
  bool DownloadRes(int category, int index);
  // Applies the pack (one per group); nothing without it.
  void ApplyRes(int category, int index);
  // The index of the category's pack of that id; -1 for none.
  int GetResDownloadIndex(int category, const std::string& id) const;
  // The category's pack at the index; false out of range. Packs whose id
  // or group id is no pack id are not in the list.
  bool GetResDownloadInfo(int category, int index, ResDownloadInfoX& out) const;
  // Whether the download belongs to the shown category.
  bool CheckSameType(const DownLoadManager* manager) const;
  bool IsPauseID(const std::string& id) const { return m_setPauseIDs.count(id) != 0; }
  static bool ExistResDownAppliedID(const std::string& id);
  // Each writes its set joined by ","; an empty set leaves the stored list.
  static void SaveResDownGroup();
  static void SaveResDownApplied();
  static void SaveResDownDownload();

  // The item's parts.
  void ShowPanelFileSize(int index, const std::string& size);
  void HidePanelFileSize(int index);
  void ShowPanelDownloadPercent(int index, int percent);
  void HidePanelDownloadInfo(int index);
  void ShowPanelDownloadUncompressText(int index);
  void ShowPanelDownloadErrorText(int index, const std::string& text);
  void ShowPanelAppliedGui(int index);
  void ShowPanelApplyBtn(int index);
  void ShowPanelCancelBtn(int index);
  void ShowPanelDownloadBtn(int index);
  // The waiting layer "KW_GUI_PAY_BACK" with its text.
  void ShowPayBackHint(bool show, const std::string& text);

  int GetShownCategory() const { return m_nShowType; }
  uiSitePanel* GetPanel() const { return m_pPanel; }

 private:
  // The pack of the download's category and tag; false for none.
  bool PackOf(const DownLoadManager* manager, int& category, ResDownloadInfoX& out) const;
  // The status text in place of the second decoration and the percent.
  void ShowStatusText(int index, const std::string& text);
  // Shows exactly one of the three buttons (1-3) or, for 0, the mark.
  void ShowItemState(int index, unsigned shown);
  void ShowPart(GUI* part, bool show);

  uiSitePanel* m_pPanel = nullptr;
  std::set<std::string> m_setPauseIDs;
  int m_nShowType = 0;
  GUI* m_pCrop = nullptr;
};
