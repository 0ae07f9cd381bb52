#pragma once

#include "engine/files/Notices.h"

/// What the platform side says to the grown-up, beside the notices that the game raises.
namespace tavro::texts {

using Text = LocalText;

constexpr Text ExitTitle{"Bye-bye?", "要说再见了吗？"};
constexpr Text ExitQuestion{"Do you want to leave the game?", "你想退出游戏吗？"};
constexpr Text AgeHint{"Please type your age first.", "请先输入你的年龄。"};

constexpr Text AlreadyRunning{"The game is already running with the saves in", "游戏已经在运行了，存档在"};
constexpr Text NotLocked{"The game cannot make sure that it runs only once with the saves in",
                         "游戏无法确保只有一个在使用这里的存档："};

constexpr Text NoResources{"The game's pictures and sounds are missing, so it cannot start. Installing the game again "
                           "mends this. It looked for them in:",
                           "游戏的图片和声音不见了，所以无法启动。重新安装游戏就能修复。游戏找过这些地方："};
/// Several damaged files of the pack at once, listed below.
constexpr Text PackFilesDamaged{
    "Parts of the game are missing or damaged, so some of it cannot be shown. Installing the "
    "game again mends this. The files are:",
    "游戏的一些部分缺失或损坏，所以有些内容无法显示。重新安装游戏就能修复。这些文件是："};
constexpr Text NoSavesFolder{"The game cannot start, because the folder for its saves cannot be made:",
                             "游戏无法启动，因为无法建立存档文件夹："};
/// Of a folder for the saves that is a link to nothing.
constexpr Text LeadsNowhere{"the link leads nowhere", "这个链接指向的地方不存在"};
constexpr Text SavesPathTooLong{"The game cannot start, because the path of the folder for its saves is too long:",
                                "游戏无法启动，因为存档文件夹的路径太长："};

// On the buttons of a box whose pictures are missing.
constexpr Text Yes{"Yes", "是"};
constexpr Text No{"No", "否"};
constexpr Text Ok{"OK", "好"};

constexpr Text SavedToAlbum{"Your picture is saved!", "照片保存好啦！"};
constexpr Text NotSaved{"The picture could not be saved.", "照片没能保存。"};
constexpr Text NoSharing{"This game sends nothing over the internet. Your picture is here:",
                         "这个游戏不会通过网络发送任何内容。你的照片在这里："};
constexpr Text NoMail{"This game cannot send mail.", "这个游戏不能发送邮件。"};
constexpr Text NoBrowser{"This game opens no web pages.", "这个游戏不会打开网页。"};
constexpr Text NoStore{"Thank you! There is no store here to rate the game in.",
                       "谢谢你！这里没有可以评分的应用商店。"};
constexpr Text NoMoreGames{"There are no more games here.", "这里没有更多游戏。"};
constexpr Text ParentsTitle{"For parents", "致家长"};
constexpr Text NoParentsPage{"There is no parents' page to open. This game has no ads and no purchases, and it never "
                             "goes online.",
                             "这里没有可以打开的家长页面。这个游戏没有广告和付费内容，也从不联网。"};

}  // namespace tavro::texts
