#pragma once
// Reduces touches and key presses to four direction inputs and matches
// them against registered sequences; a completed sequence calls the
// manager's scene's controlSuccessCallback with its tag. Swipes and D-pad
// keys count alike.
//
//   CControlManager* controls = CControlManager::sharedControlManager();
//   UINT tag = controls->AddControlList({CBaseScene::CONTROL_UP, CBaseScene::CONTROL_DOWN});
//   controls->SetBaseScene(scene);
//   controls->HandleKey(19, 0);    // D-pad up
//   controls->HandleKey(20, 0);    // D-pad down: scene->controlSuccessCallback(tag)
//
// Made at first use and kept until the process ends. Main thread only.

#include "GUI/Source/CControlCheck.h"

#include "platform/engine/core/Vec2.h"

#include <map>
#include <memory>

class CControlManager {
 public:
  static CControlManager* sharedControlManager();

  // Registers a copy of the sequence under the next tag (counted from 0,
  // never reused) and answers the tag.
  UINT AddControlList(const CControlCheck::Sequence& sequence);
  // Forgets the sequence of the tag; nothing for an unknown tag.
  void RemoveControlList(UINT tag);

  void SetBaseScene(CBaseScene* scene) { m_lpScene = scene; }
  CBaseScene* GetBaseScene() const { return m_lpScene; }

  // Window positions (top-left origin, y down) of a touch's start and end;
  // the end feeds one direction input.
  void TouchStart(const engine::Vec2& window);
  void TouchEnd(const engine::Vec2& window);
  // Android D-pad keys 19-22 and the direction inputs 10000-10003 feed a
  // direction; 23 and 66 (OK) and any other key feed nothing.
  void HandleKey(int key, int value);

  void OnKeyUp() { Feed(CBaseScene::CONTROL_UP); }
  void OnKeyDown() { Feed(CBaseScene::CONTROL_DOWN); }
  void OnKeyLeft() { Feed(CBaseScene::CONTROL_LEFT); }
  void OnKeyRight() { Feed(CBaseScene::CONTROL_RIGHT); }
  void OnKeyOK() {}

  // The direction of a swipe by (dx, dy), y down; a tap is down.
  static CBaseScene::CONTROL_TYPE SwipeDirection(float dx, float dy);

 private:
  CControlManager() = default;
  void Feed(CBaseScene::CONTROL_TYPE input);

  engine::Vec2 m_ptTouchStart;
  CBaseScene* m_lpScene = nullptr;
  // Shared so that a check whose success callback removes it lives to the
  // end of its own step.
  std::map<UINT, std::shared_ptr<CControlCheck>> m_mapChecks;
  UINT m_nNextTag = 0;
};
