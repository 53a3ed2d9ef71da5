#pragma once
// The configured text input ("EditCtrl"): created at the element's size
// (from its "Res" when given), with font, limits, masking, colours, texts
// and the field that the keyboard's next step moves to ("Next", found from
// the screen's root once the subtree is built). On a TV box OK opens the
// keyboard and up and down leave the field.

#include "config/CCfgBinder.h"
#include "config/CEditCtrlCfg.h"

#include "GUI/Source/uiEditCtrl.h"

class CCfgEditCtrl : public CCfgBinder<uiEditCtrl, CEditCtrlCfg> {
 public:
  bool CreateChildren() override;
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;
  void OnKeyDown(UINT key, UINT value) override;
  UINT OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override;
  void ApplyOwnAttributes(CEditCtrlCfg& cfg) override;

 private:
  void LinkNext(const std::string& key);
};
