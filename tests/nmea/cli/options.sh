# The command line: help, version, and the exit status and message of each wrong argument.
. "$(dirname "$0")/common.sh"

for flag in --help -h; do
    run $flag
    expect_status 0 "$flag"
    head -1 "$work/out" | grep -q '^Usage: quorvane-nmea ' || fail "$flag: no usage line first"
    for option in --format --summary --stats --max-age --talker --udp --awa-offset --stw-factor \
        --calibrate --plot --help --version; do
        grep -q -e "$option" "$work/out" || fail "$flag: $option is not listed"
    done
    [ -s "$work/err" ] && fail "$flag: writes to stderr"
    keep "help$flag"
done
same "$work/help--help.out" "$work/help-h.out" "-h and --help"

for flag in --version -v; do
    run $flag
    expect_status 0 "$flag"
    [ "$(cat "$work/out")" = "quorvane-nmea 1.01" ] || fail "$flag: prints '$(cat "$work/out")'"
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
rejects --udp --udp 10110 "$data/plaka.log"
rejects --udp "$data/plaka.log" --udp 10110
rejects 70000 --udp 70000
rejects '[::1' --udp '[::1:10110'
rejects "'46'" --awa-offset 46
rejects "'-45.5'" --awa-offset -45.5
rejects "'2deg'" --awa-offset 2deg
rejects --awa-offset --awa-offset
rejects "'0.4'" --stw-factor 0.4
rejects "'1.6'" --stw-factor 1.6
rejects "'fast'" --stw-factor fast
rejects --calibrate --calibrate --format csv
rejects --calibrate --format=nmea --calibrate
rejects --calibrate --calibrate=yes
rejects --plot --plot "$work/wind.svg" "$data/plaka.log"
rejects --plot --format nmea --plot "$work/wind.svg"
rejects --plot --calibrate --plot ""
rejects --plot --calibrate --plot
rejects "$work/absent/wind.svg" --calibrate --plot "$work/absent/wind.svg" "$data/plaka.log"
rejects "$work/absent.log" "$work/absent.log"
rejects "$work/folder" "$work/folder"
# Addresses that are well formed but cannot be bound.
rejects localhost --udp localhost:10110
rejects 999.1.1.1 --udp 999.1.1.1:0
rejects 192.0.2.1 --udp 192.0.2.1:0

# A file that cannot be read ends the run after the files before it.
run --format csv "$data/plaka.log"
keep plaka
run --format csv "$data/plaka.log" "$work/absent.log" "$data/irene-2008-08-20.log"
expect_status 2 "a missing second file"
same "$work/plaka.out" "$work/out" "the output of the files before a missing one"
grep -q -F "$work/absent.log" "$work/err" || fail "the missing second file is not named"

finish
