#pragma once
// The sleeping tile widgets of one tile container: handed out first-in
// first-out, made as "mah" 1 x 1 when none sleeps, owned until handed out.
//
//   MahUIPool pool;
//   MahUI* tile = pool.GetOne(row);   // null when no widget can be made
//   pool.RecycleOne(tile);            // stopped, scale 1, opaque

#include "table/tiles/MahUI.h"

#include <list>

class MahUIPool {
 public:
  MahUIPool() = default;
  MahUIPool(const MahUIPool&) = delete;
  MahUIPool& operator=(const MahUIPool&) = delete;
  ~MahUIPool() { ClearSleep(); }

  MahUI* GetOne(HGUI owner);
  void RecycleOne(MahUI* tile);
  void ClearSleep();
  bool Holds(const GUI* tile) const;

 private:
  std::list<MahUI*> m_lstSleep;
};
