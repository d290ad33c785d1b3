# zintorctl headset against the test headset card: the microphone level set
# in one run is on the card and in the profile in the next; a curve is
# stored; a level out of range is held to it; bad words are usage errors.
# Arguments: zintorctl, libosConfLib.so, the test ALSA configuration.
ctl=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" ZINTOR_CONFLIB=$2 ALSA_CONFIG_PATH=$3
export ZINTOR_HEADSET_ALSA_CTL=zintor_headset ZINTOR_TEST_CARD_STATE="$home/card"
# No sound server here, not even the session's: the equaliser is stored only.
mkdir -p "$home/no-server"
export PIPEWIRE_RUNTIME_DIR="$home/no-server"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
expect() {
  status=$1 pattern=$2
  shift 2
  out=$("$ctl" --only-sim "$@" 2>&1)
  got=$?
  [ "$got" -eq "$status" ] || fail "zintorctl $* exited $got, not $status: $out"
  printf '%s\n' "$out" | grep -Eq -- "$pattern" || fail "zintorctl $* printed: $out"
}

expect 0 'audio: +ready' headset status
expect 0 'microphone: +50$' headset status
expect 0 '' headset mic 25
expect 0 'microphone: +25$' headset status
expect 0 'held to 100' headset monitor 150
expect 0 'monitoring: +100 \(muted\)' headset status
expect 0 '' headset mic mute
expect 0 'microphone: +25 \(muted\)' headset status
expect 0 'stored; not applied: PipeWire is not running' headset eq 3
expect 0 'type 3$' headset status
expect 0 'band gains: +10 4 0 -3 -4 -3 -2 -1 0 0 \(stored, not applied: PipeWire is not running\)' headset status
expect 0 '' headset eq save Loud 1 2 3 4 5 6 7 8 9 10
expect 1 "already exists" headset eq save LOUD 0 0 0 0 0 0 0 0 0 0
expect 0 'curve Loud' headset status
expect 2 'usage' headset mic loud
expect 2 'usage' headset eq 14
expect 1 "no user curve named 'quiet'" headset eq custom quiet
# Without its card, a level change is refused and says why.
ZINTOR_HEADSET_ALSA_CTL=zintor_no_such_card expect 1 'sound card was not found' headset mic 10
expect 0 'microphone: +25 \(muted\)' headset status
exit $failures
