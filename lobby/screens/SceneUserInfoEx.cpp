/*
 * Replaces only the root with uiUserInfoEx; scene id and back handling stay inherited.
 */
#include "lobby/screens/SceneUserInfoEx.h"

#include "lobby/screens/uiUserInfoEx.h"

#include "platform/engine/core/Create.h"

SceneUserInfoEx* SceneUserInfoEx::create() { return engine::create<SceneUserInfoEx>(); }

HGUI SceneUserInfoEx::CreateRootGui() { return new uiUserInfoEx(); }
