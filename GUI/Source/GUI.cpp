/*
 * Runs the common part of widget behaviour: making sprite nodes, supplying default hooks, playing
 * sound, showing, hiding and drawing, and sending commands. State lives in the attribute record
 * made with each widget, and the methods read or change it there or act on the engine node it
 * holds. The creation methods narrow down to a sprite lookup followed by Bind, which links record,
 * node and widget, so node operations work only after one of them has succeeded. Showing and
 * hiding go through SetRender, which plays the in or out animation and uses SetVisible to change
 * the node and tell parent and owner. Drawing arrives through the render hooks, which pass the
 * work to the hooks object in the record, if there is one.
 */
#include "GUI/Source/GUI.h"

#include "GUI/Source/CBMTextSprite.h"
#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/HandleRegistry.h"
#include "GUI/Source/WidgetRenderHooks.h"
#include "GUI/Source/WidgetSprite.h"

#include "platform/engine/core/Action.h"
#include "platform/engine/media/AudioEngine.h"
#include "platform/engine/core/ColorNode.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"

#include <cmath>
#include <cstring>
#include <limits>

// The last initializer is the record's own address, which is valid because a static object has its
// address before it is initialised.
RuntimeClassInfo GUI::classGUI = {"GUI", sizeof(GUI), &GUI::classGUI};

// The record receives the widget while only its GUI part exists, so a virtual call made through
// that pointer during construction would reach GUI's version and not a subclass's.
GUI::GUI() : m_lpAtr(new CGAtr(this)) {}

// The accessors use the record without a null check, so it has to live until this last step, after
// subclass destructors have finished.
GUI::~GUI() { delete m_lpAtr; }

RuntimeClassInfo* GUI::GetRuntimeClassInfo() const { return &classGUI; }

HGUI GUI::FromHandle(UINT handle) { return HandleRegistry::Find<GUI>(handle); }

bool GUI::HasNode(const char* operation) const {
  if (GetNode()) return true;
  engine::Log::print("GUI: %s without node: %s", operation, GetCaption());
  return false;
}

// Creation ------------------------------------------------------------------

WidgetSprite* GUI::TakeSprite(const std::shared_ptr<engine::Texture2D>& texture,
                              const engine::Rect& rect) const {
  // An existing node is reused, so its place in the engine tree stays. If the cast fails, null
  // goes back and that node has not been touched.
  if (engine::Node* node = GetNode()) {
    auto* sprite = dynamic_cast<WidgetSprite*>(node);
    if (sprite) sprite->initWithTexture(texture, rect);
    return sprite;
  }
  // The new sprite is not linked to the widget yet; that happens only when the caller goes on to
  // Bind.
  WidgetSprite* sprite = WidgetSprite::create();
  if (sprite) sprite->initWithTexture(texture, rect);
  return sprite;
}

void GUI::Bind(LPCSTR caption, HGUI owner, engine::Node* node) {
  m_lpAtr->SetCaption(caption);
  m_lpAtr->SetOwner(owner);
  m_lpAtr->SetNode(node);
  // This is the way back from node to widget. The node is used unchecked, so callers must reject a
  // null sprite before calling Bind.
  node->setUserData(this);
}

BOOL GUI::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void*) {
  WidgetSprite* sprite = TakeSprite(nullptr, {});
  if (!sprite) return FALSE;
  Bind(caption, owner, sprite);
  // The size is set after the sprite's initialisation, because the empty rectangle given there
  // carries no size of its own.
  sprite->setContentSize({static_cast<float>(w), static_cast<float>(h)});
  return TRUE;
}

BOOL GUI::FromAnimate(LPCSTR caption, LPCSTR key, LONG w, LONG h, HGUI owner, void*) {
  return FromFrame(caption, key, 0, w, h, owner);
}

BOOL GUI::FromAnimateEx(LPCSTR caption, LPCSTR key, UINT frame, UINT, LONG w, LONG h, HGUI owner,
                        void*) {
  return FromFrame(caption, key, frame, w, h, owner);
}

BOOL GUI::FromFrame(LPCSTR caption, LPCSTR key, UINT frame, LONG w, LONG h, HGUI owner) {
  if (!key) return FALSE;
  CResMgr* res = CResMgr::instance();
  const AniFrame* record = res->getAniFrame(key, static_cast<int>(frame));
  // A missing frame record makes the path null, so the single test below covers an unknown
  // animation, a missing frame and a missing texture path.
  const char* path = record ? res->getTexPath(record->m_strTexture) : nullptr;
  if (!path) return FALSE;
  // TakeSprite would refuse this node too, but testing first avoids loading a texture that could
  // not be used.
  if (GetNode() && !dynamic_cast<WidgetSprite*>(GetNode())) return FALSE;
  std::shared_ptr<engine::Texture2D> texture = CResMgr::loadTexture(path);
  if (!texture) return FALSE;
  WidgetSprite* sprite = TakeSprite(texture, GuiBridge::getRect(record->m_rcTexture));
  if (!sprite) return FALSE;
  // The name is stored only once nothing can fail any more, so a failed call keeps the old
  // resource name.
  m_lpAtr->SetResName(key);
  Bind(caption, owner, sprite);
  // One nonzero value is enough for both to be applied: (100, 0) gives a width of 100 and a height
  // of 0, not the frame's height.
  if (w != 0 || h != 0) sprite->setContentSize({static_cast<float>(w), static_cast<float>(h)});
  // Only the low eight bits count: 255 stays 255, while 256 becomes 0.
  sprite->setOpacity(static_cast<BYTE>(record->m_nAlpha & 0xFF));
  sprite->setScaleX(record->m_fScaleX);
  sprite->setScaleY(record->m_fScaleY);
  return TRUE;
}

BOOL GUI::FromTexture(LPCSTR caption, LPCSTR key, LONG x, LONG y, LONG w, LONG h, HGUI owner,
                      void*) {
  const char* path = key ? CResMgr::instance()->getTexPath(key) : nullptr;
  if (!path) return FALSE;
  const engine::Rect rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                          static_cast<float>(h));
  // Passing the address of a local is fine here, since FromFile reads the rectangle only during
  // the call.
  if (!FromFile(caption, path, &rect, owner)) return FALSE;
  m_lpAtr->SetResName(key);
  return TRUE;
}

BOOL GUI::FromTexture(LPCSTR caption, LPCSTR key, HGUI owner, void*) {
  const char* path = key ? CResMgr::instance()->getTexPath(key) : nullptr;
  // The null rectangle asks FromFile for the whole texture.
  if (!path || !FromFile(caption, path, nullptr, owner)) return FALSE;
  m_lpAtr->SetResName(key);
  return TRUE;
}

BOOL GUI::FromTextureEx(LPCSTR caption, LPCSTR name, LONG x, LONG y, LONG w, LONG h, HGUI owner,
                        void*) {
  if (!name) return FALSE;
  const engine::Rect rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                          static_cast<float>(h));
  return FromFile(caption, GetWritablePath(name), &rect, owner);
}

BOOL GUI::FromTextureEx(LPCSTR caption, LPCSTR name, HGUI owner, void*) {
  if (!name) return FALSE;
  return FromFile(caption, GetWritablePath(name), nullptr, owner);
}

BOOL GUI::FromFile(LPCSTR caption, const std::string& path, const engine::Rect* rect, HGUI owner) {
  if (GetNode() && !dynamic_cast<WidgetSprite*>(GetNode())) return FALSE;
  std::shared_ptr<engine::Texture2D> texture = CResMgr::loadTexture(path);
  if (!texture) return FALSE;
  // Without a rectangle the sprite covers the full pixel size, so a 64 by 32 image gives (0, 0,
  // 64, 32).
  const engine::Rect whole(0, 0, static_cast<float>(texture->pixelsWide()),
                           static_cast<float>(texture->pixelsHigh()));
  WidgetSprite* sprite = TakeSprite(texture, rect ? *rect : whole);
  if (!sprite) return FALSE;
  Bind(caption, owner, sprite);
  return TRUE;
}

// Default hooks -------------------------------------------------------------

UINT GUI::OnNotifyEvent(UINT, UINT, DWORD) { return 0; }
BOOL GUI::OnCreate(LONG, LONG) { return TRUE; }
BOOL GUI::OnAttachChild(HGUI, FLOAT, FLOAT) { return TRUE; }
BOOL GUI::OnUpdate(FLOAT) { return TRUE; }

void GUI::OnBeforeRender(FLOAT, FLOAT, FLOAT, FLOAT) {
  // An override that does not call this version also skips the hooks object's step; the same holds
  // for OnRender and OnAfterRender.
  if (auto* hooks = m_lpAtr->GetRenderHooks()) hooks->BeforeRender();
}

BOOL GUI::OnRender(FLOAT, FLOAT, FLOAT, FLOAT) {
  Render();
  return TRUE;
}

void GUI::OnAfterRender(FLOAT, FLOAT, FLOAT, FLOAT) {
  if (auto* hooks = m_lpAtr->GetRenderHooks()) hooks->AfterRender();
}

BOOL GUI::OnMoving(FLOAT&, FLOAT&) { return FALSE; }
BOOL GUI::OnSizing(LONG&, LONG&) { return FALSE; }
void GUI::OnMove(FLOAT, FLOAT) {}
void GUI::OnSize(LONG, LONG) {}
void GUI::OnShow(BOOL) {}
void GUI::OnChildShow(HGUI, BOOL) {}
void GUI::OnCapture(BOOL) {}
void GUI::OnRemove(BOOL) {}
void GUI::OnFocusStatus(UINT, BOOL) {}
void GUI::OnAutoMoveFinish() {}
void GUI::OnAniPlayFinish() {}
void GUI::OnCursorEnter() {}
void GUI::OnCursorLeave() {}
void GUI::OnCursorDown(UINT, FLOAT, FLOAT) {}
void GUI::OnCursorUp(UINT, FLOAT, FLOAT) {}
void GUI::OnCursorRelease(UINT, FLOAT, FLOAT) {}
void GUI::OnMouseEnter() {}
void GUI::OnMouseLeave() {}
void GUI::OnMouseMove(FLOAT, FLOAT) {}
void GUI::OnToucheMove(const Point&, const Point&) {}
void GUI::OnMouseLButton(FLOAT, FLOAT, UINT) {}
void GUI::OnDragTest(Point*, const Point&) {}
void GUI::OnDragging() {}
void GUI::OnDragDrop() {}
void GUI::OnGoAniFrame(LONG, LONG) {}
void GUI::OnDetachAnimate() {}
void GUI::OnAttachAnimate(LPCSTR, UINT, UINT, BOOL) {}
void GUI::OnAttachTexture(LPCSTR, LONG, LONG, LONG, LONG, FLOAT, FLOAT, BYTE, DWORD, BOOL) {}
void GUI::OnKeyDown(UINT, UINT) {}
void GUI::OnKeyUp(UINT, UINT) {}
void GUI::OnChar(UINT, UINT) {}
void GUI::OnChildDragTest(HGUI, Point*, const Point&) {}
void GUI::OnChildDragging(HGUI) {}
void GUI::OnChildDragDrop(HGUI) {}
UINT GUI::OnChildCommand(HGUI, UINT, UINT, DWORD) { return 0; }
UINT GUI::OnCommand(HGUI, UINT, UINT, DWORD) { return 0; }

void GUI::SetKeyFocus() {
  // The key flag is set before the scene is told. A widget outside any scene keeps the flag but
  // gains no focus.
  SetKeyEnable(TRUE);
  if (CBaseScene* scene = m_lpAtr->GetRootScene()) scene->SetKeyFocus(this);
}
void GUI::SetKeyEnable(BOOL enable) { m_lpAtr->SetKeyEnable(enable); }
BOOL GUI::IsKeyEnable() { return m_lpAtr->IsKeyEnable(); }

// Sound -----------------------------------------------------------------------

UINT GUI::PlayEffect(LPCSTR key, BOOL loop) {
  // A null key never reaches the resource manager; it ends in the same 0 as an unknown one.
  const char* path = key ? CResMgr::instance()->getSndPath(key) : nullptr;
  if (!path) return 0;
  return engine::AudioEngine::shared().playEffect(path, loop != FALSE);
}

UINT GUI::PlayEffectFromPath(LPCSTR path, BOOL loop) {
  if (!path) return 0;
  return engine::AudioEngine::shared().playEffect(path, loop != FALSE);
}

void GUI::StopEffect(UINT id) { engine::AudioEngine::shared().stopEffect(id); }
FLOAT GUI::GetEffectsVolume() { return engine::AudioEngine::shared().effectsVolume(); }
void GUI::SetEffectsVolume(FLOAT volume) { engine::AudioEngine::shared().setEffectsVolume(volume); }
// The comparison is exact, so a volume of 0.01 does not count as silent.
BOOL GUI::IsSilentEffect() { return GetEffectsVolume() == 0 ? TRUE : FALSE; }

void GUI::PlayBackGroundMusic(LPCSTR key, BOOL loop) {
  if (const char* path = key ? CResMgr::instance()->getSndPath(key) : nullptr)
    engine::AudioEngine::shared().playBackgroundMusic(path, loop != FALSE);
}

void GUI::PlayBackGroundMusicFromPath(LPCSTR path, BOOL loop) {
  if (path) engine::AudioEngine::shared().playBackgroundMusic(path, loop != FALSE);
}

void GUI::StopBackGroundMusic() { engine::AudioEngine::shared().stopBackgroundMusic(); }
void GUI::PauseBackGroundMusic() { engine::AudioEngine::shared().pauseBackgroundMusic(); }
void GUI::ResumeBackGroundMusic() { engine::AudioEngine::shared().resumeBackgroundMusic(); }

FLOAT GUI::GetBackgroundMusicVolume() {
  return engine::AudioEngine::shared().backgroundMusicVolume();
}

void GUI::SetBackgroundMusicVolume(FLOAT volume) {
  engine::AudioEngine::shared().setBackgroundMusicVolume(volume);
}

BOOL GUI::IsSilentBackGroundMusic() { return GetBackgroundMusicVolume() == 0 ? TRUE : FALSE; }

// Flags, names and links ------------------------------------------------------

BOOL GUI::SetCapture(BOOL capture) {
  m_lpAtr->SetCapture(capture);
  // The flag is stored first, so the hook already reads the new value from IsCapture. It runs even
  // when the value did not change.
  OnCapture(capture);
  return TRUE;
}

void GUI::SetFilling(BOOL filling) {
  if (m_lpAtr->IsFilling() != filling) m_lpAtr->SetFilling(filling);
}

BOOL GUI::CancelDragging() {
  if (CGAtr::ms_lpDrag != this) return FALSE;
  HGUI parent = GetParent();
  if (!parent) return TRUE;
  m_lpAtr->SetDragging(FALSE);
  // Both hooks run with the dragging flag cleared but ms_lpDrag still naming this widget, so a
  // SetDragging on another widget from inside them is refused.
  OnDragDrop();
  parent->OnChildDragDrop(this);
  CGAtr::ms_lpDrag = nullptr;
  return TRUE;
}

LPCSTR GUI::SetCaption(LPCSTR caption) {
  m_lpAtr->SetCaption(caption);
  // The pointer refers to the string in the record, so it should not be kept across a later
  // caption change.
  return GetCaption();
}

LONG GUI::SetUserData(LONG data) {
  m_lpAtr->SetUserData(data);
  return data;
}

HGUI GUI::SetOwner(HGUI owner) {
  m_lpAtr->SetOwner(owner);
  return owner;
}

// Visibility and rendering ----------------------------------------------------

BOOL GUI::SetVisible(BOOL visible) {
  if (!HasNode("SetVisible")) return FALSE;
  // The node changes before anyone is told, so the hooks see the new state from IsVisible. There
  // is no test for an unchanged value: showing a visible widget reports again.
  GetNode()->setVisible(visible != FALSE);
  OnShow(visible);
  if (HGUI parent = GetParent()) parent->OnChildShow(this, visible);
  if (IsNotifyInVisible()) SendChildCommand(GUICMD_VISIBLE, visible ? 1 : 0, 0);
  return TRUE;
}

BOOL GUI::IsVisible() const {
  if (!HasNode("IsVisible")) return FALSE;
  return GetNode()->isVisible() ? TRUE : FALSE;
}

BOOL GUI::SetAlpha(BYTE alpha, BOOL withChildren) {
  if (!HasNode("SetAlpha")) return FALSE;
  // Text sprites are tested first, so withChildren makes no difference for them.
  if (auto* text = dynamic_cast<CBMTextSprite*>(GetNode())) {
    text->setOpacity(alpha);
    return TRUE;
  }
  if (withChildren) {
    // This path answers TRUE even when the node itself has no opacity.
    GuiBridge::fadeWithChild(GetNode(), alpha);
    return TRUE;
  }
  auto* tinted = dynamic_cast<engine::ColorNode*>(GetNode());
  if (!tinted) return FALSE;
  tinted->setOpacity(alpha);
  return TRUE;
}

BYTE GUI::GetAlpha() const {
  if (!HasNode("GetAlpha")) return 255;
  const auto* tinted = dynamic_cast<const engine::ColorNode*>(GetNode());
  return tinted ? tinted->getOpacity() : 255;
}

BOOL GUI::SetRender(BOOL show) {
  if (!HasNode("SetRender")) return FALSE;
  // Three cases follow: a hidden widget, a visible one to hide, and a visible one to show again,
  // perhaps while its out animation still runs.
  if (!IsVisible()) {
    if (!show) return FALSE;
    // The node must be visible before the in animation starts, or its steps would not be seen.
    SetVisible(TRUE);
    if (GUIAnimation* in = m_lpAtr->GetInAnimationPtr()) {
      m_lpAtr->SetInAction(RunAnimation(in));
    } else {
      // Without an in animation nothing else would bring back the opacity, which an earlier fade
      // may have left low.
      SetAlpha(255, FALSE);
    }
    return TRUE;
  }
  if (!show) {
    // The in animation is driven to its end first, so the out animation starts from finished
    // values and the two do not work on the node together.
    if (m_lpAtr->GetInAnimationPtr()) FinishAnimation(m_lpAtr->GetInAction());
    m_lpAtr->SetInAction(nullptr);
    if (GUIAnimation* out = m_lpAtr->GetOutAnimationPtr()) {
      // The widget stays visible here so that the out animation can be seen; only the branch
      // without one hides it at once.
      m_lpAtr->SetOutAction(RunAnimation(out));
    } else {
      SetVisible(FALSE);
    }
    return TRUE;
  }
  // Finishing the out animation runs its end report, which may change the node. Visibility and
  // opacity are therefore set after it, and the in animation starts last.
  FinishAnimation(m_lpAtr->GetOutAction());
  m_lpAtr->SetOutAction(nullptr);
  SetVisible(TRUE);
  SetAlpha(255, FALSE);
  if (GUIAnimation* in = m_lpAtr->GetInAnimationPtr()) m_lpAtr->SetInAction(RunAnimation(in));
  return TRUE;
}

engine::Action* GUI::RunAnimation(GUIAnimation* animation) {
  engine::Action* action = animation->CreateAnimation(this, 0);
  // The node is used unchecked because SetRender has already tested it. A null action is passed
  // on, and FinishAnimation ignores it.
  if (action) GetNode()->runAction(action);
  return action;
}

void GUI::FinishAnimation(engine::Action* action) {
  // One step of the largest finite float reaches the end values and runs
  // the end report at once.
  if (action) action->step(std::numeric_limits<float>::max());
}

BOOL GUI::SetInAnimation(GUIAnimation* animation) {
  // Only the pointer is stored; nothing plays until SetRender. Null removes the animation, and
  // showing then falls back to full opacity.
  m_lpAtr->SetInAnimationPtr(animation);
  return TRUE;
}

BOOL GUI::SetOutAnimation(GUIAnimation* animation) {
  m_lpAtr->SetOutAnimationPtr(animation);
  return TRUE;
}

void GUI::Render() {
  if (auto* hooks = m_lpAtr->GetRenderHooks()) hooks->Render();
}

void GUI::RenderChilds() {
  if (auto* hooks = m_lpAtr->GetRenderHooks()) hooks->RenderChilds();
}

BOOL GUI::SetClipBound(LPRect rect) {
  if (!rect) {
    engine::Renderer::instance().disableScissor();
    return TRUE;
  }
  // Edges become a position and a size: left 10 and right 110 give x 10 and width 100.
  return SetClipBound(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

BOOL GUI::SetClipBound(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
  const float height = engine::Director::getInstance().getWindowSize().height;
  // The scissor rectangle counts y from the bottom of the window. With a height of 600, y 50 and h
  // 100 give 600 - 150 = 450.
  engine::Renderer::instance().enableScissor({x, height - (y + h), w, h});
  return TRUE;
}

BOOL GUI::ShootToLocal(LPCSTR name, IMAGE_TYPE type) {
  if (!name || !HasNode("ShootToLocal")) return FALSE;
  engine::Node* node = GetNode();
  const engine::Size size = node->getContentSize();
  const float sx = node->getScaleX(), sy = node->getScaleY();
  // The casts drop fractions, so a width of 33 at scale 1.5 gives 49 pixels, not 49.5.
  engine::RenderTexture* picture = engine::RenderTexture::create(
      static_cast<int>(size.width * sx), static_cast<int>(size.height * sy));
  if (!picture) return FALSE;
  const engine::Vec2 kept = node->getPosition();
  // Half the scaled size centres a node anchored at its middle: 200 by 100 at scale 2 moves to
  // (200, 100) in a 400 by 200 picture.
  node->setPosition({size.width / 2 * sx, size.height / 2 * sy});
  picture->begin();
  node->visit();
  picture->end();
  // The position goes back before saving, so a failed save does not leave the widget displaced.
  node->setPosition(kept);
  // Every type other than IMAGE_TYPE_PNG gets the .jpg ending.
  const std::string file = std::string(name) + (type == IMAGE_TYPE_PNG ? ".png" : ".jpg");
  return picture->saveToFile(file) ? TRUE : FALSE;
}

// Child tree --------------------------------------------------------------------

BOOL GUI::BringToTop() {
  HGUI parent = GetParent();
  // The order belongs to the parent's record, so a widget cannot move itself without one.
  return parent ? parent->GetAtr()->BringChildToTop(this) : FALSE;
}

BOOL GUI::BringToBottom() {
  HGUI parent = GetParent();
  return parent ? parent->GetAtr()->BringChildToBottom(this) : FALSE;
}

BOOL GUI::BringToPre(HGUI sibling) {
  HGUI parent = GetParent();
  return parent ? parent->GetAtr()->BringChildToIndex(this, sibling) : FALSE;
}

// Commands ----------------------------------------------------------------------

UINT GUI::SendChildCommand(UINT cmd, UINT w, DWORD l) {
  HGUI owner = GetOwner();
  // The receiver is the owner, which need not be the parent. Having no owner answers 1, while the
  // default OnChildCommand answers 0.
  return owner ? owner->OnChildCommand(this, cmd, w, l) : TRUE;
}

UINT GUI::SendNotifyEvent(UINT event, UINT w, DWORD l) {
  HGUI owner = GetOwner();
  return owner ? owner->OnNotifyEvent(event, w, l) : TRUE;
}

UINT GUI::SendCommand(HGUI target, UINT cmd, UINT w, DWORD l) {
  return target ? target->OnCommand(this, cmd, w, l) : TRUE;
}

UINT GUI::PostCommand(HGUI target, UINT cmd, UINT w, DWORD l) {
  // Nothing is queued: the target's OnCommand has already run when this returns.
  return SendCommand(target, cmd, w, l);
}

// Kind and hit tests --------------------------------------------------------------

namespace {

bool sameName(const RuntimeClassInfo* a, const RuntimeClassInfo* b) {
  // Classes are compared by the text of their names, so two separate records with equal names
  // count as one class. A null record matches nothing.
  return a && b && std::strcmp(a->GetClassName(), b->GetClassName()) == 0;
}

}  // namespace

BOOL GUI::TestClassInfo(const RuntimeClassInfo* info) const {
  return sameName(info, GetRuntimeClassInfo()) ? TRUE : FALSE;
}

BOOL GUI::TestKindOf(const RuntimeClassInfo* info) const {
  const RuntimeClassInfo* own = GetRuntimeClassInfo();
  // The conditional applies to the whole "or", since || binds tighter than ?:. A missing base
  // record is harmless because sameName accepts null.
  return sameName(info, own) || sameName(info, own->GetBaseClassInfo()) ? TRUE : FALSE;
}

BOOL GUI::TestAncestorOf(HGUI ancestor) const {
  // The climb starts at the parent, so a widget is not its own ancestor, and a null argument gives
  // FALSE because the loop ends before comparing null.
  for (HGUI p = GetParent(); p; p = p->GetParent())
    if (p == ancestor) return TRUE;
  return FALSE;
}

BOOL GUI::TestPointIn(FLOAT x, FLOAT y) const {
  if (!HasNode("TestPointIn")) return FALSE;
  return GuiBridge::IsMyTouch(GetNode(), engine::Vec2(x, y));
}

BOOL GUI::TestRectOverlap(LPRect rect) const {
  // The rectangle is tested first, so a null one returns without writing a log line.
  if (!rect || !HasNode("TestRectOverlap")) return FALSE;
  // The rectangle is handed over as two opposite corners, top-left and bottom-right, not as a
  // position and a size.
  return GuiBridge::IsMyTouch(GetNode(), engine::Vec2(rect->left, rect->top),
                              engine::Vec2(rect->right, rect->bottom));
}
