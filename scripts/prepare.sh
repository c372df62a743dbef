# What ./play and ./check share. Sourced from the project's root.

step() { printf '\n==> %s\n' "$*"; }
fail() { printf '\nerror: %s\n' "$*" >&2; exit 1; }

install_missing_packages() {
    command -v dpkg-query >/dev/null || { echo "Not a Debian system: install what packages.txt lists yourself."; return; }

    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo is missing. As root, run: apt-get install ${missing[*]}"
        # Asked once here, so that a refusal is told as such and not as a failed download.
        sudo -v || fail "sudo gave $(id -un) no root rights. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -q || echo "The package lists could not be updated; trying the ones at hand."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building ($preset)"
    export CCACHE_BASEDIR=$PWD
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" || fail "configuring failed"
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the build failed"
}
