# Small logs with the output they must give, worked out by hand: sh golden.sh PROGRAM DATA.
# Each sentence written is a true wind of 10 knots on the beam at 10 knots through water
# (135 degrees, 14.14 knots) or a calm.
. "$(dirname "$0")/common.sh"

golden=$data/golden

# check NAME EXPECTED ARGUMENT...: the program on golden/NAME.log writes golden/EXPECTED.
check()
{
    name=$1
    expected=$2
    shift 2
    run --talker QV --stats "$@" "$golden/$name.log"
    expect_status 0 "$name $*" || return
    same "$golden/$expected" "$work/out" "$name $*"
}

# A heading cut short ($IIHDT,12 is the start of $IIHDT,123.4,T*26) and one marked magnetic in
# an HDT are no headings: the true wind has no direction. Without a checksum the cut line is
# refused, and with --accept-no-checksum it still lacks its reference letter.
check cut-and-mislabelled cut-and-mislabelled.out
expect_stat "skipped, no checksum" 1 "$work/err" "the cut heading"
expect_stat "skipped, malformed field" 1 "$work/err" "the magnetic HDT"
check cut-and-mislabelled cut-and-mislabelled.out --accept-no-checksum
expect_stat "skipped, truncated sentence" 1 "$work/err" "the cut heading, accepted"

# A calm: no angle and status V, and no MWD without a direction.
check calm calm.out
expect_stat "true winds computed" 1 "$work/err" "the calm"

# CR, LF and CR LF, and a last line without an ending.
check mixed-endings mixed-endings.out
expect_stat "true winds computed" 4 "$work/err" "the mixed endings"

# A line of 5000 bytes passes whole, and is counted.
check long-line long-line.out
expect_stat "skipped, line too long" 1 "$work/err" "the long line"
check long-line long-line.out --format nmea --to -

# Binary bytes do not pass: the line of NULs and the sentence followed by a terminal escape stay
# back, the line with a tab passes; of the long line, the 4200 bytes before its NUL pass, ended.
check binary binary.out
expect_stat "skipped, binary or control character" 3 "$work/err" "the binary lines"
expect_stat "skipped, line too long" 1 "$work/err" "the long line with a NUL"
expect_stat "lines written to standard output" 9 "$work/err" "the lines that are text"

# A jump of the clock, a day ahead, read at once: the same lines as ever.
check clock-jump clock-jump.out

# Sentences after TAG blocks, timed by their c: in seconds and in milliseconds (12:00:00 and
# 12:00:02); a block with a wrong checksum, a c: that is no time and a block not closed skip
# their lines, and --replace knows the instruments' true wind behind its block.
check tag-block tag-block.out
expect_stat "skipped, wrong checksum" 1 "$work/err" "the block's checksum"
expect_stat "skipped, malformed field" 1 "$work/err" "the block's time"
expect_stat "skipped, not a sentence" 1 "$work/err" "the block not closed"
check tag-block tag-block.csv --format csv
check tag-block tag-block-replaced.out --replace

# The true direction from a magnetic heading and the variation of RMC, of HDG, or none needed;
# then from the user's. --variation is taken before the sentences' (an instrument that knows
# none may send 0), the boat file's only where no sentence gives one.
check north north.out
check north north-given-variation.out --variation 10
check north north.csv --format csv
check user-variation user-variation.out --variation 4.5
printf '[heading]\nvariation_deg = 4.5\n' >"$work/variation.toml"
check user-variation user-variation.out --boat "$work/variation.toml"
check north north.out --boat "$work/variation.toml"
check north north-given-variation.out --boat "$work/variation.toml" --variation 10
run --talker QV "$golden/user-variation.log"
grep -q '^\$QVMWD,[0-9]' "$work/out" && fail "a true direction without any variation"

finish
