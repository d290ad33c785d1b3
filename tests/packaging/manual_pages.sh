#!/usr/bin/env bash
# The manual pages, rendered by man as a user reads them, name every option
# and command that the programs' --help lists.
set -euo pipefail
zintorctl=$1 zintor=$2 pages=$3
command -v man >/dev/null || { echo "man is missing (scripts/install-deps.sh installs man-db)"; exit 1; }

rendered() { MANWIDTH=1000 man -l "$pages/$1.1" 2>/dev/null | col -b; }

# Every --option of a help text, and the first word of each command line.
help_words() {
  grep -o -- '--[a-z][a-z-]*' <<<"$1" | sort -u
  awk '/^commands:/ { listing = 1; next } listing && /^  [a-z]/ { print $1 }' <<<"$1" | sort -u
}

status=0
for program in zintorctl zintor; do
  binary=${!program}
  help=$("$binary" --help)
  page=$(rendered "$program")
  [[ -n $page ]] || { echo "$program.1 renders empty"; exit 1; }
  while read -r word; do
    [[ -z $word ]] && continue
    if ! grep -qw -- "$word" <<<"$page"; then
      echo "$program.1 does not mention '$word' of $program --help"
      status=1
    fi
  done < <(help_words "$help")
done

# The usage lines of zintorctl's commands stand whole in its page.
help=$("$zintorctl" --help)
page=$(rendered zintorctl | tr -s ' ')
while IFS= read -r usage; do
  grep -qF -- "$usage" <<<"$page" || { echo "zintorctl.1 lacks the usage '$usage'"; status=1; }
done < <(awk '/^commands:/ { listing = 1; next } listing && /^  [a-z]/ { sub(/^  /, ""); sub(/  .*/, ""); print }' <<<"$help")
exit $status
