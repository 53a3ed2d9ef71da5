#pragma once
// The engine node of a nine-slice widget: the engine's nine-slice sprite
// with its pieces taken from the frames of a frame-animation resource
// instead of cut by insets. 1, 2, 3, 4, 8 or 9 frames, all on the texture
// of frame 0, each frame one piece:
//
//   1   one piece stretched both ways
//   2   left | right               (vertical: top / bottom)
//   3   left | middle | right      (vertical: top / middle / bottom)
//   4   0 1 / 2 3
//   8   0 1 2 / 3 . 4 / 5 6 7      (no centre)
//   9   0 1 2 / 3 4 5 / 6 7 8
//
// Corners keep their size, edges stretch along, centres both ways. The
// frame animation is read again from the resource manager at every
// rebuild, minimum-size query and layout, by the resource name of the
// node's widget.
//
//   NineSliceSprite* panel = NineSliceSprite::create(widget, "UI.Panel");
//   panel->setContentSize({200, 80});        // laid out at the next visit
//
// The node owns its widget: destroying the node detaches the widget's
// record and deletes the widget. Main thread only.

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/render/NineSlice.h"
#include "platform/engine/core/RefArray.h"
#include "platform/engine/render/Sprite.h"

#include <memory>

struct Animate;

class NineSliceSprite : public engine::NineSlice {
 public:
  // Initialised from the resource, with the widget as user data; null when
  // initWithResName fails.
  static NineSliceSprite* create(HGUI widget, LPCSTR resource);
  // Empty, with the widget as user data.
  static NineSliceSprite* create(HGUI widget);
  // Empty, without widget (the edit box's background).
  static NineSliceSprite* create();

  ~NineSliceSprite() override;

  // Anchor at the centre, as every widget node.
  [[nodiscard]] bool init() override;

  // Builds the pieces from the frame animation: FALSE for an unknown
  // animation, a frame count other than 1, 2, 3, 4, 8 or 9, or no texture
  // file for frame 0. The widget becomes the user data.
  [[nodiscard]] virtual BOOL initWithResName(HGUI widget, LPCSTR resource);

  // The rebuild: one piece per frame of the widget's animation on the
  // batch's texture; the rectangle's size becomes the natural, preferred
  // and content size. False without widget or animation.
  bool updateWithBatchNode(engine::SpriteBatchNode* batch, const engine::Rect& rect,
                           const engine::Rect& insets) override;

  // Lays the pieces out when the size changed, then draws as a plain node.
  void visit() override;

  // The smallest size that shows every corner and edge whole; zero without
  // widget or animation.
  engine::Size getMinSize() const;
  // Drops every piece; the node draws nothing until the next rebuild.
  void releaseSprites();
  // The flag applies at the next layout and minimum-size query.
  void setVertical(bool vertical) { m_bVertical = vertical; }
  bool getVertical() const { return m_bVertical; }
  engine::SpriteBatchNode* getBatchNode() const { return engine::NineSlice::getBatchNode(); }
  // The pieces in frame order; null when there are none.
  const engine::RefArray<engine::Sprite>* getSprites() const { return m_pSprites.get(); }

  HGUI GetWidget() const { return static_cast<HGUI>(getUserData()); }

 private:
  // The frame animation of the widget's resource name, or null.
  const Animate* frames() const;
  void layoutFrames();

  std::unique_ptr<engine::RefArray<engine::Sprite>> m_pSprites;
  bool m_bVertical = false;
};
