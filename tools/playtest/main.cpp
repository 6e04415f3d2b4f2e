/*
 * Runs commands against one Session, read line by line from a script or from standard input, and
 * prints a JSON answer to each. main parses the options, Run owns the session and RunCommands
 * feeds it. A script stops at its first failure with exit status 1, while standard input carries
 * on after a failed command.
 */
#include "Commands.h"

#include <CLI/CLI.hpp>

namespace magpie::playtest {
namespace {

/// Answers every command of `input`. A script, which has a name, ends at its first failure or fault.
int RunCommands(Session& session, std::istream& input, const std::string& script) {
    // Counts blank lines too, so that the number in the error message matches the script's own.
    int lineNumber = 0;
    for (std::string line; std::getline(input, line);) {
        ++lineNumber;
        const Words words = Words::Split(line);
        if (!words.Has(0)) continue;
        Json answer = Execute(session, words);
        if (!script.empty() && answer["ok"].Bool() && Faults::Count() > 0)
            answer.Set("ok", false).Set("error", "the game had a fault; see the log");
        // Flushes with each answer, so that a program at the other end of a pipe can read it
        // before it sends the next command.
        std::cout << answer.Dump() << std::endl;
        if (!script.empty() && !answer["ok"].Bool()) {
            std::cerr << script << ':' << lineNumber << ": " << line << ": " << answer["error"].String() << '\n';
            return 1;
        }
    }
    return 0;
}

int Run(SessionOptions options, const std::string& size, const std::string& script) {
    const std::optional<IVec2> pixels = ParseWindowSize(size);
    if (!pixels) throw FatalError("--size " + size + ": expected a size such as 1280x720");
    options.size = *pixels;
    std::ifstream file{script};
    // Held in an optional so that it can be destroyed before the fault count is read for the exit
    // status.
    std::optional<Session> session{std::move(options)};
    const int status = RunCommands(*session, script.empty() ? std::cin : file, script);
    // Quitting runs game code too.
    session.reset();
    return !script.empty() && Faults::Count() > 0 ? 1 : status;
}

} // namespace
} // namespace magpie::playtest

int main(int argc, char** argv) {
    magpie::playtest::SessionOptions options;
    std::string size = "1280x720", script;
    CLI::App commandLine{"Plays Magpie from a script, on virtual time."};
    commandLine.add_option("--data-dir", options.dataDirectory, "Keep the saved game here")->type_name("DIR");
    commandLine.add_option("--seed", options.seed, "Seed of the game's randomness")->type_name("N");
    commandLine.add_flag("--render", options.render, "Open an offscreen GL context for shot and bench");
    commandLine.add_option("--size", size, "The screen's size")->type_name("WxH");
    commandLine.add_option("script", script, "Commands; standard input by default")->check(CLI::ExistingFile);
    try {
        commandLine.parse(argc, argv);
        return magpie::playtest::Run(options, size, script);
    } catch (const CLI::Success& help) {
        // Must come before the std::exception handler, which would match this too and turn a
        // request for help into status 1.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
