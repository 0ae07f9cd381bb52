#include "app/Game.h"
#include "desktop/Desktop.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argumentCount, char** arguments)
{
    using namespace tavro;

    Desktop::Options options;
    const auto readSize = [&](const std::string& text) {
        if (!(options.size = Window::parseSize(text)))
            throw CLI::ValidationError("--size wants a width and a height, such as 1024x768");
    };

    CLI::App app("Tavro Game, a touch game for young children.");
    app.footer("The mouse is one finger; a drag with its right button pinches and turns.\n"
               "Escape goes back, F10 is the menu key, and F11 switches to full screen and back.");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    app.set_version_flag("--version", "Tavro Game " TAVRO_VERSION);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option_function<std::string>("--size", readSize, "The window, in pixels")->type_name("WxH");
    app.add_option("--data-dir", options.dataFolder, "Where the saves lie")->type_name("DIR");
    try {
        app.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // A wrong use ends as with other command-line programs, rather than with the parser's own codes; help and
        // the version end successfully.
        constexpr int UsageErrorStatus = 2;
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : UsageErrorStatus;
    }

    try {
        Desktop(options).run(createGame());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Any fault that reaches this far ends the game in the same way, rather than by std::terminate.
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    } catch (...) {
        std::cerr << "The game ended with an unknown fault\n";
        return EXIT_FAILURE;
    }
}
