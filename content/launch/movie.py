"""The intro movie: the pets sail to their island, leap ashore and cheer.

It is a pile of rigs that each play one animation, drawn frame by frame.
"""

import math
import subprocess

import cairo

from content.pets import anatomy
from content.pets.puppet import Puppet
from content.pets.species import PETS
from content.sound.music import intro_tune
from content.sound.studio.master import write_mp3
from pack import HEIGHT, ContentError, Rig, atlas, motions, sampled
from pack.painters import SkeletonPainter

from . import scenery
from .scenery import art

WIDTH = 1364  # H.264 needs it even.
FRAME_RATE = 30
SECONDS = 9
ANIMATION = "movie"

LANDFALL = 3.8
LEAP_SECONDS = 0.95
LEAP_GAP = 0.32
CHEER = 0.8 * SECONDS  # the tune's last chord
SEAT_SCALE = 0.82
SEAT_GAP = 118


def _boat(time):
    """Where it is, and how it leans."""
    way = math.sin(min(1, time / LANDFALL) * math.pi / 2)
    swell = 1 - 0.75 * way**6
    return (-900 + 680 * way, 150 + 9 * swell * math.sin(3.4 * time)), 2.2 * swell * math.cos(3.4 * time)


def _stage():
    rig = Rig()
    rig.bone("camera")
    return rig


def _pan(animation):
    animation.move("camera", {0: (1200, 0), LANDFALL - 0.2: (620, 0), 5.1: (170, 0), 6.6: (0, 0)})


def _sail(animation, bone):
    animation.move(bone, sampled(lambda part: _boat(part * SECONDS)[0], 0, SECONDS))
    animation.turn(bone, sampled(lambda part: _boat(part * SECONDS)[1], 0, SECONDS))


def _backdrop():
    rig = _stage()
    rig.slot("seascape", "camera", art["seascape"], at=(0, HEIGHT))
    rig.part("sun", scenery.sunshine(), at=scenery.SUN)
    clouds = [f"cloud{index}" for index in range(len(scenery.CLOUDS))]
    for name, (place, scale) in zip(clouds, scenery.CLOUDS):
        rig.part(name, art["cloud"].scaled(scale), "camera", place)
    ripples = [f"ripple{index}" for index in range(16)]
    for index, name in enumerate(ripples):
        rig.part(name, art["ripple"].scaled(1.3), "camera", (-1150 + 78 * index, 30 + index * 137 % 340))
    rig.slot("island", "camera", art["island"], at=(0, HEIGHT))
    for index, (place, scale) in enumerate(scenery.PALMS):
        rig.part(f"palm{index}", art["palm"].scaled(*scale), "camera", place)
    rig.part("boat", art["rigging"], "camera")

    play = rig.animation(ANIMATION, SECONDS)
    _pan(play)
    _sail(play, "boat")
    play.move(clouds, {0: (70, 0), SECONDS: (0, 0)}, ease="linear")
    motions.sway(play, "sun", 9, times=3)
    motions.sway(play, ["palm0", "palm1"], 2.5, times=3)
    for index, name in enumerate(ripples):
        motions.bob(play, name, (14, 4), times=4, phase=index * 0.37)
    return rig


def _passenger(pet, index):
    """The pets move up to the bow and leap from it, the first of them farthest."""
    rig = _stage()
    home = scenery.PET_PLACES[index]
    rig.part("shadow", anatomy.art["shadow"].scaled(scenery.PET_SIZE), "camera", home)
    rig.bone("place", "camera")
    puppet = Puppet(rig, {"default": pet}, scenery.PET_SIZE, parent="place").add_layers()
    first_leap = LANDFALL + 0.3
    leap = first_leap + LEAP_GAP * (len(PETS) - 1 - index)
    landing = leap + LEAP_SECONDS

    def place(part):
        time = part * SECONDS
        (x, y), lean = _boat(min(time, leap))
        seat = index - 2 + max(0, min(time, leap) - first_leap) / LEAP_GAP
        start = (x + SEAT_GAP * seat, y + 52 + 3 * seat**2 - SEAT_GAP * seat * math.radians(lean))
        flown = min(1, max(0, (time - leap) / LEAP_SECONDS))
        x, y = (a + (b - a) * flown for a, b in zip(start, home))
        return x, y + 4 * 230 * flown * (1 - flown)

    with puppet.act(ANIMATION, SECONDS) as act:
        _pan(act)
        act.move("place", sampled(place, 0, SECONDS))
        act.scale("place", {leap: SEAT_SCALE, landing: 1})
        act.scale("shadow", {landing - 0.35: 0, landing: 1})
        act.swing("tail", 12, 12)
        _enjoy_the_trip(act, index, leap)
        _leap(act, leap, landing)
        _cheer(act, CHEER - 0.3 + 0.04 * abs(index - 2))
    return rig


def _enjoy_the_trip(act, index, end):
    sighting = 2.2 + 0.08 * (len(PETS) - index)
    act.swing("head", 6 if index % 2 else -6, 2, 0, sighting)
    act.arms({0: 0, 0.3: 30 + 45 * (index % 2), sighting: 20, sighting + 0.3: (80, "backOut"), end - 0.4: 70})
    act.mouth({0: "open" if index % 2 else "smile", sighting: "oh", sighting + 0.5: "laugh"})
    act.blink(0.5 + index * 0.7 % 1.5)
    motions.bounce(act, "pet", 34, sighting + 0.2, 0.6)


def _leap(act, start, end):
    act.scale("pet", {start - 0.25: 1, start - 0.04: (1.12, 0.86), start + 0.12: (0.92, 1.1), end - 0.1: 1,
                      end + 0.08: (1.14, 0.85, "quadOut"), end + 0.26: (0.97, 1.04), end + 0.42: 1})
    act.turn("pet", {start - 0.1: 0, start + 0.25: 16, end - 0.15: -9, end + 0.05: 0})
    act.arms({start - 0.05: -15, start + 0.2: 88, end: 70, end + 0.35: 0})
    act.legs({start: 0, start + 0.3: 30, end: 0})
    act.droop({start: 0, start + 0.25: 0.5, end - 0.1: -0.15, end + 0.12: 0.4, end + 0.4: 0})
    act.eyes({start: "happy", end + 0.2: "open"})
    act.mouth({end + 0.2: "open"})


def _cheer(act, at):
    motions.bounce(act, "pet", 80, at, 0.85)
    act.arms({at: 0, at + 0.12: -16, at + 0.36: (86, "backOut"), at + 0.8: 74})
    act.legs({at + 0.12: 0, at + 0.38: 26, at + 0.62: 0})
    act.swing("armL", 16, 3, at + 0.8, around=74)
    act.arms({at + 1.2: 10}, "R")
    act.eyes({at + 0.1: "happy", at + 1: "open"})
    act.mouth({at + 0.1: "laugh"})


def _foreground():
    rig = _stage()
    rig.part("boat", art["hull"], "camera")
    rig.part("wave", art["bow-wave"], "boat")
    stars = [f"star{index}" for index in range(14)]
    for index, name in enumerate(stars):
        rig.part(name, anatomy.art["love" if index % 3 == 1 else "twinkle"].scaled(1.3), at=(682, 300))
    letters = []
    for picture, place, angle in scenery.title():
        letters.append(f"letter{len(letters)}")
        rig.part(letters[-1], picture, at=place, angle=angle)

    play = rig.animation(ANIMATION, SECONDS)
    _pan(play)
    _sail(play, "boat")
    motions.bob(play, "wave", (10, 2), times=9)
    motions.stagger(motions.pop_in, play, letters, at=CHEER - 0.9, duration=0.4)
    for index, name in enumerate(stars):
        spread = 2 * index / (len(stars) - 1) - 1
        start = CHEER + 0.05 * (index % 3)
        motions.arc(play, name, (380 * spread, 0), (660 * spread, 20), 150 + index * 53 % 110, start, 1.4)
        play.scale(name, {0: 0, 0.2: (1, "backOut"), 1: 1, 1.4: 0}, at=start)
        play.turn(name, {0: 0, 1.4: 140 * spread}, ease="linear", at=start)
    return rig


def write_movie(file, rigs, tune):
    painters = []
    for index, (data, pictures) in enumerate(rigs):
        path = file.with_name(f"layer{index}.json")
        atlas.write_skeleton(path, data, pictures)
        painters.append(SkeletonPainter(path))
    music = file.with_name("tune.mp3")
    write_mp3(music, tune)

    command = ["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "bgr0", "-s", f"{WIDTH}x{HEIGHT}",
               "-r", str(FRAME_RATE), "-i", "-", "-i", music, "-c:v", "libx264", "-preset", "veryfast", "-crf", "20",
               "-pix_fmt", "yuv420p", "-c:a", "aac", "-movflags", "+faststart", file]
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    context = cairo.Context(surface)
    context.set_matrix(cairo.Matrix(yy=-1, y0=HEIGHT))
    with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
        for frame in range(SECONDS * FRAME_RATE):
            for painter in painters:
                painter.draw(context, None, ANIMATION, frame / FRAME_RATE)
            surface.flush()
            encoder.stdin.write(surface.get_data())
    if encoder.returncode:
        raise ContentError("ffmpeg could not encode the movie")


def build(pack):
    # The pets in the middle stand in front.
    passengers = [_passenger(PETS[index], index) for index in (0, 4, 1, 3, 2)]
    rigs = [_backdrop(), *passengers, _foreground()]
    pack.task("movie/137.mp4", write_movie, [rig.export() for rig in rigs], intro_tune(SECONDS))
