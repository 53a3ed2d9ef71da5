// Installs the designer as the configured layer's way into it: the opener
// and the release hook. The shared library runs it from a static
// registrar; tests call it.
#include "designer/DesignerRegistrar.h"

#include "designer/uiPretty.h"

bool RegisterDesigner() {
  ::uiPretty::SetStartHook(&designer::uiPretty::StartPretty);
  ::uiPretty::SetReleaseHook(&designer::uiPretty::ReleasePretty);
  return true;
}

namespace {

const bool registered = RegisterDesigner();

}  // namespace
