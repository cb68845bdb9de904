# quorvane-nmea writes the same bytes, with decimal points, whatever the locale: CTest runs this
# with LOCPATH naming a folder that holds de_DE.UTF-8, whose decimal separator is the comma.
. "$(dirname "$0")/common.sh"

irene=$data/irene-2008-08-20.log

[ "$(LC_ALL=de_DE.UTF-8 locale decimal_point 2>/dev/null)" = "," ] ||
    fail "the German locale is not in effect; see tests/locale/make-locale"

for format in nmea csv; do
    LC_ALL=C timeout -k 5 60 "$bin" --format $format --summary --stats "$irene" \
        >"$work/c.out" 2>"$work/c.err"
    LC_ALL=de_DE.UTF-8 timeout -k 5 60 "$bin" --format $format --summary --stats "$irene" \
        >"$work/de.out" 2>"$work/de.err"
    same "$work/c.out" "$work/de.out" "$format output in the C and the German locale"
    same "$work/c.err" "$work/de.err" "$format summary in the C and the German locale"
done
# The whole race, whose report has numbers to write.
xz -dc "$data/irene-2008-08-20.log.xz" >"$work/race.log" || fail "cannot unpack the race"
for locale in C de_DE.UTF-8; do
    LC_ALL=$locale timeout -k 5 60 "$bin" --calibrate --plot "$work/$locale.svg" "$work/race.log" \
        >"$work/$locale.report" 2>&1
done
same "$work/C.report" "$work/de_DE.UTF-8.report" "calibration in the C and the German locale"
same "$work/C.svg" "$work/de_DE.UTF-8.svg" "plot in the C and the German locale"
grep -q -E '^stw-factor: [0-9]\.[0-9]{3} ' "$work/de_DE.UTF-8.report" ||
    fail "the calibration in the German locale has no decimal points"

grep -q '^2008-08-20T16:40:20Z,-65\.0,5\.40,3\.50,' "$work/de.out" ||
    fail "the CSV in the German locale has no decimal points"
grep -q 'median difference [0-9]*\.[0-9]' "$work/de.err" ||
    fail "the summary in the German locale has no decimal points"

finish
