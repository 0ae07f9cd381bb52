"""The hint finger. Its tip presses on the origin."""

from pack import Rig, Sheet, motions, stack

art = Sheet("interface.svg")
LIFTED = (14, -4)
RAISED = (22, 10)


def ripple(animation, name, at, duration):
    animation.scale(name, {0: 0.3, duration: (1.35, "quadOut")}, at=at)
    animation.fade(name, {-at: 0, 0: (1, "hold"), duration: (0, "quadIn")}, at=at)


def press(animation, at):
    """The hand winds up, and lands on the origin at this time."""
    animation.move("hand", {0: LIFTED, 0.6 * at: RAISED, at: (0, 0, "quadIn")})
    animation.turn("hand", {0: 4, 0.6 * at: 10, at: (0, "quadIn")})
    animation.scale("hand", {0: 1.05, 0.6 * at: 1.12, at: (1, 0.9, "quadIn"), at + 0.15: 0.96})
    animation.fade("touch", {0: 0, at: (1, "hold")})
    motions.pop_in(animation, "touch", at=at, duration=0.2)
    ripple(animation, "ripple", at, 0.45)


def build(pack):
    rig = Rig()
    rig.part("ripple", art["ripple"], opacity=0)
    rig.part("echo", art["ripple"], opacity=0)
    rig.part("touch", art["touch"], opacity=0)
    hand = art["hand"].scaled(1.15)
    rig.part("hand", stack(hand.silhouette("#3B2152").faded(0.15).moved(3, 9), hand), angle=-24)

    # Taps and lets go; repeats seamlessly.
    tap = rig.animation("aniTap", 1)
    press(tap, 0.3)
    ripple(tap, "echo", 0.45, 0.45)
    tap.move("hand", {0.5: (0, 0), 0.85: LIFTED}).turn("hand", {0.5: 0, 0.85: 4}).scale("hand", {0.5: 0.96, 0.85: 1.05})
    motions.fade_out(tap, "touch", at=0.5)

    # Takes hold, and stays down for the drag that follows.
    press(rig.animation("aniTap01", 0.65), 0.2)

    # Stays down; repeats seamlessly.
    hold = rig.animation("aniTap03", 0.8)
    hold.scale("hand", {0: 0.96, 0.4: 0.94, 0.8: 0.96}).fade("touch", {0: 1})
    motions.pulse(hold, "touch", amount=0.15)

    pack.rig("game/skeleton/common/finger", rig)
