#!/usr/bin/env bash
# Installs what is missing, builds the app and opens it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh" app
# A build folder that test.sh has configured serves as it is.
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset dev -DQUIBRA_DEVELOPER=OFF >&2
cmake --build "$root/build" --target quibra | sed -u '/^ninja: no work to do/d; /Re-checking/d' >&2
exec "$root/build/quibra" "$@"
