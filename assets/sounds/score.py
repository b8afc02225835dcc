#!/usr/bin/env python3
"""The game's two music loops as scores, written out as standard MIDI files.

    python3 score.py OUT_DIR    writes OUT_DIR/music_menu.mid and OUT_DIR/music_level.mid

Each piece is sixteen bars of 4/4 at a calm tempo, for real instrument samples (a
General MIDI SoundFont) and without drums. Its last bar leads back into its first, and make_sounds.sh lays what
still rings after the sixteenth bar over the start of the loop, so the end flows on into it.
"""
import struct
import sys
from pathlib import Path

TICKS = 480  # per beat
NAMES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def pitch(name):
    """'C4' is middle C (60); 'F#3', 'Bb2'."""
    base = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in '#b':
        base += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


class Piece:
    def __init__(self, bpm):
        self.bpm = bpm
        self.events = []  # (tick, order, bytes): note-offs sort before note-ons at one tick
        self.channels = 0

    def part(self, program, volume):
        """A new instrument on its own channel (never 9, the drums)."""
        channel = self.channels
        self.channels += 1
        self.events.append((0, 0, bytes([0xC0 | channel, program])))
        self.events.append((0, 0, bytes([0xB0 | channel, 7, volume])))
        self.events.append((0, 0, bytes([0xB0 | channel, 91, 40])))
        return channel

    def note(self, channel, name, start, beats, velocity):
        on = round(start * TICKS)
        off = round((start + beats) * TICKS) - 8  # a breath between repeated notes
        key = pitch(name)
        self.events.append((on, 1, bytes([0x90 | channel, key, velocity])))
        self.events.append((off, 0, bytes([0x80 | channel, key, 0])))

    def line(self, channel, notes, start, velocity):
        """A melody: ('E5', beats) pairs, 'R' for a rest."""
        t = start
        for name, beats in notes:
            if name != 'R':
                self.note(channel, name, t, beats, velocity)
            t += beats
        return t

    def write(self, path):
        track = bytearray()
        tempo = round(60_000_000 / self.bpm)
        track += b'\x00\xff\x51\x03' + tempo.to_bytes(3, 'big')
        track += b'\x00\xff\x58\x04\x04\x02\x18\x08'
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            track += varlen(tick - last) + data
            last = tick
        track += b'\x00\xff\x2f\x00'
        head = b'MThd' + struct.pack('>IHHH', 6, 0, 1, TICKS)
        Path(path).write_bytes(head + b'MTrk' + struct.pack('>I', len(track)) + track)


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def arpeggio(piece, channel, chords, velocity, pattern):
    """Each bar's chord broken in eighth notes by `pattern` (indexes into the chord)."""
    for bar, chord in enumerate(chords):
        for i, index in enumerate(pattern):
            piece.note(channel, chord[index], bar * 4 + i * 0.5, 0.5, velocity - (6 if i % 2 else 0))


def pads(piece, channel, chords, velocity):
    for bar, chord in enumerate(chords):
        for name in chord[1:4]:
            piece.note(channel, name, bar * 4, 4, velocity)


def bass(piece, channel, chords, velocity):
    for bar, chord in enumerate(chords):
        piece.note(channel, chord[0], bar * 4, 2, velocity)
        piece.note(channel, chord[0], bar * 4 + 2, 2, velocity - 8)


def menu():
    """The menus: a lullaby-like tune in F on a celesta over a harp, 84 beats a minute."""
    piece = Piece(84)
    F, Dm, Bb, C, Am, Gm = (
        ['F2', 'F3', 'A3', 'C4', 'F4'], ['D2', 'D3', 'F3', 'A3', 'D4'], ['Bb1', 'Bb2', 'D3', 'F3', 'Bb3'],
        ['C2', 'C3', 'E3', 'G3', 'C4'], ['A1', 'A2', 'C3', 'E3', 'A3'], ['G1', 'G2', 'Bb2', 'D3', 'G3'])
    chords = [F, Dm, Bb, C, F, Am, Bb, C, Dm, Bb, F, C, Gm, Bb, F, C]
    melody = piece.part(8, 100)     # celesta
    harp = piece.part(46, 84)
    strings = piece.part(49, 50)    # a soft string pad under it all
    low = piece.part(32, 70)        # acoustic bass
    piece.line(melody, [
        ('A5', 1), ('C6', 1), ('A5', 1), ('F5', 1),   ('D5', 2), ('F5', 1), ('A5', 1),
        ('Bb5', 1.5), ('A5', 0.5), ('G5', 1), ('F5', 1), ('E5', 3), ('R', 1),
        ('F5', 1), ('A5', 1), ('C6', 1.5), ('A5', 0.5), ('E5', 2), ('C5', 1), ('E5', 1),
        ('D5', 1), ('F5', 1), ('Bb5', 1), ('A5', 1),  ('G5', 4),
        ('A5', 1), ('F5', 1), ('D5', 1), ('F5', 1),   ('Bb5', 1.5), ('A5', 0.5), ('G5', 1), ('F5', 1),
        ('A5', 2), ('C6', 2),                         ('G5', 3), ('R', 1),
        ('G5', 1), ('Bb5', 1), ('D6', 1), ('Bb5', 1), ('F5', 1), ('G5', 1), ('A5', 1), ('Bb5', 1),
        ('A5', 3), ('R', 1),                          ('G5', 1), ('E5', 1), ('C5', 2),
    ], 0, 78)
    arpeggio(piece, harp, chords, 66, [1, 2, 3, 4, 3, 2, 1, 2])
    pads(piece, strings, chords, 44)
    bass(piece, low, chords, 62)
    return piece


def level():
    """The levels: an easy-going tune in C on a flute over a nylon guitar, 90 beats a minute."""
    piece = Piece(90)
    C, Am, F, G, Em, Dm = (
        ['C2', 'C3', 'E3', 'G3', 'C4'], ['A1', 'A2', 'C3', 'E3', 'A3'], ['F1', 'F2', 'A2', 'C3', 'F3'],
        ['G1', 'G2', 'B2', 'D3', 'G3'], ['E2', 'E3', 'G3', 'B3', 'E4'], ['D2', 'D3', 'F3', 'A3', 'D4'])
    chords = [C, Am, F, G, C, Em, F, G, Am, Em, F, C, Dm, G, C, G]
    flute = piece.part(73, 92)
    guitar = piece.part(24, 100)
    vibes = piece.part(11, 56)      # a vibraphone answering the flute, quietly
    low = piece.part(45, 80)        # pizzicato strings as the bass
    piece.line(flute, [
        ('E5', 1.5), ('G5', 0.5), ('G5', 1), ('E5', 1), ('C5', 2), ('E5', 1), ('A5', 1),
        ('A5', 1.5), ('G5', 0.5), ('F5', 1), ('A5', 1), ('G5', 3), ('R', 1),
        ('E5', 1), ('G5', 1), ('C6', 1.5), ('B5', 0.5), ('B5', 2), ('G5', 2),
        ('A5', 1), ('G5', 1), ('F5', 1), ('E5', 1), ('D5', 4),
        ('C5', 1), ('E5', 1), ('A5', 1.5), ('G5', 0.5), ('G5', 2), ('E5', 1), ('B4', 1),
        ('C5', 1), ('F5', 1), ('A5', 1), ('F5', 1), ('E5', 3), ('R', 1),
        ('D5', 1), ('F5', 1), ('A5', 1.5), ('F5', 0.5), ('G5', 2), ('B5', 1), ('A5', 1),
        ('G5', 3), ('R', 1),                         ('D5', 1), ('E5', 1), ('F5', 1), ('D5', 1),
    ], 0, 74)
    arpeggio(piece, guitar, chords, 70, [1, 3, 2, 4, 3, 2, 3, 4])
    for bar, chord in enumerate(chords):
        if bar % 2 == 1:
            piece.note(vibes, chord[4], bar * 4 + 3, 1, 40)
    bass(piece, low, chords, 66)
    return piece


if __name__ == '__main__':
    out = Path(sys.argv[1])
    menu().write(out / 'music_menu.mid')
    level().write(out / 'music_level.mid')
