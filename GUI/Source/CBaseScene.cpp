/*
 * Joins one widget tree to an engine layer: init builds the root widget, and touches and frame
 * updates go to it while keys go to the focus widget. The focused, pressed and dragged widgets are
 * static pointers in CGAtr, cleared by each new scene. In notify-control mode a scene registers
 * with the shared control manager in onEnter and withdraws in its destructor. Listeners whose
 * background preload had nothing to load wait in one list for all scenes, emptied by whichever
 * updates next.
 */
#include "GUI/Source/CBaseScene.h"

#include "GUI/Source/CControlManager.h"
#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/GuiNotifier.h"
#include "GUI/Source/ILoadedTextureAsync.h"
#include "GUI/Source/ISceneAnimation.h"

#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/render/TTFLabel.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/actions/Wait.h"

#include <utility>
#include <vector>

BOOL CBaseScene::ms_bNotifyControl = FALSE;

namespace {

// Told 1.0 at the next frame update of any scene, each once and in the
// order asked: the preloads that had nothing to load.
std::vector<ILoadedTextureAsync*> s_vctPendingListeners;

}  // namespace

CBaseScene::CBaseScene() {
  CGAtr::ms_lpFocus = nullptr;
  CGAtr::ms_lpDown = nullptr;
  CGAtr::ms_lpDrag = nullptr;
}

CBaseScene::~CBaseScene() {
  // Cleared only when it is this scene's own hint, since another scene may have put its hint there
  // before this one is destroyed.
  if (CGAtr::ms_lpHint && CGAtr::ms_lpHint == m_lpHint) CGAtr::ms_lpHint = nullptr;
  if (ms_bNotifyControl) {
    CControlManager* controls = CControlManager::sharedControlManager();
    // The same care as for the hint: a scene that entered later may already be the registered one
    // and must stay so.
    if (controls->GetBaseScene() == this) controls->SetBaseScene(nullptr);
  }
}

CBaseScene* CBaseScene::create() { return engine::create<CBaseScene>(); }

bool CBaseScene::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  setKeypadEnabled(true);
  scheduleUpdate(-10);
  const engine::Size window = engine::Director::getInstance().getWindowSize();
  const auto w = static_cast<LONG>(window.width);
  const auto h = static_cast<LONG>(window.height);
  m_lpRootGui = CreateRootGui();
  if (!m_lpRootGui) return false;
  if (!m_lpRootGui->Create("Root", w, h, nullptr, nullptr)) {
    // The root has no place in the scene yet, so it is deleted by hand, and the null pointer keeps
    // later calls from using it.
    delete m_lpRootGui;
    m_lpRootGui = nullptr;
    return false;
  }
  engine::Node* root = m_lpRootGui->GetNode();
  addChild(root, 0);
  root->setPosition({window.width / 2, window.height / 2});
  // Set before OnCreate, so that a root building its widgets there can already reach the scene
  // through its record.
  m_lpRootGui->GetAtr()->SetRootScene(this);
  m_lpRootGui->OnCreate(w, h);
  if (ms_bNotifyControl && !m_lpHint) {
    engine::TTFLabel* label = engine::TTFLabel::create("Hello World", "Thonburi", 16);
    label->setPosition({label->getContentSize().width / 2, window.height - 20});
    addChild(label, 1);
    m_lpHint = label;
  }
  return true;
}

void CBaseScene::controlSuccessCallback(UINT) {}

void CBaseScene::touchesBegan(const engine::Touches& touches) {
  // The control manager hears of the touch before the widget tree does, and only of the first
  // touch in the set.
  if (ms_bNotifyControl && !touches.empty())
    CControlManager::sharedControlManager()->TouchStart(touches.front().getLocationInView());
  GuiBridge::TouchBegan(m_lpRootGui, touches);
}

void CBaseScene::touchesMoved(const engine::Touches& touches) { GuiBridge::TouchMoved(m_lpRootGui, touches); }

void CBaseScene::touchesEnded(const engine::Touches& touches) {
  if (ms_bNotifyControl && !touches.empty())
    CControlManager::sharedControlManager()->TouchEnd(touches.front().getLocationInView());
  GuiBridge::TouchEnded(m_lpRootGui, touches);
}

void CBaseScene::touchesCancelled(const engine::Touches& touches) {
  GuiBridge::TouchCancelled(m_lpRootGui, touches);
}

void CBaseScene::keyDown(int key, int value) {
  if (ms_bNotifyControl) CControlManager::sharedControlManager()->HandleKey(key, value);
  // The focus is looked up by handle after the control manager has run, so a widget destroyed by
  // then is not called.
  if (HGUI focus = GetKeyFocus()) focus->OnKeyDown(static_cast<UINT>(key), static_cast<UINT>(value));
}

void CBaseScene::keyUp(int key, int value) {
  if (HGUI focus = GetKeyFocus()) focus->OnKeyUp(static_cast<UINT>(key), static_cast<UINT>(value));
}

void CBaseScene::keyChar(int code, int value) {
  if (HGUI focus = GetKeyFocus()) focus->OnChar(static_cast<UINT>(code), static_cast<UINT>(value));
}

HGUI CBaseScene::CreateRootGui() { return new GUI(); }

void CBaseScene::onEnter() {
  Layer::onEnter();
  if (ms_bNotifyControl) CControlManager::sharedControlManager()->SetBaseScene(this);
}

void CBaseScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  CGAtr::ms_lpHint = m_lpHint;
  // Only a request: the next update drops the unused textures, once, and clears the flag.
  m_bPurge = TRUE;
}

void CBaseScene::update(float dt) {
  // A listener told may ask for another preload: that one waits for the
  // next update.
  const std::vector<ILoadedTextureAsync*> pending = std::exchange(s_vctPendingListeners, {});
  for (ILoadedTextureAsync* listener : pending) listener->textureLoadedCallback(1.0f);
  if (m_bPurge) {
    m_bPurge = FALSE;
    // Comes after the pending listeners, so textures they take into use when told are already in
    // use here.
    engine::TextureCache::instance().removeUnusedTextures();
  }
  if (m_lpRootGui) m_lpRootGui->GetAtr()->OnUpdate(dt);
}

// Only the handle is kept, with 0 for no focus; GetKeyFocus turns it back into a widget on each
// call.
void CBaseScene::SetKeyFocus(HGUI widget) { m_nKeyFocus = widget ? widget->GetHandle() : 0; }

HGUI CBaseScene::GetKeyFocus() const { return GUI::FromHandle(m_nKeyFocus); }

BOOL CBaseScene::LoadRes(LPCSTR file) {
  if (!file || !*file) return FALSE;
  // TRUE whatever the parse gave: a broken resource file is logged where it
  // is read and the other files still load.
  static_cast<void>(CResMgr::instance()->parseXML(file));
  return TRUE;
}

void CBaseScene::PreloadRes(const std::set<std::string>& keys, ILoadedTextureAsync* listener) {
  CResMgr::instance()->preloadAllTexture(keys, listener);
  // The listener is told before this function returns, so it must be ready for the call when it
  // asks for the preload.
  if (listener) listener->textureLoadedCallback(1.0f);
}

void CBaseScene::PreloadResAsync(const std::set<std::string>& keys, ILoadedTextureAsync* listener) {
  if (!CResMgr::instance()->preloadAllTextureAsync(keys, listener) && listener)
    s_vctPendingListeners.push_back(listener);
}

UINT CBaseScene::AddControlList(const std::list<CONTROL_TYPE>& sequence) {
  // Outside notify-control mode the answer is 0 and the control manager is not touched.
  if (!ms_bNotifyControl) return 0;
  return CControlManager::sharedControlManager()->AddControlList(
      CControlCheck::Sequence(sequence.begin(), sequence.end()));
}

void CBaseScene::RemoveControlList(UINT tag) {
  if (ms_bNotifyControl) CControlManager::sharedControlManager()->RemoveControlList(tag);
}

BOOL CBaseScene::SceneAniTiming(BOOL in, UINT ms, ISceneAnimation* listener) {
  if (!m_lpRootGui || !m_lpRootGui->GetNode()) return FALSE;
  // The extra millisecond keeps the wait above zero: 0 ms still gives 0.001 s.
  const float delay = (static_cast<float>(ms) + 1) / 1000;
  // Both values are captured by copy because the action runs after this call has returned; the
  // listener itself must live until then.
  engine::CallFunc* told = engine::CallFunc::create([in, listener] {
    if (in) {
      GuiNotifier::SceneInFinished(listener);
    } else {
      GuiNotifier::SceneOutFinished(listener);
    }
  });
  m_lpRootGui->GetNode()->runAction(engine::Sequence::create({engine::Wait::create(delay), told}));
  return TRUE;
}

void CBaseScene::menuCloseCallback() { engine::Director::getInstance().end(); }
