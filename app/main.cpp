/*
 * Turns the command line into one call and its exit status. The first word picks simulate, save,
 * cats or screenshot; no word, or one that starts with a dash, opens the game window instead. Help
 * printed here goes to standard output with status 0. Errors caught here go to standard error,
 * with 2 for an unknown command or bad simulate options and 1 for any other standard exception
 * that gets this far.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CatsCommand.h"
#include "app/Options.h"
#include "app/Play.h"
#include "app/SaveCommand.h"
#include "app/Simulate.h"

namespace {

using app::Command;

// Every command with every option: the answer to a bare --help.
void printHelp(std::ostream& out) {
    out << app::usage(Command::Play)
        << "  in the window, F12 saves a screenshot and Escape (or Back) goes back a screen,\n"
        << "  asking before quitting on the home screen; on a stage + (or =) and - zoom,\n"
        << "  the arrows pan and H asks for a hint\n\n"
        << app::usage(Command::Screenshot) << '\n'
        << app::usage(Command::Simulate) << '\n'
        << app::kSaveUsage << '\n'
        << app::kCatsUsage;
}

// The usage lines of every command, for a command line that names none of them.
void printSynopsis(std::ostream& out) {
    // The save and cats lines are written out by hand, so an option added to either command must
    // be added here too.
    out << app::synopsis(Command::Play) << app::synopsis(Command::Screenshot)
        << app::synopsis(Command::Simulate)
        << "usage: whisker-hunt save decode [TEXT|-] | encode [ID ...] | show [--data-dir DIR]\n"
        << "usage: whisker-hunt cats [--data-dir DIR] [--assets DIR] [--json]\n"
        << "whisker-hunt --help explains every option\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string command = args.empty() ? std::string() : args.front();
    // With no words there is no first element to skip, and begin() + 1 would point past the end,
    // so the empty list is used as it is.
    std::vector<std::string> rest = args.empty() ? args : std::vector(args.begin() + 1, args.end());
    try {
        if (command == "simulate") {
            if (app::asksForHelp(Command::Simulate, rest)) {
                std::cout << app::usage(Command::Simulate);
                return 0;
            }
            // Covers the run as well as the parsing: a UsageError from either prints the usage and
            // gives 2.
            try {
                return app::runSimulate(app::parseSimulateOptions(rest, WH_DEFAULT_ASSETS_DIR),
                                        std::cout, std::cerr);
            } catch (const app::UsageError& e) {
                std::cerr << "whisker-hunt: " << e.what() << '\n' << app::usage(Command::Simulate);
                return 2;
            }
        }
        if (command == "save") {
            return app::runSaveCommand(rest, std::cin, std::cout, std::cerr);
        }
        if (command == "cats") {
            // Help counts only as the sole word; in "cats --json --help" it is passed on to
            // runCatsCommand.
            if (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h")) {
                std::cout << app::kCatsUsage;
                return 0;
            }
            return app::runCatsCommand(rest, WH_DEFAULT_ASSETS_DIR, std::cout, std::cerr);
        }
        if (command == "screenshot") {
            if (app::asksForHelp(Command::Screenshot, rest)) {
                std::cout << app::usage(Command::Screenshot);
                return 0;
            }
            return app::runScreenshot(rest, std::cerr);
        }
        if (command.empty() || command.starts_with("-")) {
            // The window has no command word: its help is the whole program's.
            if (app::asksForHelp(Command::Play, args)) {
                printHelp(std::cout);
                return 0;
            }
            // Gets args, not rest: the first word, if there is one, is itself an option, and rest
            // has lost it.
            return app::runPlay(args, std::cerr);
        }
        std::cerr << "whisker-hunt: unknown command '" << command << "'\n";
        printSynopsis(std::cerr);
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "whisker-hunt: " << e.what() << '\n';
        return 1;
    }
}
