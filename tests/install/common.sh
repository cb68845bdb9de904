# shellcheck shell=bash
# Shared by the install and package checks.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# same_lines WHAT EXPECTED ACTUAL: the two files hold the same lines, else shows the difference.
same_lines() {
    diff -u --label "expected $1" --label "actual $1" "$2" "$3" || fail "$1 differ"
}
