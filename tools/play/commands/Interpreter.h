/*
 * Declares an interpreter that borrows a ScriptedPlayer and runs text commands on it, through a
 * table of names and member functions that all instances share, while each instance keeps its own
 * record of what has been reported and whether to quit.
 */
#pragma once

#include "play/ScriptedPlayer.h"

namespace tavro {

class JsonLine;
class Words;

/// Carries out the commands of tavro-play, and answers each with a line of JSON.
class Interpreter final {
public:
    /// The commands, for the help text.
    static std::string listCommands();

    // Keeps a reference, so the player must outlive the interpreter.
    explicit Interpreter(ScriptedPlayer& player) : m_player(player) {}

    std::string execute(std::string_view line);
    bool hasQuit() const { return m_quit; }

private:
    // The word that selects a command, its arguments as the help shows them, and the function that
    // carries it out.
    struct Command {
        const char* name;
        const char* arguments;
        void (Interpreter::*run)(Words&, JsonLine&);
    };
    static const std::vector<Command> s_commands;

    // Each reads all of its arguments before it does anything.
    void wait(Words& words, JsonLine& answer);
    template <void (ScriptedPlayer::*Place)(const Spot&, int)>
    void placeFinger(Words& words, JsonLine& answer);
    template <void (ScriptedPlayer::*Lift)(int)>
    void liftFinger(Words& words, JsonLine& answer);
    template <void (ScriptedPlayer::*Change)()>
    void changeState(Words& words, JsonLine& answer);
    void tap(Words& words, JsonLine& answer);
    void drag(Words& words, JsonLine& answer);
    void key(Words& words, JsonLine& answer);
    void gotoGame(Words& words, JsonLine& answer);
    void set(Words& words, JsonLine& answer);
    void get(Words& words, JsonLine& answer);
    void reply(Words& words, JsonLine& answer);
    void callBack(Words& words, JsonLine& answer);
    void state(Words& words, JsonLine& answer);
    void tree(Words& words, JsonLine& answer);
    void events(Words& words, JsonLine& answer);
    void shot(Words& words, JsonLine& answer);
    void quit(Words& words, JsonLine& answer);

    ScriptedPlayer& m_player;
    // These four count the entries that `events` has already reported from each of the player's
    // lists. Starting at 0, the first `events` tells everything recorded so far.
    std::size_t m_requestsTold = 0;
    std::size_t m_soundsTold = 0;
    std::size_t m_missesTold = 0;
    std::size_t m_noticesTold = 0;
    bool m_quit = false;
};

}  // namespace tavro
