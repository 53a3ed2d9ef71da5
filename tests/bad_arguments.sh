#!/bin/sh
# Every bad argument list of a program gets one usage line on standard error,
# nothing on standard output, and exit status 2.
# usage: bad_arguments.sh CASES PROGRAM [ARGUMENT...]
# CASES holds one argument list a line, written as shell words; each is put
# after PROGRAM and its ARGUMENTs.
set -u
cases=$1
shift
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
while IFS= read -r case; do
  eval "\"\$@\" $case" >"$out" 2>"$err" </dev/null
  status=$?
  lines=$(wc -l <"$err")
  if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || [ -s "$out" ] || ! grep -q '^usage: ' "$err"; then
    echo "FAIL [$case]: exit $status, $lines line(s) on stderr:"
    cat "$err" "$out"
    failures=$((failures + 1))
  fi
done <"$cases"
[ "$failures" -eq 0 ]
