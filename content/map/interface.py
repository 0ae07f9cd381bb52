"""What lies over the map: the buttons of an open room, and the castle's button and window."""

from content.pets import portraits
from content.shell.widgets import board, round_button
from pack import CENTER, HEIGHT, WIDTH, Panel, Sheet, Sprite, Text

from .places import HOUSES

art = Sheet("interface.svg")

_LEVEL = "game/P032_main/level"
_WINDOW = "game/P032_main/build_level/window"
_CHINESE_FONT = "fonts/wqy-microhei.ttc"
_BROWN = "#7A4529"
_MIDDLE = (0.5, 0.5)
_WINDOW_SIZE = (760, 580)
_BAR_SIZE = (400, 28)
_ROW_SIZE = (680, 96)


def room_buttons(pack):
    pack.pictures(_LEVEL, {"medal": art["medal"], "ring": art["ring"], "tag": art["level-tag"], "shirt": art["shirt"],
                           **{f"{pet:03}": portraits.head(pet).fitted(88, 88) for pet in HOUSES}})
    level_button = Panel(
        "levelButton",
        Panel("unTouch", size=(136, 160), at=(0, -24)),
        Sprite("medal", f"{_LEVEL}/medal.png", at=(68, 68)),
        Sprite("01", f"{_LEVEL}/ring.png", at=(68, 68)),
        Sprite("role", f"{_LEVEL}/001.png", at=(68, 70)),
        Sprite("shirt", f"{_LEVEL}/shirt.png", at=(8, 104)),
        Sprite("tag", f"{_LEVEL}/tag.png", at=(68, -4)),
        Text("lv_text", "等级", font=_CHINESE_FONT, font_size=20, color=_BROWN, at=(54, -4)),
        Text("num", "1", font_size=28, color=_BROWN, at=(92, -3)),
        size=(136, 136), anchor=_MIDDLE, at=(WIDTH - 82, HEIGHT - 83))
    back_button = Sprite("backButton", "game/common/back.png", Panel("unTouch", size=(120, 124)), at=(80, HEIGHT - 82))
    return Panel("houseUI", back_button, level_button, visible=False)


def castle_window(pack):
    pack.picture("game/P032_main/build_level/star.png", art["star"].scaled(0.8).centered())
    icon = pack.picture("game/P032_main/build_level/icon.png", art["castle-button"])
    pack.pictures(_WINDOW, {
        "01": art["gift"].scaled(0.5).sized(76, 84),
        "02": art["open-box"].recolor(grape="coral").scaled(0.5).sized(76, 84),
        "board": board(*_WINDOW_SIZE), "close": round_button("close", "coral"), "track": art["track"],
        "fill": art["fill"],
    })
    width, height = _WINDOW_SIZE
    window = Panel(
        "lv_window",
        Sprite("board", f"{_WINDOW}/board.png", at=(width / 2, height / 2)),
        Sprite("crest", icon, at=(width / 2, height + 4)),
        [_row(pet, at=(40, height - 52 - pet * _ROW_SIZE[1])) for pet in HOUSES],
        Sprite("back", f"{_WINDOW}/close.png", at=(width - 20, height - 16)),
        size=_WINDOW_SIZE, anchor=_MIDDLE, at=CENTER, scale=0)
    return Panel("buildUI", Sprite("icon", icon, at=(WIDTH - 80, HEIGHT - 82)), window)


def _row(pet, at):
    middle = _ROW_SIZE[1] / 2
    bar_left = 124
    bar_middle = (_BAR_SIZE[0] / 2, _BAR_SIZE[1] / 2)
    return Panel(
        f"pet_{pet:02}",
        Sprite("head", f"{_LEVEL}/{pet:03}.png", at=(58, middle + 4)),
        Panel("bar", Sprite("track", f"{_WINDOW}/track.png", at=bar_middle),
              Sprite("bar_front", f"{_WINDOW}/fill.png", at=bar_middle),
              size=_BAR_SIZE, at=(bar_left, middle - bar_middle[1])),
        [Sprite(f"b_{box:02}", f"{_WINDOW}/01.png", at=(bar_left + part * _BAR_SIZE[0], middle))
         for box, part in enumerate((1 / 6, 1 / 2, 1), 1)],
        Text("per", "0%", font_size=36, color=_BROWN, at=(616, middle)),
        size=_ROW_SIZE, at=at)
