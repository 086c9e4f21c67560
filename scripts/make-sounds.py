#!/usr/bin/env python3
"""Generates the game's sound clips into content/sounds/: run it again after a change (it needs oggenc,
from vorbis-tools). Everything is synthesised here, seeded, so each run writes the same clips.

Each clip is named as the scenes name it: an AudioSource whose clip is "Beep" plays content/sounds/Beep.wav,
or Beep.ogg. Clips of 0.3 s or longer and every loop are Ogg Vorbis; short one-shots stay 16-bit WAV.
Effects are mono (the mixer places them in the world); the music is stereo. A loop holds whole periods of all
it plays, noise included, and starts on a rising zero crossing, so it joins itself without a click.
"""
import array
import math
import pathlib
import random
import struct
import subprocess
import tempfile
import wave

RATE = 44100
TAU = 2 * math.pi


def silence(seconds):
    return array.array("d", bytes(8 * int(RATE * seconds)))


def periodic_noise(count, seed, smooth=0.0):
    """White noise low-passed by a one-pole filter run round the loop twice, so its end leads into its start."""
    noise = random.Random(seed)
    raw = [noise.uniform(-1, 1) for _ in range(count)]
    if smooth <= 0:
        return array.array("d", raw)
    out = array.array("d", raw)
    value = 0.0
    for _ in range(2):
        for i in range(count):
            value += (raw[i] - value) * (1 - smooth)
            out[i] = value
    peak = max(abs(v) for v in out) or 1.0
    return array.array("d", (v / peak for v in out))


def high_passed(samples):
    """The difference of each sample from its smoothed neighbourhood: hiss rather than rumble."""
    out = array.array("d", samples)
    value = 0.0
    count = len(samples)
    for _ in range(2):
        for i in range(count):
            value += (samples[i] - value) * 0.2
            out[i] = samples[i] - value
    return out


def normalised(samples, peak=0.8):
    top = max(abs(v) for v in samples) or 1.0
    return array.array("d", (v * peak / top for v in samples))


def from_zero_crossing(samples):
    """The same loop, turned to begin where it crosses zero going up."""
    count = len(samples)
    for i in range(count):
        if samples[i - 1] < 0 <= samples[i]:
            return samples[i:] + samples[:i]
    return samples


def loop_length(seconds):
    """Samples in a loop `seconds` long; what plays in it is rounded to whole cycles of that length."""
    return int(round(seconds * RATE))


def diesel(firing, seconds, seed, weights=(1.0, 0.55, 0.4, 0.22, 0.18, 0.1, 0.08), load=0.35, knock=0.3):
    """A diesel at idle: harmonics of its firing rate, each firing a pulse of combustion noise (the load).
    The firing rate is rounded so whole firings fill the loop."""
    count = loop_length(seconds)
    firings = max(1, round(firing * seconds))
    firing = firings * RATE / count
    noise = periodic_noise(count, seed, smooth=0.6)
    wobble = random.Random(seed + 100)
    phases = [wobble.uniform(0, TAU) for _ in weights]
    # Cylinders are never quite equal: each firing a little stronger or weaker, the same every loop.
    strength = [1.0 + wobble.uniform(-0.25, 0.25) for _ in range(firings)]
    out = array.array("d", bytes(8 * count))
    for i in range(count):
        cycle = i * firings / count
        shot = strength[int(cycle) % firings]
        within = cycle - int(cycle)
        pulse = math.exp(-within * 9.0)
        tone = 0.0
        for k, weight in enumerate(weights, start=1):
            tone += weight * math.sin(TAU * firing * k * i / RATE + phases[k - 1])
        out[i] = tone * (0.75 + 0.25 * shot * pulse) + load * noise[i] * pulse * shot + knock * pulse * noise[i - 7]
    return from_zero_crossing(normalised(out, 0.7))


def whine(freq, seconds, seed, hiss=0.25, wobble_hz=3.0):
    """A pump's whine: a tone and its octave wavering a little, over hiss (hydraulics, the winch)."""
    count = loop_length(seconds)
    cycles = round(freq * count / RATE)
    freq = cycles * RATE / count
    waves = round(wobble_hz * count / RATE)
    noise = high_passed(periodic_noise(count, seed, smooth=0.3))
    out = array.array("d", bytes(8 * count))
    phase = 0.0
    for i in range(count):
        t = i / count
        bend = 1.0 + 0.004 * math.sin(TAU * waves * t)
        phase += TAU * freq * bend / RATE
        out[i] = 0.6 * math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase) + hiss * noise[i]
    return from_zero_crossing(normalised(out, 0.6))


def buzz(freq, seconds, seed, grit=0.3, chop=0.0):
    """A machine tool: a rough wave of whole cycles, its grit in bursts `chop` times a second."""
    count = loop_length(seconds)
    freq = round(freq * count / RATE) * RATE / count
    chops = round(chop * count / RATE)
    noise = periodic_noise(count, seed, smooth=0.2)
    out = array.array("d", bytes(8 * count))
    for i in range(count):
        t = i / RATE
        tone = sum(math.sin(TAU * freq * k * t) / k for k in (1, 2, 3, 4, 5, 7))
        burst = 0.5 + 0.5 * math.sin(TAU * chops * i / count) if chops else 1.0
        out[i] = 0.5 * tone + grit * noise[i] * burst
    return from_zero_crossing(normalised(out, 0.6))


def beeper(seconds=1.0, freq=1100):
    """The reversing beeper: half a second on, half off, on a square-ish tone with soft edges."""
    count = loop_length(seconds)
    on = count // 2
    out = silence(seconds)
    for i in range(on):
        t = i / RATE
        edge = min(1.0, i / 200, (on - i) / 200)
        out[i] = edge * (math.sin(TAU * freq * t) + 0.3 * math.sin(3 * TAU * freq * t))
    return normalised(out, 0.5)


def rolling(seconds, seed, rumble_hz, crunch, smooth):
    """Tyres or tracks rolling: filtered noise over a rumble, with `crunch` grains of stone a second."""
    count = loop_length(seconds)
    noise = periodic_noise(count, seed, smooth=smooth)
    rumble = round(rumble_hz * count / RATE)
    grains = random.Random(seed + 1)
    out = array.array("d", bytes(8 * count))
    for i in range(count):
        out[i] = 0.7 * noise[i] + 0.3 * math.sin(TAU * rumble * i / count)
    for _ in range(int(crunch * seconds)):
        at = grains.randrange(count)
        size = grains.uniform(0.3, 1.0)
        for j in range(400):
            out[(at + j) % count] += size * math.exp(-j / 60) * grains.uniform(-1, 1)
    return from_zero_crossing(normalised(out, 0.6))


def tracks(seconds, seed, links_per_second=8):
    """Crawler tracks: a link clanking on each sprocket tooth over a grinding rumble."""
    count = loop_length(seconds)
    base = rolling(seconds, seed, 40, 60, 0.85)
    links = round(links_per_second * seconds)
    out = array.array("d", base)
    for n in range(links):
        at = n * count // links
        for j in range(2500):
            t = j / RATE
            out[(at + j) % count] += 0.8 * math.exp(-t * 60) * (math.sin(TAU * 640 * t) + 0.6 * math.sin(TAU * 1730 * t))
    return from_zero_crossing(normalised(out, 0.6))


def fluid(seconds, seed, smooth, bubbles, bubble_hz, pulse_hz=0.0):
    """Water or wet concrete: noise of a given colour, with bubbles rising in pitch, swelling `pulse_hz`."""
    count = loop_length(seconds)
    noise = periodic_noise(count, seed, smooth=smooth)
    if smooth < 0.5:
        noise = high_passed(noise)
    pulses = round(pulse_hz * count / RATE)
    rng = random.Random(seed + 2)
    out = array.array("d", bytes(8 * count))
    for i in range(count):
        swell = 0.75 + 0.25 * math.sin(TAU * pulses * i / count) if pulses else 1.0
        out[i] = noise[i] * swell
    for _ in range(int(bubbles * seconds)):
        at = rng.randrange(count)
        freq = rng.uniform(0.6, 1.4) * bubble_hz
        for j in range(1800):
            t = j / RATE
            out[(at + j) % count] += 0.5 * math.exp(-t * 50) * math.sin(TAU * freq * t * (1 + 8 * t))
    return from_zero_crossing(normalised(out, 0.55))


def impact(seconds, thump_hz, crack, ring_hz, seed, volume=0.8):
    """Something landing: a falling thump, a crack of noise, the ring of what was struck."""
    noise = random.Random(seed)
    out = silence(seconds)
    for i in range(len(out)):
        t = i / RATE
        attack = min(1.0, t / 0.002)
        thump = math.sin(TAU * thump_hz * t * (1 - 0.3 * t / seconds)) * math.exp(-t * 12 / seconds)
        hit = crack * noise.uniform(-1, 1) * math.exp(-t * 40)
        ring = 0.25 * math.sin(TAU * ring_hz * t) * math.exp(-t * 18) if ring_hz else 0.0
        out[i] = attack * (thump + hit + ring)
    return fade_out(normalised(out, volume))


def crash(seconds, rumble, seed, volume=0.8):
    """Masonry breaking: a long burst of noise with falling pieces over a low rumble, dying away."""
    noise = random.Random(seed)
    rough = periodic_noise(int(RATE * seconds), seed + 5, smooth=0.7)
    out = silence(seconds)
    for i in range(len(out)):
        t = i / RATE
        decay = math.exp(-4 * t / seconds)
        out[i] = min(1.0, t / 0.004) * decay * (0.5 * rough[i] + 0.3 * noise.uniform(-1, 1) + 0.4 * math.sin(TAU * rumble * t))
    for _ in range(int(14 * seconds)):
        at = noise.randrange(len(out) // 2)
        for j in range(3000):
            if at + j < len(out):
                out[at + j] += 0.4 * math.exp(-j / 300) * noise.uniform(-1, 1)
    return fade_out(normalised(out, volume))


def bell(partials, seconds, decay, volume=0.5):
    """Struck metal: partials ringing out together, each its own share."""
    out = silence(seconds)
    for i in range(len(out)):
        t = i / RATE
        value = sum(share * math.sin(TAU * freq * t) for freq, share in partials)
        out[i] = min(1.0, t / 0.001) * math.exp(-t * decay) * value
    return fade_out(normalised(out, volume))


def tone(notes, seconds, volume=0.5, attack=0.01, release=0.05):
    """Notes one after another, each (frequency, share of the time), soft at both ends, with a little bell."""
    out = array.array("d")
    total = int(RATE * seconds)
    for freq, share in notes:
        count = int(total * share)
        for i in range(count):
            t = i / RATE
            envelope = min(1.0, t / attack, (count - i) / RATE / release)
            out.append(volume * envelope * (math.sin(TAU * freq * t) + 0.25 * math.sin(2 * TAU * freq * t) * math.exp(-t * 6)))
    return out


def click(freq=2400, seconds=0.03, volume=0.5):
    """A UI tick: a very short falling chirp."""
    out = silence(seconds)
    for i in range(len(out)):
        t = i / RATE
        out[i] = volume * math.exp(-t * 180) * math.sin(TAU * freq * t * (1 - 4 * t))
    return fade_out(out)


def fade_out(samples, seconds=0.01):
    """The last few milliseconds to zero, so a one-shot ends without a click."""
    count = min(len(samples), int(RATE * seconds))
    for j in range(count):
        samples[len(samples) - 1 - j] *= j / count
    return samples


# Music: a circular track, so a note's tail past the end rings on at the start and the loop has no seam.

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name, octave):
    return 440.0 * 2 ** ((NOTE[name] + 12 * (octave + 1) - 69) / 12)


class Track:
    def __init__(self, seconds):
        self.count = int(RATE * seconds)
        self.left = array.array("d", bytes(8 * self.count))
        self.right = array.array("d", bytes(8 * self.count))

    def add(self, start, voice, pan=0.0):
        """Adds the samples of `voice` from `start` seconds, round the end; pan -1 left .. 1 right."""
        left = math.cos((pan + 1) * math.pi / 4)
        right = math.sin((pan + 1) * math.pi / 4)
        at = int(start * RATE)
        for j, value in enumerate(voice):
            k = (at + j) % self.count
            self.left[k] += value * left
            self.right[k] += value * right

    def stereo(self, peak=0.7):
        top = max(max(abs(v) for v in self.left), max(abs(v) for v in self.right)) or 1.0
        return [v * peak / top for v in self.left], [v * peak / top for v in self.right]


def pluck(freq, seconds, bright=0.5):
    """A soft plucked or mallet note: a few partials, the higher ones fading first."""
    out = array.array("d", bytes(8 * int(RATE * seconds)))
    for i in range(len(out)):
        t = i / RATE
        env = min(1.0, t / 0.005) * math.exp(-t * 3.0)
        out[i] = env * (math.sin(TAU * freq * t) + bright * math.exp(-t * 8) * math.sin(2 * TAU * freq * t)
                        + 0.2 * bright * math.exp(-t * 14) * math.sin(3 * TAU * freq * t))
    return out


def pad(freqs, seconds, swell=1.5):
    """A held chord that swells in and out, slightly detuned for warmth."""
    out = array.array("d", bytes(8 * int(RATE * seconds)))
    for i in range(len(out)):
        t = i / RATE
        env = min(1.0, t / swell, (seconds - t) / swell)
        value = 0.0
        for f in freqs:
            value += math.sin(TAU * f * t) + 0.6 * math.sin(TAU * f * 1.003 * t) + 0.15 * math.sin(2 * TAU * f * t)
        out[i] = env * value / len(freqs)
    return out


def kick(seconds=0.3):
    out = array.array("d", bytes(8 * int(RATE * seconds)))
    for i in range(len(out)):
        t = i / RATE
        out[i] = math.exp(-t * 14) * math.sin(TAU * (50 + 60 * math.exp(-t * 30)) * t)
    return out


def shaker(seed, seconds=0.06):
    noise = random.Random(seed)
    return array.array("d", (math.exp(-i / RATE * 70) * noise.uniform(-1, 1) for i in range(int(RATE * seconds))))


# (root, chord notes) a bar each; the melody walks the chord's notes.
PROGRESSION = [("C", ["C", "E", "G"]), ("A", ["A", "C", "E"]), ("F", ["F", "A", "C"]), ("G", ["G", "B", "D"])]


def theme(bars=32, bpm=120, seed=7):
    """The menu theme: a bright mallet melody over bass and a light beat, C A F G round and round."""
    beat = 60.0 / bpm
    track = Track(bars * 4 * beat)
    rng = random.Random(seed)
    hit, tick = kick(), shaker(seed)
    for bar in range(bars):
        root, chord = PROGRESSION[bar % 4]
        start = bar * 4 * beat
        section = (bar // 8) % 4  # the tune's four parts: sparse, full, thinned, full
        track.add(start, [0.35 * v for v in pad([pitch(n, 4) for n in chord], 4 * beat, swell=0.4)])
        for b in range(4):
            track.add(start + b * beat, [0.5 * v for v in pluck(pitch(root, 2), beat * 0.9, 0.3)], -0.2)
            if section != 0:
                track.add(start + b * beat, [0.55 * v for v in hit])
            track.add(start + (b + 0.5) * beat, [0.12 * v for v in tick], 0.4)
        steps = 8 if section in (1, 3) else 4
        for s in range(steps):
            if rng.random() < 0.2:
                continue
            note = rng.choice(chord + ["D", "A"] if section == 3 else chord)
            octave = 5 if rng.random() < 0.7 else 6
            length = 4 * beat / steps
            track.add(start + s * length, [0.45 * v for v in pluck(pitch(note, octave), length * 2.5, 0.6)], 0.3)
    return track.stereo()


def bed(bars=16, bpm=60, seed=11):
    """The calmer bed under a mission: slow chords and a distant, sparse bell, in the theme's key."""
    beat = 60.0 / bpm
    track = Track(bars * 4 * beat)
    rng = random.Random(seed)
    for bar in range(bars):
        root, chord = PROGRESSION[(bar // 2) % 4]
        start = bar * 4 * beat
        if bar % 2 == 0:
            track.add(start, pad([pitch(n, 3) for n in chord] + [pitch(root, 2)], 8 * beat, swell=3.0), -0.1)
        for b in range(4):
            if rng.random() < 0.3:
                note = rng.choice(chord)
                track.add(start + b * beat, [0.3 * v for v in pluck(pitch(note, 5), 3.0, 0.2)], rng.uniform(-0.6, 0.6))
    return track.stereo(0.5)


def clips():
    """Every clip by the name the scenes give it: (samples, or a (left, right) pair for stereo; is it a loop)."""
    return {
        # Engines: firing rate (Hz) and character per kind of machine.
        "Engine": (diesel(36, 2.0, 1), True),
        "EngineTruck": (diesel(30, 2.0, 2, load=0.45, knock=0.35), True),
        "EngineCrane": (diesel(24, 2.0, 3, weights=(1.0, 0.7, 0.45, 0.3, 0.2, 0.12, 0.1, 0.06), load=0.3), True),
        "EngineRoller": (diesel(21, 2.0, 4, weights=(1.0, 0.8, 0.3, 0.25, 0.1), load=0.4, knock=0.45), True),
        "EngineCar": (diesel(45, 2.0, 5, weights=(1.0, 0.4, 0.25, 0.12, 0.06), load=0.2, knock=0.1), True),
        "EngineSmall": (diesel(52, 2.0, 6, weights=(1.0, 0.5, 0.45, 0.3, 0.2), load=0.5, knock=0.4), True),
        "Hydraulic": (whine(420, 2.0, 7), True),
        "ReverseBeep": (beeper(), True),
        "TyresGravel": (rolling(2.0, 8, 35, 90, 0.5), True),
        "TyresAsphalt": (rolling(2.0, 9, 30, 4, 0.9), True),
        "Tracks": (tracks(2.0, 10), True),
        "Drill": (buzz(110, 2.0, 11, grit=0.35, chop=15), True),
        "Cutter": (buzz(230, 2.0, 12, grit=0.45, chop=3), True),
        "Water": (fluid(2.0, 13, 0.1, 0, 0), True),
        "Concrete": (fluid(2.0, 14, 0.95, 14, 180, pulse_hz=1.0), True),
        "Sand": (rolling(2.0, 15, 0, 300, 0.3), True),
        "Cable": (whine(180, 2.0, 16, hiss=0.15, wobble_hz=6.0), True),
        "Hammer": (impact(0.6, 55, 0.6, 880, 17), False),
        "ImpactLight": (impact(0.25, 180, 0.5, 1200, 18, volume=0.5), False),
        "ImpactMedium": (impact(0.45, 90, 0.6, 520, 19, volume=0.7), False),
        "ImpactHeavy": (impact(0.9, 45, 0.7, 0, 20, volume=0.9), False),
        "Crash": (crash(1.6, 45, 21), False),
        "RockBreak": (crash(0.8, 90, 22, volume=0.7), False),
        "Hook": (bell([(523, 0.6), (1381, 0.4), (2210, 0.15)], 0.4, 14), False),
        "Coin": (tone([(988, 0.3), (1319, 0.7)], 0.25, volume=0.3), False),
        "Click": (click(), False),
        "Counter": (click(3200, 0.025, 0.35), False),
        "Beep": (tone([(880, 1.0)], 0.15), False),
        "Complete": (tone([(523, 0.2), (659, 0.2), (784, 0.2), (1046, 0.4)], 1.2), False),
        "Failed": (tone([(392, 0.3), (330, 0.3), (262, 0.4)], 1.2), False),
        "Paused": (tone([(660, 0.5), (440, 0.5)], 0.3), False),
        "Plants": (tone([(700, 0.5), (900, 0.5)], 0.12, volume=0.3), False),
        "CheckPoint": (tone([(784, 0.5), (1046, 0.5)], 0.6), True),
        "Winner": (tone([(523, 0.2), (659, 0.2), (784, 0.2), (1046, 0.4)], 2.0), True),
        "Lose": (tone([(330, 0.5), (247, 0.5)], 1.4), True),
        "Theme": (theme(), True),
        "Ambience": (bed(), True),
    }


def pcm(samples):
    return b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)


def write_wav(path, channels):
    frames = pcm(channels[0]) if len(channels) == 1 else pcm(v for pair in zip(*channels) for v in pair)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(len(channels))
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def write_ogg(path, channels, quality):
    with tempfile.TemporaryDirectory() as scratch:
        raw = pathlib.Path(scratch) / "clip.wav"
        write_wav(raw, channels)
        subprocess.run(["oggenc", "--quiet", "-q", str(quality), "-o", str(path), str(raw)], check=True)


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "content" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for old in list(folder.glob("*.wav")) + list(folder.glob("*.ogg")):
        old.unlink()
    for name, (samples, looped) in clips().items():
        channels = list(samples) if isinstance(samples, tuple) else [samples]
        seconds = len(channels[0]) / RATE
        if looped or seconds >= 0.3:
            path = folder / f"{name}.ogg"
            write_ogg(path, channels, 1 if len(channels) == 2 else 3)
        else:
            path = folder / f"{name}.wav"
            write_wav(path, channels)
        print(f"{path} {seconds:.2f} s")


if __name__ == "__main__":
    main()
