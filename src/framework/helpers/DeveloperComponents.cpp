/*
 * Runs a command line tool and logs its output, and holds two sample operations for buttons. The
 * tool writes into one pipe, which is drained before the wait, so the component that starts it
 * blocks until it is done.
 */
#include "framework/helpers/DeveloperComponents.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace magpie {
namespace {

/// Runs a program from the search path to its end, and returns its output and errors. No shell comes between.
std::string OutputOf(std::vector<std::string> command) {
    int ends[2];
    // Both ends close by themselves in the started program; only the copies made by dup2 below
    // stay open there.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error{errno, std::generic_category()};
    const auto [readEnd, writeEnd] = ends;

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    // A program that asks for input meets end of file instead of waiting.
    posix_spawn_file_actions_addopen(&redirections, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&redirections, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, writeEnd, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // The parent must drop its write end, or read would never report the end of the output.
    close(writeEnd);

    std::string output;
    char buffer[256];
    for (ssize_t count = 0; (count = read(readEnd, buffer, sizeof buffer)) > 0;) output.append(buffer, count);
    close(readEnd);
    // Thrown only now, so that both pipe ends are closed first.
    if (error != 0) throw std::system_error{error, std::generic_category()};
    waitpid(child, nullptr, 0);
    return output;
}

} // namespace

void GitCommandExecutor::OnStart() {
    constexpr const char* kCommand = "git commit -am ";
    try {
        Log::Info("{}", OutputOf({"cmd", "/c", kCommand}));
    } catch (const std::system_error& error) {
        // Reached when the pipe or the program cannot be started; a program that runs and fails
        // has its output logged above.
        Log::Error("Error in command: {}, {}", kCommand, error.what());
    }
}

void Example::debug() { Log::Info("Hello World!"); }

void Example::change() {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    text->text = Random().Pick(kLetters);
}

} // namespace magpie
