"""The two loading screens: the drive to a mini-game, and the crab that plays ball on the way back."""

from content.launch.scenery import art as island
from content.pets import portraits
from content.pets.puppet import Puppet
from content.pets.species import PETS
from pack import AS_DRAWN, ORIGIN, Group, Layout, Rig, Sheet, Skeleton, Sprite, blank, motions, stack

art = Sheet("beach.svg")
FOLDER = "game/loading"
POSTER = (352, 320)  # in the proportions of the bath game's poster
# The paint and the emblem of each mini-game's sign
SIGNS = (
    ("candy", art["brush"].turned(24)),
    ("sky", art["bathtub"]),
    ("mango", art["surfboard"].turned(28)),
    ("grape", stack(art["snail-shell"].paint("sky").moved(-36, 30), art["starfish"].paint("mango").moved(44, 34),
                    art["scallop"].paint("candy").moved(0, -34))),
    ("coral", art["iced-drink"]),
    ("lagoon", art["oyster"]),
)
BALL_RADIUS = 58


def _car():
    rig = Rig()
    rig.part("puff", art["puff"], at=(-230, 46))
    rig.bone("chassis")
    rig.slot("seat", "chassis", art["car-back"], in_place=True)
    puppet = Puppet(rig, {f"pet{pet.number:02}": pet for pet in PETS}, size=0.86, parent="chassis", at=(-10, 62))
    puppet.add_layers(turn=1)
    rig.slot("coachwork", "chassis", art["car-body"], in_place=True)
    for name, x in (("rear", -122), ("front", 124)):
        rig.part(name, art["wheel"], at=(x, 42))

    with puppet.act("aniDrive", 1.6, loop=True) as act:
        motions.bob(act, "chassis", (0, 4), times=4)
        motions.spin(act, ["rear", "front"], turns=2)
        act.move("puff", {0: (0, 0), 1.6: (-110, 36, "quadOut")}).scale("puff", {0: 0.3, 1.6: (1.6, "quadOut")})
        act.fade("puff", {0: 1, 1.6: 0})
        act.arms({0: 60, 0.4: 95, 0.8: 60, 1.2: 95, 1.6: 60}, "L")
        act.arms({0: 55}, "R")
        act.mouth({0: "laugh"})
        act.blink(1.1)
    return rig


def _sign(number, board, badge):
    rig = Rig()
    rig.slot("board", "root", in_place=True)
    rig.bone("poster", at=(0, 278))
    rig.slot("pic", "poster")
    rig.bone("emblem", at=(214, 436))
    rig.slot("badge", "emblem")
    rig.skin(f"skin{number:02}", {"board": board, "pic": blank(*POSTER), "badge": badge})
    beckon = rig.animation("aniBeckon", 1.6)
    motions.pulse(beckon, "emblem", amount=0.06, times=2)
    motions.sway(beckon, "emblem", angle=6)
    return rig


def _poster():
    """What the sign shows until the child has made a poster."""
    width, height = POSTER
    friends = [portraits.head(pet, face).fitted(140, 140).moved(x, y) for pet, face, x, y in (
        (2, "glad", -68, -40), (4, "wink", 68, -40), (1, "laugh", -110, 74), (5, "happy", 110, 74), (3, "laugh", 0, 66))]
    beach = art["shore"].moved(-682, -384).scaled(0.44)
    return stack(beach, *friends).boxed(-width / 2, -height / 2, width, height)


def _scenery(files, backdrop):
    return [Sprite("shore", files[backdrop], at=AS_DRAWN),
            Sprite("sun", files["sun"], at=(270, 660)),
            [Sprite(f"cloud{number}", files["cloud"], at=place, scale=scale) for number, (place, scale)
             in enumerate([((-60, 600), 0.9), ((540, 640), 1), ((1130, 690), 0.7), ((1400, 560), 1)], 1)],
            Sprite("palm1", files["palm"], at=(120, 212), anchor=ORIGIN, scale=(-1, 1)),
            Sprite("palm2", files["palm"], at=(1290, 206), anchor=ORIGIN)]


def _drive(pack, files):
    layout = Layout(
        _scenery(files, "road"),
        # The loading screen puts the game's own sign in the place of this empty one, so that only that board is
        # loaded.
        Skeleton("sign", pack.rig("game/skeleton/loading/sign", _sign(1, blank(1, 1), blank(1, 1))), skin="skin01",
                 animation="aniBeckon", at=(870, 196)),
        Skeleton("role", pack.rig("game/skeleton/loading/car", _car()), skin="pet01", animation="aniDrive",
                 at=(450, 66)))
    run = layout.animation("carRun", 2.4, end=True, at_load=True)
    run.move("role", {0: (-900, 0), 1.9: (0, 0, "sineOut")}).turn("role", {1.5: 0, 1.9: 2, 2.2: -1, 2.4: 0})
    run.event(0.05, "P033:loading1")
    return layout


def _crab_at_play(files):
    def limb(name, file, x, y):
        return Sprite(name, files[file], at=(x, y), anchor=ORIGIN, scale=(1 if x > 0 else -1, 1))

    layout = Layout(
        _scenery(files, "beach"),
        Sprite("castle", files["castle"], at=(1060, 170), anchor=ORIGIN),
        Sprite("starfish", files["starfish"], at=(270, 110), angle=-16),
        Sprite("scallop", files["scallop"], at=(980, 66), angle=14),
        Group("player",
              Sprite("shadow", files["shadow"]),
              Group("crab",
                    limb("legsL", "legs", -84, 62), limb("legsR", "legs", 84, 62),
                    limb("clawL", "claw", -88, 104), limb("clawR", "claw", 88, 104),
                    Sprite("body", files["crab"], at=(0, 90), anchor=ORIGIN)),
              Sprite("ball", files["ball"], at=(0, 216 + BALL_RADIUS)),
              at=(660, 120)))

    # Each begins and ends with the ball on the crab's head, so that they can follow in any order.
    def toss(animation, start, end, height, at, duration):
        motions.arc(animation, "ball", start, end, height=height, at=at, duration=duration)

    headers = layout.animation("crabscore01", 1.6, end=True)
    for at, height in ((0, 150), (0.7, 260)):
        toss(headers, (0, 0), (0, 0), height, at, 0.7 if at == 0 else 0.9)
        motions.squash(headers, "crab", at=at)
    motions.spin(headers, "ball")

    juggle = layout.animation("crabscore02", 2, end=True)
    left, right = (-150, -6), (150, -6)
    toss(juggle, (0, 0), left, 90, 0, 0.5)
    toss(juggle, left, right, 240, 0.5, 0.9)
    toss(juggle, right, (0, 0), 120, 1.4, 0.6)
    juggle.turn("clawL", {0.4: 0, 0.52: -12, 0.66: 14, 0.9: 0}).turn("clawR", {1.3: 0, 1.42: 12, 1.56: -14, 1.8: 0})

    scuttle = layout.animation("crabscore03", 2.4, end=True)
    scuttle.move("player", {0: (0, 0), 0.6: (-170, 0), 1.8: (150, 0), 2.4: (0, 0)})
    motions.spin(scuttle, "ball", turns=2)
    motions.sway(scuttle, ["legsL", "legsR"], angle=16, times=8)
    motions.sway(scuttle, ["clawL", "clawR"], angle=10, times=3)
    return layout


def build(pack):
    pictures = {
        "beach": art["shore"],
        "road": art["shore"].show("road"),
        "pic": _poster(),
        "sun": island["sunshine"],
        "cloud": island["cloud"],
        "palm": island["palm"].scaled(1.3),
        "castle": art["sandcastle"],
        "starfish": art["starfish"].paint("mango").scaled(0.8),
        "scallop": art["scallop"].paint("candy").scaled(0.6),
        "shadow": art["ground-shadow"],
        "crab": art["crab-body"],
        "claw": art["crab-claw"],
        "legs": art["crab-legs"],
        "ball": art["beach-ball"],
    }
    files = {name: pack.picture(f"{FOLDER}/{name}.png", picture) for name, picture in pictures.items()}
    for number, (paint, emblem) in enumerate(SIGNS, 1):
        pack.rig(f"game/skeleton/loading/sign{number:02}",
                 _sign(number, art["billboard"].recolor(lagoon=paint),
                       stack(art["badge"].recolor(lagoon=paint), emblem.fitted(146, 146))))
    pack.layout("game/json/P033_loading01.json", _drive(pack, files))
    pack.layout("game/json/P034_loading02.json", _crab_at_play(files))
