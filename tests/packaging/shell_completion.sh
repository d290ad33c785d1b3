#!/usr/bin/env bash
# zintorctl's bash completion, driven as bash drives it, offers what --help
# lists; the zsh script is valid zsh.
set -euo pipefail
zintorctl=$1 completions=$2

# shellcheck source=/dev/null
source "$completions/zintorctl"

complete_line() {
  read -r -a COMP_WORDS <<<"$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _zintorctl
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

commands=$("$zintorctl" --help | awk '/^commands:/ { listing = 1; next } listing && /^  [a-z]/ { print $1 }' | sort -u | tr '\n' ' ' | sed 's/ $//')

status=0
expect() {
  local got
  got=$(complete_line "$1")
  [[ $got == "$2" ]] || { echo "completing '$1': got '$got', expected '$2'"; status=1; }
}
expect "zintorctl " "$commands"
expect "zintorctl se" "set settings"
expect "zintorctl --sim mouse se" "set settings"
expect "zintorctl --sim " "headset keyboard keyboard-receiver mouse mouse-pad mouse-receiver second-receiver"
expect "zintorctl --sim mouse-r" "mouse-receiver"
expect "zintorctl --device " "keyboard mouse mouse-pad"
expect "zintorctl --js" "--json"
expect "zintorctl hid " "describe list"
expect "zintorctl --only-sim hid d" "describe"
expect "zintorctl profile s" "select show"
expect "zintorctl hid describe " ""
expect "zintorctl list " ""

if command -v zsh >/dev/null; then
  zsh -n "$completions/_zintorctl" || { echo "_zintorctl is not valid zsh"; status=1; }
else
  echo "zsh is missing (scripts/install-deps.sh installs it)"
  status=1
fi
exit $status
