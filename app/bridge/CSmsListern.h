#pragma once

// Receives the SMS the platform reports (see CSmsInvoke).
class CSmsListern {
 public:
  // The two texts of the report, in the platform's order.
  virtual void OnSmsReceive(const char* a, const char* b) = 0;

 protected:
  ~CSmsListern() = default;
};
