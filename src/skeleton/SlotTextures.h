#pragma once

// Names for textures that exist only in memory, so that an atlas can use one as a page. A page is looked up here before
// it is looked for as a file. The textures are watched, not held. Main thread only.

#include <string>

namespace tavro {

class Texture;

/// A name that is taken keeps its texture.
void _addSlotAttachmentTexture(const std::string& name, Texture* texture);
Texture* _getSlotAttachmentTexture(const std::string& name);
void _removeSlotAttachmentTexture(const std::string& name);
void _clearSlotAttachmentTexture();

}  // namespace tavro
