#!/usr/bin/env bash
# zintorctl set when the profile cannot be saved: nothing reaches the mouse,
# the status is 1 and the message names the real cause (missing default
# data, a read-only document), not merely "the document".
set -euo pipefail
zintorctl=$1
folder=$(mktemp -d)
trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
export XDG_DATA_HOME="$folder/data"
state="$folder/mouse.json"
mkdir "$folder/no-data"
run() { "$zintorctl" --only-sim --sim "mouse:state=$state" "$@"; }

# No profile yet and no default data to make one from.
status=0
message=$(ZINTOR_DATA_DIR="$folder/no-data" run set dpi 1 2400 2>&1) || status=$?
[[ $status == 1 ]] || { echo "status $status: $message"; exit 1; }
grep -q 'nothing was sent to the mouse' <<<"$message" || { echo "$message"; exit 1; }
grep -q 'the default settings cannot be read: .*no-data/DefaultData/mouse.Json' <<<"$message" || { echo "$message"; exit 1; }
shown=$(run settings)
grep -q '^stage 1:   800 DPI' <<<"$shown" || { echo "the mouse was written: $shown"; exit 1; }

# The user made the profile's document read-only.
chmod a-w "$XDG_DATA_HOME/Pyrel Device/mouse/"2*.Json
status=0
message=$(run set dpi 1 2400 2>&1) || status=$?
[[ $status == 1 ]] || { echo "status $status: $message"; exit 1; }
grep -q 'is read-only; it is left as it is' <<<"$message" || { echo "$message"; exit 1; }
shown=$(run settings)
grep -q '^stage 1:   800 DPI' <<<"$shown" || { echo "the mouse was written: $shown"; exit 1; }
