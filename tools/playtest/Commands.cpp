/*
 * Turns a line of text into a command call, and its outcome into a JSON answer. `Split` cuts the
 * line into words, and `Execute` looks up the first and hands the rest to the command, which reads
 * its arguments through the checking accessors. A standard exception thrown on the way becomes the
 * answer's `error`, so the caller can go on with the next line.
 */
#include "Commands.h"

#include <charconv>

namespace magpie::playtest {
namespace {

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must take up the whole word: `12px` stops at the p and is refused. The finite
    // check below turns away `inf` and `nan`, which `from_chars` accepts for a float.
    const bool whole = error == std::errc{} && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional{number} : std::nullopt;
}

/// `fails COMMAND...`: for what must go wrong, such as a tap on a locked button.
Json Fails(Session& session, const Words& words) {
    // Called only for its check. Without it, a bare `fails` would pass, because `Execute` reports
    // the missing command as a failure.
    words.Text(0);
    const Json answer = Execute(session, words);
    if (answer["ok"].Bool()) throw CommandError("{} succeeded", words.Text(0));
    return Json::Record({{"failure", answer["error"]}});
}

CommandTable AllCommands() {
    CommandTable table{{"fails", Fails}};
    AddControlCommands(table);
    AddCheckCommands(table);
    AddModeCommands(table);
    AddAdCommands(table);
    AddPlaceCommands(table);
    AddMonkeyCommand(table);
    AddBenchCommand(table);
    AddLockCommands(table);
    return table;
}

} // namespace

Words Words::Split(std::string_view line) {
    std::vector<std::string> words;
    bool quoted = false, inWord = false;
    for (const char c : line) {
        // Outside quotes this also cuts a word short: `tap Shop#2` taps `Shop`.
        if (c == '#' && !quoted) break;
        if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            inWord = false;
            continue;
        }
        // A quote opens a word too, so `""` yields an empty argument, and `a"b c"d` is the single
        // word `ab cd`.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c;
    }
    return Words{std::move(words)};
}

const std::string& Words::Text(std::size_t index) const {
    if (!Has(index)) throw CommandError("argument {} is missing", index + 1);
    return words_[index];
}

int Words::Int(std::size_t index) const {
    if (const auto number = ParseNumber<int>(Text(index))) return *number;
    throw CommandError("\"{}\" is not a whole number", Text(index));
}

float Words::Float(std::size_t index) const {
    if (const auto number = ParseNumber<float>(Text(index))) return *number;
    throw CommandError("\"{}\" is not a number", Text(index));
}

int Words::Choice(std::size_t index, std::initializer_list<std::string_view> choices) const {
    const auto choice = std::ranges::find(choices, Text(index));
    if (choice != choices.end()) return int(choice - choices.begin());
    std::string all;
    for (const std::string_view name : choices) all += fmt::format(" {}", name);
    throw CommandError("\"{}\" is not one of:{}", Text(index), all);
}

Json Words::Value(std::size_t index) const {
    // Int is tried first, since the float parser would take whole numbers as well. A whole number
    // too large for an int ends up as a float.
    if (const auto whole = ParseNumber<int>(Text(index))) return *whole;
    if (const auto number = ParseNumber<float>(Text(index))) return *number;
    return Text(index);
}

Json Execute(Session& session, const Words& line) {
    static const CommandTable table = AllCommands();
    Json fields;
    try {
        const auto command = table.find(line.Text(0));
        if (command == table.end()) throw CommandError("there is no command {}", line.Text(0));
        fields = command->second(session, line.Rest());
    } catch (const std::exception& error) {
        // A command that threw has assigned nothing to `fields`, so this is the only one.
        fields.Set("error", error.what());
    }
    Json answer = Json::Record({{"ok", !fields.Has("error")}});
    for (const auto& [name, value] : fields.Members()) answer.Set(name, value);
    return answer;
}

} // namespace magpie::playtest
