#!/usr/bin/env bash
# Takes the real program through its main paths with a real mouse and keyboard.
# Usage: check.sh path/to/quibra
set -euo pipefail
quibra=$1
source "$(dirname "$0")/harness.sh"

start_app
expect "the launch is counted" holds Support/appData.json '"sessionCount": ?1\b'
stop_app TERM

start_app
expect "the second launch is counted" holds Support/appData.json '"sessionCount": ?2\b'
stop_app INT
