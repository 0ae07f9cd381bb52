/*
 * Logs each request of all three kinds with its game time through send, and only then deals with
 * the answer. A scripted reply comes before the built-in ones for a query, and a movie is answered
 * at once unless it is held.
 */
#include "play/ScriptedPlatform.h"

#include "engine/core/Clock.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace tavro {

namespace {

std::string createFolderBesideSaves(const char* name)
{
    const std::string folder = Files::instance().getWritablePath() + name;
    // A folder that cannot be created is answered with an empty path.
    return Files::createFolders(folder) ? folder : "";
}

}  // namespace

std::vector<std::string> ScriptedPlatform::getRequests(PlatformAction action) const
{
    std::vector<std::string> texts;
    for (const Request& request : m_requests) {
        if (request.action == action)
            texts.push_back(request.data);
    }
    return texts;
}

bool ScriptedPlatform::hasRequest(PlatformAction action) const
{
    return std::ranges::find(m_requests, action, &Request::action) != m_requests.end();
}

void ScriptedPlatform::send(PlatformAction action, const std::string& data)
{
    m_requests.push_back({Clock::instance().now(), action, data});
}

void ScriptedPlatform::sendForAnswer(PlatformAction action, int /*value*/, const std::string& data)
{
    send(action, data);
    // The request is in the log before its answer goes out, so a script that looks for PlayVideo
    // finds it first. Result 0 is the end of an unheld movie.
    if (action == PlatformAction::PlayVideo && !m_holdsMovie)
        answer(0, action);
}

std::string ScriptedPlatform::query(PlatformAction action, const std::string& data)
{
    send(action, data);
    // A scripted reply wins even if it is empty, and then no folder is created or listed.
    if (const auto told = m_replies.find(action); told != m_replies.end())
        return told->second;

    switch (action) {
    case PlatformAction::GetAlbumFolder:
        return createFolderBesideSaves("album/");
    case PlatformAction::GetTemporaryFolder:
        return createFolderBesideSaves("temporary/");
    case PlatformAction::ListFolder:
        return listFolder(data);
    case PlatformAction::IsMoreGamesEnabled:
        return "0";
    case PlatformAction::GetLocalizedText:
        return data;
    default:
        return {};
    }
}

}  // namespace tavro
