#!/usr/bin/env bash
# Tests the real program from outside: program.sh refusals|unstarted|window|fitted|road|switched PATH-OF-TAVRO
set -euo pipefail

tavro=$2
home=$(mktemp -d)
game=
second=
trap 'for copy in $game $second; do kill -KILL "$copy" 2>/dev/null; done; rm -rf "$home"' EXIT
cd "$home"
export HOME=$home SDL_AUDIODRIVER=none
unset XDG_DATA_HOME XDG_RUNTIME_DIR WAYLAND_DISPLAY SDL_VIDEODRIVER
# D-Bus, which SDL asks for the screen saver, keeps a buffer for good.
echo leak:libdbus-1.so >leaks.txt
export LSAN_OPTIONS=suppressions=$home/leaks.txt:print_suppressions=0

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses WORD COMMAND...: it ends by itself with an error and one line, which has the word in it.
refuses() {
    local word=$1 said
    shift
    status=0
    said=$(timeout 60 "$@" 2>&1) || status=$?
    ((status > 0 && status < 124)) || fail "$* ended with status $status"
    [[ $said == *"$word"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

# misused WORD ARGUMENT...: a wrong use of the command line is refused with status 2, as by other programs.
misused() {
    refuses "$1" "$tavro" "${@:2}"
    ((status == 2)) || fail "$tavro ${*:2} ended with status $status"
}

# eventually WHAT COMMAND...: waits up to $patience seconds, 120 unless set.
eventually() {
    local what=$1 end=$((SECONDS + ${patience:-120}))
    shift
    until "$@"; do
        ((SECONDS < end)) || fail "waited in vain for $what"
        sleep 0.2
    done
}

is_idle() {
    local before
    before=$(cut -d ' ' -f 14,15 "/proc/$game/stat")
    sleep 1
    [[ $before == "$(cut -d ' ' -f 14,15 "/proc/$game/stat")" ]]
}

is_busy() { ! is_idle; }

# Gone, or a zombie that waits for its parent.
has_ended() { [[ ! -e /proc/$1 || $(cut -d ' ' -f 3 "/proc/$1/stat") == Z ]]; }

# shows X Y PATTERN: the pixel of the display, as rrggbb, matches.
shows() {
    [[ $(ffmpeg -v error -f x11grab -draw_mouse 0 -video_size 1x1 -i "$DISPLAY+$1,$2" -frames:v 1 -pix_fmt rgb24 \
        -f rawvideo - | od -An -tx1 | tr -d ' ') =~ $3 ]]
}

hides() { ! shows "$@"; }

refusals() {
    local help
    unset DISPLAY
    misused --fast --fast
    misused --size --size 0x768
    misused --size --size foo
    misused --data-dir --data-dir
    help=$("$tavro" --help) || fail "the help ended with status $?"
    [[ $help == *--size* ]] || fail "the help said: $help"
    refuses display "$tavro"
    refuses saves "$tavro" --data-dir /proc/none
    # A lock that fails for any reason but another copy keeps this one out all the same. The leak checker cannot work
    # under a tracer.
    mkdir unlocked
    refuses "only once" env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f -qq -o /dev/null -e trace=flock -e inject=flock:error=ENOLCK "$tavro" --data-dir unlocked
    [[ -z $(ls -A unlocked) ]] || fail "a copy without the lock wrote $(ls -A unlocked)"
    # A copy without its pack names each folder that it looked in.
    mkdir -p lonely/bin && cp "$tavro" lonely/bin/
    refuses "from $(pwd -P)/lonely/share/tavro and from $(pwd -P)/assets;" lonely/bin/tavro
    unusable_starts refuses
    [[ ! -e ${long%%/0000*}/0000 ]] || fail "the folder of too long a path was made"
}

# unusable_starts CHECK: each start whose folder for the saves is a file, a link to nothing or a device, or lies below
# a file, or whose saves would lie past the longest path that the system takes, as CHECK WORD COMMAND... checks it.
unusable_starts() {
    local check=$1
    touch afile
    ln -s nowhere dangling
    long=$home$(printf '/%0200d' {1..21})
    "$check" saves "$tavro" --data-dir afile
    "$check" "dangling: the link leads nowhere" "$tavro" --data-dir dangling
    "$check" saves "$tavro" --data-dir /dev/null
    "$check" saves env XDG_DATA_HOME="$home/afile" "$tavro"
    # Its words are longer, so its box reaches lower.
    tick=375 "$check" "too long" "$tavro" --data-dir "$long"
}

# told_at_start WORD COMMAND...: a copy that cannot start shows why in a box, whose button a click answers, and then
# ends with status 1 and says the word.
told_at_start() {
    local word=$1 id status=0 cream='^f[c-f][e-f][0-9a-f][d-e]'
    shift
    "$@" --size 800x450 2>said.txt &
    second=$!
    id=$(timeout 60 xdotool search --sync --all --pid "$second" --name '^Tavro Game$') || fail "$* showed no window"
    xdotool windowmove "$id" 500 400
    eventually "the box of $*" shows 685 625 "$cream"
    click 400 "$tick"
    eventually "$* to end when its box is answered" has_ended "$second"
    wait "$second" || status=$?
    second=
    ((status == 1)) || fail "$* ended with status $status"
    [[ $(<said.txt) == *"$word"* ]] || fail "$* said: $(<said.txt)"
}

unstarted() {
    local tick=360
    unusable_starts told_at_start
    mkdir -p lonely/bin && cp "$tavro" lonely/bin/
    # Without the pack the box is drawn plainly, and its button still answers a touch.
    told_at_start resources lonely/bin/tavro
}

# The game starts no other program, not even a bus for the screen saver where there is none.
starts_nothing() {
    local traced
    mkdir alone
    env -u DBUS_SESSION_BUS_ADDRESS ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f -qq -o started.txt -e trace=execve "$tavro" --size 800x450 --data-dir alone &
    second=$!
    eventually "the first save of the traced game" test -f alone/settings.json
    traced=$(awk 'NR == 1 { print $1 }' started.txt)
    kill -TERM "$traced"
    wait "$second" || fail "the traced game ended with status $?"
    second=
    (($(grep -c execve started.txt) == 1)) || fail "the game started $(grep execve started.txt | tail -n +2)"
}

window() {
    local black='^000000$' picture='[1-9a-f]' id
    starts_nothing
    tells_of_damaged_saves
    tells_of_damaged_pack
    "$tavro" --size 800x450 &
    game=$!
    eventually "the first save" test -f .local/share/tavro/settings.json
    refused_beside

    id=$(xdotool search --sync --name '^Tavro Game$')
    xdotool windowmove "$id" 0 0 windowsize "$id" 800 800
    eventually "the picture to move to the middle" shows 400 600 "$picture"
    eventually "a bar above the picture" shows 400 100 "$black"

    xdotool windowunmap "$id"
    eventually "the hidden game to rest" is_idle
    xdotool windowmap "$id"
    eventually "the game to go on" is_busy

    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
    game=
}

# The window's place and size, as "X Y WIDTH HEIGHT".
geometry() { xdotool getwindowgeometry --shell "$id" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=//p' | paste -sd ' '; }

is_fitted() { [[ $(geometry) == "0 200 1400 500" ]]; }

# A window too large for the screen of 1400 by 900 is made smaller, in its own shape, and lies on the screen.
fitted() {
    local id
    "$tavro" --size 2800x1000 &
    game=$!
    id=$(timeout 60 xdotool search --sync --name '^Tavro Game$')
    eventually "the window to fit the screen" is_fitted
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
    game=
}

# A second copy tells in a window of its own why it does not start, and ends when the tick is clicked.
refused_beside() {
    local id status=0 cream='^f[c-f][e-f][0-9a-f]e'
    "$tavro" --size 800x450 2>second.txt &
    second=$!
    id=$(timeout 60 xdotool search --sync --all --pid "$second" --name '^Tavro Game$')
    xdotool windowmove "$id" 500 400
    eventually "the second copy's message" shows 660 550 "$cream"
    click 400 360
    wait "$second" || status=$?
    second=
    ((status == 1)) || fail "the second copy ended with status $status"
    [[ $(<second.txt) == *"already running"* && $(<second.txt) != *$'\n'* ]] ||
        fail "the second copy said: $(<second.txt)"
}

# Damaged saves are set aside, and a message says so over the game, which goes on when the tick is clicked.
tells_of_damaged_saves() {
    local id cream='^f[c-f][e-f][0-9a-f]e'
    mkdir damaged && echo '{"Role002_LvNumber": 5' >damaged/settings.json
    "$tavro" --size 800x450 --data-dir damaged &
    game=$!
    id=$(timeout 60 xdotool search --sync --all --pid "$game" --name '^Tavro Game$')
    xdotool windowmove "$id" 500 400
    eventually "the message of the damaged saves" shows 740 560 "$cream"
    [[ $(<damaged/settings.json.damaged) == '{"Role002_LvNumber": 5' ]] || fail "the damaged saves were not kept"
    click 400 320
    eventually "the message to close" hides 740 560 "$cream"
    eventually "a new save" test -f damaged/settings.json
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
    game=
}

# has_ink X Y WIDTH HEIGHT: a pixel of the display's region is as dark as the letters of a box.
has_ink() {
    ffmpeg -v error -f x11grab -draw_mouse 0 -video_size "$3x$4" -i "$DISPLAY+$1,$2" -frames:v 1 -pix_fmt rgb24 \
        -f rawvideo - | od -An -tu1 -v | tr -s ' ' '\n' |
        awk 'NF { rgb[n++ % 3] = $1; if (n % 3 == 0 && rgb[0] < 96 && rgb[1] < 64 && rgb[2] < 112) dark = 1 }
             END { exit !dark }'
}

# A pack whose typefaces are damaged is told in a box that still has letters: the system's.
tells_of_damaged_pack() {
    local id cream='^f[c-f][e-f][0-9a-f]e' pack broken=broken/share/tavro
    pack=$(realpath "$(dirname "$tavro")/../../assets")
    mkdir -p broken/bin "$broken"
    cp "$tavro" broken/bin/
    for entry in "$pack"/*; do
        [[ ${entry##*/} == fonts ]] || ln -s "$entry" "$broken/"
    done
    cp -r "$pack/fonts" "$broken/"
    for font in "$broken"/fonts/*.tt[fc]; do
        head -c 3000 /dev/urandom >"$font"
    done
    broken/bin/tavro --size 800x450 --data-dir unbroken 2>said.txt &
    game=$!
    id=$(timeout 60 xdotool search --sync --all --pid "$game" --name '^Tavro Game$')
    xdotool windowmove "$id" 500 400
    eventually "the message of the damaged pack" shows 740 560 "$cream"
    has_ink 750 540 300 160 || fail "the message of the damaged pack has no letters"
    grep -q "Quicksand-Bold.ttf is not a valid font" said.txt || fail "the game said: $(<said.txt)"
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
    game=
}

click() { xdotool mousemove --window "$id" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1; }

# The tutorial lights the fifth house, and is saved as done when its room opens.
enters_room() { click 1045 300 && grep -qs '"Main_First_Teach": *true' .local/share/tavro/settings.json; }

# The back key leaves the room, and on the map brings up the prompt, whose tick lies between two houses.
confirms_exit() {
    xdotool mousemove --window "$id" 5 5 key Escape sleep 2
    click 799 515 || true
    sleep 2
    ! kill -0 "$game" 2>/dev/null
}

# A game in its own window, played into the room of the fifth house. It leaves the window in $id.
into_room() {
    "$tavro" --size 1363x768 &
    game=$!
    id=$(timeout 60 xdotool search --sync --name '^Tavro Game$')
    xdotool windowmove "$id" 0 0 windowfocus "$id" || true
    eventually "the room to open" enters_room
}

road() {
    local id
    into_room
    eventually "the exit" confirms_exit
    wait "$game" || fail "the game ended with status $?"
    game=
}

# Without a window manager, each switch to full screen and back waits in vain for one. A burst of presses of the key
# may slow the game while it lasts, but not hold its frames and input up for long after.
switched() {
    local id presses=600
    into_room
    xdotool key --repeat "$presses" F11
    # Switched one at a time, the presses would hold the game up for a minute.
    patience=40 eventually "the exit after $presses presses of F11" confirms_exit
    wait "$game" || fail "the game ended with status $?"
    game=
}

"$1"
