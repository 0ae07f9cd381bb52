"""The fonts, from their Debian packages, each with its licence."""

FONTS = {
    "fonts-quicksand": "quicksand/Quicksand-Bold.ttf",
    "fonts-wqy-microhei": "wqy/wqy-microhei.ttc",  # for Chinese and Korean
}


def build(pack):
    for package, file in FONTS.items():
        name = file.split("/")[1]
        pack.copy(f"fonts/{name}", f"/usr/share/fonts/truetype/{file}")
        pack.copy(f"fonts/{name.split('.')[0]}.license.txt", f"/usr/share/doc/{package}/copyright")
    # The second font's licence only refers to this text.
    pack.copy("fonts/Apache-2.0.txt", "/usr/share/common-licenses/Apache-2.0")
