#!/bin/sh
# The shared library is linked hardened: relocations bound at load (BIND_NOW)
# inside a read-only-after-start segment (GNU_RELRO), and its code built with
# stack canaries (it calls __stack_chk_fail); in an optimised build without
# the sanitizers, also with checked libc calls (_FORTIFY_SOURCE: __*_chk).
# usage: library_hardening.sh LIBRARY [fortified]
set -u
library=$1
fortified=${2:-}
failures=0
check() {
  what=$1; shift
  if ! "$@" >/dev/null 2>&1; then echo "FAIL: $what"; failures=$((failures + 1)); fi
}
check "immediate binding" sh -c "readelf -dW '$library' | grep -q 'FLAGS.*NOW'"
check "read-only relocations" sh -c "readelf -lW '$library' | grep -q GNU_RELRO"
check "stack protection" sh -c "readelf -sW --dyn-syms '$library' | grep -q __stack_chk_fail"
if [ "$fortified" = fortified ]; then
  check "checked libc calls" sh -c "readelf -sW --dyn-syms '$library' | grep -q '__[a-z]*printf_chk'"
fi
[ "$failures" -eq 0 ]
