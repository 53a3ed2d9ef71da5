#pragma once
// The share bridge's vocabulary: what a share carries, the Yarrow SDK's
// error kinds and product keywords.

enum ShareKind : int {
  SHARE_KIND_TEXT = 0,
  SHARE_KIND_LOCAL_PICTURE = 2,
};

// errorBackYRSDK's kinds.
enum YRSdkError : int {
  YRSDK_ERROR_NOT_INSTALLED = 0,
  YRSDK_ERROR_OLD_VERSION = 1,
  YRSDK_ERROR_NOT_LOGGED_IN = 2,
};

// nativeInitYRSDK's answer for a game keyword the SDK does not know.
inline constexpr int YRSDK_NO_PRODUCT = -1;
