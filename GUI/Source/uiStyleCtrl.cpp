/*
 * Gives a widget a nine-slice node and keeps its size from falling below what the slices need.
 * Create makes or empties a node, FromAnimate builds one from a resource's frames, and both finish
 * with Bind, the content size and the back pointer. OnSizing later looks up the resource name that
 * FromAnimate stored to decide whether a minimum applies.
 */
#include "GUI/Source/uiStyleCtrl.h"

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/NineSliceSprite.h"
#include "GUI/Source/Saturate.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(uiStyleCtrl, GUI)

void uiStyleCtrl::Bind(LPCSTR caption, HGUI owner, NineSliceSprite* node) {
  GetAtr()->SetCaption(caption);
  GetAtr()->SetOwner(owner);
  GetAtr()->SetNode(node);
}

BOOL uiStyleCtrl::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void*) {
  NineSliceSprite* node = nullptr;
  if (GetNode()) {
    node = dynamic_cast<NineSliceSprite*>(GetNode());
    if (!node) return FALSE;
    // The node is emptied and used again, so the widget keeps its record and its node here.
    DetachAnimate();
  } else {
    node = NineSliceSprite::create(this);
    if (!node) return FALSE;
  }
  Bind(caption, owner, node);
  node->setContentSize({static_cast<float>(w), static_cast<float>(h)});
  node->setUserData(this);
  return TRUE;
}

BOOL uiStyleCtrl::FromAnimate(LPCSTR caption, LPCSTR resource, LONG w, LONG h, HGUI owner, void*) {
  GetAtr()->SetResName(resource);
  NineSliceSprite* node = nullptr;
  if (GetNode()) {
    node = dynamic_cast<NineSliceSprite*>(GetNode());
    if (!node) return FALSE;
    node->initWithResName(this, resource);
  } else {
    node = NineSliceSprite::create(this, resource);
    if (!node) return FALSE;
  }
  Bind(caption, owner, node);
  // Asked after the build, since the minimum belongs to the new pieces. A request of 20 x 200 with
  // a minimum of 32 x 32 gives 32 x 200.
  const engine::Size least = node->getMinSize();
  node->setContentSize({static_cast<float>(std::max(w, TruncateToLong(least.width))),
                        static_cast<float>(std::max(h, TruncateToLong(least.height)))});
  node->setUserData(this);
  return TRUE;
}

BOOL uiStyleCtrl::OnSizing(LONG& w, LONG& h) {
  if (!CResMgr::instance()->getAnimate(GetAtr()->GetResName())) return FALSE;
  auto* node = dynamic_cast<NineSliceSprite*>(GetNode());
  if (!node) return FALSE;
  const engine::Size least = node->getMinSize();
  const Size current = GetSize();
  // A kept side is not compared with the minimum. With a current size of 300 x 200 and a minimum
  // of 32 x 32, the request (0, 10) becomes (300, 32).
  w = w == 0 ? TruncateToLong(current.cx) : std::max(w, TruncateToLong(least.width));
  h = h == 0 ? TruncateToLong(current.cy) : std::max(h, TruncateToLong(least.height));
  return TRUE;
}

NineSliceSprite* uiStyleCtrl::Slices(const char* operation) const {
  if (!HasNode(operation)) return nullptr;
  return dynamic_cast<NineSliceSprite*>(GetNode());
}

BOOL uiStyleCtrl::SetVertical(BOOL vertical) {
  NineSliceSprite* node = Slices("SetVertical");
  if (!node) return FALSE;
  // Any non-zero BOOL counts as on.
  node->setVertical(vertical != FALSE);
  return TRUE;
}

BOOL uiStyleCtrl::IsVertical() {
  const NineSliceSprite* node = Slices("IsVertical");
  return node && node->getVertical() ? TRUE : FALSE;
}
