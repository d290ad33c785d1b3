#!/usr/bin/env bash
# zintorctl set and settings against the simulator: a DPI change reaches the
# mouse's memory (kept in a state file between runs) and the profile document
# in the user folder; bad values are usage errors that touch nothing.
set -euo pipefail
zintorctl=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME="$folder/data"
state="$folder/mouse.json"
run() { "$zintorctl" --only-sim --sim "mouse:state=$state" "$@"; }

run set dpi 1 2400 >/dev/null
run set dpi 2 1600 >/dev/null
shown=$(run settings)
grep -q '^stage 1:  2400 DPI' <<<"$shown" || { echo "$shown"; exit 1; }
grep -q '^stage 2:  1600 DPI' <<<"$shown" || { echo "$shown"; exit 1; }

documents=("$XDG_DATA_HOME/Pyrel Device/mouse/"2*.Json)
[[ ${#documents[@]} == 1 ]] || { echo "documents: ${documents[*]}"; exit 1; }
codes=$(grep -o '"StageDPIX" : [0-9]*' "${documents[0]}" | head -3 | tr -d ' ' | tr '\n' ' ')
[[ "$codes" == '"StageDPIX":6 "StageDPIX":46 "StageDPIX":30 ' ]] || { echo "document codes: $codes"; exit 1; }

run set stage-colour 3 12ab34 >/dev/null
run set sleep 12 >/dev/null
shown=$(run settings)
grep -q '^stage 3:  3200 DPI  on   colour 12ab34' <<<"$shown" || { echo "$shown"; exit 1; }
grep -q '^sleep:          12 minutes' <<<"$shown" || { echo "$shown"; exit 1; }

for bad in "dpi 7 1600" "dpi 2 20" "dpi 2 abc" "stage-colour 1 12345" "rate 6" "sleep 0" "deep-sleep 2" "volume 3" "dpi 2"; do
  if run set $bad 2>/dev/null; then echo "set $bad succeeded"; exit 1; fi
  status=0; run set $bad 2>/dev/null || status=$?
  [[ $status == 2 ]] || { echo "set $bad: status $status"; exit 1; }
done
# Choices 4 and 5 belong to the second receiver.
status=0; run set rate 4 2>/dev/null || status=$?
[[ $status == 2 ]] || { echo "rate 4 on the cable: status $status"; exit 1; }

battery=$("$zintorctl" --only-sim --sim "mouse-receiver:battery=42" battery)
grep -q '^battery:      42%' <<<"$battery" || { echo "$battery"; exit 1; }
echo ok
