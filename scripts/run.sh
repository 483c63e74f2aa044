#!/bin/sh
# Builds Hushwell.exe and starts it under Wine in a Wine virtual desktop, where the
# notification-area icon is visible. Arguments pass through: scripts/run.sh --break 10
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/packages.sh"
# shellcheck disable=SC2086
ensure_packages $build_packages $wine_packages

cd "$root"
cmake --preset mingw >/dev/null
cmake --build --preset mingw --target Hushwell

export WINEPREFIX="${WINEPREFIX:-$HOME/.local/share/hushwell/wine-prefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX (once)..."
    mkdir -p "$WINEPREFIX"
    env -u DISPLAY wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x800 /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w
fi

if [ -z "${DISPLAY:-}" ]; then
    # No X server (a headless machine): give the program a virtual one.
    Xvfb :77 -screen 0 1280x800x24 >/dev/null 2>&1 &
    export DISPLAY=:77
    echo "No DISPLAY: running on Xvfb $DISPLAY"
fi
exec wine "$root/build/mingw/Hushwell.exe" "$@"
