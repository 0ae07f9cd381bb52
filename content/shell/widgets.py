"""The buttons and boards that the dialogs are made of."""

from pack import Sheet

art = Sheet("dialogs.svg")
INK = "#3B2152"


def round_button(icon, paint):
    """120 square. The icon is one of dialogs.svg or of the kit."""
    return art["round"].swap(icon=f"icon-{icon}").paint(paint)


def board(width, height):
    left, top = -width / 2, -height / 2
    return (art["board"]
            .change("board-shadow", x=left - 4, y=top + 14, width=width + 8, height=height + 2)
            .change("board-rim", x=left, y=top, width=width, height=height)
            .change("board-paper", x=left + 23, y=top + 23, width=width - 46, height=height - 50)
            .change("board-shine", d=f"M{left + 11} {top + 68} q3 -50 49 -57")
            .centered())
