#!/bin/bash
# Ten restarts under a real X server and window manager leave every window where it was,
# to the pixel.
#
#   tests/desktop/restarts.sh DIST SETTINGS_WRITER
#
# DIST is the runnable tree, SETTINGS_WRITER the qv-settings-writer program. An X server
# (Xvfb, on a display of its own choosing) runs the openbox window manager, and the program
# runs from a private copy of DIST with HOME and the XDG folders in a temporary folder. The
# first start opens the MK-61 and, with their keys typed on the calculator, the program
# editor, the stack and the registers; Exit (Alt+X) ends it. Each of ten restarts must show
# the same windows at the same client geometry, and is ended by Exit again. Exits with 77
# (skipped) where Xvfb, openbox or xdotool is missing.
set -euo pipefail
for tool in Xvfb openbox xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "restarts: $tool is missing; skipped"
        exit 77
    fi
done
source "$(dirname "$0")/../../tools/private-tree"
dist=$(realpath "$1")
settingsWriter=$(realpath "$2")
restarts=10

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    XDG_CACHE_HOME="$work/home/cache" XDG_STATE_HOME="$work/home/state" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The sanitizer build's leak report would only slow each exit; the suite checks leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
unset QT_QPA_PLATFORM

# The X server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    desktops=$(xdotool get_num_desktops 2>/dev/null) || desktops=0
    [ "$desktops" -ge 1 ] && break
    sleep 0.1
done

tree="$work/tree"
mkdir "$tree"
PrivateTree "$dist" "$tree"
"$settingsWriter" "$tree/Base/Quorvantinumerix.cfg" \
    ShowTipsAtStartup=false ShowTricksAtStartup=false ExitConfirmation=false

app=
mainWindow=
# Starts the program and waits for its calculator and Count windows in all.
Start() {
    local count=$1
    shift
    "$tree/quorvantinumerix" "$@" >>"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    mainWindow=$(timeout 60 xdotool search --sync --all --onlyvisible --pid "$app" --name "MK-61" | head -n1) || true
    if [ -z "$mainWindow" ]; then
        echo "restarts: the program showed no MK-61 window within a minute" >&2
        cat "$work/program.log" >&2
        exit 1
    fi
    WaitForWindows "$count"
}

# The number of the program's windows on the screen.
WindowCount() {
    xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l
}

WaitForWindows() {
    for _ in $(seq 300); do
        [ "$(WindowCount)" -ge "$1" ] && break
        sleep 0.1
    done
    # Window managers move and size in steps of their own; the places settle first.
    sleep 1.5
}

# Types a key on the calculator.
Type() {
    xdotool windowactivate --sync "$mainWindow" 2>/dev/null || true
    xdotool key --clearmodifiers "$1"
}

# Every window of the program: its title (the calculator's as "calculator", since it marks
# unsaved work) and its client geometry, one per line, sorted.
Windows() {
    local window name
    for window in $(xdotool search --onlyvisible --pid "$app"); do
        name=$(xdotool getwindowname "$window")
        [[ $name == *MK-61* ]] && name=calculator
        xdotool getwindowgeometry --shell "$window" |
            awk -F= -v name="$name" '{v[$1] = $2} END {print name ": " v["X"] "," v["Y"] " " v["WIDTH"] "x" v["HEIGHT"]}'
    done | sort
}

# Windows once two listings a moment apart agree.
SettledWindows() {
    local last now
    last=$(Windows)
    for _ in $(seq 10); do
        sleep 0.5
        now=$(Windows)
        [ "$now" == "$last" ] && break
        last=$now
    done
    echo "$now"
}

Exit() {
    Type alt+x
    for _ in $(seq 300); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app" 2>/dev/null; then
        echo "restarts: Exit did not end the program" >&2
        exit 1
    fi
    wait "$app" || true
}

# Opens a tool window with its key, typed again while the window does not show (the first
# start may still be building the calculator's face when the first key arrives).
OpenWithKey() {
    local key=$1 count=$2
    for _ in $(seq 10); do
        Type "$key"
        for _ in $(seq 30); do
            [ "$(WindowCount)" -ge "$count" ] && return
            sleep 0.1
        done
    done
}

Start 1 --model=MK-61.cfg
OpenWithKey alt+e 2
OpenWithKey alt+1 3
OpenWithKey alt+2 4
WaitForWindows 4
before=$(SettledWindows)
echo "$before"
if [ "$(wc -l <<<"$before")" -lt 4 ]; then
    echo "restarts: the calculator, editor, stack and registers did not all open" >&2
    exit 1
fi
Exit

failed=0
for start in $(seq "$restarts"); do
    Start 4
    # A loaded machine may still be framing a window: a difference must last to count.
    now=$(Windows)
    for _ in $(seq 5); do
        [ "$now" == "$before" ] && break
        sleep 1
        now=$(Windows)
    done
    if [ "$now" != "$before" ]; then
        echo "restart $start moved a window:" >&2
        diff <(echo "$before") <(echo "$now") >&2 || true
        failed=1
    fi
    Exit
done
[ "$failed" -eq 0 ] && echo "restarts: $restarts restarts, every window in place"
exit "$failed"
