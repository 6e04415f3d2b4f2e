#pragma once

#include "Session.h"
#include "engine/storage/Json.h"

#include <map>

namespace magpie::playtest {

/// The words after a command's name. A missing or malformed one throws `CommandError`.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}
    /// Splits at blanks. Double quotes group, and `#` starts a comment.
    static Words Split(std::string_view line);

    bool Has(std::size_t index) const { return index < words_.size(); }
    const std::string& Text(std::size_t index) const;
    std::string Text(std::size_t index, std::string fallback) const { return Has(index) ? Text(index) : fallback; }
    int Int(std::size_t index) const;
    float Float(std::size_t index) const;
    float Float(std::size_t index, float fallback) const { return Has(index) ? Float(index) : fallback; }
    Vec2 Point(std::size_t index) const { return {Float(index), Float(index + 1)}; }
    /// The place of that word among `choices`.
    int Choice(std::size_t index, std::initializer_list<std::string_view> choices) const;
    /// A whole number as an int, another number as a float, anything else as text.
    Json Value(std::size_t index) const;
    /// Without the first word.
    Words Rest() const { return Words{{words_.begin() + Has(0), words_.end()}}; }

private:
    std::vector<std::string> words_;
};

/// Carries out one command and returns the fields of its answer, if it has any. It fails by throwing, or by
/// answering with an `error`.
using Command = std::function<Json(Session&, const Words&)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

void AddControlCommands(CommandTable& table);
void AddCheckCommands(CommandTable& table);
void AddModeCommands(CommandTable& table);
void AddAdCommands(CommandTable& table);
void AddPlaceCommands(CommandTable& table);
void AddMonkeyCommand(CommandTable& table);
void AddBenchCommand(CommandTable& table);
void AddLockCommands(CommandTable& table);

/// Runs a line's command. The answer has `ok` first.
Json Execute(Session& session, const Words& line);

} // namespace magpie::playtest
