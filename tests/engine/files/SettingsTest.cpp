/*
 * Checks how Settings keeps its values in a file and what it does when that file is damaged,
 * unreadable or cannot be written. A test usually prepares the file, replaces the fixture's
 * settings with a freshly opened copy, then changes a value and flushes. A further reopen tells
 * what really reached the disk, apart from what is still in memory. Faults that would harm the
 * test process itself, such as a fatal signal or a system call filter, are set off in a child
 * process.
 */
#include "engine/files/Settings.h"

#include "engine/files/Files.h"
#include "engine/files/Notices.h"
#include "engine/files/TemporaryFolder.h"
#include "support/FileSizeLimit.h"
#include "support/NoHandlesLeft.h"
#include "support/UnwritableStandardError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace tavro {
namespace {

namespace fs = std::filesystem;

/// Just over the most that a settings file may hold.
constexpr std::uintmax_t HugeFile = (std::uintmax_t{16} << 20) + 1;

class SettingsTest : public testing::Test {
protected:
    Settings reopen() const
    {
        Settings fresh;
        fresh.open(path);
        return fresh;
    }

    /// Flushes a change that the disk has no room for.
    bool flushOntoAFullDisk(FileSizeLimit::Signal signal = FileSizeLimit::Signal::Ignored)
    {
        // The default action of SIGXFSZ dumps core, so this keeps the killed child from leaving a
        // core file.
        const rlimit none{};
        setrlimit(RLIMIT_CORE, &none);
        // The string alone is 2000 bytes, so the file cannot fit into 1000. The limit ends with
        // this scope, but the changed values stay in the settings, and a later flush can still
        // write them.
        const FileSizeLimit limit(1000, signal);
        settings.setInt("level", 2);
        settings.setString("long", std::string(2000, 'x'));
        return settings.flush();
    }

    // The order of these members matters: path is made from folder, and settings is opened by
    // reopen(), which reads path.
    TemporaryFolder folder;
    const std::string path = folder.path() + "settings.json";
    Settings settings = reopen();
};

TEST_F(SettingsTest, ValuesReachTheDiskExactlyAndOnlyWithAFlush)
{
    const std::vector floats{0.1f, -1234.5678f, 3.0f, FLT_MAX, FLT_TRUE_MIN};
    // The length is given because the text holds a null character, at which a plain literal would
    // end. It counts 8 bytes for the quoted word, 1 for the line break, 1 for the null and 3 for
    // the last character in UTF-8.
    const std::string text("\"quoted\"\n\0小", 13);
    for (const float value : floats)
        settings.setFloat(std::to_string(value), value);
    // The three keys differ only in case and must stay three entries.
    settings.setInt("key", INT_MIN);
    settings.setBool("Key", true);
    settings.setString("KEY", text);
    EXPECT_EQ(settings.getInt("key"), INT_MIN);
    // Nothing has been flushed yet, so a fresh copy finds no entry and gives the default.
    EXPECT_EQ(reopen().getFloat("key", -9876.54f), -9876.54f);

    ASSERT_TRUE(settings.flush());
    const Settings saved = reopen();
    EXPECT_EQ(saved.getTrouble(), Settings::Trouble::None);
    for (const float value : floats)
        EXPECT_EQ(saved.getFloat(std::to_string(value)), value);
    EXPECT_EQ(saved.getInt("key"), INT_MIN);
    EXPECT_EQ(saved.getString("Key"), "true");
    EXPECT_EQ(saved.getString("KEY"), text);
}

TEST_F(SettingsTest, AValueOfAnotherTypeIsConverted)
{
    settings.setString("text", "12.5");
    settings.setInt("number", 3);
    settings.setBool("flag", true);
    EXPECT_EQ(settings.getInt("text"), 12);
    EXPECT_EQ(settings.getFloat("text"), 12.5f);
    EXPECT_EQ(settings.getString("number"), "3");
    EXPECT_TRUE(settings.getBool("number"));
    EXPECT_EQ(settings.getInt("flag"), 1);
}

TEST_F(SettingsTest, ANegativeZeroReadsTheSameBeforeAndAfterASave)
{
    Files::writeAtomically(path, R"({"zero": -0})");
    settings = reopen();
    // The sign must be dropped on reading already. Otherwise the text would be "-0" now and could
    // become "0" after a save.
    EXPECT_EQ(settings.getString("zero"), "0");

    settings.setInt("level", 1);
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(reopen().getString("zero"), "0");
}

TEST_F(SettingsTest, EachDamagedFileIsKeptUnderAnotherName)
{
    // The first text breaks off before its closing brace. The second is valid JSON but an array,
    // which has no named entries.
    for (const char* damaged : {"{\"level\": 3", "[]"}) {
        Files::writeAtomically(path, damaged);
        settings = reopen();
        EXPECT_EQ(settings.getTrouble(), Settings::Trouble::SetAside);
        EXPECT_EQ(settings.find("level"), nullptr);
        settings.setInt("level", 1);
        EXPECT_TRUE(settings.flush());
    }
    EXPECT_EQ(Files::instance().readText(path + ".damaged"), "{\"level\": 3");
    EXPECT_EQ(Files::instance().readText(path + ".damaged2"), "[]");
    EXPECT_EQ(reopen().getInt("level"), 1);

    // Even a link to nothing is an earlier one, which may not be replaced.
    fs::create_symlink("elsewhere", path + ".damaged3");
    Files::writeAtomically(path, "{");
    settings = reopen();
    // The link's target does not exist, so a check that follows links would take the name for
    // free. is_symlink looks at the link itself.
    EXPECT_TRUE(fs::is_symlink(path + ".damaged3"));
    EXPECT_EQ(Files::instance().readText(path + ".damaged4"), "{");
}

TEST_F(SettingsTest, AnEntryThatCannotBeReadIsLeftOutAndTheOthersKept)
{
    const std::string digits(100'000, '7');
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The numbers are too large or too small for a double, or have 100,000 digits, once inside a
    // nested object. The last value is nested 100,000 levels deep, which could exhaust the stack
    // of a parser that calls itself for each level.
    for (const std::string& unreadable : {std::string("1e400"), std::string("-1e400"), std::string("1e-400"), digits,
                                          "{\"inner\": [1, " + digits + "]}", deep}) {
        SCOPED_TRACE(unreadable.substr(0, 20));
        Files::writeAtomically(path, R"({"level": 3, "unused": )" + unreadable + R"(, "name": "Pip"})");
        testing::internal::CaptureStderr();
        settings = reopen();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(settings.getTrouble(), Settings::Trouble::None);
        EXPECT_EQ(settings.getInt("level"), 3);
        EXPECT_EQ(settings.getString("name"), "Pip");
        EXPECT_EQ(settings.find("unused"), nullptr);
        EXPECT_NE(log.find("\"unused\""), std::string::npos) << log;
        // One line for the entry, even where the unreadable number lies deeper inside it; the log
        // names the outer key.
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
        // The rest of the file is good, so it is not set aside as damaged.
        EXPECT_EQ(Files::list(folder.path()), std::vector<std::string>{"settings.json"});

        settings.setInt("level", 4);
        ASSERT_TRUE(settings.flush());
        EXPECT_EQ(reopen().getString("name"), "Pip");
    }
}

TEST_F(SettingsTest, AFileFarTooLargeIsSetAsideUnread)
{
    Files::writeAtomically(path, "{}");
    // Growing the file fills it with zero bytes, from 2 bytes to 16,777,217, one more than 16 MiB.
    fs::resize_file(path, HugeFile);
    settings = reopen();
    EXPECT_EQ(settings.getTrouble(), Settings::Trouble::SetAside);
    settings.setInt("level", 1);
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(fs::file_size(path + ".damaged"), HugeFile);
    EXPECT_EQ(reopen().getInt("level"), 1);
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNeitherMovedNorWrittenOver)
{
    settings.setInt("level", 7);
    ASSERT_TRUE(settings.flush());
    {
        // Without a free handle the file cannot be opened, though its content is good. The scope
        // ends before the checks, since listing the folder and reopening the file need handles
        // again.
        const NoHandlesLeft noHandles;
        settings = reopen();
    }
    EXPECT_EQ(settings.find("level"), nullptr);
    EXPECT_EQ(settings.getTrouble(), Settings::Trouble::NotSaving);
    settings.setInt("level", 1);
    // The settings do not know what the file holds, so a save would replace level 7 with a file
    // that knows only level 1. Flushing stays refused even now that handles are free again.
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(Files::list(folder.path()), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(reopen().getInt("level"), 7);

    // A FIFO that nobody writes to would block an open for good.
    const std::vector<std::function<bool()>> others{[&] { return fs::create_directory(path); },
                                                    [&] { return mkfifo(path.c_str(), 0644) == 0; }};
    for (const auto& makeOther : others) {
        // Both functions need the name to be free. The first round removes the settings file, the
        // second the directory made in the first.
        fs::remove_all(path);
        ASSERT_TRUE(makeOther());
        const auto kind = fs::symlink_status(path).type();
        settings = reopen();
        EXPECT_EQ(settings.getTrouble(), Settings::Trouble::NotSaving);
        settings.setInt("level", 1);
        EXPECT_FALSE(settings.flush());
        // A save that renamed a new file over the FIFO would turn it into a regular file, so the
        // kind is compared, without following links.
        EXPECT_EQ(fs::symlink_status(path).type(), kind);
        EXPECT_FALSE(fs::exists(path + ".damaged"));
    }
}

/// Makes every later call of renameat2 in this process fail with the error, as some sandboxes and file systems do.
void refuseRenameat2(int error)
{
    // The filter loads the number of the system call. If it is renameat2, the next statement
    // returns the error; otherwise the jump skips that one and the call is allowed.
    const sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), const_cast<sock_filter*>(program)};
    // An unprivileged process may install a filter only after giving up new privileges. Neither
    // step can be undone, so this must be called in a child process.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        std::_Exit(2);
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAlsoWhereARenameCannotRefuseToReplace)
{
    for (const int error : {EINVAL, ENOSYS, EPERM, EOPNOTSUPP}) {
        SCOPED_TRACE(error);
        // The filter stays for the life of the process, so each error gets a child of its own. The
        // child exits with 0 if all checks hold, 1 if one fails and 2 if the filter was refused.
        EXPECT_EXIT(
            {
                refuseRenameat2(error);
                Files::writeAtomically(path + ".damaged", "earlier");
                Files::writeAtomically(path, "{");
                settings = reopen();
                settings.setInt("level", 1);
                const bool saved = settings.getTrouble() == Settings::Trouble::SetAside && settings.flush() &&
                                   Files::instance().readText(path + ".damaged") == "earlier" &&
                                   Files::instance().readText(path + ".damaged2") == "{" &&
                                   reopen().getInt("level") == 1;
                std::_Exit(saved ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST_F(SettingsTest, AKillOrAFullDiskInMidWriteLeavesTheOldFile)
{
    settings.setInt("level", 1);
    ASSERT_TRUE(settings.flush());

    // The child changes its own copy of the settings, so level is still 1 in this process
    // afterwards.
    EXPECT_EXIT(flushOntoAFullDisk(FileSizeLimit::Signal::Kills), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(reopen().getInt("level"), 1);

    EXPECT_FALSE(flushOntoAFullDisk());
    EXPECT_EQ(reopen().getInt("level"), 1);
    EXPECT_EQ(Files::list(folder.path()), std::vector<std::string>{"settings.json"});

    // The failed flush must not count as done. Level 2 is still waiting in memory, and with the
    // limit gone the same settings can write it.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(reopen().getInt("level"), 2);
}

/// The box gives the reason of the call that failed, not that of the log line written after it.
TEST_F(SettingsTest, AFailedSaveIsToldWithItsOwnReasonWhenTheLogCannotBeWritten)
{
    // The board is shared by the whole process, so notices of earlier tests would spoil the count
    // below.
    NoticeBoard::instance().reset();
    settings.setInt("level", 1);
    ASSERT_TRUE(settings.flush());
    const std::vector<std::tuple<const char*, std::function<bool()>, int>> faults{
        {"a full disk", [&] { return flushOntoAFullDisk(); }, EFBIG},
        {"a link loop",
         [&] {
             fs::remove(path);
             // The link points to itself, so following it fails with ELOOP.
             fs::create_symlink("settings.json", path);
             settings.setInt("level", 3);
             return settings.flush();
         },
         ELOOP}};
    for (const auto& [fault, flush, reason] : faults) {
        SCOPED_TRACE(fault);
        bool flushed = true;
        {
            const UnwritableStandardError unwritable;
            // Proves that standard error really fails. A log line written after the failed save
            // would then set errno anew, and the notice must not pick up that later reason.
            ASSERT_EQ(std::fprintf(stderr, "unseen\n"), -1);
            flushed = flush();
        }
        EXPECT_FALSE(flushed);
        const std::vector<Notice> notices = NoticeBoard::instance().take();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices.front().kind, Notice::Kind::SaveFailed);
        EXPECT_EQ(notices.front().detail, path + ": " + std::strerror(reason));

        fs::remove(path);
        // With the obstacle removed, the change that failed to be saved is written after all:
        // level 2 after the first fault, 3 after the second.
        EXPECT_TRUE(settings.flush());
    }
    EXPECT_EQ(reopen().getInt("level"), 3);
}

}  // namespace
}  // namespace tavro
