#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace magpie {

/// The game cannot go on: a bad asset, an unusable data directory. Its text is one line for the player. Unlike
/// other exceptions it ends the run, wherever it is caught.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Exceptions that escaped from game code. The game logs them and goes on; a test fails on any.
namespace Faults {
int Count();
/// Logs and counts the exception being handled. `where` names the callback.
void ReportCurrent(const std::string& where);
/// Throws the first `FatalError` that was reported since the last call, if any.
void RethrowFatal();
} // namespace Faults

/// Runs a callback into game code, turning an exception into a fault.
template <class Callback>
void Guarded(const char* where, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Faults::ReportCurrent(where);
    }
}

/// The class's name with its namespaces below `magpie`: "ZNGS::MenuManager".
std::string TypeName(const std::type_info& type);
/// The class's name alone: "MenuManager".
std::string ShortTypeName(const std::type_info& type);

} // namespace magpie
