#!/usr/bin/env bash
# check-install.sh BUILD_DIR PREFIX VERSION APP_ID DATA_LOOKUP FILE_LIST: installs the build into a
# temporary DESTDIR and checks what lands where, that the launcher and the metainfo validate, and
# that a program run from the installed bin/ finds the installed help document and translations.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=$1 prefix=$2 version=$3 id=$4 lookup=$5 file_list=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
destdir=$work/dest
DESTDIR=$destdir cmake --install "$build" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
root=$destdir$prefix

# Everything lies under the prefix, and only the program's own files are installed.
(cd "$destdir" && find . ! -type d | sed "s|^\./${prefix#/}/||" | LC_ALL=C sort) >"$work/files"
same_lines "installed files" <(awk '{print $2}' "$file_list" | LC_ALL=C sort) "$work/files"
bad=$(find "$destdir" -type d ! -perm 755
    find "$destdir" -type f ! -perm 644 ! -path "$root/bin/*"
    find "$root/bin" -type f ! -perm 755)
[ -z "$bad" ] || fail "wrong permissions (folders 755, programs 755, data 644): $bad"

desktop=$root/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no installed icon '$icon'"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/bin/$program" ] || fail "the launcher runs '$program', which is not installed"

# Also checks that the metainfo's launchable names the installed desktop file. The maker's
# domain ends in .example, which is no known top-level domain: that remark alone is let through.
# So is, before AppStream 1.0 (Debian 12), the developer element, which came with 1.0.
status=0
out=$(appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$root" 2>&1) ||
    status=$?
echo "$out"
developer=' *I: [^ ]+: unknown-tag developer'
if [ $status -ne 0 ] && { appstreamcli --version | grep -Eq 'version: [1-9]' ||
    ! grep -Eqx "$developer" <<<"$out" || grep -E '^ *[EWI]: ' <<<"$out" | grep -Evqx "$developer"; }; then
    fail "appstreamcli validate-tree failed"
fi
grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no release $version"
for program in quorvane quorvane-nmea; do
    man_page=$(gzip -dc "$root/share/man/man1/$program.1.gz")
    grep -q "^\.TH ${program^^} 1 .*\"Quorvane $version\"" <<<"$man_page" ||
        fail "the man page of $program is not that of version $version"
done
out=$("$root/bin/quorvane-nmea" --version) || fail "the installed quorvane-nmea does not run"
[ "$out" = "quorvane-nmea $version" ] || fail "the installed quorvane-nmea --version says '$out'"

# The help document beside the executable comes first, else the installed one.
cp "$lookup" "$root/bin/data-lookup"
found=$("$root/bin/data-lookup" help) || fail "a program in $root/bin finds no help document"
[ "$found" = "$root/share/quorvane/Quorvane.pdf" ] || fail "found the help document at $found"
cp "$root/share/quorvane/Quorvane.pdf" "$root/bin/"
found=$("$root/bin/data-lookup" help)
[ "$found" = "$root/bin/Quorvane.pdf" ] || fail "the copy beside the executable lost to $found"
# The installed translations, each in its language; none for English.
for expected in "de &Backbord" "fr &Bâbord" "es &Babor"; do
    found=$("$root/bin/data-lookup" translation "${expected%% *}") ||
        fail "a program in $root/bin finds no ${expected%% *} translation"
    [ "$found" = "${expected#* }" ] || fail "the ${expected%% *} translation says '$found'"
done
"$root/bin/data-lookup" translation en >/dev/null && fail "an English translation was found"
echo "installed files, launcher, metainfo, man pages, programs, help and translations are right"
