#!/usr/bin/env bash
# zintorctl against the simulated keyboard: set lighting and the keyboard's
# own settings reach its settings block (kept in a state file between runs),
# settings shows them back, custom-colour paints one key of a group, and bad
# words are usage errors that touch nothing.
set -euo pipefail
zintorctl=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME="$folder/data"
state="$folder/keyboard.json"
run() { "$zintorctl" --only-sim --sim "keyboard:state=$state" "$@"; }
# The block's first 9 bytes: active profile, mode code, brightness, 4 - speed,
# direction, multicolour, red, green, blue.
expect_bytes() {
  local shown
  shown=$(run read-memory "$1" "$2")
  [[ "$shown" == "$3" ]] || { echo "after $4: $shown, not $3"; exit 1; }
}

run set lighting Breathing --brightness 2 --speed 1 --colour 12ab34 >/dev/null
expect_bytes 0 9 "0000: 00 05 02 03 00 00 12 ab 34" "breathing"
run set win-lock 1 >/dev/null
run set polling-rate 3 >/dev/null
# Bytes 19 to 22 of the block: W flag, six-key, Win lock, polling rate.
expect_bytes 19 4 "0013: 00 00 01 03" "win lock and polling rate"

shown=$(run settings)
grep -q '^lighting:       mode 5 Breathing, brightness 2, speed 1' <<<"$shown" || { echo "$shown"; exit 1; }
grep -q '^win lock:       1' <<<"$shown" || { echo "$shown"; exit 1; }
grep -q '^block:          00 05 02 03 00 00 12 ab 34' <<<"$shown" || { echo "$shown"; exit 1; }

# With the mouse beside it, --device chooses the keyboard.
json=$("$zintorctl" --only-sim --sim mouse --sim "keyboard:state=$state" --device keyboard --json settings)
grep -q '"modeName" : "Breathing"' <<<"$json" || { echo "$json"; exit 1; }

run custom-colour 2 51 ff8000 | grep -q '^custom group 2: key 51 ff8000' || { echo "custom-colour"; exit 1; }
# A macro key carries no light.
status=0; run custom-colour 2 120 ff8000 >/dev/null 2>&1 || status=$?
[[ $status == 1 ]] || { echo "custom-colour on a key without light: status $status"; exit 1; }

before=$(run read-memory 0 34)
for bad in "lighting" "lighting 99" "win-lock 2" "polling-rate 5" "six-key" "dpi 1 800"; do
  status=0; message=$(run set $bad 2>&1 >/dev/null) || status=$?
  [[ $status == 2 ]] || { echo "set $bad: status $status"; exit 1; }
  [[ -n "$message" ]] || { echo "set $bad: no message"; exit 1; }
done
for bad in "8 1 ff0000" "0 170 ff0000" "0 1 red" "0 1"; do
  status=0; run custom-colour $bad >/dev/null 2>&1 || status=$?
  [[ $status == 2 ]] || { echo "custom-colour $bad: status $status"; exit 1; }
done
[[ "$(run read-memory 0 34)" == "$before" ]] || { echo "a refused change reached the keyboard"; exit 1; }

# The receiver answers for the keyboard behind it.
"$zintorctl" --only-sim --sim keyboard-receiver battery | grep -q '^battery:      80%' || { echo "battery"; exit 1; }
echo ok
