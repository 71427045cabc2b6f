#!/bin/bash
# Plays the real program with real mouse events, on the display that it is given:
#   xvfb-run -a play_by_mouse.sh PROGRAM
# Nothing here depends on the machine's speed: each step repeats its clicks, which do no harm when they come early,
# until the game has written their effect to its data folder.
program=$1 data=$(mktemp -d)
trap '[ -z "$game" ] || { kill "$game"; wait; }; rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1; the game has logged:"
    cat "$folder/analytics.jsonl"
    exit 1
}

# Clicks at places of the design area, given as X,Y. The window is half its size.
click() {
    for place; do
        xdotool mousemove --window "$window" $((${place%,*} / 2)) $((${place#*,} / 2)) click 1 sleep 0.3
    done
}

click_until() {
    local pattern=$1 deadline=$((SECONDS + 300))
    shift
    until grep -qsE "$pattern" "$folder/analytics.jsonl" "$folder/settings.txt"; do
        kill -0 "$game" 2>/dev/null || fail "The game has ended"
        ((SECONDS < deadline)) || fail "No $pattern"
        click "$@"
    done
}

enter_hub() {
    folder=$data/$1
    "$program" --size 667x375 --data-dir "$folder" &
    game=$!
    window=$(timeout 300 xdotool search --sync --onlyvisible --pid "$game" --name "Little Nursery") || fail "No window"
    click_until '"screen":"menu"' 650,490
}

quit() {
    kill "$game"
    wait "$game" || fail "The game has not ended cleanly"
    game=
}

activity='"screen":"(eat_handwashing|shower|playinside|playoutside|diaper|wear|brushteeth)"'

# Each baby's head; the touch is saved with the hint that follows the last request. Then the bubbles.
enter_hub by_bubble
click_until 'TutorialClickBaby 1' 204,500 502,410 806,410 1136,500
click_until "$activity" 241,226 539,145 843,145 1173,226
quit

# The menu's button, and a place that is first the bath's icon and then a baby.
enter_hub by_menu
click_until '"screen":"shower"' 1258,74 547,310
quit
