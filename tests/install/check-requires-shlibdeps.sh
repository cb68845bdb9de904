#!/usr/bin/env bash
# check-requires-shlibdeps.sh CPACK CPACK_CONFIG: without dpkg-shlibdeps, making the packages
# fails with a message that says what to install, and leaves no package. The program is hidden
# in a mount namespace of the check's own, which needs root; exits 77 (skipped) otherwise.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cpack=$1 config=$2

skip() {
    echo "SKIPPED: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "hiding a program needs root"
unshare --mount true 2>/dev/null || skip "no mount namespaces here"
shlibdeps=$(command -v dpkg-shlibdeps) || fail "no dpkg-shlibdeps to hide"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
unshare --mount sh -c 'mount --bind /dev/null "$1" && shift && exec "$@"' sh "$shlibdeps" \
    "$cpack" -G DEB --config "$config" -B "$work/deb" >"$work/log" 2>&1 || status=$?
sed 's/^/cpack: /' "$work/log"
[ "$status" -ne 0 ] || fail "cpack succeeded without dpkg-shlibdeps"
# CMake folds the message's lines.
tr -s ' \n' ' ' <"$work/log" | grep -q "apt-get install dpkg-dev file" ||
    fail "cpack does not say what to install"
[ -z "$(find "$work" -name '*.deb')" ] || fail "cpack left a package: $(find "$work" -name '*.deb')"
echo "without dpkg-shlibdeps no package is made"
