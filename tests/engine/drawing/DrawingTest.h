#pragma once

#include "engine/drawables/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace tavro {

/// An engine with a picture of 20 by 20 whose quarters are red and green above, and blue and white below.
class DrawingTest : public EngineTest {
protected:
    static constexpr Color4 Red{255, 0, 0, 255};
    static constexpr Color4 Green{0, 255, 0, 255};
    static constexpr Color4 Blue{0, 0, 255, 255};

    static Image paintQuarters()
    {
        Image image(20, 20);
        for (int y = 0; y < 20; ++y) {
            std::fill_n(&image.at(0, y), 10, y < 10 ? Red : Blue);
            std::fill_n(&image.at(10, y), 10, y < 10 ? Green : Color4::White);
        }
        return image;
    }

    /// What a node draws on nothing. The bottom row comes first, so that coordinates are those of its parent.
    static Image render(Node& node)
    {
        const auto target = RenderTexture::create(400, 300);
        target->paint(node);
        return target->toImage(RenderTexture::RowOrder::BottomFirst);
    }

    /// With its bottom left corner at the position.
    static RefPtr<Sprite> makeSprite(const Image& image, Vec2 position = {})
    {
        auto sprite = Sprite::createWithTexture(Texture::create(image));
        sprite->setAnchor({});
        sprite->setPosition(position);
        return sprite;
    }

    /// A property list whose top dictionary has these entries.
    std::string writeList(const std::string& name, const std::string& entries) const
    {
        return writeFile(name, "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>");
    }

    static std::string entry(const char* key, double value)
    {
        return formatText("<key>%s</key><real>%g</real>", key, value);
    }

    /// Whether exactly one problem was logged since the last call, and that names the file.
    testing::AssertionResult complainedOnceOf(const std::string& file)
    {
        const auto lines = std::exchange(problems, {});
        if (lines.size() == 1 && lines.front().find(file) != std::string::npos)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << testing::PrintToString(lines) << " is not one line on " << file;
    }

    const std::string quarters = writePicture("quarters.png", paintQuarters());
};

}  // namespace tavro
