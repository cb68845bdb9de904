# Shared by scripts/run and scripts/test: installs what is missing and builds.
set -euo pipefail

QUORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

# Packages a build of the program needs.
BUILD_PACKAGES=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev fonts-dejavu-core fonts-liberation2)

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

# build_tree DIR [cmake options...]: configures (if needed) and builds one build folder.
build_tree() {
    local dir=$1
    shift
    cmake -S "$QUORVANE_ROOT" -B "$dir" "$@"
    cmake --build "$dir" --parallel "$JOBS"
}
