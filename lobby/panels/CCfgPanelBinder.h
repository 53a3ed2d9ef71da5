#pragma once
// What every panel binder does the same way: the scroll attributes of its
// record (and the grid numbers and separator resources where the record
// has them) at creation and on an overlay, templates looked up among the
// configured children by key, and the binder's placement
// (CBinder::Arrange; the panel's own Arrange is its grid layout, which a
// screen runs after filling the panel).

#include "lobby/panels/CGridPanelCfg.h"
#include "lobby/panels/SeparatorFields.h"

#include "config/CCfgBinder.h"

#include <string>
#include <type_traits>

template <class Panel, class Record>
class CCfgPanelBinder : public CCfgBinder<Panel, Record> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char) override {
    Record* cfg = this->GetRecord();
    if (!cfg) return true;
    if (name == "SizeStyle") this->SetScrollSizeStyle(cfg->m_nSizeStyle);
    if (name == "AutoScroll") this->SetAutoScroll(cfg->m_bAutoScroll);
    if (name == "HorScroll") this->EnableScrollHor(cfg->m_bHorScroll);
    if (name == "VerScroll") this->EnableScrollVer(cfg->m_bVerScroll);
    if constexpr (std::is_base_of_v<GridFields, Record>) {
      if (name == "DisX") this->SetDisX(cfg->m_fDisX);
      if (name == "DisY") this->SetDisY(cfg->m_fDisY);
      if (name == "StartXHor") this->SetStartXHor(cfg->m_fStartXHor);
      if (name == "StartYVer") this->SetStartYVer(cfg->m_fStartYVer);
    }
    if constexpr (std::is_base_of_v<SeparatorFields, Record>) {
      if (name == "ResHor") this->SetResHorLine(cfg->m_strResHor);
      if (name == "ResVer") this->SetResVerLine(cfg->m_strResVer);
    }
    OnUpdateOwnAttribute(name, *cfg);
    return true;
  }

 protected:
  void ApplyOwnAttributes(Record& cfg) override {
    this->SetScrollSizeStyle(cfg.m_nSizeStyle);
    this->SetAutoScroll(cfg.m_bAutoScroll);
    this->EnableScrollHor(cfg.m_bHorScroll);
    this->EnableScrollVer(cfg.m_bVerScroll);
    if constexpr (std::is_base_of_v<GridFields, Record>) {
      this->SetDisX(cfg.m_fDisX);
      this->SetDisY(cfg.m_fDisY);
      this->SetStartXHor(cfg.m_fStartXHor);
      this->SetStartYVer(cfg.m_fStartYVer);
    }
    if constexpr (std::is_base_of_v<SeparatorFields, Record>) {
      this->SetResHorLine(cfg.m_strResHor);
      this->SetResVerLine(cfg.m_strResVer);
    }
    ApplyPanelAttributes(cfg);
  }
  // A binder's attributes beyond the scroll and grid ones.
  virtual void ApplyPanelAttributes(Record&) {}
  virtual void OnUpdateOwnAttribute(const std::string&, Record&) {}

  // The configured child under the key when it is a Binder; null when
  // there is none or it is of another class.
  template <class Binder>
  Binder* TemplateOf(const std::string& key) {
    return dynamic_cast<Binder*>(this->FindGuiFromChild(key.c_str()));
  }

  void Layout() override { CBinder::Arrange(); }
};
