/*
 * Builds a list of group buttons and dresses each with texts, a logo and activity signs cloned
 * from the templates of the group's type. Templates have to be registered first, type by type,
 * because the position in a template list is the type. AddRoomGroup makes the button, lays the
 * list out and then clones the dressing onto it; UpdateRoomGroupType swaps one button in place and
 * dresses it again. The widget lists hold plain pointers to children of the buttons, so rebuilding
 * and clearing both deal with those pointers before a button is released.
 */
#include "lobby/sites/uiRoomGroupPanel.h"

#include "lobby/CCfgButton.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "table/widgets/uiButton.h"

#include "GUI/Source/uiBMText.h"

GUI_IMPLEMENT_CLASS(uiRoomGroupPanel, uiBrowse)

namespace {

// Entries dressing the button become null, so nothing points into a
// released button.
template <class T>
void forgetOn(std::vector<T*>& list, const GUI* button) {
  // Entries are nulled rather than erased so that those after them keep their index;
  // CreateDecorations can then fill the gap through putAt.
  for (T*& widget : list) {
    if (widget && widget->GetParent() == button) widget = nullptr;
  }
}

// The entry at the slot replaced (appended when the list is that long), or
// appended for no slot.
template <class T>
void putAt(std::vector<T*>& list, int slot, T* widget) {
  // With three entries, slot 1 overwrites the second, slots 3 and -1 append, and slot 5 leaves the
  // list as it is. The sign is tested first because a negative slot would turn into a huge size_t.
  if (slot < 0 || static_cast<std::size_t>(slot) == list.size())
    list.push_back(widget);
  else if (static_cast<std::size_t>(slot) < list.size())
    list[static_cast<std::size_t>(slot)] = widget;
}

}  // namespace

uiRoomGroupPanel::~uiRoomGroupPanel() = default;

BOOL uiRoomGroupPanel::OnCreate(LONG w, LONG h) {
  EnableScrollVer(FALSE);
  SetScrollSizeStyle(SIZE_PAGED);
  return uiBrowse::OnCreate(w, h);
}

void uiRoomGroupPanel::AddLPRoomGroupBtn(CCfgButton* tpl) {
  // No null enters the list, so NewGroupButton can use an entry without testing it.
  if (!tpl) return;
  tpl->SetVisible(FALSE);
  m_vctBtnTpl.push_back(tpl);
}

void uiRoomGroupPanel::AddActivitySign(const std::vector<CCfgGUI*>& signs) {
  // Both lists get a row of the same length, since CreateDecorations and ForgetDecorationsOf index
  // them with the same type and sign. Until a group of the type is built, its current signs are
  // the templates themselves.
  m_vctActivityTpl.push_back(signs);
  m_vctCurrentSigns.emplace_back(signs.begin(), signs.end());
}

void uiRoomGroupPanel::AddLPMaxLogo(CCfgGUI* tpl) {
  if (tpl) tpl->SetVisible(FALSE);
  // Null is stored as well, to keep position and type in step; CreateDecorations skips it.
  m_vctMaxLogoTpl.push_back(tpl);
}

// The type must be a valid index; the callers check or clamp it. The result has no parent yet, so
// it belongs to the caller until AppendChild.
uiButton* uiRoomGroupPanel::NewGroupButton(unsigned type) const {
  CCfgButton* tpl = m_vctBtnTpl[type];
  tpl->SetVisible(FALSE);
  const std::string resource = tpl->GetResName();
  auto* button = new uiButton();
  // A template without a resource name gives a plain button of the template's size instead of an
  // animated one.
  const BOOL made = resource.empty()
                        ? button->Create("BrowseBtn", static_cast<LONG>(tpl->GetGuiW()),
                                         static_cast<LONG>(tpl->GetGuiH()), nullptr, nullptr)
                        : button->FromAnimate("BrowseBtn", resource.c_str(), nullptr);
  if (!made) {
    delete button;
    return nullptr;
  }
  button->SetCapture(FALSE);
  button->SetClickSound(tpl->GetClickSound());
  return button;
}

bool uiRoomGroupPanel::AddButton(unsigned type) {
  if (m_vctBtnTpl.empty()) return false;
  uiButton* button = NewGroupButton(type < m_vctBtnTpl.size() ? type : 0);
  if (!button) return false;
  // AppendChild puts the button into the widget tree, InsertGui into the item list that GetButton
  // indexes; a group needs both.
  AppendChild(button, 0, 0);
  InsertGui(button);
  return true;
}

bool uiRoomGroupPanel::AddRoomGroup(unsigned type) {
  ++m_nGroupCount;
  if (type >= m_vctBtnTpl.size()) type = 0;
  m_vctTypes.push_back(type);
  AddButton(type);
  Arrange();
  // The count grew before the button was tried. If the third button fails, the count is 3 but only
  // two items exist, and the last item is an older group's, so no dressing is put on it.
  if (m_nGroupCount == GetButtonCount()) CreateDecorations(type, GetButton(GetButtonCount() - 1), -1, "Logo");
  return CreateSign();
}

void uiRoomGroupPanel::CreateDecorations(unsigned type, GUI* item, int slot, const char* signCaption) {
  if (type < m_vctActivityTpl.size()) {
    const std::vector<CCfgGUI*>& signs = m_vctActivityTpl[type];
    for (std::size_t j = 0; j < signs.size(); ++j) {
      // Sign templates are used without a null test, so the rows given to AddActivitySign must
      // hold no null.
      signs[j]->SetRender(FALSE);
      GUI* sign = ClonePicture(signs[j], signCaption);
      if (!sign) continue;
      sign->SetRender(TRUE);
      PlaceAgainst(sign, item, signs[j]->GetCfg());
      m_vctActivitySigns.push_back(sign);
      // The newest group of a type takes over its current signs: after two groups of type 1,
      // GetActivitySign(1, 0) is the second group's. A clone that fails leaves the entry
      // unchanged.
      m_vctCurrentSigns[type][j] = sign;
    }
  }
  const auto text = [&](const std::vector<CCfgBMText*>& templates, const char* caption,
                        std::vector<uiBMText*>& into) {
    CCfgBMText* tpl = WidgetLists::At(templates, type);
    if (!tpl) return;
    tpl->SetRender(FALSE);
    uiBMText* clone = CloneText(tpl, caption);
    if (!clone) return;
    PlaceAgainst(clone, item, tpl->GetCfg());
    putAt(into, slot, clone);
  };
  text(m_vctCaptionTpl, "RoomGroupCaption", m_vctCaptions);
  text(m_vctNameTpl, "SiteName", m_vctNames);
  text(m_vctInfoTpl, "SiteInfo", m_vctInfos);
  text(m_vctLimitTpl, "SiteInfo", m_vctLimits);
  text(m_vctBaseTpl, "SiteInfo", m_vctBases);
  text(m_vctOnLineCntTpl, "SiteInfo", m_vctOnLineCnts);
  if (CCfgGUI* tpl = WidgetLists::At(m_vctMaxLogoTpl, type)) {
    if (GUI* logo = ClonePicture(tpl, "Logo")) {
      logo->SetRender(TRUE);
      PlaceAgainst(logo, item, tpl->GetCfg());
      putAt(m_vctMaxLogos, slot, logo);
    }
  }
}

bool uiRoomGroupPanel::UpdateRoomGroupType(unsigned group, unsigned type) {
  if (type >= m_vctBtnTpl.size() || group >= GetButtonCount()) return false;
  // The new button is made before anything is removed, so a failure leaves the old group intact.
  uiButton* button = NewGroupButton(type);
  if (!button) return false;
  GUI* old = GetButton(group);
  // Has to precede RemoveChild, because it asks the dressing for its parent and those widgets are
  // released with the button.
  ForgetDecorationsOf(old);
  RemoveChild(old, TRUE);
  AppendChild(button, 0, 0);
  // Written over the old entry instead of added with InsertGui, so the group keeps its index.
  Items()[group] = button;
  // AddButton used alone adds an item without a type, so the group may lie one past the end of the
  // types, where its type is appended.
  if (group < m_vctTypes.size())
    m_vctTypes[group] = type;
  else if (group == m_vctTypes.size())
    m_vctTypes.push_back(type);
  Arrange();
  if (m_nGroupCount != GetButtonCount()) return true;
  CreateDecorations(type, button, static_cast<int>(group), "ActSign");
  return true;
}

void uiRoomGroupPanel::ForgetDecorationsOf(const GUI* button) {
  // The released button takes its dressing with it.
  for (auto* list : {&m_vctCaptions, &m_vctNames, &m_vctInfos, &m_vctLimits, &m_vctBases, &m_vctOnLineCnts})
    forgetOn(*list, button);
  forgetOn(m_vctMaxLogos, button);
  // Erased, not nulled: this list serves only for releasing, and no index refers to its entries.
  std::erase_if(m_vctActivitySigns, [button](GUI* sign) { return sign->GetParent() == button; });
  for (std::size_t t = 0; t < m_vctCurrentSigns.size(); ++t) {
    for (std::size_t j = 0; j < m_vctCurrentSigns[t].size(); ++j) {
      // The template becomes current again, not the sign of an earlier group of the same type.
      if (m_vctCurrentSigns[t][j]->GetParent() == button) m_vctCurrentSigns[t][j] = m_vctActivityTpl[t][j];
    }
  }
}

void uiRoomGroupPanel::ArrangeButton(unsigned index) {
  GUI* item = GetButton(index);
  const int type = GetTypeIndex(index);
  if (!item || type < 0) return;
  const auto t = static_cast<unsigned>(type);
  const auto place = [&](GUI* widget, CBinder* tpl) {
    if (widget && tpl) PlaceAgainst(widget, item, tpl->GetCfg());
  };
  place(GetTextCaption(index), WidgetLists::At(m_vctCaptionTpl, t));
  place(GetTextName(index), WidgetLists::At(m_vctNameTpl, t));
  place(GetTextInfo(index), WidgetLists::At(m_vctInfoTpl, t));
  place(GetMaxLogo(index), WidgetLists::At(m_vctMaxLogoTpl, t));
  place(GetTextLimit(index), WidgetLists::At(m_vctLimitTpl, t));
  place(GetTextBase(index), WidgetLists::At(m_vctBaseTpl, t));
  place(GetTextOnLineCnt(index), WidgetLists::At(m_vctOnLineCntTpl, t));
}

int uiRoomGroupPanel::GetTypeIndex(unsigned i) const {
  return i < m_vctTypes.size() ? static_cast<int>(m_vctTypes[i]) : -1;
}

GUI* uiRoomGroupPanel::GetActivitySign(int type, int sign) const {
  // Negative values are turned away before the casts, which would make them large indexes.
  if (type < 0 || sign < 0 || static_cast<std::size_t>(type) >= m_vctCurrentSigns.size()) return nullptr;
  const std::vector<GUI*>& signs = m_vctCurrentSigns[static_cast<std::size_t>(type)];
  return static_cast<std::size_t>(sign) < signs.size() ? signs[static_cast<std::size_t>(sign)] : nullptr;
}

void uiRoomGroupPanel::HideActivityBtn(int type, int sign, bool show) {
  if (GUI* widget = GetActivitySign(type, sign)) widget->SetRender(show ? TRUE : FALSE);
}

bool uiRoomGroupPanel::getActivityIsRenderOrNot(int type, int sign) const {
  const GUI* widget = GetActivitySign(type, sign);
  return widget && widget->IsRender();
}

void uiRoomGroupPanel::ShowSignGuis(bool show) {
  // These are the signs from GetSigns; the groups' activity signs are switched one by one through
  // HideActivityBtn.
  for (GUI* sign : GetSigns()) sign->SetRender(show ? TRUE : FALSE);
}

void uiRoomGroupPanel::ResetCurrentSigns() {
  for (std::size_t t = 0; t < m_vctActivityTpl.size(); ++t)
    m_vctCurrentSigns[t].assign(m_vctActivityTpl[t].begin(), m_vctActivityTpl[t].end());
}

void uiRoomGroupPanel::ClearGroupUI() {
  // The dressing goes before the buttons, which would release it as their children and leave these
  // lists pointing at released widgets.
  WidgetLists::ReleaseAll(m_vctCaptions);
  WidgetLists::ReleaseAll(m_vctNames);
  WidgetLists::ReleaseAll(m_vctInfos);
  WidgetLists::ReleaseAll(m_vctLimits);
  WidgetLists::ReleaseAll(m_vctBases);
  WidgetLists::ReleaseAll(m_vctOnLineCnts);
  WidgetLists::ReleaseAll(m_vctMaxLogos);
  WidgetLists::ReleaseAll(m_vctActivitySigns);
  std::vector<GUI*> items;
  GetGuis(items);
  for (GUI* item : items) item->RemoveSelf(TRUE);
  ClearGuis();
  ReleaseSigns();
  m_nGroupCount = 0;
  m_vctTypes.clear();
  // The current signs still point to the clones just released, so they are set back to the
  // templates before anyone can ask for them.
  ResetCurrentSigns();
  SetStartPos(0, 0);
}
