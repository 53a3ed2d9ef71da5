/*
 * Runs a countdown and the four parts that show it. SetClock loads the seconds and starts a
 * one-second timer; each OnUpdate that finds the timer up takes one second off, refreshes the
 * display and starts the timer again, until 0 ends the run and reports it. The blink and the
 * longer pointer turns work in two stages, the second started by OnChildCommand when the first
 * reports its end. SetParts belongs before the rest, since missing parts are simply skipped.
 */
#include "table/widgets/uiClock.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiNumber.h"

GUI_IMPLEMENT_CLASS(uiClock, GUI)

namespace {

constexpr UINT kLeastSeconds = 1;
constexpr UINT kMostSeconds = 99;
constexpr FLOAT kSecond = 1000;
constexpr UINT kBlinkFrames = 45;
constexpr UINT kTurnFrames = 20;
constexpr UINT kHalfTurnFrames = 10;
constexpr BYTE kNormalStyle = 0;
constexpr BYTE kWarningStyle = 1;
constexpr int kSeats = 4;
// The pointer's rotation for each seat.
constexpr FLOAT kSeatAngle[kSeats] = {0, 270, 180, 90};

// The C++ remainder takes the sign of the dividend, so the modulus is added back: -1 with modulus
// 4 gives 3.
int nonNegativeMod(int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

// The seat the rotation points at.
int seatOf(FLOAT rotation) {
  // Undoes kSeatAngle: 270 gives 631 % 360 = 271, then 271 / -90 = -3, which wraps to seat 1. The
  // extra 1 in 361 keeps an angle just short of a quarter, such as 269.6, on the same seat.
  return nonNegativeMod(nonNegativeMod(static_cast<int>(rotation + 361), 360) / -90, kSeats);
}

}  // namespace

uiClock::~uiClock() = default;

void uiClock::SetClock(UINT id, UINT seconds) {
  // A rejected value leaves a countdown that is already running untouched.
  if (seconds < kLeastSeconds || seconds > kMostSeconds) return;
  ResetFace();
  m_bPaused = FALSE;
  m_timer.StopTickCount();
  m_timer.StartTickCount(kSecond);
  m_nSeconds = seconds;
  m_nClockID = id;
  m_bRunning = TRUE;
  m_nBlinkID = -1;
  ShowDigits(seconds > m_nEffectTime ? kNormalStyle : kWarningStyle);
  SetRender(TRUE);
}

void uiClock::KillClock(UINT) {
  m_nSeconds = 0;
  m_timer.StopTickCount();
  ResetFace();
  StopBlink();
  m_bRunning = FALSE;
  m_nClockID = 0;
  m_bPaused = FALSE;
  SetRender(FALSE);
}

void uiClock::PauseClock(UINT, BOOL pause) { m_bPaused = pause ? TRUE : FALSE; }

void uiClock::SetLocal(short seat) {
  if (seat < 0 || seat >= kSeats || !m_lpAspect) return;
  const FLOAT angle = kSeatAngle[seat];
  // Counts the quarter turns to go. Half a circle or more is split into two equal legs: from seat
  // 0 to seat 2 the pointer goes to 270 and then 180, from seat 0 to seat 3 to 225 and then 90.
  // The final angle waits in m_fPendingAngle.
  switch (nonNegativeMod(seat - seatOf(m_lpAspect->GetRotation()), kSeats)) {
    case 0:
    case 1:
      m_lpAspect->AutoRotateTo(kTurnFrames, angle, 0);
      break;
    case 2:
      m_lpAspect->AutoRotateTo(kHalfTurnFrames, angle + 90, 0);
      m_fPendingAngle = angle;
      break;
    default:
      m_lpAspect->AutoRotateTo(kHalfTurnFrames, angle + 135, 0);
      m_fPendingAngle = angle;
      break;
  }
}

BOOL uiClock::OnCreate(LONG, LONG) { return TRUE; }

BOOL uiClock::OnUpdate(FLOAT dt) {
  if (m_bRunning && !m_bPaused && m_timer.IsTimeUp()) {
    m_timer.StopTickCount();
    --m_nSeconds;
    // With the default warning time of 5, second 5 brings the warning digits and the face
    // animation, and the sound and blink begin at 4. An id of -1 means no blink is under way, so a
    // running one is not started over.
    if (m_nSeconds < m_nEffectTime) {
      if (!m_strEffect.empty()) PlayEffect(m_strEffect.c_str(), FALSE);
      if (m_lpBlink && m_nBlinkID == -1) {
        m_lpBlink->SetVisible(TRUE);
        m_lpBlink->SetAlpha(0, FALSE);
        m_nBlinkID = static_cast<int>(m_lpBlink->AutoFaceOut(kBlinkFrames, 0, FALSE, TRUE));
      }
    }
    const BYTE style = m_nSeconds > m_nEffectTime ? kNormalStyle : kWarningStyle;
    if (m_nSeconds == m_nEffectTime) PlayAni(-1, 1, FALSE, FALSE);
    ShowDigits(style);
    if (m_nSeconds != 0) {
      m_timer.StartTickCount(kSecond);
    } else {
      StopBlink();
      m_nBlinkID = -1;
      ResetFace();
      // Kept aside because the member is cleared before the command carries the id out.
      const UINT id = m_nClockID;
      m_bRunning = FALSE;
      m_nClockID = 0;
      // Sent last: its receiver may start the clock again.
      SendChildCommand(WidgetCodes::kClockTimeOut, id, 0);
    }
  }
  return GUI::OnUpdate(dt);
}

UINT uiClock::OnChildCommand(HGUI from, UINT cmd, UINT, DWORD l) {
  if (cmd == GUICMD_FADE_END && from && from == m_lpBlink && m_nBlinkID != -1) {
    // The value 1 marks the end of the first fade and starts the second. Any other value ends the
    // blink, and the id of -1 lets a later tick start a new one.
    if (l == 1) {
      m_nBlinkID = static_cast<int>(m_lpBlink->AutoFaceIn(kBlinkFrames, 0, FALSE, TRUE));
    } else {
      m_lpBlink->SetVisible(FALSE);
      m_nBlinkID = -1;
    }
  } else if (cmd == GUICMD_ROTATE_END && from && from == m_lpAspect && m_fPendingAngle > -1 &&
             m_fPendingAngle < 361) {
    m_lpAspect->AutoRotateTo(kHalfTurnFrames, m_fPendingAngle, 0);
    // With nothing pending, the end of this second leg starts no further turn.
    m_fPendingAngle = -1;
  }
  return 0;
}

void uiClock::SetParts(uiNumber* tens, uiNumber* units, HGUI blink, HGUI pointer) {
  m_lpLeft = tens;
  m_lpRight = units;
  m_lpBlink = blink;
  m_lpAspect = pointer;
}

void uiClock::ShowDigits(BYTE style) {
  // 47 is sent as 4 and 7, and 7 as 0 and 7.
  for (auto [digit, value] : {std::pair{m_lpLeft, m_nSeconds / 10}, std::pair{m_lpRight, m_nSeconds % 10}}) {
    if (!digit) continue;
    digit->SetStyle(style);
    digit->SetNumber(static_cast<int>(value), FALSE);
  }
}

void uiClock::ResetFace() {
  StopAni(FALSE);
  GoAniFrame(0, FALSE, FALSE);
}

void uiClock::StopBlink() {
  if (!m_lpBlink) return;
  // The id is not reset here: OnUpdate does that after the call, and after KillClock the next
  // SetClock does.
  if (m_nBlinkID != -1) m_lpBlink->StopAction(static_cast<UINT>(m_nBlinkID));
  m_lpBlink->SetVisible(FALSE);
}
