#!/usr/bin/env python3
"""Generates the game's small sound clips into content/sounds/ (16-bit mono WAV): run it again after a change.

Each clip is named as the scenes name it: an AudioSource whose clip is "Beep" plays content/sounds/Beep.wav.
"""
import math
import pathlib
import random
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


def buzz(freq, seconds=1.0, volume=0.3):
    """A machine tool's loop: a rough wave of whole cycles, so it loops without a click."""
    samples = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        value = sum(math.sin(2 * math.pi * freq * k * t) / k for k in (1, 2, 3, 5))
        samples.append(volume * 0.5 * value)
    return samples


def crash(seconds, rumble, volume=0.5, seed=1):
    """A burst of noise over a low rumble, dying away: something heavy breaking. Seeded, so it is the same each run."""
    noise = random.Random(seed)
    samples = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        decay = math.exp(-5 * t / seconds)
        value = 0.6 * noise.uniform(-1, 1) + 0.4 * math.sin(2 * math.pi * rumble * t)
        samples.append(volume * decay * min(1.0, t / 0.005) * value)
    return samples


def clank(seconds=0.25, volume=0.4):
    """Steel on steel: two partials that do not share a pitch, ringing out fast."""
    samples = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        value = 0.6 * math.sin(2 * math.pi * 523 * t) + 0.4 * math.sin(2 * math.pi * 1381 * t)
        samples.append(volume * math.exp(-18 * t) * min(1.0, t / 0.002) * value)
    return samples


CLIPS = {
    "Engine": engine(),
    "Beep": tone([(880, 1.0)], 0.15),
    "Complete": tone([(523, 0.25), (659, 0.25), (784, 0.5)], 0.9),
    "Failed": tone([(392, 0.3), (330, 0.3), (262, 0.4)], 0.9),
    "Click": tone([(1200, 1.0)], 0.05),
    "Coin": tone([(988, 0.3), (1319, 0.7)], 0.2, volume=0.3),
    "Counter": tone([(1500, 1.0)], 0.04, volume=0.3),
    "Paused": tone([(660, 0.5), (440, 0.5)], 0.3),
    "Plants": tone([(700, 0.5), (900, 0.5)], 0.12, volume=0.3),
    "CheckPoint": tone([(784, 0.5), (1046, 0.5)], 0.3),
    "Winner": tone([(523, 0.2), (659, 0.2), (784, 0.2), (1046, 0.4)], 1.0),
    "Lose": tone([(330, 0.5), (247, 0.5)], 0.7),
    "Drill": buzz(100),
    "Cutter": buzz(200),
    "Crash": crash(0.8, 45),
    "RockBreak": crash(0.4, 90, volume=0.4, seed=2),
    "Hook": clank(),
    "Theme": tone([(392, 0.125), (523, 0.125), (659, 0.125), (523, 0.125), (440, 0.125), (587, 0.125),
                   (698, 0.125), (587, 0.125)], 2.0, volume=0.3),
    "Ambience": [0.1 * math.sin(2 * math.pi * 60 * i / RATE) * (0.7 + 0.3 * math.sin(2 * math.pi * i / RATE))
                 for i in range(RATE)],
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
