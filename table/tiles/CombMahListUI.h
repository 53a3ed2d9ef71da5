#pragma once
// The pop-up list of claim choices: one meld widget per possible meld,
// each on its own background, side by side between the list's margins.
// A press, a leave and a click on a meld report 1531 to the owner with 33,
// 35 or 36 and the registry handle of the list's copy of that meld, which
// stays valid until the list is cleared or destroyed.
//
//   CombMahListUI* list = new CombMahListUI();
//   list->Create("吃碰列表", 0, 0, owner, nullptr);
//   list->SetGroupID(1);
//   list->ClearList();
//   for (const TCOMB_C& meld : choices) list->AddListItem(meld, 0);
//   list->ShowList(x, y, nullptr);       // laid out at the next frame

#include "table/tiles/CombMahUI.h"
#include "table/tiles/GuiSleepPool.h"
#include "table/tiles/tagMahParam.h"

#include "client/TCOMB_C.h"

#include "GUI/Source/uiStyleCtrl.h"

#include <memory>
#include <string>
#include <vector>

class CombMahListUI : public uiStyleCtrl {
  GUI_DECLARE_CLASS(CombMahListUI)

 public:
  CombMahListUI();
  ~CombMahListUI() override;

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnCursorUp(UINT id, FLOAT x, FLOAT y) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // Shown with touch capture, or hidden without.
  virtual void SetEnabled(bool on);
  // At world (x, y), kept 10 pixels inside the right and bottom edges of
  // the parent (the list's own parent when none); FALSE without parent.
  virtual bool ShowList(FLOAT x, FLOAT y, HGUI parent);
  // FALSE, adding nothing, for an unknown group or a meld widget that
  // cannot be made; the value is not used.
  virtual bool AddListItem(const TCOMB_C& meld, int value);
  virtual void DelListItem(int index);
  virtual void UpdateList();
  virtual void ClearList();
  virtual void SetGroupID(BYTE group);
  virtual void SetGatherID(BYTE gather);
  virtual bool UpdateMahUI();
  virtual void OnArrange();
  // Whether the world point lies in the widget's world rectangle, edges
  // included; FALSE for none.
  virtual bool CompareIntersect(const Point& point, HGUI widget) const;
  virtual void ClearSleepCombMahUIs();
  virtual void RecycleOneCombMahUI(CombMahUI* meld);
  virtual CombMahUI* GetOneCombMahUI(HGUI owner);

  void SetDisX(FLOAT d) { m_fDisX = d; }
  void SetDisY(FLOAT d) { m_fDisY = d; }
  void SetStartXHor(FLOAT d) { m_fStartXHor = d; }
  void SetStartYVer(FLOAT d) { m_fStartYVer = d; }
  void SetEndXHor(FLOAT d) { m_fEndXHor = d; }
  void SetEndYVer(FLOAT d) { m_fEndYVer = d; }
  void SetSelEffect(const std::string& sound) { m_strSelEffect = sound; }
  void SetCancelButton(HGUI button) { m_lpCancel = button; }
  HGUI GetCancelButton() const { return m_lpCancel; }
  const tagMahParam& GetMahParam() const { return m_tParam; }
  const std::vector<CombMahUI*>& GetCombMahUIs() const { return m_vctCombs; }
  const std::vector<HGUI>& GetBacks() const { return m_vctBacks; }
  std::size_t GetItemCount() const { return m_vctItems.size(); }
  // The list's copy of item i and its registry handle; null and 0 past the end.
  const TCOMB_C* GetItem(std::size_t index) const;
  UINT GetItemHandle(std::size_t index) const;

 private:
  // A copy of an added meld under its own registry handle.
  class Item {
   public:
    explicit Item(const TCOMB_C& meld);
    ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    const TCOMB_C& Meld() const { return m_tMeld; }
    UINT Handle() const { return m_nHandle; }

   private:
    TCOMB_C m_tMeld;
    UINT m_nHandle;
  };

  // A background from the picture, or a plain one when it is empty or
  // cannot be loaded; null when no widget can be made.
  HGUI MakeBack(const std::string& res);
  bool EnsureBacks(std::size_t count);
  // The index of a shown meld widget; false for another widget.
  bool IndexOf(HGUI widget, std::size_t& index) const;
  void MarkDirty() { m_bDirty = 1; }

  FLOAT m_fDisX = 10;
  FLOAT m_fDisY = 0;
  FLOAT m_fStartXHor = 10;
  FLOAT m_fStartYVer = 20;
  FLOAT m_fEndXHor = 10;
  FLOAT m_fEndYVer = 20;
  HGUI m_lpCancel = nullptr;
  std::string m_strSelEffect;
  GuiSleepPool<CombMahUI> m_tSleep;
  std::vector<HGUI> m_vctBacks;
  std::vector<CombMahUI*> m_vctCombs;
  std::vector<std::unique_ptr<Item>> m_vctItems;
  tagMahParam m_tParam;
  signed char m_bDirty = 0;
};
