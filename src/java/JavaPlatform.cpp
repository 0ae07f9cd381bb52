/*
 * Carries the game's requests to static methods of a Java class and brings the answers back.
 * Loading the library connects that class and puts this side in use. The three kinds of request
 * then share one path, which attaches the thread, finds the method, converts the text, makes the
 * call and clears whatever was thrown. A query has its answer on return, while other answers come
 * in through the native callback. If the class was not found, requests do nothing and queries give
 * an empty text.
 */
#include "java/JavaPlatform.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace tavro {

namespace {

constexpr const char* BridgeClass = "ks/utils/KSUtils";
constexpr jint InterfaceVersion = JNI_VERSION_1_6;
// A query makes the most references: four to build the Java text, then the answer, its class, the
// charset's name and the byte array, eight in all.
constexpr jint MostLocalReferences = 16;

/// No further call may be made while an exception is pending.
bool threw(JNIEnv& java)
{
    // Read before clearing, which would forget it.
    const bool pending = java.ExceptionCheck();
    java.ExceptionClear();
    return pending;
}

// Texts cross as bytes, because JNI's own "UTF" is not UTF-8 beyond the basic plane, and must not be malformed.

jobject toJava(JNIEnv& java, const std::string& text)
{
    // Counted in bytes and not in characters: "é" has size 2 and becomes one Java character.
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = java.NewByteArray(size);
    if (threw(java))
        return nullptr;
    java.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

    jclass type = java.FindClass("java/lang/String");
    jobject string = java.NewObject(type, java.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                                    java.NewStringUTF("UTF-8"));
    // A failure is cleared here, so the caller learns of it only by the null.
    return threw(java) ? nullptr : string;
}

std::string fromJava(JNIEnv& java, jobject string)
{
    // Java may hand over null, which has no class to ask for getBytes.
    if (!string)
        return {};

    jmethodID getBytes = java.GetMethodID(java.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(java.CallObjectMethod(string, getBytes, java.NewStringUTF("UTF-8")));
    if (threw(java))
        return {};

    const jsize size = java.GetArrayLength(bytes);
    std::string text(static_cast<std::size_t>(size), '\0');
    java.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

}  // namespace

void JavaPlatform::connect(JavaVM& machine)
{
    m_machine = &machine;
    JNIEnv* java = attachThread();
    if (!java)
        return;

    jclass bridge = java->FindClass(BridgeClass);
    // The local reference ends with the native call that made it and holds for one thread. The
    // global one can be kept and used on any thread.
    if (threw(*java))
        logError("The app has no class %s", BridgeClass);
    else
        m_bridge = static_cast<jclass>(java->NewGlobalRef(bridge));
}

// GetEnv succeeds on a thread that is already attached. Others are attached as daemons, so they do
// not hold up the end of the machine.
JNIEnv* JavaPlatform::attachThread() const
{
    void* java = nullptr;
    if (m_machine->GetEnv(&java, InterfaceVersion) != JNI_OK &&
        m_machine->AttachCurrentThreadAsDaemon(&java, nullptr) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(java);
}

template <class Invoke>
void JavaPlatform::call(const char* name, const char* signature, const std::string& data, Invoke invoke) const
{
    // The class is tested first, because attachThread needs the machine that connect stores.
    JNIEnv* java = m_bridge ? attachThread() : nullptr;
    if (!java)
        return;

    // The game's thread never returns to Java, which would free its local references.
    if (java->PushLocalFrame(MostLocalReferences) == JNI_OK) {
        // A missing method gives null and leaves an exception pending. No text is made then, and
        // the test at the end logs and clears it.
        jmethodID method = java->GetStaticMethodID(m_bridge, name, signature);
        if (jobject text = method ? toJava(*java, data) : nullptr)
            invoke(*java, method, text);
        java->PopLocalFrame(nullptr);
    }
    // Stands outside the frame so that it also clears what a failed PushLocalFrame leaves behind.
    if (threw(*java))
        logWarning("%s.%s is missing or has thrown", BridgeClass, name);
}

void JavaPlatform::send(PlatformAction action, const std::string& data)
{
    call("cpp_actionvoid", "(ILjava/lang/String;)V", data, [&](JNIEnv& java, jmethodID method, jobject text) {
        java.CallStaticVoidMethod(m_bridge, method, static_cast<jint>(action), text);
    });
}

void JavaPlatform::sendForAnswer(PlatformAction action, int value, const std::string& data)
{
    call("cpp_actionvoid_callback", "(IILjava/lang/String;)V", data, [&](JNIEnv& java, jmethodID method, jobject text) {
        java.CallStaticVoidMethod(m_bridge, method, static_cast<jint>(action), value, text);
    });
}

std::string JavaPlatform::query(PlatformAction action, const std::string& data)
{
    // Filled inside the call, since the Java string is freed with the frame. It stays empty if
    // anything fails.
    std::string result;
    call("cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;", data,
         [&](JNIEnv& java, jmethodID method, jobject text) {
             jobject string = java.CallStaticObjectMethod(m_bridge, method, static_cast<jint>(action), text);
             // The exception is left pending here for `call` to log and clear.
             if (!java.ExceptionCheck())
                 result = fromJava(java, string);
         });
    return result;
}

}  // namespace tavro

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/)
{
    auto& platform = tavro::immortal<tavro::JavaPlatform>();
    // Connected before it is put in use, so no request can reach it without its class having been
    // looked up.
    platform.connect(*machine);
    tavro::PlatformSide::use(&platform);
    return tavro::InterfaceVersion;
}

/// Called on any thread of the app.
JNIEXPORT void JNICALL Java_ks_utils_KSUtils_cppcallback(JNIEnv* java, jclass, jint result, jstring data, jint action)
{
    // The text is read through the caller's own environment, and the answer is passed on in the
    // caller's thread.
    tavro::PlatformSide::answer(result, static_cast<tavro::PlatformAction>(action), tavro::fromJava(*java, data));
}
}
