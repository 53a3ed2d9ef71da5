// Any bytes as a lobby file or a web answer: the JSON entry either refuses
// them or gives an object whose every member the readers' typed reads take.
#include "app/http/JsonInput.h"
#include "fuzz/QuietLog.h"

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void walk(const Json::Value& value, int depth) {
  if (depth > kJsonDepthLimit + 1) __builtin_trap();
  (void)JsonText(value);
  (void)JsonInt(value);
  (void)JsonUInt(value);
  (void)JsonFlag(value);
  (void)JsonMember(value, "code");
  if (value.isObject() || value.isArray()) {
    for (const Json::Value& member : value) walk(member, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int quiet = QuietLog();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const bool comments : {false, true}) {
    Json::Value root;
    if (ReadJsonObject(text, root, "fuzz", comments)) {
      if (!root.isObject()) __builtin_trap();
      walk(root, 1);
    }
  }
  return 0;
}
