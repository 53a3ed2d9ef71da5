#pragma once
// Plays a sound resource once through the target's widget (GUI::PlayEffect)
// as a step of a sequence; a node without widget plays nothing.

#include "platform/engine/actions/InstantAction.h"

#include <string>

class PlaySoundInstant : public engine::InstantAction {
 public:
  // Autoreleased; the key is copied.
  static PlaySoundInstant* create(const std::string& key);
  explicit PlaySoundInstant(std::string key) : m_strKey(std::move(key)) {}

  engine::Action* clone() const override { return new PlaySoundInstant(m_strKey); }
  engine::Action* reverse() const override { return clone(); }

 protected:
  void execute() override;

 private:
  std::string m_strKey;
};
