"""The map's menu, and the two dialogs that it opens."""

from content.launch.pictures import app_icon
from pack import CENTER, HEIGHT, Group, Layout, Panel, Sprite, Text, motions, stack

from .widgets import INK, art, board, round_button

FOLDER = "game/dialogs"
MUSIC = round_button("music", "grape")
BUTTONS = {
    "menu": round_button("menu", "mango"),
    "menu_opened": round_button("fold", "mango"),
    "music_on": MUSIC,
    "music_off": MUSIC.show("slash"),
    "music_def_on": MUSIC,
    "music_def_off": MUSIC.show("slash"),
    "camera": round_button("camera", "sky"),
    "rate": round_button("star", "candy"),
    "forParents": round_button("family", "grape").scaled(0.8),
    "moregame": round_button("games", "leaf"),
}


def _snapshot(pack, close):
    def action(number, icon, paint):
        file = pack.picture(f"{FOLDER}/{icon}.png", round_button(icon, paint))
        # Below its button, as the game narrows the frame to a 4:3 picture, and the buttons move closer with it.
        caption = Text(f"text{number}", "", at=(60, -14), font_size=32, color=INK, outline=("#FFF", 4))
        return Sprite(f"button{number}", file, caption, at=(230 * (number - 2), -200))

    frame = Panel("mainLayer",
                  Sprite("bg", pack.picture(f"{FOLDER}/photo_frame.png", board(780, 660))),
                  Panel("pic", size=(680, 383), at=(-340, -128)),
                  action(1, "share", "leaf"), action(2, "mail", "sky"), action(3, "album", "mango"),
                  Sprite("close", close, at=(366, 306)),
                  size=(0, 0))
    # The game scales the frame to the picture, so the animations move its holder.
    layout = Layout(Group("holder", frame, at=CENTER),
                    Panel("flash", size=(2400, HEIGHT), at=(-520, 0), fill="#FFF", opacity=0))

    flash = layout.animation("aniFlash", 0.25)
    flash.show("holder", {0: False}).fade("flash", {0: 0, 0.08: 1})
    show = layout.animation("aniShow", 0.5)
    show.show("holder", {0: True}).fade("flash", {0: 1, 0.3: 0})
    show.scale("holder", {0: 1.7, 0.5: (1, "backOut")}).turn("holder", {0: -8, 0.5: 0})
    motions.slide_out(layout.animation("aniClose", 0.4), "holder", (0, -760))
    return layout


def _info(pack, close):
    def choice(name, icon, paint, y):
        pill = stack(art["pill"].recolor(sky=paint), round_button(icon, paint).moved(-146, 3)).centered()
        width, height = pill.size
        caption = Text("text", "", at=(width / 2 + 44, height / 2), font_size=42, outline=(INK, 3))
        return Sprite(name, pack.picture(f"{FOLDER}/{name}.png", pill), caption, at=(140, y))

    return Layout(Group(
        "dialog",
        Sprite("board", pack.picture(f"{FOLDER}/info_board.png", board(820, 500))),
        Sprite("mascot", pack.picture(f"{FOLDER}/mascot.png", app_icon().fitted(250, 250)), at=(-220, 4), angle=-6),
        choice("contact_us", "mail", "sky", 132),
        choice("like_us", "heart", "candy", 2),
        choice("rate_us", "star", "mango", -128),
        Panel("text_limited", size=(240, 70), visible=False),
        Sprite("close", close, at=(386, 226)),
        at=CENTER))


def build(pack):
    pack.pictures("button", BUTTONS)
    pack.picture("appIcon.png", app_icon().fitted(110, 110))
    pack.picture("snapshotBg.png", board(1000, 600))
    pack.picture("snapshotEffect.png", art["flash"])
    close = pack.picture(f"{FOLDER}/close.png", round_button("close", "coral"))
    pack.layout("game/json/snapshot.json", _snapshot(pack, close))
    pack.layout("game/json/infoDialog.json", _info(pack, close))
