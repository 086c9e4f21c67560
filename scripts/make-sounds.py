#!/usr/bin/env python3
"""Generates the game's small sound clips into content/sounds/ (16-bit mono WAV): run it again after a change.

Each clip is named as the scenes name it: an AudioSource whose clip is "Beep" plays content/sounds/Beep.wav.
"""
import math
import pathlib
import struct
import wave

RATE = 22050


def tone(freqs, seconds, volume=0.5, attack=0.01, release=0.05):
    """Notes one after another, each (frequency, share of the time), with a soft start and end."""
    samples = []
    total = int(RATE * seconds)
    for freq, share in freqs:
        count = int(total * share)
        for i in range(count):
            t = i / RATE
            envelope = min(1.0, t / attack, (count - i) / RATE / release)
            samples.append(volume * envelope * math.sin(2 * math.pi * freq * t))
    return samples


def engine(seconds=1.0):
    """A diesel's hum that loops without a click: whole cycles of 50 Hz and its overtones."""
    samples = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        value = 0.5 * math.sin(2 * math.pi * 50 * t) + 0.25 * math.sin(2 * math.pi * 100 * t)
        value += 0.12 * math.sin(2 * math.pi * 150 * t) * (0.6 + 0.4 * math.sin(2 * math.pi * 8 * t))
        samples.append(0.35 * value)
    return samples


CLIPS = {
    "Engine": engine(),
    "Beep": tone([(880, 1.0)], 0.15),
    "Complete": tone([(523, 0.25), (659, 0.25), (784, 0.5)], 0.9),
    "Failed": tone([(392, 0.3), (330, 0.3), (262, 0.4)], 0.9),
}


def write(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "content" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, samples in CLIPS.items():
        write(folder / f"{name}.wav", samples)
        print(f"{folder / name}.wav")


if __name__ == "__main__":
    main()
