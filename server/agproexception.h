#pragma once
// Thrown by bistream::readcstring when the string does not fit the caller's
// buffer (code 2, the only one used).

class agproexception {
 public:
  explicit agproexception(int code) : code(code) {}

  int code;
};
