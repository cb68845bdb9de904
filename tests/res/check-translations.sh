# check-translations.sh LUPDATE SOURCE-FOLDER TS...: each translation holds every text of the
# sources, translated, and nothing else: lupdate, run afresh on the sources, finds no text that
# is new or unfinished and drops none. No translation says a word twice in a row.
set -u
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

for ts in "$@"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    (cd "$sources" && "$lupdate" -silent -no-obsolete -locations none app form diagram live \
        -ts "$work/$name") || {
        echo "FAIL: lupdate failed on $name"
        failures=$((failures + 1))
        continue
    }
    if grep -q 'type="unfinished"' "$work/$name"; then
        echo "FAIL: $name has no translation of:"
        grep -B1 'type="unfinished"' "$work/$name" | sed -n 's/^ *<source>\(.*\)<\/source>/    \1/p'
        failures=$((failures + 1))
    fi
    # A word, of letters in any script, and the same word again after a space.
    if LC_ALL=C.UTF-8 grep -qP '<translation>.*(?<!\p{L})(\p{L}{2,})\s+\1(?!\p{L})' "$ts"; then
        echo "FAIL: $name says a word twice in a row:"
        LC_ALL=C.UTF-8 grep -P '<translation>.*(?<!\p{L})(\p{L}{2,})\s+\1(?!\p{L})' "$ts"
        failures=$((failures + 1))
    fi
    before=$(grep -c '<message>' "$ts")
    after=$(grep -c '<message>' "$work/$name")
    if [ "$before" -ne "$after" ]; then
        echo "FAIL: $name holds $before texts, the sources $after"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "all passed"
