# shellcheck shell=bash
# What the scripts share. It leaves the project's root as the current folder, and writes only to
# standard error: standard output is the program's.

set -euo pipefail
CDPATH='' cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() {
    echo "== $*" >&2
}

# install_packages PACKAGE...: installs those Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        say "Not a Debian system. Make sure that you have the likes of: $*"
        return
    fi

    local package missing=() as_root=()
    for package; do
        if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    say "Installing the Debian packages ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -q >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -q -y --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET: installs what the preset needs, and configures it.
configure() {
    local packages=(cmake ninja-build nlohmann-json3-dev libutfcpp-dev)
    case $1 in
    linux) packages+=(g++ libgmock-dev libbenchmark-dev) ;;
    sanitize) packages+=(g++ libgmock-dev) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64) ;;
    *)
        say "There is no preset '$1'. Choose from linux, sanitize and windows."
        exit 2
        ;;
    esac
    install_packages "${packages[@]}"
    cmake --preset "$1" --log-level=WARNING >&2
}

# build PRESET [TARGET]
build() {
    cmake --build --preset "$1" --target "${2:-all}" >&2
}
