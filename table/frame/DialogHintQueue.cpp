/*
 * Decides whether a hint moves the panel now or is queued, and hands queued texts back in order of
 * arrival. Accept does not check the kind; that is left to IsKind.
 */
#include "table/frame/DialogHintQueue.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kKinds[] = {"HINT", "RESU", "PROG", "SUGG", "SYST", "FEXG",
                                  "FCGR", "ADVE", "FULL", "DOWN", "BYCD", "TPUP"};

}  // namespace

bool DialogHintQueue::IsKind(const std::string& kind) {
  return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

DialogHintQueue::Move DialogHintQueue::Accept(bool show, bool panelVisible, const std::string& text) {
  if (show && panelVisible) {
    waiting_.push_back(text);
    return Move::Wait;
  }
  lastShow_ = show;
  return show ? Move::In : Move::Out;
}

std::optional<std::string> DialogHintQueue::TakeNext() {
  if (waiting_.empty()) return std::nullopt;
  // The text is moved out first, since pop_front destroys the element.
  std::string next = std::move(waiting_.front());
  waiting_.pop_front();
  return next;
}
