#pragma once
// The ruleset's web-request manager: the framework's, plus the novice-task
// reward (request kind 17). A player who completes the single-player
// novice task collects a bean reward from the task service the next time
// he is logged in; the service decides, the client books what it answers.
//
//   HttpManager::SetFactory(&HttpManagerEx::Create);      // the registrar does it
//   if (HttpManagerEx::NeedsTaskReward()) askForTempSession();
//   static_cast<HttpManagerEx*>(HttpManager::sharedHttpManager())->ObtainTaskReward();
//
// The task service's address and 24-character salt are settings
// (WebServices.json); without them nothing is sent. The body, the session
// and the MAC address are logged nowhere. Main thread only.

#include "app/http/HttpManager.h"

#include <string>

class HttpManagerEx : public HttpManager {
 public:
  // The path and query of the task service's reward request.
  static constexpr const char* TASK_PATH = "/lfc/widget/?c=simple_task&datatype=json&taskid=1";

  // A new manager of this kind (the framework keeps it as its one manager).
  static HttpManager* Create();

  // The task's state (0 not done, 1 done, 2 reward collected) and this
  // user's collected mark, each read as an integer first and as the
  // storage text only when the integer is 0 (a storage text found is
  // written back as the integer).
  static int TaskState();
  static int TaskCollectedMark();
  // The task is done, its reward not collected, and this user has not
  // collected it: a reward request is due.
  static bool NeedsTaskReward();

  // Posts the reward request; false, with the failure message, when the
  // game id, the numeric id, the session or the service's settings are
  // missing.
  bool ObtainTaskReward();
  // The framework's handling, then kind 17's.
  void OnHttpResult(HTTPREQTYPES kind, long error, const char* body) override;
  // Books the service's answer.
  void ParseTaskReward(const char* body, long error);

  // The settings keys of the task state and of this user's mark.
  static std::string TaskStateKey();
  static std::string TaskCollectedKey();
};
