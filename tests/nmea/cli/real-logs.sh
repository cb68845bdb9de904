# The real log excerpts with the outputs they gave when last reviewed:
#   sh real-logs.sh PROGRAM DATA            compares, and shows what changed
#   sh real-logs.sh PROGRAM DATA --update   writes them anew, to be reviewed with git diff
# For each log: the filter's sentences (.nmea), the CSV (.csv), and the summary with the
# counts (.summary).
. "$(dirname "$0")/common.sh"

expected=$data/expected
update=${1:-}

# output LOG SUFFIX STREAM ARGUMENT...: the program on LOG; STREAM (out or err) is the output
# kept as expected/LOG.SUFFIX.
output()
{
    log=$1 suffix=$2 stream=$3
    shift 3
    run "$@" "$data/$log.log"
    expect_status 0 "$log $*" || return
    if [ "$update" = --update ]; then
        cp "$work/$stream" "$expected/$log.$suffix"
    else
        same "$expected/$log.$suffix" "$work/$stream" "$log $*"
    fi
}

for log in irene-2008-08-20 merrimac-dock plaka; do
    output "$log" nmea out --talker QV
    output "$log" csv out --format csv
    output "$log" summary err --format csv --summary --stats
done

finish
