# sh install.sh DIR: installs the peers that the tests run, at pinned versions, into DIR: the
# Signal K server and canboat's JavaScript decoder. Where npm cannot reach its registry,
# DIR/unreachable says so and the tests that need the peers skip; any other failure fails.
dir=$1
peers="signalk-server@2.23.0 @canboat/canboatjs@3.20.0"
mkdir -p "$dir" || exit 1
if [ -f "$dir/installed" ] && [ "$(cat "$dir/installed")" = "$peers" ]; then
    echo "already installed: $peers"
    exit 0
fi
rm -f "$dir/installed" "$dir/unreachable"
# The packages' own install scripts only build optional native parts.
# shellcheck disable=SC2086
if timeout -k 10 600 npm install --prefix "$dir" --no-audit --no-fund --ignore-scripts \
    $peers >"$dir/npm.log" 2>&1; then
    echo "$peers" >"$dir/installed"
    echo "installed: $peers"
    exit 0
fi
if ! timeout -k 10 60 npm ping >"$dir/ping.log" 2>&1; then
    # npm's own reason (a name lookup, a refused connection, a certificate), not its banner.
    reason=$(grep -h -E '^npm (ERR!|error) .*reason:' "$dir/npm.log" "$dir/ping.log" | head -n 1)
    [ -n "$reason" ] || reason=$(tail -n 1 "$dir/ping.log")
    echo "npm cannot reach its registry: $reason" | tee "$dir/unreachable"
    exit 0
fi
echo "FAIL: npm install $peers"
tail -n 20 "$dir/npm.log"
exit 1
