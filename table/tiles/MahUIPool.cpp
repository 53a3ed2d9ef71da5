/*
 * Lends tile widgets and takes them back for reuse: GetOne drains the list from the front before
 * it makes a new one, RecycleOne resets a tile and queues it at the back, and ClearSleep deletes
 * what is still queued.
 */
#include "table/tiles/MahUIPool.h"

#include "table/tiles/MahCodes.h"

#include <algorithm>

namespace {
constexpr const char* kTileCaption = "mah";
}

MahUI* MahUIPool::GetOne(HGUI owner) {
  MahUI* tile = nullptr;
  if (!m_lstSleep.empty()) {
    tile = m_lstSleep.front();
    m_lstSleep.pop_front();
  } else {
    tile = new MahUI();
    if (!tile->Create(kTileCaption, 1, 1, owner, nullptr)) {
      delete tile;
      return nullptr;
    }
  }
  tile->SetOwner(owner);
  return tile;
}

void MahUIPool::RecycleOne(MahUI* tile) {
  // A tile queued twice would be handed to two owners.
  if (!tile || Holds(tile)) return;
  tile->StopMoving();
  tile->SetScale(1);
  tile->SetAlpha(MahCodes::kOpaque, FALSE);
  m_lstSleep.push_back(tile);
}

void MahUIPool::ClearSleep() {
  std::list<MahUI*> sleeping;
  sleeping.swap(m_lstSleep);
  for (MahUI* tile : sleeping) delete tile;
}

bool MahUIPool::Holds(const GUI* tile) const {
  return std::find(m_lstSleep.begin(), m_lstSleep.end(), tile) != m_lstSleep.end();
}
