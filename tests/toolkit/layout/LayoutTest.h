#pragma once

#include "support/EngineTest.h"
#include "toolkit/layout/KSLayerJson.h"

#include <gmock/gmock.h>

namespace tavro {

/// Writes and loads small layout files. The resources hold "red.png" and "blue.png", both 20 by 10.
class LayoutTest : public EngineTest {
protected:
    static constexpr Color4 Red{255, 0, 0, 255};
    static constexpr Color4 Blue{0, 0, 255, 255};

    LayoutTest()
    {
        writePicture("red.png", Image(20, 10, Red));
        writePicture("blue.png", Image(20, 10, Blue));
    }

    /// A second-generation file with these children of the root, and `more` beside the node tree.
    std::string writeLayout(const std::string& name, const std::string& children, const std::string& more = {}) const
    {
        return writeFile(name, R"({"Content": {"Content": {"ObjectData": {"Children": [)" + children + "]}" +
                                   (more.empty() ? "" : ", " + more) + "}}}");
    }

    RefPtr<KSLayerJson> load(const std::string& children, const std::string& more = {}) const
    {
        return addToScene(KSLayerJson::create(writeLayout("layout.json", children, more)));
    }

    /// The skeleton "pet.json", with the skin "hat" and the animation "idle".
    void writeSkeleton() const
    {
        writeFile("pet.atlas", "\nred.png\nsize: 20, 10\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\nbody\n"
                               "  rotate: false\n  xy: 0, 0\n  size: 20, 10\n  orig: 20, 10\n  offset: 0, 0\n");
        writeFile("pet.json", R"({"bones": [{"name": "root"}],
            "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
            "skins": {"hat": {"body": {"body": {"region": "body", "width": 20, "height": 10}}}},
            "animations": {"idle": {"duration": 1}}})");
    }

    static NodeDescription describe(const Node* node)
    {
        NodeDescription description;
        if (node)
            node->describe(description);
        return description;
    }
};

}  // namespace tavro
