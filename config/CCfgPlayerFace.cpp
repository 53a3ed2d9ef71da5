#include "config/CCfgPlayerFace.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiStyleCtrl.h"

bool CCfgPlayerFace::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  SetLPInfo(KeyedChild<uiStyleCtrl>("KW_PF_INFO"));
  SetLPDefFace(KeyedChild<GUI>("KW_PF_DEFFACE"));
  SetLPPanelFace(KeyedChild<GUI>("KW_PF_FACE"));
  SetLPTextName(KeyedChild<uiBMText>("KW_PF_TEXT_NAME"));
  SetLPTextID(KeyedChild<uiBMText>("KW_PINFO_TEXT_ID"));
  SetLPTextScore(KeyedChild<uiBMText>("KW_PF_TEXT_SCORE"));
  SetLPTextRank(KeyedChild<uiBMText>("KW_PF_TEXT_RANK"));
  SetLPTextBlog(KeyedChild<uiBMText>("KW_PF_TEXT_BLOG"));
  SetLPTextWinlost(KeyedChild<uiBMText>("KW_PF_TEXT_WINLOST"));
  SetLPTextEscape(KeyedChild<uiBMText>("KW_PF_TEXT_ESCAPE"));
  SetLPTextAllRound(KeyedChild<uiBMText>("KW_PINFO_TEXT_ALLROUNG"));
  SetLPTextCity(KeyedChild<uiBMText>("KW_PINFO_TEXT_CITY"));
  return built;
}

bool CCfgPlayerFace::OnUpdateAttribute(const std::string& name, signed char) {
  if (CPlayerFaceCfg* cfg = GetRecord(); cfg && name == "ElapseTime") ApplyOwnAttributes(*cfg);
  return true;
}
