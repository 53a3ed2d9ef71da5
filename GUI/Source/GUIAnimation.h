#pragma once
// A keyframe animation: per property a sequence of keyframes, and a repeat
// count (negative: for ever). Animations are shared descriptions kept in
// one process-wide registry under decimal IDs and compact key strings; for
// a widget an animation becomes one engine action run on its node.
//
//   GUIAnimation::InitAnimationMap("GUIAnimation.xml");      // once, at start
//   GUIAnimation* fade = GUIAnimation::GetAnimationByID(1);  // built-in fade-in
//   GUIAnimation* pulse = GUIAnimation::GetAnimationByKey("GAN_S80Tm0_S100Tm20_S80Tm60");
//   widget->ReStartAni(fade);   // the owner gets command 247 at its end
//
// Key strings: tokens cut at "_"; the last character of token 0 is the
// repeat ("N" for ever, else its digit); each further token is a property
// letter (A alpha, W alpha with children, S scale in percent, R rotation,
// F frame, C colour, P position "X..Y..", D displacement "X..Y.."), its
// value, "Tm" and the time in frames at 60 a second. A token "Tm<n>"
// alone is a keyframe with an empty value of the next token's property.
//
// Every animation holds a 32-bit handle (HandleRegistry) from construction
// on: command 247 carries it in its l. Registered animations live until
// the process ends. Main thread only.

#include "GUI/Source/GUISequenceProperty.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Action;
}

class GUIAnimation {
 public:
  using AnimationMap = std::map<std::string, GUIAnimation*>;

  GUIAnimation();
  GUIAnimation(const GUIAnimation&) = delete;
  GUIAnimation& operator=(const GUIAnimation&) = delete;
  ~GUIAnimation();

  UINT GetHandle() const { return m_nHandle; }
  static GUIAnimation* FromHandle(UINT handle);

  // Registry ---------------------------------------------------------------

  // Registers the built-ins, then the file's animations; once the file has
  // been read and parsed, later calls do nothing.
  static void InitAnimationMap(LPCSTR file);
  // Reads the file again, whether or not one was read before: each entry
  // is registered as a new animation over the one of its ID (which stays
  // alive for the widgets that hold it). False when the file cannot be
  // read or parsed. Lets a process start over from a known file.
  static bool ReloadAnimationFile(LPCSTR file) { return LoadFile(file); }
  // Null for 0 or an ID not registered.
  static GUIAnimation* GetAnimationByID(UINT id);
  // The registered animation of the key, or a new one parsed from the key
  // string and registered; null when the key gives no keyframe.
  static GUIAnimation* GetAnimationByKey(LPCSTR key);
  static void GetAnimationMap(AnimationMap& out) { out = ms_mAnimationMap(); }

  // Sequences ----------------------------------------------------------------

  int GetRepeat() const { return m_nRepeat; }
  void SetRepeat(int repeat) { m_nRepeat = repeat; }
  GUISequenceProperty* GetSequence(GUISequenceType type) const;
  // Stores the sequence (owned) for the property; null is ignored.
  void SetSequence(GUISequenceType type, GUISequenceProperty* sequence);
  // Adds the keyframe (owned) to the property's sequence, made when none.
  void ImportSequence(GUISequenceType type, GUIKeyframe* keyframe);
  void ImportSequence(GUISequenceType type, const std::string& value, FLOAT time, int easingType,
                      FLOAT easingOpt);
  // Deletes the property's sequence; FALSE when there is none.
  BOOL ClearSequence(GUISequenceType type);
  // The largest last-keyframe time in seconds (one cycle); 0 without any.
  FLOAT GetDuration() const;

  // The property of a token's first letter; None for an empty text or
  // another letter.
  static GUISequenceType ParseSequenceTypeStr(const std::string& token);
  // The keyframe (owned by the caller) of one key-string token, its
  // property written to type; null when the token gives none.
  static GUIKeyframe* ParseKeyframeStr(const std::string& token, const std::string& next,
                                       GUISequenceType& type);

  // Actions (autoreleased; null for a widget without node) --------------------

  // The whole animation from keyframe index start: values of keyframes at
  // time 0 (or at start) are applied now; the end reports to the widget's
  // owner (247). A for-ever animation runs its first sequence alone and
  // never ends.
  engine::Action* CreateAnimation(HGUI widget, UINT start);
  // One property's sequence with the repeat count, without end report;
  // null when there is no such sequence or its steps take no time.
  engine::Action* CreateAnimation(HGUI widget, GUISequenceType type, UINT start);
  // One sequence played once, without end report (the designer's preview).
  static engine::Action* CreateAnimation(HGUI widget, GUISequenceProperty* sequence, UINT start);

  // Applies a keyframe's value to the widget's node at once.
  static void InstantAction(GUIKeyframe* keyframe, GUISequenceType type, HGUI widget);
  // The step from previous (null: the start) to next; null, logged, for a
  // type outside Pos..Sound.
  static engine::Action* GetAction(GUIKeyframe* previous, GUIKeyframe* next, GUISequenceType type,
                                   HGUI widget);
  // The step wrapped in its easing (0 instant, 1 none, 2-4 power, 5-7
  // elastic, 8-10 bounce, 11-13 back; in, out, in-out); a wait followed by
  // an instant step is never eased.
  static engine::Action* GetEaseAction(engine::Action* action, int easingType, FLOAT easingOpt);

  // Manual stepping ------------------------------------------------------------

  // Takes a reference for the stepping, starts the action on the widget's
  // node and applies its start values.
  static void InitGoStep(HGUI widget, engine::Action* action);
  // One frame (1/60 s); TRUE while the action is not done.
  static BOOL GoStep(engine::Action* action);
  // Drops the stepping's reference.
  static void ReleaseStep(engine::Action* action);
  // Ends the widget's running animation at once.
  void GoLastStep(HGUI widget);

 private:
  static AnimationMap& ms_mAnimationMap();
  static void Register(const std::string& key, GUIAnimation* animation);
  [[nodiscard]] static bool LoadFile(LPCSTR file);
  // One sequence's steps one after the other, repeated; null when they
  // take no time or the repeat is 0. The length of one cycle goes to
  // duration.
  static engine::Action* BuildSequence(HGUI widget, GUISequenceProperty* sequence, UINT start,
                                       int repeat, float& duration);

  UINT m_nHandle = 0;
  int m_nRepeat = 1;
  std::map<GUISequenceType, std::unique_ptr<GUISequenceProperty>> m_mapSequences;
};
