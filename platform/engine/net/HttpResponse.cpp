/*
 * Holds a reference on its request, if any, from construction to destruction.
 */
#include "platform/engine/net/HttpResponse.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
  if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
  if (request_) request_->release();
}

}  // namespace engine
