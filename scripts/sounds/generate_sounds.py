#!/usr/bin/env python3
"""Writes the client's built-in ring tones and alert sounds.

The sounds are short synthesised tones (8 kHz, 8-bit, mono), small enough to
keep in the repository. Run from the repository root after changing a tone:

    python3 scripts/sounds/generate_sounds.py commscore/provider/data/sounds
"""

import math
import sys
import wave
from pathlib import Path

RATE = 8000


def tone(parts, fade_ms=15):
    """parts: (frequencies, milliseconds, decay); silence for no frequency."""
    samples = []
    for frequencies, ms, decay in parts:
        count = RATE * ms // 1000
        fade = RATE * fade_ms // 1000
        for i in range(count):
            if not frequencies:
                samples.append(0.0)
                continue
            value = sum(math.sin(2 * math.pi * f * i / RATE) for f in frequencies) / len(frequencies)
            envelope = min(1.0, i / fade if fade else 1.0, (count - i) / fade if fade else 1.0)
            if decay:
                envelope *= math.exp(-decay * i / RATE)
            samples.append(0.6 * value * envelope)
    return samples


SOUNDS = {
    "ring_classic.wav": tone([((440, 480), 400, 0), ((), 200, 0), ((440, 480), 400, 0)]),
    "ring_bright.wav": tone([((880,), 150, 0), ((), 80, 0), ((1175,), 150, 0), ((), 80, 0), ((880,), 150, 0)]),
    "ring_soft.wav": tone([((330, 392), 700, 2.0)], fade_ms=60),
    "alert_chime.wav": tone([((660, 990), 500, 5.0)]),
    "alert_pulse.wav": tone([((1000,), 80, 0), ((), 70, 0)] * 3),
}


def main(folder):
    out = Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    for name, samples in SOUNDS.items():
        with wave.open(str(out / name), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(1)
            file.setframerate(RATE)
            file.writeframes(bytes(int(128 + 127 * max(-1.0, min(1.0, s))) for s in samples))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "commscore/provider/data/sounds")
