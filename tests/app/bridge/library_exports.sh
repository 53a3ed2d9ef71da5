#!/bin/sh
# The shared library exports only its ways in (JNI load and natives, the game
# module's three entry points, the configured window's component entry);
# every other symbol stays hidden.
# usage: library_exports.sh LIBRARY
set -u
library=$1
exports=$(nm -DC --defined-only "$library" | sed 's/^[0-9a-f]* [A-Za-z] //')
status=0
for required in JNI_OnLoad GetInterfaceVersion CreateGameLogicObject DestoryGameLogicObject CreateClientInterfaceEx \
    Java_com_qx_sysfunc_SysFunc_Register Java_com_qx_desktop_Main_nativeInit Java_com_qx_desktop_Main_nativeRender \
    Java_com_qx_desktop_Main_nativeDesktopOptions Java_com_qx_desktop_Main_nativeSnapshot; do
  printf '%s\n' "$exports" | grep -qx "$required" || { echo "FAIL: $required is not exported"; status=1; }
done
unexpected=$(printf '%s\n' "$exports" | grep -vE \
  -e '^(JNI_OnLoad|GetInterfaceVersion|CreateGameLogicObject|DestoryGameLogicObject|CreateClientInterfaceEx)$' \
  -e '^Java_com_qx_')
if [ -n "$unexpected" ]; then
  echo "FAIL: exported beyond the list:"
  printf '%s\n' "$unexpected" | head -20
  status=1
fi
exit $status
