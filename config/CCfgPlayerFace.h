#pragma once
// The configured player face ("PlayerFace"): its information panel, face
// pictures and texts from the keyed children ("KW_PF_INFO", "KW_PF_DEFFACE",
// "KW_PF_FACE", the "KW_PF_TEXT_..." and "KW_PINFO_TEXT_..." texts), and
// how long the panel stays up after a tap, at creation and live. A tap
// also fills the screen's player-information panel ("KW_PLAYER_INFO") from
// the face's player record, unless that panel is up already.

#include "config/CCfgBinder.h"
#include "config/CPlayerFaceCfg.h"

#include "table/widgets/uiPlayerFace.h"

class CCfgPlayerFace : public CCfgBinder<uiPlayerFace, CPlayerFaceCfg> {
 public:
  bool CreateChildren() override;
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

 protected:
  void ApplyOwnAttributes(CPlayerFaceCfg& cfg) override {
    SetElapseTime(static_cast<int>(cfg.m_dwElapseTime));
  }
};
