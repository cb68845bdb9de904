# The program that writes synthetic races: sh synthetic-log.sh SYNTHETIC DATA.
. "$(dirname "$0")/common.sh"

# The earlier options give the logs they gave before the later ones came.
for row in \
    "1545040640 251805;--seed 3 --hours 0.5 --awa-offset 2 --stw-factor 1.05 --heading hdt --clock zda --noise 0.5 --wind-shift 2 --sudden-shift-every 2 --wider-board-every 3" \
    "4287107616 268200;--heading vhw --hours 0.5" \
    "2131846182 217800;--heading none --clock zda --hours 0.5 --seed 8"; do
    options=${row#*;}
    run $options
    expect_status 0 "$options" || continue
    [ "$(cksum <"$work/out")" = "${row%%;*}" ] || fail "$options: not the log it was"
done

# Each later option changes the log, and only the sentences it is about: BASE;OPTION;SENTENCES,
# the log of BASE and OPTION against that of BASE alone, SENTENCES a pattern of the lines that
# may differ.
mwv_t='IIMWV,[0-9]*,T,'
for row in \
    ";--aws-factor 1.1;IIMWV" \
    ";--heading-offset 4;IIHDG" \
    ";--stw-factor-slope 0.05;IIVHW|$mwv_t" \
    ";--stw-factor-port 1.05;IIVHW|$mwv_t" \
    ";--stw-factor-starboard 0.95;IIVHW|$mwv_t" \
    ";--upwash 3;IIMWV" \
    ";--damping 0;IIMWV|IIVHW" \
    ";--dropout-rate 0.2;IIMWV" \
    ";--duplicates;IIVWR" \
    ";--vtg;GPVTG" \
    "--vtg;--no-ground-track;GPRMC|GPVTG" \
    ";--no-speed-log;IIVHW|$mwv_t" \
    ";--xdr heel;IIXDR" \
    "--xdr heel;--xdr roll;IIXDR" \
    ";--current-drift 1;." \
    "--current-drift 1;--current-set 90;." \
    "--current-drift 1;--current-turn 60;." \
    ";--heel-scale 1.5;." \
    "--heel-scale 1.5;--leeway-coefficient 10;." \
    ";--wind-oscillation 8;." \
    "--wind-oscillation 8;--wind-oscillation-minutes 5;." \
    "--wind-oscillation 8;--tack-on-header 4;."; do
    base=${row%%;*}
    rest=${row#*;}
    option=${rest%%;*}
    sentences=${rest#*;}
    run --hours 0.3 $base
    expect_status 0 "$base" || continue
    grep -v -E "$sentences" "$work/out" >"$work/base.rest"
    keep base
    run --hours 0.3 $base $option
    expect_status 0 "$base $option" || continue
    grep -v -E "$sentences" "$work/out" >"$work/option.rest"
    cmp -s "$work/out" "$work/base.out" && fail "$option: the log is the same"
    same "$work/base.rest" "$work/option.rest" "$option: lines other than $sentences"
done

# A factor for one tack changes the log on that tack alone, undamped: TACK SIGN, the sign of the
# true wind angle on that tack (port negative).
run --hours 0.3 --damping 0 --truth "$work/truth.csv"
grep '^\$IIVHW,' "$work/out" >"$work/base.vhw"
for row in "port -1" "starboard 1"; do
    set -- $row
    run --hours 0.3 --damping 0 --stw-factor-"$1" 1.05
    grep '^\$IIVHW,' "$work/out" >"$work/tack.vhw"
    tail -n +2 "$work/truth.csv" | cut -d, -f9 | paste -d' ' - "$work/base.vhw" "$work/tack.vhw" |
        awk -v sign="$2" '$1 * sign > 10 && $2 == $3 || $1 * sign < -10 && $2 != $3 { bad = 1 }
            END { exit bad }' || fail "--stw-factor-$1: not the log of that tack alone"
done

# --truth writes a row of the truth a cycle, beside the log.
run --hours 0.1 --current-drift 1.5 --current-set 90 --truth "$work/truth.csv"
expect_status 0 "--truth"
[ "$(head -1 "$work/truth.csv")" = "seconds,heading,ctw,stw,leeway,heel,twd,tws,twa,gwd,gws,set,drift,vmg,variation" ] ||
    fail "--truth: its header is $(head -1 "$work/truth.csv")"
[ "$(($(wc -l <"$work/truth.csv") - 1))" = "$(grep -c '^\$GPRMC,' "$work/out")" ] ||
    fail "--truth: not a row a cycle"
awk -F, 'NR > 1 && ($12 != "90.000" || $13 != "1.500" || $15 != "2.0") { bad = 1 } END { exit bad }' \
    "$work/truth.csv" || fail "--truth: the current or the variation is not the plan's"

# A wrong argument is named, and nothing is written.
for arguments in "--bogus" "--hours" "--seed 1.5" "--seed -1" "--hours nan" "--xdr sideways" \
    "--dropout-rate x" "--truth" "--truth $work/no/such/folder/truth.csv"; do
    run $arguments --hours 0.01
    expect_status 2 "$arguments"
    [ -s "$work/out" ] && fail "$arguments: writes a log"
    grep -q '^nmea_synthetic_log: \(bad argument\|cannot write\) ' "$work/err" ||
        fail "$arguments: says $(cat "$work/err")"
done

finish
