#!/usr/bin/env bash
# zintorctl's device commands against the simulator: the information read
# through a receiver in two reports, and memory written in one run read back
# in the next through the other connection.
set -euo pipefail
zintorctl=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
state="$folder/mouse.json"

trace=$("$zintorctl" --only-sim --sim mouse-receiver --trace info 2>&1 >/dev/null)
# Request lines of the information read: command 0x03, 24 bytes at 0, then 10 at 24.
reads=$(grep -A1 '^命令$' <<<"$trace" | grep -E '^04 .. .. 03 ' || true)
expected=$'04 1b 00 03   18 00 00 00   00 00 00 00   00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00\n04 25 00 03   0a 18 00 00   00 00 00 00   00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00'
if [[ "$reads" != "$expected" ]]; then
  echo "information read requests were:"; echo "$reads"; exit 1
fi

"$zintorctl" --only-sim --sim "mouse:state=$state" write-memory 0x60 "de ad be ef" >/dev/null
same=$("$zintorctl" --only-sim --sim "mouse:state=$state" read-memory 0x60 4)
[[ "$same" == "0060: de ad be ef" ]] || { echo "cable read-back: $same"; exit 1; }
other=$("$zintorctl" --only-sim --sim "mouse-receiver:state=$state" read-memory 0x5f 6)
[[ "$other" == "005f: 00 de ad be ef 00" ]] || { echo "receiver read-back: $other"; exit 1; }

# A receiver without its mouse: the failure is named and the status is 1.
if message=$("$zintorctl" --only-sim --sim mouse-receiver:linked=0 status 2>&1); then
  echo "status succeeded without a linked mouse"; exit 1
fi
grep -q "link check failed" <<<"$message" || { echo "$message"; exit 1; }

# The simulator's faults from the command line, each on the report named:
# the command's failure names the protocol's outcome. Report 1 is CmdOpen,
# report 2 the information read.
expect_failure() {  # fault, text expected on standard error
  local status=0 message
  message=$("$zintorctl" --only-sim --sim "mouse:fault=$1" info 2>&1 >/dev/null) || status=$?
  [[ $status == 1 && "$message" == *"$2"* ]] || { echo "fault=$1: status $status: $message"; exit 1; }
}
expect_failure noreply@2 "did not reply (result 0)"
expect_failure status:ff@2 "(result -102)"
expect_failure status:fe@2 "(result -103)"
expect_failure writefail@2 "(result -1)"
# A fault on a later report leaves the earlier ones alone: the read succeeds.
"$zintorctl" --only-sim --sim "mouse:fault=noreply@4" info >/dev/null
# Through a receiver the link check comes first: a refused one is a lost link.
status=0; message=$("$zintorctl" --only-sim --sim "mouse-receiver:fault=status:ff" info 2>&1) || status=$?
[[ $status == 1 && "$message" == *"link check failed"* ]] || { echo "receiver: $status: $message"; exit 1; }
# A wrong fault text is a usage error naming the option; --help lists them.
status=0; message=$("$zintorctl" --only-sim --sim "mouse:fault=badcrc@3+stale@2" info 2>&1) || status=$?
[[ $status == 2 && "$message" == *"fault=badcrc@3+stale@2"* ]] || { echo "bad text: $status: $message"; exit 1; }
help=$("$zintorctl" --help 2>&1)
for option in "fault=" "state=FILE" "battery=0-100" "status:ff" "unplug"; do
  [[ "$help" == *"$option"* ]] || { echo "--help does not list $option"; exit 1; }
done
