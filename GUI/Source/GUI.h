#pragma once
// The base class of every widget. A widget is a thin object: its only data
// is its attribute record (CGAtr), which holds the engine node, the place
// in the widget tree, the flags and the running actions. The virtual
// operations below, in slot order, are the hooks subclasses override; the
// defaults do nothing or accept.
//
//   GUI* panel = new GUI();
//   panel->Create("panel", 300, 200, nullptr, nullptr);  // a WidgetSprite node
//   GUI* ok = new GUI();
//   ok->Create("ok", 100, 40, nullptr, nullptr);
//   panel->AppendChild(ok, 10, 20);       // top-left at (10, 20) of the panel
//   ok->SetReference(panel, HOR_ALIGN::RIGHT_RIGHT, VER_ALIGN::BOTTOM_BOTTOM, {-8, -8});
//   ok->SetVisible(FALSE);
//
// Ownership: the node owns the widget. When the engine destroys a
// WidgetSprite node, the node detaches the record and deletes the widget; a
// new widget whose node is attached nowhere dies with that node when the
// release pool drains. Deleting a widget that still has a node clears the
// node's user data and takes the node out of its parent (CGAtr).
//
// Every operation that touches the node needs the widget to have one
// (made by a creation operation); without a node it writes one log line
// with the caption and answers its failure value. Flags, caption, user
// data, owner, commands and sound work without a node.
//
// Each widget holds a 32-bit handle (HandleRegistry) for its whole life:
// GetHandle(), FromHandle(). Main thread only.

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GuiAlign.h"
#include "GUI/Source/GuiTypes.h"
#include "GUI/Source/RuntimeClassInfo.h"

#include "platform/engine/core/Rect.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Action;
class Node;
class Texture2D;
}  // namespace engine

class GUIAnimation;
class GuiNotifier;

class GUI {
 public:
  GUI();
  GUI(const GUI&) = delete;
  GUI& operator=(const GUI&) = delete;

  // Virtual operations, in slot order ------------------------------------

  virtual RuntimeClassInfo* GetRuntimeClassInfo() const;
  virtual ~GUI();

  // A plain WidgetSprite node of size (w, h). An existing WidgetSprite node
  // is re-initialised; another kind of node gives FALSE.
  virtual BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra);
  // A sprite node from frame 0 of the resource animation; the widget's
  // resource name becomes the key. The size is (w, h) unless both are 0
  // (then the frame's rectangle's). FALSE, nothing stored, when the
  // animation, its frame, its texture path or the texture is missing, or
  // the node is of another kind.
  virtual BOOL FromAnimate(LPCSTR caption, LPCSTR key, LONG w, LONG h, HGUI owner, void* extra);
  // As FromAnimate from the given frame; the fourth argument is not read.
  virtual BOOL FromAnimateEx(LPCSTR caption, LPCSTR key, UINT frame, UINT unused, LONG w, LONG h,
                             HGUI owner, void* extra);
  // A sprite node from the rectangle (x, y, w, h) of a texture resource, or
  // the whole texture; the resource name becomes the key.
  virtual BOOL FromTexture(LPCSTR caption, LPCSTR key, LONG x, LONG y, LONG w, LONG h, HGUI owner,
                           void* extra);
  virtual BOOL FromTexture(LPCSTR caption, LPCSTR key, HGUI owner, void* extra);
  // As FromTexture from an image file in the writable directory; the
  // resource name is left as it is.
  virtual BOOL FromTextureEx(LPCSTR caption, LPCSTR name, LONG x, LONG y, LONG w, LONG h,
                             HGUI owner, void* extra);
  virtual BOOL FromTextureEx(LPCSTR caption, LPCSTR name, HGUI owner, void* extra);

  // Automatic moves and effects: each runs on the node a delay, the effect
  // and an end callback, remembers the action under its id (also the end
  // command: 240 move, 241 fade, 242 scale, 243 rotate, 244 tint, 245
  // size, 246 blink) and answers the id. Durations and delays are frames at
  // CGAtr::m_nFrequency; positions are start positions. At the end the
  // widget's entry is emptied and the command (w the widget, l 0 unless
  // told) is queued for its owner.

  // Takes the remembered action of id out and stops it; no hook and no
  // command follow; FALSE when none is remembered.
  virtual BOOL StopAction(UINT id);
  // Seconds elapsed in the remembered action (its delay included); 0 for none.
  virtual FLOAT GetActionElapsed(UINT id);
  // Moves set the moving flag; their end clears it and calls
  // OnAutoMoveFinish first.
  virtual UINT AutoMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay);
  virtual UINT AutoSpeedUpMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay);
  virtual UINT AutoSlowDownMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay);
  // showFirst makes the node visible first (no OnShow); l 1.
  virtual UINT AutoFaceIn(UINT frames, UINT delay, BOOL withChildren, BOOL showFirst);
  // hide ends with SetVisible(FALSE).
  virtual UINT AutoFaceOut(UINT frames, UINT delay, BOOL withChildren, BOOL hide);
  virtual UINT AutoSizeTo(UINT frames, const Size& size, UINT delay);
  virtual UINT AutoScaleTo(UINT frames, FLOAT sx, FLOAT sy, UINT delay);
  // Two scales in a row; l 1.
  virtual UINT AutoTwiceScaleTo(UINT frames1, FLOAT sx1, FLOAT sy1, UINT frames2, FLOAT sx2, FLOAT sy2,
                                UINT delay);
  virtual UINT AutoRotateTo(UINT frames, FLOAT angle, UINT delay);
  virtual UINT AutoJumpTo(UINT frames, const Point& p, FLOAT height, int jumps, UINT delay);
  virtual UINT AutoBezierTo(UINT frames, const Point& c1, const Point& c2, const Point& end, UINT delay);
  virtual UINT AutoTintTo(UINT frames, DWORD colour, UINT delay);
  // times fade-in and fade-out pairs over the frames (0 times blinks once);
  // the sequence is also the node's user object.
  virtual UINT AutoBlink(UINT frames, UINT times, UINT delay);

  virtual UINT OnNotifyEvent(UINT event, UINT w, DWORD l);
  // Called when the widget is attached, with its size; TRUE.
  virtual BOOL OnCreate(LONG w, LONG h);
  // FALSE vetoes attaching the child; TRUE.
  virtual BOOL OnAttachChild(HGUI child, FLOAT x, FLOAT y);
  // Once per frame; TRUE lets the update go on to the children.
  virtual BOOL OnUpdate(FLOAT dt);
  // The node's render steps around the widget's drawing (WidgetSprite).
  virtual void OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h);
  // Render(); TRUE lets the children render.
  virtual BOOL OnRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h);
  virtual void OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h);
  // May change a new start position and answer TRUE to have it used.
  virtual BOOL OnMoving(FLOAT& x, FLOAT& y);
  // May change a new size and answer TRUE to have it used.
  virtual BOOL OnSizing(LONG& w, LONG& h);
  virtual void OnMove(FLOAT x, FLOAT y);
  virtual void OnSize(LONG w, LONG h);
  virtual void OnShow(BOOL visible);
  virtual void OnChildShow(HGUI child, BOOL visible);
  virtual void OnCapture(BOOL capture);
  virtual void OnRemove(BOOL release);
  virtual void OnFocusStatus(UINT status, BOOL focus);
  virtual void OnAutoMoveFinish();
  virtual void OnAniPlayFinish();
  virtual void OnCursorEnter();
  virtual void OnCursorLeave();
  virtual void OnCursorDown(UINT id, FLOAT x, FLOAT y);
  virtual void OnCursorUp(UINT id, FLOAT x, FLOAT y);
  virtual void OnCursorRelease(UINT id, FLOAT x, FLOAT y);
  virtual void OnMouseEnter();
  virtual void OnMouseLeave();
  virtual void OnMouseMove(FLOAT x, FLOAT y);
  virtual void OnToucheMove(const Point& from, const Point& to);
  // State 1 down, 0 up, 2 click, 4 focus lost.
  virtual void OnMouseLButton(FLOAT x, FLOAT y, UINT state);
  virtual void OnDragTest(Point* position, const Point& touch);
  virtual void OnDragging();
  virtual void OnDragDrop();
  virtual void OnGoAniFrame(LONG frame, LONG current);
  virtual void OnDetachAnimate();
  virtual void OnAttachAnimate(LPCSTR key, UINT frame, UINT unused, BOOL keepSize);
  virtual void OnAttachTexture(LPCSTR path, LONG x, LONG y, LONG w, LONG h, FLOAT dx, FLOAT dy,
                               BYTE opacity, DWORD color, BOOL keepSize);
  virtual void OnKeyDown(UINT key, UINT value);
  virtual void OnKeyUp(UINT key, UINT value);
  virtual void OnChar(UINT key, UINT value);
  virtual void OnChildDragTest(HGUI child, Point* position, const Point& touch);
  virtual void OnChildDragging(HGUI child);
  virtual void OnChildDragDrop(HGUI child);
  // Receives the commands of owned widgets; 0.
  virtual UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l);
  // Receives SendCommand and PostCommand; 0.
  virtual UINT OnCommand(HGUI from, UINT cmd, UINT w, DWORD l);
  // SetKeyEnable(TRUE); the widget's scene then makes it its key-focus
  // widget.
  virtual void SetKeyFocus();
  virtual void SetKeyEnable(BOOL enable);
  virtual BOOL IsKeyEnable();
  // The sound resource's file as an effect; its effect id, 0 for a key the
  // resource manager does not know.
  virtual UINT PlayEffect(LPCSTR key, BOOL loop);
  // 0 for a null path.
  virtual UINT PlayEffectFromPath(LPCSTR path, BOOL loop);
  virtual void StopEffect(UINT id);
  virtual FLOAT GetEffectsVolume();
  virtual void SetEffectsVolume(FLOAT volume);
  virtual BOOL IsSilentEffect();
  // Nothing for a key the resource manager does not know.
  virtual void PlayBackGroundMusic(LPCSTR key, BOOL loop);
  virtual void PlayBackGroundMusicFromPath(LPCSTR path, BOOL loop);
  virtual void StopBackGroundMusic();
  virtual void PauseBackGroundMusic();
  virtual void ResumeBackGroundMusic();
  virtual FLOAT GetBackgroundMusicVolume();
  virtual void SetBackgroundMusicVolume(FLOAT volume);
  virtual BOOL IsSilentBackGroundMusic();

  // Class records ----------------------------------------------------------

  static RuntimeClassInfo classGUI;
  static RuntimeClassInfo* GetThisClassInfo() { return &classGUI; }

  // Handles ----------------------------------------------------------------

  UINT GetHandle() const { return m_lpAtr->GetHandle(); }
  // The live widget of the handle; null for 0, a dead or an unknown handle.
  static HGUI FromHandle(UINT handle);

  // Flags, names and links -----------------------------------------------

  BOOL SetCapture(BOOL capture);
  BOOL IsCapture() const { return m_lpAtr->IsCapture(); }
  void SetFilling(BOOL filling);
  BOOL IsFilling() const { return m_lpAtr->IsFilling(); }
  void SetDragDrop(BOOL dragDrop) { m_lpAtr->SetDragDrop(dragDrop); }
  BOOL IsDragDrop() const { return m_lpAtr->IsDragDrop(); }
  BOOL IsDragging() const { return m_lpAtr->IsDragging(); }
  // FALSE unless this widget is being dragged; without parent TRUE and the
  // drag goes on; otherwise ends the drag with OnDragDrop and the parent's
  // OnChildDragDrop.
  BOOL CancelDragging();
  void SetNotifyInVisible(BOOL notify) { m_lpAtr->SetNotifyInVisible(notify); }
  BOOL IsNotifyInVisible() const { return m_lpAtr->IsNotifyInVisible(); }
  BOOL IsFocus() const { return CGAtr::ms_lpFocus == this ? TRUE : FALSE; }
  // Makes the widget the focus widget (128/0 to the old one, 128/1 to this
  // one); TRUE.
  BOOL SetFocus();
  // Starts dragging this widget from the last touch; FALSE while some
  // widget is dragged already.
  BOOL SetDragging();
  static HGUI GetHoverFocus() { return CGAtr::ms_lpFocus; }
  static HGUI GetLButtonFocus() { return CGAtr::ms_lpFocus; }
  // The last touch position in window GUI space.
  static Point GetCursorPos() { return CGAtr::ms_pTouches; }
  static FLOAT GetCursorPosX() { return CGAtr::ms_pTouches.x; }
  static FLOAT GetCursorPosY() { return CGAtr::ms_pTouches.y; }
  LPCSTR SetCaption(LPCSTR caption);
  LPCSTR GetCaption() const { return m_lpAtr->GetCaption().c_str(); }
  LONG SetUserData(LONG data);
  LONG GetUserData() const { return m_lpAtr->GetUserData(); }
  HGUI SetOwner(HGUI owner);
  HGUI GetOwner() const { return m_lpAtr->GetOwner(); }
  HGUI GetParent() const { return m_lpAtr->GetParent(); }
  engine::Node* GetNode() const { return m_lpAtr->GetNode(); }
  CGAtr* GetAtr() const { return m_lpAtr; }

  // Visibility and rendering ---------------------------------------------

  // The node's visibility, OnShow, the parent's OnChildShow, then with
  // notify-invisible set command 144 to the owner at once; TRUE.
  BOOL SetVisible(BOOL visible);
  BOOL IsVisible() const;
  BOOL IsRender() const { return IsVisible(); }
  // With children: the node and every descendant that has an opacity;
  // without: the node, FALSE when it has none.
  BOOL SetAlpha(BYTE alpha, BOOL withChildren);
  // 255 for a node without opacity.
  BYTE GetAlpha() const;
  // Shows or hides the widget; FALSE when hiding a hidden widget.
  BOOL SetRender(BOOL show);
  BOOL SetInAnimation(GUIAnimation* animation);
  BOOL SetOutAnimation(GUIAnimation* animation);
  GUIAnimation* GetInAnimation() const { return m_lpAtr->GetInAnimationPtr(); }
  GUIAnimation* GetOutAnimation() const { return m_lpAtr->GetOutAnimationPtr(); }
  // The node's own drawing and its children's (WidgetSprite only).
  void Render();
  void RenderChilds();
  // Null switches the scissor test off; otherwise clips drawing to the
  // window rectangle (y down) until switched off. Clipping does not nest;
  // use it in OnBeforeRender and OnAfterRender.
  BOOL SetClipBound(LPRect rect);
  BOOL SetClipBound(FLOAT x, FLOAT y, FLOAT w, FLOAT h);

  // Snapshot: draws the widget and its children into a picture of its
  // scaled size and saves it in the writable directory as name + ".jpg"
  // (IMAGE_TYPE_JPEG) or ".png" (IMAGE_TYPE_PNG); the save's success.
  BOOL ShootToLocal(LPCSTR name, IMAGE_TYPE type);

  // Child tree (CGAtr) -----------------------------------------------------

  BOOL AppendChild(HGUI child, FLOAT x, FLOAT y) { return m_lpAtr->AppendChild(child, x, y); }
  BOOL InsertChild(HGUI child, FLOAT x, FLOAT y, HGUI sibling, BOOL after) {
    return m_lpAtr->InsertChild(child, x, y, sibling, after);
  }
  BOOL InsertChildByIndex(HGUI child, FLOAT x, FLOAT y, UINT index, BOOL after) {
    return m_lpAtr->InsertChildByIndex(child, x, y, index, after);
  }
  BOOL InsertChildByCaption(HGUI child, FLOAT x, FLOAT y, LPCSTR caption, BOOL after) {
    return m_lpAtr->InsertChildByCaption(child, x, y, caption, after);
  }
  HGUI RemoveChild(HGUI child, BOOL release) { return m_lpAtr->RemoveChild(child, release); }
  HGUI RemoveSelf(BOOL release) { return m_lpAtr->RemoveSelf(release); }
  UINT RemoveChildByCaption(LPCSTR caption, BOOL all, BOOL release) {
    return m_lpAtr->RemoveChildByCaption(caption, all, release);
  }
  UINT RemoveAllChilds(BOOL release) { return m_lpAtr->RemoveAllChilds(release); }
  void ReverseChilds() { m_lpAtr->ReverseChilds(); }
  HGUI GetChildByCaption(LPCSTR caption) const { return m_lpAtr->GetChildByCaption(caption); }
  HGUI GetChildByIndex(UINT index) const { return m_lpAtr->GetChildByIndex(index); }
  HGUI GetNextChild(HGUI child) const { return m_lpAtr->GetNextChild(child); }
  HGUI GetPrevChild(HGUI child) const { return m_lpAtr->GetPrevChild(child); }
  int GetIndexByChild(HGUI child) const { return m_lpAtr->GetIndexByChild(child); }
  int GetChildTotal() const { return m_lpAtr->GetChildTotal(); }
  BOOL FindChild(HGUI child, BOOL deep) const { return m_lpAtr->FindChild(child, deep); }
  // Moves the widget in its parent's order; FALSE without parent.
  BOOL BringToTop();
  BOOL BringToBottom();
  BOOL BringToPre(HGUI sibling);

  // Commands -----------------------------------------------------------------

  // The owner's OnChildCommand(this, ...); TRUE without owner.
  UINT SendChildCommand(UINT cmd, UINT w, DWORD l);
  // The owner's OnNotifyEvent; TRUE without owner.
  UINT SendNotifyEvent(UINT event, UINT w, DWORD l);
  // The target's OnCommand(this, ...) at once; TRUE for a null target.
  UINT SendCommand(HGUI target, UINT cmd, UINT w, DWORD l);
  UINT PostCommand(HGUI target, UINT cmd, UINT w, DWORD l);

  // Kind and hit tests -------------------------------------------------------

  // The record's class name is the widget's class's.
  BOOL TestClassInfo(const RuntimeClassInfo* info) const;
  // ... or its class record's base's (one step up only).
  BOOL TestKindOf(const RuntimeClassInfo* info) const;
  // The widget is met climbing the parent chain from this one's parent.
  BOOL TestAncestorOf(HGUI ancestor) const;
  // The window point (y down) lies on the node.
  BOOL TestPointIn(FLOAT x, FLOAT y) const;
  // The window rectangle meets the node; FALSE for null.
  BOOL TestRectOverlap(LPRect rect) const;

  // Geometry -----------------------------------------------------------------

  // The top-left in the parent's GUI space; FALSE without parent node.
  BOOL SetStartPos(FLOAT x, FLOAT y);
  BOOL SetStartPos(const Point& point) { return SetStartPos(point.x, point.y); }
  Point GetStartPos() const;
  FLOAT GetStartPosX() const { return GetStartPos().x; }
  FLOAT GetStartPosY() const { return GetStartPos().y; }
  // The top-left in window GUI space; FALSE without parent node.
  BOOL SetWorldPos(FLOAT x, FLOAT y);
  BOOL SetWorldPos(const Point& point) { return SetWorldPos(point.x, point.y); }
  Point GetWorldPos() const;
  FLOAT GetWorldPosX() const { return GetWorldPos().x; }
  FLOAT GetWorldPosY() const { return GetWorldPos().y; }
  // SetStartPos(start + (dx, dy)); TRUE.
  BOOL SetOffset(FLOAT dx, FLOAT dy);
  BOOL SetOffsetHorz(FLOAT dx) { return SetOffset(dx, 0); }
  BOOL SetOffsetVert(FLOAT dy) { return SetOffset(0, dy); }

  // Resizes and keeps the layout: the widget's and its unaligned children's
  // top-left corners stay, aligned ones are aligned again. A size <= 0
  // keeps that dimension (unless OnSizing answers TRUE).
  BOOL SetSize(Size size);
  BOOL SetSize(LONG w, LONG h);
  // The distance between two anchors of the reference; FALSE for null.
  BOOL SetSize(HGUI reference, SIZE_ALIGN a1, SIZE_ALIGN a2, const Point& o1, const Point& o2);
  // The node's content size.
  Size GetSize() const;
  FLOAT GetGuiW() const { return GetSize().cx; }
  FLOAT GetGuiH() const { return GetSize().cy; }

  // Places the widget against the reference and stores the alignment;
  // FALSE, storing nothing, for a null reference, one without node, or a
  // widget without parent.
  BOOL SetReference(HGUI reference, HOR_ALIGN hor, VER_ALIGN ver, const Point& offset);
  // The same with the stored alignment and offset.
  BOOL SetReference(HGUI reference);
  HOR_ALIGN GetHorAlign() const { return m_lpAtr->GetHorAlign(); }
  VER_ALIGN GetVerAlign() const { return m_lpAtr->GetVerAlign(); }
  Point GetOffset() const { return m_lpAtr->GetOffset(); }
  // Puts the widget's centre on the reference's centre moved by (dx, dy),
  // y down; no OnMoving or OnMove.
  BOOL SetCenter(HGUI reference, FLOAT dx, FLOAT dy);
  BOOL SetCenterHorz(HGUI reference, FLOAT dx) { return SetCenter(reference, dx, 0); }
  BOOL SetCenterVert(HGUI reference, FLOAT dy) { return SetCenter(reference, 0, dy); }

  BOOL SetStartRect(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom);
  Rect GetStartRect(Rect& out) const;
  BOOL SetWorldRect(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom);
  Rect GetWorldRect(Rect& out) const;
  // The window rectangle covered on screen with the scales of the node and
  // of every node above it.
  Rect GetWorldRectInScale(Rect& out) const;
  BOOL SetWorldRectInScale(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom);

  BOOL SetScaleX(FLOAT scale);
  BOOL SetScaleY(FLOAT scale);
  BOOL SetScale(FLOAT scale);
  FLOAT GetScaleX() const;
  FLOAT GetScaleY() const;
  BOOL SetSkewX(FLOAT degrees);
  BOOL SetSkewY(FLOAT degrees);
  FLOAT GetSkewX() const;
  FLOAT GetSkewY() const;
  // Clockwise degrees.
  BOOL SetRotation(FLOAT degrees);
  FLOAT GetRotation() const;
  // Mirror a sprite node's texture; FALSE for other nodes.
  BOOL SetFlipX(BOOL flip);
  BOOL SetFlipY(BOOL flip);

  // The red, green and blue of 0x??RRGGBB; FALSE for a node without colour.
  BOOL SetColor(DWORD color);
  // 0x00RRGGBB; 0 for a node without colour.
  DWORD GetColor() const;
  // A WidgetSprite switches its grey program; FALSE for other nodes.
  BOOL SetGray(BOOL gray);
  // A WidgetSprite's grey state; FALSE for other nodes.
  BOOL IsGray() const;

  // Automatic moves: paths ------------------------------------------------------
  // Relative steps (y down), one taken per frame by the update walk.

  BOOL IsAutoMoving() const;
  void AppendPathPoint(const Point& step);
  void AppendPathPoint(FLOAT dx, FLOAT dy) { AppendPathPoint(Point{dx, dy}); }
  void InsertPathPoint(const Point& step);
  void InsertPathPoint(FLOAT dx, FLOAT dy) { InsertPathPoint(Point{dx, dy}); }
  // Empties the path and clears the moving flag.
  void ClearPathPoint();
  // The number of steps; with end, also where the path ends.
  UINT CountPathPoint(Point* end) const;
  // Jumps to the path's end (no hook, no command); the number of steps.
  UINT FlushPathPoint();

  // Frame and keyframe animations ----------------------------------------------
  // One animation slot (CGAtr's animation action) holds the running frame
  // or keyframe animation; one widget runs at most one at a time.

  // Attaches the resource animation (OnAttachAnimate first) and shows the
  // frame on a sprite node; FALSE for an unknown key (the resource name
  // stays) or a node of another kind. The third argument reaches only the
  // hook.
  BOOL AttachAnimate(LPCSTR key, BOOL keepSize);
  BOOL AttachAnimate(LPCSTR key, UINT frame, UINT unused, BOOL keepSize);
  // Empties the resource name, the sprite's texture and rectangle and the
  // frame index; then OnDetachAnimate; TRUE.
  BOOL DetachAnimate();
  // A rectangle of a texture resource on a sprite node with the opacity,
  // the widget moved by (dx, dy) (OnAttachTexture first; the colour
  // reaches only the hook); FALSE for an unknown texture or another node.
  BOOL AttachTexture(LPCSTR key, LONG x, LONG y, LONG w, LONG h, FLOAT dx, FLOAT dy, BYTE alpha,
                     DWORD color, BOOL keepSize);
  // Drops every texture nothing uses.
  void ReleaseUnusedTexture();
  LPCSTR GetResName() const { return m_lpAtr->GetResName().c_str(); }
  // The texture rectangle's width or height of the frame shown (current)
  // or of frame 0, cut to whole numbers; 0 without such a frame.
  LONG GetAniW(BOOL current) const;
  LONG GetAniH(BOOL current) const;
  // The node takes that rectangle's size directly (no re-layout); FALSE
  // without such a frame.
  BOOL AdjustSizeByAni(BOOL current);
  // Frame 0's texture file; null without frame 0.
  LPCSTR GetResPath() const;
  // Frame n's sound key, or its file; null without frame n (or sound).
  LPCSTR GetResEffectName(LONG n) const;
  LPCSTR GetResEffectPath(LONG n) const;
  static LPCSTR GetResEffectPath(LPCSTR key);
  // Every resource animation key the resource manager knows.
  static void GetAllRes(std::set<std::string>& out);
  // Plays the frames (children first when asked): count < 0 for ever from
  // frame 0; count > 0 shows frame 0 (ReStartAni) or the frame shown
  // (PlayAni) at once, then every step-th frame after it with its delay,
  // count times, then hides the widget, calls OnAniPlayFinish and sends
  // 224 to the owner; count 0 only stops. A step below 1 counts as 1.
  void ReStartAni(LONG count, LONG step, BOOL mute, BOOL children);
  void PlayAni(LONG count, LONG step, BOOL mute, BOOL children);
  // Shows frame n of the attached resource animation, with its sound
  // unless noSound; OnGoAniFrame first. Nothing for a frame outside the
  // animation; only the hook for the frame shown, or while the widget is
  // hidden with an animation running.
  void GoAniFrame(LONG n, BOOL noSound, BOOL keepSize);
  // The attached animation's frame count; 0 when none is attached.
  int GetAniFrameTotal() const;
  // The frame shown; -1 for none.
  int GetAniFrameFocus() const { return m_lpAtr->GetAniIndex(); }
  // Stops the running animation and plays the keyframe animation from its
  // first keyframe (ReStartAni) or from the frame shown (PlayAni; with no
  // frame shown it ends at once). Nothing for null.
  void ReStartAni(GUIAnimation* animation);
  void PlayAni(GUIAnimation* animation);
  void ReStartAniByID(UINT id);
  void PlayAniByID(UINT id);
  // Stops the running animation (children first when asked) and sets the
  // paused flag; no hook, no command.
  void StopAni(BOOL children);
  // Stores the paused flag; with an animation running, pauses or resumes
  // every action of the node.
  void PauseAni(BOOL pause, BOOL children);
  BOOL IsAniPlaying() const { return m_lpAtr->GetAniAction() ? TRUE : FALSE; }
  BOOL IsAniPaused() const { return m_lpAtr->IsAniPaused(); }

 protected:
  // The log line and the check of an operation that needs a node.
  bool HasNode(const char* operation) const;
  // Applies the change to the node; FALSE, logged, without one.
  template <typename Change>
  BOOL ChangeNode(const char* operation, Change change) {
    if (!HasNode(operation)) return FALSE;
    change(GetNode());
    return TRUE;
  }

 private:
  // The sprite node of a creation: the existing WidgetSprite initialised
  // anew (from the texture and rectangle, or empty), or a new one; null,
  // with nothing changed, for an existing node of another kind.
  class WidgetSprite* TakeSprite(const std::shared_ptr<engine::Texture2D>& texture,
                                 const engine::Rect& rect) const;
  BOOL FromFrame(LPCSTR caption, LPCSTR key, UINT frame, LONG w, LONG h, HGUI owner);
  BOOL FromFile(LPCSTR caption, const std::string& path, const engine::Rect* rect, HGUI owner);
  // Stores what every creation stores: caption, owner, node link, user data.
  void Bind(LPCSTR caption, HGUI owner, engine::Node* node);
  Point StartPosFor(FLOAT x, FLOAT y);
  static void ScalesAbove(const engine::Node* node, float& sx, float& sy);
  // Stops the action of the animation slot on the node and forgets it.
  void StopSlot();
  void RunKeyframes(GUIAnimation* animation, UINT start);
  using AutoEnd = void (GuiNotifier::*)(engine::Node*);
  // Runs the delay, the effect and the end on the node and remembers it.
  UINT RunAuto(UINT id, UINT delay, std::vector<engine::Action*> effect, AutoEnd end);
  UINT RunMove(UINT delay, engine::Action* move);
  // Runs the animation on the node; the action, or null.
  engine::Action* RunAnimation(GUIAnimation* animation);
  static void FinishAnimation(engine::Action* action);
  void PlayFrames(LONG count, LONG step, BOOL mute, BOOL children, bool fromShown);
  // The frame shown (current) or frame 0; null when there is none.
  const struct AniFrame* FrameOf(BOOL current) const;

  CGAtr* m_lpAtr;
};
