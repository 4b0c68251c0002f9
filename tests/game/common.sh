# shellcheck shell=bash
# What the end-to-end tests share. Each gets the staged game's executable as its first argument,
# and on Windows the script that runs it as its second.

set -euo pipefail

# shellcheck disable=SC2034 # The tests use it.
staged=$1
runner=${2:-}
scratch=$(mktemp -d)

clean_up() {
    [[ -z $runner ]] || "$runner" --stop
    rm -rf "$scratch"
}
trap clean_up EXIT

# Wine's services remember whether there was a display when they started.
[[ -z $runner ]] || "$runner" --stop
