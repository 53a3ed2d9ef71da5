/*
 * Shows single frames of a widget's picture resource and starts, stops and pauses its keyframe
 * animations. Starts by ID or by pointer end in RunKeyframes, which has GUIAnimation build an
 * engine action, runs it on the node and keeps it in the slot of m_lpAtr. StopSlot empties that
 * slot; PauseAni and GoAniFrame read it.
 */
#include "GUI/Source/GUI.h"

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GuiBridge.h"

#include "platform/engine/Director.h"
#include "platform/engine/Node.h"

#include <vector>

int GUI::GetAniFrameTotal() const {
  const Animate* animate = CResMgr::instance()->getAnimate(m_lpAtr->GetResName());
  return animate ? static_cast<int>(animate->m_vctFrames.size()) : 0;
}

void GUI::GoAniFrame(LONG n, BOOL noSound, BOOL keepSize) {
  if (!HasNode("GoAniFrame")) return;
  if (n < 0 || n >= GetAniFrameTotal()) return;
  const LONG current = m_lpAtr->GetAniIndex();
  OnGoAniFrame(n, current);
  // OnGoAniFrame has run by now even when the frame stays the same. A hidden widget with an action
  // in its slot gets neither texture nor sound.
  if ((!IsVisible() && m_lpAtr->GetAniAction()) || n == current) return;
  GuiBridge::updateTexture(GetNode(), n, keepSize);
  if (noSound) return;
  const AniFrame* frame = CResMgr::instance()->getAniFrame(m_lpAtr->GetResName(), n);
  if (frame && !frame->m_strEffect.empty()) PlayEffect(frame->m_strEffect.c_str(), FALSE);
}

void GUI::StopSlot() {
  if (engine::Action* running = m_lpAtr->GetAniAction()) {
    if (GetNode()) GetNode()->stopAction(running);
    m_lpAtr->SetAniAction(nullptr);
  }
}

void GUI::RunKeyframes(GUIAnimation* animation, UINT start) {
  if (!animation || !HasNode("ReStartAni")) return;
  // The old run must end first, since CreateAnimation writes start values to the node at once. If
  // it returns null, the slot stays empty.
  StopSlot();
  GetNode()->setVisible(true);
  m_lpAtr->SetAniPaused(FALSE);
  if (engine::Action* action = animation->CreateAnimation(this, start)) {
    GetNode()->runAction(action);
    m_lpAtr->SetAniAction(action);
  }
}

void GUI::ReStartAni(GUIAnimation* animation) { RunKeyframes(animation, 0); }

void GUI::PlayAni(GUIAnimation* animation) {
  // The current frame index doubles as the keyframe index to start from.
  RunKeyframes(animation, static_cast<UINT>(m_lpAtr->GetAniIndex()));
}

void GUI::ReStartAniByID(UINT id) { ReStartAni(GUIAnimation::GetAnimationByID(id)); }

void GUI::PlayAniByID(UINT id) { PlayAni(GUIAnimation::GetAnimationByID(id)); }

void GUI::StopAni(BOOL children) {
  if (children) {
    // The loop runs over a copy, so a change to the child list during the calls cannot invalidate
    // its iterators.
    const std::vector<HGUI> copy = m_lpAtr->GetChildren();
    for (HGUI child : copy) child->StopAni(children);
  }
  StopSlot();
  m_lpAtr->SetAniPaused(TRUE);
}

void GUI::PauseAni(BOOL pause, BOOL children) {
  if (children) {
    const std::vector<HGUI> copy = m_lpAtr->GetChildren();
    for (HGUI child : copy) child->PauseAni(pause, children);
  }
  // The flag is set even with no action in the slot; only the engine call needs one.
  m_lpAtr->SetAniPaused(pause);
  if (!m_lpAtr->GetAniAction() || !GetNode()) return;
  engine::ActionManager& manager = engine::Director::getInstance().getActionManager();
  if (pause) {
    manager.pauseTarget(GetNode());
  } else {
    manager.resumeTarget(GetNode());
  }
}
