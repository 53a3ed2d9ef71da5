#pragma once
// The creation idiom for objects whose initialisation takes arguments:
// construct, run the given init on the new object, and on success hand it
// to the release pool; on failure delete it and answer null.
//
//   Sprite* sprite = engine::createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); });

namespace engine {

template <typename T, typename Init>
T* createWith(Init init) {
  T* object = new T();
  if (!init(*object)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
