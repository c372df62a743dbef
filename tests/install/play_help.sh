#!/usr/bin/env bash
# ./play --help answers at once, without installing or building anything, and lists the game's options as the game
# itself does.
set -euo pipefail
root=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Whatever would install or build says so, and fails.
for tool in apt-get cmake dpkg-query ninja sudo; do
    printf '#!/bin/sh\necho "%s was run" >&2\nexit 1\n' "$tool" >"$scratch/$tool"
    chmod +x "$scratch/$tool"
done
options=$("$build/bin/quillmoss" --help | sed -n '/^Options:/,$p')
for asked in --help -h "--offline --help"; do
    # shellcheck disable=SC2086 # each case is a list of words
    said=$(PATH=$scratch:$PATH timeout 5 "$root/play" $asked)
    [[ $said == "Usage: ./play "* ]]
    [[ $said == *"QUILLMOSS_LOCAL_PORT"* ]]
    [[ $said == *"$options" ]] || { diff <(echo "$said" | sed -n '/^Options:/,$p') <(echo "$options"); exit 1; }
done
