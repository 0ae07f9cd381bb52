#pragma once

#include "toolkit/bridge/PlatformAction.h"

#include <string>

namespace tavro {

/// The app around the game, which offers it dialogs, video, the album, ads and facts about the device. The game calls
/// it on the main thread, through KSUtils.
class PlatformSide {
public:
    /// An answer with this result only drops the unused textures, whatever its action.
    static constexpr int PurgeTexturesResult = 15;

    virtual ~PlatformSide() = default;

    /// The caller keeps `side` alive while it is in use. Without one, requests go nowhere and queries answer nothing.
    static void use(PlatformSide* side) { s_current = side; }
    static PlatformSide* current() { return s_current; }

    /// The way back into the game, from any thread and also from inside a request. Answers take effect on the main
    /// thread, in the order of their arrival.
    static void answer(int result, PlatformAction action, std::string data = {});

    virtual void send(PlatformAction action, const std::string& data) = 0;
    /// A request that `answer` replies to later.
    virtual void sendForAnswer(PlatformAction action, int value, const std::string& data) = 0;
    virtual std::string query(PlatformAction action, const std::string& data) = 0;

protected:
    /// The answer to ListFolder, for a side whose resources are plain files.
    static std::string listFolder(const std::string& data);

private:
    static inline PlatformSide* s_current = nullptr;
};

}  // namespace tavro
