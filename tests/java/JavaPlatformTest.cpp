#include "java/JavaPlatform.h"
#include "engine/core/Scheduler.h"
#include "toolkit/utils/KSUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

extern "C" {

/// Makes this program the library "tavro" in the machine's eyes.
JNIEXPORT jint JNICALL JNI_OnLoad_tavro(JavaVM* machine, void* reserved)
{
    JNI_OnLoad(machine, reserved);
    return JNI_VERSION_1_8;
}

/// The machine frees nothing at exit, and causes faults on purpose. The sanitizer looks for this name.
const char* __asan_default_options()  // NOLINT(bugprone-reserved-identifier)
{
    return "detect_leaks=0:handle_segv=0";
}
}

namespace tavro {
namespace {

// The codes that the Java class gives a meaning.
constexpr auto Throw = static_cast<PlatformAction>(1001);
constexpr auto AnswerNull = static_cast<PlatformAction>(1002);
constexpr auto TellLastSent = static_cast<PlatformAction>(1003);

class JavaSide : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A process can make one machine only, which lasts until the exit, so a repeated suite finds it made.
        JavaVM* made = nullptr;
        jsize count = 0;
        if (JNI_GetCreatedJavaVMs(&made, 1, &count) == JNI_OK && count > 0)
            return;

        std::array<std::string, 2> texts{"-Djava.class.path=" TAVRO_BRIDGE_JAR, "-Xcheck:jni"};
        std::array<JavaVMOption, 2> options{{{texts[0].data()}, {texts[1].data()}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data()};
        JavaVM* machine = nullptr;
        void* java = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, &java, &arguments), JNI_OK);
        ASSERT_NE(static_cast<JNIEnv*>(java)->FindClass("ks/utils/KSUtils"), nullptr);
    }

    static void runFrames()
    {
        Scheduler::instance().runPosted();
        Scheduler::instance().update(0);
    }
};

TEST_F(JavaSide, CarriesTextsBothWaysUnharmed)
{
    KSUtils::callaction_void(PlatformAction::OpenUrl, "a宠🐰");
    EXPECT_EQ(KSUtils::callaction_retstr(TellLastSent), "1:a宠🐰:3");
    EXPECT_EQ(KSUtils::getLocalizedString("key"), "114:key");
    EXPECT_EQ(KSUtils::getLocalizedString("\xff"), "114:\uFFFD");
}

TEST_F(JavaSide, HandsAnAnswerFromAnotherThreadToTheGamesThread)
{
    std::vector<std::string> heard;
    const auto hear = [&, game = std::this_thread::get_id()](int result, const auto& data) {
        EXPECT_EQ(std::this_thread::get_id(), game);
        heard.push_back(std::to_string(result) + data);
    };

    KSUtils::callaction_void_callback(PlatformAction::AskYesNo, 7, "🐰", hear);
    EXPECT_TRUE(heard.empty());
    runFrames();
    KSUtils::callaction_void_callback(AnswerNull, 8, "", hear);
    runFrames();
    EXPECT_EQ(heard, (std::vector<std::string>{"7🐰!", "8"}));
}

TEST_F(JavaSide, SurvivesExceptionsAndNullAnswers)
{
    KSUtils::callaction_void(Throw);
    EXPECT_EQ(KSUtils::callaction_retstr(Throw), "");
    EXPECT_EQ(KSUtils::callaction_retstr(AnswerNull), "");
    EXPECT_EQ(KSUtils::getLocalizedString("still here"), "114:still here");
}

TEST_F(JavaSide, WorksFromAThreadThatTheMachineHasNotSeen)
{
    std::string text;
    std::thread([&] { text = KSUtils::getLocalizedString("key"); }).join();
    EXPECT_EQ(text, "114:key");
}

}  // namespace
}  // namespace tavro
