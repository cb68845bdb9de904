# Shared by scripts/run and scripts/test: installs what is missing and builds.
set -euo pipefail

QUORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

# Packages a build of the program needs.
BUILD_PACKAGES=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev fonts-dejavu-core fonts-liberation2)
# And what the tests need besides: GoogleTest; clang with libFuzzer; an X server, input, a
# screenshot and the accessibility bus for the real-window test; the package checkers; an SVG
# renderer and xz for the pictures and the logs of quorvane-nmea.
TEST_PACKAGES=(libgtest-dev clang libclang-rt-14-dev
    xvfb xdotool imagemagick dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    desktop-file-utils appstream lintian dpkg-dev file librsvg2-bin xz-utils)

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# build_tree DIR [cmake options...]: configures (if needed) and builds one build folder of the
# project; build_source_tree SOURCE DIR [cmake options...] does so for another CMake project.
build_tree() {
    build_source_tree "$QUORVANE_ROOT" "$@"
}

build_source_tree() {
    local source=$1 dir=$2
    shift 2
    cmake -S "$source" -B "$dir" "$@"
    cmake --build "$dir" --parallel "$JOBS"
}
