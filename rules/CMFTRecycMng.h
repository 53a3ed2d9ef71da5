#pragma once
// The process-wide evaluator pool: one free list per evaluator class of the
// generic fans (rules/FanTypes.h). Judges hold it by reference count
// (init_mft_recyc / done_mft_recyc); fan engines take evaluators from it
// and give them back. A judge takes its reference before it makes its fan
// engine and gives it back after destroying it, so that no evaluator is
// still out when the last reference destroys the manager and, with it,
// every pooled evaluator. Main thread only; nothing is locked.
//
//   init_mft_recyc();
//   _IsFanType* f = create_fan_func(14);   // null without a class or pool
//   f->init(engine);
//   ...
//   release_fan_func(f);
//   done_mft_recyc();

#include "rules/CMFTRecyc.h"
#include "rules/FanTypes.h"

class CMFTRecycMng {
 public:
  CMFTRecycMng() = default;
  CMFTRecycMng(const CMFTRecycMng&) = delete;
  CMFTRecycMng& operator=(const CMFTRecycMng&) = delete;

  // Deletes every evaluator of the free lists.
  virtual ~CMFTRecycMng();
  // An unbound evaluator of the id's class, or null for an id without one.
  virtual _IsFanType* get_fan_func(long id);
  // Back to the free list of its class; false for null or an evaluator the
  // manager has no list for, which then stays with the caller.
  virtual bool release_fan_func(_IsFanType* f);

  // The ruleset's manager (a CMFTRecycMngEx); null on failure.
  static CMFTRecycMng* CreateMFTRecycMng();
  // Destroys a manager; null is allowed.
  static void ReleaseMFTRecycMng(CMFTRecycMng* m);

 protected:
  // The free list's evaluator when f is of its class.
  template <class T>
  static bool give_back(CMFTRecyc<T>& recyc, _IsFanType* f) {
    T* t = dynamic_cast<T*>(f);
    if (t == nullptr) return false;
    recyc.give(t);
    return true;
  }

 private:
#define MAH_FAN_TYPE_RECYC(fan_id, name) CMFTRecyc<name> recyc_##fan_id;
  MAH_FAN_TYPES(MAH_FAN_TYPE_RECYC)
#undef MAH_FAN_TYPE_RECYC
};

// The manager while some judge holds a reference, else null.
extern CMFTRecycMng* g_mftrecycmng;
extern int g_nmftrecyccounter;

// The manager's get_fan_func; null without a manager.
_IsFanType* create_fan_func(long id);
// The manager's release_fan_func; false without a manager.
bool release_fan_func(_IsFanType* f);
// Takes a reference, making the manager on the first; the new count, or 0
// when the manager could not be made.
int init_mft_recyc();
// Gives a reference back; the last destroys the manager. The count left;
// with none held nothing changes.
int done_mft_recyc();
