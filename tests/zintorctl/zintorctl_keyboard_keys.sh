#!/bin/sh
# zintorctl keys against the simulated keyboard, whose memory is kept in a
# state file between runs: an assignment reaches the keyboard's key table at
# the key's position and reads back from it, a macro key sends its macro,
# keys past 125 stay in the profile, bad words change nothing, and --device
# chooses between the mouse and the keyboard.
# Usage: zintorctl_keyboard_keys.sh ZINTORCTL
set -u
. "${0%/*}/../support/zintorctl_folder.sh"
state="$home/keyboard-state.json"
kb="keyboard:state=$state"
# The 3 bytes the key table of the state file holds at position $1.
held() { grep -o '"keys" : "[0-9a-f]*' "$state" | cut -d'"' -f4 | cut -c$(($1 * 6 + 1))-$(($1 * 6 + 6)); }
# The position `keys` shows for key $1.
position() { "$ctl" --only-sim --sim "$kb" keys | sed -n "s/^key *$1  position \([0-9]*\) .*/\1/p"; }

expect 0 '^key 64: key ctrl\+c$' --sim "$kb" keys assign 64 key ctrl+c
expect 0 '^key  64  position [0-9]+ +key ctrl\+c +default: key a$' --sim "$kb" keys
a=$(position 64)
[ -n "$a" ] || fail "no position for key 64"
[ "$(held "$a")" = "200106" ] || fail "key table at $a: $(held "$a")"

# A macro key: the macro goes first, the key names it by its place in the block.
expect 0 '^created macro_1$' macro new --kind keyboard
expect 0 '^created macro_2$' macro new --kind keyboard
expect 0 '^key 0: macro macro_2 --repeat 3$' --sim "$kb" keys assign 0 macro macro_2 --repeat 3
esc=$(position 0)
[ "$(held "$esc")" = "710003" ] || fail "macro key: $(held "$esc")"
grep -q '"macro" : "aa5516000100000000000000000000001200' "$state" || fail "macro block: $(grep -o '"macro" : "[0-9a-f]\{0,40\}' "$state")"

# Keys past 125 are kept in the profile only.
before=$(grep -o '"keys" : "[0-9a-f]*' "$state")
expect 0 'never sent to the keyboard' --sim "$kb" keys assign 130 key b
[ "$(grep -o '"keys" : "[0-9a-f]*' "$state")" = "$before" ] || fail "key 130 changed the key table"
expect 0 '^key 130  position - +key b +default: ' --sim "$kb" keys

# Refusals change neither the profile nor the keyboard.
for bad in "170 key a" "x key a" "1 warp" "1 macro nothing" "1"; do
  status=0; "$ctl" --only-sim --sim "$kb" keys assign $bad >/dev/null 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "keys assign $bad: status $status"
done
[ "$(grep -o '"keys" : "[0-9a-f]*' "$state")" = "$before" ] || fail "a refusal changed the key table"

# Another user (a fresh profile) sees what the keyboard holds beside the profile's default.
XDG_DATA_HOME="$home/other" expect 0 '^key  64  position [0-9]+ +key a +default: key a  \(on the keyboard: key ctrl\+c\)$' --sim "$kb" keys
XDG_DATA_HOME="$home/other" expect 0 'sent to the keyboard' --sim "$kb" keys write
[ "$(held "$a")" = "200004" ] || fail "after keys write: $(held "$a")"

# The mouse beside it: the mouse first, unless --device says the keyboard.
out=$("$ctl" --only-sim --sim mouse --sim "$kb" keys)
[ "$(printf '%s\n' "$out" | grep -c '^key ')" -eq 12 ] || fail "not the mouse's 12 keys: $out"
# This user's profile still gives key 64 Ctrl+C; the keyboard holds the other's.
expect 0 '^key  64  position [0-9]+ +key ctrl\+c +default: key a  \(on the keyboard: key a\)$' --sim mouse --sim "$kb" --device keyboard keys
expect 1 'the mouse pad has no keys' --sim mouse-pad --device mouse-pad keys

# Through the receiver.
expect 0 '^key 64: key ctrl\+v$' --sim keyboard-receiver keys assign 64 key ctrl+v
expect 0 '^key  64  position [0-9]+ +key ctrl\+v ' --sim keyboard-receiver keys

[ "$failures" -eq 0 ]
