#!/bin/bash
# A data folder whose name, with what the saves add to it, is too long for the system: every save fails, and the
# player is told so, at each shape of screen. Each failed save is logged as an error, which fails the run, so a run
# passes here when the script has reached its end.
# usage: not-saved.sh PLAYTEST
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/$(printf 'd%.0s' {1..249})
mkdir "$data"
for shape in "" "--size 1024x768" "--touch --size 2400x1080"; do
    # shellcheck disable=SC2086 # The shape is two words or none.
    output=$("$playtest" --script not-saved.lua --overlay idle-day --data-dir "$data" $shape 2>&1) || true
    if ! grep -q "^the notice stood clear$" <<< "$output"; then
        grep -v "was not saved" <<< "$output"
        exit 1
    fi
done
