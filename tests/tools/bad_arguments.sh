#!/bin/sh
# Every bad argument list of a program gets one usage line on standard error,
# nothing on standard output, and exit status 2; a good one runs.
# usage: bad_arguments.sh PROGRAM
# Each case below is one argument list, written as shell words.
set -u
program=$1
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
while IFS= read -r case; do
  eval "set -- $case"
  "$program" "$@" >"$out" 2>"$err" </dev/null
  status=$?
  lines=$(wc -l <"$err")
  if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || [ -s "$out" ] || ! grep -q '^usage: ' "$err"; then
    echo "FAIL [$case]: exit $status, $lines line(s) on stderr:"
    cat "$err" "$out"
    failures=$((failures + 1))
  fi
done <<'CASES'
abc
1.5
-1
+5
--help
''
' 5'
5x
0x10
2147483648
99999999999999999999
00000000000000000000002147483648
'1 2'
1 2
CASES
[ "$failures" -eq 0 ]
