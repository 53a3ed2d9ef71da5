#!/bin/sh
# The headless table of scripts/run plays a whole hand: its snapshots of the
# deal, the first claim panel and the end panel are written and printed, the
# last frame too; a bad argument gets the usage line and status 2.
# usage: table_play_test.sh TABLE_PLAY ASSETS OUTPUT_FOLDER
set -u
program=$1 assets=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
printed=$("$program" --assets "$assets" --snapshot "$out/frame.png" --snapshot-every 1200 2>"$out/log.txt")
status=$?
failures=0
[ "$status" -eq 0 ] || { echo "FAIL: exit $status"; tail -5 "$out/log.txt"; failures=1; }
for moment in deal claim end 1200; do
  file=$out/frame-$moment.png
  if ! printf '%s\n' "$printed" | grep -qx "$file" || [ ! -s "$file" ]; then
    echo "FAIL: no snapshot $file"
    failures=1
  fi
done
[ "$(printf '%s\n' "$printed" | tail -1)" = "$out/frame.png" ] || { echo "FAIL: the last frame is not last"; failures=1; }
# The moments come in the order of the hand.
order=$(printf '%s\n' "$printed" | grep -e '-deal' -e '-claim' -e '-end' | tr '\n' ' ')
[ "$order" = "$out/frame-deal.png $out/frame-claim.png $out/frame-end.png " ] ||
  { echo "FAIL: moments in the order $order"; failures=1; }
"$program" --frames 0 >/dev/null 2>"$out/usage.txt"
[ $? -eq 2 ] && grep -q '^usage: table_play' "$out/usage.txt" || { echo "FAIL: a bad count is taken"; failures=1; }
[ "$failures" -eq 0 ]
