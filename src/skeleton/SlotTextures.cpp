#include "skeleton/SlotTextures.h"

#include "engine/core/Immortal.h"
#include "engine/render/Texture.h"

#include <map>

namespace tavro {

namespace {
struct SlotTextures : std::map<std::string, WeakPtr<Texture>> {};
}  // namespace

void _addSlotAttachmentTexture(const std::string& name, Texture* texture)
{
    if (!_getSlotAttachmentTexture(name))
        immortal<SlotTextures>()[name] = texture;
}

Texture* _getSlotAttachmentTexture(const std::string& name)
{
    const auto& textures = immortal<SlotTextures>();
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second.get();
}

void _removeSlotAttachmentTexture(const std::string& name)
{
    immortal<SlotTextures>().erase(name);
}

void _clearSlotAttachmentTexture()
{
    immortal<SlotTextures>().clear();
}

}  // namespace tavro
