# Sourced by the tests of quorvane-nmea: sh TEST.sh PROGRAM DATA-FOLDER [ARGUMENT]...
bin=$1
data=$2
shift 2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run ARGUMENT...: the program with nothing on standard input; sets status, out and err.
run()
{
    timeout -k 5 60 "$bin" "$@" </dev/null >"$work/out" 2>"$work/err"
    status=$?
}

# run_in FILE ARGUMENT...: the same with FILE on standard input.
run_in()
{
    input=$1
    shift
    timeout -k 5 60 "$bin" "$@" <"$input" >"$work/out" 2>"$work/err"
    status=$?
}

# keep NAME: keeps the last run's output as $work/NAME.out and .err.
keep()
{
    cp "$work/out" "$work/$1.out"
    cp "$work/err" "$work/$1.err"
}

# expect_status WANTED WHAT: the last run's exit status, with its stderr when it differs.
expect_status()
{
    if [ "$status" -ne "$1" ]; then
        fail "$2: exit status $status, expected $1"
        sed 's/^/    stderr: /' "$work/err" | head -5
        return 1
    fi
    return 0
}

# same FILE1 FILE2 WHAT: the two files are identical.
same()
{
    cmp -s "$1" "$2" || {
        fail "$3: $1 and $2 differ"
        diff "$1" "$2" | head -10 | sed 's/^/    /'
    }
}

# stat_value KEY FILE: the number of the --stats line "KEY: N" in FILE, empty when there is none.
stat_value()
{
    sed -n "s/^$1: \([0-9]*\)\$/\1/p" "$2"
}

# expect_stat KEY WANTED FILE WHAT
expect_stat()
{
    got=$(stat_value "$1" "$3")
    [ "$got" = "$2" ] || fail "$4: '$1' is '$got', expected $2"
}

finish()
{
    if [ "$failures" -ne 0 ]; then
        echo "$failures failures"
        exit 1
    fi
    echo "all passed"
    exit 0
}
