#pragma once
// The dialog hint's cycle: a hint slides in, stays, slides out, and hints
// that come while the panel is on screen wait in order for the next cycle.
// The frame window moves the panel; this keeps which way it last went and
// the texts that wait.
//
//   switch (hints.Accept(show, panel->IsVisible(), text)) { ... }
//   // when the panel's move ends:
//   if (hints.Arrived()) ShowDialogHint(false, "HINT", "");
//   else if (std::optional<std::string> next = hints.TakeNext()) ShowDialogHint(true, "HINT", *next);
#include <deque>
#include <optional>
#include <string>

class DialogHintQueue {
 public:
  enum class Move { In, Out, Wait };

  // True for the kinds a dialog hint accepts ("HINT", "SYST", ...).
  static bool IsKind(const std::string& kind);

  // An accepted hint: hiding moves the panel out; showing moves it in when
  // it is hidden, else the text waits. A waiting text leaves the panel's
  // way unchanged, so a panel on its way out still leaves before the next.
  Move Accept(bool show, bool panelVisible, const std::string& text);
  // True when the last move was inwards: the panel has arrived.
  bool Arrived() const { return lastShow_; }
  // The first waiting text, removed; none when nothing waits.
  std::optional<std::string> TakeNext();

 private:
  bool lastShow_ = false;
  std::deque<std::string> waiting_;
};
