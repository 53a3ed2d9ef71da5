/*
 * Sends one line to the platform log, followed by a notice when it was cut.
 */
#include "net/engine/EngineLog.h"

#include "app/bridge/SysFunc.h"

void EngineLogLine(const char* line, bool cut) {
  SysFunc::PrintLog(line);
  if (cut) SysFunc::PrintLog("[Room] (the line above was cut)");
}
