# Types into the property editor with the real keyboard. Sourced by check.sh, after building.sh.

# type_over <x> <y> <text>: replaces the text of the field at that place.
type_over() {
    tap "$1" "$2"
    xdotool key ctrl+a
    type_text "$3"
}

check_typing_properties() {
    start_editing '{"elementClass": "auxiliary", "title": "auxiliary 1", "xF": 0, "yF": 0}'
    double_tap 512 370
    type_over 870 33 "bird rate" # the header
    xdotool key Home Right Right Right Delete t h ctrl+a ctrl+c Return
    tap 870 143 # the unit
    xdotool key ctrl+v
    type_over 870 248 "1 000,25" # the value, still being typed when the app is stopped
    sleep 0.3
    stop_app TERM
    expect "a title is typed and corrected" saved 'e("birth rate")'
    expect "a unit is pasted" saved 'e("birth rate").unit == "birth rate"'
    expect "a number that is being typed is saved" saved 'e("birth rate")._initValue == 1000.25'
}
