# Builds a model with the real mouse. Sourced by check.sh.

# saved <jq condition>: on the model's file, in which e("title") is an element's record.
saved() {
    jq --exit-status 'def e($title): ._elements[] | select(.title == $title); '"$1" \
        "$data/Documents/By mouse.qbr"
}

# start_editing [element records]: the app of a returning user, with one model, which is opened.
start_editing() {
    rm -rf "$data"
    mkdir -p "$data/Documents" "$data/Support"
    echo '{"welcomeDone": true, "termsAgreed": true, "transferredSamples": true,
           "modelLibraryHelpShown": true, "editSceneHelpShown": true}' >"$data/Support/appData.json"
    echo "{\"_elements\": [${1:-}]}" >"$data/Documents/By mouse.qbr"
    start_app
    open_first_model
    expect "the edit screen shows" colour_at 495 10 'green > red + 50'
    sleep 0.5
}

build_by_mouse() {
    drag 26 226 560 480  # a tank
    drag 26 305 200 480  # a pipe,
    drag 26 463 400 200  # and an auxiliary
    double_tap 150 60    # the tool is put down
    drag 200 480 330 480 # the pipe meets the tank
    tap 26 542           # the connector tool
    drag 560 480 400 200
    drag 400 200 300 480
    double_tap 150 60

    point_at 512 384
    xdotool click --repeat 3 --delay 50 5 # the wheel zooms out
    drag 800 150 700 250 3                # the right button pans
}

check_building_a_model() {
    start_editing
    build_by_mouse
    expect "a pipe is dragged onto a tank, and the model is saved within 10 s" saved \
        'e("pipe 1").sink == "container 1"'
    expect "connectors close a loop" saved \
        'e("pipe 1")._factors + e("auxiliary 1")._factors == ["auxiliary 1", "container 1"]'
    expect "the wheel zooms about the pointer, and the right button pans" saved \
        '.visualScale < 0.9 and (.visualX - 512 * (1 - .visualScale) + 100 | fabs) < 1'

    tap 255 748 # undo, twice
    tap 255 748
    tap 767 748 # and redo
    stop_app INT
    expect "undo takes both connectors away and redo brings the first back" saved \
        'e("pipe 1")._factors + e("auxiliary 1")._factors == ["container 1"]'
}

check_dropping_a_pipe() {
    start_editing
    drag 26 226 560 480 # a tank, whose left wall stands at 381
    drag 26 305 381 480 # a pipe, dropped across that wall
    expect "a pipe dropped from the panel across a tank's wall fills the tank" saved \
        'e("container 1").inflows == ["pipe 1"] and e("pipe 1").sink == "container 1"'
    stop_app INT
}

# A click on the empty canvas within the box that a long diagonal link spans is not on the link.
check_clicking_beside_a_link() {
    start_editing '{"elementClass": "auxiliary", "title": "a", "xF": -0.3, "yF": -0.15},
        {"elementClass": "auxiliary", "title": "b", "xF": 0.3, "yF": 0.15},
        {"elementClass": "connector", "title": "a>b", "originObject": "a", "terminalObject": "b"}'
    tap 26 463 # the auxiliary tool
    tap 562 284 # 100 points above the middle of the link
    stop_app INT
    expect "a click beside a diagonal link places an auxiliary there" saved 'e("auxiliary 1")'
}
