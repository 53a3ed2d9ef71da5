#pragma once
// The operation codes of the Android side's in-app web view, the last
// argument of its WebInvoke_toJava.

enum WebOperation : int {
  WEB_OPEN_URL = 1,
  WEB_REQUEST_PAGE = 2,
  WEB_CANCEL_PAGE = 3,
  WEB_REFRESH = 4,
  WEB_REQUEST_LOCAL_PAGE = 5,
};
