# Shared by the zintorctl process tests that work on a kind's user folder:
# a private data folder, failure counting and the expect and snapshot helpers.
# Sourced with ZINTORCTL as the script's first argument.
ctl=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data"
folder="$XDG_DATA_HOME/Pyrel Device/mouse"
failures=0

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# expect STATUS OUTPUT-PATTERN ARGS...: runs zintorctl, checks the status and
# that standard output and error together match the pattern (grep -E).
expect() {
  status=$1 pattern=$2
  shift 2
  out=$("$ctl" --only-sim "$@" 2>&1)
  got=$?
  [ "$got" -eq "$status" ] || fail "zintorctl $* exited $got, not $status: $out"
  printf '%s\n' "$out" | grep -Eq -- "$pattern" || fail "zintorctl $* printed: $out"
}

snapshot() { (cd "$folder" && for f in *; do printf '%s ' "$f"; cksum < "$f"; done); }
