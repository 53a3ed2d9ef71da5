#pragma once
// The root widget of every screen: it builds the screen's configured
// widgets through the component interface and is the host of that window
// (its IGameShell), the sender of its UI events (LCCFunc) and the one
// listener of the lobby, the web services, the share bridge, the system
// message boxes, downloads and positions while its scene runs. What all
// screens share lives here: message boxes with a queue, the loading view
// with a time-out, the share windows with theirs, a queue of downloads, the
// child commands common to all screens and the default answers to the
// lobby's link results.
//
//   class uiHelp : public uiRoot {
//     void getSceneNode(std::string& file, std::string& node, std::string& res) override {
//       ISceneFlow::getSceneNode(4, file, node, res);
//     }
//   };
//   root->ShowMessageBox("提示", "请稍候", TRUE, SCREEN_NOTIFY_NONE);   // queued while one shows
//
// The scene owns the root; the root owns its queued boxes and downloads.
// Time-outs read the toolkit's clock (GetTickCount). Main thread only.

#include "app/http/DownLoadManagerLitener.h"
#include "app/start/ILobbyListener.h"
#include "app/http/ISceneListener.h"
#include "app/sdk/IShareListener.h"
#include "app/bridge/CLLocationListern.h"
#include "app/bridge/MsgBoxListern.h"

#include "GUI/Source/GUI.h"
#include "client/IGameShell.h"
#include "client/LCCFunc.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class uiMessageBox;

class uiRoot : public GUI,
               public IGameShell,
               public LCCFunc,
               public ISceneListener,
               public ILobbyListener,
               public MsgBoxListern,
               public IShareListener,
               public DownLoadManagerLitener,
               public CLLocationListern {
 public:
  // The tip of the loading view.
  enum ShowLoadType : int { LOAD_SIGN_IN = 1, LOAD_LOGGING_IN = 3, LOAD_ENTERING = 0 };

  struct MsgBoxCache {
    std::string title;
    std::string text;
    bool okOnly = false;
    int notifyId = 0;
  };
  struct ResDownloadCache {
    std::string url;
    std::string localName;
    std::string userData;
    int tag = 0;
  };

  // Makes the lobby when none is there; with an exit prompt pending,
  // listens to its answer (notify id 2).
  uiRoot();
  // Releases the view, clears every holder that still points at this root
  // (lobby, web services, share bridge, message boxes, Recharge's view and
  // shell, the play-time service's view and shell), then the downloads end.
  ~uiRoot() override;
  uiRoot(const uiRoot&) = delete;
  uiRoot& operator=(const uiRoot&) = delete;

  // GUI -----------------------------------------------------------------------

  // Builds the configured screen; false when the window, its shell or the
  // layout cannot be made (the layout failure is logged).
  BOOL OnCreate(LONG w, LONG h) override;
  // Rearranges the whole configured screen.
  void OnSize(LONG w, LONG h) override;
  // The time-outs, the next queued box, the next queued download, the
  // analytics, payment and play-time ticks; TRUE.
  BOOL OnUpdate(FLOAT dt) override;

  // Own virtual operations, in slot order -------------------------------------

  // -4 for a null out; else the root's shell, 0. The count is the scene's:
  // AddRef and Release answer 1 and change nothing.
  int QueryInterface(void** out) override;
  int Release() override;
  int AddRef() override;
  virtual std::string GetShowLoadingTips(ShowLoadType kind);
  // False, nothing changed, without "KW_LOADING_BACK". Seconds != 0 sets
  // the deadline; hiding clears it.
  virtual bool ShowLoading(signed char show, long seconds, ShowLoadType kind);
  // A system box without the configured one; queued while it shows (the
  // exit prompt is dropped instead); else shown. Always true.
  virtual bool ShowMessageBox(const std::string& title, const std::string& text, signed char okOnly,
                              int notifyId);
  virtual void HideMessageBox();
  int OnRespSRS(int code, const std::string& text) override;
  int onRespSrsError(int kind, int flag) override;
  int OnParseMobileGameListFile(unsigned char* data, int length) override;
  int OnRespUserInfo() override;
  void OnMessageBoxNotify(int notifyId, int button) override;
  void OnCLLocationListernNotify(int status, double latitude, double longitude) override;
  // Event 1 with a record goes to OnEventChildCommand; else -1.
  int Invoke(IClientUnknown* caller, unsigned event, const char* record, unsigned size) override;
  // The screen's layout: file, node key and resolution key.
  virtual void getSceneNode(std::string& file, std::string& node, std::string& resolution) = 0;
  // The commands common to all screens; always -1.
  virtual int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size);
  int OnRespProducts(int count) override;
  void OnReqTransaction(int state) override;
  void OnReqServerTransaction(bool ok, int amount, int kind) override;
  virtual void OnShareTextSend(signed char send);
  virtual void OnShareIconSend(signed char send);
  virtual void ShowShareLoading(signed char show, const std::string& text);
  void YRShareBack(bool ok, const char* text) override;
  void ShowShareTextWin(const char* text) override;
  void ShowSharePictureWin(const char* text, const char* picture) override;
  void ShowYRSDKErrorBack(const char* text) override;
  // A finished download leaves the running ones and is deleted.
  void OnSuccess(DownLoadManager* manager) override;

  // Downloads -------------------------------------------------------------------

  // Starts at once while at most five run; else queued for OnUpdate.
  void DownLoadURLToLocal(const std::string& url, const std::string& localName, int tag,
                          const char* userData);
  // The running download of that package URL; nothing when none.
  void CancelDownload(const std::string& url);
  void ResumeDownload(const std::string& url);

  IGameView* GetRootGameView() const { return m_pGameView; }
  // The low-money mark of the screen; the table host clears it once the
  // user's score reaches the room's limit again.
  bool GetLowMoneyMark() const { return m_cLowMoneyMark != 0; }
  void SetLowMoneyMark(bool on) { m_cLowMoneyMark = on ? 1 : 0; }
  int GetLoadingDeadline() const { return m_nLoadingDeadline; }
  int GetShareLoadingDeadline() const { return m_nShareLoadingDeadline; }
  const std::list<MsgBoxCache>& GetMsgBoxQueue() const { return m_lstMsgBox; }
  const std::list<ResDownloadCache>& GetDownloadQueue() const { return m_lstDownload; }
  const std::vector<std::unique_ptr<DownLoadManager>>& GetDownloads() const { return m_vecDownloads; }

 protected:
  // The configured message box, or null (also once it is destroyed).
  uiMessageBox* GetMsgBox() const;
  // Reports the analytics event of a link failure of that kind.
  static void LinkEvent(const char* kind);
  // Makes the widget the screen's message box (null: none), for a screen
  // that builds its widgets without the root's own layout.
  void SetMsgBox(GUI* box);
  // The text of a text, bitmap-text or edit widget; empty for any other.
  static std::string WidgetText(GUI* widget);

 private:
  void ShowQueuedBox(const MsgBoxCache& box);
  void StartDownload(const ResDownloadCache& request);
  // The answer of either kind of box to the exit or the reconnect prompt.
  void OnPromptAnswer(int notifyId, bool first);
  // Hides the loading or share wait and tells "请求超时。" once it is past.
  void CheckTimeOuts();
  // Shares the text widget's text without its line breaks.
  std::string ShareText(const std::string& key);
  // Now plus the milliseconds on the toolkit's clock; never 0 (none).
  static int DeadlineAfter(long long ms);
  // Whether the toolkit's clock has gone past the deadline.
  static bool Passed(int deadline);

  IGameView* m_pGameView = nullptr;
  int m_nLoadingDeadline = 0;
  std::list<MsgBoxCache> m_lstMsgBox;
  UINT m_nMsgBox = 0;  // the configured box's handle, 0 none
  unsigned char m_cLowMoneyMark = 0;
  int m_nShareLoadingDeadline = 0;
  std::list<ResDownloadCache> m_lstDownload;
  std::vector<std::unique_ptr<DownLoadManager>> m_vecDownloads;
};
