#!/usr/bin/env bash
# Installs the Debian packages that are missing for a purpose. Each purpose includes the one before:
#   app    building and running the app
#   tests  the tests and benchmarks
#   ci     the checks of .ci/run
set -euo pipefail

app=(g++ cmake ninja-build npm ca-certificates
     qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev nlohmann-json3-dev xdg-utils
     fonts-roboto-unhinted fonts-font-awesome
     fonts-dejavu-core fonts-droid-fallback) # for the scripts that Roboto lacks
tests=("${app[@]}" libgtest-dev libgmock-dev libbenchmark-dev openssl)
ci=("${tests[@]}" git clang-format clang-tidy xvfb xdotool jq locales) # locales: a decimal comma for the window test

case ${1:-} in
app) wanted=("${app[@]}") ;;
tests) wanted=("${tests[@]}") ;;
ci) wanted=("${ci[@]}") ;;
*) echo "usage: $0 app|tests|ci" >&2 && exit 2 ;;
esac

has() { command -v "$1" >/dev/null; }

installed=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' "${wanted[@]}" \
            2>/dev/null || true)
# npm often comes with a Node.js that is not Debian's.
if has npm; then installed+=$'\nnpm installed'; fi

missing=()
for package in "${wanted[@]}"; do
    grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

if ! has apt-get; then
    # There is no telling what such a system has, until CMake has found everything once.
    [[ $1 == app && -f $(dirname "$0")/../build/build.ninja ]] && exit 0
    echo "There is no apt here. Install what these Debian packages provide: ${missing[*]}" >&2
    has cmake && has ninja && has c++ && has npm
    exit
fi

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
if ((EUID != 0)); then
    has sudo || { echo "Run this as root first: apt-get install ${missing[*]}" >&2 && exit 1; }
    apt=(sudo "${apt[@]}")
fi
echo "Installing ${missing[*]}" >&2
"${apt[@]}" update >&2 || echo "Going on with the package lists as they are." >&2
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2
