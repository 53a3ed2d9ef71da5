#pragma once
// The request side of the payment bridge: it drives a purchase in three
// steps through the HTTP manager and the Android side's payment kits, and
// answers the pay channel and the Wo store's ids.
//
//   IStoreInvoke::PayProduct(PAY_STEP_SHOW, key);   // order log (and Alipay keys)
//   IStoreInvoke::PayProduct(PAY_STEP_BUY, key);    // the kit pays
//
// Main thread only.

#include "app/caches/GameCacheRecords.h"

#include <string>

class IStoreListener;

class IStoreInvoke {
 public:
  // The one store listener (not owned; null: none).
  static void AttachListener(IStoreListener* listener);
  static IStoreListener* GetListener();
  // Steps 1 to 3; other steps do nothing.
  static void PayProduct(int step, const char* productKey);
  // The channel code of the payment interface type; else the configured
  // channel type; else empty.
  static void GetPayChannelID(std::string& out);
  // The Wo store's two ids; each stays unchanged when the Android side
  // answers empty.
  static void GetWoAppIdAndCpId(std::string& appId, std::string& cpId);
  // Product data come from the web list; this asks nothing.
  static void RequestProductData(void* list, unsigned count);
  // The product of the purchase under way (a copy taken at step 2 or 3).
  static const ProductInfoX& GetPayingProduct();
};
