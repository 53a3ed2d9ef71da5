#pragma once
// Installs the designer's opener and release hook into the configured
// layer (config/uiPretty.h). Calling it again changes nothing.
bool RegisterDesigner();
