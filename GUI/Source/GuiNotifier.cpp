/*
 * Collects what happens during a frame and passes it on from one place. End callbacks of actions
 * change the widget at once but only queue its command; Step first runs the timers and then
 * empties the queue, so commands queued by the timers go out in the same step. Texture preloads
 * bypass the queue: each finished texture calls its listener directly.
 */
#include "GUI/Source/GuiNotifier.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CTickTimer.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/ISceneAnimation.h"
#include "GUI/Source/NodeWidget.h"

#include "platform/engine/core/Director.h"

#include <algorithm>

GuiNotifier* GuiNotifier::sharedGuiNotifier() {
  static GuiNotifier* notifier = [] {
    auto* made = new GuiNotifier();
    engine::Director::getInstance().getScheduler().scheduleUpdate(
        made, -11, [made](float dt) { made->Step(dt); });
    return made;
  }();
  return notifier;
}

void GuiNotifier::Step(float dt) {
  // A timer's step may list or remove timers, which would invalidate an iteration over the member
  // itself.
  const std::vector<CTickTimer*> timers = m_vctTickTimers;
  for (CTickTimer* timer : timers) timer->Step(dt);
  while (!m_listNotifyMsgs.empty()) {
    // Copied and removed before delivery, because the receiver may queue further commands; those
    // are delivered by this same loop. A receiver that queues a new command on every delivery
    // would keep the loop from ending.
    const _NotifyMsg msg = m_listNotifyMsgs.front();
    m_listNotifyMsgs.pop_front();
    if (HGUI widget = GUI::FromHandle(msg.widget)) widget->SendChildCommand(msg.cmd, msg.w, msg.l);
  }
}

void GuiNotifier::pushTickTimer(CTickTimer* timer) { m_vctTickTimers.push_back(timer); }

void GuiNotifier::eraseTickTimer(CTickTimer* timer) {
  const auto found = std::find(m_vctTickTimers.begin(), m_vctTickTimers.end(), timer);
  if (found != m_vctTickTimers.end()) m_vctTickTimers.erase(found);
}

void GuiNotifier::forgetTickTimer(CTickTimer* timer) { std::erase(m_vctTickTimers, timer); }

void GuiNotifier::pushNotfiyMsg(HGUI widget, UINT cmd, UINT w, DWORD l) {
  // Stores the handle, not the pointer, since the widget may die before the next step. A null
  // widget becomes 0, the handle of no object.
  m_listNotifyMsgs.push_back({widget ? widget->GetHandle() : 0, cmd, w, l});
}

HGUI GuiNotifier::Finish(engine::Node* node, UINT cmd, DWORD l) {
  HGUI widget = NodeWidget(node);
  if (!widget) return nullptr;
  // The command code doubles as the key of the running action, so clearing the entry here lets the
  // receiver of the queued command find the slot free.
  widget->GetAtr()->DelAction(cmd);
  pushNotfiyMsg(widget, cmd, widget->GetHandle(), l);
  return widget;
}

void GuiNotifier::SpriteMoveFinished(engine::Node* node) {
  HGUI widget = NodeWidget(node);
  if (!widget) return;
  widget->GetAtr()->SetMoving(FALSE);
  // The hook runs at once, before Finish drops the move's entry and queues the command, so it
  // comes ahead of the owner's notice.
  widget->OnAutoMoveFinish();
  Finish(node, GUICMD_MOVE_END, 0);
}

void GuiNotifier::SpriteFadeInFinished(engine::Node* node) { Finish(node, GUICMD_FADE_END, 1); }

void GuiNotifier::SpriteFadeOutFinished(engine::Node* node) {
  if (HGUI widget = Finish(node, GUICMD_FADE_END, 0)) widget->SetVisible(FALSE);
}

void GuiNotifier::SpriteFadeOutFinishedNoChangeRender(engine::Node* node) {
  Finish(node, GUICMD_FADE_END, 0);
}
void GuiNotifier::SpriteScaleFinished(engine::Node* node) { Finish(node, GUICMD_SCALE_END, 0); }
void GuiNotifier::SpriteTwiceScaleFinished(engine::Node* node) {
  Finish(node, GUICMD_SCALE_END, 1);
}
void GuiNotifier::SpriteRotateFinished(engine::Node* node) { Finish(node, GUICMD_ROTATE_END, 0); }
void GuiNotifier::SpriteTintFinished(engine::Node* node) { Finish(node, GUICMD_TINT_END, 0); }
void GuiNotifier::SpriteSizeFinished(engine::Node* node) { Finish(node, GUICMD_SIZE_END, 0); }
void GuiNotifier::SpriteBlinkFinished(engine::Node* node) { Finish(node, GUICMD_BLINK_END, 0); }

// The untyped data tells the two kinds of animation apart: the widget's own address marks a frame
// animation, anything else is taken as a GUIAnimation. Whoever builds the sequence must pass one
// of these or null, as the cast checks nothing.
void GuiNotifier::SpriteActionFinished(engine::Node* node, void* data, engine::Action* ended) {
  HGUI widget = NodeWidget(node);
  if (!widget) return;
  CGAtr* record = widget->GetAtr();
  if (record->GetAniAction() && data == widget) {
    record->SetAniAction(nullptr);
    widget->SetVisible(FALSE);
    widget->OnAniPlayFinish();
    pushNotfiyMsg(widget, GUICMD_FRAMES_END, widget->GetHandle(), 0);
    return;
  }
  auto* animation = static_cast<GUIAnimation*>(data);
  if (animation && animation == record->GetOutAnimationPtr()) {
    widget->SetVisible(FALSE);
    record->SetOutAction(nullptr);
  }
  if (animation && animation == record->GetInAnimationPtr()) record->SetInAction(nullptr);
  // Compared with the ended action so that an animation started in the meantime keeps its slot.
  if (ended && record->GetAniAction() == ended) record->SetAniAction(nullptr);
  pushNotfiyMsg(widget, GUICMD_KEYFRAME_END, widget->GetHandle(),
                animation ? animation->GetHandle() : 0);
}

void GuiNotifier::SceneInFinished(ISceneAnimation* listener) {
  if (listener) listener->animationFinishCallback(TRUE);
}

void GuiNotifier::SceneOutFinished(ISceneAnimation* listener) {
  if (listener) listener->animationFinishCallback(FALSE);
}

UINT GuiNotifier::StartTextureLoad(int count, ILoadedTextureAsync* listener) {
  // Incremented before use, so the first preload gets 1 and 0 is not handed out at the start.
  m_listTextureLoads.push_back({++m_nLastTextureLoad, count, 0, listener});
  return m_nLastTextureLoad;
}

void GuiNotifier::TextureLoaded(UINT load, const std::shared_ptr<engine::Texture2D>&) {
  const auto found = std::find_if(m_listTextureLoads.begin(), m_listTextureLoads.end(),
                                  [load](const TextureLoad& each) { return each.handle == load; });
  if (found == m_listTextureLoads.end()) return;
  // Read out before the erase, which invalidates found. Erasing ahead of the callback means a
  // listener told 1.0 no longer sees this preload among the pending ones and may start another.
  const int loaded = ++found->loaded;
  const int toLoad = found->toLoad;
  ILoadedTextureAsync* listener = found->listener;
  if (loaded >= toLoad) m_listTextureLoads.erase(found);
  if (!listener) return;
  // With three textures the listener hears 1/3, 2/3 and 1. A preload of none reports 1 at its
  // first end, without dividing by zero.
  const float progress =
      toLoad > 0 ? std::min(1.0f, static_cast<float>(loaded) / static_cast<float>(toLoad)) : 1.0f;
  listener->textureLoadedCallback(progress);
}
