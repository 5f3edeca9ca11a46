#!/usr/bin/env bash
# Installs what is needed, builds, starts a private PostgreSQL cluster and runs the whole test suite,
# every database test once on SQLite and once on PostgreSQL.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh

PGBIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
PGDIR=""
engines="sqlite"
cleanup() {
  if [ -n "$PGDIR" ] && [ -d "$PGDIR" ]; then
    $AS_PG "$PGBIN/pg_ctl" -D "$PGDIR/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$PGDIR"
  fi
}
trap cleanup EXIT
if [ -n "$PGBIN" ] && [ -x "$PGBIN/initdb" ]; then
  PGDIR=$(mktemp -d /tmp/zelvora-pg.XXXXXX)
  AS_PG=""
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$PGDIR"
    AS_PG="runuser -u postgres --"
  fi
  PORT=$(( 20000 + RANDOM % 20000 ))
  PGOPTS="-p $PORT -k $PGDIR -c listen_addresses='' -c fsync=off -c max_connections=300"
  $AS_PG "$PGBIN/initdb" -D "$PGDIR/data" -U zelvora -A trust -E UTF8 --locale=C.UTF-8 >"$PGDIR/initdb.log" 2>&1
  $AS_PG "$PGBIN/pg_ctl" -D "$PGDIR/data" -l "$PGDIR/server.log" -w -o "$PGOPTS" start >/dev/null
  export ZELVORA_TEST_PG_HOST="$PGDIR" ZELVORA_TEST_PG_PORT="$PORT" ZELVORA_TEST_PG_USER=zelvora
  # What the tests that stop and start the server need: its data folder, pg_ctl, the prefix that
  # runs it as the cluster's owner, the server's options and its log.
  export ZELVORA_TEST_PG_DATA="$PGDIR/data" ZELVORA_TEST_PG_CTL="$PGBIN/pg_ctl" ZELVORA_TEST_PG_AS="$AS_PG" \
         ZELVORA_TEST_PG_OPTS="$PGOPTS" ZELVORA_TEST_PG_LOG="$PGDIR/server.log"
  engines="sqlite;postgres"
elif [ -n "${CI:-}" ]; then
  echo "PostgreSQL is not installed: the PostgreSQL half of the suite cannot run." >&2
  exit 1
fi

cmake -S . -B build -DZELVORA_TEST_ENGINES="$engines" >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 900
