#pragma once
// The root of the component interfaces between game code and a configured
// window: reference counting and a query for the one interface an object
// has. Answers are 0 for success unless an operation says otherwise.

class IClientUnknown {
 public:
  // -4 when out is null; else one more reference, *out = this object, 0.
  virtual int QueryInterface(void** out) = 0;
  // One reference less; the object goes at 0. Answers the count left.
  virtual int Release() = 0;
  // One reference more; answers the new count.
  virtual int AddRef() = 0;

 protected:
  ~IClientUnknown() = default;
};
