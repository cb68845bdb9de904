# The boat file: its keys correct as their options do, the options override it whether they
# come before or after it, and a wrong file is refused with its line and key.
. "$(dirname "$0")/common.sh"

irene=$data/irene-2008-08-20.log

cat >"$work/boat.toml" <<'TOML'
# Irene's vane, log and the variation of Lake Geneva
[wind]
offset_deg = -3

[speed]
factor = 1.1

[heading]
variation_deg = 2.5
TOML
printf '[speed]\nfactor = 1.1\n' >"$work/log-only.toml"

# csv NAME ARGUMENT...: the CSV of irene with the arguments, kept as NAME.
csv()
{
    name=$1
    shift
    run --format csv "$@" "$irene"
    expect_status 0 "$*"
    keep "$name"
}

csv plain
csv options --awa-offset -3 --stw-factor 1.1 --variation 2.5
csv log-and-variation --stw-factor 1.1 --variation 2.5
csv log --stw-factor 1.1
cmp -s "$work/plain.out" "$work/options.out" && fail "the corrections change nothing"
cmp -s "$work/options.out" "$work/log-and-variation.out" && fail "the vane offset changes nothing"
# The variation turns the magnetic headings of irene into true ones.
tail -n +2 "$work/options.out" | awk -F, '$12 != "2.5"' | grep -q . &&
    fail "a row without the file's variation"

csv boat --boat "$work/boat.toml"
same "$work/options.out" "$work/boat.out" "the boat file against its options"
csv before --awa-offset 0 --boat "$work/boat.toml"
same "$work/log-and-variation.out" "$work/before.out" "an option before the boat file"
csv after --boat="$work/boat.toml" --awa-offset 0
same "$work/log-and-variation.out" "$work/after.out" "an option after the boat file"
# The later of two files is read, and nothing of the earlier.
csv two --boat "$work/boat.toml" --boat "$work/log-only.toml"
same "$work/log.out" "$work/two.out" "two boat files"

# A wrong file stops the run before anything is read: its name, the line and the key.
printf '[wind]\noffset_deg = -3\n[speed]\nfactor = 2\n' >"$work/wrong.toml"
for arguments in "--boat $work/wrong.toml" "--stw-factor 1.1 --boat $work/wrong.toml"; do
    # shellcheck disable=SC2086
    run $arguments "$irene"
    expect_status 2 "$arguments"
    [ -s "$work/out" ] && fail "$arguments: writes to stdout"
    [ "$(head -1 "$work/err")" = \
        "quorvane-nmea: $work/wrong.toml:4: speed.factor must be a number from 0.5 to 1.5, not 2" ] ||
        fail "$arguments: '$(head -1 "$work/err")'"
done

finish
