#!/usr/bin/env bash
# Tests that the scripted player refuses a wrong use of its command line as the game does, with status 2 and one
# line: misused.sh PATH-OF-TAVRO-PLAY
set -uo pipefail

play=$1

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

for use in "--fast" "--size" "--size foo" "--size 0x768" "--seed x" "--data-dir" "extra"; do
    read -ra arguments <<<"$use"
    status=0
    said=$("$play" "${arguments[@]}" </dev/null 2>&1) || status=$?
    ((status == 2)) || fail "$use ended with status $status"
    [[ -n $said && $said != *$'\n'* ]] || fail "$use said: $said"
done
"$play" --help >/dev/null </dev/null || fail "the help ended with status $?"
