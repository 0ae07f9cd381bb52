/*
 * Searches one slot's attachments in order for a name; `slot` must be a valid index.
 */
#include "skeleton/SkeletonData.h"

namespace tavro {

const Attachment* Skin::find(std::size_t slot, std::string_view attachmentName) const
{
    for (const auto& attachment : attachments[slot]) {
        if (attachment->getName() == attachmentName)
            return attachment;
    }
    return nullptr;
}

}  // namespace tavro
