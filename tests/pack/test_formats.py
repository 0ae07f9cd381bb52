import plistlib
import re

from support import PackTest

PNG_COLOR_TYPE, RGB, RGBA = 25, 2, 6
SINE_IN_OUT, BACK_OUT = 3, 26


class FormatTest(PackTest):
    def test_pictures_are_trimmed_and_varied(self):
        self.declare("""
            pack.pictures('p', {
                'slab': art['slab'], 'centered': art['slab'].centered(0), 'wall': art['wall'], 'toy': art['toy'],
                'sky': art['toy'].recolor(coral='sky'), 'bow': art['toy'].show('bow'), 'prize': art['prize'],
                'swapped': art['toy'].swap(bow='slab'), 'stack': stack(art['wall'], art['slab'].moved(-6, 30))})
            pack.picture('p/photo.jpg', art['wall'])""")
        self.build()
        sizes = {"slab": (42, 22), "centered": (100, 60), "wall": (8, 8), "toy": (50, 50), "bow": (80, 50),
                 "swapped": (80, 60), "stack": (8, 8)}
        self.assertEqual({name: self.size(f"p/{name}.png") for name in sizes}, sizes)
        self.assertEqual([self.pixel(f"p/{name}.png", 25, 3) for name in ("toy", "sky")], ["#A32F45", "#275CA8"])
        self.assertEqual([self.pixel("p/stack.png", x, 4) for x in (2, 6)], ["#0000FF", "#FF0000"])
        self.assertEqual(self.pixel("p/prize.png", 52, 52), "#FFF3A6")
        self.assertEqual([(self.assets / f"p/{name}.png").read_bytes()[PNG_COLOR_TYPE] for name in ("wall", "slab")],
                         [RGB, RGBA])
        self.assertEqual((self.assets / "p/photo.jpg").read_bytes()[:2], b"\xff\xd8")

    def test_a_rig_keeps_its_drawings_in_place_and_its_poses_apart(self):
        self.declare("""
            rig = Rig()
            rig.part('arm', art['slab'], at=(5, 0), angle=90)
            rig.part('hand', art['slab'], parent='arm', pivot=(5, -100))
            rig.slot('hat', 'arm')
            rig.skin('blue', {'hat': {'up': art['wall'], 'down': art['toy']}})
            rig.animation('wave', 1).turn('arm', {0.2: 0, 1: (30, 'backOut')}).picture('hat', {0.5: 'down'})
            rig.animation('rest', 2).event(1, 'eye', 1)
            pack.rig('r/pet', rig)""")
        self.build()
        data = self.json("r/pet.json")
        place = lambda each: [round(each[key], 2) for key in ("x", "y", "rotation")]
        attachments = data["skins"]["default"]
        self.assertEqual(place(attachments["arm"]["arm"]), [30, 20, 0])
        self.assertEqual(place(data["bones"][2]), [-100, 0, 0])
        self.assertEqual(place(attachments["hand"]["hand"]), [80, 25, 90])
        self.assertEqual(attachments["arm"]["arm"]["region"], attachments["hand"]["hand"]["region"])

        wave, rest = data["animations"]["wave"], data["animations"]["rest"]
        self.assertEqual([tuple(key.values()) for key in wave["bones"]["arm"]["turn"]],
                         [(0, 0, -1), (0.2, 0, BACK_OUT), (1, -30, -1)])
        self.assertEqual(rest["bones"]["arm"]["turn"], [{"time": 0, "angle": 0, "ease": -1}])
        self.assertEqual(rest["slots"]["hat"]["attachment"], [{"time": 0, "name": "up"}])
        self.assertEqual(rest["events"], [{"time": 1, "name": "eye", "string": "1"}])

    def test_an_atlas_overflows_onto_further_pages(self):
        self.declare("""
            rig = Rig()
            for n in range(1, 8):
                rig.part(f'p{n}', art['wall'].recolor({'#0000FF': f'#00000{n}'}).scaled(110 + n))
            pack.rig('big', rig)""")
        self.build()
        self.assertEqual(self.files(), ["big-2.png", "big.atlas", "big.json", "big.png"])
        pages = (self.assets / "big.atlas").read_text().split("\nbig")
        self.assertEqual(pages[0], "")
        corners = [(n, self.pixel("big" + page.split()[0], int(x) + dx, int(y) + dx))
                   for page in pages[1:]
                   for n, x, y, side in re.findall(r"/p(\d)\n.*\n  xy: (\d+), (\d+)\n  size: (\d+)", page)
                   for dx in (0, int(side) - 1)]
        self.assertEqual(sorted(corners), [(str(n), f"#00000{n}") for n in range(1, 8) for _ in range(2)])

    def test_an_atlas_holds_only_the_ink_and_says_where_it_lay(self):
        self.declare("""
            rig = Rig()
            rig.part('coat', art['slab'].boxed(0, -40, 100, 60))
            rig.part('wall', art['wall'])
            pack.rig('margins', rig)""")
        self.build()
        atlas = (self.assets / "margins.atlas").read_text()
        coat = re.search(r"/coat\n.*\n  xy: (\d+), (\d+)\n  size: (.*)\n  orig: (.*)\n  offset: (.*)\n", atlas)
        self.assertEqual(coat.groups()[2:], ("42, 22", "100, 60", "9, 29"))
        x, y = int(coat[1]), int(coat[2])
        self.assertEqual([self.pixel("margins.png", x + dx, y + dy) for dx, dy in ((1, 1), (40, 20), (0, 0))],
                         ["#FF0000", "#FF0000", "#000000"])
        self.assertIn("size: 8, 8\n  orig: 8, 8\n  offset: 0, 0", atlas)

    def test_animations_become_ranges_of_one_timeline(self):
        self.declare("""
            slab = pack.picture('slab.png', art['slab'])
            layout = Layout(Panel('bar', Sprite('icon', slab, at=(0.29, 1), scale=2), at=(100, 50), fill='#00FF00'),
                            Sprite('drawn', slab, at=AS_DRAWN))
            layout.animation('in', 0.5, end=True, at_load=True).move('bar', {0: (0, -200), 0.25: (0, 0)})
            layout.animation('pop', 1).scale('bar/icon', {0.5: 0, 1: (1, 'backOut')})
            pack.layout('x.json', layout)""")
        self.build()
        body = self.json("x.json")["Content"]["Content"]
        bar, drawn = body["ObjectData"]["Children"]
        icon = bar["Children"][0]
        self.assertEqual([tuple(each.values()) for each in body["AnimationList"]], [("in", 0, 30), ("pop", 35, 95)])
        self.assertEqual(bar["Position"], {"X": 100, "Y": -150})
        self.assertEqual(drawn["Position"], {"X": 30, "Y": 788})
        self.assertEqual(int(icon["Position"]["X"] * 100), 29)

        def track(node, name, key):
            frames, = (each["Frames"] for each in body["Animation"]["Timelines"]
                       if (each["ActionTag"], each["Property"]) == (node["ActionTag"], name))
            return [(each["FrameIndex"], each[key], each["Tween"] and each["EasingData"]["Type"]) for each in frames]

        self.assertEqual(track(bar, "Position", "Y"), [(0, -150, SINE_IN_OUT), (15, 50, False), (30, 50, False)])
        self.assertEqual(track(bar, "FrameEvent", "Value"), [(30, "Aniend", False)])
        self.assertEqual(track(icon, "Scale", "X"), [(0, 2, False), (35, 0, False), (65, 0, BACK_OUT), (95, 2, False)])

        # At load the bar covers the screen up to y 618; when it has come in, it begins at y 50.
        for options, colors in (([], (False, True)), (["-a", "in", "-t", "0.5"], (True, False))):
            result = self.run_pack("preview", "screen", "x", *options, "-o", self.assets / "view.png")
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(tuple(self.pixel("view.png", 600, y) == "#00FF00" for y in (100, 750)), colors)

    def test_particles_curves_and_bitmap_fonts(self):
        self.declare("""
            pack.particles('pop.plist', [art['slab'], art['toy']], count=10, duration=0.5, speed=(100, 300))
            pack.curves('line.plist', [(0, 0), (30, 60), (60, 0)], [((1, 2), (3, 4), (5, 6)), (7, 8)])
            pack.bitmap_font('n.fnt', {'-': art['slab'], '0': art['toy']}, spacing=3)""")
        self.build()
        particles, curves = (plistlib.loads((self.assets / name).read_bytes()) for name in ("pop.plist", "line.plist"))
        self.assertEqual([particles[key] for key in ("pictureCount", "emissionRate", "speed", "speedVariance")],
                         [2, 20, 200, 100])
        self.assertEqual(self.size(particles["texture"]), (128, 64))
        self.assertEqual(self.pixel("pop.png", 32, 32), "#FF0000")
        self.assertEqual(curves["curves"], ["0,1,2", "3,4"])
        self.assertEqual(curves["points"][1:4:2], ["{30,60}|{20,60}|{40,60}", "{1,2}|{3,4}|{5,6}"])
        font = (self.assets / "n.fnt").read_text()
        self.assertIn("lineHeight=56 base=31", font)
        self.assertRegex(font, r"id=48 .* width=50 height=50 xoffset=0 yoffset=6 xadvance=53")
