# Each call that opens, looks at or lists a file of the data folder fails in turn at a launch, as on
# an I/O error. The app opens its window, or refuses in a dialog and a line; it never ends otherwise,
# and loses no model and no app data. Sourced by check.sh.

# launch_failing <call>: a launch in which that call fails, or none when it is 0.
launch_failing() {
    LD_PRELOAD="$(dirname "$quibra")/libquibra-failing-calls.so" QUIBRA_FAIL_WITHIN="$data" \
        QUIBRA_FAIL_CALL="$1" "$quibra" --data-dir "$data" --screen 1024x768 >"$work/output" 2>&1 &
    app_pid=$!
    expect "with call $1 failing a window opens" find_window
}

# Whether the app data is that from before, counted once more or not at all.
app_data_kept() {
    local after
    after=$(<"$data/Support/appData.json")
    [[ $after == "$1" || $after == "${1/\"sessionCount\":$2/\"sessionCount\":$(($2 + 1))}" ]]
}

check_failing_calls() {
    local model=$work/model.qbr calls count app_data
    echo '{"welcomeDone":true,"termsAgreed":true,"transferredSamples":true,"modelLibraryHelpShown":true}' \
        >"$data/Support/appData.json"
    echo '{"name":"a","_elements":[]}' >"$model"
    cp "$model" "$data/Documents/a.qbr"
    QUIBRA_CALL_COUNT=$work/calls launch_failing 0
    wait_for_library
    stop_app TERM
    calls=$(<"$work/calls")
    app_data=$(<"$data/Support/appData.json")
    [[ $app_data =~ \"sessionCount\":([0-9]+) ]] || fail "the launch is counted"
    count=${BASH_REMATCH[1]}
    ((calls > 10)) || fail "a launch makes $calls calls within the data folder"

    local call status
    for ((call = 1; call <= calls; ++call)); do
        launch_failing "$call"
        if [[ $(xdotool getwindowgeometry "$window") == *"Geometry: 1024x768"* ]]; then
            sleep 1
            stop_app TERM
        else
            tap 10 10
            xdotool key Return
            expect "with call $call failing the dialog ends the app" has_ended
            status=0
            wait "$app_pid" || status=$?
            app_pid=
            ((status == 1)) && [[ $(wc -l <"$work/output") == 1 ]] ||
                fail "with call $call failing it refuses in one line and status 1, not $status"
        fi
        cmp -s "$model" "$data/Documents/a.qbr" || fail "with call $call failing the model is whole"
        app_data_kept "$app_data" "$count" || fail "with call $call failing the app data is kept"
        printf '%s' "$app_data" >"$data/Support/appData.json"
    done
    echo "ok: each of $calls calls within the data folder failed in turn at a launch"
}
