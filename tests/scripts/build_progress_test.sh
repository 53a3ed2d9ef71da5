#!/bin/sh
# The build's output filter of scripts/run, fed a build's lines: progress
# lines become one line updated in place (or vanish in a log), every other
# line passes at once, in order, on a line of its own.
# usage: build_progress_test.sh FILTER
set -u
filter=$1
failures=0
esc=$(printf '\033')
cr=$(printf '\r')

build_output() {
  printf '%s\n' '[1/4] Building CXX object rules/a.o' 'rules/b.cpp:3:1: error: x was not declared' \
    'FAILED: rules/b.o' '[2/4] Building CXX object rules/c.o with a description far longer than the screen' \
    'ninja: build stopped: subcommand failed.'
}

check() {
  name=$1 expected=$2 got=$3
  if [ "$got" != "$expected" ]; then
    echo "FAIL $name:"
    printf 'expected: %s\n     got: %s\n' "$expected" "$got" | od -c | head -40
    failures=$((failures + 1))
  fi
}

# In a log only what went wrong stays, in its order.
check "log" "$(printf '%s\n' 'rules/b.cpp:3:1: error: x was not declared' 'FAILED: rules/b.o' \
  'ninja: build stopped: subcommand failed.')" "$(build_output | sh "$filter")"

# On a terminal each progress line overwrites the last, cut to the width,
# and is cleared before a line that stays; the last is cleared at the end.
check "terminal" "${cr}[1/4] Building CXX object${esc}[K${cr}${esc}[Krules/b.cpp:3:1: error: x was not declared
FAILED: rules/b.o
${cr}[2/4] Building CXX object${esc}[K${cr}${esc}[Kninja: build stopped: subcommand failed.
." "$(build_output | sh "$filter" --live 26; echo .)"

# A build that only progresses leaves a clean line.
check "clean" "${cr}[1/1] Linking x${esc}[K${cr}${esc}[K." "$(printf '[1/1] Linking x\n' | sh "$filter" --live 80; echo .)"

# Each line is passed on when it comes, not when the build ends.
fifo=$(mktemp -u)
mkfifo "$fifo"
out=$(mktemp)
trap 'rm -f "$fifo" "$out"' EXIT
sh "$filter" <"$fifo" >"$out" &
reader=$!
exec 3>"$fifo"
printf 'error: first\n' >&3
tries=0
while [ ! -s "$out" ] && [ $tries -lt 50 ]; do sleep 0.1; tries=$((tries + 1)); done
check "as it comes" "error: first" "$(cat "$out")"
exec 3>&-
wait "$reader"

[ "$failures" -eq 0 ]
