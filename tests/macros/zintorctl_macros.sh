#!/bin/sh
# zintorctl macro list|show|new|rename|delete|import|export in a private data
# folder: what each prints, its exit status, that a refusal changes no file,
# and that a delete renumbers the macro keys of the kind's profiles.
# Usage: zintorctl_macros.sh ZINTORCTL
set -u
. "${0%/*}/../support/zintorctl_folder.sh"

expect 0 '^created macro_1$' macro new
expect 0 '^no events$' macro show macro_1
expect 0 '^created macro_2$' macro new
expect 0 '^renamed macro_1 to Burst$' macro rename MACRO_1 Burst
expect 0 '^created macro_1$' macro new
expect 0 '^0 Burst	[0-9]{4}(_[0-9]{2}){5}_[0-9]{3}$' macro list

cat > "$home/fire.mac" <<'MAC'
{"MacroName":"elsewhere","Events":[
 {"Action":"down","Button":4,"Delay":"300","Type":10},
 {"Action":"up","Button":4,"Delay":"70000","Type":10},
 {"Action":"down","Button":44,"Delay":"50","Type":4},
 {"Action":"down","Button":1,"Delay":"0","Type":2}]}
MAC
expect 0 '^imported .*fire.mac as fire$' macro import "$home/fire.mac"
expect 0 '^imported .*fire.mac as fire_1$' macro import "$home/fire.mac"
expect 0 '^  0  down  keyboard_key_A +300 ms$' macro show fire
expect 0 '^  1  up    keyboard_key_A +65535 ms$' macro show fire
expect 0 '^  2  down  mouse_move_to_left_text 44 +50 ms$' macro show fire
expect 0 '^  3  down  \(type 2\) 1 +0 ms$' macro show fire
expect 0 '"text" : "keyboard_key_A"' --json macro show fire
expect 0 '"MacroName" : "fire_1",' --json macro list
expect 0 '^exported fire to ' macro export FIRE "$home/out.mac"
cmp -s "$home/fire.mac" "$home/out.mac" || fail "the export is not a byte copy"

before=$(snapshot)
expect 1 'a macro already has that name' macro rename fire burst
expect 1 'a macro name cannot be blank' macro rename fire '   '
expect 1 "no mouse macro named 'Nothing'" macro delete Nothing
expect 1 'missing.mac: the file does not exist' macro import "$home/missing.mac"
printf '[1,2]' > "$home/array.mac"
expect 1 'array.mac: the file is not a macro document' macro import "$home/array.mac"
expect 1 "the macro store's own files" macro export fire "$folder/macro.config"
expect 2 '^usage: zintorctl macro rename' macro rename fire
expect 2 'unknown kind' macro list --kind lamp
[ "$(snapshot)" = "$before" ] || fail "a refused command changed the folder"

# A profile whose keys run macros 0 (Burst), 1 (macro_2) and 3 (fire):
# deleting macro_2 resets its key and moves fire's down to 2.
cat > "$folder/ProfileList.ini" <<'LIST'
{"profilelist":[{"profilename":"Profile1","profileUUID":"p1"}],"profileselect":0}
LIST
cat > "$folder/p1.Json" <<'DOC'
{"Device":[{"KeyList":[{"Assignment":7340032,"DefaultAssignment":1048833},
                       {"Assignment":7340288,"DefaultAssignment":1048834},
                       {"Assignment":7340800,"DefaultAssignment":1048835}]}]}
DOC
expect 0 '^deleted macro_2; key assignments renumbered in 1 profile$' macro delete macro_2
tr -d ' \n' < "$folder/p1.Json" | grep -q '"Assignment":7340032,.*"Assignment":1048834,.*"Assignment":7340544,' ||
  fail "keys not renumbered: $(cat "$folder/p1.Json")"
expect 0 '^1 macro_1	' macro list
[ "$(ls "$folder" | grep -c '\.mac$')" -eq 2 ] || fail "documents: $(ls "$folder")"

[ "$failures" -eq 0 ] || exit 1
echo "all zintorctl macro checks passed"
