#!/bin/bash
# Stops a game at varied moments with SIGKILL or SIGTERM, and after each stop checks that every save made so far lists and
# that the newest card is the save written last, and loads. Last, the game itself is stopped by SIGTERM, as closing its
# window would, and must end cleanly.
# usage: killed.sh PLAYTEST GAME
set -euo pipefail
playtest=$1
game=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data
slots="$data (Full)/Saves"

# The play-test's clock starts on the same morning in every run. Each run here starts a day after the one before, as a
# player's clock goes on, so that the newest save on the cards is the one written last.
day=0
morning() { date -u -d "2025-04-30 + $day days" +%F; }

# A run that writes a slot's save leaves its date (as the cards show it) on the newest card: killed-check.lua is told.
written=
starting() { touch "$folder/start"; }
noting() {
    if [[ -n $(find "$slots" -mindepth 2 -type f ! -name ".*.tmp" -newer "$folder/start" 2> /dev/null) ]]; then written=$1; fi
}
card_date() { date -u -d "$1" +%d/%m/%Y; }
# On the next morning, or on the date given.
check() {
    day=$((day + 1))
    local date=${1:-$(morning)} status=0
    starting
    KILLED_WRITTEN_LAST=$written "$playtest" --script "$here/killed-check.lua" --data-dir "$data" --date "$date" \
        > "$folder/check.json" || status=$?
    noting "$(card_date "$date")"
    return "$status"
}

starting
"$playtest" --bot careful --days 1 --data-dir "$data" --date "$(morning)" > "$folder/first.json"
noting "$(card_date "$(morning)")"

for round in 1 2 3 4 5 6 7 8; do
    signal=$((round % 2 ? 9 : 15))
    day=$((day + 1))
    starting
    "$playtest" --script "$here/killed-play-on.lua" --data-dir "$data" --date "$(morning)" > /dev/null 2>&1 &
    player=$!
    sleep "$((RANDOM % 5 + 1)).$((RANDOM % 10))"
    kill -"$signal" "$player" 2> /dev/null || true  # It may have come to an ending already.
    wait "$player" || true
    noting "$(card_date "$(morning)")"
    if ! check; then
        echo "after signal $signal in round $round:" >&2
        cat "$folder/check.json" >&2
        exit 1
    fi
done

starting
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
noting "$(date +%d/%m/%Y)"  # On the machine's own clock.
if ! check "$(date -d tomorrow +%F)"; then
    echo "after the game was stopped by SIGTERM:" >&2
    cat "$folder/check.json" >&2
    exit 1
fi
