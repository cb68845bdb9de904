#!/usr/bin/env bash
# check-deb.sh DEB VERSION FILE_LIST: the Debian package's name, control fields and contents.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
deb=$1 version=$2 file_list=$3
arch=$(dpkg --print-architecture)

[ -f "$deb" ] || fail "no package $deb"
[ "$(basename "$deb")" = "quorvane_${version}_$arch.deb" ] || fail "$deb: not a Debian name"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvane ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "architecture $(field Architecture)"
# Found by dpkg-shlibdeps from the program's libraries, beside the listed ones.
depends=$(field Depends | tr ',' '\n' | awk '{print $1}')
for package in libqt6widgets6 libstdc++6 fonts-liberation2; do
    grep -Fqx "$package" <<<"$depends" || fail "Depends lacks $package"
done
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"

# Only the program's own files, under /usr, owned by root; folders 755.
listing=$(dpkg-deb -c "$deb")
same_lines "packaged files" <(sed 's|^|./usr/|' "$file_list") \
    <(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | LC_ALL=C sort)
bad=$(awk '$2 != "root/root" || ($1 ~ /^d/ && $1 != "drwxr-xr-x")' <<<"$listing")
[ -z "$bad" ] || fail "wrong owner or folder permissions: $bad"
echo "package $deb is right"
