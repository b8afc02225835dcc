#!/usr/bin/env python3
"""Measures and sets the loudness of the game's clips with libebur128 (EBU R128).

    python3 loudness.py measure FILE...          prints loudness, true peak and leading silence
    python3 loudness.py set TARGET IN OUT        writes IN at TARGET LUFS (true peak under -2 dBTP)

A clip's loudness is its integrated loudness when it lasts 0.4 s or more; a shorter one
cannot fill one gating block, so it is its loudest momentary loudness with the clip
followed by silence (the clip padded to 0.4 s). The game's suite measures the built
clips by the same rule (tests/engine/sound_loudness_test.cpp).
"""
import array
import ctypes
import ctypes.util
import math
import sys
import wave

MODE_I = (1 << 0) | (1 << 2)
MODE_TRUE_PEAK = (1 << 0) | (1 << 4) | (1 << 5)
PEAK_CEILING = -2.0  # under the game's -1 dBTP, with room for the Ogg encoder's overshoot
SILENCE = 10 ** (-50 / 20)

lib = ctypes.CDLL(ctypes.util.find_library('ebur128') or 'libebur128.so.1')
lib.ebur128_init.restype = ctypes.c_void_p
lib.ebur128_init.argtypes = [ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
lib.ebur128_add_frames_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_size_t]
lib.ebur128_loudness_global.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
lib.ebur128_loudness_momentary.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
lib.ebur128_true_peak.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(ctypes.c_double)]
lib.ebur128_destroy.argtypes = [ctypes.POINTER(ctypes.c_void_p)]


def samples(path):
    """A mono 16-bit WAV's samples as floats, and its rate."""
    with wave.open(path) as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            sys.exit(f'loudness: {path} is not mono 16-bit')
        data = array.array('h', w.readframes(w.getnframes()))
        if sys.byteorder == 'big':
            data.byteswap()
        return [s / 32768 for s in data], w.getframerate()


def measure_samples(x, rate):
    """(loudness in LUFS, true peak in dBTP, seconds of silence before the first sound)."""
    st = ctypes.c_void_p(lib.ebur128_init(1, rate, MODE_I | MODE_TRUE_PEAK))
    short = len(x) < 0.4 * rate
    padded = list(x) + [0.0] * (int(0.4 * rate) if short else 0)
    step = rate // 100
    loudest = -math.inf
    value = ctypes.c_double()
    for at in range(0, len(padded), step):
        chunk = padded[at:at + step]
        lib.ebur128_add_frames_float(st, (ctypes.c_float * len(chunk))(*chunk), len(chunk))
        lib.ebur128_loudness_momentary(st, ctypes.byref(value))
        loudest = max(loudest, value.value)
    lib.ebur128_loudness_global(st, ctypes.byref(value))
    loudness = loudest if short else value.value
    lib.ebur128_true_peak(st, 0, ctypes.byref(value))
    peak = 20 * math.log10(max(value.value, 1e-9))
    lib.ebur128_destroy(ctypes.byref(st))
    lead = next((i for i, s in enumerate(x) if abs(s) > SILENCE), len(x)) / rate
    return loudness, peak, lead


def measure(path):
    return measure_samples(*samples(path))


def soft_limit(x, ceiling):
    """Leaves the signal below half the ceiling as it is and bends what is above towards the ceiling."""
    knee = ceiling / 2
    room = ceiling - knee
    return [s if abs(s) <= knee else math.copysign(knee + room * math.tanh((abs(s) - knee) / room), s) for s in x]


def set_loudness(target, source, out):
    """Gain to the target; a clip whose peaks would pass the ceiling has them bent down
    (noise has peaks far above its loudness), and the gain is found again."""
    x, rate = samples(source)
    ceiling = 10 ** ((PEAK_CEILING - 1) / 20)  # samples; the true peak between them is higher
    for _ in range(30):
        loudness, _, _ = measure_samples(x, rate)
        gain = 10 ** ((target - loudness) / 20)
        x = [s * gain for s in x]
        _, peak, _ = measure_samples(x, rate)
        if peak <= PEAK_CEILING:
            with wave.open(out, 'wb') as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(rate)
                data = array.array('h', (max(-32768, min(32767, round(s * 32768))) for s in x))
                if sys.byteorder == 'big':
                    data.byteswap()
                w.writeframes(data.tobytes())
            return
        x = soft_limit(x, ceiling)
    sys.exit(f'loudness: {source} cannot reach {target} LUFS under {PEAK_CEILING} dBTP')


if __name__ == '__main__':
    if len(sys.argv) >= 3 and sys.argv[1] == 'measure':
        for f in sys.argv[2:]:
            loudness, peak, lead = measure(f)
            print(f'{f}: {loudness:6.1f} LUFS, true peak {peak:5.1f} dBTP, {lead * 1000:4.1f} ms before the sound')
    elif len(sys.argv) == 5 and sys.argv[1] == 'set':
        set_loudness(float(sys.argv[2]), sys.argv[3], sys.argv[4])
    else:
        sys.exit(__doc__)
