# help-in-locale.sh GENERATOR SOURCE: the help document's worked examples come out the same, with
# decimal points, when it is made in the German locale (LOCPATH names a folder that holds
# de_DE.UTF-8) as in the C locale.
set -u
generator=$1
source=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

[ "$(LC_ALL=de_DE.UTF-8 locale decimal_point 2>/dev/null)" = "," ] || {
    echo "FAIL: the German locale is not in effect; see tests/locale/make-locale"
    exit 1
}
for locale in C de_DE.UTF-8; do
    LC_ALL=$locale QT_QPA_PLATFORM=offscreen "$generator" help "$source" \
        "$work/$locale.pdf" "$work/$locale.html" || {
        echo "FAIL: the generator failed in the locale $locale"
        exit 1
    }
done
cmp -s "$work/C.html" "$work/de_DE.UTF-8.html" || {
    echo "FAIL: the help differs between the C and the German locale"
    diff "$work/C.html" "$work/de_DE.UTF-8.html" | head -10
    exit 1
}
grep -q '<td>9\.0</td>' "$work/de_DE.UTF-8.html" || {
    echo "FAIL: the worked examples have no decimal points"
    exit 1
}
echo "all passed"
