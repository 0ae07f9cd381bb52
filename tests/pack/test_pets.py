"""Checks the built pets against what the game's code counts on."""

import subprocess
import sys
import unittest

from support import ROOT

sys.path.insert(0, str(ROOT / "tools"))
from pack import ease, raster  # noqa: E402
from pack.painters import SkeletonPainter, load_picture  # noqa: E402

ASSETS = ROOT / "build/assets"
SKELETONS = ASSETS / "game/skeleton"
PICTURES = SKELETONS / "animal/images/colthes"
PETS = range(1, 6)
ITEMS = {"cap": "hat hat01", "glasses": "glasses", "clothes": "dress01 dress02 dress03 leg01 leg02",
         "shoes": "shoes01 shoes02 shoes03 shoes04"}
WARDROBE = " ".join(ITEMS.values()).split()
OIL = [f"treatment{number:02}" for number in range(1, 5)]
CANVASES = {"dress10": (592, 522), "eye01": (262, 212), "eye02": (262, 212), "paint": (513, 346)}
FILLED_BY_THE_GAME = {*WARDROBE, *OIL, *CANVASES, *"eyeballl eyeballr yanpil yanpir tishiL tishiR paint2 dy".split()}


def setUpModule():
    subprocess.run([sys.executable, ROOT / "tools/pack", "build", "pets"], check=True, capture_output=True)


def skeleton(path):
    return SkeletonPainter(SKELETONS / f"{path}.json")


def attachment(data, pet, slot):
    return next(iter({**data["skins"]["default"], **data["skins"][f"pet{pet:02}"]}[slot].values()))


def alpha(path):
    picture = load_picture(path)
    return raster.pixels(picture)[..., 3]


class PetsTest(unittest.TestCase):
    def test_animations_open_both_eyes_and_leave_the_games_slots_alone(self):
        for pet in PETS:
            for name, animation in skeleton(f"animal/animal{pet:02}").data["animations"].items():
                with self.subTest(pet=pet, animation=name):
                    self.assertEqual(FILLED_BY_THE_GAME & set(animation["slots"]), set())
                    for liner, lid in (("eye01", "yanpil"), ("eye02", "yanpir")):
                        events = [event for event in animation["events"] if event["name"] == liner]
                        self.assertEqual((events[0]["time"], events[0]["string"]), (0, "1"))
                        for frame in {event["string"] for event in events}:
                            self.assertTrue((PICTURES / lid / f"clothes{pet:02}_{frame}_{lid}.png").exists())
                            self.assertTrue((PICTURES / liner / f"clothes{7 * pet:02}_{frame}_{liner}.png").exists())

    def test_pictures_have_the_size_of_their_slot_and_are_not_cut_off(self):
        data = skeleton("animal/animal01").data
        for folder in PICTURES.iterdir():
            box = attachment(data, 1, folder.name)
            size = (box["width"], box["height"])
            if folder.name in CANVASES:
                self.assertEqual((size, box["scaleX"]), (CANVASES[folder.name], 0.62))
            for file in folder.iterdir():
                with self.subTest(file.name):
                    ink = alpha(file)
                    if file.stem.endswith("000"):
                        self.assertFalse(ink.any())
                        continue
                    self.assertEqual(ink.shape[::-1], size)
                    self.assertLess(max(edge.max() for edge in (ink[0], ink[-1], ink[:, 0], ink[:, -1])), 128)

    def test_the_sixty_items_all_differ_and_can_be_worn(self):
        icons = set()
        for pet in PETS:
            for choice in (1, 2, 3):
                number = 3 * (pet - 1) + choice
                for kind, slots in ITEMS.items():
                    icons.add((ASSETS / f"game/P021_dress/icon/{pet:02}/{kind}/{choice:03}.png").read_bytes())
                    files = [PICTURES / slot / f"clothes{number:02}_{slot}.png" for slot in slots.split()]
                    self.assertTrue(any(file.exists() for file in files), files[0])
        self.assertEqual(len(icons), 60)

    def test_loops_end_as_they_begin(self):
        loops = {"animal/animal03": ("pet03", "aniIdle01 aniJump02 aniFailing"),
                 "P003/petcemian/pet03": ("pifu", "aniRun aniDash aniHurtrun aniDown"),
                 "P006/pet_d/pet_d": ("pet03", "aniSwim")}
        for path, (skin, names) in loops.items():
            painter = skeleton(path)
            for name in names.split():
                def places(time):
                    return [matrix.transform_point(*box[:2])
                            for matrix, _, box, color, _ in painter.pose(skin, name, time) if color[3] > 1]

                pairs = zip(places(0), places(painter.data["animations"][name]["duration"]), strict=True)
                with self.subTest(name):
                    self.assertLess(max(abs(complex(*first) - complex(*last)) for first, last in pairs), 0.5)

    def test_a_racers_jump_clears_an_obstacle(self):
        data = skeleton("P003/petcemian/pet01").data
        carrier = next(bone["parent"] for bone in data["bones"] if bone["name"] == "clb")
        track = data["animations"]["aniJump"]["bones"][carrier]["move"]
        keys = [(key["time"], (key["y"],), key["ease"]) for key in track]
        self.assertGreater(min(ease.value_at(keys, step / 100)[0] for step in range(20, 75)), 75)

    def test_the_swimmer_lies_round_its_origin(self):
        painter = skeleton("P006/pet_d/pet_d")
        for pet in PETS:
            xs, ys = zip(*painter.corners(f"animal{pet:02}", None, 0))
            with self.subTest(pet=pet):
                self.assertLess(abs(complex(min(xs) + max(xs), min(ys) + max(ys))) / 2, 25)
