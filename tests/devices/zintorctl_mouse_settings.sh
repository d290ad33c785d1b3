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

# A typed DPI is taken as the page takes it, and the value stored is printed:
# on sensor 0x1234 (step 50, base 0) 30000 is held to 26000, code 330, which
# reads back as 26000; 30 is raised to 50.
other=(--only-sim --sim "mouse:state=$folder/other.json,sensor=0x1234,step=50,base=0")
out=$("$zintorctl" "${other[@]}" set dpi 0 30000)
[[ "$out" == "stage 0: 26000 DPI (code 330; 30000 taken as 26000)" ]] || { echo "30000: $out"; exit 1; }
out=$("$zintorctl" "${other[@]}" set dpi 1 30)
[[ "$out" == "stage 1: 50 DPI (code 1; 30 taken as 50)" ]] || { echo "30: $out"; exit 1; }
out=$("$zintorctl" "${other[@]}" set dpi 2 12000)
[[ "$out" == "stage 2: 12000 DPI (code 220)" ]] || { echo "12000: $out"; exit 1; }
grep -q '^stage 0: 26000 DPI  on .* code 330/' <<<"$("$zintorctl" "${other[@]}" settings)" || exit 1

# The last enabled stage stays on, as on the page; the mouse keeps its record.
for s in 1 2 3 4; do run set stage-enabled $s 0 >/dev/null; done
before=$(run settings)
status=0; err=$(run set stage-enabled 0 0 2>&1) || status=$?
[[ $status == 1 && "$err" == *"only enabled stage"* ]] || { echo "last stage off: status $status: $err"; exit 1; }
[[ "$(run settings)" == "$before" ]] || { echo "the refused change reached the mouse"; exit 1; }
run set stage-enabled 4 1 >/dev/null
run set stage-enabled 0 0 >/dev/null

# The second receiver's report rate is never sent to the mouse: refused, nothing changed.
second=(--only-sim --sim "second-receiver:state=$folder/second.json")
before=$("$zintorctl" "${second[@]}" settings)
status=0; err=$("$zintorctl" "${second[@]}" set rate 5 2>&1) || status=$?
[[ $status == 1 && "$err" == *"not sent a report-rate choice"* ]] || { echo "second receiver rate: $status: $err"; exit 1; }
[[ "$("$zintorctl" "${second[@]}" settings)" == "$before" ]] || { echo "second receiver changed"; exit 1; }

for bad in "dpi 7 1600" "dpi 2 -20" "dpi 2 abc" "stage-colour 1 12345" "rate 6" "sleep 0" "deep-sleep 2" "volume 3" "dpi 2"; do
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
