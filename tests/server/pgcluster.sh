#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the server's tests and benchmark.
#   pgcluster.sh start STATEFILE [fsync]   initdb in a temporary folder, start it on a free
#                                          loopback port, create the test databases, and write
#                                          "DIR PORT" to STATEFILE
#   pgcluster.sh stop STATEFILE            stop it and remove the folder
# initdb refuses root: as root everything runs as the postgres user.
set -euo pipefail
BIN=/usr/lib/postgresql/15/bin
cmd=${1:?start or stop}
state=${2:?state file}

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

free_port() {
    local p
    for _ in $(seq 1 50); do
        p=$((20000 + RANDOM % 40000))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
            echo "$p"
            return 0
        fi
    done
    return 1
}

case "$cmd" in
start)
    [ -x "$BIN/initdb" ] || { echo "pgcluster: $BIN/initdb not found (install postgresql)" >&2; exit 1; }
    dir=$(mktemp -d /tmp/kivo-pg.XXXXXX)
    chmod 755 "$dir"
    if [ "$(id -u)" -eq 0 ]; then chown postgres "$dir"; fi
    fsync=off
    if [ "${3:-}" = fsync ]; then fsync=on; fi
    as_owner "$BIN/initdb" -D "$dir/data" -A trust -U kivo --no-sync -E UTF8 >"$dir/initdb.log" 2>&1 ||
        { cat "$dir/initdb.log" >&2; rm -rf "$dir"; exit 1; }
    port=$(free_port)
    as_owner "$BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=$fsync -c max_connections=200" start >/dev/null ||
        { cat "$dir/server.log" >&2; rm -rf "$dir"; exit 1; }
    for db in kivo_storage kivo_service kivo_refusals kivo_cli_e2e kivo_bench; do
        as_owner "$BIN/createdb" -h 127.0.0.1 -p "$port" -U kivo "$db"
    done
    echo "$dir $port" >"$state"
    echo "pgcluster: running on 127.0.0.1:$port in $dir"
    ;;
stop)
    [ -f "$state" ] || exit 0
    read -r dir port <"$state"
    as_owner "$BIN/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$dir" "$state"
    ;;
*)
    echo "usage: pgcluster.sh start|stop STATEFILE" >&2
    exit 2
    ;;
esac
