#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/SaveCommand.h"
#include "app/Simulate.h"

namespace {

const char* const kUsage =
    "usage: whisker-hunt [simulate|save] ...\n"
    "  whisker-hunt simulate [--rounds N] [--seed S] [--data-dir DIR] [--log]\n"
    "  whisker-hunt save decode [TEXT|-] | encode [ID ...] | show [--data-dir DIR]\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string command = args.empty() ? std::string() : args.front();
    std::vector<std::string> rest = args.empty() ? args : std::vector(args.begin() + 1, args.end());
    try {
        if (command == "simulate") {
            try {
                return app::runSimulate(app::parseSimulateOptions(rest, WH_DEFAULT_ASSETS_DIR),
                                        std::cout, std::cerr);
            } catch (const app::UsageError& e) {
                std::cerr << "whisker-hunt: " << e.what() << '\n' << app::kSimulateUsage;
                return 2;
            }
        }
        if (command == "save") {
            return app::runSaveCommand(rest, std::cin, std::cout, std::cerr);
        }
        if (command == "--help" || command == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (command.empty()) {
            std::cerr << "whisker-hunt: this build has no window yet; try 'whisker-hunt simulate "
                         "--log'\n"
                      << kUsage;
            return 2;
        }
        std::cerr << "whisker-hunt: unknown command '" << command << "'\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "whisker-hunt: " << e.what() << '\n';
        return 1;
    }
}
