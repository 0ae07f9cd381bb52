"""The hood that makes hairstyles, and the wheel and the brush that dye them."""

from pack import *
from pack import motions

from content.common import particles
from content.pets.anatomy import grooming
from content.pets.skeletons import SHARED_HAIR

from .palette import AWAY, DYES, FOLDER, HAIR_KEYS, HAIRSTYLES, dye_color

art = Sheet("tools.svg")

STYLE = f"{FOLDER}/hairstyle"
COLOR = f"{FOLDER}/haircolor"
FIRST_SHARED_HAIR = 6


def _key(number):
    sign, paint = HAIR_KEYS[number - 1]
    return art["key"].swap(sign=f"sign-{sign}").paint(paint)


def _poster():
    """Which two keys give which hairstyle."""
    rows = []
    for row, ((first, second), style) in enumerate(HAIRSTYLES.items()):
        hair = grooming[f"hair-{SHARED_HAIR[style - FIRST_SHARED_HAIR]}"].paint("sky" if style <= 8 else "candy")
        rows.append(stack(_key(first).scaled(0.38).moved(-78, 0), _key(second).scaled(0.38).moved(-33, 0),
                          art["gives"].moved(2, 0), hair.fitted(84, 66).moved(56, 0)).moved(0, 77 * row - 192))
    return stack(art["poster"], *rows)


def styling(pack, pet_x):
    keys = []
    for number in range(1, len(HAIR_KEYS) + 1):
        file = pack.picture(f"{STYLE}/button/button_{number:02}.png", _key(number))
        lit = _key(number).change("cap", transform="translate(0 8)").recolor({"#FFF": "#FFF3A6"})
        pack.picture(f"{STYLE}/button/button_{number:02}_0.png",
                     stack(art["key-halo"], lit.scaled(0.92)).boxed(-90, -88, 180, 180))
        keys.append(Sprite(f"button_{number:02}", file, at=(62 if number % 2 == 0 else -62, 64 if number < 3 else -62)))

    pack.picture(f"{STYLE}/light_00.png", art["hood-light"].paint("sun"))
    light = pack.picture(f"{STYLE}/light_01.png", art["hood-light"].hide("aura").paint("coral"))
    steam = pack.particles("particles/hood_steam.plist", [particles.art["bubble"], *particles.MAGIC], count=60,
                           duration=1.4, life=(0.5, 0.8), x=(-170, 170), angle=(215, 325), speed=(80, 240),
                           gravity=(0, 260), size=(26, 56), spin=(-120, 120))
    pack.particles("particles/hairchange.plist", particles.GOLD + particles.HEARTS, **particles.burst(280, 36, 48))
    return [
        Sprite("tips", pack.picture(f"{STYLE}/poster.png", _poster()), at=(306, 330), anchor=ORIGIN),
        Panel("hairstyleUI", Sprite("console", pack.picture(f"{STYLE}/console.png", art["console"]), anchor=ORIGIN),
              keys, size=(0, 0), at=(1036, 370)),
        Panel("hoodLayer", Emitter("Particle_pos", steam, at=(0, -16)),
              Sprite("hood", pack.picture(f"{STYLE}/hood.png", art["hood"].scaled(1.08)), anchor=ORIGIN),
              Sprite("light", light, at=(0, 130)), size=(0, 0), at=(pet_x, 450)),
    ]


def _wheel():
    # Turned to the middle of sector s, the wheel shows that sector's dye under the pointer at its top.
    sectors = [art["sector"].change("sector", fill=dye_color((sector + 8) % 12 + 1)).turned(15 - 30 * sector)
               for sector in range(1, len(DYES) + 1)]
    return stack(art["wheel-rim"], *sectors, art["wheel-hub"]).sized(316, 316)


def dyeing(pack):
    brushes = [pack.picture(f"{COLOR}/colorbrush/{number}.png",
                            art["dye-brush"].change("bristles", fill=dye_color(number)))
               for number in range(1, len(DYES) + 1)]
    return [
        Panel("colorUI", Sprite("stand", pack.picture(f"{COLOR}/stand.png", art["wheel-stand"]), anchor=ORIGIN),
              Sprite("color", pack.picture(f"{COLOR}/wheel.png", _wheel())),
              Sprite("pointer", pack.picture(f"{COLOR}/pointer.png", art["pointer"]), anchor=ORIGIN),
              size=(0, 0), at=(1028, 390)),
        tool("brush", brushes[0], at=(330, 230)),
    ]


def tool(name, file, at):
    """Something to paint with, drawn from its tip: the paint lands at "shot", and the finger holds it at "offset"."""
    tip = (-56, 100)
    return Panel(name, Sprite("items", file, at=tip, anchor=ORIGIN), Sprite("shot", at=tip),
                 Sprite("offset", at=(-8, 12)), size=(0, 0), at=at)


def animate(layout):
    enter = layout.animation("hairstyleIn", 0.6, at_load=True)
    motions.slide_in(enter, "hairstyleUI", (AWAY, 0))
    motions.slide_in(enter, "tips", (-AWAY, 0), at=0.1)
    layout.animation("hoodIn", 0.7).move("hoodLayer", {0: (0, 380), 0.7: (0, 0, "bounceOut")})
    motions.slide_out(layout.animation("hoodOut", 0.6), "hoodLayer", (0, 380), duration=0.6)
    leave = layout.animation("hairstyleOut", 0.5)
    motions.slide_out(leave, "hairstyleUI", (AWAY, 0))
    motions.slide_out(leave, "tips", (-AWAY, 0), at=0.1)

    color = layout.animation("colorIn", 0.65, at_load=True)
    motions.slide_in(color, "colorUI", (AWAY, 0))
    motions.slide_in(color, "brush", (0, -380), at=0.15)
