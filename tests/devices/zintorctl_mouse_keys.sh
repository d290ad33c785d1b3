#!/bin/sh
# zintorctl keys and recoil against the simulated mouse, whose memory is kept
# in a state file between runs: an assignment reaches the mouse's key table
# and reads back from it, a macro key sends its macro, bad words are usage
# errors that change nothing, and the recoil tables reach the mouse.
# Usage: zintorctl_mouse_keys.sh ZINTORCTL
set -u
. "${0%/*}/../support/zintorctl_folder.sh"
state="$home/mouse-state.json"
mouse="mouse:state=$state"
# The first N bytes of the key table as the state file holds them (3 a position).
table() { grep -o '"keys" : "[0-9a-f]*' "$state" | cut -d'"' -f4 | cut -c1-$(($1 * 2)); }

expect 0 '^key 4: key ctrl\+c$' --sim "$mouse" keys assign 4 key ctrl+c
expect 0 '^key  4  position 4 +key ctrl\+c +default: button forward$' --sim "$mouse" keys
[ "$(table 15)" = "100100100200100400100800200106" ] || fail "key table: $(table 15)"

# A macro key: the macro goes first, the key names it by its place in the block.
expect 0 '^created macro_1$' macro new
expect 0 '^created macro_2$' macro new
expect 0 '^key 3: macro macro_2 --repeat 3$' --sim "$mouse" keys assign 3 macro macro_2 --repeat 3
expect 0 '^key  3  position 3 +macro macro_2 --repeat 3 ' --sim "$mouse" keys
[ "$(table 12)" = "100100100200100400710003" ] || fail "macro key: $(table 12)"
grep -q '"macro" : "aa5516000100000000000000000000001200' "$state" || fail "macro block: $(grep -o '"macro" : "[0-9a-f]\{0,40\}' "$state")"
expect 0 '"current" : "macro macro_2 --repeat 3"' --sim "$mouse" --json keys

# Refusals change neither the profile nor the mouse.
before=$(table 33)
expect 2 'not a key number' --sim "$mouse" keys assign 12 button left
expect 2 "unknown function 'warp'" --sim "$mouse" keys assign 1 warp
expect 2 "no macro named 'nothing'" --sim "$mouse" keys assign 1 macro nothing
expect 2 'gun takes a gun number' --sim "$mouse" keys assign 1 gun 9
[ "$(table 33)" = "$before" ] || fail "a refusal changed the key table"

expect 0 '^key 4: button forward$' --sim "$mouse" keys assign 4 default
expect 0 'sent to the mouse' --sim "$mouse" keys write
[ "$(table 15)" = "100100100200100400710003101000" ] || fail "after default: $(table 15)"

# Recoil: the default tables, one shot changed, the four sent.
expect 0 '^shot  0  x +0  y +3  pause +90 ms$' recoil show 0
expect 0 '^gun 1 shot 2: x -3 y 7 pause 20 ms$' recoil set 1 2 -3 7 20
expect 0 '^shot  2  x +-3  y +7  pause +20 ms$' recoil show 1
expect 2 'not a gun from 0 to 3' recoil set 4 0 1 1 1
expect 2 'not a shot from 0 to 29' recoil set 0 30 1 1 1
expect 2 'distances' recoil set 0 1 300 1 1
expect 0 'sent to the mouse' --sim "$mouse" recoil write
grep -q '"recoil" : "aa55680b0400' "$state" || fail "recoil block: $(grep -o '"recoil" : "[0-9a-f]\{0,40\}' "$state")"
expect 0 '^gun 1: the default table$' recoil reset 1
expect 0 '^shot  2  x +0  y +2  pause +60 ms$' recoil show 1

[ "$failures" -eq 0 ]
