# Takes a new user from the first launch through the run of a sample. Sourced by check.sh.

is_dark='red + green + blue < 150'
is_green='green > red + 50 && green > blue + 50'
is_orange='red > 200 && green > 120 && blue < 120'

agree_to_terms() {
    tap 512 576
    holds Support/appData.json termsAgreed
}

check_first_run() {
    rm -rf "$data"
    start_app
    expect "the terms follow the welcome and the launch screen" agree_to_terms
    expect "the library's tour opens" colour_at 20 400 "$is_dark"
    sleep 0.5
    tap 1000 24
    open_first_model
    expect "the edit screen's tour opens" colour_at 100 700 "$is_dark"
    sleep 0.5
    tap 1005 19
    tap 512 20
    expect "liquid fills the tank" colour_at 512 480 "$is_orange"
    expect "the run ends and offers play again" colour_at 503 19 "$is_green"
    # Once the liquid has come to rest, nothing moves it or draws it.
    sleep 1
    check_idle
    stop_app TERM
}
