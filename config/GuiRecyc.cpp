/*
 * Keeps the two pool managers behind global pointers, each with a count of its opens. Open and
 * Close hold the counting for both pools; the create and release functions just pass on to the
 * manager while its pointer is set.
 */
#include "config/GuiRecyc.h"

#include "config/CBinderRecycMng.h"
#include "config/CCfgRecycMng.h"

CBinderRecycMng* g_BinderRecycMng = nullptr;
int g_nBinderRecycCounter = 0;
CCfgRecycMng* g_CfgRecycMng = nullptr;
int g_nCfgRecycCounter = 0;

namespace {

template <class Mng>
int Open(Mng*& mng, int& counter, Mng* (*create)()) {
  // A failed create leaves the count at 0, so the next open tries again.
  if (counter == 0) {
    mng = create();
    if (!mng) return 0;
  }
  return ++counter;
}

template <class Mng>
int Close(Mng*& mng, int& counter, void (*release)(Mng*)) {
  // After two opens the first close answers 1 and keeps the manager, the second answers 0 and
  // releases it; a further close stays at 0.
  if (counter > 0 && --counter == 0) {
    release(mng);
    mng = nullptr;
  }
  return counter;
}

}  // namespace

CCfg* CreateGUICfg(const std::string& type) {
  return g_CfgRecycMng ? g_CfgRecycMng->GetObject(type) : nullptr;
}

signed char ReleaseGUICfg(CCfg* cfg) {
  return g_CfgRecycMng ? g_CfgRecycMng->ReleaseObject(cfg) : 0;
}

int InitGuiCfg() {
  return Open(g_CfgRecycMng, g_nCfgRecycCounter, &CCfgRecycMng::CreateCfgRecycMng);
}

int DoneGuiCfg() {
  return Close(g_CfgRecycMng, g_nCfgRecycCounter, &CCfgRecycMng::ReleaseCfgRecycMng);
}

CBinder* CreateGuiBinder(const std::string& type) {
  return g_BinderRecycMng ? g_BinderRecycMng->GetObject(type) : nullptr;
}

signed char ReleaseGuiBinder(CBinder* binder) {
  return g_BinderRecycMng ? g_BinderRecycMng->ReleaseObject(binder) : 0;
}

int InitGuiBinder() {
  return Open(g_BinderRecycMng, g_nBinderRecycCounter, &CBinderRecycMng::CreateBinderRecycMng);
}

int DoneGuiBinder() {
  return Close(g_BinderRecycMng, g_nBinderRecycCounter, &CBinderRecycMng::ReleaseBinderRecycMng);
}
