#include "GUI/Source/CBaseScene.h"

void CBaseScene::controlSuccessCallback(UINT) {}
