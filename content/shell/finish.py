"""The dialog that ends a mini-game: the pet on a podium, and the hearts that it has won."""

from pack import CENTER, Layout, Panel, Sprite, Text, motions

from .widgets import INK, art, board, round_button

FOLDER = "game/finish"
BOARD_X = 918
# Each with its angle and scale
HEARTS = {"01": ((BOARD_X - 150, 600), -12, 1), "02": ((BOARD_X, 628), 0, 1.2), "03": ((BOARD_X + 150, 600), 12, 1)}


def _hearts(kind):
    return [Sprite(f"{kind}_{number}", f"{FOLDER}/{kind}.png", at=place, angle=angle, scale=scale)
            for number, (place, angle, scale) in HEARTS.items()]


def _button(number, file, x):
    caption = Text("text", "", at=(87, -12), font_size=34, color=INK, outline=("#FFF", 4))
    return Sprite(f"button_{number}", f"{FOLDER}/{file}.png", caption, at=(BOARD_X + x, 196))


def build(pack):
    pack.pictures(FOLDER, {
        "stage": art["stage"],
        "beams": art["beams"],
        "podium": art["podium"],
        "board": board(500, 420),
        "ribbon": art["ribbon"].recolor(coral="sun").scaled(0.92),
        "slot": art["heart-slot"].scaled(1.45).centered(),
        "break": art["heart-broken"].scaled(1.45).centered(),
        "heart": art["heart"].scaled(1.5).centered(),
        "trophy": art["trophy"].scaled(1.3),
        "drizzle": art["drizzle"].scaled(1.15),
        "ok": round_button("ok", "leaf").scaled(1.45),
        "again": round_button("retry", "mango").scaled(1.45),
        "home": round_button("home", "sky").scaled(1.45),
    })
    layout = Layout(
        Sprite("stage", f"{FOLDER}/stage.png", at=CENTER),
        Sprite("beams", f"{FOLDER}/beams.png", at=(400, 370)),
        Sprite("podium", f"{FOLDER}/podium.png", at=(400, 120)),
        Sprite("board", f"{FOLDER}/board.png", at=(BOARD_X, 390)),
        Sprite("ribbon", f"{FOLDER}/ribbon.png", at=(BOARD_X, 586)),
        Panel("roleLayer", Sprite("role", at=(400, 146), scale=0.82)),
        Panel("heartLayer", _hearts("slot"), _hearts("break"), _hearts("heart")),
        Panel("uiLayer",
              Sprite("congrats", f"{FOLDER}/trophy.png", at=(BOARD_X, 408)),
              Sprite("retry", f"{FOLDER}/drizzle.png", at=(BOARD_X, 412)),
              _button("01", "ok", 0), _button("02", "again", -105), _button("03", "home", 105)))

    for number in HEARTS:
        light = layout.animation(f"heartOn_{number}", 0.55, end=True, at_load=True)
        light.scale(f"heart_{number}", {0: 0, 0.25: (1.5, "quadOut"), 0.55: (1, "backOut")})

    congrats = layout.animation("congrats", 0.9, end=True, at_load=True)
    motions.pop_in(congrats, "congrats", duration=0.4)
    motions.wiggle(congrats, "congrats", at=0.3)
    motions.pop_in(congrats, "button_01", at=0.55)
    congrats.turn("beams", {0: 0, 0.9: (30, "sineOut")})

    retry = layout.animation("retry", 1.1, end=True, at_load=True)
    motions.stagger(motions.pop_in, retry, [f"break_{number}" for number in HEARTS], gap=0.12)
    motions.pop_in(retry, "retry", at=0.3, duration=0.4)
    motions.stagger(motions.pop_in, retry, ["button_02", "button_03"], at=0.65)
    pack.layout("game/json/P036_finish.json", layout)
