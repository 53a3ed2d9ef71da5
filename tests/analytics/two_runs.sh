#!/bin/sh
# Runs the desktop launcher headless twice on one fresh data folder, as
# scripts/run does: both services must be initialised each time, with the
# first-game flag 1 on the first run and 0 on the second, and the log of the
# analytics calls must hold no text of theirs.
# usage: two_runs.sh JAVA JAR LIBRARY_FOLDER ASSET_FOLDERS
set -u
java=$1 jar=$2 libraries=$3 assets=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for run in 1 2; do
  "$java" -Djava.library.path="$libraries" -cp "$jar" com.qx.desktop.Main \
    --data "$data" --frames 120 --headless --assets "$assets" --start-scene 14 \
    >"$data/run-$run.txt" 2>&1 </dev/null ||
    { cat "$data/run-$run.txt"; echo "run $run: exit status $?"; exit 1; }
done
log=$data/analytics.log
[ -f "$log" ] || { echo "no analytics.log"; exit 1; }
cat "$log"
[ "$(grep -c '^onInitTalkingData$' "$log")" -eq 2 ] || { echo "onInitTalkingData not once a run"; exit 1; }
[ "$(grep '^onInitQXData' "$log" | tr '\n' '|')" = "onInitQXData 1|onInitQXData 0|" ] ||
  { echo "onInitQXData not with 1, then 0"; exit 1; }
# Each line is a method and its whole numbers, nothing else.
! grep -qvE '^on[A-Za-z]+Data( -?[0-9]+)*$' "$log" || { echo "a text in analytics.log"; exit 1; }
