// The playback operations of GUI: keyframe animations (GUIAnimation) run on
// the widget, frame animations of the resource manager, and their textures,
// sizes and sounds.

#include "GUI/Source/GUI.h"

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GuiBridge.h"

#include "GUI/Source/GoFrameAction.h"
#include "GUI/Source/GuiNotifier.h"
#include "GUI/Source/NineSliceSprite.h"
#include "GUI/Source/WidgetSprite.h"
#include "GUI/Source/Saturate.h"

#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Node.h"
#include "platform/engine/actions/Repeat.h"
#include "platform/engine/actions/RepeatForever.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/actions/Wait.h"

#include <memory>
#include <vector>

int GUI::GetAniFrameTotal() const {
  const Animate* animate = CResMgr::instance()->getAnimate(m_lpAtr->GetResName());
  return animate ? static_cast<int>(animate->m_vctFrames.size()) : 0;
}

void GUI::GoAniFrame(LONG n, BOOL noSound, BOOL keepSize) {
  if (!HasNode("GoAniFrame")) return;
  // An unknown resource has a total of 0, so this also turns away every frame when no animation is
  // attached.
  if (n < 0 || n >= GetAniFrameTotal()) return;
  const LONG current = m_lpAtr->GetAniIndex();
  // The hook runs before the test below, so it also hears of frames that are then not drawn.
  OnGoAniFrame(n, current);
  // A hidden widget with a running animation skips the texture work, and its sound with it. A
  // frame already shown is not drawn again, so its sound does not repeat.
  if ((!IsVisible() && m_lpAtr->GetAniAction()) || n == current) return;
  GuiBridge::updateTexture(GetNode(), n, keepSize);
  if (noSound) return;
  const AniFrame* frame = CResMgr::instance()->getAniFrame(m_lpAtr->GetResName(), n);
  if (frame && !frame->m_strEffect.empty()) PlayEffect(frame->m_strEffect.c_str(), FALSE);
}

// The slot in m_lpAtr holds the one animation action of the widget. Only that action is stopped;
// other actions on the node go on.
void GUI::StopSlot() {
  if (engine::Action* running = m_lpAtr->GetAniAction()) {
    if (GetNode()) GetNode()->stopAction(running);
    m_lpAtr->SetAniAction(nullptr);
  }
}

// The old run is stopped first so that two animations never share the slot. If CreateAnimation
// gives no action, the slot stays empty, though the widget has been made visible and is no longer
// marked as paused.
void GUI::RunKeyframes(GUIAnimation* animation, UINT start) {
  if (!animation || !HasNode("ReStartAni")) return;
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
  RunKeyframes(animation, static_cast<UINT>(m_lpAtr->GetAniIndex()));
}

void GUI::ReStartAniByID(UINT id) { ReStartAni(GUIAnimation::GetAnimationByID(id)); }

void GUI::PlayAniByID(UINT id) { PlayAni(GUIAnimation::GetAnimationByID(id)); }

void GUI::StopAni(BOOL children) {
  if (children) {
    // The loop walks a copy, so a change to the child list during the calls cannot break it.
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
  // The flag is set even when no animation runs; only the engine call below needs an action in the
  // slot.
  m_lpAtr->SetAniPaused(pause);
  if (!m_lpAtr->GetAniAction() || !GetNode()) return;
  engine::ActionManager& manager = engine::Director::getInstance().getActionManager();
  if (pause) {
    // The pause goes by node, not by action, so moves and fades running on the same node are held
    // as well.
    manager.pauseTarget(GetNode());
  } else {
    manager.resumeTarget(GetNode());
  }
}

BOOL GUI::AttachAnimate(LPCSTR key, BOOL keepSize) { return AttachAnimate(key, 0, 0, keepSize); }

BOOL GUI::AttachAnimate(LPCSTR key, UINT frame, UINT unused, BOOL keepSize) {
  // The hook comes before the checks, so it also receives keys that are then refused.
  OnAttachAnimate(key, frame, unused, keepSize);
  if (!key || !CResMgr::instance()->getAnimate(key) || !HasNode("AttachAnimate")) return FALSE;
  // The name is stored before the node type is known. On a node that is neither nine-slice nor
  // sprite the call gives FALSE, but the frame data can still be looked up by that name.
  m_lpAtr->SetResName(key);
  if (auto* slices = dynamic_cast<NineSliceSprite*>(GetNode())) {
    // The size is saved first because building the slices anew may change it. The frame number
    // plays no part for this kind of node.
    const engine::Size size = slices->getContentSize();
    const BOOL rebuilt = slices->initWithResName(this, key);
    if (keepSize) slices->setContentSize(size);
    return rebuilt;
  }
  if (!dynamic_cast<engine::Sprite*>(GetNode())) return FALSE;
  return GuiBridge::updateTexture(GetNode(), static_cast<int>(frame), keepSize);
}

BOOL GUI::DetachAnimate() {
  m_lpAtr->SetResName("");
  if (auto* sprite = dynamic_cast<WidgetSprite*>(GetNode())) {
    sprite->setTexture(nullptr);
    sprite->setTextureRect({0, 0, 0, 0});
  } else if (auto* slices = dynamic_cast<NineSliceSprite*>(GetNode())) {
    slices->releaseSprites();
  }
  // With -1 no frame counts as shown, so a later GoAniFrame(0) is not skipped as a repeat.
  m_lpAtr->SetAniIndex(-1);
  OnDetachAnimate();
  return TRUE;
}

BOOL GUI::AttachTexture(LPCSTR key, LONG x, LONG y, LONG w, LONG h, FLOAT dx, FLOAT dy, BYTE alpha,
                        DWORD color, BOOL keepSize) {
  // Here too the hook is called before the node and the key are checked.
  OnAttachTexture(key, x, y, w, h, dx, dy, alpha, color, keepSize);
  if (!HasNode("AttachTexture") || !dynamic_cast<engine::Sprite*>(GetNode())) return FALSE;
  const char* path = key ? CResMgr::instance()->getTexPath(key) : nullptr;
  if (!path) return FALSE;
  return GuiBridge::updateTexture(GetNode(), path, static_cast<FLOAT>(x), static_cast<FLOAT>(y),
                                  static_cast<FLOAT>(w), static_cast<FLOAT>(h), dx, dy, alpha, keepSize);
}

void GUI::ReleaseUnusedTexture() { engine::TextureCache::instance().removeUnusedTextures(); }

// Picks the frame on show or the first one. The result is null when the resource or the frame is
// not found, which the callers test for.
const AniFrame* GUI::FrameOf(BOOL current) const {
  return CResMgr::instance()->getAniFrame(m_lpAtr->GetResName(), current ? m_lpAtr->GetAniIndex() : 0);
}

LONG GUI::GetAniW(BOOL current) const {
  const AniFrame* frame = FrameOf(current);
  return frame ? TruncateToLong(frame->m_rcTexture.right - frame->m_rcTexture.left) : 0;
}

LONG GUI::GetAniH(BOOL current) const {
  const AniFrame* frame = FrameOf(current);
  return frame ? TruncateToLong(frame->m_rcTexture.bottom - frame->m_rcTexture.top) : 0;
}

BOOL GUI::AdjustSizeByAni(BOOL current) {
  const AniFrame* frame = FrameOf(current);
  if (!frame || !HasNode("AdjustSizeByAni")) return FALSE;
  // Sets the content size directly instead of through SetSize, so OnSizing and OnSize are not
  // called and children are not laid out again.
  GetNode()->setContentSize({static_cast<float>(GetAniW(current)), static_cast<float>(GetAniH(current))});
  return TRUE;
}

LPCSTR GUI::GetResPath() const {
  const AniFrame* frame = FrameOf(FALSE);
  return frame ? CResMgr::instance()->getTexPath(frame->m_strTexture) : nullptr;
}

// The pointer leads into the frame's own string, so it must not be kept longer than the frame
// itself.
LPCSTR GUI::GetResEffectName(LONG n) const {
  const AniFrame* frame = CResMgr::instance()->getAniFrame(m_lpAtr->GetResName(), n);
  return frame ? frame->m_strEffect.c_str() : nullptr;
}

LPCSTR GUI::GetResEffectPath(LONG n) const {
  const AniFrame* frame = CResMgr::instance()->getAniFrame(m_lpAtr->GetResName(), n);
  return frame ? GetResEffectPath(frame->m_strEffect.c_str()) : nullptr;
}

LPCSTR GUI::GetResEffectPath(LPCSTR key) { return key ? CResMgr::instance()->getSndPath(key) : nullptr; }

// Earlier contents of the set are dropped, and only the keys are taken, not the animations.
void GUI::GetAllRes(std::set<std::string>& out) {
  out.clear();
  CResMgr::AnimateMap all;
  CResMgr::instance()->getAllAnimate(all);
  for (const auto& [key, animate] : all) out.insert(key);
}

void GUI::ReStartAni(LONG count, LONG step, BOOL mute, BOOL children) {
  PlayFrames(count, step, mute, children, false);
}

void GUI::PlayAni(LONG count, LONG step, BOOL mute, BOOL children) {
  PlayFrames(count, step, mute, children, true);
}

void GUI::PlayFrames(LONG count, LONG step, BOOL mute, BOOL children, bool fromShown) {
  // Children start before the checks on this widget, so they play even if it has no animation of
  // its own.
  if (children) {
    const std::vector<HGUI> copy = m_lpAtr->GetChildren();
    for (HGUI child : copy) child->PlayFrames(count, step, mute, children, fromShown);
  }
  StopSlot();
  const Animate* animate = CResMgr::instance()->getAnimate(m_lpAtr->GetResName());
  if (!animate || !HasNode("ReStartAni")) return;
  engine::Node* node = GetNode();
  node->setVisible(true);
  m_lpAtr->SetAniPaused(FALSE);
  // A count of 0 means stop: the old run is already gone, and StopAni marks the widget as paused
  // again. The node stays visible.
  if (count == 0) {
    StopAni(FALSE);
    return;
  }
  const auto total = static_cast<LONG>(animate->m_vctFrames.size());
  // A single frame gives nothing to step through, so no action is started.
  if (total < 2) return;
  // A step below 1 would never reach the end of the frames.
  const LONG stride = step < 1 ? 1 : step;
  auto steps = [&](LONG first) {
    std::vector<engine::Action*> list;
    for (LONG i = first; i < total; i += stride) {
      // Each frame's own wait comes before that frame is shown, counted in sixtieths of a second:
      // a wait time of 30 lasts half a second. With 5 frames and a stride of 2, the list from 0
      // shows 0, 2 and 4.
      list.push_back(engine::Wait::create(static_cast<float>(animate->m_vctFrames[i]->m_nWaitTime) / 60));
      list.push_back(GoFrameAction::create(i, mute != FALSE));
    }
    return list;
  };
  engine::Action* action = nullptr;
  // A negative count loops over the list from frame 0, whichever frame is on show, and has no end
  // step.
  if (count < 0) {
    action = engine::RepeatForever::create(engine::Sequence::create(steps(0)));
  } else {
    const LONG shown = fromShown ? m_lpAtr->GetAniIndex() : 0;
    GoAniFrame(shown, FALSE, FALSE);
    std::vector<engine::Action*> run;
    // The starting frame is drawn at once, so the repeated part begins one after it. A restart of
    // 4 frames with count 2 and step 1 shows 0, then 1 2 3 1 2 3. Starting on the last frame
    // leaves the list empty, and only the end step runs.
    const std::vector<engine::Action*> frames = steps(shown + 1);
    if (!frames.empty()) run.push_back(engine::Repeat::create(engine::Sequence::create(frames), count));
    // The end step names the action it ends, so that only this run empties
    // the animation slot.
    auto ended = std::make_shared<engine::Action*>(nullptr);
    HGUI self = this;
    run.push_back(engine::CallFunc::createWithNode([ended, self](engine::Node* target) {
      GuiNotifier::sharedGuiNotifier()->SpriteActionFinished(target, self, *ended);
    }));
    // The callback was built before this sequence existed, so the pointer it shares is filled in
    // right after creation and before the action runs.
    action = engine::Sequence::create(run);
    *ended = action;
  }
  node->runAction(action);
  // Recording the action lets StopSlot end this run and lets GoAniFrame see that one is under way.
  m_lpAtr->SetAniAction(action);
}
