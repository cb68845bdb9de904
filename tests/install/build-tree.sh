#!/usr/bin/env bash
# build-tree.sh SOURCE DIR [CMAKE_OPTION...]: configures and builds the project in DIR, with as
# many jobs as there are processors.
set -euo pipefail
source=$1 dir=$2
shift 2
cmake -S "$source" -B "$dir" "$@"
cmake --build "$dir" --parallel "$(nproc)"
