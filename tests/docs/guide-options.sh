# guide-options.sh QUORVANE QUORVANE_NMEA GUIDE: every option that the user guide names is one
# that quorvane or quorvane-nmea takes, as its --help lists it.
set -u
help=$("$1" --help) && more=$("$2" --help) || { echo "the programs' --help failed"; exit 1; }
taken=$(printf '%s\n%s\n' "$help" "$more" | grep -o -e '--[a-z][a-z-]*' | sort -u)
named=$(grep -o -e '--[a-z][a-z-]*' "$3" | sort -u)
[ -n "$named" ] || { echo "the guide names no option: the check reads nothing"; exit 1; }
status=0
for option in $named; do
    printf '%s\n' "$taken" | grep -q -x -e "$option" ||
        { echo "the guide names $option, which neither program takes"; status=1; }
done
[ "$status" -eq 0 ] && echo "the guide names $(printf '%s\n' "$named" | wc -l) options, all taken"
exit "$status"
