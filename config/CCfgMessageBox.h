#pragma once
// The configured message box ("MessageBox"): its three buttons and its
// countdown text from the keyed children "KW_MESSAGE_BOX_OK",
// "KW_MESSAGE_BOX_CANCEL", "KW_MESSAGE_BOX_CLOSE" and
// "KW_MESSAGE_BOX_OUTTEXT"; re-centring and the self-closing time at
// creation and live.

#include "config/CCfgBinder.h"
#include "config/CMessageBoxCfg.h"

#include "table/widgets/uiMessageBox.h"

class CCfgMessageBox : public CCfgBinder<uiMessageBox, CMessageBoxCfg> {
 public:
  bool CreateChildren() override;
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  void ApplyOwnAttributes(CMessageBoxCfg& cfg) override {
    SetReverseCenter(cfg.m_bReverseCenter);
    SetOutTime(cfg.m_nOutTime, 0);
  }
};
