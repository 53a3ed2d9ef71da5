#include "app/start/AppRegistrar.h"

#include "app/start/ClientServices.h"
#include "app/start/NativeInit.h"
#include "app/bridge/SysFunc.h"

#include "platform/engine/backend/Launcher.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/View.h"

namespace {

bool viewFrameSize(float& width, float& height) {
  const engine::View* view = engine::Director::getInstance().getView();
  if (!view) return false;
  width = view->getFrameSize().width;
  height = view->getFrameSize().height;
  return true;
}

}  // namespace

bool RegisterAppEntry() {
  engine::Launcher::setInitHandler(&NativeInit::run);
  SysFunc::SetScreenSizeQuery(&viewFrameSize);
  IClientServices::Install(&ClientServices::instance());
  return true;
}

namespace {

// The shared library links this source whole, so the handler is in place
// before the platform's first native init.
const bool registered = RegisterAppEntry();

}  // namespace
