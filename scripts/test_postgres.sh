# A throw-away PostgreSQL for the tests and the benchmark. Sourced from the project's root; needs postgresql-15.
#
#   start_test_postgres   initdb and pg_ctl in a new temporary folder, listening only on a unix socket there, and
#                         exports QUILLMOSS_TEST_DATABASE with the address of it (a URL without a database name)
#   restart_test_postgres stops it as an operator would, which ends every connection, and starts it again
#   stop_test_postgres    stops it and deletes the folder
#
# PostgreSQL does not run as root, so as root it runs as `nobody`. The tests' servers connect as the database's own
# superuser, without a password, through the socket in that folder, which only root and that user can open.

test_postgres_folder=""

test_postgres_program() {
    local found
    for found in "$(command -v "$1" 2>/dev/null)" /usr/lib/postgresql/15/bin/"$1"; do
        [[ -x $found ]] && { echo "$found"; return; }
    done
    echo "error: $1 is missing: install postgresql-15" >&2
    return 1
}

start_test_postgres() {
    local initdb pg_ctl as_user=()
    initdb=$(test_postgres_program initdb) || return 1
    pg_ctl=$(test_postgres_program pg_ctl) || return 1
    test_postgres_folder=$(mktemp -d /tmp/quillmoss-postgres.XXXXXX)
    if ((EUID == 0)); then
        chown nobody: "$test_postgres_folder"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    fi
    "${as_user[@]}" "$initdb" -D "$test_postgres_folder/data" -U quillmoss --auth=trust -E UTF8 --locale=C \
        >"$test_postgres_folder/initdb.log" 2>&1 || { cat "$test_postgres_folder/initdb.log" >&2; return 1; }
    # Tests start many servers at once, each with a few connections. Losing the last commits to a power cut is of no
    # matter here, as with the SQLite files of the tests.
    "${as_user[@]}" "$pg_ctl" -D "$test_postgres_folder/data" -l "$test_postgres_folder/server.log" -w -s start -o \
        "-c listen_addresses='' -c unix_socket_directories='$test_postgres_folder' -c max_connections=400 \
         -c shared_buffers=128MB -c synchronous_commit=off -c fsync=off -c full_page_writes=off" ||
        { cat "$test_postgres_folder/server.log" >&2; return 1; }
    export QUILLMOSS_TEST_DATABASE="postgresql://quillmoss@/?host=$test_postgres_folder"
}

restart_test_postgres() {
    local pg_ctl as_user=()
    pg_ctl=$(test_postgres_program pg_ctl) || return 1
    ((EUID == 0)) && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    "${as_user[@]}" "$pg_ctl" -D "$test_postgres_folder/data" -l "$test_postgres_folder/server.log" -w -s -m fast \
        restart || { cat "$test_postgres_folder/server.log" >&2; return 1; }
}

stop_test_postgres() {
    [[ -n $test_postgres_folder && -d $test_postgres_folder ]] || return 0
    local pg_ctl as_user=()
    pg_ctl=$(test_postgres_program pg_ctl) || return 1
    ((EUID == 0)) && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    "${as_user[@]}" "$pg_ctl" -D "$test_postgres_folder/data" -w -s -m fast stop || true
    rm -rf "$test_postgres_folder"
    test_postgres_folder=""
    unset QUILLMOSS_TEST_DATABASE
}
