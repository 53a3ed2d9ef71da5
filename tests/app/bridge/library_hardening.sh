#!/bin/sh
# The shared library is linked hardened: relocations bound at load (BIND_NOW)
# inside a read-only-after-start segment (GNU_RELRO), and its code built with
# stack canaries (it calls __stack_chk_fail).
# usage: library_hardening.sh LIBRARY
set -u
library=$1
failures=0
check() {
  what=$1; shift
  if ! "$@" >/dev/null 2>&1; then echo "FAIL: $what"; failures=$((failures + 1)); fi
}
check "immediate binding" sh -c "readelf -dW '$library' | grep -q 'FLAGS.*NOW'"
check "read-only relocations" sh -c "readelf -lW '$library' | grep -q GNU_RELRO"
check "stack protection" sh -c "readelf -sW --dyn-syms '$library' | grep -q __stack_chk_fail"
[ "$failures" -eq 0 ]
