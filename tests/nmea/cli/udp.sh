# Datagrams on loopback: sh udp.sh PROGRAM DATA 4|6. Exits 77 when the machine has no IPv6
# loopback.
. "$(dirname "$0")/common.sh"

pid=
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT

case $1 in
4)
    host=127.0.0.1
    address=127.0.0.1
    ;;
6)
    host=::1
    address='[::1]'
    python3 -c 'import socket; socket.socket(socket.AF_INET6, socket.SOCK_DGRAM).bind(("::1", 0))' \
        2>/dev/null || {
        echo "no IPv6 loopback"
        exit 77
    }
    ;;
*)
    echo "usage: udp.sh PROGRAM DATA 4|6"
    exit 1
    ;;
esac
# The address as the program prints it, as a regular expression.
shown=$(printf '%s' "$address" | sed 's/[].[]/\\&/g')

# start ARGUMENT...: the program in the background; sets pid, its output files out and err, of
# its own, and port once it listens.
runs=0
start()
{
    runs=$((runs + 1))
    out=$work/udp$runs.out
    err=$work/udp$runs.err
    : >"$err" # read before the program has opened it
    "$bin" "$@" </dev/null >"$out" 2>"$err" &
    pid=$!
    tries=0
    port=
    while [ -z "$port" ]; do
        port=$(sed -n "s/^quorvane-nmea: listening on $shown:\([1-9][0-9]*\)\$/\1/p" "$err")
        [ -n "$port" ] && break
        tries=$((tries + 1))
        if [ $tries -gt 300 ] || ! kill -0 $pid 2>/dev/null; then
            fail "quorvane-nmea $*: no 'listening on $address:PORT' line"
            sed 's/^/    stderr: /' "$err"
            kill -KILL $pid 2>/dev/null
            wait $pid
            pid=
            return 1
        fi
        sleep 0.1
    done
}

# send FILE...: each file as one datagram to the program's port.
send()
{
    python3 - "$host" "$port" "$@" <<'EOF'
import socket, sys
host, port = sys.argv[1], int(sys.argv[2])
with socket.socket(socket.AF_INET6 if ":" in host else socket.AF_INET, socket.SOCK_DGRAM) as s:
    for name in sys.argv[3:]:
        with open(name, "rb") as datagram:
            s.sendto(datagram.read(), (host, port))
EOF
}

# wait_lines N: until the program has written N lines, for at most 30 seconds.
wait_lines()
{
    tries=0
    while [ "$(wc -l <"$out")" -lt "$1" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 300 ]; then
            fail "waited for $1 lines of output, got $(wc -l <"$out")"
            return 1
        fi
        sleep 0.1
    done
}

# Real irene lines. Several lines in one datagram, some ending in CR LF; a line split across
# two datagrams; a datagram without a line ending; a VWR followed by the instruments' MWV.
printf '$IIRMC,164020,A,4629.919,N,00639.938,E,04.0,252,200808,,,A*4D\r\n$IIVHW,,,249,M,03.5,N,,*6D\n$IIVWR,065,L,05.4,N,,,,*7D\r\n' >"$work/d1"
printf '$IIMWV,295,R,05.4,N,A*1' >"$work/d2"
printf 'C\n' >"$work/d3"
printf '$IIMWV,295,R,05.2,N,A*1A' >"$work/d4"
printf '$IIVWR,067,L,05.3,N,,,,*78\n$IIMWV,254,T,05.0,N,A*13\n' >"$work/d5"
# The same as one file: each datagram ends its line.
for d in d1 d2 d3 d4 d5; do
    cat "$work/$d"
    [ "$(tail -c 1 "$work/$d")" = "" ] || echo
done >"$work/datagrams.log"

# listening_port FILE: the port of the "listening on" line in FILE, empty until there is one.
listening_port()
{
    sed -n "s/^quorvane-nmea: listening on $shown:\([1-9][0-9]*\)\$/\1/p" "$1"
}

# wait_exit PID: its exit status, waiting at most 30 seconds. The watchdog sleeps in short
# steps, so that stopping it leaves no long sleep behind.
wait_exit()
{
    (
        steps=0
        while [ $steps -lt 300 ]; do
            sleep 0.1
            steps=$((steps + 1))
        done
        kill -KILL "$1"
    ) >/dev/null 2>&1 &
    watchdog=$!
    wait "$1"
    status=$?
    kill $watchdog 2>/dev/null
}

# stop SIGNAL: signals the program and waits, at most 30 seconds, for its exit status.
stop()
{
    kill -"$1" $pid
    wait_exit $pid
    pid=
}

if start --udp "$address:0" --format csv --stats; then
    first=$pid
    firstPort=$port
    firstOut=$out
    firstErr=$err
    # A unicast datagram would reach one of two programs on the port: the second is refused, and
    # the first gets every datagram below.
    run --udp "$address:$firstPort"
    expect_status 2 "a second program on $address:$firstPort"
    grep -q -x -F "quorvane-nmea: cannot listen on $address:$firstPort: another program already listens on this port; programs share a port only for broadcast and multicast datagrams, each listening on 0.0.0.0, ::, the broadcast address or the group" "$work/err" ||
        fail "a second program on the port: '$(cat "$work/err")'"
    pid=$first
    port=$firstPort
    out=$firstOut
    err=$firstErr

    send "$work/d1" "$work/d2" "$work/d3" "$work/d4" "$work/d5"
    # The header and a row for each of the three apparent winds that are whole lines.
    wait_lines 4
    stop TERM
    expect_status 0 "stopped by SIGTERM"
    tail -n +2 "$out" | cut -d, -f1-6,10-11 >"$work/columns"
    cat >"$work/expected" <<'EOF'
2008-08-20T16:40:20Z,-65.0,5.40,3.50,249.0,M,,
2008-08-20T16:40:20Z,-65.0,5.20,3.50,249.0,M,,
2008-08-20T16:40:20Z,-67.0,5.30,3.50,249.0,M,-106.0,5.00
EOF
    same "$work/expected" "$work/columns" "the rows from the datagrams"
    expect_stat "lines read" 8 "$err" "datagrams"
    expect_stat "true winds computed" 3 "$err" "datagrams"
    # The same as reading the lines from a file.
    cp "$out" "$work/udp.csv"
    grep -q -x -F "datagrams dropped by the system on udp://$address:$port: 0" "$err" ||
        fail "datagrams: no count of the datagrams dropped"
    tail -n +2 "$err" | grep -v '^datagrams dropped' >"$work/udp.stats"
    run --format csv --stats "$work/datagrams.log"
    same "$work/out" "$work/udp.csv" "datagrams and the same lines in a file"
    same "$work/err" "$work/udp.stats" "stats of datagrams and of the same lines in a file"
fi

# A port held by a socket that does not share it cannot be listened on.
python3 - "$host" >"$work/held" <<'EOF' &
import socket, sys, time
family = socket.AF_INET6 if ":" in sys.argv[1] else socket.AF_INET
with socket.socket(family, socket.SOCK_DGRAM) as s:
    s.bind((sys.argv[1], 0))
    print(s.getsockname()[1], flush=True)
    time.sleep(30)
EOF
holder=$!
tries=0
while [ ! -s "$work/held" ] && [ $tries -lt 300 ]; do
    tries=$((tries + 1))
    sleep 0.1
done
heldPort=$(cat "$work/held")
run --udp "$address:$heldPort"
kill $holder 2>/dev/null
expect_status 2 "a port held without reuse"
head -1 "$work/err" | grep -q -F "quorvane-nmea: cannot listen on $address:$heldPort: " ||
    fail "held port: '$(head -1 "$work/err")'"
grep -q '^quorvane-nmea: listening on' "$work/err" && fail "held port: says it listens"

# When the output cannot be written, it says so and ends with exit status 2.
"$bin" --udp "$address:0" </dev/null >/dev/full 2>"$work/full.err" &
full=$!
tries=0
while [ -z "$(listening_port "$work/full.err")" ] && [ $tries -lt 300 ]; do
    tries=$((tries + 1))
    sleep 0.1
done
port=$(listening_port "$work/full.err")
send "$work/d1"
wait_exit $full
expect_status 2 "datagrams to a full disk"
grep -q '^quorvane-nmea: cannot write the output: No space left on device$' "$work/full.err" ||
    fail "datagrams to a full disk: '$(cat "$work/full.err")'"

# SIGINT stops it as well, after the summary and the stats; on IPv4 the address is the default.
[ "$1" = 4 ] && listen=0 || listen="$address:0"
if start --udp "$listen" --summary --stats --talker QV; then
    printf '$IIRMC,164020,A,4629.919,N,00639.938,E,04.0,252,200808,,,A*4D\n$IIVHW,,,249,M,03.5,N,,*6D\n$IIVWR,065,L,05.4,N,,,,*7D\n$IIMWV,253,T,05.0,N,A*14\n' >"$work/d6"
    send "$work/d6"
    # The four lines, with an MWV and an MWD after the VWR.
    wait_lines 6
    stop INT
    expect_status 0 "stopped by SIGINT"
    grep -v -E '^\$QV(MWV|MWD|VPW|VDR),' "$out" >"$work/passed"
    same "$work/d6" "$work/passed" "the lines of a datagram passed through"
    sed -n 4p "$out" | grep -q '^\$QVMWV,' || fail "no MWV after the VWR"
    sed -n 5p "$out" | grep -q '^\$QVMWD,' || fail "no MWD after the MWV"
    grep -q "^Instruments' true wind against the computed one, 1 pairs\$" "$err" ||
        fail "SIGINT: no summary of one pair"
    expect_stat "lines read" 4 "$err" "SIGINT"
fi

# Broadcast on the loopback: each of two programs on the broadcast address gets every line.
if [ "$1" = 4 ]; then
    log=$data/irene-2008-08-20.log
    # The lines sent: those of the log, with the true winds computed.
    run "$log"
    lines=$(wc -l <"$work/out")
    unicast=$shown
    shown='127\.255\.255\.255'
    if start --udp 127.255.255.255:0 --stats; then
        first=$pid
        firstOut=$out
        firstErr=$err
        if start --udp "127.255.255.255:$port" --stats; then
            run --to "udp://127.255.255.255:$port" "$log"
            expect_status 0 "a broadcast to two programs"
            for receiver in second first; do
                if [ $receiver = first ]; then
                    pid=$first
                    out=$firstOut
                    err=$firstErr
                fi
                wait_lines "$lines"
                stop TERM
                expect_stat "lines read" "$lines" "$err" "the $receiver program on the broadcast"
            done
        fi
    fi
    shown=$unicast
fi

finish
