#!/usr/bin/env bash
# Runs one test program on the xcb platform under an X server of its own.
# Exits 77, which CTest counts as skipped, when no X server can be started.
set -u
program="$1"
shift

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed (scripts/install-deps.sh --test installs it); this test needs a real X server."
    exit 77
fi

work="$(mktemp -d)"
# -displayfd: Xvfb picks a free display itself and writes its number once it
# accepts connections, so no display number is guessed and no race is lost.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -s "$work/display" ]]; then
    echo "SKIPPED: the X server could not be started:"
    cat "$work/xvfb.log"
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    exit 77
fi

export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
"$program" "$@"
status=$?

kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
rm -rf "$work"
exit "$status"
