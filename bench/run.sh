#!/usr/bin/env bash
# run.sh: builds the benchmarks and prints one table of every benchmark's figures. Every bench/*_bench.cpp
# becomes one program; each adds its rows to the table.
#
# An existing optimised build is reused (VORTA_BENCH_BUILD names one; else build-bench/, then build/ when it
# is a Release or RelWithDebInfo build without sanitizers); one configured without the benchmarks gets them
# (that only adds targets). Without one, build-bench/ is made (Release).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usable() {
  local cache="$1/CMakeCache.txt"
  [ -f "$1/build.ninja" ] && grep -Eq '^CMAKE_BUILD_TYPE:STRING=(Release|RelWithDebInfo)$' "$cache" &&
    ! grep -Eq '^VORTA_(SANITIZE|TSAN):BOOL=ON$' "$cache"
}
dir=""
if [ -n "${VORTA_BENCH_BUILD:-}" ]; then
  dir=$(cd "$VORTA_BENCH_BUILD" && pwd)
  usable "$dir" || { echo "run.sh: $dir is no optimised build without sanitizers" >&2; exit 2; }
else
  for d in "$root/build-bench" "$root/build"; do
    if usable "$d"; then
      dir=$d
      break
    fi
  done
fi
if [ -z "$dir" ]; then
  dir="$root/build-bench"
  # -O2: GCC 12 reports false -Wrestrict errors in std::string code at -O3.
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DVORTA_BUILD_UI=OFF -DVORTA_BUILD_BENCH=ON >/dev/null
elif ! grep -q '^VORTA_BUILD_BENCH:BOOL=ON$' "$dir/CMakeCache.txt"; then
  cmake -S "$root" -B "$dir" -DVORTA_BUILD_BENCH=ON >/dev/null
fi
echo "run.sh: the benchmarks of $dir" >&2
targets=()
for src in "$root"/bench/*_bench.cpp; do
  targets+=("$(basename "$src" .cpp)")
done
cmake --build "$dir" -j "${VORTA_JOBS:-2}" --target "${targets[@]}" >/dev/null
results=()
for t in "${targets[@]}"; do
  out="$dir/bench/$t.json"
  "$dir/bench/$t" --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json >/dev/null
  results+=("$out")
done
python3 - "${results[@]}" <<'PY'
import json, sys
rows = []
skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
        "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index", "aggregate_name",
        "error_occurred", "error_message", "bytes_per_second", "items_per_second"}
for path in sys.argv[1:]:
    for b in json.load(open(path)).get("benchmarks", []):
        figures = []
        if b.get("error_occurred"):
            figures.append("error: " + b.get("error_message", ""))
        if "bytes_per_second" in b:
            figures.append("%.1f MB/s" % (b["bytes_per_second"] / 1e6))
        for k, v in b.items():
            if k not in skip and isinstance(v, (int, float)):
                figures.append("%s=%.3g" % (k, v))
        rows.append((b["name"], "%.3f %s" % (b["real_time"], b["time_unit"]), "  ".join(figures)))
w0 = max([len(r[0]) for r in rows] + [9])
w1 = max([len(r[1]) for r in rows] + [4])
print("%-*s  %*s  %s" % (w0, "benchmark", w1, "time", "figures"))
print("-" * (w0 + w1 + 30))
for r in rows:
    print("%-*s  %*s  %s" % (w0, r[0], w1, r[1], r[2]))
PY
