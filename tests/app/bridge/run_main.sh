#!/bin/sh
# Runs the desktop launcher headless for 120 frames on a fresh data folder
# with a snapshot of the last frame: it must load the library, register the
# bridge (the log line "set gs_sysfunc"), print the snapshot's path, leave a
# PNG there and exit 0.
# usage: run_main.sh JAVA JAR LIBRARY_FOLDER ASSET_FOLDERS
set -u
java=$1 jar=$2 libraries=$3 assets=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shot=$data/last.png
log=$("$java" -Djava.library.path="$libraries" -cp "$jar" com.qx.desktop.Main \
  --data "$data" --frames 120 --operator 46001 --headless --assets "$assets" \
  --snapshot "$shot" 2>&1 </dev/null)
status=$?
printf '%s\n' "$log"
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
printf '%s\n' "$log" | grep -q 'set gs_sysfunc' || { echo "no registration line"; exit 1; }
printf '%s\n' "$log" | grep -qxF "snapshot: $shot" || { echo "no snapshot path printed"; exit 1; }
# A PNG file starts with these eight bytes.
[ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  { echo "no PNG at $shot"; exit 1; }
