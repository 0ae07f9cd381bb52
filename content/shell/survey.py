"""The questions after a child's age and gender."""

from content.common.digits import glyph
from pack import CENTER, Group, Layout, Sprite, Text, stack

from .widgets import INK, art, board, round_button

PAINTS = ("coral", "mango", "leaf", "sky", "grape")


def _age(pack, name, rim, paints):
    def key(place):
        digit = (place + 1) % 10
        picture = stack(art["key"], glyph(str(digit), paints[place % len(paints)]).scaled(0.52).moved(0, -2))
        return Sprite(f"number_{digit}", pack.picture(f"survey/{name}/{digit}.png", picture),
                      at=(128 * (place % 5 - 2), 6 - 126 * (place // 5)))

    return Layout(Group(
        "dialog",
        Sprite("board", pack.picture(f"survey/{name}/board.png", board(780, 580).recolor(lagoon=rim)), at=(0, 10)),
        Sprite("cake", "survey/cake.png", at=(-240, 178)),
        Text("question", "你几岁啦？", at=(10, 228), font_size=40, color=INK),
        Sprite("field", "survey/field.png", at=(0, 140)),
        Text("age_input_label", "", at=(0, 142), scale=1.5, color=INK),
        Sprite("delete_button", "survey/delete.png", at=(170, 138)),
        [key(place) for place in range(10)],
        Sprite("ok_button", "survey/ok.png", at=(0, -268)),
        at=CENTER))


def build(pack):
    pack.pictures("survey", {
        "cake": art["cake"],
        "field": art["age-field"],
        "delete": round_button("erase", "mango"),
        "ok": round_button("ok", "leaf").scaled(1.25),
        "boy": art["boy"],
        "girl": art["girl"],
        "board": board(740, 480),
    })
    pack.layout("survey/AgeSurveyKids.json", _age(pack, "kids", "lagoon", PAINTS))
    pack.layout("survey/AgeSurveyGirls.json", _age(pack, "girls", "candy", ("candy", "grape", "coral")))
    pack.layout("survey/GenderSurvey.json", Layout(Group(
        "dialog",
        Sprite("board", "survey/board.png"),
        Text("question", "你是男孩还是女孩？", at=(0, 166), font_size=40, color=INK),
        Sprite("boy_button", "survey/boy.png", at=(-160, -36)),
        Sprite("girl_button", "survey/girl.png", at=(160, -36)),
        at=CENTER)))
