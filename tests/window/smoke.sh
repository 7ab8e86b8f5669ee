#!/usr/bin/env bash
# Opens the game's real window under a virtual X display, lets the logo screen
# run for a second, takes a screenshot and checks that it shows a picture: the
# window's size, and more than a handful of colours.
#   tests/window/smoke.sh [path/to/chatty]     (default: build/bin/chatty)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
chatty="$(realpath "${1:-$root/build/bin/chatty}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if ! command -v xvfb-run >/dev/null; then
  echo "window smoke: xvfb-run is not installed" >&2
  exit 1
fi

cd "$work"
if ! SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1600x900x24" \
    "$chatty" --window --data-dir "$work/data" --fresh-data --script "$root/tests/window/smoke.chatty" \
    >"$work/run.log" 2>&1; then
  echo "window smoke: the run failed" >&2
  cat "$work/run.log" >&2
  exit 1
fi

python3 - "$work/window-smoke.png" <<'PY'
import struct, sys, zlib

path = sys.argv[1]
try:
    data = open(path, "rb").read()
except OSError as e:
    sys.exit(f"window smoke: no screenshot: {e}")
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("window smoke: the screenshot is not a PNG file")
pos, idat, width, height = 8, b"", 0, 0
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        if (depth, colour) != (8, 6):
            sys.exit("window smoke: expected an 8-bit RGBA screenshot")
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
raw = zlib.decompress(idat)
stride = width * 4
rows, prev, i = [], bytearray(stride), 0
for _ in range(height):
    f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
    i += 1 + stride
    for x in range(stride):
        a = line[x - 4] if x >= 4 else 0
        b = prev[x]
        c = prev[x - 4] if x >= 4 else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(bytes(line))
    prev = line
colours = {row[x:x + 3] for row in rows[::8] for x in range(0, stride, 32)}
if (width, height) != (1280, 720):
    sys.exit(f"window smoke: screenshot is {width}x{height}, expected 1280x720")
if len(colours) < 4:
    sys.exit(f"window smoke: the screenshot looks blank ({len(colours)} colours)")
print(f"window smoke: ok ({width}x{height}, {len(colours)} colours sampled)")
PY

# The sound system's own driver (no card in a virtual machine is common): the game runs,
# and says at most one line about the sound instead of a screen of library messages.
printf 'wait 0.5\n' >"$work/short.chatty"
if ! SDL_AUDIODRIVER=alsa timeout 120 xvfb-run -a "$chatty" --window --data-dir "$work/data" \
    --script "$work/short.chatty" >"$work/sound.log" 2>&1; then
  echo "window smoke: the run with the system's sound driver failed" >&2
  cat "$work/sound.log" >&2
  exit 1
fi
if grep -q "ALSA lib" "$work/sound.log" || [ "$(grep -ci "sound" "$work/sound.log")" -gt 1 ]; then
  echo "window smoke: more than one line about the sound:" >&2
  cat "$work/sound.log" >&2
  exit 1
fi
echo "window smoke: the sound says at most one line"
