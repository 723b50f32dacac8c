#!/usr/bin/env bash
# The similar-image pass against findimagedupes (Debian) on the set that
# make-image-set.sh builds from packaged photographs: the quality table of
# both, then the first scan with and without rotation and mirror search, the
# cached rescan, the picture sizes by MediaInfoLib against the header, and
# the peak memory on eight 16000 x 16000 PNGs.
#
#   bench/compare-image-quality.sh BUILD_DIR WORK_DIR [kestro-image-bench options]
#
# WORK_DIR keeps the set, the huge PNGs and every output between runs.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:?usage: compare-image-quality.sh BUILD_DIR WORK_DIR [options]}"
work="${2:?usage: compare-image-quality.sh BUILD_DIR WORK_DIR [options]}"
shift 2
bench="$build/bench/kestro-image-bench"
[[ -x "$bench" ]] || { echo "build kestro-image-bench first: $bench" >&2; exit 1; }
mkdir -p "$work"
set_dir="$work/set"
if [[ ! -d "$set_dir" ]]; then
    # Screenshots of this program's own pages: alike, and no copies.
    KESTRO_BUILD_DIR="$build" bash "$here/../scripts/screenshots.sh" "$work/shots" >/dev/null
    bash "$here/make-image-set.sh" "$set_dir" "$work/shots"
fi
if ! command -v findimagedupes >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends findimagedupes >/dev/null
fi
export QT_QPA_PLATFORM=offscreen
echo "machine: $(nproc) cores"

# The first line of a run's output (the whole output is read, so that the
# run is never cut short by a closed pipe).
summary() { "$@" 2>/dev/null | awk 'NR == 1'; }

echo "== Kestro $*"
"$bench" --scan "$set_dir" "$@" > "$work/kestro.txt" 2>/dev/null
head -1 "$work/kestro.txt"
python3 "$here/score-image-groups.py" "$set_dir" "$work/kestro.txt"

echo "== findimagedupes -t 90%"
start=$(date +%s%N)
findimagedupes -t 90% -R "$set_dir/" > "$work/findimagedupes.txt" 2>/dev/null
echo "took $(( ($(date +%s%N) - start) / 1000000 )) ms"
python3 "$here/score-image-groups.py" "$set_dir" "$work/findimagedupes.txt" --format findimagedupes

echo "== first scans (empty cache), three each"
for _ in 1 2 3; do
    summary "$bench" --scan "$set_dir" "$@"
    summary "$bench" --scan "$set_dir" --no-variants "$@"
done
echo "== cached rescans, whole scan and the pass alone"
rm -rf "$work/data"
summary "$bench" --scan "$set_dir" --data-dir "$work/data" "$@"
for _ in 1 2; do summary "$bench" --scan "$set_dir" --data-dir "$work/data" "$@"; done
for _ in 1 2; do summary "$bench" --scan "$set_dir" --data-dir "$work/data" --pass-only "$@"; done

echo "== picture sizes: MediaInfoLib against the header the image mode reads"
"$bench" --check-dimensions "$set_dir" 2>/dev/null | tail -1

echo "== eight 16000 x 16000 PNGs"
[[ -d "$work/huge" ]] || python3 "$here/make-huge-pngs.py" "$work/huge" 8 16000
/usr/bin/time -f "wall %e s, max RSS %M KB" "$bench" --scan "$work/huge" "$@" 2>&1 | grep -E "scan of|max RSS"

echo "== grouping alone"
for n in 25000 100000; do "$bench" --grouping "$n" "$@" 2>/dev/null | awk 'END { print }'; done
