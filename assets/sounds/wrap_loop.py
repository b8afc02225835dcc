#!/usr/bin/env python3
"""Makes a seamless loop of a rendered piece of music.

    python3 wrap_loop.py IN OUT SAMPLES

IN is one pass of the piece (mono 16-bit WAV) and whatever still rings after it: the
notes of the last bars and the reverb. OUT is its first SAMPLES samples with that ringing
laid over its start, as the previous pass would leave it when the loop plays again, so the
end joins the start with no click and no gap. The loop then starts at the quietest zero
crossing within 10 ms of its first beat: the device's resampler softens a clip's last
sample, which at a loud seam is a click of its own.
"""
import array
import sys
import wave

source, out, length = sys.argv[1], sys.argv[2], int(sys.argv[3])
with wave.open(source) as w:
    rate = w.getframerate()
    if w.getnchannels() != 1 or w.getsampwidth() != 2:
        sys.exit(f'wrap_loop: {source} is not mono 16-bit')
    x = array.array('h', w.readframes(w.getnframes()))
if sys.byteorder == 'big':
    x.byteswap()
if len(x) < length or len(x) > 2 * length:
    sys.exit(f'wrap_loop: {source} has {len(x)} samples, not between one and two loops of {length}')
loop = [float(s) for s in x[:length]]
for i, s in enumerate(x[length:]):
    loop[i] += s
reach = rate // 100
def quietness(i):
    a, b = loop[i - 1], loop[i]
    return abs(a) + abs(b) if (a <= 0) != (b <= 0) or a == 0 else float('inf')
start = min(range(-reach, reach + 1), key=lambda i: quietness(i % length)) % length
loop = loop[start:] + loop[:start]
peak = max(abs(s) for s in loop)
scale = min(1.0, 32000 / peak) if peak else 1.0  # the overlap must not clip
data = array.array('h', (round(s * scale) for s in loop))
if sys.byteorder == 'big':
    data.byteswap()
with wave.open(out, 'wb') as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(rate)
    w.writeframes(data.tobytes())
