#pragma once
// Calls a function at once: a plain one, one that gets the target node, or
// one that gets the target node and a fixed data pointer.
//
//   auto* done = engine::CallFunc::createWithNode([](engine::Node* n) { finished(n); });
//   node->runAction(engine::Sequence::create({engine::Wait::create(0.5f), done}));

#include "platform/engine/actions/InstantAction.h"

#include <functional>

namespace engine {

class CallFunc : public InstantAction {
 public:
  using Function = std::function<void(Node* target, void* data)>;

  // Autoreleased; the function may be empty (then nothing is called).
  static CallFunc* create(std::function<void()> function);
  static CallFunc* createWithNode(std::function<void(Node*)> function);
  static CallFunc* createWithNodeAndData(Function function, void* data);

  CallFunc(Function function, void* data);

  Action* clone() const override { return new CallFunc(function_, data_); }
  // A copy: a call has no opposite.
  Action* reverse() const override { return clone(); }
  void* getData() const { return data_; }

 protected:
  void execute() override;

 private:
  Function function_;
  void* data_;
};

}  // namespace engine
