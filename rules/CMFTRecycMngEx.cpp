/*
 * Puts a second switch in front of the base manager's: ids of the ruleset's own fans use the lists
 * here, and the rest go on to CMFTRecycMng.
 */
#include "rules/CMFTRecycMngEx.h"

#include <new>

CMFTRecycMngEx::~CMFTRecycMngEx() = default;

_IsFanType* CMFTRecycMngEx::get_fan_func(long id) {
  switch (id) {
#define MAH_VK_FAN_TYPE_TAKE(fan_id, name) \
  case fan_id:                             \
    return recyc_##fan_id.take();
    MAH_VK_FAN_TYPES(MAH_VK_FAN_TYPE_TAKE)
#undef MAH_VK_FAN_TYPE_TAKE
    default:
      return CMFTRecycMng::get_fan_func(id);
  }
}

bool CMFTRecycMngEx::release_fan_func(_IsFanType* f) {
  if (f == nullptr) return false;
  switch (f->getid()) {
#define MAH_VK_FAN_TYPE_GIVE(fan_id, name) \
  case fan_id:                             \
    return give_back(recyc_##fan_id, f);
    MAH_VK_FAN_TYPES(MAH_VK_FAN_TYPE_GIVE)
#undef MAH_VK_FAN_TYPE_GIVE
    default:
      return CMFTRecycMng::release_fan_func(f);
  }
}

// With nothrow, a failed allocation of the object gives the null that init_mft_recyc tests for.
CMFTRecycMng* CMFTRecycMng::CreateMFTRecycMng() { return new (std::nothrow) CMFTRecycMngEx; }
