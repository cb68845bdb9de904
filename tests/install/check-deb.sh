#!/usr/bin/env bash
# check-deb.sh DEB VERSION FILE_LIST: one of the Debian packages, its name, control fields and
# contents; FILE_LIST has a line "PACKAGE PATH" for each installed file.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
deb=$1 version=$2 file_list=$3
arch=$(dpkg --print-architecture)

[ -f "$deb" ] || fail "no package $deb"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
names() { field "$1" | tr ',' '\n' | awk '{print $1}'; }
package=$(field Package)
[ "$(basename "$deb")" = "${package}_${version}_$arch.deb" ] || fail "$deb: not a Debian name"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "architecture $(field Architecture)"
[ "$(field Source)" = quorvane ] || fail "source $(field Source)"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"

# has FIELD PACKAGE...: the field names each package.
has() {
    local list package
    list=$(names "$1")
    shift
    for package in "$@"; do
        grep -Fqx "$package" <<<"$list" || fail "$(field Package): the field lacks $package"
    done
}
# The libraries' packages come from dpkg-shlibdeps, beside the listed ones.
case $package in
quorvane)
    has Depends libqt6widgets6 libstdc++6 fonts-liberation2 fonts-dejavu-core
    has Recommends quorvane-nmea xdg-utils qt6-translations-l10n
    field Recommends | grep -Fq "quorvane-nmea (= $version)" ||
        fail "quorvane recommends another version of quorvane-nmea: $(field Recommends)"
    ;;
quorvane-nmea)
    has Depends libc6 libstdc++6
    others=$(names Depends | grep -Fvx -e libc6 -e libgcc-s1 -e libstdc++6 || true)
    [ -z "$others" ] || fail "quorvane-nmea depends on more than the C and C++ runtimes: $others"
    [ -z "$(field Recommends)" ] || fail "quorvane-nmea recommends $(field Recommends)"
    ;;
*) fail "unknown package $package" ;;
esac

# Only the package's own files, under /usr, owned by root; folders 755.
listing=$(dpkg-deb -c "$deb")
same_lines "packaged files" <(awk -v p="$package" '$1 == p {print "./usr/" $2}' "$file_list" |
    LC_ALL=C sort) \
    <(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | LC_ALL=C sort)
bad=$(awk '$2 != "root/root" || ($1 ~ /^d/ && $1 != "drwxr-xr-x")' <<<"$listing")
[ -z "$bad" ] || fail "wrong owner or folder permissions: $bad"
echo "package $deb is right"
