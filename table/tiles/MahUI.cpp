// MahUI: the tile widget, its layers, states, tints and moves.
#include "table/tiles/MahUI.h"

#include "table/tiles/MahCodes.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/ResAniInfo.h"

GUI_IMPLEMENT_CLASS(MahUI, GUI)

namespace {

constexpr const char* kBodyCaption = "麻将子";
constexpr const char* kFaceCaption = "花牌";
constexpr const char* kJokerCaption = "财神";
constexpr const char* kMarkCaption = "不可选牌";

// The tile is both owner and parent of the layer. A layer that could not be created or appended is
// deleted here, so callers get either an attached layer or null.
GUI* MakeLayer(MahUI* tile, LPCSTR caption) {
  auto* layer = new GUI();
  if (!layer->Create(caption, 0, 0, tile, nullptr) || !tile->AppendChild(layer, 0, 0)) {
    delete layer;
    return nullptr;
  }
  // Layers take no capture: input belongs to the tile, whose own capture ShowBack, ShowFace and
  // SetDisable switch.
  layer->SetCapture(FALSE);
  return layer;
}

// Drops the layer's animation and attaches the named one, sized to its
// frame; an empty or unknown name leaves the layer without animation.
void Reattach(GUI* layer, const std::string& key) {
  if (!layer) return;
  layer->DetachAnimate();
  if (key.empty()) return;
  const ResAniInfo* info = AnimateByResname(key.c_str());
  // The layer is resized only after the attach worked; a failed look-up or attach keeps the old
  // size although the old animation is already gone.
  if (!info || !layer->AttachAnimate(key.c_str(), 0, 0, FALSE)) return;
  layer->SetSize(info->GetAniSizeW(), info->GetAniSizeH());
}

void Show(GUI* layer, bool visible) {
  if (layer) layer->SetVisible(visible ? TRUE : FALSE);
}

void Place(GUI* layer, const tagPoint& at) {
  if (layer) layer->SetStartPos(at.x, at.y);
}

}  // namespace

MahUI::MahUI() { LoadMahjongConfig(); }

MahUI::~MahUI() = default;

BOOL MahUI::OnCreate(LONG, LONG) {
  // Makes a layer unless it exists, so a repeated call does not add a second one. The && chain
  // below stops at the first failure and leaves the later pointers null, which is why the layer
  // helpers test for null.
  const auto make = [this](GUI*& layer, LPCSTR caption) {
    if (!layer) layer = MakeLayer(this, caption);
    return layer != nullptr;
  };
  return make(m_lpMahBlock, kBodyCaption) && make(m_lpMahFace, kFaceCaption) && make(m_lpJoker, kJokerCaption)
             ? TRUE
             : FALSE;
}

BOOL MahUI::OnUpdate(FLOAT dt) {
  GUI::OnUpdate(dt);
  UpdateMahUI();
  return TRUE;
}

UINT MahUI::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  // Fades run on the layers, not on the tile, so the owner learns of their end through this relay.
  // The body takes part in each fade that FadeMah starts, which makes its end the one signal; the
  // ends of the face and joker layers are dropped.
  if (from == m_lpMahBlock && cmd == GUICMD_FADE_END) SendChildCommand(GUICMD_FADE_END, w, l);
  return 0;
}

// States -----------------------------------------------------------------------

bool MahUI::IsBack() const {
  return static_cast<BYTE>(m_tMah.mah) == GetMahVal(MahCodes::kBackKey);
}

// A back takes no capture, whatever its disable flag says. The dark frame needs body art with at
// least kDarkSetCount sets; with fewer, a disabled back looks like a normal one.
void MahUI::ShowBack(const tagMahConfig& body) {
  SetCapture(FALSE);
  Show(m_lpMahBlock, true);
  Show(m_lpMahFace, false);
  Show(m_lpJoker, false);
  const bool dark = m_tMah.disable && body.SetCount >= MahCodes::kDarkSetCount;
  if (m_lpMahBlock) m_lpMahBlock->GoAniFrame(dark ? MahCodes::kBodyBackDisabled : MahCodes::kBodyBack, TRUE, TRUE);
}

void MahUI::ShowFace(const tagMahConfig& body, int frame) {
  const bool disabled = m_tMah.disable != 0;
  SetCapture(disabled ? FALSE : TRUE);
  Show(m_lpMahBlock, true);
  Show(m_lpMahFace, true);
  const bool dark = disabled && body.SetCount >= MahCodes::kDarkSetCount;
  if (m_lpMahBlock) m_lpMahBlock->GoAniFrame(dark ? MahCodes::kBodyFaceDisabled : MahCodes::kBodyFace, TRUE, TRUE);
  // The dark faces follow the normal ones in the same animation, PieceCount frames further on:
  // with PieceCount 40, face 5 uses frame 45 when dark.
  if (m_lpMahFace) m_lpMahFace->GoAniFrame(dark ? frame + body.PieceCount : frame, TRUE, TRUE);
  Show(m_lpJoker, m_tMah.joker != MahCodes::kJokerNone);
  // Called for enabled tiles too, because it also hides the mark or takes the disable tint back to
  // white.
  SetDisable(disabled);
  ApplyJokerRule();
}

// Values from 1 to kJokerFrames are one-based while the frames count from 0: joker 3 shows frame
// 2, or frame 0 when the animation has fewer than 3 frames. kJokerAnimated restarts the animation,
// and a value outside these cases just stops it.
void MahUI::ApplyJokerRule() {
  if (!m_lpJoker) return;
  const signed char joker = m_tMah.joker;
  if (joker == MahCodes::kJokerNone) {
    m_lpJoker->SetVisible(FALSE);
  } else if (joker == MahCodes::kJokerAnimated) {
    m_lpJoker->ReStartAni(-1, 1, TRUE, FALSE);
  } else if (joker >= 1 && joker <= MahCodes::kJokerFrames) {
    m_lpJoker->StopAni(FALSE);
    m_lpJoker->GoAniFrame(m_lpJoker->GetAniFrameTotal() < joker ? 0 : joker - 1, TRUE, TRUE);
  } else {
    m_lpJoker->StopAni(FALSE);
  }
}

bool MahUI::SetMah(const TMAH_C& tile) {
  m_tMah = tile;
  // The replacement is written into the stored tile, so GetMah answers the kFaceKey value
  // afterwards and not the back that was passed in.
  if (m_nGatherID == MahCodes::kGatherOwnStanding && IsBack()) {
    m_tMah.mah = static_cast<signed char>(GetMahVal(MahCodes::kFaceKey));
  }
  const tagMahGatherConfig* gather = Gather();
  // The tile is stored before this test: with an unknown gather the call answers false, yet the
  // new value stays and a later rebuild uses it.
  if (!gather) return false;
  if (IsBack()) {
    ShowBack(gather->tMahConfig);
    Show(m_lpMarkBack, false);
    return true;
  }
  const int frame = MahUIAniFrame(m_tMah);
  // No face has this value: the layers keep what they showed, and the call still answers true.
  if (frame < 0) return true;
  ShowFace(gather->tMahConfig, frame);
  SetChoose(m_tMah.choose != 0);
  return true;
}

const TMAH_C& MahUI::GetMah() const { return m_tMah; }

void MahUI::SetChoose(bool choose) { m_tMah.choose = choose ? 1 : 0; }
bool MahUI::IsChoose() const { return m_tMah.choose != 0; }

bool MahUI::SetDisable(bool disable) {
  m_tMah.disable = disable ? 1 : 0;
  SetCapture(disable ? FALSE : TRUE);
  const tagMahGroupConfig* group = GetmahGroupConfig(m_nGroupID);
  // The flag and the capture are already set when the group turns out unknown; just the mark or
  // tint is left out.
  if (!group) return false;
  if (m_lpMarkBack) {
    Show(m_lpMarkBack, disable);
  } else {
    TintLayers(disable ? group->ColorDisable : MahCodes::kWhite);
  }
  return true;
}

bool MahUI::IsDisable() const { return m_tMah.disable != 0; }

bool MahUI::SetJoker(signed char joker) {
  if (!Gather()) return false;
  m_tMah.joker = joker;
  Show(m_lpJoker, joker != MahCodes::kJokerNone);
  ApplyJokerRule();
  return true;
}

bool MahUI::IsJoker() const { return m_tMah.joker != MahCodes::kJokerNone; }

void MahUI::TintLayers(DWORD color) {
  for (GUI* layer : {m_lpMahBlock, m_lpMahFace, m_lpJoker}) {
    if (layer) layer->SetColor(color);
  }
}

bool MahUI::SetHintExist(bool on) {
  const tagMahGroupConfig* group = GetmahGroupConfig(m_nGroupID);
  if (!group) return false;
  for (GUI* layer : {m_lpMahBlock, m_lpMahFace, m_lpJoker}) {
    if (!layer) continue;
    const DWORD color = layer->GetColor();
    // The exist tint goes onto untinted layers only, so a disable or already-4 colour is not
    // painted over.
    if (on && (color == MahCodes::kWhite || color == MahCodes::kClearWhite)) layer->SetColor(group->ColorExist);
    // Only a layer that carries nothing but the exist tint goes back.
    if (!on && (color & group->ColorExist) == color) layer->SetColor(MahCodes::kWhite);
  }
  return true;
}

bool MahUI::SetHintAlready4(bool on) {
  const tagMahGroupConfig* group = GetmahGroupConfig(m_nGroupID);
  if (!group) return false;
  TintLayers(on ? group->ColorAlready4 : MahCodes::kWhite);
  return true;
}

BYTE MahUI::GetGroupID() const { return m_nGroupID; }
BYTE MahUI::GetGatherID() const { return m_nGatherID; }

bool MahUI::SetGroupID(BYTE group) {
  if (group == m_nGroupID) return false;
  m_nGroupID = group;
  m_bDirty = 1;
  return true;
}

bool MahUI::SetGatherID(BYTE gather) {
  if (gather == m_nGatherID) return false;
  m_nGatherID = gather;
  m_bDirty = 1;
  return true;
}

BYTE MahUI::GetDisWidth() const {
  const tagMahGatherConfig* gather = Gather();
  return gather ? gather->MahDisWidth : 0;
}

BYTE MahUI::GetDisHeight() const {
  const tagMahGatherConfig* gather = Gather();
  return gather ? gather->MahDisHeight : 0;
}

bool MahUI::UpdateMahUI() {
  if (!m_bDirty) return true;
  // Cleared before the look-up, so an unknown gather is reported once and not again on each
  // update; the next id change marks the tile anew.
  m_bDirty = 0;
  const tagMahGatherConfig* gather = Gather();
  if (!gather) return false;
  const tagMahConfig& body = gather->tMahConfig;
  Reattach(m_lpMahBlock, body.ResMahBlock);
  Reattach(m_lpMahFace, body.ResMahFace);
  Reattach(m_lpJoker, body.ResJoker);
  if (!body.ResMarkBack.empty() && !m_lpMarkBack) {
    auto* mark = new GUI();
    if (mark->FromAnimate(kMarkCaption, body.ResMarkBack.c_str(), 0, 0, this, nullptr) &&
        AppendChild(mark, 0, 0)) {
      mark->SetCapture(FALSE);
      m_lpMarkBack = mark;
      // From now on the mark shows the disabled state: a tint set before
      // the mark existed would show it twice.
      TintLayers(MahCodes::kWhite);
    } else {
      delete mark;
    }
  }
  Place(m_lpMahBlock, {0, 0});
  Place(m_lpMahFace, body.FaceOffset);
  Place(m_lpJoker, body.JokerOffset);
  if (IsBack()) {
    SetCaption(MahUIName(m_tMah).c_str());
    ShowBack(body);
    Show(m_lpMarkBack, false);
  } else if (const int frame = MahUIAniFrame(m_tMah); frame >= 0) {
    SetCaption(MahUIName(m_tMah).c_str());
    ShowFace(body, frame);
    Place(m_lpMarkBack, body.FaceOffset);
    SetChoose(m_tMah.choose != 0);
    Place(m_lpMarkBack, body.DisableOffset);
  }
  SetSize(body.cBlockWidth, body.cBlockHeight);
  return true;
}

// Moves and fades ---------------------------------------------------------------

UINT MahUI::RecordMove(FLOAT x, FLOAT y, UINT action) {
  m_ptMoveTarget = {x, y};
  // A negative m_nMoving means no move, so an action numbered 0 still counts as one.
  m_nMoving = static_cast<int>(action);
  return action;
}

UINT MahUI::AutoMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) {
  return RecordMove(x, y, GUI::AutoMoveTo(x, y, frames, delay));
}

UINT MahUI::AutoSpeedUpMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) {
  return RecordMove(x, y, GUI::AutoSpeedUpMoveTo(x, y, frames, delay));
}

UINT MahUI::AutoSlowDownMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) {
  return RecordMove(x, y, GUI::AutoSlowDownMoveTo(x, y, frames, delay));
}

void MahUI::OnAutoMoveFinish() {
  GUI::OnAutoMoveFinish();
  m_nMoving = -1;
}

bool MahUI::StopMoving() {
  if (m_nMoving < 0) return false;
  m_nMoving = -1;
  SetStartPos(m_ptMoveTarget);
  return true;
}

void MahUI::FadeMah(UINT frames, int direction, UINT delay) {
  SetVisible(TRUE);
  if (direction != MahCodes::kFadeIn && direction != MahCodes::kFadeOut) return;
  std::vector<GUI*> layers;
  // A back shows no face and an unmarked tile no joker layer; fading them in would make these
  // hidden layers visible.
  if (!IsBack()) layers.push_back(m_lpMahFace);
  layers.push_back(m_lpMahBlock);
  if (IsJoker()) layers.push_back(m_lpJoker);
  for (GUI* layer : layers) {
    if (!layer) continue;
    if (direction == MahCodes::kFadeOut) {
      layer->SetAlpha(MahCodes::kOpaque, FALSE);
      layer->AutoFaceOut(frames, delay, FALSE, TRUE);
    } else {
      // The alpha is set first so that the fade starts from a known value, whatever an earlier one
      // left behind.
      layer->SetAlpha(MahCodes::kTransparent, FALSE);
      layer->SetVisible(TRUE);
      layer->AutoFaceIn(frames, delay, FALSE, TRUE);
    }
  }
}

void MahUI::FlyMah(UINT frames, FLOAT height, int direction, UINT delay) {
  if (direction == MahCodes::kFadeOut && IsJoker()) {
    // The mark goes at once; the rest fades as usual.
    const signed char joker = m_tMah.joker;
    // Cleared for the length of the call so that FadeMah leaves the joker layer out, then put
    // back: the stored tile ends up unchanged.
    m_tMah.joker = MahCodes::kJokerNone;
    Show(m_lpJoker, false);
    FadeMah(frames, direction, delay);
    m_tMah.joker = joker;
  } else {
    FadeMah(frames, direction, delay);
  }
  const Point at = GetStartPos();
  // The landing spot is the present place: from (100, 50) with height 30 the tile jumps to (100,
  // 20) and moves down to (100, 50) again.
  SetStartPos(at.x, at.y - height);
  AutoSlowDownMoveTo(at.x, at.y, frames, delay);
}

void MahUI::FlyMah(UINT frames, const Point& point, UINT delay) {
  const GUI* parent = GetParent();
  if (!parent) return;
  const Point origin = parent->GetWorldPos();
  const Point at = GetStartPos();
  // The point is in world coordinates, the move in the parent's. With the parent at (200, 100) and
  // the tile at (10, 0), point (260, 140) gives the target (70, 40).
  AutoMoveTo(point.x - origin.x + at.x, point.y - origin.y + at.y, frames, delay);
}
