#include "config/CLCFG.h"

#include "config/CCfg.h"

void CLCFG::CfgDeleter::operator()(CCfg* node) const { delete node; }

tagSize CLCFG::ms_szRefSize;
FLOAT CLCFG::ms_fRootScaleX = 0;
FLOAT CLCFG::ms_fRootScaleY = 0;
std::string CLCFG::ms_strFullScreenGUI;
// Never destroyed: nodes given back at exit would meet pools and tables
// that are already gone.
CLCFG::CfgMap& CLCFG::ms_RootCfgMap = *new CfgMap;
CLCFG::CfgMap& CLCFG::ms_UpdateCfgMap = *new CfgMap;
std::map<std::string, CLCFG::GolbalCfg>& CLCFG::ms_GolbalCfgMap =
    *new std::map<std::string, GolbalCfg>;
std::map<std::string, std::set<std::string>>& CLCFG::ms_GlobalResMap =
    *new std::map<std::string, std::set<std::string>>;
