#pragma once
// Answers of the share bridge to the running screen; every call has an
// empty default.

class IShareListener {
 public:
  virtual void YRShareBack(bool /*ok*/, const char* /*text*/) {}
  virtual void ShowShareTextWin(const char* /*text*/) {}
  virtual void ShowSharePictureWin(const char* /*text*/, const char* /*iconName*/) {}
  virtual void ShowYRSDKErrorBack(const char* /*text*/) {}

 protected:
  ~IShareListener() = default;
};
