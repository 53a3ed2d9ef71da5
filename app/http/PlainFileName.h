#pragma once
// Whether a name that came from a server or a pack can name a file of its
// own folder: not empty, not ".", no separator and no "..", so never
// absolute either.

#include <string>

inline bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}
