#!/usr/bin/env bash
# zintorctl against the simulated mouse pad: set lighting reaches the pad's
# record (kept in a state file between runs) and its profile document,
# settings shows it back, and a setting the pad does not have or a bad value
# is a usage error that touches nothing.
set -euo pipefail
zintorctl=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME="$folder/data"
state="$folder/pad.json"
run() { "$zintorctl" --only-sim --sim "mouse-pad:state=$state" "$@"; }
# The record's first 9 bytes: active profile, mode code, brightness, 4 - speed,
# the pad's own byte, multicolour, red, green, blue.
expect_bytes() {
  local shown
  shown=$(run read-memory 0 9)
  [[ "$shown" == "0000: $1" ]] || { echo "after $2: $shown, not $1"; exit 1; }
}

# The pad leaves the factory with its wave, multicolour, at brightness 4, speed 2.
run set lighting "Group ripple" --brightness 2 --speed 1 --colour 12ab34 >/dev/null
expect_bytes "00 07 02 03 00 00 12 ab 34" "group ripple"
run set lighting 6 --multicolour 1 >/dev/null
expect_bytes "00 06 02 03 00 01 12 ab 34" "reactive wave by number"

shown=$(run settings)
grep -q '^lighting:       mode 6 Reactive wave, brightness 2, speed 1, multicolour 1, colour 12ab34' <<<"$shown" \
  || { echo "$shown"; exit 1; }
documents=("$XDG_DATA_HOME/Pyrel Device/MousePad/"2*.Json)
grep -q '"SelectItem" : 6' "${documents[0]}" || { echo "document:"; cat "${documents[0]}"; exit 1; }

# With the mouse beside it, --device chooses the pad.
json=$("$zintorctl" --only-sim --sim mouse --sim "mouse-pad:state=$state" --device mouse-pad --json settings)
grep -q '"modeName" : "Reactive wave"' <<<"$json" || { echo "$json"; exit 1; }

before=$(run read-memory 0 34)
for bad in "lighting" "lighting Sparkle" "lighting 9" "lighting wave --speed 5" "dpi 1 800" "rate 1"; do
  status=0; message=$(run set $bad 2>&1 >/dev/null) || status=$?
  [[ $status == 2 ]] || { echo "set $bad: status $status"; exit 1; }
  [[ -n "$message" ]] || { echo "set $bad: no message"; exit 1; }
done
[[ "$(run read-memory 0 34)" == "$before" ]] || { echo "a refused change reached the pad"; exit 1; }

# A profile that cannot be saved sends nothing, and says why.
chmod a-w "${documents[0]}"
status=0; message=$(run set lighting steady 2>&1 >/dev/null) || status=$?
chmod u+w "${documents[0]}"
[[ $status == 1 ]] || { echo "unsaved: status $status"; exit 1; }
grep -q 'nothing was sent to the mouse pad: .*read-only' <<<"$message" || { echo "$message"; exit 1; }
[[ "$(run read-memory 0 34)" == "$before" ]] || { echo "an unsaved change reached the pad"; exit 1; }
echo ok
