#pragma once
// The settings-store keys of the relay servers kept for the next start:
// address and port of server n under "SRS_DATA_IP_<n>" and
// "SRS_DATA_PORT_<n>"; server 0 is the one to link to first.

#include <cstdio>
#include <string>

inline std::string relayIpKey(int n) {
  char key[32];
  std::snprintf(key, sizeof key, "SRS_DATA_IP_%d", n);
  return key;
}

inline std::string relayPortKey(int n) {
  char key[32];
  std::snprintf(key, sizeof key, "SRS_DATA_PORT_%d", n);
  return key;
}
