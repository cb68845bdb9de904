#!/usr/bin/env bash
# install-deb.sh DEB VERSION [RUN_E2E ARTIFACT_DIR [LOCALE_DIR]]: installs one of the Debian
# packages alone with apt-get, checks the installed program (the window's with the end-to-end
# check, which RUN_E2E, ARTIFACT_DIR and LOCALE_DIR are for) and purges it again, together with
# any package that the install pulled in. Needs root; exits 77 (skipped) otherwise.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
deb=$1 version=$2 run_e2e=${3:-} artifacts=${4:-} locales=${5:-}

skip() {
    echo "SKIPPED: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
[ -f "$deb" ] || fail "no package $deb"
package=$(dpkg-deb -f "$deb" Package)
known() { dpkg-query -W "$1" >/dev/null 2>&1; }
for installed in quorvane quorvane-nmea; do
    known $installed && skip "$installed is already known to dpkg; this check leaves it alone"
done

export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0)
# installs STATUS: the packages an install of the package would add to a system whose dpkg
# status file is STATUS.
installs() {
    "${apt[@]}" -o Dir::State::status="$1" -s install "$deb" | awk '$1 == "Inst" {print $2}'
}

if [ "$package" = quorvane-nmea ]; then
    # On a system with nothing installed, the package brings the C and C++ runtimes alone.
    others=$(installs /dev/null | grep -Evx 'quorvane-nmea|libc6|libgcc-s1|libstdc\+\+6|gcc-[0-9]+-base' ||
        true)
    [ -z "$others" ] || fail "installed into an empty system, quorvane-nmea also brings:" $others
fi

# The packages that this install adds, not those it upgrades: purged again at the end.
pulled=()
while read -r added; do
    known "$added" || pulled+=("$added")
done < <(installs /var/lib/dpkg/status | grep -Fvx "$package")
purged=false
purge() {
    $purged && return 0
    purged=true
    "${apt[@]}" purge "$package" "${pulled[@]}"
}
trap purge EXIT

"${apt[@]}" install "$deb"
dpkg --verify "$package" || fail "the installed files of $package differ from the package"
case $package in
quorvane-nmea)
    out=$(/usr/bin/quorvane-nmea --version) || fail "/usr/bin/quorvane-nmea --version failed"
    [ "$out" = "quorvane-nmea $version" ] || fail "/usr/bin/quorvane-nmea --version says '$out'"
    # A true wind: 10 kn apparent on the beam at 10 kn through water.
    out=$(printf '$IIVHW,,,,,10.0,N,,*18\r\n$IIMWV,090,R,10.0,N,A*1B\r\n' |
        /usr/bin/quorvane-nmea --format csv) || fail "/usr/bin/quorvane-nmea failed"
    grep -q '^,90.0,10.00,10.00,,,135.0,14.1[0-9],,,,,,,,,,,-7.07,$' <<<"$out" ||
        fail "/usr/bin/quorvane-nmea wrote: $out"
    ;;
quorvane)
    out=$(/usr/bin/quorvane --version) || fail "/usr/bin/quorvane --version failed"
    [ "$out" = "Quorvane $version" ] || fail "/usr/bin/quorvane --version says '$out'"
    [ -x "$run_e2e" ] || fail "$run_e2e is missing: cannot check that the installed program runs"
    "$run_e2e" /usr/bin/quorvane "$artifacts" ${locales:+"$locales"} ||
        fail "the installed program failed its end-to-end check (artifacts in $artifacts)"
    ;;
*) fail "unknown package $package" ;;
esac

purge
for removed in "$package" "${pulled[@]}"; do
    ! known "$removed" || fail "$removed is still known to dpkg after the purge"
done
left=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}' |
    while read -r file; do [ ! -e "$file" ] || echo "$file"; done)
[ -z "$left" ] || fail "the purge left files behind:" $left
echo "installed, ran and purged $deb"
