#!/bin/bash
# Stops a game at varied moments with SIGKILL or SIGTERM, and after each stop checks that every save made so far lists and
# that the newest, which is the one written last, loads. Last, the game itself is stopped by SIGTERM, as closing its
# window would, and must end cleanly.
# usage: killed.sh PLAYTEST GAME
set -euo pipefail
playtest=$1
game=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data

# The play-test's clock starts on the same morning in every run. Each run here starts a day after the one before, as a
# player's clock goes on, so that the newest save on the cards is the one written last.
day=0
morning() { date -u -d "2025-04-30 + $day days" +%F; }

"$playtest" --bot careful --days 1 --data-dir "$data" --date "$(morning)" > "$folder/first.json"

for round in 1 2 3 4 5 6 7 8; do
    signal=$((round % 2 ? 9 : 15))
    day=$((day + 1))
    "$playtest" --script killed-play-on.lua --data-dir "$data" --date "$(morning)" > /dev/null 2>&1 &
    player=$!
    sleep "$((RANDOM % 5 + 1)).$((RANDOM % 10))"
    kill -"$signal" "$player" 2> /dev/null || true  # It may have come to an ending already.
    wait "$player" || true
    day=$((day + 1))
    if ! "$playtest" --script killed-check.lua --data-dir "$data" --date "$(morning)" > "$folder/check.json"; then
        echo "after signal $signal in round $round:" >&2
        cat "$folder/check.json" >&2
        exit 1
    fi
done

SDL_VIDEODRIVER=offscreen "$game" --data-dir "$data" > "$folder/game.log" 2>&1 &
player=$!
sleep 5
kill -TERM "$player"
status=0
wait "$player" || status=$?
if ((status != 0)); then
    echo "the game stopped by SIGTERM ended with $status:" >&2
    cat "$folder/game.log" >&2
    exit 1
fi
"$playtest" --script killed-check.lua --data-dir "$data" --date "$(date -d tomorrow +%F)" > "$folder/check.json"
