#!/usr/bin/env bash
# Under an X server: the game $1 opens a portrait window, reaches the menu, survives a resize, keeps a second game
# out of its folder, and quits cleanly.
set -euo pipefail

data=$(mktemp -d)
"$1" --data-dir "$data" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

await() {
    for _ in $(seq 600); do
        "$@" >/dev/null 2>&1 && return
        kill -0 "$game"
        sleep 0.2
    done
    echo "Waited in vain for: $*" && exit 1
}

await xdotool search --onlyvisible --name '^Quorvex$'
window=$(xdotool search --onlyvisible --name '^Quorvex$')
xdotool getwindowgeometry "$window" | grep 'Geometry: 540x960'
await grep 'GameState changing toState:MainMenu' "$data/quorvex.log"

xdotool windowsize "$window" 800 600
if "$1" --data-dir "$data"; then echo "A second game ran on the same folder" && exit 1; fi

kill -TERM "$game"
wait "$game"
if grep 'Exception in' "$data/quorvex.log"; then exit 1; fi
