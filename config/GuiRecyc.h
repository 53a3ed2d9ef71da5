#pragma once
// The two process-wide pools and their open counts. InitGuiCfg opens the
// record pool (made by CCfgRecycMng::CreateCfgRecycMng on the first open)
// and answers the new count, 0 when no manager could be made; DoneGuiCfg
// closes it once and destroys the manager, with every pooled record, at 0.
// InitGuiBinder and DoneGuiBinder do the same for the binder pool. The
// create and release functions answer null or 0 while their pool is closed.
//
//   InitGuiCfg();
//   CCfg* cfg = CreateGUICfg("StyleCtrl");
//   ReleaseGUICfg(cfg);
//   DoneGuiCfg();
//
// Main thread only.

#include <string>

class CBinder;
class CBinderRecycMng;
class CCfg;
class CCfgRecycMng;

extern CBinderRecycMng* g_BinderRecycMng;
extern int g_nBinderRecycCounter;
extern CCfgRecycMng* g_CfgRecycMng;
extern int g_nCfgRecycCounter;

CCfg* CreateGUICfg(const std::string& type);
signed char ReleaseGUICfg(CCfg* cfg);
int InitGuiCfg();
int DoneGuiCfg();

CBinder* CreateGuiBinder(const std::string& type);
signed char ReleaseGuiBinder(CBinder* binder);
int InitGuiBinder();
int DoneGuiBinder();
