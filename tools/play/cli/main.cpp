#include "engine/render/Window.h"
#include "play/commands/Interpreter.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argumentCount, char** arguments)
{
    using namespace tavro;

    std::string size = "1363x768";
    std::string dataFolder;
    std::uint32_t seed = 1;

    CLI::App app("Plays Tavro Game without display or sound. It reads a command a line, and answers each in JSON.");
    app.footer("Commands (coordinates are world points from the bottom left):\n" + Interpreter::listCommands());
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    app.add_option("--size", size, "The screen, in pixels")->type_name("WxH")->capture_default_str();
    app.add_option("--data-dir", dataFolder, "Where the saves lie; a temporary folder unless given")->type_name("DIR");
    app.add_option("--seed", seed, "Of all random numbers")->type_name("N")->capture_default_str();
    CLI11_PARSE(app, argumentCount, arguments);

    try {
        const auto screenSize = Window::parseSize(size);
        if (!screenSize)
            throw PlayError("--size wants a width and a height, such as 1024x768");

        ScriptedPlayer player(dataFolder);
        player.setScreenSize(*screenSize);
        player.setSeed(seed);
        Interpreter interpreter(player);
        for (std::string line; !interpreter.hasQuit() && std::getline(std::cin, line);)
            std::cout << interpreter.execute(line) << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
