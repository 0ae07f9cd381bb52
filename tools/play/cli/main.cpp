/*
 * Reads the options, then passes standard input to the interpreter line by line and prints each
 * answer, until it has quit or the input ends. Size and seed are set before the first command,
 * because the player refuses them once the game is launched. A wrong use ends with status 2, and
 * an error during play with EXIT_FAILURE.
 */
#include "engine/render/Window.h"
#include "play/commands/Interpreter.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argumentCount, char** arguments)
{
    using namespace tavro;

    Size screenSize{1363, 768};
    std::string dataFolder;
    std::uint32_t seed = 1;
    const auto readSize = [&](const std::string& text) {
        const auto size = Window::parseSize(text);
        // A ValidationError is a ParseError, so a bad size ends in the same handler as the
        // parser's own complaints.
        if (!size)
            throw CLI::ValidationError("--size wants a width and a height, such as 1024x768");
        screenSize = *size;
    };

    CLI::App app("Plays Tavro Game without display or sound. It reads a command a line, and answers each in JSON.");
    app.footer("Commands (coordinates are world points from the bottom left):\n" + Interpreter::listCommands());
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    app.add_option_function<std::string>("--size", readSize, "The screen, in pixels")
        ->type_name("WxH")
        ->default_str("1363x768");
    app.add_option("--data-dir", dataFolder, "Where the saves lie; a temporary folder unless given")->type_name("DIR");
    app.add_option("--seed", seed, "Of all random numbers")->type_name("N")->capture_default_str();
    try {
        app.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // A wrong use ends as the game's own does, rather than with the parser's codes; help ends successfully.
        constexpr int UsageErrorStatus = 2;
        // exit prints the help or the message itself; only its status is replaced.
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : UsageErrorStatus;
    }

    try {
        ScriptedPlayer player(dataFolder);
        player.setScreenSize(screenSize);
        player.setSeed(seed);
        Interpreter interpreter(player);
        // hasQuit is asked first, so no further line is waited for after quitting. std::endl
        // flushes each answer, so a program at the other end of a pipe can read it before it sends
        // the next command.
        for (std::string line; !interpreter.hasQuit() && std::getline(std::cin, line);)
            std::cout << interpreter.execute(line) << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    } catch (...) {
        std::cerr << "The game ended with an unknown fault\n";
        return EXIT_FAILURE;
    }
}
