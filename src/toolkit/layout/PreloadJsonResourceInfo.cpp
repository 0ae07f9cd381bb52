/*
 * Walks a layout's JSON and gathers the pictures, skeletons and nested layouts it names into three
 * public collections, which can then serve to load them early. A layout goes through one of two
 * walkers, chosen by its root, and both end in the same few adders. Skeletons lead on to their
 * atlas, whose pages join the other pictures. Parsing only fills the collections; decoding is a
 * separate step that hands the gathered images to the texture cache, so it has to come after the
 * parsing.
 */
#include "toolkit/layout/PreloadJsonResourceInfo.h"

#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "skeleton/Atlas.h"
#include "toolkit/layout/LayoutFormat.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

using layout::readFlag;
using layout::readPath;

void PreloadJsonResourceInfo::parseJson(const std::string& file)
{
    // An unreadable file becomes an empty value, which has no `widgetTree` and so takes the second
    // branch, where there is nothing to walk.
    const Value root = readJson(file).value_or(Value());
    if (root.has("widgetTree"))
        parseJsonPreloadRoot1x(root, file);
    else
        parseJsonPreloadRoot2x(root);
}

void PreloadJsonResourceInfo::parseSkeletonJson(const std::string& jsonFile, const std::string& atlasFile)
{
    // The first atlas given for a skeleton file stays. A repeated skeleton fails to insert, and
    // its atlas is not read again.
    if (skeletons.emplace(jsonFile, atlasFile).second)
        parseAtlasFile(atlasFile);
}

void PreloadJsonResourceInfo::parseAtlasFile(const std::string& atlasFile)
{
    // A missing atlas is reported later, when its skeleton is read.
    const Files& files = Files::instance();
    const Bytes bytes = files.exists(atlasFile) ? files.readData(atlasFile).value_or(Bytes()) : Bytes();

    // Starts false, so a name on the very first line is not taken. The lines ``, `a.png`, `size:
    // 8,8`, ``, `b.png` give `a.png` and `b.png`, each put behind the atlas's own folder.
    bool followsBlankLine = false;
    for (std::string_view text = asText(bytes); !text.empty();) {
        const std::string_view line = takeLine(text);
        if (followsBlankLine && !line.empty())
            addImage(folderOf(atlasFile).append(line));
        followsBlankLine = line.empty();
    }
}

void PreloadJsonResourceInfo::addImage(const std::string& path)
{
    // The set is asked first, which spares a file lookup for a picture that many nodes share.
    if (!images.contains(path) && Files::instance().exists(path))
        images.insert(path);
}

void PreloadJsonResourceInfo::decodeImagesInBackground(TextureCache::Mipmaps mipmaps) const
{
    for (const std::string& image : images)
        TextureCache::instance().loadInBackground(image, {}, mipmaps);
}

void PreloadJsonResourceInfo::decodePagesInBackground(const std::string& atlasFile, TextureCache::Mipmaps mipmaps)
{
    PreloadJsonResourceInfo pages;
    pages.parseAtlasFile(atlasFile);
    pages.decodeImagesInBackground(mipmaps);
}

void PreloadJsonResourceInfo::addFontPage(std::string fontFile)
{
    // The page is expected beside the font under the same name: `fonts/score.fnt` leads to
    // `fonts/score.png`. The parameter is a copy because it is changed in place.
    KSUtils::replace(fontFile, ".fnt", ".png");
    addImage(fontFile);
}

void PreloadJsonResourceInfo::parseJsonPreloadRoot1x(const Value& root, const std::string& file)
{
    const Value& sheetPictures = root["texturesPng"];
    // Sheets count only when there is one picture for each entry of `textures`. With two of each,
    // both pictures are added and the widgets' own are skipped; with two entries and one picture,
    // the widgets are read one by one instead.
    const bool hasSheets = sheetPictures.size() > 0 && sheetPictures.size() == root["textures"].size();
    if (hasSheets) {
        for (const Value& picture : sheetPictures)
            addImage(folderOf(file) + picture.asText());
    }
    parseJsonPreloadNode1x(root["widgetTree"], file, hasSheets);
}

void PreloadJsonResourceInfo::parseJsonPreloadNode1x(const Value& widget, const std::string& file, bool skipImages)
{
    const JsonNodeType type = layout::typeOfWidget(widget);
    const Value& options = widget["options"];
    if (type == JsonNodeType::Skeleton) {
        // The skeleton's files stand in a JSON text inside the JSON, which needs a parse of its
        // own. Both names must be texts, or the widget adds nothing. The `tavro::` is needed
        // because the member `parseJson` hides the free function.
        const std::string text = options["customProperty"].asText();
        const Value custom = text.empty() ? Value() : tavro::parseJson(text, file).value_or(Value());
        if (custom["JsonFile"].isText() && custom["AtlasFile"].isText())
            parseSkeletonJson(custom["JsonFile"].asText(), custom["AtlasFile"].asText());
    } else if (type == JsonNodeType::Sprite && !skipImages) {
        addImage(readPath(options["fileNameData"]));
    } else if (type == JsonNodeType::BitmapText && !skipImages) {
        addFontPage(readPath(options["fileNameData"]));
    } else if (type == JsonNodeType::Button && !skipImages) {
        for (const char* key : {"normalData", "pressedData", "disabledData"})
            addImage(readPath(options[key]));
    }

    // The flag goes down unchanged, so sheets silence the pictures of the whole tree, while
    // skeletons are still gathered at any depth.
    for (const Value& child : widget["children"])
        parseJsonPreloadNode1x(child, file, skipImages);
}

void PreloadJsonResourceInfo::parseJsonPreloadRoot2x(const Value& root)
{
    const Value& body = layout::bodyOf(root);
    parseJsonPreloadNode2x(body["ObjectData"]);
    parseJsonPreloadNodeAnimations(body["Animation"]["Timelines"]);
}

void PreloadJsonResourceInfo::parseJsonPreloadNode2x(const Value& node)
{
    const JsonNodeType type = layout::typeOfNode(node);
    const bool mayBeUnseen = type == JsonNodeType::Sprite || type == JsonNodeType::Skeleton;
    // Returning here leaves out the node's children too, not just its own files.
    if (mayBeUnseen && (readFlag(node["EditorOnly"]) || readFlag(node["LayoutOnly"])))
        return;

    switch (type) {
    case JsonNodeType::Panel:
    case JsonNodeType::Sprite:
    case JsonNodeType::ImageView:
        addImage(readPath(node["FileData"]));
        break;
    case JsonNodeType::Button:
        for (const char* key : {"NormalFileData", "PressedFileData", "DisabledFileData"})
            addImage(readPath(node[key]));
        break;
    case JsonNodeType::Skeleton:
        if (const std::string file = readPath(node["JsonFile"]); !file.empty())
            parseSkeletonJson(file, layout::atlasOf(file));
        break;
    case JsonNodeType::BitmapText:
        addFontPage(readPath(node["LabelBMFontFile_CNB"]));
        break;
    case JsonNodeType::NestedLayout:
        // Only noted and not opened, so a layout that nests itself cannot make this walk endless.
        // Whoever wants the nested files' needs has to parse them in turn.
        if (const std::string file = readPath(node["FileData"]); !file.empty())
            nestedLayouts.insert(file);
        break;
    default:
        break;
    }

    for (const Value& child : node["Children"])
        parseJsonPreloadNode2x(child);
}

void PreloadJsonResourceInfo::parseJsonPreloadNodeAnimations(const Value& timelines)
{
    for (const Value& timeline : timelines) {
        // Only timelines that swap a node's picture name textures. Their frames may show pictures
        // that no node has at the start.
        if (timeline["Property"].asText() != "FileData")
            continue;

        for (const Value& frame : timeline["Frames"])
            addImage(readPath(frame["TextureFile"]));
    }
}

}  // namespace tavro
