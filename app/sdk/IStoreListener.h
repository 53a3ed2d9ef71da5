#pragma once
// The payment bridge's results, as the store side of the client receives
// them (the HTTP manager passes each on to the running screen).
class IStoreListener {
 public:
  // The product list of the platform's store is ready (a count).
  virtual void onReqProducts(int count) = 0;
  // A state of the platform payment (0 paying, 1 verified, 2 failed, ...).
  virtual void onReqAppleTransaction(int state) = 0;
  // The server's confirmation of a charge.
  virtual void onReqServerTransaction(bool ok, int amount, int kind) = 0;

 protected:
  ~IStoreListener() = default;
};
