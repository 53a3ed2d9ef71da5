#pragma once
// The payment vocabulary: the steps of a purchase, the payment interface
// types, and the pay channels the requests tell apart.

enum PayStep : int {
  PAY_STEP_SHOW = 1,          // the store shows a product: order log
  PAY_STEP_BUY = 2,           // buy pressed: the chosen interface pays
  PAY_STEP_BUY_DEFAULT = 3,   // buy through the default interface
};

enum PayInterfaceType : int {
  PAY_TYPE_IAPP = 1,
  PAY_TYPE_WO_STORE = 2,
  PAY_TYPE_MOBILE_MM = 3,
  PAY_TYPE_TELECOM_GAME = 4,
  PAY_TYPE_ZJ_TELECOM = 5,
  PAY_TYPE_ALI = 6,
  PAY_TYPE_NONE = 7,
};

// The purchase states a screen shows (OnReqTransaction).
enum PayState : int {
  PAY_STATE_PAYING = 0,
  PAY_STATE_VERIFIED = 1,
  PAY_STATE_FAILED = 2,
  PAY_STATE_RESTORED = 3,
  PAY_STATE_ORDERING = 4,
  PAY_STATE_ORDER_FAILED = 5,
};

// Pay channel codes.
inline constexpr const char* PAY_CHANNEL_WO_STORE = "10029";
inline constexpr const char* PAY_CHANNEL_TELECOM_GAME = "60023";
inline constexpr const char* PAY_CHANNEL_ALI = "70015";
// The channel of the second payment kit, and the one reported when none.
inline constexpr const char* PAY_CHANNEL_SECOND_SDK = "10001";

// Mobile operators (country and network code of the SIM) that have a
// payment kit of their own.
enum PayOperator : int {
  PAY_OPERATOR_CHINA_MOBILE = 46000,
  PAY_OPERATOR_CHINA_UNICOM = 46001,
  PAY_OPERATOR_CHINA_MOBILE_2 = 46002,
  PAY_OPERATOR_CHINA_TELECOM = 46003,
};

// The session a payment result asks the lobby for: the recharge's.
inline constexpr int SESSION_PURPOSE_RECHARGE = 3;

// The product-picture download switch: the store screen's own list (its
// pictures downloaded) or a quick recharge's (none).
inline constexpr int PRODUCT_LIST_STORE = 1;
inline constexpr int PRODUCT_LIST_QUICK_RECHARGE = 2;

// The server's confirmation kinds that add beans to the account.
inline constexpr int PAY_CONFIRM_CHARGE = 8;
inline constexpr int PAY_CONFIRM_CHARGE_2 = 9;
