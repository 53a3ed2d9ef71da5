#pragma once
// SMS through the Android side, and the device's phone number. Received
// SMS come back through the export onSmsReceive to the one listener.

#include "app/bridge/CSmsListern.h"

#include <string>

class CSmsInvoke {
 public:
  // The one listener (not owned); null detaches.
  static void AttachListener(CSmsListern* listener);
  static void SendSMS(const char* a, const char* b);
  // Sets `out` only when the Android side answers a non-empty number.
  static void GetPhoneNumber(std::string& out);
  // A received SMS: both texts to the listener, if any.
  static void OnSmsReceive(const char* a, const char* b);
};
