#!/usr/bin/env bash
# The desktop entry and the metadata: both pass their validators, and the
# metadata's identifier, its launchable and the entry's file name and icon
# are one identifier, with the icons installed under that name.
set -euo pipefail
source_dist=$1 metainfo=$2
for tool in appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
id=io.zintor.PyrelDevice
entry="$source_dist/$id.desktop"
[[ -f $entry ]] || { echo "no desktop entry $entry"; exit 1; }

desktop-file-validate "$entry"
appstreamcli validate --no-net --pedantic "$metainfo"

grep -q "^  <id>$id</id>$" "$metainfo" || { echo "metadata id is not $id"; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || { echo "launchable is not $id.desktop"; exit 1; }
grep -qx "Icon=$id" "$entry" || { echo "the entry's icon is not $id"; exit 1; }
for icon in "$id.svg" "$id-symbolic.svg"; do
  [[ -f "$source_dist/icons/$icon" ]] || { echo "icon $icon is missing"; exit 1; }
done
# Nothing of the build is left unfilled.
if grep -n '@[A-Z_]*@' "$metainfo"; then echo "unfilled placeholders"; exit 1; fi
