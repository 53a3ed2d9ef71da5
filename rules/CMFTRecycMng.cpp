/*
 * Hands out pooled evaluators by id and takes them back, with one switch case per catalogued id
 * leading to that id's free list. The free functions forward to a single shared manager, which the
 * first init_mft_recyc makes and the last matching done_mft_recyc destroys.
 */
#include "rules/CMFTRecycMng.h"

CMFTRecycMng* g_mftrecycmng = nullptr;
int g_nmftrecyccounter = 0;

CMFTRecycMng::~CMFTRecycMng() = default;

_IsFanType* CMFTRecycMng::get_fan_func(long id) {
  switch (id) {
#define MAH_FAN_TYPE_TAKE(fan_id, name) \
  case fan_id:                          \
    return recyc_##fan_id.take();
    MAH_FAN_TYPES(MAH_FAN_TYPE_TAKE)
#undef MAH_FAN_TYPE_TAKE
    default:
      return nullptr;
  }
}

bool CMFTRecycMng::release_fan_func(_IsFanType* f) {
  if (f == nullptr) return false;
  // The id only picks the list; give_back still casts, so an evaluator of another class is
  // refused.
  switch (f->getid()) {
#define MAH_FAN_TYPE_GIVE(fan_id, name) \
  case fan_id:                          \
    return give_back(recyc_##fan_id, f);
    MAH_FAN_TYPES(MAH_FAN_TYPE_GIVE)
#undef MAH_FAN_TYPE_GIVE
    default:
      return false;
  }
}

void CMFTRecycMng::ReleaseMFTRecycMng(CMFTRecycMng* m) { delete m; }

_IsFanType* create_fan_func(long id) {
  return g_mftrecycmng ? g_mftrecycmng->get_fan_func(id) : nullptr;
}

bool release_fan_func(_IsFanType* f) {
  return g_mftrecycmng != nullptr && g_mftrecycmng->release_fan_func(f);
}

int init_mft_recyc() {
  if (g_nmftrecyccounter == 0) {
    g_mftrecycmng = CMFTRecycMng::CreateMFTRecycMng();
    // The counter is still 0 here, so the next call tries again.
    if (g_mftrecycmng == nullptr) return 0;
  }
  return ++g_nmftrecyccounter;
}

int done_mft_recyc() {
  if (g_nmftrecyccounter > 0) --g_nmftrecyccounter;
  if (g_nmftrecyccounter == 0 && g_mftrecycmng != nullptr) {
    CMFTRecycMng::ReleaseMFTRecycMng(g_mftrecycmng);
    g_mftrecycmng = nullptr;
  }
  return g_nmftrecyccounter;
}
