# A later launch on the same data folder hands its file to the window already open, and leaves
# the data alone. Sourced by check.sh.

# hand_over [arguments...]: a later launch, which must leave at once and say nothing. It changes
# its environment by the arguments of env in $elsewhere, if any.
hand_over() {
    local status=0
    timeout 20 env "${elsewhere[@]}" "$quibra" --data-dir "$data" "$@" >"$work/output" 2>&1 ||
        status=$?
    ((status == 0)) && [[ ! -s $work/output ]] || fail "a later launch hands over and leaves"
}

check_one_window_per_folder() {
    local file="$work/Handed over.qbr"
    echo '{"name":"Handed over","_elements":[]}' >"$file"
    start_app
    expect "the launch is counted" holds Support/appData.json '"sessionCount"'
    local counted
    counted=$(<"$data/Support/appData.json")
    hand_over "$file"
    expect "the open window imports a copy" holds "Documents/Handed over.qbr" _elements
    [[ -s $file ]] || fail "the user's own file stays"
    hand_over
    [[ $(<"$data/Support/appData.json") == "$counted" ]] || fail "a later launch isn't counted"
    echo "ok: a later launch hands over and leaves"

    # As from another machine that shares the home folder, or a launch without a runtime folder.
    mkdir -m 700 "$work/other runtime"
    local elsewhere=("XDG_RUNTIME_DIR=$work/other runtime")
    hand_over "$file"
    expect "a launch with another runtime folder hands over" \
        holds "Documents/Handed over 2.qbr" _elements
    elsewhere=(-u XDG_RUNTIME_DIR)
    hand_over "$file"
    expect "a launch without a runtime folder hands over" \
        holds "Documents/Handed over 3.qbr" _elements
    [[ $(<"$data/Support/appData.json") == "$counted" ]] || fail "neither launch is counted"
    elsewhere=()

    # A crash leaves its socket behind, which the next launch takes over.
    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    start_app
    hand_over "$file"
    expect "the window after a crash imports" holds "Documents/Handed over 4.qbr" _elements
    stop_app TERM
}

# A later launch that can't reach the window on its data folder, as from a machine that doesn't
# share the first one's runtime folder, says so in a dialog and a line, and leaves.
check_unreachable_window() {
    XDG_RUNTIME_DIR=/dev/null/runtime start_app
    expect "the launch is counted" holds Support/appData.json '"sessionCount"'
    local counted first=$app_pid status=0
    counted=$(<"$data/Support/appData.json")
    "$quibra" --data-dir "$data" >"$work/later" 2>&1 &
    app_pid=$!
    expect "a dialog says that the window doesn't answer" find_window
    tap 10 10
    xdotool key Return
    expect "closing the dialog ends the later launch" has_ended
    wait "$app_pid" || status=$?
    ((status == 1)) && [[ $(wc -l <"$work/later") == 1 ]] && grep -qF "the Quibra that uses $data doesn't answer" "$work/later" ||
        fail "the later launch refuses with one line and status 1, not $status"
    [[ $(<"$data/Support/appData.json") == "$counted" ]] || fail "the later launch isn't counted"
    echo "ok: a launch that can't reach the window refuses"
    app_pid=$first
    stop_app TERM
}
