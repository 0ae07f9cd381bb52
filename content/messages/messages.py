"""The game's few texts, a table for each language."""


def build(pack):
    for language in ("", "_Chinese", "_Korean"):
        pack.copy(f"configXml/MessageTemplate{language}.xml", f"MessageTemplate{language}.xml")
