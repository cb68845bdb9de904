# Reading logs: files, standard input, several files in turn, the NMEA and CSV outputs,
# --summary and --max-age.
. "$(dirname "$0")/common.sh"

irene=$data/irene-2008-08-20.log
plaka=$data/plaka.log
merrimac=$data/merrimac-dock.log
header=time,awa,aws,stw,heading,heading_ref,twa,tws,twd,instrument_twa,instrument_tws,variation,heel,leeway,gws,gwd,set,drift,vmg,gps_fallback

# The apparent wind sentences (VWR, and MWV with R) that give a true wind: not a wind of zero
# while the last VHW moved, nor one that repeats the one before from the other of VWR and MWV at
# the same RMC time.
true_winds()
{
    awk -F, '
        /^\$..RMC,/ { time = $2 }
        /^\$..VHW,/ && $6 != "" { water = $6 + 0 }
        /^\$..VWR,/ { angle = $2 + 0; if ($3 == "L" && angle != 0) angle = 360 - angle
                      knots = $4 + 0; kind = "VWR"; wind = 1 }
        /^\$..MWV,[^,]*,R,/ { angle = $2 + 0; knots = $4 + 0; kind = "MWV"; wind = 1 }
        wind {
            wind = 0
            if (last && lastKind != kind && lastAngle == angle && lastKnots == knots \
                && lastTime == time && time != "") { last = 0; next }
            last = 1; lastKind = kind; lastAngle = angle; lastKnots = knots; lastTime = time
            if (!(knots == 0 && water >= 0.5)) count++
        }
        END { print count + 0 }' "$1"
}

# A file, "-", standard input by default and a pipe give the same, stdout and stderr.
for log in "$irene" "$plaka" "$merrimac"; do
    name=$(basename "$log")
    for format in nmea csv; do
        run --format $format --stats "$log"
        expect_status 0 "$name as a file"
        keep file
        run_in "$log" --format $format --stats -
        expect_status 0 "$name as -"
        same "$work/file.out" "$work/out" "$name, $format, file and -"
        same "$work/file.err" "$work/err" "$name, $format, stats of file and -"
        run_in "$log" --format $format --stats
        expect_status 0 "$name on standard input"
        same "$work/file.out" "$work/out" "$name, $format, file and standard input"
        same "$work/file.err" "$work/err" "$name, $format, stats of file and standard input"
        cat "$log" | timeout -k 5 60 "$bin" --format $format --stats >"$work/out" 2>"$work/err"
        status=$?
        expect_status 0 "$name through a pipe"
        same "$work/file.out" "$work/out" "$name, $format, file and a pipe"
    done
done

# --format nmea passes every line through as it came, CR LF or LF, and adds an MWV after each
# apparent wind that had a speed through water, and an MWD when the heading is known too.
for log in "$irene" "$plaka" "$merrimac"; do
    name=$(basename "$log")
    run --talker QV --stats "$log"
    expect_status 0 "$name with --talker QV"
    grep -v -a -E '^\$QV(MWV|MWD|VPW|VDR),' "$work/out" >"$work/passed"
    same "$log" "$work/passed" "$name, the lines passed through"
    expect_stat "lines read" "$(wc -l <"$log")" "$work/err" "$name"
    expect_stat "true winds computed" "$(grep -c '^\$QVMWV,[^,]*,T,[^,]*,N,A\*' "$work/out")" \
        "$work/err" "$name, the MWV written"
    # Each MWV right after an apparent wind, each MWD right after an MWV.
    awk '/^\$QVMWV,/ && previous !~ /^\$..(VWR,|MWV,[^,]*,R,)/ { print "MWV after " previous }
         /^\$QVMWD,/ && previous !~ /^\$QVMWV,/ { print "MWD after " previous }
         { previous = $0 }' "$work/out" >"$work/misplaced"
    [ -s "$work/misplaced" ] && fail "$name: $(head -1 "$work/misplaced")"
    keep "$name"
done
# irene: every apparent wind comes after a VHW of the same RMC time, with its magnetic heading.
expect_stat "true winds computed" "$(true_winds "$irene")" "$work/irene-2008-08-20.log.err" \
    "irene, every apparent wind"
[ "$(grep -c '^\$QVMWD,,T,[0-9.]*,M,' "$work/irene-2008-08-20.log.out")" \
    = "$(true_winds "$irene")" ] || fail "irene: not one magnetic MWD per apparent wind"
# plaka: its HDT and HDM are empty and its VHW has no heading, so no MWD.
grep -q '^\$QVMWD' "$work/plaka.log.out" && fail "plaka: an MWD without a heading"
# The default talker is II.
run "$plaka"
[ "$(grep -c '^\$IIMWV,[^,]*,T,' "$work/out")" -eq \
    $(($(grep -c '^\$IIMWV,[^,]*,T,' "$plaka") + $(true_winds "$plaka"))) ] ||
    fail "plaka: the default talker is not II"

# Files in turn, each a log of its own: the outputs one after the other, the CSV header once.
run --talker QV --stats "$irene" "$plaka" "$merrimac"
expect_status 0 "three files"
cat "$work/irene-2008-08-20.log.out" "$work/plaka.log.out" "$work/merrimac-dock.log.out" \
    >"$work/expected"
same "$work/expected" "$work/out" "three files against each alone"
expect_stat "lines read" $(($(wc -l <"$irene") + $(wc -l <"$plaka") + $(wc -l <"$merrimac"))) \
    "$work/err" "three files"

run --format csv "$irene"
keep irene-csv
run --format csv "$plaka"
keep plaka-csv
run_in "$plaka" --format csv "$irene" - "$irene"
expect_status 0 "a file, standard input and the file again"
{
    cat "$work/irene-csv.out"
    tail -n +2 "$work/plaka-csv.out"
    tail -n +2 "$work/irene-csv.out"
} >"$work/expected"
same "$work/expected" "$work/out" "a file, standard input and the file again, as CSV"

# A last line without an ending is a line of its own file, not the start of the next one's; it
# gets the ending of the line before it.
head -5 "$irene" | head -c -1 >"$work/part.log"
run --talker QV --stats "$work/part.log"
keep part
grep -v -E '^\$QV(MWV|MWD|VPW|VDR),' "$work/part.out" >"$work/passed"
head -5 "$irene" >"$work/expected"
same "$work/expected" "$work/passed" "a line without an ending gets one"
expect_stat "true winds computed" 1 "$work/part.err" "five lines ending in a VWR"
run --talker QV --stats "$work/part.log" "$work/part.log"
cat "$work/part.out" "$work/part.out" >"$work/expected"
same "$work/expected" "$work/out" "two files whose last line has no ending"
expect_stat "lines read" 10 "$work/err" "two files of five lines"
expect_stat "true winds computed" 2 "$work/err" "two files ending in a VWR"

# CSV: the header, then one row of twenty fields per true wind. --summary goes to stderr and
# leaves stdout as it was; it counts the rows that have the instruments' own true wind.
for log in "$irene" "$plaka" "$merrimac"; do
    name=$(basename "$log")
    run --format=csv --stats "$log"
    expect_status 0 "$name as CSV"
    keep csv
    [ "$(head -1 "$work/out")" = "$header" ] || fail "$name: header '$(head -1 "$work/out")'"
    expect_stat "true winds computed" $(($(wc -l <"$work/out") - 1)) "$work/err" "$name, CSV rows"
    bad=$(tail -n +2 "$work/out" | awk -F, 'NF != 20' | head -1)
    [ -n "$bad" ] && fail "$name: row '$bad'"
    run --format csv --summary "$log"
    expect_status 0 "$name with --summary"
    same "$work/csv.out" "$work/out" "$name, CSV with and without --summary"
    pairs=$(tail -n +2 "$work/out" | awk -F, '$10 != "" && $11 != ""' | wc -l)
    grep -q "^Instruments' true wind against the computed one, $pairs pairs\$" "$work/err" ||
        fail "$name: summary without '$pairs pairs': $(head -1 "$work/err")"
    grep -q '^angle: median difference [0-9.]* degrees, 95th percentile [0-9.]* degrees$' \
        "$work/err" || fail "$name: no angle line in the summary"
    grep -q '^speed: median difference [0-9.]* knots, 95th percentile [0-9.]* knots$' \
        "$work/err" || fail "$name: no speed line in the summary"
done
run --format=csv "$irene"
same "$work/irene-csv.out" "$work/out" "--format=csv and --format csv"

# --max-age, by the log's clock: real irene lines where the VHW comes at 16:40:20 and the
# two apparent winds after the RMC of 16:40:22, so the speed is two seconds old.
sed -n '3p;4p;13p;15p;20p' "$irene" >"$work/late.log"
grep -q '^\$IIRMC,164020,' "$work/late.log" && grep -q '^\$IIRMC,164022,' "$work/late.log" ||
    fail "the lines of irene are not those expected"
# --max-age SECONDS, and the true winds it gives; two seconds old is not older than 2.
for age in 0:0 1.5:0 2:2 default:2; do
    seconds=${age%:*}
    wanted=${age#*:}
    if [ "$seconds" = default ]; then
        run --format csv --stats "$work/late.log"
    else
        run --format csv --stats --max-age "$seconds" "$work/late.log"
    fi
    expect_status 0 "--max-age $seconds"
    expect_stat "true winds computed" "$wanted" "$work/err" "--max-age $seconds"
    expect_stat "apparent winds without a recent speed through water" $((2 - wanted)) \
        "$work/err" "--max-age $seconds"
    [ "$(wc -l <"$work/out")" -eq $((1 + wanted)) ] || fail "--max-age $seconds: CSV rows"
done
# In the whole of irene each VHW and its apparent winds share an RMC time: all are fresh.
run --stats --max-age 0 "$irene"
expect_stat "true winds computed" "$(true_winds "$irene")" "$work/err" "irene, --max-age 0"

# The same log with CR line ends, or CR LF, gives the same rows, and passes through with its own
# endings, the sentences written ending as the line before them.
for ending in cr crlf; do
    case $ending in
    cr) tr '\n' '\r' <"$irene" >"$work/$ending.log" ;;
    crlf) sed 's/$/\r/' "$irene" >"$work/$ending.log" ;;
    esac
    run --format csv --stats "$work/$ending.log"
    expect_status 0 "irene with $ending line ends"
    same "$work/irene-csv.out" "$work/out" "irene with $ending line ends, as CSV"
    grep -q 'binary' "$work/err" && fail "irene with $ending line ends: binary lines counted"
    run --talker QV "$work/$ending.log"
    if [ $ending = cr ]; then
        tr '\n' '\r' <"$work/irene-2008-08-20.log.out" >"$work/expected"
    else
        sed 's/$/\r/' "$work/irene-2008-08-20.log.out" >"$work/expected"
    fi
    same "$work/expected" "$work/out" "irene with $ending line ends, as NMEA"
done

# --replay paces a file by its own clock: the excerpt of irene spans 50 s of RMC time, so at 25
# times real time it takes 2 s (less the first RMC interval, which goes at once) and writes what
# it writes unpaced.
started=$(date +%s%N)
run --replay 25 --talker QV "$irene"
elapsed=$((($(date +%s%N) - started) / 1000000))
expect_status 0 "--replay 25"
same "$work/irene-2008-08-20.log.out" "$work/out" "irene replayed"
[ "$elapsed" -ge 1800 ] || fail "--replay 25: 50 s of log in $elapsed ms"

# A log without a time of its own is timed by the log alone, not by how fast it is read: a
# speed through water a second before the apparent wind, in a slow pipe, is still used.
water='$IIVHW,,,249,M,03.5,N,,*6D'
apparent='$IIVWR,065,L,05.4,N,,,,*7D'
printf '%s\n%s\n' "$water" "$apparent" | "$bin" --max-age 0.5 --format csv >"$work/fast.csv"
{
    printf '%s\n' "$water"
    sleep 1
    printf '%s\n' "$apparent"
} | timeout -k 5 60 "$bin" --max-age 0.5 --format csv >"$work/slow.csv"
[ "$(wc -l <"$work/fast.csv")" = 2 ] || fail "no true wind from the water speed before it"
same "$work/fast.csv" "$work/slow.csv" "the same lines read fast and slowly"

# The whole races: their sensor's dropouts, a wind of zero while the boat moves, give no row and
# are counted; each wind given as VWR and as MWV is one row.
for name in irene-2008-06-18 irene-2008-07-10 irene-2008-08-20; do
    xz -dc "$data/$name.log.xz" >"$work/race.log" || fail "$name: cannot unpack"
    run --format csv --stats "$work/race.log"
    expect_status 0 "$name"
    zero=$(awk -F, 'NR > 1 && $3 + 0 == 0 && $4 + 0 >= 0.5' "$work/out" | wc -l)
    [ "$zero" -eq 0 ] || fail "$name: $zero rows of a zero wind while moving"
    [ "$(stat_value dropouts "$work/err")" -gt 0 ] || fail "$name: no dropout counted"
    [ "$(stat_value "apparent winds given again as VWR or MWV in the same second" "$work/err")" \
        -gt 0 ] || fail "$name: no wind given twice counted"
done

finish
