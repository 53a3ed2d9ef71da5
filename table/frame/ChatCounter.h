#pragma once
// The rate count of one chat kind: how many messages the player sent in
// the current window and when that window began (GetTickCount, ms). The
// table area refuses a message the count reports over the limit.
//
//   ChatCounter& typed = counters[CHATKIND_TEXT];
//   const bool allowed = typed.Add(GetTickCount(), windowMs, maxCount);
class ChatCounter {
 public:
  // Counts one message sent at now. The first message, and the first after
  // the window has run out, opens a new window and is allowed; within the
  // window a message is refused once the count before it reached maxCount.
  bool Add(int now, int windowMs, int maxCount);

 private:
  bool started_ = false;
  int count_ = 0;
  int start_ = 0;
};
