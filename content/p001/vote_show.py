"""The stage of the vote, and the jury."""

from pack import *
from pack import motions
from pack.plists import FOREVER

from content.common import particles
from content.pets import portraits
from content.pets.species import PETS

from .palette import FOLDER

art = Sheet("show.svg")
rooms = Sheet("rooms.svg")

BAR = (600, 48)
SIDES = {"player_01": (470, -1), "player_02": (893, 1)}
VOTE_BUTTONS = ["button01", "button02"]
JUDGES_X = (370, 681, 993)
ROUNDS = 5


def _bar(pack):
    pack.picture(f"{FOLDER}/UI/bar_rate2.png", art["bar-fill"].paint("candy-box"))
    track = pack.picture(f"{FOLDER}/UI/bar_rate1.png", stack(art["bar-frame"], art["bar-fill"].paint("sky-box")))
    glitter = pack.particles("particles/vote_glitter.plist", [art["sparkle"]], count=12, duration=FOREVER,
                             life=(0.6, 1), x=(-130, 130), y=(-12, 12), speed=(0, 10), size=(10, 22), fade_in=0.3)
    width, middle = BAR[0], BAR[1] / 2
    return Panel("bar", Sprite("track", track, at=(width / 2, middle), anchor=ORIGIN),
                 Panel("Panel_1", Emitter("Particle_l", glitter, at=(width / 4, middle)), size=BAR),
                 Emitter("Particle_r", glitter, at=(width * 3 / 4, middle)),
                 Sprite("arrow", pack.picture(f"{FOLDER}/UI/arrow.png", art["star"].scaled(0.8)),
                        at=(width / 2, middle)),
                 Text("Text_01", "50%", at=(-62, middle), font_size=40, outline=("#AB3A72", 4)),
                 Text("Text_02", "50%", at=(width + 62, middle), font_size=40, outline=("#275CA8", 4)),
                 size=BAR, at=((WIDTH - width) / 2, 26))


def stage(pack):
    vote = pack.picture(f"{FOLDER}/UI/button_vote_normal.png", art["vote"].paint("leaf"))
    pack.picture(f"{FOLDER}/UI/button_vote_click.png", art["vote"].paint("sun").change("liking", fill="#FF5F6D"))
    waiting = pack.picture(f"{FOLDER}/vote_wait_s.png", art["star-empty"].scaled(0.55).sized(68, 68))
    pack.picture(f"{FOLDER}/vote_finish_s.png", art["star"].scaled(0.62).sized(68, 68))
    pack.particles("particles/light_on.plist", particles.GOLD, **particles.burst(110, 16, 36))
    pack.particles("particles/tapbutton.plist", particles.HEARTS, **particles.burst(170, 16, 44, gravity=(0, 260)))
    return [
        Sprite("bgLayer03", pack.picture(f"{FOLDER}/bg/stage.png", rooms["stage"]), at=CENTER),
        Panel("playerLayer", [Panel(name, size=(0, 0), at=(x, 160), scale=0.85) for name, (x, _) in SIDES.items()]),
        Panel("rate_UI", _bar(pack),
              [Sprite(name, vote, at=(x + side * 218, 200)) for name, (x, side) in zip(VOTE_BUTTONS, SIDES.values())]),
        Panel("progressLayer", Sprite("board", pack.picture(f"{FOLDER}/UI/rounds.png", art["rounds"]), anchor=ORIGIN),
              [Sprite(f"light_{number:02}", waiting, at=(74 * (number - 3), 0)) for number in range(1, ROUNDS + 1)],
              size=(0, 0), at=(WIDTH / 2, 718)),
    ]


def _thought_bubble(pack):
    rig = Rig()
    rig.part("small", art["thought-dot"].scaled(0.65), at=(-78, -132))
    rig.part("large", art["thought-dot"], at=(-66, -102))
    rig.part("cloud", art["thought"])
    motions.stagger(motions.pop_in, rig.animation("aniIn", 0.55), ["small", "large", "cloud"], gap=0.12)
    idle = rig.animation("aniIdle", 2)
    motions.pulse(idle, "cloud", 0.025)
    motions.bob(idle, ["small", "large"], (0, 3))
    return pack.rig("game/skeleton/P001/idea/idea", rig)


def jury(pack):
    heads = [pack.picture(f"{FOLDER}/head/{pet.number:03}.png", portraits.head(pet).fitted(150, 140).sized(150, 140))
             for pet in PETS]
    dark = art["lamp"].hide("aura").swap(filament="dark-star")
    lamps = {}
    for size, scale in (("small", 0.82), ("big", 1.05)):
        pack.picture(f"{FOLDER}/rate/{size}Light_on.png", art["lamp"].scaled(scale))
        lamps[size] = pack.picture(f"{FOLDER}/rate/{size}Light_off.png", dark.scaled(scale))
    buzzer = pack.picture(f"{FOLDER}/rate/key000.png", art["buzzer"].paint("coral"))
    pack.picture(f"{FOLDER}/rate/key001.png", art["buzzer"].paint("leaf").change("dome", transform="scale(1 .5)"))
    pack.particles("particles/bubble.plist", [particles.art["bubble"], *particles.MAGIC[:2]],
                   **particles.burst(170, 18, 40))
    bubble = _thought_bubble(pack)
    judges = list(enumerate(JUDGES_X, 1))
    return [
        Sprite("bg_04", pack.picture(f"{FOLDER}/bg/jury.png", rooms["jury"]), at=CENTER),
        Panel("lightLayer",
              [[Sprite(f"button_{number:02}", buzzer, at=(x + 108, 238)),
                Sprite(f"Light_{number:02}", lamps["big" if number == 2 else "small"], at=(x, 114))]
               for number, x in judges]),
        Panel("popupLayer", [Skeleton(f"idea_{number:02}", bubble, Sprite(f"{number:02}", heads[0]), at=(x + 40, 590))
                             for number, x in judges]),
    ]


def animate(layout):
    motions.slide_in(layout.animation("barIn", 0.6, at_load=True), "progressLayer", (0, 140), duration=0.6)

    # The last three play in every round, and so undo what the round before has done to their nodes.
    enter = layout.animation("playerIn", 1.2, at_load=True)
    for name, (_, side) in SIDES.items():
        motions.arc(enter, name, (side * 720, 0), height=150, duration=0.8)
        motions.squash(enter, name, at=0.8)
    motions.slide_in(layout.animation("rate_barIn", 0.4, at_load=True), "bar", (0, -300), duration=0.4)
    buttons = layout.animation("rateuiIn", 0.35, at_load=True)
    motions.fade_in(buttons, VOTE_BUTTONS)
    motions.pop_in(buttons, VOTE_BUTTONS)
