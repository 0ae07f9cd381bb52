/*
 * Times how long it takes to build a toolkit layout from JSON. The description is put together as
 * text, from sprites into panels and from panels into the document, and saved beside the pictures
 * it names in a temporary folder. The row builds the layout once unmeasured, so the measured
 * builds find their pictures loaded.
 */
#include "bench/Bench.h"
#include "bench/TypicalFrame.h"
#include "engine/core/Text.h"
#include "engine/files/TemporaryFolder.h"
#include "toolkit/layout/KSLayerJson.h"

namespace tavro {
namespace {

// 20 panels with 24 sprites each make 20 + 480 = 500 nodes.
constexpr int PanelCount = 20;
constexpr int SpritesPerPanel = 24;
constexpr int PictureCount = 12;

std::string pictureName(int index)
{
    // The index wraps, so sprites 0, 12 and 24 all show picture0.png, and 480 sprites need just 12
    // files.
    return formatText("picture%d.png", index % PictureCount);
}

std::string describeSprite(int index)
{
    // ActionTag is the index plus one, and the tracks in describeLayout count on that to find
    // their sprite.
    return formatText(R"({"ctype": "SpriteObjectData", "Name": "sprite%d", "ActionTag": %d, "Tag": %d,
        "Position": {"X": %d.25, "Y": 384.5}, "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5},
        "Scale": {"ScaleX": 1.15, "ScaleY": 1.15}, "FileData": {"Path": "%s"}})",
                      index, index + 1, index, index, pictureName(index).c_str());
}

/// Panels of sprites, the first of each with a track of two keys.
std::string describeLayout()
{
    std::string panels;
    std::string tracks;
    for (int panel = 0; panel < PanelCount; ++panel) {
        const int first = panel * SpritesPerPanel;
        std::string sprites = describeSprite(first);
        for (int index = 1; index < SpritesPerPanel; ++index)
            sprites += "," + describeSprite(first + index);

        // JSON allows no comma after the last item, so each panel but the first brings its own in
        // front. The track list grows in step and shares it.
        const char* comma = panel > 0 ? "," : "";
        panels += formatText(R"(%s{"ctype": "PanelObjectData", "Name": "panel%d", "Children": [%s]})", comma, panel,
                             sprites.c_str());
        tracks +=
            formatText(R"(%s{"ActionTag": %d, "Property": "Position", "Frames": [{}, {"FrameIndex": 60, "X": 9}]})",
                       comma, first + 1);
    }
    return formatText(R"({"Content": {"Content": {"ObjectData": {"Children": [%s]},
        "Animation": {"Duration": 60, "Timelines": [%s]}}}})",
                      panels.c_str(), tracks.c_str());
}

const BenchRow Layout("toolkit: layout", [](Bench& bench) {
    bench.useEmptyScene();
    const TemporaryFolder folder;
    // Lets the layout and its pictures be found by their bare names.
    Files::instance().addSearchPath(folder.path(), true);
    for (int index = 0; index < PictureCount; ++index)
        typical::paintSprite().save(folder.path() + pictureName(index));
    Files::writeAtomically(folder.path() + "layout.json", describeLayout());

    // Also brings the pictures into the cache.
    if (!KSLayerJson::create("layout.json"))
        throw PlayError("The layout could not be built");

    bench.measure("toolkit: building a layout of 500 nodes", [] { KSLayerJson::create("layout.json"); }, {.median = 1});
});

}  // namespace
}  // namespace tavro
