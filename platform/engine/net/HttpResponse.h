#pragma once
// What the HttpClient hands to a request's callback: the request (retained),
// whether it succeeded (the transfer finished with a status from 200 to
// 299), the HTTP status (0 when no answer came), the body bytes (any bytes,
// zeros included, and a zero after the last, so that a text answer reads
// as a C string where it stands) and, on failure, an error text.
//
//   void onDone(engine::HttpResponse* response) {
//     const std::string& tag = response->getRequest()->getTag();
//     if (response->isSucceed()) parse(response->getResponseData());
//     else show(response->getErrorBuffer());
//   }

#include "platform/engine/net/HttpRequest.h"
#include "platform/engine/core/Ref.h"

#include <string>

namespace engine {

class HttpResponse : public Ref {
 public:
  explicit HttpResponse(HttpRequest* request);
  ~HttpResponse() override;

  HttpRequest* getRequest() const { return request_; }

  bool isSucceed() const { return succeeded_; }
  void setSucceed(bool succeeded) { succeeded_ = succeeded; }

  long getResponseCode() const { return code_; }
  void setResponseCode(long code) { code_ = code; }

  const std::string& getResponseData() const { return data_; }
  std::string& responseData() { return data_; }

  const std::string& getErrorBuffer() const { return error_; }
  void setErrorBuffer(const std::string& error) { error_ = error; }

 private:
  HttpRequest* request_;
  bool succeeded_ = false;
  long code_ = 0;
  std::string data_;
  std::string error_;
};

}  // namespace engine
