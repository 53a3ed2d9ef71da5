/*
 * Builds a playing card from five child layers, shows its face and state on them, and moves it
 * along a queued path. Image keys per card group are read from a config file on first use and
 * shared by all cards, as is a pool of idle cards that GetOneCard draws from and RecycleOneCard
 * refills. A change of face, group or checked state is stored in the card and then applied to the
 * layers, with UpdateCard applying the whole state again. Moves become small steps in the path,
 * and the end of a move, pointer entry and clicks are reported through SendChildCommand.
 */
#include "table/cards/uiCard.h"

#include "table/cards/CardCodes.h"
#include "table/cards/uiBaseLayer.h"
#include "table/cards/uiPlayCards.h"
#include "table/cards/uiSlowLayer.h"

#include "config/CPXML.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/ResAniInfo.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/XmlInput.h"

#include <tinyxml.h>

#include <algorithm>
#include <type_traits>
#include <string>
#include <utility>

GUI_IMPLEMENT_CLASS(uiCard, GUI)

std::map<BYTE, uiCardProperty> uiCard::m_theCardProperty;
// Set after the first load attempt, whether or not it succeeded.
signed char uiCard::ms_bCardPropLoaded = 0;
// Idle cards, owned by the pool until GetOneCard hands them out or ClearListCards deletes them.
std::vector<uiCard*> uiCard::m_lpListCards;

namespace {

constexpr const char* kCardConfig = "CardConfig.xml";

// The highlight and overlay glide between these, by these steps a frame.
constexpr BYTE kMarkAlphaMax = 60;
// With a range of 60, showing takes 6 steps of 10 and hiding takes 12 steps of 5, so a mark
// appears twice as fast as it fades.
constexpr int kMarkUpStep = 10;
constexpr int kMarkDownStep = 5;
// Where the shadow sits while the card flies.
constexpr FLOAT kFlyShadowOffset = 5;

// Each curve maps the share of time passed to the share of the way covered. All three give exactly
// 1 at t = 1, so a move ends on its target.
double Linear(double t) { return t; }
double SpeedUp(double t) { return t * t; }
double SlowDown(double t) { return 1 - (1 - t) * (1 - t); }

// Reads one card group into the map; false for a group without GroupID.
bool ReadCardGroup(const TiXmlElement* group, std::map<BYTE, uiCardProperty>& faces) {
  const CPXML xml;
  std::string id;
  // GroupID is read as text first, because the numeric read falls back to 0 and could not tell a
  // missing attribute from group 0.
  if (!xml.GetAttribute(group, "GroupID", id, "") || id.empty()) return false;
  unsigned char groupId = 0;
  xml.GetAttribute(group, "GroupID", groupId, 0);
  uiCardProperty property;
  xml.GetAttribute(group, "ResShadows", property.ResShadows, "");
  xml.GetAttribute(group, "ResSurface", property.ResSurface, "");
  xml.GetAttribute(group, "ResChecked", property.ResChecked, "");
  xml.GetAttribute(group, "ResOverlay", property.ResOverlay, "");
  xml.GetAttribute(group, "ResGlowBox", property.ResGlowBox, "");
  // emplace keeps an existing entry, so when two groups carry the same ID the first one in the
  // file counts.
  faces.emplace(groupId, std::move(property));
  return true;
}

template <typename Layer>
Layer* MakeLayer(GUI* card, LPCSTR caption) {
  // The layer is created without a parent and then attached. If either step fails it is deleted
  // here, so the caller gets an attached layer or null.
  auto* layer = new Layer();
  if (!layer->Create(caption, 0, 0, nullptr, nullptr) || !card->AppendChild(layer, 0, 0)) {
    delete layer;
    return nullptr;
  }
  layer->SetCapture(FALSE);
  return layer;
}

}  // namespace

// Class-wide faces -------------------------------------------------------------

BOOL uiCard::LoadCardProp() {
  if (ms_bCardPropLoaded) return TRUE;
  m_theCardProperty.clear();
  std::string text;
  if (!engine::Files::instance().readFile(kCardConfig, text)) return FALSE;
  TiXmlDocument document;
  const TiXmlElement* root = engine::ParseXml(document, text) ? document.RootElement() : nullptr;
  if (!root) {
    WriteLog(0, "[CARD_LOG]Load Card Prop Error : %s does not parse", kCardConfig);
    return FALSE;
  }
  for (const TiXmlNode* node = root->FirstChild("CardGroup"); node; node = node->NextSibling()) {
    // Comments and other non-elements between the groups are skipped.
    const TiXmlElement* group = node->ToElement();
    if (!group) continue;
    // A group without an ID stops the load, but groups read before it stay in the map.
    if (!ReadCardGroup(group, m_theCardProperty)) {
      WriteLog(0, "[CARD_LOG]Load Card Prop Error : No GroupID ! ");
      return FALSE;
    }
  }
  return TRUE;
}

BOOL uiCard::GetCardProperty(BYTE group, uiCardProperty& out) {
  // The flag is set whatever the load returned. A file that fails is therefore not read again on
  // each lookup, but only after ResetCardProp.
  if (!ms_bCardPropLoaded) {
    LoadCardProp();
    ms_bCardPropLoaded = 1;
  }
  const auto found = m_theCardProperty.find(group);
  if (found == m_theCardProperty.end()) return FALSE;
  out = found->second;
  return TRUE;
}

BOOL uiCard::SetCardProperty(BYTE group, const uiCardProperty& property) {
  // Adds the group or replaces it. Cards already showing it are not touched here.
  m_theCardProperty[group] = property;
  return TRUE;
}

BOOL uiCard::GetCardSize(BYTE group, FLOAT& width, FLOAT& height) {
  uiCardProperty property;
  // On any failure width and height keep the caller's values.
  if (!GetCardProperty(group, property) || property.ResSurface.empty()) return FALSE;
  const ResAniInfo* info = AnimateByResname(property.ResSurface.c_str());
  if (!info) return FALSE;
  width = static_cast<FLOAT>(info->GetAniSizeW());
  height = static_cast<FLOAT>(info->GetAniSizeH());
  return TRUE;
}

void uiCard::ResetCardProp() {
  // Groups put in by SetCardProperty are dropped too, and the next lookup reads the file again.
  m_theCardProperty.clear();
  ms_bCardPropLoaded = 0;
}

// Pool ---------------------------------------------------------------------------

uiCard* uiCard::GetOneCard() {
  if (!m_lpListCards.empty()) {
    // A pooled card comes back with the face and group of its last use, so the taker has to set
    // them.
    uiCard* card = m_lpListCards.back();
    m_lpListCards.pop_back();
    return card;
  }
  auto* card = new uiCard();
  if (!card->Create("单牌", 0, 0, nullptr, nullptr)) {
    delete card;
    return nullptr;
  }
  return card;
}

void uiCard::RecycleOneCard(GUI* widget) {
  if (!widget || !widget->TestKindOf(GetThisClassInfo())) return;
  auto* card = static_cast<uiCard*>(widget);
  // A card listed twice would be handed to two owners.
  if (std::find(m_lpListCards.begin(), m_lpListCards.end(), card) != m_lpListCards.end()) return;
  // A pending face change or leftover path would otherwise run on the card's next owner.
  card->ResetHaveRealCard();
  card->ClearPathPoint();
  if (card->GetParent()) {
    card->RemoveSelf(FALSE);
  } else {
    // Never attached: its node would go with the release pool.
    card->GetAtr()->AddRemoveRef();
  }
  m_lpListCards.push_back(card);
}

void uiCard::ClearListCards() {
  std::vector<uiCard*> cards;
  // The pool is emptied before the first delete, so nothing run by a destructor can find a dying
  // card in it or disturb the loop.
  cards.swap(m_lpListCards);
  for (uiCard* card : cards) delete card;
}

// Creation and update ---------------------------------------------------------

BOOL uiCard::OnCreate(LONG, LONG) {
  const auto make = [this](auto*& layer, LPCSTR caption) {
    using Layer = std::remove_pointer_t<std::remove_reference_t<decltype(layer)>>;
    // The generic parameter picks up each member's own layer type, and a layer that already exists
    // is kept. The chain below stops at the first layer that cannot be made.
    if (!layer) layer = MakeLayer<Layer>(this, caption);
    return layer != nullptr;
  };
  if (!make(m_lpShadows, "牌面层") || !make(m_lpSurface, "纸牌层") || !make(m_lpChecked, "选中层") ||
      !make(m_lpOverlay, "覆盖层") || !make(m_lpGlowBox, "光晕层")) {
    return FALSE;
  }
  UpdateCard(TRUE);
  return TRUE;
}

BOOL uiCard::OnUpdate(FLOAT dt) { return GUI::OnUpdate(dt); }

void uiCard::AttachImages(const uiCardProperty& property) {
  const std::pair<GUI*, const std::string*> images[] = {
      {m_lpShadows, &property.ResShadows}, {m_lpSurface, &property.ResSurface},
      {m_lpChecked, &property.ResChecked}, {m_lpOverlay, &property.ResOverlay},
      {m_lpGlowBox, &property.ResGlowBox}};
  for (const auto& [layer, key] : images) {
    // An empty key leaves the layer's present image alone.
    if (layer && !key->empty()) layer->AttachAnimate(key->c_str(), 0, 0, FALSE);
  }
}

void uiCard::AnchorLayers() {
  GUI* layers[] = {m_lpShadows, m_lpSurface, m_lpChecked, m_lpOverlay, m_lpGlowBox};
  for (GUI* layer : layers) {
    // Sharing the card's centre keeps layers of different sizes aligned.
    if (layer) layer->SetReference(this, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER, {0, 0});
  }
}

BOOL uiCard::UpdateCard(BOOL instant) {
  uiCardProperty property;
  // An unknown group returns before any layer is changed.
  if (!GetCardProperty(m_nGroupID, property)) return FALSE;
  // SetGroupID saves the former ID for this test: going from group 1 to 2 leaves 1 and 2 here, so
  // the images are attached.
  const bool changed = m_nGroupID != m_nPrevGroupID;
  if (changed) AttachImages(property);
  // The face is set after the images, since it selects a frame of the surface animation.
  SetCard(m_nCard);
  for (VFX::uiSlowLayer* mark : {m_lpChecked, m_lpOverlay}) {
    if (!mark) continue;
    mark->SetAlphaSlowRange(0, kMarkAlphaMax);
    mark->SetAlphaStepValue(kMarkUpStep, kMarkDownStep);
  }
  SetCheckedCard(m_bChecked, instant);
  // The overlay does not follow the checked state, so a mark set by SetCheckedMark is lost on
  // every update.
  if (m_lpOverlay) m_lpOverlay->SlowHide(TRUE);
  if (GetHoverFocus() == this) {
    SlowShowGlow(instant);
  } else {
    SlowHideGlow(instant);
  }
  // The surface alone gives the card its size, so this has to follow the attaching of images.
  const Size size = m_lpSurface ? m_lpSurface->GetSize() : Size{0, 0};
  SetSize(static_cast<LONG>(size.cx), static_cast<LONG>(size.cy));
  if (changed) AnchorLayers();
  return TRUE;
}

// Face and state ------------------------------------------------------------------

int uiCard::AniIndexByCard(BYTE card) { return card == CardBytes::kBack ? CardBytes::kBackFrame : card - 1; }

BOOL uiCard::SetCard(BYTE card) {
  // Faces 1 to 54 use frames 0 to 53 and the back, 0, uses frame 54. The never-set value 55 also
  // lands on 54 and so looks like the back.
  const int index = AniIndexByCard(card);
  if (index < 0) return FALSE;
  m_nCard = card;
  SetCaption(std::to_string(card).c_str());
  if (m_lpSurface) m_lpSurface->GoAniFrame(index, TRUE, TRUE);
  return TRUE;
}

BOOL uiCard::SetGroupID(BYTE group, BOOL update) {
  m_nPrevGroupID = m_nGroupID;
  m_nGroupID = group;
  // The update flag doubles as the instant flag, so the marks change without a glide.
  if (update) UpdateCard(update);
  return TRUE;
}

BYTE uiCard::SetSuitID(BYTE id) { return std::exchange(m_nSuitID, id); }

BOOL uiCard::SetCheckedCard(BOOL checked, BOOL instant) {
  const BOOL old = m_bChecked;
  m_bChecked = checked;
  // Runs even when the state stays the same; UpdateCard relies on this to show the stored state
  // again.
  OnCheckedCard(checked, instant);
  return old;
}

void uiCard::OnCheckedCard(BOOL checked, BOOL instant) {
  if (!m_lpChecked) return;
  if (checked) {
    m_lpChecked->SlowShow(instant);
  } else {
    m_lpChecked->SlowHide(instant);
  }
}

void uiCard::SetCheckedMark(BOOL mark) {
  // Changes the picture only; m_bChecked is left as it is.
  if (!m_lpOverlay) return;
  if (mark) {
    m_lpOverlay->SlowShow(TRUE);
  } else {
    m_lpOverlay->SlowHide(TRUE);
  }
}

BOOL uiCard::ShowShadows(BOOL show) { return m_lpShadows ? m_lpShadows->SetVisible(show) : FALSE; }

BOOL uiCard::IsShowShadows() const { return m_lpShadows ? m_lpShadows->IsVisible() : FALSE; }

void uiCard::SlowShowGlow(BOOL instant) {
  if (m_lpGlowBox) m_lpGlowBox->SlowShow(instant);
}

void uiCard::SlowHideGlow(BOOL instant) {
  if (m_lpGlowBox) m_lpGlowBox->SlowHide(instant);
}

// Fading acts on the surface alone, here and in AutoFaceIn and AutoFaceOut; shadow, marks and glow
// keep their own alpha.
BOOL uiCard::SetAlpha(BYTE alpha) { return m_lpSurface ? m_lpSurface->SetAlpha(alpha, FALSE) : FALSE; }

void uiCard::AutoFaceIn(UINT frames, UINT delay) {
  if (m_lpSurface) m_lpSurface->AutoFaceIn(frames, delay, FALSE, TRUE);
}

void uiCard::AutoFaceOut(UINT frames, UINT delay) {
  if (m_lpSurface) m_lpSurface->AutoFaceOut(frames, delay, FALSE, TRUE);
}

// Rates and scale return the former value and hold for one move, since OnAutoMoveFinish puts the
// defaults back.
UINT uiCard::SetSlowRates(UINT rates) { return std::exchange(m_nSlowRates, rates); }

FLOAT uiCard::SetSlowScale(FLOAT scale) { return std::exchange(m_fSlowScale, scale); }

BOOL uiCard::SetSlowOwner(GUI* hand) {
  if (!hand || !hand->TestKindOf(uiPlayCards::GetThisClassInfo())) return FALSE;
  // A handle is kept instead of a pointer, and GetSlowOwner resolves it and tests the kind again
  // on each call, giving null if no hand is found.
  m_nSlowOwner = hand->GetHandle();
  return TRUE;
}

uiPlayCards* uiCard::GetSlowOwner() const {
  GUI* hand = FromHandle(m_nSlowOwner);
  return hand && hand->TestKindOf(uiPlayCards::GetThisClassInfo()) ? static_cast<uiPlayCards*>(hand)
                                                                    : nullptr;
}

void uiCard::SetRealCard(BYTE card) {
  // The card goes on showing its present face; this one replaces it when the move ends.
  m_nRealCard = card;
  m_bHaveRealCard = TRUE;
}

// Position marks -------------------------------------------------------------------

void uiCard::SavePositionMark(const FLOAT* x, const FLOAT* y) {
  // A null x or y takes that coordinate from the present position. World coordinates keep the mark
  // valid if the card gets another parent.
  const Point world = GetWorldPos();
  m_bPositionMark = TRUE;
  m_fMarkX = x ? *x : world.x;
  m_fMarkY = y ? *y : world.y;
}

void uiCard::ResetPositionMark() {
  if (!m_bPositionMark) return;
  // The mark works once: a second call without a new save moves nothing.
  m_bPositionMark = FALSE;
  SetWorldPos(m_fMarkX, m_fMarkY);
}

void uiCard::ClearPositionMark() {
  m_bPositionMark = FALSE;
  m_fMarkX = m_fMarkY = 0;
}

// Moves -------------------------------------------------------------------------------

void uiCard::SetFlyCard(UINT delay) {
  // The offset lasts until OnAutoMoveFinish sets it back to 0.
  if (m_lpShadows) m_lpShadows->SetStartPos(kFlyShadowOffset, kFlyShadowOffset);
  // Each empty step is one of waiting. Queue the move first, because a move that does not append
  // clears the path and these steps with it.
  for (UINT i = 0; i < delay; ++i) InsertPathPoint(0, 0);
}

BOOL uiCard::QueueMove(FLOAT x, FLOAT y, UINT frames, BOOL append, Curve curve) {
  // Refused before the path is touched, so moves already queued survive.
  if (frames == 0) return FALSE;
  Point start = GetStartPos();
  if (start.x == x && start.y == y) {
    // A card already at the target still gets one empty step, so its path is not left empty.
    AppendPathPoint(0, 0);
    return TRUE;
  }
  if (append && CountPathPoint(nullptr) > 0) {
    // start is refilled here so that the new steps are measured from the queued path, not from
    // where the card stands now.
    CountPathPoint(&start);
  } else {
    ClearPathPoint();
  }
  const double dx = static_cast<double>(x) - start.x;
  const double dy = static_cast<double>(y) - start.y;
  Point previous = start;
  for (UINT k = 1; k <= frames; ++k) {
    // For 100 units in 4 frames, Linear steps 25 each time. SpeedUp passes 6.25, 25, 56.25 and
    // 100, so its steps are 6.25, 18.75, 31.25 and 43.75; SlowDown takes the same steps in
    // reverse.
    const double f = curve(static_cast<double>(k) / frames);
    const Point at{static_cast<FLOAT>(start.x + dx * f), static_cast<FLOAT>(start.y + dy * f)};
    // The path holds offsets, so each position is worked out from the start and the one before it
    // subtracted. Rounding errors therefore do not add up along the way.
    AppendPathPoint(at.x - previous.x, at.y - previous.y);
    previous = at;
  }
  return TRUE;
}

BOOL uiCard::AutoMoveToEx(FLOAT x, FLOAT y, UINT frames, BOOL append) {
  return QueueMove(x, y, frames, append, Linear);
}

BOOL uiCard::AutoSpeedUpMoveToEx(FLOAT x, FLOAT y, UINT frames, BOOL append) {
  return QueueMove(x, y, frames, append, SpeedUp);
}

BOOL uiCard::AutoSlowDownMoveToEx(FLOAT x, FLOAT y, UINT frames, BOOL append) {
  return QueueMove(x, y, frames, append, SlowDown);
}

BOOL uiCard::SmartMoveTo(FLOAT x, FLOAT y, UINT frames, BOOL append) {
  return AutoSlowDownMoveToEx(x, y, frames, append);
}

void uiCard::OnAutoMoveFinish() {
  if (m_lpShadows) m_lpShadows->SetStartPos(0, 0);
  if (m_bHaveRealCard) {
    // The flag is cleared so that the next move does not change the face again.
    m_bHaveRealCard = FALSE;
    SetCard(m_nRealCard);
  }
  m_nSlowRates = kDefaultSlowRates;
  m_fSlowScale = 1.0f;
  // Sent last, so the receiver sees the final face and may start a new move whose rates are not
  // overwritten by the resets above.
  SendChildCommand(CardCodes::kMoveEnd, 0, 0);
}

// Pointer ---------------------------------------------------------------------------------

void uiCard::OnMouseEnter() {
  // The glow appears at once but fades out in OnMouseLeave, so the card under the pointer is
  // marked without delay.
  SlowShowGlow(TRUE);
  SendChildCommand(CardCodes::kCardEnter, 0, 0);
}

void uiCard::OnMouseLeave() { SlowHideGlow(FALSE); }

void uiCard::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  GUI::OnMouseLButton(x, y, state);
  // Other button states get the base handling and are not reported as clicks.
  if (state == BUTTON_CLICKED || state == CardCodes::kClickAgain) OnClickCard(state);
}

// The face travels with the click, so the receiver need not ask the card for it.
void uiCard::OnClickCard(UINT state) { SendChildCommand(CardCodes::kCardClick, state, m_nCard); }
