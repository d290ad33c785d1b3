#!/usr/bin/env bash
# Every layout of the skin renders without an error, the program's own
# controls and the menus among them.
set -euo pipefail
render=$1
skin=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
count=0
while IFS= read -r -d '' layout; do
  count=$((count + 1))
  picture="$out/$count.png"
  status=0
  messages=$(QT_QPA_PLATFORM=offscreen "$render" "$layout" "$picture" 2>&1) || status=$?
  if [[ $status != 0 || ! -s "$picture" ]]; then
    echo "${layout#$skin/}: status $status"
    echo "$messages"
    failed=1
  fi
done < <(find "$skin" -name '*.xml' ! -name res.xml -print0)
[[ $count -gt 0 ]] || { echo "no layouts under $skin"; exit 1; }
exit $failed
