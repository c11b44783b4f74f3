#!/usr/bin/env bash
# Takes the real program through its main paths with a real mouse and keyboard.
# Usage: check.sh path/to/quibra
set -euo pipefail
quibra=$1
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/building.sh"
source "$(dirname "$0")/failingCalls.sh"
source "$(dirname "$0")/firstRun.sh"
source "$(dirname "$0")/instances.sh"
source "$(dirname "$0")/typing.sh"

# refuses <what the one line says> [arguments...]
refuses() {
    local status=0
    "$quibra" --data-dir "$data" "${@:2}" >"$work/output" 2>&1 || status=$?
    ((status == 1 || status == 2)) && [[ $(wc -l <"$work/output") == 1 ]] &&
        grep -qF "$1" "$work/output" || fail "it refuses with one line: $1"
    echo "ok: it refuses: $1"
}

check_bad_input() {
    refuses "unknown option" --zoom
    refuses "can't read" "$work/missing.qbr"
    DISPLAY= refuses "no usable display"
}

# Started from a desktop's menu, nobody would read the line, so a dialog says it too.
check_unusable_data_folder() {
    "$quibra" --data-dir /dev/null/quibra >"$work/output" 2>&1 &
    app_pid=$!
    expect "a dialog tells of an unusable data folder" find_window
    sleep 0.5
    tap 10 10
    xdotool key Return
    expect "closing the dialog ends the app" has_ended
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    ((status == 1)) && [[ $(wc -l <"$work/output") == 1 ]] &&
        grep -qF "can't use /dev/null/quibra as the data folder" "$work/output" ||
        fail "it refuses with one line and status 1, not $status"
    echo "ok: it refuses an unusable data folder in a dialog and in one line"
}

check_launches() {
    start_app
    expect "the launch is counted" holds Support/appData.json '"sessionCount": ?1\b'
    stop_app TERM
    start_app
    expect "the second launch is counted" holds Support/appData.json '"sessionCount": ?2\b'
    stop_app INT
}

check_import() {
    local file="$work/From $1 #1.qbr"
    echo "{\"name\":\"From $1 #1\",\"_elements\":[]}" >"$file"
    start_app --device "$1" "$file"
    expect "$1 imports a copy" holds "Documents/From $1 #1.qbr" _elements
    stop_app TERM
    [[ -s $file ]] || fail "the user's own file stays"
}

# Ticks of the processor that the app has used, in user and system mode.
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }

# Over a few seconds of the library standing still, the app must use under 2% of a core.
check_idle() {
    local seconds=5 before
    before=$(processor_ticks)
    sleep "$seconds"
    local used=$(($(processor_ticks) - before)) allowed=$(($(getconf CLK_TCK) * seconds * 2 / 100))
    ((used <= allowed)) || fail "an idle window uses $used ticks in $seconds s, over $allowed"
    echo "ok: an idle window uses $used of $allowed ticks"
}

check_making_a_model() {
    echo '{"welcomeDone":true,"termsAgreed":true,"modelLibraryHelpShown":true}' \
        >"$data/Support/appData.json"
    start_app
    wait_for_library
    expect "the background is grey" colour_at 512 700 'red == 245 && green == 245 && blue == 245'
    check_idle
    tap 167 168 # the "+" tile
    sleep 1
    type_text "Bathtub 1"
    xdotool key Return
    tap 512 327 # the tick
    expect "a model is named with the keyboard" holds "Documents/Bathtub 1.qbr" _elements
    stop_app TERM
}

check_bad_input
check_unusable_data_folder
check_launches
check_import ios
check_import android
check_one_window_per_folder
check_unreachable_window
check_failing_calls
check_making_a_model
check_building_a_model
check_dropping_a_pipe
check_clicking_beside_a_link
check_typing_properties
check_first_run
