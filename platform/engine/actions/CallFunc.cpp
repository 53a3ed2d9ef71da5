/*
 * Adapts three callback shapes to one stored signature of node and data, so execute() has a single
 * call to make. Plain and node-only functions are wrapped in lambdas that ignore the arguments
 * they don't need.
 */
#include "platform/engine/actions/CallFunc.h"

namespace engine {

namespace {

CallFunc* make(CallFunc::Function function, void* data) {
  auto* action = new CallFunc(std::move(function), data);
  action->autorelease();
  return action;
}

}  // namespace

CallFunc* CallFunc::create(std::function<void()> function) {
  // Wrapping an empty function would give a non-empty lambda, which would pass the check in
  // execute() and throw std::bad_function_call.
  if (!function) return make(nullptr, nullptr);
  return make([f = std::move(function)](Node*, void*) { f(); }, nullptr);
}

CallFunc* CallFunc::createWithNode(std::function<void(Node*)> function) {
  if (!function) return make(nullptr, nullptr);
  return make([f = std::move(function)](Node* node, void*) { f(node); }, nullptr);
}

CallFunc* CallFunc::createWithNodeAndData(Function function, void* data) {
  return make(std::move(function), data);
}

CallFunc::CallFunc(Function function, void* data) : function_(std::move(function)), data_(data) {}

void CallFunc::execute() {
  if (function_) function_(getTarget(), data_);
}

}  // namespace engine
