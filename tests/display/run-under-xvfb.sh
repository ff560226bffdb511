#!/bin/sh
# Runs a test on a real X server of its own: an Xvfb of the given screen size
# (WIDTHxHEIGHT) on the first free display, gone when the test ends.
#   run-under-xvfb.sh 1024x768 ./display_tst_notes [test arguments]
set -eu
size=$1
shift
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT INT TERM
# Xvfb writes the number of the display it took once it listens.
Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp -noreset 5>"$dir/display" 2>"$dir/log" &
server=$!
tries=0
while [ ! -s "$dir/display" ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 100 ]; then
        echo "Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
DISPLAY=:$(cat "$dir/display")
export DISPLAY
set +e
"$@"
status=$?
exit "$status"
