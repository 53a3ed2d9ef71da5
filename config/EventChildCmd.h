#pragma once
// The child-command record: what a configured widget's command becomes on
// its way to the host of its window (IGameShell::Invoke with event 1 and
// its 76 bytes). Packed, little-endian, zero-filled by its constructor and
// by reset(). The key is NUL-terminated, cut to 63 bytes.
//
//   EventChildCmd cmd;
//   cmd.SetKey("KW_OK");
//   cmd.command = WidgetCodes::kClick;
//   shell->Invoke(view, EventChildCmd::ID, cmd.data(), sizeof cmd);
//
//   EventChildCmd got;                       // on the receiving side
//   if (!EventChildCmd::Read(record, size, got)) return -1;

#include "client/UIEvents.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace ClientInterface::EVENT::BASIC {

#pragma pack(push, 1)
struct EventChildCmd : EventBlock<EventChildCmd> {
  static constexpr unsigned ID = 1;

  void reset() { *this = EventChildCmd(); }
  // A received record copied whole into out, its key terminated: the record
  // serves the whole process and a command its handler sets off rewrites
  // it, so handlers work on their copy. False, out untouched, for a missing
  // or short record.
  static bool Read(const char* record, unsigned size, EventChildCmd& out) {
    if (!record || size < sizeof out) return false;
    std::memcpy(&out, record, sizeof out);
    out.key[sizeof out.key - 1] = '\0';
    return true;
  }
  // Copies the key, cut to the field less its terminator.
  void SetKey(const std::string& text) {
    const std::size_t n = text.size() < sizeof key - 1 ? text.size() : sizeof key - 1;
    std::memcpy(key, text.data(), n);
    key[n] = '\0';
  }

  char key[uievent::KEY];
  std::uint32_t command;
  std::uint32_t wparam;
  std::uint32_t lparam;
};
#pragma pack(pop)

static_assert(sizeof(EventChildCmd) == 76);

}  // namespace ClientInterface::EVENT::BASIC

using ClientInterface::EVENT::BASIC::EventChildCmd;
