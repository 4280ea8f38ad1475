#!/usr/bin/env bash
# Plays a script in the built game, headless, on a fresh save:
#   run_script.sh GAME SCRIPT [more game arguments]
set -euo pipefail
game=$1 script=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --data-dir "$data" --script "$script" "$@"
