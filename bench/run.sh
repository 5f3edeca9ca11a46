#!/usr/bin/env bash
# Runs a benchmark program (bench_principal unless named) on SQLite and on a private PostgreSQL
# cluster, then prints every operation beside its bare query on the same engine, and each engine
# beside the other. After bench_principal, where bench_pgfloor was built (libpq's headers found),
# it runs next on the same cluster and a second table shows what a PostgreSQL look-up costs without
# Qt and the program's layers, beside SQLite's look-up.
#   bash bench/run.sh [bench_principal|bench_cliente] [program options] [benchmark flags]
#   bench_principal takes --clientes=N --pedidos=N --historico=N, bench_cliente --clientes=N --pedidos=N
# The programs are taken from $BENCH_BUILD/bench (default: build/bench). The cluster's data folder
# ($BENCH_BUILD/bench/pg) and the SQLite files ($BENCH_BUILD/bench/cache) are kept, so each size is
# built only once; the cluster is stopped at the end.
# The cluster runs with fsync off (the figures are the program's and the server's work, not the
# disk's: it changes only what a commit costs) and otherwise the server's defaults; BENCH_PG_OPTS
# adds server options (say BENCH_PG_OPTS="-c random_page_cost=1.1" to see a tuned server).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BENCH_BUILD:-build}
case "$BUILD" in /*) ;; *) BUILD=$(pwd)/$BUILD ;; esac
PROGRAM=bench_principal
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then PROGRAM=$1; shift; fi
BENCH=$BUILD/bench/$PROGRAM
[ -x "$BENCH" ] || { echo "build $PROGRAM with -DZELVORA_BENCH=ON first" >&2; exit 1; }
FLOOR=""
[ "$PROGRAM" = bench_principal ] && [ -x "$BUILD/bench/bench_pgfloor" ] && FLOOR=$BUILD/bench/bench_pgfloor
OUT=$BUILD/bench/results/$PROGRAM
mkdir -p "$OUT" "$BUILD/bench/cache"
rm -f "$OUT/floor.json"

# A minimum time written "0.3s" (the benchmark library's newer form) is given as "0.3", which
# every version of the library reads as seconds.
ARGS=()
for a in "$@"; do
  if [[ "$a" =~ ^--benchmark_min_time=([0-9.]+)s$ ]]; then a="--benchmark_min_time=${BASH_REMATCH[1]}"; fi
  ARGS+=("$a")
done

PGBIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
[ -n "$PGBIN" ] || { echo "PostgreSQL is not installed" >&2; exit 1; }
PGDIR=$BUILD/bench/pg
AS_PG=""
[ "$(id -u)" -eq 0 ] && AS_PG="runuser -u postgres --"
PORT=$(( 20000 + RANDOM % 20000 ))
PGOPTS="-p $PORT -k $PGDIR -c listen_addresses='' -c fsync=off -c max_connections=50 ${BENCH_PG_OPTS:-}"
if [ ! -d "$PGDIR/data" ]; then
  mkdir -p "$PGDIR"
  [ -n "$AS_PG" ] && chown postgres "$PGDIR"
  $AS_PG "$PGBIN/initdb" -D "$PGDIR/data" -U zelvora -A trust -E UTF8 --locale=C.UTF-8 >"$PGDIR/initdb.log" 2>&1
fi
stop() { $AS_PG "$PGBIN/pg_ctl" -D "$PGDIR/data" -m fast stop >/dev/null 2>&1 || true; }
trap stop EXIT
$AS_PG "$PGBIN/pg_ctl" -D "$PGDIR/data" -l "$PGDIR/server.log" -w -o "$PGOPTS" start >/dev/null

export ZELVORA_BENCH_PG_HOST="$PGDIR" ZELVORA_BENCH_PG_PORT="$PORT" ZELVORA_BENCH_PG_USER=zelvora
for engine in sqlite postgres; do
  echo "load before the $engine run: $(cut -d' ' -f1-3 /proc/loadavg)"
  "$BENCH" --engine=$engine "${ARGS[@]}" --benchmark_out="$OUT/$engine.json" --benchmark_out_format=json \
    2> >(grep -v propagateSizeHints >&2)
done
if [ -n "$FLOOR" ]; then
  echo "load before the floor run: $(cut -d' ' -f1-3 /proc/loadavg)"
  "$FLOOR" "${ARGS[@]}" --benchmark_filter='(_Wire|_Prepared|RoundTrip)$' \
    --benchmark_out="$OUT/floor.json" --benchmark_out_format=json 2> >(grep -v propagateSizeHints >&2)
fi
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$OUT/sqlite.json" "$OUT/postgres.json" "$OUT/floor.json" <<'PY'
import json, os, sys
MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}
def load(p):   # every time in ms, whatever unit the program reports in
    if not os.path.exists(p): return {}
    return {b["name"]: b["real_time"] * MS[b.get("time_unit", "us")] for b in json.load(open(p))["benchmarks"]}
s, p, fl = load(sys.argv[1]), load(sys.argv[2]), load(sys.argv[3])
r = lambda a, b: f"{a / b:6.2f}" if a and b else "     -"
f = lambda v: f"{v:8.3f}" if v is not None else "       -"
print(f"{'operation':34} {'SQLite':>8} {'bare':>8} {'ratio':>6} | {'PgSQL':>8} {'bare':>8} {'ratio':>6} | {'Pg/SQLite':>9}")
for name in s:
    if name.endswith("_Bare"): continue
    bare = name.replace("_BuscaCliente", "").replace("_Dataset", "").replace("_Lista", "") + "_Bare"
    if bare not in s: bare = name + "_Bare"
    sb, pb = s.get(bare), p.get(bare)
    sp, pp = s[name], p.get(name)
    print(f"{name[3:]:34} {f(sp)} {f(sb)} {r(sp, sb)} | {f(pp)} {f(pb)} {r(pp, pb)} | {r(pp, sp):>9}")
if fl:
    # wire: the messages the Qt driver sent for the look-up, sent again by libpq alone;
    # prepared: the same statements by PQexecPrepared; trip: an empty statement's round trip.
    trip = fl.get("BM_RoundTrip")
    print(f"\nPostgreSQL without Qt and the program's layers (round trip of an empty statement: {f(trip).strip()} ms)")
    print(f"{'look-up':34} {'PgSQL':>8} {'wire':>8} {'prepared':>8} | {'SQLite':>8} {'prep/SQL':>8} {'trip/SQL':>8}")
    for name in s:
        if f"{name}_Prepared" not in fl and f"{name}_Wire" not in fl: continue
        w, pr, sp = fl.get(f"{name}_Wire"), fl.get(f"{name}_Prepared"), s.get(name)
        print(f"{name[3:]:34} {f(p.get(name))} {f(w)} {f(pr)} | {f(sp)} {r(pr, sp):>8} {r(trip, sp):>8}")
PY
