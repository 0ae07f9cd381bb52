/*
 * Wraps nodes as entries for a scroll layer: either one given node with a chosen slot, or a new
 * sprite per file, in the order of the files.
 */
#include "toolkit/scroll/KSScrollItem.h"

#include "toolkit/nodes/KSSprite.h"

namespace tavro {

RefPtr<KSScrollItem> KSScrollItem::create(KSBase* content, float width, float height)
{
    return content ? makeRef<KSScrollItem>(*content, Size(width, height)) : nullptr;
}

KSScrollItem::List KSScrollItem::create(const std::vector<std::string>& files, float x, float y, float scale)
{
    List items;
    for (const std::string& file : files) {
        const auto sprite = KSSprite::create(file);
        if (!sprite)
            continue;

        // Counts the entries made so far, so a file that fails leaves no gap: if the second of
        // three is skipped, the tags are 0 and 1.
        sprite->setTag(static_cast<int>(items.size()));
        sprite->setPosition({x, y});
        sprite->setScale(scale);
        items.push_back(makeRef<KSScrollItem>(*sprite, sprite->getContentScaleSize()));
    }
    return items;
}

}  // namespace tavro
