/*
 * Keeps one process-wide table from handle numbers to untyped object addresses, each with the type
 * it was registered under. Handles come from a rising counter, so a stale one finds no entry
 * instead of a newer object.
 */
#include "GUI/Source/HandleRegistry.h"

#include "platform/engine/core/Log.h"

#include <limits>

namespace {

UINT lastIssued = 0;

}  // namespace

std::unordered_map<UINT, HandleRegistry::Entry>& HandleRegistry::Entries() {
  static std::unordered_map<UINT, Entry> entries;
  return entries;
}

UINT HandleRegistry::Add(void* object, const std::type_info& type) {
  if (!object) return 0;
  // Checked before counting up: a wrap would issue 0 and then numbers already used.
  if (lastIssued == std::numeric_limits<UINT>::max()) {
    engine::Log::write("HandleRegistry: no handle left");
    return 0;
  }
  const UINT handle = ++lastIssued;
  Entries().emplace(handle, Entry{object, std::type_index(type)});
  return handle;
}

void HandleRegistry::Unregister(UINT handle) { Entries().erase(handle); }

void* HandleRegistry::Lookup(UINT handle, const std::type_info& type) {
  const auto found = Entries().find(handle);
  // The type must match exactly, base classes included, because Find casts the bare address
  // straight back.
  if (found == Entries().end() || found->second.type != std::type_index(type)) return nullptr;
  return found->second.object;
}

bool HandleRegistry::IsLive(UINT handle) { return Entries().contains(handle); }
