#!/bin/sh
# zintorctl profile list|select|add|copy|rename|delete|reset|export|import in
# a private data folder: what each prints, its exit status, and that a
# refusal changes no file.
# Usage: zintorctl_profiles.sh ZINTORCTL
set -u
. "${0%/*}/../support/zintorctl_folder.sh"

expect 0 '^\* Profile1	[0-9]{4}(_[0-9]{2}){5}_[0-9]{3}$' profile list
expect 0 '^added Profile2$' profile add
expect 0 '^added Gaming$' profile add Gaming
expect 0 '^copied Gaming to Gaming copy$' profile copy gaming
expect 0 '^copied Gaming to Gaming copy copy$' profile copy GAMING
expect 0 '^renamed Gaming copy to Setup$' profile rename 'gaming copy' Setup
expect 0 '^selected Setup$' profile select SETUP
expect 0 '^exported Setup to ' profile export setup "$home/Setup.json"
expect 0 '^imported .*Setup.json as Setup\(1\)$' profile import "$home/Setup.json"
expect 0 '^reset Gaming to the defaults$' profile reset gaming
expect 0 '"profilename" : "Setup",' --json profile list
expect 0 '^\* Setup	' profile list

before=$(snapshot)
expect 1 'another profile has that name' profile rename Profile2 GAMING
expect 1 'a profile name cannot be blank' profile rename Profile2 '  '
expect 1 "no mouse profile named 'Nothing'" profile delete Nothing
printf '{"profilename":"x","profileUUID":"y","Device":{"KeyList":[]}}' > "$home/foreign.json"
expect 1 '"Device" is an object, not an array' profile import "$home/foreign.json"
printf '{"Device":[' > "$home/broken.json"
expect 1 'broken.json: is not a JSON document' profile import "$home/broken.json"
expect 1 'not a keyboard settings document' profile import "$home/Setup.json" --kind keyboard
[ "$(snapshot)" = "$before" ] || fail "a refused command changed the folder"

expect 0 '^deleted Setup; selected Gaming$' profile delete Setup
expect 0 '^deleted Profile1; selected Gaming$' profile delete profile1
expect 0 '^deleted Profile2; selected Gaming$' profile delete profile2
expect 0 '^deleted Gaming; selected Gaming copy copy$' profile delete Gaming
expect 0 '^deleted Gaming copy copy; selected Setup\(1\)$' profile delete 'gaming copy copy'
expect 1 'the last profile cannot be deleted' profile delete 'Setup(1)'
[ "$(ls "$folder" | grep -c '\.Json$')" -eq 1 ] || fail "deleted documents left behind: $(ls "$folder")"

# Export to what is not a regular file: standard output ("-" or /dev/stdout)
# gets the document alone, a FIFO receives it, a link leads to its target;
# none is replaced by a file.
doc=$("$ctl" --only-sim profile export 'setup(1)' - 2>/dev/null)
printf '%s\n' "$doc" | grep -q '"profilename" : "Setup(1)"' || fail "export to - printed: $doc"
printf '%s\n' "$doc" | grep -q '^exported' && fail "the confirmation went into the exported document"
"$ctl" --only-sim profile export 'setup(1)' /dev/stdout > "$home/redirected.json" 2>/dev/null ||
  fail "export to /dev/stdout failed"
grep -q '"profilename" : "Setup(1)"' "$home/redirected.json" || fail "export to /dev/stdout: $(cat "$home/redirected.json")"
mkfifo "$home/fifo"
cat "$home/fifo" > "$home/from-fifo.json" &
reader=$!
expect 0 '^exported Setup\(1\) to ' profile export 'setup(1)' "$home/fifo"
wait "$reader"
[ -p "$home/fifo" ] || fail "the FIFO was replaced"
grep -q '"profilename" : "Setup(1)"' "$home/from-fifo.json" || fail "the FIFO received: $(cat "$home/from-fifo.json")"
ln -s "$home/target.json" "$home/dangling.json"
expect 0 '^exported ' profile export 'setup(1)' "$home/dangling.json"
[ -L "$home/dangling.json" ] && [ -f "$home/target.json" ] || fail "a dangling link was replaced, not followed"

expect 2 'usage: zintorctl profile copy NAME' profile copy
expect 2 "unknown kind 'cat'" profile list --kind cat
expect 2 "unknown option '--bogus'" profile add x --bogus
expect 2 'zintorctl profile import FILE' profile frobnicate

[ "$failures" -eq 0 ]
