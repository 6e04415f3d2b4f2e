/*
 * Sorts exceptions that escape from callbacks: ordinary ones are logged and counted at once, while
 * the first `FatalError` is held until `RethrowFatal` is called.
 */
#include "engine/core/Fault.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

namespace magpie {
namespace {

int faultCount = 0;
std::exception_ptr pendingFatal;

} // namespace

int Faults::Count() { return faultCount; }

void Faults::ReportCurrent(const std::string& where) {
    try {
        // Throws the handled exception again to learn its type. Outside a catch block this would
        // terminate the program.
        throw;
    } catch (const FatalError&) {
        if (!pendingFatal) pendingFatal = std::current_exception();
        return;
    } catch (const std::exception& error) {
        Log::Error("Fault in {}: {}", where, error.what());
    } catch (...) {
        Log::Error("Fault in {}: unknown exception", where);
    }
    ++faultCount;
}

void Faults::RethrowFatal() {
    // The slot is emptied before the throw, so an error is thrown once and a later one can be
    // stored.
    if (pendingFatal) std::rethrow_exception(std::exchange(pendingFatal, nullptr));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable{abi::__cxa_demangle(type.name(), {}, {}, {}), std::free};
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view noise : {"magpie::", "(anonymous namespace)::"})
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise)) name.erase(at, noise.size());
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Starting at '<' skips scopes inside template arguments: "A::B<C::D>" gives "B<C::D>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace magpie
