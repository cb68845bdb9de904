# quit-on-signal.sh PROGRAM LOG SIGNAL: the window, opened on the log and sent the signal, ends
# as File, Exit ends it: with status 0, its settings written with the log on the recent list.
set -u
program=$1 log=$2 signal=$3
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
case $signal in
HUP) number=1 ;;
INT) number=2 ;;
TERM) number=15 ;;
*) echo "no number for SIG$signal"; exit 1 ;;
esac
# Whether a mask of /proc/PID/status (SigIgn, SigCgt) holds the signal.
holds() {
    mask=$(sed -n "s/^$2:[[:space:]]*//p" "/proc/$1/status" 2>/dev/null)
    [ -n "$mask" ] && [ $(((0x$mask >> (number - 1)) & 1)) -eq 1 ]
}
# Ignored here, it is ignored by the program too, as it should be.
if holds $$ SigIgn; then
    echo "SIG$signal is ignored where the test runs"
    exit 77
fi

# The processor time the program has used, in ticks.
ticks() {
    sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | awk '{print $12 + $13}'
}
# Sends the signal once the program catches it and has gone idle, the log read (a log not yet
# read does not join the recent list), or after 5 and 10 s all the same; and ends it if it is
# still running 20 s later.
(
    for _ in $(seq 50); do
        [ -s "$home/pid" ] && pid=$(cat "$home/pid") && holds "$pid" SigCgt && break
        sleep 0.1
    done
    pid=$(cat "$home/pid")
    idle=0 last=
    for _ in $(seq 100); do
        now=$(ticks "$pid")
        if [ "$now" = "$last" ]; then idle=$((idle + 1)); else idle=0; fi
        [ "$idle" -ge 5 ] && break
        last=$now
        sleep 0.1
    done
    kill -s "$signal" "$pid"
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || exit 0
        sleep 0.1
    done
    echo "still running 20 s after SIG$signal"
    kill -s KILL "$pid"
) &
watcher=$!
# In the foreground: a command in the background would start with SIGINT ignored.
XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=offscreen \
    sh -c 'echo $$ >"$0"; exec "$@"' "$home/pid" "$program" "$log" >"$home/output" 2>&1
status=$?
wait "$watcher"
sed 's/^/output: /' "$home/output"
[ "$status" -eq 0 ] || { echo "exit status $status after SIG$signal"; exit 1; }
settings="$home/Harbrook Quorvane/HarbrookQuorvane.conf"
[ -f "$settings" ] || { echo "no settings file after SIG$signal"; exit 1; }
grep -qxF "File1=$log" "$settings" || { echo "the log is not on the recent list:"; cat "$settings"; exit 1; }
echo "SIG$signal: closed as File, Exit closes"
