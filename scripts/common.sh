# Shared by the scripts: installs what is missing and builds.
set -euo pipefail

QUORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

# Packages a build of the program needs; Qt's linguist tools compile its translations, toml++
# reads the boat file and nlohmann's JSON Signal K.
BUILD_PACKAGES=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-l10n-tools
    libtomlplusplus-dev nlohmann-json3-dev fonts-dejavu-core fonts-liberation2)
# What the package target needs besides: cpack finds the libraries' packages with these.
PACKAGE_PACKAGES=(dpkg-dev file)
# The formatter of scripts/format and the format test: Debian 12 and 13 both have this one,
# while their default clang-format versions lay out some code differently.
CLANG_FORMAT=clang-format-19
# And what the tests need besides: GoogleTest; clang (its libFuzzer and sanitizer runtime are
# installed by clang_runtime_package); an X server, input, a screenshot and the accessibility
# bus for the real-window test; the sources of the German locale the tests compile; the package
# checkers; the formatter; an SVG renderer and xz for the pictures and the logs of quorvane-nmea;
# ip for the loopback of the network tests' own namespaces; node and npm, which install the
# Signal K server and canboat's decoder that the tests run as peers; gpsd and its gpspipe, a peer
# too.
TEST_PACKAGES=(libgtest-dev clang
    xvfb xdotool imagemagick dbus at-spi2-core python3-gi gir1.2-atspi-2.0 locales
    desktop-file-utils appstream lintian "$CLANG_FORMAT" librsvg2-bin xz-utils iproute2 nodejs
    gpsd gpsd-clients)
# Some builds of nodejs bring npm with them and conflict with Debian's own npm package.
command -v npm >/dev/null || TEST_PACKAGES+=(npm)

# cannot_install PACKAGES ADVICE...: says which packages are missing and how to install them,
# and stops.
cannot_install() {
    local packages=$1
    shift
    echo "These Debian packages are missing: $packages" >&2
    echo "Installing them needs root. $*" >&2
    echo "    apt-get install $packages" >&2
    exit 1
}

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            cannot_install "${missing[*]}" "Run this script as root, or install sudo and allow" \
                "yourself to use it, or install them as root with:"
        fi
        # sudo asks for a password on the terminal; without one it could only fail.
        if ! sudo -n true 2>/dev/null && ! (: </dev/tty) 2>/dev/null; then
            cannot_install "${missing[*]}" "sudo needs a password and there is no terminal to" \
                "type it in. Run this script from a terminal or as root, or install them as" \
                "root with:"
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# The libFuzzer and sanitizer runtime that matches the installed clang.
clang_runtime_package() {
    echo "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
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
