#!/usr/bin/env bash
# Installs a build, moves it, and lets the tour play a level with the installed assets.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/first" --strip >/dev/null

# The desktop entry starts the installed game, and its icon lies where desktops look, as large as its folder says.
entry=$scratch/first/share/applications/quillmoss.desktop
[[ $(grep '^Exec=' "$entry") == "Exec=\"$scratch/first/bin/quillmoss\"" ]]
icon=$scratch/first/share/icons/hicolor/512x512/apps/$(sed -n 's/^Icon=//p' "$entry").png
[[ $(head -c 24 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a0000000d494844520000020000000200 ]]

mv "$scratch/first" "$scratch/moved"
cd /

mebibytes=$(du -sm --apparent-size "$scratch/moved" | cut -f1)
echo "installed: $mebibytes MiB"
((mebibytes < 60))
[[ -z $(find "$scratch/moved" -name 'example_*') ]]
# With the prefix ~/.local, share/quillmoss is the data folder.
[[ ! -e $scratch/moved/share/quillmoss && -d $scratch/moved/share/games/quillmoss ]]

"$scratch/moved/bin/quillmoss" --version
cp "$build/bin/quillmoss-tour" "$scratch/moved/bin/"
"$scratch/moved/bin/quillmoss-tour" --out "$scratch/pictures" --only House_0_0 --size 320x240
