# Drives the real program in a real window, on an X server of its own. Whoever sources this file has
# set $quibra to the program. Positions are content points, which are pixels here.

work=$(mktemp -d)
data=$work/data
app_pid=

clean_up() {
    [[ -z $app_pid ]] || kill -KILL "$app_pid" 2>/dev/null || true
    kill "$server_pid" 2>/dev/null || true
    wait
    rm -rf "$work"
}

fail() {
    echo "FAILED: $1" >&2
    cat "$work/output" >&2
    exit 1
}

# expect <what should happen> <command...>: waits until the command succeeds.
expect() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@" &>/dev/null; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.1
    done
    echo "ok: $what"
}

# holds <file within the data folder> <extended regular expression>
holds() { grep -qE "$2" "$data/$1"; }

find_window() { window=$(xdotool search --onlyvisible --pid "$app_pid" --all --name '^Quibra!$'); }
has_ended() { ! kill -0 "$app_pid"; }

# start_app [arguments...]
start_app() {
    "$quibra" --data-dir "$data" --screen 1024x768 "$@" >"$work/output" 2>&1 &
    app_pid=$!
    expect "the window opens" find_window
}

# stop_app <signal>
stop_app() {
    kill "-$1" "$app_pid"
    expect "SIG$1 ends the app" has_ended
    wait "$app_pid" || fail "the exit status is 0, not $?"
    app_pid=
    [[ ! -s $work/output ]] || fail "the app prints nothing"
    [[ ! -e $data/Support/errorLog.json ]] || fail "no error is logged"
}

point_at() { xdotool mousemove --window "$window" "$1" "$2"; }

# tap <x> <y>: waits out the tap delay, so that the next tap counts from 1.
tap() {
    point_at "$1" "$2"
    xdotool click 1 sleep 0.4
}

double_tap() {
    point_at "$1" "$2"
    xdotool click --repeat 2 --delay 60 1 sleep 0.7
}

# drag <from x> <from y> <to x> <to y> [button]
drag() {
    point_at "$1" "$2"
    xdotool mousedown "${5:-1}"
    for step in {1..10}; do
        point_at $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
        sleep 0.02
    done
    xdotool mouseup "${5:-1}" sleep 0.4
}

type_text() { xdotool type --delay 30 "$1"; }

# colour_at <x> <y> <condition on red, green and blue, each 0 to 255>
colour_at() {
    local X Y red green blue frame=$work/Xvfb_screen0
    eval "$(xdotool getwindowgeometry --shell "$window" | grep '^[XY]=')"
    # The pixels end the file, four bytes each.
    local offset=$(($(stat -c %s "$frame") - 4 * (1280 * (1024 - Y - $2) - X - $1)))
    read -r blue green red < <(od -An -tu1 -j "$offset" -N3 "$frame")
    (($3))
}

wait_for_library() {
    expect "the library shows" colour_at 167 240 'red > 200 && green < 60'
    sleep 0.5
}

open_first_model() {
    wait_for_library
    tap 397 168
}

touch "$work/output"
# The sockets by which a later launch finds the window open on its data folder.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work" -nolisten tcp -noreset \
    -nocursor 3>"$work/display" 2>/dev/null &
server_pid=$!
trap clean_up EXIT
expect "the X server starts" grep -q . "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb
