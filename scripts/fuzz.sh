#!/usr/bin/env bash
# Builds the libFuzzer target of the list reader and the picture check with clang (no Qt needed)
# in build/fuzz and runs it for the given number of seconds (default 30), then prints one summary
# line.
#
#   scripts/fuzz.sh [--if-available] [seconds]
#
# Without clang or the libFuzzer runtime it installs them, or with --if-available says why it
# skips and exits 0. New inputs go to build/fuzz/corpus, seeded from tests/fuzz/corpus, which is
# only read. An input that breaks the target is kept in build/fuzz/found/ and the exit status is 1.
set -euo pipefail
cd "$(dirname "$0")/.."

if_available=false
if [[ "${1:-}" == "--if-available" ]]; then
    if_available=true
    shift
fi
seconds="${1:-30}"
if [[ ! "$seconds" =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/fuzz.sh [--if-available] [seconds]" >&2
    exit 2
fi

build=build/fuzz

find_clang() {
    command -v clang++-14 || command -v clang++ || true
}

# The runtime is there when a do-nothing fuzz target links with the sanitizers it is built with.
fuzzer_links() {
    local dir ok=0
    dir=$(mktemp -d)
    printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
        'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' >"$dir/probe.cpp"
    "$1" -fsanitize=fuzzer,address,undefined "$dir/probe.cpp" -o "$dir/probe" 2>/dev/null || ok=1
    rm -rf "$dir"
    return $ok
}

missing_reason() {
    if [[ -z "$cxx" ]]; then
        echo "no clang++-14 or clang++ found"
    elif ! fuzzer_links "$cxx"; then
        echo "$cxx cannot link a libFuzzer target (libFuzzer runtime missing)"
    elif ! command -v cmake >/dev/null || ! command -v ninja >/dev/null; then
        echo "cmake or ninja missing"
    fi
}

cxx=$(find_clang)
reason=$(missing_reason)
if [[ -n "$reason" ]]; then
    if $if_available; then
        echo "Fuzzing skipped: $reason."
        exit 0
    fi
    echo "Fuzzing needs what is missing: $reason."
    scripts/install-deps.sh --fuzz
    cxx=$(find_clang)
    reason=$(missing_reason)
    if [[ -n "$reason" ]]; then
        echo "Fuzzing impossible: $reason." >&2
        exit 1
    fi
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" -DVEXLORE_FUZZ=ON >/dev/null
cmake --build "$build"

mkdir -p "$build/corpus" "$build/found"
log="$build/fuzz.log"
# -max_len: 13 items at the 255-byte limit with their line ends take under 3400 bytes, so 4096
# reaches a long 13th item while keeping inputs small and runs fast.
# -timeout and -malloc_limit_mb catch a hang or a huge allocation on such small inputs; neither
# comes near what a sound read of 4 KB takes.
target="$build/tests/fuzz/fuzz_item_reader"
status=0
started=$SECONDS
"$target" "$build/corpus" tests/fuzz/corpus \
    -dict=tests/fuzz/list.dict -max_len=4096 -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=64 \
    -print_final_stats=1 -artifact_prefix="$build/found/" >"$log" 2>&1 || status=$?
elapsed=$((SECONDS - started))

# The fuzzer only ever adds inputs; keep those that still add coverage, so the next run starts lean.
if [[ $status -eq 0 ]]; then
    rm -rf "$build/corpus.kept"
    mkdir "$build/corpus.kept"
    if "$target" -merge=1 -max_len=4096 "$build/corpus.kept" "$build/corpus" >"$build/merge.log" 2>&1; then
        rm -rf "$build/corpus"
        mv "$build/corpus.kept" "$build/corpus"
    fi
fi

executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
progress=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 || true)
cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$progress")
features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$progress")
corpus=$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$progress")
found=$(sed -n 's/.*Test unit written to //p' "$log" | tail -n 1)

summary="Fuzzing: ${executed:-?} inputs in $elapsed s (${rate:-?}/s), cov ${cov:-?}, ft ${features:-?}, corpus ${corpus:-?} inputs"
if [[ $status -eq 0 && -z "$found" ]]; then
    echo "$summary; nothing found."
    exit 0
fi
tail -n 40 "$log"
if [[ -n "$found" ]]; then
    echo "$summary; FOUND a failing input: $found (run it again: $target $found)."
else
    echo "$summary; the fuzzer failed with status $status (log: $log)."
fi
exit 1
