#!/usr/bin/env bash
# Times the engine next to jdupes, rmlint and fdupes on the same trees in one
# run, and checks that every tool found the same duplicate sets.
#
#   bench/compare-peers.sh [--runs N] [--build DIR] [--threads N]
#                          [--peers "jdupes rmlint fdupes"] TREE...
#
# Per tree: the page cache is warmed first (every file read once), so the
# disk is out of the figures; then each command runs N times (default 3) and
# the median wall time is printed, with the peak resident memory of the
# median run. The engine runs as the window runs it, with the fingerprint
# cache on: "first scan" starts from an empty cache each time, "rescan" runs
# on the cache its first scan left; beside the process time stands the scan's
# own time (what the window waits for, without starting a process). The
# floor of any rescan, listing sizes and times with find, is timed beside
# it. BLAKE3 is timed too, and the room the cache takes on disk after a first
# scan is printed. --peers names the peer tools to run (jdupes always runs:
# the sets are checked against it); fdupes takes hours on millions of files.
#
# The peer tools come from Debian; they are installed here when missing
# (apt-get), never by the build or the tests. The machine's core count is
# printed with the table: other work on the machine shows in the figures, so
# take the medians, and compare rows of one run only.
set -euo pipefail

runs=3
peers="jdupes rmlint fdupes"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
threads=""
trees=()
while [[ $# -gt 0 ]]; do
    case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --threads) threads="$2"; shift 2 ;;
    --peers) peers="jdupes $2"; shift 2 ;;
    -h | --help) sed -n '2,21p' "$0"; exit 0 ;;
    *) trees+=("$(cd "$1" && pwd)"); shift ;;
    esac
done
[[ ${#trees[@]} -gt 0 ]] || { echo "give at least one tree (kestro-scan-bench --make-tree writes one)" >&2; exit 2; }

bench="$build/bench/kestro-scan-bench"
[[ -x "$bench" ]] || { echo "build first: $bench is missing" >&2; exit 2; }

missing=()
for tool in $peers; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "installing ${missing[*]} from Debian" >&2
    apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
fi
[[ -x /usr/bin/time ]] || apt-get install -y --no-install-recommends time >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
thread_args=()
[[ -n "$threads" ]] && thread_args=(--threads "$threads")

# Prints "seconds peak-KiB" of one run of "$@", its stdout into $work/out.
timed() {
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/out" 2>"$work/err" || {
        echo "failed: $*" >&2; tail -3 "$work/err" >&2; return 1; }
    cat "$work/time"
}

# Duplicate sets of a listing (groups of paths separated by blank lines), as
# one sorted line per set, so two tools' listings compare with cmp.
sets_of() {
    python3 - "$1" <<'EOF'
import sys
groups, cur = [], []
with open(sys.argv[1], 'rb') as f:
    for line in f.read().split(b'\n'):
        line = line.rstrip(b'\r')
        if line:
            cur.append(line)
        elif cur:
            groups.append(cur); cur = []
if cur:
    groups.append(cur)
out = sorted(b'\0'.join(sorted(g)) for g in groups if len(g) > 1)
sys.stdout.buffer.write(b''.join(g + b'\n' for g in out))
EOF
}

median_of() { sort -n | awk '{ v[NR] = $0 } END { print v[int((NR + 1) / 2)] }'; }

# Runs label command... $runs times; prints the row and keeps the sets of the
# last run in $work/sets.<key>.
row() {
    local key="$1" label="$2"; shift 2
    local lines=() scans=()
    for ((i = 0; i < runs; i++)); do
        [[ -n "${BEFORE_EACH:-}" ]] && eval "$BEFORE_EACH"
        lines+=("$(timed "$@")")
        scans+=("$(awk '/^scan: / { print $2 }' "$work/err")")
    done
    local med mem scan=""
    med="$(printf '%s\n' "${lines[@]}" | awk '{print $1}' | median_of)"
    mem="$(printf '%s\n' "${lines[@]}" | awk -v m="$med" '$1 == m { print $2; exit }')"
    [[ -n "${scans[0]}" ]] && scan="$(printf '%s\n' "${scans[@]}" | median_of)"
    if [[ "$key" != - ]]; then
        sets_of "$work/out" >"$work/sets.$key"
        local agree="same sets as jdupes"
        if [[ -f "$work/sets.jdupes" && "$key" != jdupes ]]; then
            cmp -s "$work/sets.$key" "$work/sets.jdupes" || agree="SETS DIFFER from jdupes"
        fi
        [[ "$key" == jdupes ]] && agree="$(wc -l <"$work/sets.$key") sets"
        local own=""
        [[ -n "$scan" ]] && own="$(printf '(scan %.2f s) ' "$scan")"
        printf '  %-34s %8.2f s %9.1f MiB   %s%s\n' "$label" "$med" "$(awk -v k="$mem" 'BEGIN { print k / 1024 }')" "$own" "$agree"
    else
        printf '  %-34s %8.2f s\n' "$label" "$med"
    fi
    printf '%s\t%s\t%s\t%s\n' "$label" "$med" "$mem" "${scan:-$med}" >>"$work/rows"
}

echo "machine: $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo); median of $runs runs; warm page cache"
echo "peers: $(jdupes -v 2>/dev/null | head -1); $(rmlint --version 2>&1 | head -1); $(fdupes --version 2>/dev/null | head -1)"
for tree in "${trees[@]}"; do
    files="$(find "$tree" -type f | wc -l)"
    bytes="$(du -sb "$tree" | cut -f1)"
    echo
    echo "tree $tree: $files files, $(awk -v b="$bytes" 'BEGIN { printf "%.2f GB", b / 1e9 }')"
    find "$tree" -type f -print0 | xargs -0 -r cat >/dev/null
    : >"$work/rows"
    rm -f "$work"/sets.*

    row jdupes "jdupes -r" jdupes -r -q "$tree"
    [[ " $peers " == *" rmlint "* ]] && row rmlint "rmlint (duplicates only)" rmlint -T df -o fdupes --no-with-color "$tree"
    [[ " $peers " == *" fdupes "* ]] && row fdupes "fdupes -r" fdupes -r -q "$tree"
    for algo in md5 blake3; do
        BEFORE_EACH='rm -rf "$work/data"; mkdir "$work/data"' \
            row "first-$algo" "kestro first scan, $algo" \
            "$bench" "--$algo" --print-groups --data-dir "$work/data" "${thread_args[@]}" "$tree"
        cache_kib="$(du -sk "$work/data" | cut -f1)"
        cache_files="$(find "$work/data" -type f | wc -l)"
        printf '  %-34s %8.1f MiB on disk, %d entries\n' "cache after the first scan, $algo" \
            "$(awk -v k="$cache_kib" 'BEGIN { print k / 1024 }')" "$cache_files"
        row "re-$algo" "kestro rescan, $algo" \
            "$bench" "--$algo" --print-groups --data-dir "$work/data" "${thread_args[@]}" "$tree"
        BEFORE_EACH="" row "nocache-$algo" "kestro $algo, cache off" \
            "$bench" "--$algo" --print-groups --no-cache "${thread_args[@]}" "$tree"
    done
    BEFORE_EACH=""
    # Ratios of process times, from the medians above.
    awk -F'\t' '{ t[$1] = $2 } END {
        j = t["jdupes -r"]
        for (a = 0; a < 2; a++) {
            n = a ? "blake3" : "md5"
            off = t["kestro " n ", cache off"]
            if (off > 0) printf "  %s: first / cache off = %.2f, rescan / cache off = %.2f\n", n, t["kestro first scan, " n] / off, t["kestro rescan, " n] / off
            if (j > 0) printf "  %s: first / jdupes = %.2f, cache off / jdupes = %.2f, rescan / jdupes = %.2f\n", n, t["kestro first scan, " n] / j, off / j, t["kestro rescan, " n] / j
        }
    }' "$work/rows"
    row - "find -printf '%s %T@ %p'" find "$tree" -type f -printf '%s %T@ %p\n'
    # The largest file whose size another file shares: a first scan can't
    # end before its full digest does.
    largest="$(find "$tree" -type f -printf '%s\t%p\n' | sort -n -r | awk -F'\t' '
        { n[$1]++; if (!($1 in first)) { first[$1] = $2; order[++k] = $1 } }
        END { for (i = 1; i <= k; i++) if (n[order[i]] > 1) { print first[order[i]]; exit } }')"
    if [[ -n "$largest" ]]; then
        row - "md5sum of the largest candidate" md5sum "$largest"
        first="$(awk -F'\t' '$1 == "kestro first scan, md5" { print $4 }' "$work/rows")"
        one="$(awk -F'\t' '$1 == "md5sum of the largest candidate" { print $2 }' "$work/rows")"
        awk -v a="$first" -v b="$one" 'BEGIN { if (b > 0) printf "  first scan (md5, scan) / md5sum of the largest candidate = %.2f\n", a / b }'
    fi
    rescan="$(awk -F'\t' '$1 == "kestro rescan, md5" { print $2 }' "$work/rows")"
    rescan_scan="$(awk -F'\t' '$1 == "kestro rescan, md5" { print $4 }' "$work/rows")"
    floor="$(awk -F'\t' '$1 ~ /^find/ { print $2 }' "$work/rows")"
    awk -v r="$rescan" -v s="$rescan_scan" -v f="$floor" \
        'BEGIN { if (f > 0) printf "  rescan / find = %.2f (process), %.2f (scan)\n", r / f, s / f }'
done
