#!/usr/bin/env bash
# The shell twin of pg_throwaway.hpp. Source it, then:
#   pg_throwaway_start      starts a throwaway server; sets PGT_DIR (its folder, also the socket folder),
#                           PGT_PORT and PGT_CONNINFO (host, port, user vorta_admin, dbname postgres)
#   pg_throwaway_stop       stops it at once (-m immediate) and removes the folder; also run on EXIT
# The newest server binaries of the Debian package "postgresql" or $VORTA_PG_BIN; a fresh folder under
# /tmp (short: the socket path stays under 108 bytes); as root the server runs as nobody on a folder nobody
# owns. Never the system's own cluster.
pg_throwaway_bin() {
  if [ -n "${VORTA_PG_BIN:-}" ]; then
    [ -x "$VORTA_PG_BIN/initdb" ] && echo "$VORTA_PG_BIN"
    return
  fi
  local d best="" bestv=-1 v
  for d in /usr/lib/postgresql/*/bin; do
    [ -x "$d/initdb" ] && [ -x "$d/pg_ctl" ] || continue
    v=$(basename "$(dirname "$d")")
    v=${v%%.*}
    if [ "$v" -gt "$bestv" ] 2>/dev/null; then bestv=$v; best=$d; fi
  done
  echo "$best"
}

pg_throwaway_as() {
  if [ "$(id -u)" -eq 0 ]; then (cd "$PGT_DIR" && runuser -u nobody -- "$@"); else (cd "$PGT_DIR" && "$@"); fi
}

pg_throwaway_stop() {
  if [ -n "${PGT_DIR:-}" ] && [ -d "$PGT_DIR" ]; then
    if [ -f "$PGT_DIR/data/postmaster.pid" ]; then
      pg_throwaway_as "$PGT_BIN/pg_ctl" -D "$PGT_DIR/data" -m immediate -w stop >>"$PGT_DIR/tool.log" 2>&1
    fi
    rm -rf "$PGT_DIR"
  fi
  PGT_DIR=""
}

pg_throwaway_start() {
  PGT_BIN=$(pg_throwaway_bin)
  if [ -z "$PGT_BIN" ]; then
    echo "pg_throwaway: no PostgreSQL server binaries: install the Debian package \"postgresql\" (scripts/deps.sh) or set VORTA_PG_BIN" >&2
    return 1
  fi
  PGT_DIR=$(mktemp -d /tmp/vpg.XXXXXX) || return 1
  trap pg_throwaway_stop EXIT
  PGT_PORT=5432
  if [ "$(id -u)" -eq 0 ]; then chown nobody: "$PGT_DIR" || { pg_throwaway_stop; return 1; }; fi
  if ! pg_throwaway_as "$PGT_BIN/initdb" -D "$PGT_DIR/data" -U vorta_admin --auth=trust -E UTF8 --locale=C \
    --no-sync >>"$PGT_DIR/tool.log" 2>&1; then
    echo "pg_throwaway: initdb failed: $(cat "$PGT_DIR/tool.log")" >&2
    pg_throwaway_stop
    return 1
  fi
  cat >>"$PGT_DIR/data/postgresql.conf" <<CONF
port = $PGT_PORT
unix_socket_directories = '$PGT_DIR'
listen_addresses = ''
fsync = ${PGT_FSYNC:-off}
${PGT_SHARED_BUFFERS:+shared_buffers = $PGT_SHARED_BUFFERS}
CONF
  if ! pg_throwaway_as "$PGT_BIN/pg_ctl" -D "$PGT_DIR/data" -l "$PGT_DIR/server.log" -w -t 60 start \
    >>"$PGT_DIR/tool.log" 2>&1; then
    echo "pg_throwaway: the server did not start: $(cat "$PGT_DIR/server.log" 2>/dev/null)" >&2
    pg_throwaway_stop
    return 1
  fi
  PGT_CONNINFO="host=$PGT_DIR port=$PGT_PORT user=vorta_admin dbname=postgres"
  export PGT_DIR PGT_PORT PGT_CONNINFO
}
