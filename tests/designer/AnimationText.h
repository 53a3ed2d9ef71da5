#pragma once
// An animation as one line a property: "<type> <frame>:<value>[/<easing>] ...",
// so that what one process edited and another read back compare as text.

#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/GUIKeyframe.h"
#include "GUI/Source/GUISequenceType.h"

#include <string>

inline std::string AnimationText(const GUIAnimation* animation) {
  if (!animation) return "<none>";
  std::string text = "repeat " + std::to_string(animation->GetRepeat()) + "\n";
  for (int type = static_cast<int>(GUISequenceType::Pos); type <= static_cast<int>(GUISequenceType::Sound);
       ++type) {
    const GUISequenceProperty* sequence = animation->GetSequence(static_cast<GUISequenceType>(type));
    if (!sequence) continue;
    text += std::to_string(type);
    for (const GUIKeyframe* k : sequence->keyframes()) {
      text += " " + std::to_string(GUIKeyframe::frameOfTime(k->getTime())) + ":" + k->getValue();
      if (k->getEasingType() != 1)
        text += "/" + std::to_string(k->getEasingType()) + "," + std::to_string(k->getEasingOpt());
    }
    text += "\n";
  }
  return text;
}
