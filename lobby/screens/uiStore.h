#pragma once
// The root of the store screen (scene 11): asks the web store for its
// products every 30 s until a list arrives, shows them in the goods panel
// with their pictures, keeps the focus marker and the description on the
// first product at the crop window's edge while the panel scrolls, and
// hands a pressed product to the login flow's purchase.
//
//   SceneStore::setFromScene(17);    // the scene flow, on its way here
//
// The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"

#include <string>

class uiStorePanel;

class uiStore : public uiRoot {
 public:
  // The scene the back button returns to.
  static unsigned ms_nFromScene;
  // The milliseconds between two product-list requests while none came.
  static constexpr int PRODUCTS_RETRY_MS = 30000;

  // Whether a product's picture name may name a file: not empty, no
  // separator, no "..", not absolute.
  static bool IsPictureName(const std::string& name);

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;
  int OnRespProducts(int count) override;
  void OnRespTempSession(bool ok) override;

  virtual void ShowActivityInfo();

  // State the tests read.
  bool IsWaiting() const { return m_cWaiting != 0; }
  GUI* GetFocusButton() const { return m_pFocusBtn; }
  int GetLastRequest() const { return m_nLastRequest; }

 private:
  void PollProducts();
  void FollowFocus();
  void ShowArrows();
  void FocusOn(GUI* button, unsigned index);

  uiStorePanel* m_pPanel = nullptr;
  GUI* m_pBtnLeft = nullptr;
  GUI* m_pBtnRight = nullptr;
  GUI* m_pBtnTop = nullptr;
  GUI* m_pBtnBottom = nullptr;
  GUI* m_pFocus = nullptr;
  // Where the marker lives while no product holds it.
  GUI* m_pFocusHome = nullptr;
  GUI* m_pDescription = nullptr;
  GUI* m_pFocusBtn = nullptr;
  GUI* m_pCrop = nullptr;
  unsigned char m_cWaiting = 0;
  int m_nLastRequest = 0;
};
