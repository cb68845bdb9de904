# Files in and out: an output that is one of the inputs, the picture replaced whole, named pipes,
# a slow reader of standard output, a jump of the log's clock when replaying, binary input.
. "$(dirname "$0")/common.sh"

irene=$data/irene-2008-08-20.log
plaka=$data/plaka.log
pid=
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT

# has_open PID FILE: the process has FILE open (or a name beginning with it); waits up to 10 s.
has_open()
{
    tries=0
    while [ $tries -lt 100 ]; do
        for fd in /proc/"$1"/fd/*; do
            case $(readlink "$fd") in "$2"*) return 0 ;; esac
        done
        tries=$((tries + 1))
        sleep 0.1
    done
    return 1
}

# ends_after_term WHAT: SIGTERM to $pid ends it within 5 s with status 0.
ends_after_term()
{
    kill -TERM $pid
    tries=0
    while kill -0 $pid 2>/dev/null && [ $tries -lt 50 ]; do
        tries=$((tries + 1))
        sleep 0.1
    done
    if kill -0 $pid 2>/dev/null; then
        fail "$1: still running 5 s after SIGTERM"
        kill -KILL $pid
    fi
    wait $pid
    status=$?
    pid=
    expect_status 0 "$1, stopped by SIGTERM"
}

# An output that is one of the inputs, by any name, is refused before anything is written:
# clash INPUT OUTPUT ARGUMENT... runs with standard input from INPUT and standard output
# appended to OUTPUT, and expects the refusal and p.log as it was.
cp "$irene" "$work/p.log"
ln "$work/p.log" "$work/hard.log"
ln -s "$work/p.log" "$work/soft.log"
clash()
{
    input=$1
    output=$2
    shift 2
    timeout -k 5 60 "$bin" "$@" <"$input" >>"$output" 2>"$work/err"
    status=$?
    what="quorvane-nmea $* <$(basename "$input") >>$(basename "$output")"
    expect_status 2 "$what"
    grep -q '^quorvane-nmea: cannot write .*: it is the input ' "$work/err" ||
        fail "$what: '$(cat "$work/err")'"
    same "$irene" "$work/p.log" "$what: the input"
}
clash /dev/null "$work/out" --format csv --plot "$work/p.log" "$work/p.log"
clash /dev/null "$work/out" --calibrate --plot "$work/hard.log" "$plaka" "$work/p.log"
clash "$work/p.log" "$work/out" --format csv --plot "$work/soft.log"
clash /dev/null "$work/p.log" "$work/p.log"
clash /dev/null "$work/p.log" --calibrate "$work/soft.log"
clash /dev/null "$work/p.log" --format csv --to - --to udp://127.0.0.1:9 "$work/hard.log"
clash "$work/p.log" "$work/p.log" --format csv
# The message names both, each by the name given.
clash /dev/null "$work/out" --calibrate --plot "$work/hard.log" "$work/p.log"
grep -q -F "cannot write --plot $work/hard.log: it is the input $work/p.log" "$work/err" ||
    fail "the clash is not told by its names: '$(cat "$work/err")'"
# Not a clash: standard output unused, or not a regular file.
timeout -k 5 60 "$bin" --to udp://127.0.0.1:9 "$work/p.log" </dev/null >>"$work/p.log" 2>"$work/err"
status=$?
expect_status 0 "the input appended to, standard output unused"
same "$irene" "$work/p.log" "the input, standard output unused"
timeout -k 5 60 "$bin" </dev/null >/dev/null 2>"$work/err"
status=$?
expect_status 0 "/dev/null in and out"

# The picture takes the place of the file only once whole: a run killed while it replays leaves
# the earlier picture as it was, and its temporary file beside it; one stopped by SIGTERM draws
# what it read, and leaves nothing else.
xz -dc "$data/irene-2008-07-10.log.xz" >"$work/race.log"
run --calibrate --plot "$work/wind.svg" "$work/race.log"
expect_status 0 "the picture of the race"
cp "$work/wind.svg" "$work/earlier.svg"
for signal in KILL TERM; do
    "$bin" --calibrate --replay 50 --plot "$work/wind.svg" "$work/race.log" \
        </dev/null >"$work/out" 2>"$work/err" &
    pid=$!
    has_open $pid "$work/race.log" || fail "SIG$signal: the race is not being read"
    kill -$signal $pid
    wait $pid
    status=$?
    pid=
    if [ $signal = KILL ]; then
        same "$work/earlier.svg" "$work/wind.svg" "the picture after SIGKILL"
        ls "$work"/wind.svg.* >/dev/null 2>&1 || fail "no temporary file beside the picture"
        rm -f "$work"/wind.svg.*
    else
        expect_status 0 "--calibrate --replay stopped by SIGTERM"
        [ "$(tail -1 "$work/wind.svg")" = "</svg>" ] || fail "the picture after SIGTERM is cut"
        cmp -s "$work/earlier.svg" "$work/wind.svg" && fail "the picture after SIGTERM is the old"
        ls "$work"/wind.svg.* >/dev/null 2>&1 && fail "a temporary file left after SIGTERM"
    fi
done
# What a rename cannot replace is refused at once.
mkfifo "$work/fifo"
for target in "$work/fifo" /dev/null; do
    run --calibrate --plot "$target" "$plaka"
    expect_status 2 "--plot $target"
    grep -q -F "cannot create $target: not a regular file" "$work/err" ||
        fail "--plot $target: '$(cat "$work/err")'"
done

# A named pipe is read as standard input: the open does not wait for a writer, a signal ends
# the wait, and what a writer sends is read as the same lines from a file.
"$bin" --stats "$work/fifo" </dev/null >"$work/out" 2>"$work/err" &
pid=$!
has_open $pid "$work/fifo" || fail "the named pipe is not open"
ends_after_term "a named pipe without a writer"
expect_stat "lines read" 0 "$work/err" "a named pipe without a writer"
run --stats "$plaka" "$irene" "$plaka"
keep three
"$bin" --stats "$plaka" "$work/fifo" "$plaka" </dev/null >"$work/out" 2>"$work/err" &
pid=$!
cat "$irene" >"$work/fifo"
wait $pid
status=$?
pid=
expect_status 0 "a named pipe between two files"
same "$work/three.out" "$work/out" "a named pipe between two files"
same "$work/three.err" "$work/err" "the stats of a named pipe between two files"

# Lines of files are never lost to a slow reader of standard output.
run --stats "$work/race.log"
keep fast
"$bin" --stats "$work/race.log" </dev/null 2>"$work/err" | {
    sleep 1
    cat
} >"$work/out"
same "$work/fast.out" "$work/out" "a slow reader"
same "$work/fast.err" "$work/err" "the stats with a slow reader"

# A jump of the log's clock, a day ahead, is replayed as a gap of a minute, said on standard
# error: a second at 60 times real time.
timeout -k 5 30 "$bin" --replay 60 --talker QV "$data/golden/clock-jump.log" \
    </dev/null >"$work/out" 2>"$work/err"
status=$?
expect_status 0 "a jump of the clock replayed"
same "$data/golden/clock-jump.out" "$work/out" "a jump of the clock replayed"
grep -q "^quorvane-nmea: --replay: the log's clock jumps 86400 s ahead at 2026-08-21T12:00:01Z; replayed as a gap of 60 s\$" \
    "$work/err" || fail "the jump is not told: '$(cat "$work/err")'"

# Binary bytes do not pass as lines, and the count says what did: NULs without an end give
# nothing; text without an end passes, one line.
head -c 10000000 /dev/zero >"$work/zeros"
run --stats "$work/zeros"
[ -s "$work/out" ] && fail "$(wc -c <"$work/out") bytes of NULs passed"
expect_stat "lines written to standard output" 0 "$work/err" "NULs"
tr '\0' x <"$work/zeros" >"$work/text"
run --stats "$work/text"
{
    cat "$work/text"
    printf '\r\n'
} >"$work/expected"
same "$work/expected" "$work/out" "ten million bytes of text without an end"
expect_stat "lines written to standard output" 1 "$work/err" "text without an end"

finish
