#!/bin/sh
# The runner plays the seeds at both ends of the range and one with leading
# zeros, which is the same game as without them.
# usage: good_seeds.sh PROGRAM
set -u
program=$1
for seed in 0 2147483647; do
  "$program" "$seed" >/dev/null 2>&1 || { echo "seed $seed: exit $?"; exit 1; }
done
[ "$("$program" 007 2>/dev/null)" = "$("$program" 7 2>/dev/null)" ] || { echo "007 is not 7"; exit 1; }
