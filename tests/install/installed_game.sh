#!/usr/bin/env bash
# Installs a build, moves it, and lets the tour play a level with the installed assets.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/first" --strip >/dev/null

# The desktop entry starts the installed game, and its icon lies where desktops look, as large as its folder says.
entry=$scratch/first/share/applications/quillmoss.desktop
[[ $(grep '^Exec=' "$entry") == "Exec=\"$scratch/first/libexec/quillmoss/launch\"" ]]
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

# Started as its desktop entry starts it, the game brings up the installed server when none answers, signs in to it,
# and stops it when it ends. A port of its own keeps this apart from any other server on this machine.
export XDG_DATA_HOME=$scratch/home SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
answers() { (exec 3<>"/dev/tcp/127.0.0.1/$QUILLMOSS_LOCAL_PORT") 2>/dev/null; }
for ((tries = 0; tries < 20; ++tries)); do
    export QUILLMOSS_LOCAL_PORT=$((20000 + RANDOM % 10000))
    answers || break
done
answers && { echo "no free port was found"; exit 1; }
"$scratch/moved/libexec/quillmoss/launch" --size 320x240 --data-dir "$scratch/game" >"$scratch/said" 2>&1 &
launcher=$!
for ((tries = 0; tries < 600; ++tries)); do
    game=$(pgrep --parent "$launcher" --exact quillmoss) && grep -q "propertiess Success" "$scratch/said" && break
    sleep 0.1
done
grep -q "propertiess Success" "$scratch/said" || { cat "$scratch/said"; exit 1; }
answers
kill "$game"
wait "$launcher"
game=
answers && { echo "the server outlived the game"; exit 1; }
echo "the installed game started its own server, and stopped it"
