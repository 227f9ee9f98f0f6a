#!/usr/bin/env bash
# Builds the benchmarks (Release, -O2, in build/bench), runs them and prints one table: the
# start-up against a bare Qt main window with the same menu, offscreen and under Xvfb, and the
# time of single user actions. The runners' raw figures stay in build/bench/results.
# --quick makes a few runs only, to check that everything works; its figures mean little.
# --web measures the browser's page instead (bench/web/startup.py): what it transfers, and its
# start-up against a bare Qt page built with the same Qt for WebAssembly; it builds the page with
# scripts/web.sh first. --web --quick makes three runs of each.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/project_version.sh

runs=101
warmup=3
repetitions=200
web=0
web_runs=21
for option in "$@"; do
    case "$option" in
        --quick)
            runs=5
            warmup=1
            repetitions=20
            web_runs=3
            ;;
        --web) web=1 ;;
        *)
            echo "usage: $0 [--quick] [--web]" >&2
            exit 2
            ;;
    esac
done

if [[ $web -eq 1 ]]; then
    scripts/web.sh --no-test
    # The bare page: Qt's own program, the same loader, a page of its own, built as web.sh builds.
    [[ $(id -u) -ne 0 ]] && exec sudo -E "$0" "$@"
    # shellcheck source=packaging/debian12_root.sh
    source packaging/debian12_root.sh
    # shellcheck source=scripts/web_root.sh
    source scripts/web_root.sh
    web_root_ready "$(scripts/qt_folder.sh wasm)"
    in_web_root env NODE_PATH=/usr/share/nodejs EMSCRIPTEN=/usr/share/emscripten EMSDK="$web_qt/emsdk" \
        cmake --build build/web --target bench_bare_page
    bare=build/web/bench-bare
    rm -rf "$bare"
    mkdir -p "$bare"
    cp build/web/bench/web/bench_bare_page.js build/web/bench/web/bench_bare_page.wasm \
       build/web/bench/web/qtloader.js bench/web/bare.html "$bare/"
    version=$(project_version build/web)
    mkdir -p build/web/results
    exec /usr/bin/python3 bench/web/startup.py --page "build/web/Vexlore-$version-web" --bare "$bare" \
        --runs "$web_runs" --json build/web/results/startup.json
fi

scripts/install-deps.sh --bench
build=build/bench
results=$build/results
bin=$PWD/$build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
      -DVEXLORE_BUILD_TESTS=OFF -DVEXLORE_BUILD_BENCH=ON >/dev/null
mkdir -p "$results"
if ! cmake --build "$build" >"$results/build.log" 2>&1; then
    cat "$results/build.log"
    exit 1
fi

# Offscreen on one 1024 x 768 screen, the room the windows are laid out for, as the tests give it.
screen="offscreen:configfile=$PWD/tests/one_screen.json"
echo "Start-up offscreen: $runs runs each, taking turns..." >&2
QT_QPA_PLATFORM=$screen "$bin/bench_startup_runner" --runs "$runs" --warmup "$warmup" --out "$results/startup.json" \
    "$bin/bench_startup_vexlore" "$bin/bench_startup_bare"

echo "Start-up under Xvfb: $runs runs each, taking turns..." >&2
xvfb-run -a -s "-screen 0 1024x768x24" \
    "$bin/bench_map_watcher" --runs "$runs" --warmup "$warmup" --out "$results/mapped.json" \
    "$PWD/$build/vexlore" "$bin/bench_startup_bare"

echo "Single actions: $repetitions repetitions each..." >&2
if ! QT_QPA_PLATFORM=$screen "$bin/bench_handlers" --benchmark_repetitions="$repetitions" \
        --benchmark_out="$results/handlers.json" --benchmark_out_format=json >"$results/handlers.log" 2>&1; then
    cat "$results/handlers.log"
    exit 1
fi

echo >&2
python3 bench/make_table.py "$results" "$@"
