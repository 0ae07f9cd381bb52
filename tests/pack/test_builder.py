import shutil

from support import SHEET, PackTest

PICTURES = "pack.pictures('a', {name: art[name] for name in ('slab', 'wall', 'toy')})"


class BuilderTest(PackTest):
    def test_rebuilds_only_what_an_edit_reaches(self):
        self.declare(PICTURES)
        self.assertEqual(self.build(), (3, 3))
        self.assertEqual(self.build(), (0, 0))

        self.write("screen/art.svg", SHEET.replace("#0000FF", "#00FF00"))
        self.assertEqual(self.build(), (1, 1))
        self.assertEqual(self.pixel("a/wall.png", 4, 4), "#00FF00")

        css = (self.checkout / "content/kit.css").read_text()
        self.write("kit.css", css.replace("#275CA8", "#000000"))  # The outline of a paint that none of them uses.
        self.assertEqual(self.build(), (0, 0))
        self.write("kit.css", css.replace("#A32F45", "#000000"))
        self.assertEqual(self.build(), (1, 1))

        (self.assets / "a/slab.png").unlink()
        self.assertEqual(self.build(), (1, 0))

    def test_a_task_follows_its_code_its_imports_and_its_files_but_not_the_checkout(self):
        self.write("screen/words.py", "WORD = 'one'")
        self.write("screen/input.txt", "a")
        self.declare("pack.task('out.txt', join, pack.folder / 'input.txt')", head=(
            "from .words import WORD\n"
            "def join(file, source):\n"
            "    file.with_name('scratch.wav').write_text('')\n"
            "    file.write_text(WORD + source.read_text())\n"))
        self.build()
        self.assertEqual(self.files(), ["out.txt"])
        for path, text, expected in (("words.py", "WORD = 'two'", "twoa"), ("input.txt", "b", "twob")):
            self.write(f"screen/{path}", text)
            self.build()
            self.assertEqual((self.assets / "out.txt").read_text(), expected)

        self.declare(PICTURES, "screen/pictures.py")
        self.build()
        shutil.copytree(self.checkout / "content", self.home / "second/content")
        self.checkout = self.home / "second"
        self.assertEqual(self.build(), (4, 0))

    def test_removes_stale_files_and_leaves_other_folders_alone(self):
        self.declare(PICTURES)
        self.declare("pack.write('b/note.txt', 'old')", "other/main.py")
        self.build()
        self.declare("pack.picture('a/wall.png', art['wall'])")
        self.declare("raise ValueError", "other/main.py")
        self.build("screen")
        self.assertEqual(self.files(), ["a/wall.png", "b/note.txt"])

        shutil.rmtree(self.checkout / "content/other")
        self.build()
        self.assertEqual([path.name for path in self.assets.iterdir()], ["a"])

    def test_faults_fail_every_build_and_name_their_source(self):
        self.declare("pack.write('good.txt', 'fine')", "other/main.py")
        cases = {
            "art['slap']": 'content/screen/main.py:4: screen/art.svg: unknown id "slap" (is it "slab"?)',
            "pack.picture('x.png', art['void'])": "content/screen/main.py: x.png: screen/art.svg#void is empty",
            "pack.picture('x.png', art['dangling'])": 'x.png: screen/art.svg: unknown id "gone"',
            "pack.picture('x.png', art['toy'].hide('hat'))": 'screen/art.svg#toy has no id or class "hat"',
            "Layout().animation('in', 1).move('ghost', {0: (0, 0)})": 'main.py:4: unknown node "ghost"',
            "Rig().animation('in', 1).turn('tail', {0: 0})": 'main.py:4: unknown bone "tail"',
            "Layout(Group('a')).animation('in', 1).turn('a', {2: 0})": 'a key at 2 s lies outside "in"',
            "pack.layout('x.json', Layout(Sprite('a', 'no.png')))": "x.json shows no.png, which nothing builds",
            "pack.write('good.txt', '')": "good.txt is built by",
            "pack.write('../x', '')": "no plain path",
            "pack.task('x', lambda file: None)": "top level",
        }
        for body, message in cases.items():
            with self.subTest(body):
                self.declare(body)
                for _ in range(2):
                    result = self.run_pack("build")
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(message, result.stderr)
                self.assertIn("good.txt", self.files())
        self.declare("pass")
        self.build()
        self.assertEqual((self.assets / "good.txt").read_text(), "fine")
