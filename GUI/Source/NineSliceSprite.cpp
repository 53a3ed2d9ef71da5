/*
 * Draws a resource animation's frames as the pieces of a stretchable panel: corners keep their
 * size while edges and centre fill the rest. The widget sits in the node's user data and names the
 * resource, so it has to be set before pieces can be built or measured. Building cuts one sprite
 * per frame into a batch; visit places them when the positions are marked dirty. The node owns its
 * widget and deletes it in its destructor.
 */
#include "GUI/Source/NineSliceSprite.h"

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiBridge.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/render/SpriteBatchNode.h"

#include <algorithm>

namespace {

// The piece counts that getMinSize and layoutFrames have a layout for. A resource with another
// number of frames is refused at creation.
bool isPieceCount(std::size_t count) {
  return count == 1 || count == 2 || count == 3 || count == 4 || count == 8 || count == 9;
}

// The stretch that makes a piece of the given length cover the room.
float stretch(float room, float length) { return length > 0 ? room / length : 0; }

}  // namespace

NineSliceSprite* NineSliceSprite::create(HGUI widget, LPCSTR resource) {
  auto* node = new NineSliceSprite();
  if (!node->init() || !node->initWithResName(widget, resource)) {
    // The destructor deletes the widget found in the user data. Clearing it first leaves the
    // widget with the caller when creation fails.
    node->setUserData(nullptr);
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

NineSliceSprite* NineSliceSprite::create(HGUI widget) {
  NineSliceSprite* node = create();
  if (node) node->setUserData(widget);
  return node;
}

NineSliceSprite* NineSliceSprite::create() { return engine::create<NineSliceSprite>(); }

NineSliceSprite::~NineSliceSprite() {
  releaseSprites();
  if (HGUI widget = GetWidget()) {
    // Cleared before the widget is deleted, so nothing reached from its destructor finds the dying
    // widget through this node.
    setUserData(nullptr);
    widget->GetAtr()->RemoveGui();
    delete widget;
  }
}

bool NineSliceSprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  return engine::NineSlice::init();
}

// Looks the frames up anew by the resource name in the widget's record, not by the name given to
// initWithResName. Null without a widget or when the name is unknown.
const Animate* NineSliceSprite::frames() const {
  HGUI widget = GetWidget();
  return widget ? CResMgr::instance()->getAnimate(widget->GetAtr()->GetResName()) : nullptr;
}

BOOL NineSliceSprite::initWithResName(HGUI widget, LPCSTR resource) {
  CResMgr* res = CResMgr::instance();
  const Animate* animation = resource ? res->getAnimate(resource) : nullptr;
  if (!animation || !isPieceCount(animation->m_vctFrames.size())) return FALSE;
  // The first frame's texture serves the whole batch, so all frames of the resource must lie in
  // that one texture.
  const char* path = res->getTexPath(animation->m_vctFrames.front()->m_strTexture);
  if (!path) return FALSE;
  // Must come before the pieces are built, since frames() reaches the resource through the widget.
  setUserData(widget);
  engine::SpriteBatchNode* batch =
      engine::SpriteBatchNode::create(path, animation->m_vctFrames.size());
  if (!batch) return FALSE;
  return initWithBatchNode(batch, {0, 0, animation->m_szSize.cx, animation->m_szSize.cy}, {})
             ? TRUE
             : FALSE;
}

bool NineSliceSprite::updateWithBatchNode(engine::SpriteBatchNode* batch, const engine::Rect& rect,
                                          const engine::Rect& insets) {
  const Animate* animation = frames();
  if (!animation || !batch) return false;
  // Read before the rebuild and given back at the end, as new sprites start with their own default
  // tint and opacity.
  const std::uint8_t opacity = getOpacity();
  const engine::Color3B color = getColor();
  removeAllChildren();
  releaseSprites();
  setBatchNode(batch);
  batch->removeAllChildren();
  setNaturalSize(rect.size);
  setPreferredSize(rect.size);
  setInsets(insets);
  m_pSprites = std::make_unique<engine::RefArray<engine::Sprite>>();
  for (const auto& frame : animation->m_vctFrames) {
    engine::Sprite* piece =
        engine::Sprite::createWithTexture(batch->getTexture(), GuiBridge::getRect(frame->m_rcTexture));
    if (!piece) continue;
    batch->addChild(piece);
    // layoutFrames positions pieces by their bottom-left corner, which needs this anchor.
    piece->setAnchorPoint({0, 0});
    m_pSprites->push_back(piece);
  }
  setContentSize(rect.size);
  addChild(batch);
  // True only on a rebuild; on the first build there is no earlier look to restore.
  if (arePiecesMade()) {
    setOpacity(opacity);
    setColor(color);
  }
  setPiecesMade(true);
  return true;
}

void NineSliceSprite::releaseSprites() {
  if (!m_pSprites) return;
  for (engine::Sprite* piece : *m_pSprites) piece->removeFromParent();
  m_pSprites.reset();
}

// The size at which no piece is stretched, summed along the first row and the left column. Pieces
// are numbered row by row from the top left. With eight there is no centre, so the left column is
// 0, 3, 5; with nine it is 0, 3, 6.
engine::Size NineSliceSprite::getMinSize() const {
  const Animate* animation = frames();
  if (!animation) return {};
  const auto& f = animation->m_vctFrames;
  auto w = [&f](std::size_t i) { return f[i]->m_rcTexture.width(); };
  auto h = [&f](std::size_t i) { return f[i]->m_rcTexture.height(); };
  switch (f.size()) {
    case 1: return {w(0), h(0)};
    case 2: return m_bVertical ? engine::Size(w(0), h(0) + h(1)) : engine::Size(w(0) + w(1), h(0));
    case 3:
      return m_bVertical ? engine::Size(w(0), h(0) + h(1) + h(2))
                         : engine::Size(w(0) + w(1) + w(2), h(0));
    case 4: return {w(0) + w(1), h(0) + h(2)};
    case 8: return {w(0) + w(1) + w(2), h(0) + h(3) + h(5)};
    case 9: return {w(0) + w(1) + w(2), h(0) + h(3) + h(6)};
    default: return {};
  }
}

void NineSliceSprite::visit() {
  if (isPositionsDirty()) {
    layoutFrames();
    setPositionsDirty(false);
  }
  // Calls Node's visit directly, going past the one of the immediate base NineSlice.
  engine::Node::visit();
}

// Spreads the pieces over the content size. The y axis points up, so the top row sits at H minus
// its height and the bottom row at 0. Piece 0 sets the width of the left column and the height of
// the top row for the others.
void NineSliceSprite::layoutFrames() {
  if (!m_pSprites) return;
  const engine::RefArray<engine::Sprite>& p = *m_pSprites;
  auto w = [&p](std::size_t i) { return p[i]->getContentSize().width; };
  auto h = [&p](std::size_t i) { return p[i]->getContentSize().height; };
  // Places piece i with its bottom-left corner at (x, y) and the scales.
  auto put = [&p](std::size_t i, float x, float y, float sx, float sy) {
    p[i]->setPosition({x, y});
    p[i]->setScaleX(sx);
    p[i]->setScaleY(sy);
  };
  const float W = getContentSize().width, H = getContentSize().height;
  switch (p.size()) {
    case 1:
      put(0, 0, 0, stretch(W, w(0)), stretch(H, h(0)));
      break;
    case 2:
      // The top piece keeps its height and the lower one fills the rest. With H 100 and heights 30
      // and 35, piece 0 sits at y 70 and piece 1 is scaled by 70 / 35 = 2.
      if (m_bVertical) {
        put(0, 0, H - h(0), stretch(W, w(0)), 1);
        put(1, 0, 0, stretch(W, w(1)), stretch(H - h(0), h(1)));
      } else {
        put(0, 0, 0, 1, stretch(H, h(0)));
        put(1, w(0), 0, stretch(W - w(0), w(1)), stretch(H, h(1)));
      }
      break;
    case 3:
      if (m_bVertical) {
        put(0, 0, H - h(0), stretch(W, w(0)), 1);
        put(1, 0, h(2), stretch(W, w(1)), stretch(H - h(0) - h(2), h(1)));
        put(2, 0, 0, stretch(W, w(2)), 1);
      } else {
        // The outer pieces keep their width and the middle takes what remains. With W 120 and
        // widths 10, 30 and 20, the middle is scaled by 90 / 30 = 3 and piece 2 starts at x 100.
        put(0, 0, 0, 1, stretch(H, h(0)));
        put(1, w(0), 0, stretch(W - w(0) - w(2), w(1)), stretch(H, h(1)));
        put(2, W - w(2), 0, 1, stretch(H, h(2)));
      }
      break;
    case 4: {
      // Only piece 0 keeps its full size here; the right column stretches across and the bottom
      // row stretches down.
      const float sx = stretch(W - w(0), w(1)), sy = stretch(H - h(0), h(2));
      put(0, 0, H - h(0), 1, 1);
      put(1, w(0), H - h(0), sx, 1);
      put(2, 0, 0, 1, sy);
      put(3, w(0), 0, sx, sy);
      break;
    }
    case 8: {
      // Frame without a centre: pieces 3 and 4 are the left and right edges, 5 to 7 the bottom
      // row. With W 200, corners 20 wide and a top edge of 40, sx is 160 / 40 = 4.
      const float sx = stretch(W - w(0) - w(2), w(1)), sy = stretch(H - h(0) - h(5), h(3));
      put(0, 0, H - h(0), 1, 1);
      put(1, w(0), H - h(0), sx, 1);
      put(2, W - w(2), H - h(0), 1, 1);
      put(3, 0, h(5), 1, sy);
      put(4, W - w(2), h(5), 1, sy);
      put(5, 0, 0, 1, 1);
      put(6, w(0), 0, sx, 1);
      put(7, W - w(2), 0, 1, 1);
      break;
    }
    case 9: {
      // The same grid with the centre as piece 4, the only one stretched both ways; the bottom row
      // therefore starts at 6.
      const float sx = stretch(W - w(0) - w(2), w(1)), sy = stretch(H - h(0) - h(6), h(3));
      put(0, 0, H - h(0), 1, 1);
      put(1, w(0), H - h(0), sx, 1);
      put(2, W - w(2), H - h(0), 1, 1);
      put(3, 0, h(6), 1, sy);
      put(4, w(0), h(6), sx, sy);
      put(5, W - w(2), h(6), 1, sy);
      put(6, 0, 0, 1, 1);
      put(7, w(0), 0, sx, 1);
      put(8, W - w(2), 0, 1, 1);
      break;
    }
    default:
      break;
  }
}
