#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavro {

/// Decodes a PNG file in memory, fed to the decoder as it comes, so that the size checked is the one that it read from
/// the header and so that it stops at the last row: data that would inflate to far more than the rows is left unread,
/// and so are the chunks that the picture does not need, such as text. A file is refused unless every row of every
/// pass came and passed its checks. Gives the picture with straight alpha, top row first, or nothing and why, in words
/// that follow "is not a valid picture: ". It may be used on any thread.
std::optional<Image> readPng(std::string_view file, std::string& problem);

}  // namespace tavro
