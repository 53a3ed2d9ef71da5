/*
 * Builds and runs a time-line editor for the animations of the bound widget. SetBoardWithBinder
 * reads the widget's settings and loads its entry or exit animation into the lines, one property
 * to a line. The current frame is tied to the position of a sliding panel: GoFrame moves the
 * panel, and CheckLinePanelPos reads the frame back on each update, so playing and dragging end in
 * the same state. SaveAniChange writes the lines' key frames into the animation, while changed
 * settings go through SaveChange into the binder's record.
 */
#include "designer/anim/uiAniBoard.h"

#include "designer/DesignerCodes.h"
#include "designer/anim/AniNames.h"
#include "designer/anim/AniParts.h"
#include "designer/anim/uiAniPropBoard.h"
#include "designer/anim/uiBtnNode.h"
#include "designer/anim/uiDragLine.h"
#include "designer/anim/uiTimeLine.h"
#include "designer/board/BoardEdits.h"
#include "designer/board/uiCfgItem.h"
#include "designer/board/uiMenu.h"
#include "designer/tree/DrawRect.h"
#include "designer/tree/uiDrawCrop.h"
#include "designer/uiPretty.h"

#include "config/CBinder.h"
#include "config/CCfg.h"
#include "config/CLCFG.h"

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/HandleRegistry.h"
#include "GUI/Source/uiBMText.h"
#include "lobby/panels/uiBrowse.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

GUI_IMPLEMENT_CLASS(uiAniBoard, uiDrawCtrl)

namespace {

constexpr DWORD kBlack = 0xFF000000;
// CreateAllItem centres this height on the board, so a board 200 high starts its parts at y 16.
constexpr FLOAT kLinesHeight = 168;
constexpr TextLayout kRight = 1;

bool Reads(const uiCfgItem* row, const char* text) {
  const char* shown = row ? row->GetText() : nullptr;
  return shown && std::strcmp(shown, text) == 0;
}

std::string TextOf(const uiCfgItem* row) {
  const char* text = row ? row->GetText() : nullptr;
  return text ? text : "";
}

// A chooser: a row without caption whose value stands right-aligned at
// its left edge.
uiCfgItem* MakeChooser(GUI& board, FLOAT x, FLOAT y, uiMenu::MENU_TYPE menu, const char* shown) {
  auto* row = MakeChild<uiCfgItem>(board, "", 80, 24, x, y);
  if (!row) return nullptr;
  row->InitWithMenu(uiMenu::GetMenu(menu));
  if (uiBMText* value = row->GetLPContent()) {
    value->SetHorzLayout(kRight);
    value->SetReference(row, HOR_ALIGN::LEFT_LEFT, VER_ALIGN::CENTER_CENTER, {-4, 0});
  }
  row->SetText(shown);
  return row;
}

uiBMText* MakeLabel(GUI& board, FLOAT x, FLOAT y, const char* text) {
  auto* label = MakeChild<uiBMText>(board, text, 80, 0, x, y);
  if (!label) return nullptr;
  label->SetFontSize(18);
  label->SetHorzLayout(kRight);
  label->SetBorderStyle(1);
  label->SetCapture(FALSE);
  label->SetText(text, 0);
  return label;
}

}  // namespace

// The handle names m_change itself, one slot reused for each edit, so it yields the last change
// and must be withdrawn before the board is gone.
uiAniBoard::uiAniBoard() : m_nChangeHandle(HandleRegistry::Register(&m_change)) {}

uiAniBoard::~uiAniBoard() {
  HandleRegistry::Unregister(m_nChangeHandle);
  uiAniPropBoard* picker = uiAniPropBoard::GetAniPropBoard();
  // The picker is shared, so the pointer is cleared only while it still names this board; a
  // callback set by another owner stays in place.
  if (picker && picker->GetAniPropCallBack() == this) picker->SetAniPropCallBack(nullptr);
}

BOOL uiAniBoard::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  DrawRect(*this, {0, 0, GetGuiW(), 2}, kBlack, 0, kBlack);
  DrawRect(*this, {0, 2, GetGuiW(), GetGuiH()}, 0xFF181818, 0, kBlack);
  return CreateAllItem() ? TRUE : FALSE;
}

bool uiAniBoard::CreateAllItem() {
  const FLOAT y0 = (GetGuiH() - kLinesHeight) / 2;
  if (!CreateLeftBlock(y0) || !CreateChoosers(y0) || !CreateLines(y0)) return false;
  DrawSegment({254, 0}, {254, y0 + 108}, 1, kBlack);
  DrawSegment({0, y0 + 108}, {254, y0 + 108}, 1, kBlack);
  return true;
}

bool uiAniBoard::CreateLeftBlock(FLOAT y0) {
  const auto row = [&](uiCfgItem*& made, const char* caption, FLOAT y, uiMenu::MENU_TYPE menu) {
    if (made) return true;
    if (!(made = MakeChild<uiCfgItem>(*this, caption, 55, 24, 130, y))) return false;
    made->InitWithMenu(uiMenu::GetMenu(menu));
    return true;
  };
  if (!row(m_lpAutoPlay, "自动播动画", y0, uiMenu::MENU_FLAG)) return false;
  if (!row(m_lpIn, "入场动画", y0 + 36, uiMenu::MENU_ANIMATION)) return false;
  if (!row(m_lpOut, "出场动画", y0 + 72, uiMenu::MENU_ANIMATION)) return false;
  if (!m_lpPlay && !(m_lpPlay = MakeChild<uiBtnPlay>(*this, "BtnPlay", 55, 50, 130, y0 + 116))) return false;
  if (!m_lpPause && !(m_lpPause = MakeChild<uiBtnPause>(*this, "BtnPause", 55, 50, 195, y0 + 116))) return false;
  if (!m_lpArrowIn) {
    if (!(m_lpArrowIn = MakeChild<uiBtnArrow>(*this, "BtnArrowIn", 55, 26, 195, y0 + 36))) return false;
    // The entry arrow starts checked, so SetBoardWithBinder loads the entry animation at first.
    m_lpArrowIn->SetCheck(1);
  }
  return m_lpArrowOut || (m_lpArrowOut = MakeChild<uiBtnArrow>(*this, "BtnArrowOut", 55, 26, 195, y0 + 72));
}

bool uiAniBoard::CreateChoosers(FLOAT y0) {
  // The starting texts matter: ShownType reads them to decide which property a line shows.
  if (!m_lpPosKind && !(m_lpPosKind = MakeChooser(*this, 258, y0, uiMenu::MENU_POSITION, "DeltaPos"))) return false;
  if (!m_lpAlphaKind && !(m_lpAlphaKind = MakeChooser(*this, 258, y0 + 30, uiMenu::MENU_ALPHA, "Alpha")))
    return false;
  if (!m_lpScaleLabel && !(m_lpScaleLabel = MakeLabel(*this, 256, y0 + 66, "Scale"))) return false;
  if (!m_lpRotationLabel && !(m_lpRotationLabel = MakeLabel(*this, 256, y0 + 96, "Rotation"))) return false;
  return m_lpOtherKind ||
         (m_lpOtherKind = MakeChooser(*this, 258, y0 + 120, uiMenu::MENU_FRAME_COLOR_SOUND, "Frame"));
}

bool uiAniBoard::CreateLines(FLOAT y0) {
  const auto clipW = static_cast<LONG>(GetGuiW() - 342);
  // With y0 from CreateAllItem this comes to 168 + 4 = 172. The lines start at 0, 30, 60, 90 and
  // 120, the last ending at 144, and the ruler follows at 172 - 26 = 146.
  const auto clipH = static_cast<LONG>(GetGuiH() - 2 * y0 + 4);
  if (!m_lpCrop) {
    if (!(m_lpCrop = MakeChild<uiDrawCrop>(*this, "DrawCrop", clipW, clipH, 342, y0))) return false;
    DrawRect(*m_lpCrop, {0, 0, static_cast<FLOAT>(clipW), GetGuiH() - 2 * y0}, 0xFF3D3D3D, 0, 0xFF3D3D3D);
  }
  if (!m_lpPanel) {
    if (!(m_lpPanel = MakeChild<uiBrowse>(*m_lpCrop, "uiPanel", 3600, clipH, 0, 0))) return false;
    m_lpPanel->SetAutoScroll(0);
    m_lpPanel->SetScrollSizeStyle(1);
    m_lpPanel->EnableScrollHor(1);
    m_lpPanel->EnableScrollVer(0);
    m_lpPanel->SetAdjustMove(0);
  }
  if (!m_lpRuler) {
    if (!(m_lpRuler = MakeChild<uiDragLine>(*m_lpPanel, "uiDragLine", 3600, 24, 0, m_lpPanel->GetGuiH() - 26)))
      return false;
    m_lpRuler->SetCapture(FALSE);
  }
  static constexpr const char* kCaptions[] = {"PosLine", "AlphaLine", "ScaleLine", "RotationLine", "OtherLine"};
  for (int line = 0; line < LINE_COUNT; ++line) {
    if (m_lines[line]) continue;
    if (!(m_lines[line] = MakeChild<uiTimeLine>(*m_lpPanel, kCaptions[line], 3600, 24, 0, 30.0f * line)))
      return false;
    m_lines[line]->SetCapture(FALSE);
    m_lpPanel->InsertGui(m_lines[line]);
  }
  if (!m_lpMarker) {
    // A child of the crop and not of the panel, so it stays at x 0 while the frames slide past it.
    if (!(m_lpMarker = MakeChild<uiBtnKeyframe>(*m_lpCrop, "BtnKeyframe", kFrameWidth, clipH, 0, 0))) return false;
    // MakeChild made the crop the owner; the board takes over, since its OnChildCommand answers
    // the marker's click.
    m_lpMarker->SetOwner(this);
  }
  return true;
}

uiAniBoard::Line uiAniBoard::LineOf(GUISequenceType type) {
  switch (type) {
    case GUISequenceType::Pos: case GUISequenceType::DeltaPos: return LINE_POS;
    case GUISequenceType::Alpha: case GUISequenceType::AlphaWithChild: return LINE_ALPHA;
    case GUISequenceType::Scale: return LINE_SCALE;
    case GUISequenceType::Rotation: return LINE_ROTATION;
    case GUISequenceType::Frame: case GUISequenceType::Color: case GUISequenceType::Sound: return LINE_OTHER;
    // LINE_COUNT stands for no line, so callers must test for it before using the result as an
    // index into m_lines.
    default: return LINE_COUNT;
  }
}

GUISequenceType uiAniBoard::ShownType(Line line) const {
  switch (line) {
    case LINE_POS: return Reads(m_lpPosKind, "DeltaPos") ? GUISequenceType::DeltaPos : GUISequenceType::Pos;
    case LINE_ALPHA: return Reads(m_lpAlphaKind, "Alpha") ? GUISequenceType::Alpha : GUISequenceType::AlphaWithChild;
    case LINE_SCALE: return GUISequenceType::Scale;
    case LINE_ROTATION: return GUISequenceType::Rotation;
    case LINE_OTHER:
      if (Reads(m_lpOtherKind, "Frame")) return GUISequenceType::Frame;
      if (Reads(m_lpOtherKind, "Color")) return GUISequenceType::Color;
      if (Reads(m_lpOtherKind, "Sound")) return GUISequenceType::Sound;
      // None makes LoadLine leave the line as it was, whereas the position and alpha choosers fall
      // back to Pos and AlphaWithChild on any other text.
      return GUISequenceType::None;
    default: return GUISequenceType::None;
  }
}

GUI* uiAniBoard::BoundWidget() const { return m_lpCurBinder ? m_lpCurBinder->GetGui() : nullptr; }

void uiAniBoard::LoadLine(Line line, GUIAnimation& animation) {
  const GUISequenceType type = ShownType(line);
  if (!m_lines[line] || type == GUISequenceType::None) return;
  m_lines[line]->InitWithGUISequenceProperty(animation.GetSequence(type));
  m_lines[line]->InitStep(m_lpCurBinder);
}

void uiAniBoard::SetBoardWithBinder(CBinder* b) {
  if (b == m_lpCurBinder) return;
  // Has to come before the binder changes, since m_mapOrgAttrs and SaveChange refer to whichever
  // binder is current.
  PutBackEdits(*this);
  m_lpCurBinder = b;
  CCfg* cfg = b ? b->GetCfg() : nullptr;
  if (!cfg) {
    for (uiCfgItem* row : {m_lpAutoPlay, m_lpIn, m_lpOut})
      if (row) row->SetText("");
    return;
  }
  const auto show = [cfg](uiCfgItem* row, const char* name) {
    if (row) row->SetText(GetStringFromCfg(name, cfg).value_or("").c_str());
  };
  show(m_lpIn, "InAnimationID");
  show(m_lpOut, "OutAnimationID");
  show(m_lpAutoPlay, "PlayAni");
  const bool entry = !m_lpArrowOut || (m_lpArrowIn && m_lpArrowIn->IsCheck());
  const UINT id = entry ? cfg->GetInAnimationID() : cfg->GetOutAnimationID();
  if (id == 0) return;
  m_nAniID = id;
  if (GUIAnimation* animation = GUIAnimation::GetAnimationByID(id)) SetBoardWithAnimation(animation);
}

void uiAniBoard::SetBoardWithAnimation(GUIAnimation* animation) {
  if (!animation || !BoundWidget()) return;
  for (int line = 0; line < LINE_COUNT; ++line) LoadLine(static_cast<Line>(line), *animation);
  // There are 60 frames to one unit of duration and both ends count: 0.5 gives 31 frames, 0 to 30,
  // and the board opens on frame 30. A zero duration still gives one frame, so the subtraction
  // below cannot wrap.
  m_nFrameCount = static_cast<UINT>(std::trunc(static_cast<double>(animation->GetDuration()) * 60 + 1));
  GoFrame(m_nFrameCount - 1);
}

// An empty result marks a name that is not handled here; SaveChange relies on it to turn such
// names away.
std::optional<std::string> uiAniBoard::GetStringFromCfg(const char* name, CCfg* cfg) {
  if (!name || !cfg) return std::nullopt;
  char text[32];
  if (std::strcmp(name, "InAnimationID") == 0 || std::strcmp(name, "OutAnimationID") == 0) {
    const UINT id = name[0] == 'I' ? cfg->GetInAnimationID() : cfg->GetOutAnimationID();
    std::snprintf(text, sizeof text, "%d", static_cast<int>(id));
    return text;
  }
  if (std::strcmp(name, "PlayAni") == 0) return cfg->GetPlayAni() ? "T" : "F";
  return std::nullopt;
}

void uiAniBoard::SaveChange(const char* name, const char* value, signed char revert) {
  if (!name || !value || !m_lpCurBinder) return;
  CCfg* cfg = m_lpCurBinder->GetCfg();
  CLCFG* record = cfg ? cfg->GetLpCfg() : nullptr;
  if (!record) return;
  const std::optional<std::string> now = GetStringFromCfg(name, cfg);
  if (!now || *now == value) return;
  // try_emplace keeps the first original only: after 3 is changed to 5 and then 8, this map still
  // holds 3 while m_mapNewAttrs holds 8. A revert stays out, or the value being undone could be
  // stored as the original.
  if (!revert) m_mapOrgAttrs.try_emplace(name, *now);
  if (std::strcmp(name, "PlayAni") == 0)
    CCfg::Attribute(value, record->m_bPlayAni, record->m_bPlayAni);
  else if (std::strcmp(name, "InAnimationID") == 0)
    CCfg::Attribute(value, record->m_nInAnimationID, record->m_nInAnimationID);
  else
    CCfg::Attribute(value, record->m_nOutAnimationID, record->m_nOutAnimationID);
  m_mapNewAttrs[name] = value;
  m_lpCurBinder->UpdateAttribute(name, 1);
  if (!revert) {
    // Filled before the command goes out, because the command carries only the handle. A revert
    // announces nothing.
    m_change = {name, value};
    SendChildCommand(DesignerCodes::kEditMade, m_nChangeHandle, 0);
  }
}

UINT uiAniBoard::SaveAniChange() {
  GUIAnimation* animation = GUIAnimation::GetAnimationByID(m_nAniID);
  if (!animation) return 0;
  // Only the property held by each line is written: with DeltaPos loaded, the animation's Pos
  // sequence is left alone. A line without a sequence is skipped.
  for (const uiTimeLine* line : m_lines) {
    const GUISequenceProperty* shown = line ? line->GetSequenceProperty() : nullptr;
    if (!shown) continue;
    auto copy = std::make_unique<GUISequenceProperty>();
    copy->setType(shown->getType());
    // Each key frame is duplicated so that the line and the animation do not share it; release
    // then hands the finished copy to the animation.
    for (const GUIKeyframe* keyframe : shown->keyframes()) copy->insertKeyframe(new GUIKeyframe(*keyframe));
    animation->ClearSequence(shown->getType());
    animation->SetSequence(shown->getType(), copy.release());
  }
  return m_nAniID;
}

void uiAniBoard::Play() {
  if (m_bPlaying) return;
  m_nCurFrame = 0;
  m_bPlaying = true;
  m_lastStep.reset();
  GoFrame(0);
  TellPlaying(1);
}

void uiAniBoard::Pause() {
  m_bPlaying = false;
  // Resets the number but leaves the panel where it is; the next CheckLinePanelPos takes the frame
  // from the panel again.
  m_nCurFrame = 0;
  m_lastStep.reset();
  TellPlaying(0);
}

void uiAniBoard::TellPlaying(signed char playing) {
  if (designer::uiPretty* window = designer::uiPretty::GetPretty()) window->ShowAni(playing);
}

int uiAniBoard::do_clock() { return static_cast<int>(std::clock() / 1000); }

BOOL uiAniBoard::OnUpdate(FLOAT) {
  if (m_bPlaying) {
    const int now = GetTickCount();
    if (!m_lastStep) {
      m_lastStep = now;
      GoFrame(m_nCurFrame);
    } else if (now - *m_lastStep > 1) {
      // An update steps one frame at most, however many milliseconds have passed, so no frame is
      // skipped and the playing speed follows the update rate.
      m_lastStep = now;
      if (++m_nCurFrame >= m_nFrameCount)
        Pause();
      else
        GoFrame(m_nCurFrame);
    }
  }
  // Runs whether or not the animation plays, so a panel moved by hand changes the frame too.
  CheckLinePanelPos();
  return TRUE;
}

void uiAniBoard::GoFrame(UINT frame) {
  GUI* widget = BoundWidget();
  if (!widget) return;
  for (const uiTimeLine* line : m_lines)
    if (line) line->GoStep(widget, frame);
  // Brings the frame's left edge to x 0 of the crop, where the marker stands. m_nCurFrame is not
  // set here: the caller does that, or CheckLinePanelPos reads it back.
  if (m_lpPanel) m_lpPanel->SetStartPos(-static_cast<FLOAT>(kFrameWidth) * static_cast<FLOAT>(frame), 0);
}

void uiAniBoard::CheckLinePanelPos() {
  if (!m_lpPanel) return;
  const FLOAT p = m_lpPanel->GetStartPosX();
  const auto d = static_cast<long long>(std::trunc(-p));
  long long n = d / kFrameWidth;
  const long long r = d % kFrameWidth;
  // Snaps to a whole frame: a remainder up to 29 goes back, a larger one goes on to the next. At p
  // = -(3 * kFrameWidth + 12), n is 3 and r is 12, so the panel moves 12 to the right, to -3 *
  // kFrameWidth.
  if (r <= 29) {
    m_lpPanel->SetStartPos(p + static_cast<FLOAT>(r), 0);
  } else {
    m_lpPanel->SetStartPos(p - static_cast<FLOAT>(kFrameWidth - r), 0);
    ++n;
  }
  // A panel pulled far to the right of its start gives a negative n, which the unsigned cast would
  // turn into a huge frame number.
  if (n < 0) n = 0;
  if (static_cast<UINT>(n) != m_nCurFrame) {
    m_nCurFrame = static_cast<UINT>(n);
    GoFrame(m_nCurFrame);
  }
}

void uiAniBoard::OpenPropBoard() {
  uiAniPropBoard* picker = uiAniPropBoard::GetAniPropBoard();
  if (!picker) return;
  picker->SetAniPropCallBack(this);
  Rect own;
  GetWorldRect(own);
  PlacePopup(*picker, GetCursorPosX(), (own.top + own.bottom) / 2);
  std::vector<std::string> free;
  std::vector<GUISequenceType> existing;
  const struct {
    Line line;
    bool takesPart;
    std::string name;
  } lines[] = {
      {LINE_POS, m_lpPosKind != nullptr, TextOf(m_lpPosKind)},
      {LINE_ALPHA, m_lpAlphaKind != nullptr, TextOf(m_lpAlphaKind)},
      {LINE_SCALE, true, "Scale"},
      {LINE_ROTATION, true, "Rotation"},
      {LINE_OTHER, m_lpOtherKind != nullptr, TextOf(m_lpOtherKind)},
  };
  for (const auto& entry : lines) {
    const uiTimeLine* line = m_lines[entry.line];
    if (!entry.takesPart || !line) continue;
    // A line with a key frame on the current frame is listed by type, as one to remove; the others
    // are listed by name, as ones to add.
    if (line->ExistKeyframe(m_nCurFrame) && line->GetSequenceProperty())
      existing.push_back(line->GetSequenceProperty()->getType());
    else
      free.push_back(entry.name);
  }
  picker->ShowWithProps(free, existing);
}

void uiAniBoard::OnAniPropCallBack(GUISequenceType type, bool add, const char* value) {
  if (!m_lpCurBinder) return;
  const Line line = LineOf(type);
  if (line != LINE_COUNT && m_lines[line]) {
    if (add)
      m_lines[line]->InsertKeyframe(value, static_cast<FLOAT>(m_nCurFrame) / 60, 1, 0);
    else
      m_lines[line]->RemoveKeyframe(m_nCurFrame);
    m_lines[line]->InitStep(m_lpCurBinder);
  }
  // The handle is 0 because key frame edits are not recorded in m_change.
  SendChildCommand(DesignerCodes::kEditMade, 0, 0);
}

void uiAniBoard::OnAniEasingCallBack(GUISequenceType type, EASEING_TYPE, const char*) {
  if (!m_lpCurBinder) return;
  const Line line = LineOf(type);
  // The segment has stored the easing by now, so the line only needs its steps set up again and
  // the other arguments stay unused.
  if (line != LINE_COUNT && m_lines[line]) m_lines[line]->InitStep(m_lpCurBinder);
  SendChildCommand(DesignerCodes::kEditMade, 0, 0);
}

UINT uiAniBoard::OnChildCommand(HGUI from, UINT cmd, UINT, DWORD) {
  if (!from) return 0;
  if (cmd == DesignerCodes::kEditMade) {
    GUIAnimation* animation = GUIAnimation::GetAnimationByID(m_nAniID);
    // Fills the line from the animation for the property its chooser now shows. Without an
    // animation or a bound widget the line keeps what it has.
    const auto reload = [&](Line line) {
      if (animation && BoundWidget()) LoadLine(line, *animation);
    };
    if (from == m_lpPosKind) {
      reload(LINE_POS);
    } else if (from == m_lpAlphaKind) {
      reload(LINE_ALPHA);
    } else if (from == m_lpOtherKind) {
      reload(LINE_OTHER);
    } else if (from == m_lpIn) {
      // Goes before SaveChange, which takes whatever text the row holds afterwards.
      CheckNumber(m_lpIn, 0);
      SaveChange("InAnimationID", TextOf(m_lpIn).c_str(), 0);
    } else if (from == m_lpOut) {
      CheckNumber(m_lpOut, 0);
      SaveChange("OutAnimationID", TextOf(m_lpOut).c_str(), 0);
    } else if (from == m_lpAutoPlay) {
      SaveChange("PlayAni", TextOf(m_lpAutoPlay).c_str(), 0);
    }
  } else if (cmd == DesignerCodes::kNodeClicked) {
    if (from == m_lpPlay)
      Play();
    else if (from == m_lpPause)
      Pause();
    else if (from == m_lpMarker)
      OpenPropBoard();
  }
  return 0;
}
