#!/bin/sh
# Runs the desktop launcher for a few frames on a fresh data folder: it must
# load the library, register the bridge (the log line "set gs_sysfunc") and
# exit 0.
# usage: run_main.sh JAVA JAR LIBRARY_FOLDER
set -u
java=$1 jar=$2 libraries=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
log=$("$java" -Djava.library.path="$libraries" -cp "$jar" com.qx.desktop.Main \
  --data "$data" --frames 3 --operator 46001 2>&1 </dev/null)
status=$?
printf '%s\n' "$log"
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
printf '%s\n' "$log" | grep -q 'set gs_sysfunc' || { echo "no registration line"; exit 1; }
