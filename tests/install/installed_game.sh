#!/usr/bin/env bash
# Installs a build, moves it, and lets the tour play a level with the installed assets.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/first" --strip >/dev/null
mv "$scratch/first" "$scratch/moved"
cd /

mebibytes=$(du -sm --apparent-size "$scratch/moved" | cut -f1)
echo "installed: $mebibytes MiB"
((mebibytes < 60))
[[ -z $(find "$scratch/moved" -name 'example_*') ]]

"$scratch/moved/bin/quillmoss" --version
cp "$build/bin/quillmoss-tour" "$scratch/moved/bin/"
"$scratch/moved/bin/quillmoss-tour" --out "$scratch/pictures" --only House_0_0 --size 320x240
