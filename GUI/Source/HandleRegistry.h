#pragma once
// 32-bit handles for objects whose address a toolkit record carries in a
// 32-bit field (a widget in a command's w, an animation in its l). An
// object takes a handle when it is made and gives it back when it dies; a
// lookup answers the live object, or null for a handle given back or never
// issued. 0 is no object; handles are never reused within a process.
//
//   UINT h = HandleRegistry::Register(widget);        // GUI's constructor does this
//   GUI* same = HandleRegistry::Find<GUI>(h);         // widget
//   HandleRegistry::Unregister(h);                     // GUI's destructor does this
//   HandleRegistry::Find<GUI>(h);                      // null from now on
//
// A handle is typed by the pointer type it was registered with: Find with
// another type answers null. Main thread only.

#include "GUI/Source/GuiTypes.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

class HandleRegistry {
 public:
  // A new handle for the object; 0 for null, or when the 32-bit handles
  // are all spent (logged).
  template <typename T>
  static UINT Register(T* object) {
    return Add(object, typeid(T));
  }

  // Gives the handle back; nothing for 0 or a handle not live.
  static void Unregister(UINT handle);

  // The live object of the handle, registered as a T; null otherwise.
  template <typename T>
  static T* Find(UINT handle) {
    return static_cast<T*>(Lookup(handle, typeid(T)));
  }

  // Whether the handle names a live object.
  static bool IsLive(UINT handle);

 private:
  struct Entry {
    void* object;
    std::type_index type;
  };

  static UINT Add(void* object, const std::type_info& type);
  static void* Lookup(UINT handle, const std::type_info& type);
  static std::unordered_map<UINT, Entry>& Entries();
};
