#!/bin/sh
# The vocabulary check passes on copies of two real vocabulary headers and
# fails, naming the planted line, once each kind of second name is planted
# into a copy: an alias of the other header's code, its value under a name
# of our own, and a name defined twice with the same value.
# usage: planted_vocabulary.sh SOURCE_ROOT WORK_FOLDER
set -u
root=$1
work=$2
check="/usr/bin/python3 $root/scripts/check-vocabulary"

fresh() {
  rm -rf "$work"
  mkdir -p "$work/client" "$work/table"
  cp "$root/client/TableCodes.h" "$work/client/"
  cp "$root/table/tiles/MahCodes.h" "$work/table/"
}

fresh
$check "$work" >/dev/null || { echo "the unplanted copies fail"; $check "$work"; exit 1; }

planted() {
  line=$1
  expected=$2
  fresh
  printf '%s\n' "$line" >>"$work/table/MahCodes.h"
  output=$($check "$work")
  status=$?
  [ "$status" -eq 1 ] || { echo "planted '$line': exit $status"; exit 1; }
  printf '%s\n' "$output" | grep -q -- "$expected" || {
    echo "planted '$line': no line with '$expected' in:"; printf '%s\n' "$output"; exit 1; }
}

planted 'inline constexpr UINT kDiscard = tablecode::CMD_OUT_MAH;' \
  'table/MahCodes.h:[0-9]*: kDiscard is a second name of CMD_OUT_MAH (client/TableCodes.h)'
planted 'inline constexpr UINT kDiscard = 1544;' \
  'the code 1544 has more than one name: CMD_OUT_MAH (client/TableCodes.h:[0-9]*), kDiscard (table/MahCodes.h:[0-9]*)'
planted 'enum : unsigned char { PLAYER_REDRAW = 0 };' \
  'PLAYER_REDRAW = 0 is defined in more than one vocabulary: client/TableCodes.h:[0-9]*, table/MahCodes.h:[0-9]*'
echo "the planted second names are found"
