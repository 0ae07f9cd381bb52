#pragma once

#include "toolkit/bridge/PlatformSide.h"

#include <jni.h>

namespace tavro {

/// The platform side of an app whose managed part has the class ks.utils.KSUtils. That class has three static methods
/// for the game to call, and answers through its native method `cppcallback(int result, String data, int action)`.
/// Loading the library puts this side in use. A method that is missing or throws counts as an empty answer.
class JavaPlatform final : public PlatformSide {
public:
    /// On a thread whose class loader knows the app's classes.
    void connect(JavaVM& machine);

    void send(PlatformAction action, const std::string& data) override;
    void sendForAnswer(PlatformAction action, int value, const std::string& data) override;
    std::string query(PlatformAction action, const std::string& data) override;

private:
    JNIEnv* attachThread() const;
    template <class Invoke>
    void call(const char* name, const char* signature, const std::string& data, Invoke invoke) const;

    JavaVM* m_machine = nullptr;
    jclass m_bridge = nullptr;
};

}  // namespace tavro
