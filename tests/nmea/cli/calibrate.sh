# The corrections and --calibrate on the real program: sh calibrate.sh PROGRAM DATA SYNTHETIC,
# SYNTHETIC being the program that writes a synthetic race with known instrument errors.
. "$(dirname "$0")/common.sh"
synthetic=$1

# value KEY FILE: the number of the report line "KEY: N ..." in FILE.
value()
{
    sed -n "s/^$1: \([-0-9.a-z]*\).*/\1/p" "$2"
}

# within WHAT GOT WANTED TOLERANCE
within()
{
    awk -v got="$2" -v wanted="$3" -v tolerance="$4" \
        'BEGIN { d = got - wanted; exit !(got != "" && d <= tolerance && -d <= tolerance) }' ||
        fail "$1: $2, expected $3 within $4"
}

# report_form FILE WHAT: each line that scripts read is there once, in its exact form.
report_form()
{
    for form in '^manoeuvres: [0-9]+$' \
        '^awa-offset: (-?[0-9]+\.[0-9]{2} degrees \(\+- [0-9]+\.[0-9]{2}\)|not fitted \(.+\))$' \
        '^stw-factor: ([0-9]+\.[0-9]{3} \(\+- [0-9]+\.[0-9]{3}\)|not fitted \(.+\))$' \
        '^stw-factor-port: ([0-9]+\.[0-9]{3} \(\+- [0-9]+\.[0-9]{3}\)|not fitted \(.+\))$' \
        '^stw-factor-starboard: ([0-9]+\.[0-9]{3} \(\+- [0-9]+\.[0-9]{3}\)|not fitted \(.+\))$' \
        '^aws-factor: ([0-9]+\.[0-9]{3} \(\+- [0-9]+\.[0-9]{3}\)|not fitted \(.+\))$' \
        '^heading-offset: (-?[0-9]+\.[0-9]{2} degrees \(\+- [0-9]+\.[0-9]{2}\)|not fitted \(.+\))$' \
        '^twd-jump-before: ([0-9]+\.[0-9]|nan) degrees$' \
        '^twd-jump-after: ([0-9]+\.[0-9]|nan) degrees$' \
        '^twa-mirror-before: ([0-9]+\.[0-9]|nan) degrees$' \
        '^twa-mirror-after: ([0-9]+\.[0-9]|nan) degrees$' \
        '^held-out-jump-before: ([0-9]+\.[0-9]|nan) degrees$' \
        '^held-out-jump-after: ([0-9]+\.[0-9]|nan) degrees$' \
        '^held-out-mirror-before: ([0-9]+\.[0-9]|nan) degrees$' \
        '^held-out-mirror-after: ([0-9]+\.[0-9]|nan) degrees$'; do
        [ "$(grep -c -E "$form" "$1")" = 1 ] || fail "$2: not one line of the form $form"
    done
    # The table: one line a band of true wind speed, or one saying why there is none.
    grep -q -E '^twa-correction: (tws [0-9]+\.[0-9] knots: upwind .+, downwind .+|not fitted \(.+\))$' \
        "$1" || fail "$2: no twa-correction line"
}

# Synthetic races: the errors put in are found.
for errors in "3 1.05" "-3 0.95" "5 0.93" "-5 1.07"; do
    set -- $errors
    "$synthetic" --hours 6 --seed 21 --awa-offset "$1" --stw-factor "$2" >"$work/race.log"
    run --calibrate "$work/race.log"
    expect_status 0 "--calibrate, errors $errors" || continue
    [ -s "$work/err" ] && fail "--calibrate, errors $errors: writes to stderr"
    report_form "$work/out" "errors $errors"
    within "the offset of $errors" "$(value awa-offset "$work/out")" "$1" 0.3
    within "the factor of $errors" "$(value stw-factor "$work/out")" "$2" 0.01
    grep -q '^The estimate rests on [0-9]* manoeuvres, each predicted from the others: ' \
        "$work/out" || fail "errors $errors: not trusted"
done

# The corrections found, given back, leave nothing to correct: the remaining error is nil, and
# the line "In all" tells the sum.
run --calibrate --awa-offset -5 --stw-factor 1.07 "$work/race.log"
expect_status 0 "--calibrate with its own corrections"
within "the remaining offset" "$(value awa-offset "$work/out")" 0 0.5
within "the remaining factor" "$(value stw-factor "$work/out")" 1 0.02
all=$(sed -n 's/^In all, with the corrections given: --awa-offset \([-0-9.]*\) --stw-factor \([0-9.]*\).*$/\1 \2/p' "$work/out")
set -- $all
within "the offset in all" "$1" -5 0.5
within "the factor in all" "$2" 1.07 0.02

# --write-boat, then --boat: the boat file holds the whole corrections, the table among them,
# so that the report with it finds nothing left to correct and the same corrected medians.
"$synthetic" --hours 6 --seed 23 --awa-offset 3 --stw-factor 0.95 --upwash 3 >"$work/upwash.log"
run --calibrate --write-boat "$work/boat.toml" "$work/upwash.log"
expect_status 0 "--calibrate --write-boat"
keep fitted
for key in '^offset_deg = 3\.' '^factor = 0\.95' '^\[twa_correction\]$' '^# The vane, .* [+]- '; do
    grep -q -E "$key" "$work/boat.toml" || fail "--write-boat: no line $key: $(cat "$work/boat.toml")"
done
grep -q 'cannot be trusted' "$work/boat.toml" && fail "--write-boat: a trusted estimate doubted"
run --calibrate --boat "$work/boat.toml" "$work/upwash.log"
expect_status 0 "--calibrate --boat of the file written"
within "the offset left by the boat file" "$(value awa-offset "$work/out")" 0 0.05
within "the factor left by the boat file" "$(value stw-factor "$work/out")" 1 0.002
after='^(twd-jump-after|twa-mirror-after|held-out-jump-after|held-out-mirror-after): '
grep -E "$after" "$work/fitted.out" >"$work/fitted.after"
grep -E "$after" "$work/out" >"$work/read.after"
same "$work/fitted.after" "$work/read.after" "the corrected medians, found and read back"
# A value not fitted is left out: without a ground track there is no compass offset.
"$synthetic" --hours 4 --seed 23 --awa-offset 3 --no-ground-track >"$work/nogps.log"
run --calibrate --write-boat "$work/nogps.toml" "$work/nogps.log"
grep -q '^\[heading\]' "$work/nogps.toml" && fail "--write-boat: a compass offset not fitted"
grep -q '^offset_deg = ' "$work/nogps.toml" || fail "--write-boat: no vane offset without a GPS"
# It is not written over an input.
run --calibrate --write-boat "$work/upwash.log" "$work/upwash.log"
expect_status 2 "--write-boat over the log read"

# Few manoeuvres: the report still, exit 0, and the doubt said plainly.
"$synthetic" --hours 0.2 --awa-offset 2 >"$work/short.log"
run --calibrate "$work/short.log"
expect_status 0 "--calibrate on a short race"
report_form "$work/out" "a short race"
grep -q '^The estimate cannot be trusted: only [0-5] usable manoeuvres' "$work/out" ||
    fail "a short race: no doubt said"

# An hour's race: the corrections better the manoeuvres left out, but the offset is known too
# roughly to be used, and the verdict says so.
"$synthetic" --hours 1 --seed 7 --awa-offset 4 --stw-factor 1.06 >"$work/hour.log"
run --calibrate "$work/hour.log"
expect_status 0 "--calibrate on an hour's race"
grep -q -E '^The estimate cannot be trusted: the vane offset is known only to [+]- 0\.[0-9]{2} degrees \(twice its error, from [0-9]+ manoeuvres\), and 0\.30 is needed\.$' \
    "$work/out" || fail "an hour's race: no doubt of the offset's precision: $(grep '^The' "$work/out")"

# Without a heading there is neither a ground track to fit the factor to nor a jump: it is left
# out, and the report says why.
"$synthetic" --hours 4 --seed 22 --heading none --awa-offset 4 --stw-factor 1.05 >"$work/plain.log"
run --calibrate "$work/plain.log"
expect_status 0 "--calibrate without a heading"
report_form "$work/out" "without a heading"
within "the offset without a heading" "$(value awa-offset "$work/out")" 4 0.5
grep -q '^stw-factor: not fitted (.*; from the manoeuvres: without a heading ' "$work/out" ||
    fail "without a heading: the factor is not said to be left out"

# --summary and --stats still go to stderr; stdout has the report alone.
run --calibrate --summary --stats "$work/race.log"
expect_status 0 "--calibrate --summary --stats"
grep -q '^true winds computed: ' "$work/err" || fail "--calibrate --stats: no counts on stderr"
grep -q '^Instruments. true wind against the computed one' "$work/err" ||
    fail "--calibrate --summary: no summary on stderr"
grep -q -v -E '^(tack|gybe|changes|manoeuvres|awa-offset|stw-factor|aws-factor|heading-offset|twd-|twa-|held-out-|The |In all)' \
    "$work/out" && fail "--calibrate: other lines on stdout: $(grep -v -E '^(tack|gybe)' "$work/out" | head -2)"

# An unreadable log: exit 2 with a message.
run --calibrate "$work/absent.log"
expect_status 2 "--calibrate on a missing file"
grep -q "absent.log" "$work/err" || fail "--calibrate on a missing file: not named"

# The corrections in the CSV, against the rows without them worked out here: the apparent
# angle less 2 degrees (port negative), the speed through water times 1.1.
irene=$data/irene-2008-08-20.log
run --format csv "$irene"
keep plain
run --format csv --awa-offset 2 --stw-factor 1.1 "$irene"
expect_status 0 "--format csv with corrections"
[ "$(wc -l <"$work/out")" = "$(wc -l <"$work/plain.out")" ] || fail "corrections change the number of rows"
# The columns time, awa, aws, stw, heading, heading_ref of each row, then the same corrected.
paste -d, "$work/plain.out" "$work/out" | awk -F, 'NR > 1 {
    n = NF / 2
    awa = $2 - 2; if (awa <= -180) awa += 360
    if ($1 != $(n + 1) || $3 != $(n + 3) || $5 != $(n + 5) || $6 != $(n + 6)) { print "row " NR ": " $0; exit }
    if ((awa - $(n + 2)) ^ 2 > 0.0026 || ($4 * 1.1 - $(n + 4)) ^ 2 > 0.000026) { print "row " NR ": " $0; exit }
}' >"$work/wrong"
[ -s "$work/wrong" ] && fail "corrected CSV: $(cat "$work/wrong")"

# The picture: well-formed SVG that renders, with --calibrate and with --format csv, which
# writes the same rows as without it.
run --calibrate --plot "$work/race.svg" "$work/race.log"
expect_status 0 "--calibrate --plot"
run --format csv --plot "$work/plain.svg" "$irene"
expect_status 0 "--format csv --plot"
same "$work/plain.out" "$work/out" "--format csv with and without --plot"
for svg in race plain; do
    python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$work/$svg.svg" ||
        fail "$svg.svg is not well-formed XML"
    rsvg-convert -o "$work/$svg.png" "$work/$svg.svg" || fail "$svg.svg does not render"
    [ "$(head -c 24 "$work/$svg.png" | od -An -tx1 -j16 | tr -d ' \n')" = "000003e800000280" ] ||
        fail "$svg.png is not 1000 by 640"
done
grep -q '>with --awa-offset ' "$work/race.svg" || fail "race.svg: no corrected line"

# Real races: the corrected jump and mirror held out are not larger than the raw ones, or the
# report says that the estimate cannot be trusted; the report is
# the same when the log is given twice, and when it is cut in halves, but for a manoeuvre at
# the cut.
for name in irene-2008-06-18 irene-2008-07-10 irene-2008-08-20; do
    xz -dc "$data/$name.log.xz" >"$work/$name.log" || fail "$name: cannot unpack"
    run --calibrate "$work/$name.log"
    expect_status 0 "--calibrate $name" || continue
    keep "$name"
    report_form "$work/out" "$name"
    for what in jump mirror; do
        awk -v before="$(value held-out-$what-before "$work/out")" \
            -v after="$(value held-out-$what-after "$work/out")" \
            'BEGIN { exit !(before != "" && after <= before) }' ||
            grep -q '^The estimate cannot be trusted: ' "$work/out" ||
            fail "$name: the held-out $what grew with the corrections and the estimate is trusted"
    done
    # All but the counts of what was read, which double.
    run --calibrate "$work/$name.log" "$work/$name.log"
    counts='^(changes of side not used|[0-9]+ manoeuvres were found again|[0-9]+ true winds without)'
    grep -v -E "$counts" "$work/out" >"$work/twice"
    grep -v -E "$counts" "$work/$name.out" >"$work/once"
    same "$work/once" "$work/twice" "$name given twice"
    lines=$(wc -l <"$work/$name.log")
    head -n $((lines / 2)) "$work/$name.log" >"$work/first.log"
    tail -n +$((lines / 2 + 1)) "$work/$name.log" >"$work/second.log"
    run --calibrate "$work/first.log" "$work/second.log"
    for key in awa-offset stw-factor; do
        error=$(sed -n "s/^$key: .* (+- \([0-9.]*\))\$/\1/p" "$work/$name.out")
        within "$name in halves, $key" "$(value $key "$work/out")" "$(value $key "$work/$name.out")" "$error"
    done
    whole=$(value manoeuvres "$work/$name.out")
    halves=$(value manoeuvres "$work/out")
    [ "$halves" -ge $((whole - 1)) ] && [ "$halves" -le "$whole" ] ||
        fail "$name in halves: $halves manoeuvres, the whole $whole"
done

finish
