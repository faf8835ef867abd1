#!/usr/bin/env bash
# Every program in the folder $1 explains itself, and refuses an option that it does not know by name.
set -euo pipefail

for program in "$1"/quorvex*; do
    "$program" --help | grep -qi usage || { echo "$program has no --help"; exit 1; }
    if complaint=$("$program" --no-such-option 2>&1 </dev/null) || [[ $complaint != *--help* ]]; then
        echo "$program did not refuse a bad option: $complaint"
        exit 1
    fi
done
