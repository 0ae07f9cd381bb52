"""The markers of the child's lane: four segments, each in three variants, of which a race draws one.

A marker's name begins with its kind: "int" a buoy, "shk" a shark, "ink" an inkfish, "ban" a shark or an inkfish, "pos"
any of these three, and "shoes" a rush.

The rivals keep close to the child, so the last segment decides the race: its two rushes give a lead, which only a child
who clears the obstacles after them can keep. A rush near the finish would let anyone win.
"""

from pack import Panel, Sprite

MARKER_HEIGHT = 59
# A shark patrols 300 to the left of its marker, and a jump is 540 long.
GAP = 1200
# Where each segment begins, and its variants. The lesson points at the very first marker, which must stay in its place.
SEGMENTS = (
    (2300, ("int int shoes ban int pos shk ink",
            "int ink int shk shoes int pos ban",
            "int shk int shoes ban int ink pos")),
    (11900, ("pos int shoes shk ban int ink pos",
             "shk int ink shoes int pos int ban",
             "int ban int pos shoes shk int ink")),
    (21500, ("ban int shoes pos int shk int ink",
             "int ink ban int shoes pos int shk",
             "pos shk int shoes ink int ban int")),
    (31100, ("int ink shoes int shoes ban pos shk int",
             "pos int shoes ink shoes ban int shk int",
             "int ban shoes pos shoes ink shk int shk")),
)


def marker_groups():
    for segment, (start, variants) in enumerate(SEGMENTS, 1):
        for variant, kinds in enumerate(variants, 1):
            yield Panel(f"ob_pos_1_{segment:02}_{variant:02}",
                        [Sprite(f"{kind}{index}", at=(start + GAP * index, MARKER_HEIGHT))
                         for index, kind in enumerate(kinds.split())],
                        size=(0, 0))
