#!/bin/sh
# The shared library exports only its ways in (JNI load and natives, the game
# module's three entry points) and the interfaces that the tests hosting a
# Java VM drive through it (the bridge, the in-process table server and its
# record streams); every other symbol stays hidden.
# usage: library_exports.sh LIBRARY
set -u
library=$1
exports=$(nm -DC --defined-only "$library" | sed 's/^[0-9a-f]* [A-Za-z] //')
status=0
for required in JNI_OnLoad GetInterfaceVersion CreateGameLogicObject DestoryGameLogicObject \
    Java_com_qx_sysfunc_SysFunc_Register Java_com_qx_desktop_Main_nativeInit; do
  printf '%s\n' "$exports" | grep -qx "$required" || { echo "FAIL: $required is not exported"; status=1; }
done
unexpected=$(printf '%s\n' "$exports" | grep -vE \
  -e '^(JNI_OnLoad|GetInterfaceVersion|CreateGameLogicObject|DestoryGameLogicObject)$' \
  -e '^Java_com_qx_' \
  -e '^(AndroidLog|SysFunc|BNL|JniCall|ITV|MsgBoxInvoke|TimerInvoke|WebInvoke|CSmsInvoke|CLLocationManagerInvoke|CLLocationListern)::' \
  -e '^(IConsoleClient|CTestServer|ServerClock|RobotsInfo|CCTable)::' \
  -e '^typeinfo for CLLocationListern$' \
  -e '^(jstring2string|string2jstring|setBridgeObject)\(' \
  -e '^operator(<<|>>)\((bostream|bistream)&')
if [ -n "$unexpected" ]; then
  echo "FAIL: exported beyond the list:"
  printf '%s\n' "$unexpected" | head -20
  status=1
fi
exit $status
