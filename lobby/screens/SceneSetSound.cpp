/*
 * Connects the sound-choice scene to its uiSetSound root. setFromScene records the entry scene in
 * a static of uiSetSound, but the back key doesn't read it and goes to sceneid::SET.
 */
#include "lobby/screens/SceneSetSound.h"

#include "lobby/screens/uiSetSound.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

SceneSetSound* SceneSetSound::create() { return engine::create<SceneSetSound>(); }

void SceneSetSound::setFromScene(unsigned id) { uiSetSound::ms_nFromScene = id; }

int SceneSetSound::GetSceneID() { return sceneid::SETSOUND; }

HGUI SceneSetSound::CreateRootGui() { return new uiSetSound(); }

void SceneSetSound::keyBackClicked() { ISceneFlow::goScene(sceneid::SETSOUND, sceneid::SET, 0); }
