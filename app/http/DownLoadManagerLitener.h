#pragma once
// Events of one resource download, all on the main thread; the screen root
// implements them. Every call has an empty default.

#include "app/http/DownLoadManager.h"

class DownLoadManagerLitener {
 public:
  virtual void OnError(DownLoadManager*, DownLoadManager::ErrorCode) {}
  virtual void OnProgress(DownLoadManager*, int /*percent*/) {}
  virtual void OnUncompress(DownLoadManager*) {}
  virtual void OnSuccess(DownLoadManager*) {}
};
