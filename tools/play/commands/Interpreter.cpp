/*
 * Turns a line of text into a call on the scripted player and a one-line JSON answer. execute()
 * splits off the first word, finds it in s_commands and calls the member function stored there,
 * which takes its arguments from the same Words and adds any results to the same JsonLine. A
 * PlayError thrown on that path becomes an answer with ok false. Commands without results leave
 * the answer at ok true. The interpreter also remembers how much of the player's records it has
 * told, so that `events` reports only what is new.
 */
#include "play/commands/Interpreter.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "play/JsonLine.h"
#include "play/commands/Words.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tavro {

namespace {

constexpr int GameCount = 8;
constexpr int PetCount = 5;

// Writes into a JSON object that the caller has already opened, then calls itself for the
// children, each inside an object of its own, so a whole subtree comes out nested.
void addNode(JsonLine& json, const Node& node)
{
    const NodeDescription description = describe(node);
    const Rect box = worldBoxOf(node);

    json.add("class", classNameOf(node));
    json.add("name", node.getName());
    json.add("tag", node.getTag());
    json.add("visible", node.isVisible());
    json.add("opacity", node.getOpacity());
    json.add("z", node.getZOrder());
    json.addNumbers("position", {node.getPositionX(), node.getPositionY()});
    json.addNumbers("scale", {node.getScaleX(), node.getScaleY()});
    json.add("rotation", node.getRotation());
    json.addNumbers("box", {box.x, box.y, box.width, box.height});
    json.add("touchable", description.touchable);
    // A key whose text is not set is left out instead of written as null, so a reader must expect
    // any of these four to be absent.
    for (const auto& [key, text] : {std::pair{"file", description.file},
                                    {"text", description.text},
                                    {"skin", description.skin},
                                    {"animation", description.animation}}) {
        if (text)
            json.add(key, *text);
    }
    json.addList("children", node.getChildren(),
                 [&](const RefPtr<Node>& child) { json.putObject([&] { addNode(json, *child); }); });
}

// Gives the elements from index `told` on and moves `told` to the end in one step: with told at 3
// and five elements, it yields the last two and leaves 5. The list may only grow between calls,
// because subspan() needs an offset no greater than the size. The result is a view, so the vector
// has to live until it has been read.
template <class T>
std::span<const T> takeUntold(const std::vector<T>& all, std::size_t& told)
{
    return std::span(all).subspan(std::exchange(told, all.size()));
}

// Four spellings are accepted. Another word, such as "yes" or "True", throws rather than counting
// as false.
bool parseFlag(const std::string& word)
{
    if (word != "true" && word != "1" && word != "false" && word != "0")
        throw PlayError("Neither true nor false: " + word);
    return word == "true" || word == "1";
}

/// Answers the last argument of a command, once it is known to be the last.
template <class T>
T last(T value, const Words& words)
{
    // The value was parsed before this function was entered, so a leftover word throws here,
    // before the caller can act on the value.
    words.end();
    return value;
}

}  // namespace

// Looked up by name in execute(). The argument texts serve the help alone; how many arguments
// there are and of what type is checked by each function. The templates let commands with the same
// arguments share one function and differ only in the player's method.
const std::vector<Interpreter::Command> Interpreter::s_commands{
    {"wait", "SECONDS", &Interpreter::wait},
    {"down", "ID X Y", &Interpreter::placeFinger<&ScriptedPlayer::down>},
    {"move", "ID X Y", &Interpreter::placeFinger<&ScriptedPlayer::move>},
    {"up", "ID", &Interpreter::liftFinger<&ScriptedPlayer::up>},
    {"cancel", "ID", &Interpreter::liftFinger<&ScriptedPlayer::cancel>},
    {"tap", "X Y", &Interpreter::tap},
    {"drag", "X1 Y1 X2 Y2 SECONDS", &Interpreter::drag},
    {"key", "back|menu", &Interpreter::key},
    {"background", "", &Interpreter::changeState<&ScriptedPlayer::background>},
    {"foreground", "", &Interpreter::changeState<&ScriptedPlayer::foreground>},
    {"goto", "GAME [PET]", &Interpreter::gotoGame},
    {"set", "KEY int|float|bool|string VALUE", &Interpreter::set},
    {"get", "KEY", &Interpreter::get},
    {"reply", "ACTION TEXT", &Interpreter::reply},
    {"answer", "RESULT ACTION [DATA]", &Interpreter::callBack},
    {"state", "", &Interpreter::state},
    {"tree", "", &Interpreter::tree},
    {"events", "", &Interpreter::events},
    {"shot", "FILE", &Interpreter::shot},
    {"quit", "", &Interpreter::quit},
};

std::string Interpreter::listCommands()
{
    std::string text;
    for (const Command& command : s_commands)
        text += formatText("  %s %s\n", command.name, command.arguments);
    return text;
}

std::string Interpreter::execute(std::string_view line)
{
    try {
        Words words(line);
        // A blank line gives an empty name. It matches no entry, so it is answered as an unknown
        // command and not as a missing argument.
        const std::string name = words.isEmpty() ? "" : words.word();
        const auto command = std::ranges::find(s_commands, name, &Command::name);
        if (command == s_commands.end())
            throw PlayError("Unknown command: " + name);

        JsonLine answer;
        answer.add("ok", true);
        (this->*command->run)(words, answer);
        return answer.finish();
    } catch (const PlayError& error) {
        // Starts a new object, since the command may have added fields to the first one before it
        // threw. Exceptions other than PlayError are not caught here and reach the caller.
        JsonLine answer;
        answer.add("ok", false);
        answer.add("error", std::string(error.what()));
        return answer.finish();
    }
}

void Interpreter::wait(Words& words, JsonLine&)
{
    m_player.wait(last(words.seconds(), words));
}

template <void (ScriptedPlayer::*Place)(const Spot&, int)>
void Interpreter::placeFinger(Words& words, JsonLine&)
{
    // Read in a statement of its own because the ID comes first in the line, while C++ does not
    // fix the order in which the arguments of a call are evaluated.
    const int finger = words.integer();
    (m_player.*Place)(last(words.point(), words), finger);
}

template <void (ScriptedPlayer::*Lift)(int)>
void Interpreter::liftFinger(Words& words, JsonLine&)
{
    (m_player.*Lift)(last(words.integer(), words));
}

template <void (ScriptedPlayer::*Change)()>
void Interpreter::changeState(Words& words, JsonLine&)
{
    // Comes first, so that a line with extra words leaves the player as it was.
    words.end();
    (m_player.*Change)();
}

void Interpreter::tap(Words& words, JsonLine&)
{
    m_player.tap(last(words.point(), words));
}

void Interpreter::drag(Words& words, JsonLine&)
{
    const Vec2 from = words.point();
    const Vec2 to = words.point();
    m_player.drag(from, to, last(words.seconds(), words));
}

void Interpreter::key(Words& words, JsonLine&)
{
    const std::string name = last(words.word(), words);
    // After this check a name that is not "back" can only be "menu", which the choice below relies
    // on.
    if (name != "back" && name != "menu")
        throw PlayError("Unknown key: " + name);
    m_player.press(name == "back" ? Key::Back : Key::Menu);
}

void Interpreter::gotoGame(Words& words, JsonLine&)
{
    const int game = words.integer();
    // The pet may be left out: "goto 3" means the same as "goto 3 1".
    const int pet = words.isEmpty() ? 1 : last(words.integer(), words);
    // Both ends of each range are allowed. "goto 0" and "goto 9" throw before the player is asked
    // for anything.
    if (game < 1 || game > GameCount || pet < 1 || pet > PetCount)
        throw PlayError(formatText("Games go from 1 to %d and pets from 1 to %d", GameCount, PetCount));
    m_player.gotoGame(game, pet);
}

void Interpreter::set(Words& words, JsonLine&)
{
    Settings& settings = m_player.settings();
    const std::string key = words.word();
    const std::string type = words.word();
    // The type decides how the value is read. A string takes all that is left, so it may contain
    // spaces or be empty; the other types take exactly one word.
    if (type == "int")
        settings.setInt(key, last(words.integer(), words));
    else if (type == "float")
        settings.setFloat(key, last(words.number(), words));
    else if (type == "bool")
        settings.setBool(key, parseFlag(last(words.word(), words)));
    else if (type == "string")
        settings.setString(key, words.rest());
    else
        throw PlayError("Unknown type: " + type);

    // The value has been handed to the settings by now. If flush() fails, the command answers with
    // an error but does not take the value back.
    if (!settings.flush())
        throw PlayError("The settings cannot be saved");
}

void Interpreter::get(Words& words, JsonLine& answer)
{
    const Value* value = m_player.settings().find(last(words.word(), words));
    // An unknown key is no error: the answer has ok true and a null value. Below, what is neither
    // text nor number is read as a bool.
    if (!value)
        answer.add("value", nullptr);
    else if (value->isText())
        answer.add("value", value->asText());
    else if (value->isNumber())
        answer.add("value", value->asDouble());
    else
        answer.add("value", value->asBool());
}

void Interpreter::reply(Words& words, JsonLine&)
{
    // The action is given as a number, the same one that `events` prints for a request, so a
    // script can copy it from there.
    const auto action = static_cast<PlatformAction>(words.integer());
    m_player.platform().reply(action, words.rest());
}

void Interpreter::callBack(Words& words, JsonLine&)
{
    const int result = words.integer();
    const auto action = static_cast<PlatformAction>(words.integer());
    // Without DATA, rest() gives an empty string. It also uses up the line, so no check for
    // leftover words is needed.
    m_player.answer(result, action, words.rest());
}

void Interpreter::state(Words& words, JsonLine& answer)
{
    words.end();
    answer.add("game", m_player.getGameNumber());
    answer.add("time", m_player.getTime());
    answer.add("nodes", Node::getLivingCount());
    // A double holds whole numbers exactly up to 2^53, far more than a count of texture bytes
    // reaches.
    answer.add("textureBytes", static_cast<double>(Texture::getTotalBytes()));
    answer.add("drawCalls", Renderer::instance().getDrawCalls());
    answer.add("ended", Director::instance().hasEnded());
}

void Interpreter::tree(Words& words, JsonLine& answer)
{
    words.end();
    const Node& root = m_player.getRoot();
    answer.addObject("root", [&] { addNode(answer, root); });
}

void Interpreter::events(Words& words, JsonLine& answer)
{
    words.end();
    m_player.launch();
    // Each of the four lists has its own counter, which moves on as the list is taken. A list that
    // has not grown since the last `events` is therefore answered empty.
    answer.addList("requests", takeUntold(m_player.platform().getRequests(), m_requestsTold), [&](const auto& request) {
        answer.putObject([&] {
            answer.add("time", request.time);
            answer.add("action", static_cast<int>(request.action));
            answer.add("data", request.data);
        });
    });
    answer.addList("sounds", takeUntold(m_player.getSounds(), m_soundsTold), [&](const auto& sound) {
        answer.putObject([&] {
            answer.add("time", sound.time);
            answer.add("file", sound.file);
        });
    });
    // The counter works by position, so earlier misses must keep their places from one call to the
    // next. The variable keeps the vector alive while the span looks into it.
    const std::vector<std::string> misses = m_player.getMisses();
    answer.addList("misses", takeUntold(misses, m_missesTold), [&](const std::string& miss) { answer.put(miss); });
    answer.addList("notices", takeUntold(m_player.getNotices(), m_noticesTold), [&](const Notice& notice) {
        answer.putObject([&] {
            answer.add("message", std::string(notice.getText().get()));
            answer.add("detail", notice.detail);
        });
    });
}

void Interpreter::shot(Words& words, JsonLine&)
{
    // Taking the whole rest lets the path contain spaces. An empty path is refused by the check on
    // the ending, and so is ".PNG", as the comparison minds case.
    const std::string path = words.rest();
    // The picture is written as a PNG whatever its name, and another ending would say that it is not.
    if (!path.ends_with(".png"))
        throw PlayError("A picture's name ends in .png: \"" + path + '"');
    std::error_code error;
    if (!m_player.takePicture().save(path, false, error))
        throw PlayError("Cannot write the picture \"" + path + "\": " + error.message());
}

void Interpreter::quit(Words& words, JsonLine&)
{
    words.end();
    // Only raises the flag that hasQuit() reports. The command is still answered like the others,
    // and stopping is left to the caller.
    m_quit = true;
}

}  // namespace tavro
