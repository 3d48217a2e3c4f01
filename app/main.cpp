#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Play.h"
#include "app/SaveCommand.h"
#include "app/Simulate.h"

namespace {

const char* const kUsage =
    "usage: whisker-hunt [--device MODEL] [--platform P] [--touch-mouse] [--data-dir DIR] ...\n"
    "  whisker-hunt screenshot --scene NAME --out FILE.png [--device MODEL] [--after SECONDS]\n"
    "  whisker-hunt simulate [--rounds N] [--seed S] [--data-dir DIR] [--log] ...\n"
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
        if (command.empty() || command.starts_with("--")) {
            return app::runPlay(args, std::cerr);
        }
        if (command == "screenshot") {
            return app::runScreenshot(rest, std::cerr);
        }
        std::cerr << "whisker-hunt: unknown command '" << command << "'\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "whisker-hunt: " << e.what() << '\n';
        return 1;
    }
}
