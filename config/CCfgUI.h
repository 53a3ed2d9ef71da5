#pragma once
// The owner of one configured screen: its root binder, the map from widget
// key to binder by which everything on it is found, the AutoRelease
// widgets registered to be built on demand, and the binders that want to
// hear of each rescale. It answers the basic screen events (1, 4, 5, 6, 15,
// 17); CCfgUIEvent adds the UI events that drive widgets by key.
//
//   CCfgUI* ui = CCfgUI::CreateOneCfgUI();
//   ui->CreateCfgUI("FrameworkConfig.xml", "KW_MAIN", parent);
//   ui->InitShell(shell);
//   ui->UpdateCfgUI("FrameworkConfig.xml", "KW_MAIN", "1280-720");
//   GUI* ok = ui->FindGui("KW_OK");
//   CCfgUI::ReleaseOneCfgUI(ui);   // the widgets stay under the parent
//
// Each live owner holds one reference on the record pool and on the binder
// pool. Releasing the screen (or the owner) forgets every registration and
// cuts the tree's links to the owner, so widgets left under the parent
// never reach it again. Main thread only.

#include "config/CBinder.h"

#include <map>
#include <string>
#include <vector>

class GUI;
class IGameShell;
class IGameView;

class CCfgUI {
 public:
  CCfgUI();
  CCfgUI(const CCfgUI&) = delete;
  CCfgUI& operator=(const CCfgUI&) = delete;

  // Virtual operations, in slot order ------------------------------------

  virtual ~CCfgUI();
  // Forgets the previous screen and builds the screen (file, key) under
  // the parent. The first build in the process writes the version lines.
  virtual bool CreateCfgUI(const std::string& file, const std::string& key, GUI* parent);
  // The overlay of the variant id, then OnUpdateScale of the registered
  // binders; false without a screen.
  virtual bool UpdateCfgUI(const std::string& file, const std::string& key, const std::string& id);
  virtual bool ReleaseCfgUI();
  virtual bool Arrange();
  virtual GUI* FindGui(const std::string& key);
  // The registered binder of the key; null for an empty or unknown key.
  virtual CBinder* FindBinder(const std::string& key);
  virtual bool InitShell(IGameShell* shell);
  virtual bool InitGameView(IGameView* view);
  virtual GUI* GetCfgGui(const std::string& key) { return FindGui(key); }
  // The event dispatcher; -1 for an event it does not know.
  virtual int Invoke(unsigned event, const char* record, unsigned size);
  virtual int OnEventChildCommand(const char*, unsigned) { return -1; }
  virtual int OnEventStartCfgAni(const char* record, unsigned size);
  virtual int OnEventArrangeCfgAni(const char* record, unsigned size);
  virtual int OnEventArrange(const char* record, unsigned size);
  virtual int OnEventArrangeEx(const char* record, unsigned size);
  virtual int OnEventSetTVKeyFocus(const char* record, unsigned size);

  // The factory hook: the owner a window is given, a CCfgUIEx (null when
  // none can be made). Release deletes; null is ignored.
  static CCfgUI* CreateOneCfgUI();
  static void ReleaseOneCfgUI(CCfgUI* ui);

  CBinder* GetBinder() const { return m_lpBinder; }
  bool RegisterUpdateScale(CBinder* binder);
  // Forgets every update-scale entry of the binder.
  void UnregisterUpdateScale(const CBinder* binder);
  bool AutoCreateSelf(const std::string& key);
  bool AutoReleaseSelf(const std::string& key);
  // Replaces any registration under the key.
  void InsertAutoCfg(const std::string& key, const CBinder::AutoBinder& entry);
  // Drops every registration whose parent is the binder.
  void RemoveAutoCfgOf(const CBinder* parent);
  const CBinder::AutoBinder* FindAutoCfg(const std::string& key) const;
  // The first registration of a key stays.
  void InsertBinderMap(const std::string& key, CBinder* binder);
  // Removes the key when it names the binder.
  void RemoveBinderMap(const std::string& key, const CBinder* binder);

 private:
  int ArrangeByKey(const char* record, unsigned size, bool (CBinder::*arrange)());
  GUI* FindAnchor(const CBinder::AutoBinder& entry) const;
  void Forget();

  CBinder* m_lpBinder = nullptr;
  std::map<std::string, CBinder::AutoBinder> m_mapAutoCfg;
  std::vector<CBinder*> m_lstUpdateScale;
  std::map<std::string, CBinder*> m_mapBinder;
};
