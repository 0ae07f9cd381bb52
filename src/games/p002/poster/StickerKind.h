#pragma once

namespace tavro::p002 {

enum class StickerKind { Background, Title, Ornament };

/// The name by which the layout's nodes and timelines, and the pack's folders, know the kind.
constexpr const char* getTabName(StickerKind kind)
{
    return kind == StickerKind::Background ? "posterbg" : kind == StickerKind::Title ? "title" : "orn";
}

/// The name of such a sticker on the poster, with which its file begins too.
constexpr const char* getStickerName(StickerKind kind)
{
    return kind == StickerKind::Background ? "bg" : getTabName(kind);
}

}  // namespace tavro::p002
