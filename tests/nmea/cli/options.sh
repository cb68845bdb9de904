# The command line: help, version, and the exit status and message of each wrong argument.
. "$(dirname "$0")/common.sh"

for flag in --help -h; do
    run $flag
    expect_status 0 "$flag"
    head -1 "$work/out" | grep -q '^Usage: quorvane-nmea ' || fail "$flag: no usage line first"
    for option in --format --to --udp --replace --only-computed --talker --boat --max-age \
        --variation --awa-offset --aws-factor --stw-factor --heading-offset --leeway-coefficient \
        --current-window --gps-fallback --damping --accept-no-checksum --replay --idle --summary \
        --stats --calibrate --plot --help --version; do
        grep -q -e "$option" "$work/out" || fail "$flag: $option is not listed"
    done
    [ -s "$work/err" ] && fail "$flag: writes to stderr"
    keep "help$flag"
done
same "$work/help--help.out" "$work/help-h.out" "-h and --help"

# The man page, given as the third argument, lists every option of the help.
if [ -n "$1" ]; then
    for option in $(grep -o -e '--[a-z-]*' "$work/help--help.out" | sort -u); do
        grep -q -F -e "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$1" ||
            fail "the man page does not list $option"
    done
fi

for flag in --version -v; do
    run $flag
    expect_status 0 "$flag"
    [ "$(cat "$work/out")" = "quorvane-nmea $QUORVANE_VERSION" ] ||
        fail "$flag: prints '$(cat "$work/out")'"
    [ -s "$work/err" ] && fail "$flag: writes to stderr"
done

# rejects TEXT ARGUMENT...: exit status 2, nothing on stdout, and a message of the program on
# stderr that contains TEXT, the argument or file it is about.
rejects()
{
    text=$1
    shift
    run "$@"
    what="quorvane-nmea $*"
    expect_status 2 "$what" || return
    [ -s "$work/out" ] && fail "$what: writes to stdout"
    head -1 "$work/err" | grep -q '^quorvane-nmea: .' || fail "$what: message '$(head -1 "$work/err")'"
    grep -q -F -e "$text" "$work/err" || fail "$what: the message does not name '$text'"
    grep -q 'listening on' "$work/err" && fail "$what: says it listens"
}

mkdir "$work/folder"
rejects --bogus --bogus
rejects -x -x
rejects xml --format xml
rejects xml --format=xml
rejects --format --format
rejects "'x'" --talker x
rejects ii --talker ii
rejects ABC --talker ABC
rejects -1 --max-age -1
rejects soon --max-age soon
rejects --max-age --max-age
rejects --summary --summary=yes
rejects "'0'" --idle 0 tcp://127.0.0.1:10110
rejects "'1.5'" --idle 1.5 tcp://127.0.0.1:10110
rejects "'86401'" --idle 86401 tcp://127.0.0.1:10110
rejects "'soon'" --idle soon tcp://127.0.0.1:10110
rejects "files and network" --udp 10110 "$data/plaka.log"
rejects "files and network" "$data/plaka.log" --udp 10110
rejects "files and network" - tcp://127.0.0.1:10110
rejects 70000 --udp 70000
rejects '[::1' --udp '[::1:10110'
rejects "'46'" --awa-offset 46
rejects "'-45.5'" --awa-offset -45.5
rejects "'2deg'" --awa-offset 2deg
rejects --awa-offset --awa-offset
rejects "'0.4'" --stw-factor 0.4
rejects "'1.6'" --stw-factor 1.6
rejects "'fast'" --stw-factor fast
rejects "'0.4'" --aws-factor 0.4
rejects "'1.6'" --aws-factor 1.6
rejects "'46'" --heading-offset 46
rejects "'-45.5'" --heading-offset -45.5
rejects "'-1'" --leeway-coefficient -1
rejects "'100.5'" --leeway-coefficient 100.5
rejects "'0'" --current-window 0
rejects "'3601'" --current-window 3601
rejects "'-1'" --damping -1
rejects "'3600.5'" --damping 3600.5
rejects --gps-fallback --gps-fallback=on
rejects "$work/absent.toml" --boat "$work/absent.toml"
rejects "$work/folder" --boat "$work/folder"
rejects "--boat needs the name of a file" --boat=
rejects --boat --boat
rejects --calibrate --calibrate --format csv
rejects --calibrate --format=nmea --calibrate
rejects --calibrate --calibrate=yes
rejects --plot --plot "$work/wind.svg" "$data/plaka.log"
rejects --plot --format nmea --plot "$work/wind.svg"
rejects --plot --calibrate --plot ""
rejects --plot --calibrate --plot
rejects "$work/absent/wind.svg" --calibrate --plot "$work/absent/wind.svg" "$data/plaka.log"
rejects --to --calibrate --to udp://127.0.0.1:10110
rejects --replace --calibrate --replace
rejects "$work/absent.log" "$work/absent.log"
rejects "$work/folder" "$work/folder"
# Proprietary talkers make sentences no parser reads.
rejects "'PX'" --talker PX
rejects "'P1'" --talker P1
# A number too large for a double is refused, not taken as 0.
huge=$(printf '9%.0s' $(seq 400))
rejects "$huge" --max-age "$huge"
rejects "$huge" --awa-offset "$huge"
rejects 1e3 --max-age 1e3
rejects 200 --variation 200
rejects -180.5 --variation -180.5
rejects east --variation east
rejects 0 --replay 0
# Every number option takes a number as a sentence's fields write it, digits with at most one
# point and a sign, and nothing else: 1e9 is written 1000000000.
for option in --max-age --variation --awa-offset --aws-factor --stw-factor --heading-offset \
    --leeway-coefficient --current-window --damping --replay; do
    for number in 1e0 1E+0 0x1 inf nan 1,0 " 1" 1.0.0; do
        rejects "'$number'" $option "$number"
    done
    for number in 1 1. +1.0 01.00; do
        run $option "$number"
        expect_status 0 "$option $number"
    done
done
run --replay 1000000000
expect_status 0 "--replay 1000000000"
rejects -1 --replay -1
rejects fast --replay fast
rejects --replay --replay 1 udp://10110
rejects "tcp://10110" tcp://10110
rejects "tcp://127.0.0.1:0" tcp://127.0.0.1:0
rejects "tpc://127.0.0.1:10110" tpc://127.0.0.1:10110
rejects "udp://127.0.0.1:70000" udp://127.0.0.1:70000
rejects "signalk+udp://127.0.0.1:7777" signalk+udp://127.0.0.1:7777
rejects "signalk+tcp://8375" signalk+tcp://8375
rejects "signalk+-" --to signalk+-
rejects "signalk+udp://10110" --to signalk+udp://10110
rejects "plotter" --to plotter
rejects "udp://10110" --to udp://10110
rejects "udp://127.0.0.1:0" --to udp://127.0.0.1:0
rejects "tcp://127.0.0.1:99999" --to tcp://127.0.0.1:99999
rejects --to --to
rejects --format --format csv --replace
rejects --only-computed --format csv --only-computed
rejects --replace --replace=yes
# Addresses that are well formed but cannot be bound.
rejects localhost --udp localhost:10110
rejects 999.1.1.1 --udp 999.1.1.1:0
rejects 192.0.2.1 --udp 192.0.2.1:0

# A file that cannot be opened or read is told, and the others are still read; the exit status
# is 2 at the end.
run --format csv "$data/plaka.log" "$data/irene-2008-08-20.log"
keep both
for bad in "$work/absent.log" "$work/folder"; do
    run --format csv "$data/plaka.log" "$bad" "$data/irene-2008-08-20.log"
    expect_status 2 "$bad between two logs"
    same "$work/both.out" "$work/out" "the output of the logs around $bad"
    [ "$(grep -c -F "$bad" "$work/err")" = 1 ] || fail "$bad is not told once: $(cat "$work/err")"
done

# Every failure to write gives a message and exit status 2: the output, and the help, the
# version, --stats and --summary.
if [ -w /dev/full ]; then
    for arguments in --help --version "$data/plaka.log" "--format csv $data/plaka.log" \
        "--to - $data/plaka.log"; do
        # shellcheck disable=SC2086
        timeout -k 5 60 "$bin" $arguments </dev/null >/dev/full 2>"$work/err"
        status=$?
        expect_status 2 "$arguments to a full disk"
        grep -q '^quorvane-nmea: cannot write the output: No space left on device$' "$work/err" ||
            fail "$arguments to a full disk: '$(cat "$work/err")'"
    done
    for report in --stats --summary; do
        timeout -k 5 60 "$bin" $report "$data/plaka.log" </dev/null >/dev/null 2>/dev/full
        status=$?
        expect_status 2 "$report to a full disk"
    done
else
    fail "/dev/full is not there to write to"
fi

finish
