# The server that ./play, and the desktop entry of an installed game, keep running for as long as any game that they
# started is open. Sourced by both, after a `step` that tells what happens.
#
# Each of them holds a shared lock on players.lock while its game runs. The server's keeper waits for that lock alone,
# and so stops the server when the last of them has gone, however they ended.

server_folder=${XDG_DATA_HOME:-$HOME/.local/share}/quillmoss-server
server_port=${QUILLMOSS_LOCAL_PORT:-27450}

# has_option OPTION ARGUMENT...
has_option() {
    local wanted=$1 argument
    shift
    for argument; do [[ ${argument%%=*} == "$wanted" ]] && return 0; done
    return 1
}

wants_local_server() {
    local option
    for option in --server --offline --help -h --version; do has_option "$option" "$@" && return 1; done
    return 0
}

server_answers() { (exec 3<>"/dev/tcp/127.0.0.1/$server_port") 2>/dev/null; }

# keep_server PROGRAM FOLDER PORT
keep_server() {
    "$1" --data-dir "$2" --port "$3" &
    local server=$!
    exec 7>>"$2/players.lock"
    flock --exclusive 7
    kill "$server" 2>/dev/null
    wait "$server"
}

# join_local_server PROGRAM: starts it unless a server answers already. Holds descriptor 9 until leave_local_server.
join_local_server() {
    mkdir -p "${server_folder%/*}"
    mkdir -p -m 700 "$server_folder"
    exec 9>>"$server_folder/players.lock" 8>>"$server_folder/starting.lock"
    flock --shared 9
    flock --exclusive 8
    if ! server_answers; then
        step "Starting the local server"
        # In a session of its own, so that closing this terminal leaves it to the other players.
        setsid --fork bash -c "$(declare -f keep_server)"'; keep_server "$@"' \
            keeper "$1" "$server_folder" "$server_port" </dev/null >"$server_folder/server.log" 2>&1 8>&- 9>&-
        local tries
        for ((tries = 0; tries < 100; ++tries)); do server_answers && break || sleep 0.1; done
        server_answers || echo "It did not start, so accounts and online play will not work: see $server_folder/server.log"
    fi
    exec 8>&-
}

leave_local_server() {
    flock --unlock 9
    # If this was the last player, the keeper takes the lock now, and holds it until the server has stopped.
    sleep 0.2
    flock --shared --wait 10 9 || true
    exec 9>&-
}

# play_with_server GAME SERVER ARGUMENT...
play_with_server() {
    local game=$1 server=$2 towards=(--server "localhost:$server_port") status=0
    shift 2
    wants_local_server "$@" || exec "$game" "$@"

    join_local_server "$server"
    if ! has_option --ca-file "$@" && [[ -f $server_folder/certificate.pem ]]; then
        towards+=(--ca-file "$server_folder/certificate.pem")
    fi
    step "Starting Quillmoss"
    "$game" "${towards[@]}" "$@" 9>&- || status=$?
    leave_local_server
    return "$status"
}
