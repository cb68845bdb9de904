# sh namespace.sh COMMAND [ARGUMENT]...: COMMAND in network and mount namespaces of its own,
# as root there: only the loopback, and a name server on 127.0.0.1 that takes every query and
# never answers, so that looking up a name takes 30 s and fails. The command sees
# QUORVANE_TEST_NAMESPACE=1. Exits 77 when such namespaces cannot be made here.
if [ "$1" != --inside ]; then
    if ! unshare -rnm true 2>/dev/null; then
        echo "SKIP: no network and mount namespaces of our own here (unshare -rnm fails)"
        exit 77
    fi
    exec unshare -rnm sh "$0" --inside "$@"
fi
shift

work=$(mktemp -d) || exit 1
server=
trap '[ -n "$server" ] && kill $server 2>/dev/null; rm -rf "$work"' EXIT

ip link set lo up || exit 1
printf 'nameserver 127.0.0.1\noptions timeout:30 attempts:1\n' >"$work/resolv.conf"
mount --bind "$work/resolv.conf" /etc/resolv.conf || exit 1

# Bound and never read: the kernel takes the queries, and nothing answers them.
python3 - "$work/bound" <<'EOF' &
import socket, sys, time
with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as server:
    server.bind(("127.0.0.1", 53))
    open(sys.argv[1], "w").close()
    time.sleep(300)
EOF
server=$!
tries=0
while [ ! -e "$work/bound" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 $server 2>/dev/null; then
        echo "FAIL: the silent name server did not start"
        exit 1
    fi
    sleep 0.1
done
timeout 2 getent ahosts noname.invalid >/dev/null
if [ $? -ne 124 ]; then
    echo "FAIL: a lookup ended within 2 s; the name server is not silent"
    exit 1
fi

QUORVANE_TEST_NAMESPACE=1 "$@"
