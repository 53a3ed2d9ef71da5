/*
 * Holds one reference on the callback's target.
 */
#include "platform/engine/net/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() {
  if (target_) target_->release();
}

void HttpRequest::setResponseCallback(Ref* target, Callback callback) {
  // Retained before the old one is released, so setting the same target again cannot destroy it.
  if (target) target->retain();
  if (target_) target_->release();
  target_ = target;
  callback_ = std::move(callback);
}

}  // namespace engine
