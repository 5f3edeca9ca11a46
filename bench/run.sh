#!/usr/bin/env bash
# Runs bench_principal on SQLite and on a private PostgreSQL cluster, then prints every operation
# beside its bare query on the same engine, and each engine beside the other.
#   bash bench/run.sh [--clientes=N] [--pedidos=N] [--historico=N] [benchmark flags]
# BENCH_BUILD names the build folder (build by default). The cluster's data folder
# ($BENCH_BUILD/bench/pg) and the SQLite files ($BENCH_BUILD/bench/cache) are kept, so each size is
# built only once; the cluster is stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BENCH_BUILD:-build}
BENCH=$BUILD/bench/bench_principal
[ -x "$BENCH" ] || { echo "build with -DZELVORA_BENCH=ON first" >&2; exit 1; }
OUT=$BUILD/bench/results
mkdir -p "$OUT" "$BUILD/bench/cache"

PGBIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
[ -n "$PGBIN" ] || { echo "PostgreSQL is not installed" >&2; exit 1; }
PGDIR=$(pwd)/$BUILD/bench/pg
AS_PG=""
[ "$(id -u)" -eq 0 ] && AS_PG="runuser -u postgres --"
PORT=$(( 20000 + RANDOM % 20000 ))
PGOPTS="-p $PORT -k $PGDIR -c listen_addresses='' -c fsync=off -c max_connections=50"
if [ ! -d "$PGDIR/data" ]; then
  mkdir -p "$PGDIR"
  [ -n "$AS_PG" ] && chown postgres "$PGDIR"
  $AS_PG "$PGBIN/initdb" -D "$PGDIR/data" -U zelvora -A trust -E UTF8 --locale=C.UTF-8 >"$PGDIR/initdb.log" 2>&1
fi
stop() { $AS_PG "$PGBIN/pg_ctl" -D "$PGDIR/data" -m fast stop >/dev/null 2>&1 || true; }
trap stop EXIT
$AS_PG "$PGBIN/pg_ctl" -D "$PGDIR/data" -l "$PGDIR/server.log" -w -o "$PGOPTS" start >/dev/null

for engine in sqlite postgres; do
  ZELVORA_BENCH_PG_HOST="$PGDIR" ZELVORA_BENCH_PG_PORT="$PORT" ZELVORA_BENCH_PG_USER=zelvora \
    "$BENCH" --engine=$engine "$@" --benchmark_out="$OUT/$engine.json" --benchmark_out_format=json \
    2> >(grep -v propagateSizeHints >&2)
done

python3 - "$OUT/sqlite.json" "$OUT/postgres.json" <<'PY'
import json, sys
def load(p):
    return {b["name"]: b["real_time"] / 1000.0 for b in json.load(open(p))["benchmarks"]}  # µs -> ms
s, p = load(sys.argv[1]), load(sys.argv[2])
print(f"{'operation':34} {'SQLite':>8} {'bare':>8} {'ratio':>6} | {'PgSQL':>8} {'bare':>8} {'ratio':>6} | {'Pg/SQLite':>9}")
for name in s:
    if name.endswith("_Bare"): continue
    bare = name.replace("_BuscaCliente", "").replace("_Dataset", "").replace("_Lista", "") + "_Bare"
    if bare not in s: bare = name + "_Bare"
    sb, pb = s.get(bare), p.get(bare)
    sp, pp = s[name], p.get(name)
    r = lambda a, b: f"{a / b:6.2f}" if a and b else "     -"
    f = lambda v: f"{v:8.3f}" if v is not None else "       -"
    print(f"{name[3:]:34} {f(sp)} {f(sb)} {r(sp, sb)} | {f(pp)} {f(pb)} {r(pp, pb)} | {r(pp, sp):>9}")
PY
