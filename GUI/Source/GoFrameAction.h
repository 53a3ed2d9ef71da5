#pragma once
// Shows one frame of the target's widget's resource animation in one step
// (GUI::GoAniFrame keeping the widget's size), with the frame's sound
// unless mute. A node without widget is left alone.

#include "platform/engine/actions/InstantAction.h"

class GoFrameAction : public engine::InstantAction {
 public:
  // Autoreleased.
  static GoFrameAction* create(int frame, bool mute);
  GoFrameAction(int frame, bool mute) : m_nFrame(frame), m_bMute(mute) {}

  engine::Action* clone() const override { return new GoFrameAction(m_nFrame, m_bMute); }
  engine::Action* reverse() const override { return clone(); }

 protected:
  void execute() override;

 private:
  int m_nFrame;
  bool m_bMute;
};
