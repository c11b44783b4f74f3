# Types into the property editor with the real keyboard. Sourced by check.sh, after building.sh.

# type_over <x> <y> <text>: replaces the text of the field at that place.
type_over() {
    tap "$1" "$2"
    xdotool key ctrl+a
    type_text "$3"
}

# Makes a program that starts the app in a locale that writes a decimal comma, as many users'
# systems do, and prints its path.
in_comma_locale() {
    local locales=$work/locales
    mkdir -p "$locales"
    localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" &>/dev/null || true
    [[ $(LOCPATH=$locales LC_ALL=de_DE.UTF-8 locale decimal_point) == , ]] || return 1
    printf '#!/bin/sh\nLOCPATH=%q LC_ALL=de_DE.UTF-8 exec %q "$@"\n' "$locales" "$quibra" \
        >"$work/quibra-de"
    chmod +x "$work/quibra-de"
    echo "$work/quibra-de"
}

check_typing_properties() {
    local program
    program=$(in_comma_locale) || fail "a locale with a decimal comma can be made"
    quibra=$program \
        start_editing '{"elementClass": "auxiliary", "title": "auxiliary 1", "xF": 0, "yF": 0}'
    double_tap 512 370
    type_over 870 33 "bird rate" # the header
    xdotool key Home Right Right Right Delete t h ctrl+a ctrl+c Return
    tap 870 143 # the unit
    xdotool key ctrl+v sleep 0.2
    type_text "/день"
    type_over 870 248 "1 000,25" # the value, still being typed when the app is stopped
    sleep 0.3
    stop_app TERM
    expect "a title is typed and corrected" saved 'e("birth rate")'
    expect "a unit is pasted and typed in another script" saved \
        'e("birth rate").unit == "birth rate/день"'
    expect "a number that is being typed is saved, whatever the locale" saved \
        'e("birth rate")._initValue == 1000.25'
}
