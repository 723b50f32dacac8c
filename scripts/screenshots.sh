#!/usr/bin/env bash
# Grabs every page and dialog of the window, light and dark, in Simplified
# Chinese, English and Traditional Chinese, the main pages and dialogs in the
# light theme in the other eight languages, and the main pages on a 1366x768
# screen, into the folder given:
#   scripts/screenshots.sh <output folder>
# A developer tool: it starts its own Xvfb, runs the program from a
# temporary home and writes only PNG files into that folder. Build first
# (scripts/build.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KESTRO_BUILD_DIR:-$root/build}"
[[ $# -eq 1 ]] || { echo "usage: $0 <output folder>" >&2; exit 2; }
out="$1"
program="$build/tests/kestro_screenshots"
[[ -x "$program" ]] || { echo "$program is missing; run scripts/build.sh first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing; run scripts/install-deps.sh --test" >&2; exit 1; }

scratch="$(mktemp -d)"
xvfb_pid=""
stop_xvfb() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}
cleanup() {
    stop_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT

# Runs the program on an Xvfb screen of the size given (WxH), with the
# program's own arguments after it.
run_on_screen() {
    local size="$1"
    shift
    rm -f "$scratch/display"
    # Xvfb picks a free display and writes its number to the descriptor given.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [[ -s "$scratch/display" ]] && break
        sleep 0.1
    done
    [[ -s "$scratch/display" ]] || { echo "Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
    DISPLAY=":$(head -n1 "$scratch/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch" "$program" "$@"
    stop_xvfb
}

mkdir -p "$out"
run_on_screen 1600x1000 "$out"
# A laptop's screen: the whole screen, as the window opens on it.
run_on_screen 1366x768 "$out" screen
