/*
 * Turns a touch or a key into a direction and offers it to the registered sequences. TouchEnd
 * subtracts the start point kept by TouchStart, so the two must come in that order, and sends the
 * result through the same HandleKey switch that takes key codes; from there the OnKey methods lead
 * to Feed.
 */
#include "GUI/Source/CControlManager.h"

#include <cmath>
#include <vector>

CControlManager* CControlManager::sharedControlManager() {
  static CControlManager* manager = new CControlManager();
  return manager;
}

UINT CControlManager::AddControlList(const CControlCheck::Sequence& sequence) {
  const UINT tag = m_nNextTag++;
  auto check = std::make_shared<CControlCheck>(sequence);
  check->SetTag(tag);
  m_mapChecks[tag] = std::move(check);
  return tag;
}

void CControlManager::RemoveControlList(UINT tag) { m_mapChecks.erase(tag); }

void CControlManager::TouchStart(const engine::Vec2& window) { m_ptTouchStart = window; }

void CControlManager::TouchEnd(const engine::Vec2& window) {
  HandleKey(SwipeDirection(window.x - m_ptTouchStart.x, window.y - m_ptTouchStart.y), 0);
}

// The longer axis wins and a tie goes to the vertical one: (-30, 10) is left, (20, 20) is down.
CBaseScene::CONTROL_TYPE CControlManager::SwipeDirection(float dx, float dy) {
  if (std::fabs(dx) > std::fabs(dy)) return dx < 0 ? CBaseScene::CONTROL_LEFT : CBaseScene::CONTROL_RIGHT;
  return dy < 0 ? CBaseScene::CONTROL_UP : CBaseScene::CONTROL_DOWN;
}

void CControlManager::HandleKey(int key, int) {
  switch (key) {
    case 19:
    case CBaseScene::CONTROL_UP:
      OnKeyUp();
      break;
    case 20:
    case CBaseScene::CONTROL_DOWN:
      OnKeyDown();
      break;
    case 21:
    case CBaseScene::CONTROL_LEFT:
      OnKeyLeft();
      break;
    case 22:
    case CBaseScene::CONTROL_RIGHT:
      OnKeyRight();
      break;
    case 23:
    case 66:
      OnKeyOK();
      break;
    default:
      break;
  }
}

void CControlManager::Feed(CBaseScene::CONTROL_TYPE input) {
  // A success callback may register or remove sequences: walk the checks
  // present now and skip those removed meanwhile.
  std::vector<std::shared_ptr<CControlCheck>> checks;
  for (const auto& [tag, check] : m_mapChecks) checks.push_back(check);
  for (const auto& check : checks) {
    // Tags are handed out once, so a tag still in the map means this very check is registered. A
    // sequence added by a callback first sees the next input.
    if (m_mapChecks.contains(check->GetTag())) check->CheckNext(input);
  }
}
