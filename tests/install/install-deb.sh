#!/usr/bin/env bash
# install-deb.sh DEB VERSION RUN_E2E ARTIFACT_DIR: installs the package with apt-get, checks the
# installed program, runs the end-to-end check on it and purges it again, together with any
# package that the install pulled in. Needs root; exits 77 (skipped) otherwise.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
deb=$1 version=$2 run_e2e=$3 artifacts=$4

skip() {
    echo "SKIPPED: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
known() { dpkg-query -W "$1" >/dev/null 2>&1; }
known quorvane && skip "quorvane is already known to dpkg; this check leaves it alone"
[ -f "$deb" ] || fail "no package $deb"

export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0)

# The packages that this install adds, not those it upgrades: purged again at the end.
pulled=()
while read -r package; do
    known "$package" || pulled+=("$package")
done < <("${apt[@]}" -s install "$deb" | awk '$1 == "Inst" && $2 != "quorvane" {print $2}')
purged=false
purge() {
    $purged && return 0
    purged=true
    "${apt[@]}" purge quorvane "${pulled[@]}"
}
trap purge EXIT

"${apt[@]}" install "$deb"
out=$(/usr/bin/quorvane --version) || fail "/usr/bin/quorvane --version failed"
[ "$out" = "Quorvane $version" ] || fail "/usr/bin/quorvane --version says '$out'"
# A true wind out of the installed filter: 10 kn apparent on the beam at 10 kn through water.
out=$(printf '$IIVHW,,,,,10.0,N,,*18\r\n$IIMWV,090,R,10.0,N,A*1B\r\n' | /usr/bin/quorvane-nmea --format csv) ||
    fail "/usr/bin/quorvane-nmea failed"
grep -q '^,90.0,10.00,10.00,,,135.0,14.1[0-9],,,,$' <<<"$out" || fail "/usr/bin/quorvane-nmea wrote: $out"
[ -x "$run_e2e" ] || fail "$run_e2e is missing: cannot check that the installed program runs"
"$run_e2e" /usr/bin/quorvane "$artifacts" ||
    fail "the installed program failed its end-to-end check (artifacts in $artifacts)"

purge
for package in quorvane "${pulled[@]}"; do
    ! known "$package" || fail "$package is still known to dpkg after the purge"
done
if [ -e /usr/bin/quorvane ] || [ -e /usr/bin/quorvane-nmea ] || [ -e /usr/share/quorvane ]; then
    fail "the purge left files behind"
fi
echo "installed, ran and purged $deb"
