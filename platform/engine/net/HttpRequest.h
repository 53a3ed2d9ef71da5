#pragma once
// One request for the HttpClient: the address, GET or POST, header lines
// ("Name: value"), the body bytes, a tag of the caller's, and the callback
// that receives the response on the main thread together with its target,
// which the client retains until the callback has run.
//
//   auto* request = new engine::HttpRequest();
//   request->setUrl("https://example.org/api");
//   request->setRequestType(engine::HttpRequest::Type::Post);
//   request->setHeaders({"Content-Type: application/x-www-form-urlencoded; charset=utf-8"});
//   request->setRequestData(body.data(), body.size());
//   request->setTag("9");
//   request->setResponseCallback(manager, [](engine::HttpResponse* response) { read(response); });
//   engine::HttpClient::getInstance().send(request);   // the client holds it now
//   request->release();
//
// Set everything before send(); the worker reads the request while it runs.

#include "platform/engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpResponse;

class HttpRequest : public Ref {
 public:
  enum class Type { Get, Post };
  using Callback = std::function<void(HttpResponse* response)>;

  HttpRequest() = default;
  ~HttpRequest() override;

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }

  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }

  // Header lines sent as given, in order.
  void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
  const std::vector<std::string>& getHeaders() const { return headers_; }

  // The body, copied (any bytes, zeros included).
  void setRequestData(const char* data, std::size_t size) { data_.assign(data, data + size); }
  const std::vector<char>& getRequestData() const { return data_; }

  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }

  // The callback and its target (retained from here until the callback has
  // run, or the request dies; null: none).
  void setResponseCallback(Ref* target, Callback callback);
  Ref* getTarget() const { return target_; }
  const Callback& getCallback() const { return callback_; }

 private:
  std::string url_;
  Type type_ = Type::Get;
  std::vector<std::string> headers_;
  std::vector<char> data_;
  std::string tag_;
  Ref* target_ = nullptr;
  Callback callback_;
};

}  // namespace engine
