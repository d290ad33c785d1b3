#!/usr/bin/env bash
# zintorctl set lighting against the simulator: each change reaches bytes 1
# to 8 of the mouse's record (kept in a state file between runs) and the
# profile document; bad values are usage errors that touch nothing.
set -euo pipefail
zintorctl=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME="$folder/data"
state="$folder/mouse.json"
run() { "$zintorctl" --only-sim --sim "mouse:state=$state" "$@"; }
# Bytes 1 to 8: mode code, brightness, 4 - speed, direction, multicolour, red, green, blue.
expect_bytes() {
  local shown
  shown=$(run read-memory 1 8)
  [[ "$shown" == "0001: $1" ]] || { echo "after $2: $shown, not $1"; exit 1; }
}

# The mouse starts breathing red at brightness 4, speed 2.
run set lighting Wave --brightness 2 --speed 1 --colour 12ab34 --multicolour 1 --direction 0 >/dev/null
expect_bytes "02 02 03 00 01 12 ab 34" "wave"
# The rest of the lighting stays; a colour alone turns multicolour off, as on the panel.
run set lighting 8 >/dev/null
expect_bytes "08 02 03 00 01 12 ab 34" "flashing by number"
run set lighting steady --colour FF0080 >/dev/null
expect_bytes "00 02 03 00 00 ff 00 80" "steady with a colour"
run set lighting "Four-colour breathing" --speed 4 --direction 1 >/dev/null
expect_bytes "05 02 00 01 00 ff 00 80" "four-colour breathing"

shown=$(run settings)
grep -q '^lighting:       mode 5, brightness 2, speed 4, direction 1, multicolour 0, colour ff0080' <<<"$shown" \
  || { echo "$shown"; exit 1; }
documents=("$XDG_DATA_HOME/Pyrel Device/mouse/"2*.Json)
grep -q '"SelectItem" : 5' "${documents[0]}" || { echo "document:"; cat "${documents[0]}"; exit 1; }

before=$(run read-memory 0 91)
for bad in "" "Sparkle" "7" "12" "wave --brightness 5" "wave --speed -1" "wave --colour 12345g" \
           "wave --multicolour 2" "wave --direction yes" "wave --brightness" "wave --hue 3"; do
  status=0; message=$(run set lighting $bad 2>&1 >/dev/null) || status=$?
  [[ $status == 2 ]] || { echo "set lighting $bad: status $status"; exit 1; }
  [[ -n "$message" ]] || { echo "set lighting $bad: no message"; exit 1; }
done
[[ "$(run read-memory 0 91)" == "$before" ]] || { echo "a refused change reached the mouse"; exit 1; }
echo ok
