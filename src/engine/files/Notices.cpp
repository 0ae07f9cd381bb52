#include "engine/files/Notices.h"

#include "engine/core/Immortal.h"
#include "engine/files/Files.h"
#include "engine/files/Language.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tavro {

namespace {

/// By kind, in the order of Notice::Kind.
constexpr std::array<LocalText, 4> NoticeTexts{{
    {"The saves were damaged, so the game starts afresh. The damaged file is kept in this folder:",
     "存档损坏了，所以游戏重新开始。损坏的文件保存在这个文件夹里："},
    {"The saves cannot be read, so nothing that is played now is kept. The file is left as it is, for a later start "
     "that can read it:",
     "存档无法读取，所以现在玩的内容不会被保存。文件保持原样，留给以后能读取它的启动："},
    {"The game cannot save. You can play on: the game keeps trying at every save, and a save that succeeds keeps "
     "everything played until then.",
     "游戏无法保存。可以继续玩：游戏每次都会再尝试保存，保存成功时会保留到那时为止玩过的全部内容。"},
    {"A part of the game is missing or damaged, so some of it cannot be shown. Installing the game again mends this. "
     "The file is:",
     "游戏的一部分缺失或损坏，所以有些内容无法显示。重新安装游戏就能修复。这个文件是："},
}};

}  // namespace

const char* LocalText::get() const
{
    return getDeviceLanguage() == Language::Chinese ? chinese : english;
}

const LocalText& Notice::getText() const
{
    return NoticeTexts.at(static_cast<std::size_t>(kind));
}

NoticeBoard& NoticeBoard::instance()
{
    return immortal<NoticeBoard>();
}

void NoticeBoard::post(Notice notice)
{
    const std::lock_guard lock(m_mutex);
    m_waiting.push_back(std::move(notice));
}

void NoticeBoard::reportSave(const std::string& file, const std::error_code& error, const std::string& failed)
{
    const std::lock_guard lock(m_mutex);
    if (!error) {
        m_failingSaves.erase(file);
        return;
    }
    // A fault is the reason of the failure: a full disk fails every file with the same one, and is told in one box,
    // by the first file that failed. A file that fails for a reason that no told file still fails for is a new fault,
    // such as the disk filling up while a house picture cannot be saved, or another file failing for the same reason
    // once the told one has been mended.
    const bool isToldFault = std::ranges::any_of(
        m_failingSaves, [&error](const auto& entry) { return entry.second.isTold && entry.second.error == error; });
    FailingSave& save = m_failingSaves[file];
    if (isToldFault) {
        if (save.error != error)
            save = {error, false};
        return;
    }
    m_waiting.push_back({Notice::Kind::SaveFailed, failed + ": " + error.message()});
    save = {error, true};
}

void NoticeBoard::reportSavesTrouble(Settings::Trouble trouble, const std::string& path)
{
    if (trouble == Settings::Trouble::SetAside)
        post({Notice::Kind::SavesSetAside, folderOf(path)});
    else if (trouble == Settings::Trouble::NotSaving)
        post({Notice::Kind::SavesUnreadable, path});
}

void NoticeBoard::reportDamagedPack(const std::string& packName, const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    if (m_packFilesTold.insert(packName).second)
        m_waiting.push_back({Notice::Kind::PackDamaged, path});
}

void NoticeBoard::reportUnmade(const std::string& what)
{
    const std::lock_guard lock(m_mutex);
    if (m_packFilesTold.empty() && !std::exchange(m_unmadeToldOf, true))
        m_waiting.push_back({Notice::Kind::PackDamaged, what});
}

std::vector<Notice> NoticeBoard::take()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_waiting, {});
}

void NoticeBoard::reset()
{
    const std::lock_guard lock(m_mutex);
    m_waiting.clear();
    m_failingSaves.clear();
    m_packFilesTold.clear();
    m_unmadeToldOf = false;
}

}  // namespace tavro
