"""Fat, glossy digits for any screen: the countdown and the number font are made of them."""

from pack import Sheet

art = Sheet("digits.svg")
SIGNS = {"+": "plus", "-": "minus", "x": "times", "/": "slash", ":": "colon"}
HALF_HEIGHT = 68
COUNTDOWN = {"3": "coral", "2": "mango", "1": "sun", "go": "leaf"}


def glyph(character, paint="sun"):
    """A digit, a sign or "go", about 150 high, round its centre."""
    name = SIGNS.get(character, character)
    picture = art["glyph"].swap(stroke=f"line-{name}").recolor(sun=paint)
    return picture.swap(gleam=f"shine-{name}") if f"shine-{name}" in art else picture.hide("gleam")


def build(pack):
    pack.pictures("game/P003_surf/counter",
                  {name: glyph(name, paint).scaled(1.8).centered() for name, paint in COUNTDOWN.items()})
    glyphs = {each: glyph(each).hide("gleam").moved(0, -HALF_HEIGHT).scaled(0.42) for each in [*"0123456789", *SIGNS]}
    pack.bitmap_font("fonts/num.fnt", glyphs, spacing=-5)
