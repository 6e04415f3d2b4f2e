/*
 * Wraps nlohmann's values in handles that remember their source and their path within it. Indexing
 * makes a child handle that shares the parent's document and has a longer path. The typed getters
 * check through `Expect`, which ends in `Fail`, where source and path are put in front of the
 * message. Every change goes through `Writable`, which first takes a private copy if anyone else
 * shares the data.
 */
#include "engine/storage/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace magpie {

using Value = nlohmann::ordered_json;

/// A view of one value inside a shared document.
struct Json::Node {
    // Keeps the whole tree alive for as long as any node points into it, even after the handle it
    // was parsed into is gone.
    std::shared_ptr<Value> document;
    Value* value;

    static std::shared_ptr<Node> Own(Value whole) {
        auto document = std::make_shared<Value>(std::move(whole));
        return std::make_shared<Node>(Node{document, document.get()});
    }
    std::shared_ptr<Node> Inside(Value& part) const { return std::make_shared<Node>(Node{document, &part}); }
};

namespace {

/// Copying and writing a document recurse, so a hostile one must not be able to exhaust the stack.
constexpr int kDeepestNesting = 100;

/// The double with the float's shortest digits, so that 0.1f is written as 0.1.
double Widen(float value) {
    // Widened directly, 0.1f would be written as 0.10000000149011612. Going through the text "0.1"
    // gives the double nearest to 0.1. The direct value stays as the result should the text not
    // parse.
    double wide = value;
    const std::string digits = fmt::format("{}", value);
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

void Expect(const Json& json, bool holds, std::string_view what) {
    // A null value gets both halves, "is missing; expected a number", and a present one of the
    // wrong type just "expected a number".
    if (!holds) json.Fail(fmt::format("{}expected {}", json.Present() ? "" : "is missing; ", what));
}

} // namespace

Json::Json() : node_(Node::Own(nullptr)) {}
Json::Json(bool value) : node_(Node::Own(value)) {}
Json::Json(std::int64_t value) : node_(Node::Own(value)) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : node_(Node::Own(value)) {}
Json::Json(std::string value) : node_(Node::Own(std::move(value))) {}

Json::Json(std::shared_ptr<Node> node, std::string source, std::string path)
    : node_(std::move(node)), source_(std::move(source)), path_(std::move(path)) {}

Json Json::Array(std::vector<Json> items) {
    Json array{Node::Own(Value::array()), {}, {}};
    for (Json& item : items) array.Push(std::move(item));
    return array;
}

Json Json::Record(std::vector<Member> members) {
    Json record{Node::Own(Value::object()), {}, {}};
    for (Member& member : members) record.Set(member.first, std::move(member.second));
    return record;
}

Json Json::Parse(std::string_view text, std::string source) {
    const auto limitDepth = [&](int depth, Value::parse_event_t, Value&) {
        // Thrown while the text is still being parsed, before a deeper tree is built. `DataError`
        // is not one of the library's exceptions, so it passes the catch below unchanged.
        if (depth > kDeepestNesting) throw DataError(source + ": nested too deeply");
        return true;
    };
    try {
        return {Node::Own(Value::parse(text, limitDepth)), source, {}};
    } catch (const Value::exception& error) {
        // Without the library's error code in front, and the raw bytes that it quotes behind.
        std::string_view problem = error.what();
        problem.remove_prefix(problem.find("] ") + 2);
        throw DataError(fmt::format("{}: {}", source, problem.substr(0, problem.find("; last read"))));
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are written as the replacement character; the library's
    // default would be to throw.
    return node_->value->dump(indent, ' ', false, Value::error_handler_t::replace);
}

bool Json::Present() const { return !node_->value->is_null(); }
bool Json::IsBool() const { return node_->value->is_boolean(); }
bool Json::IsInteger() const { return node_->value->is_number_integer(); }
bool Json::IsNumber() const { return node_->value->is_number(); }
bool Json::IsString() const { return node_->value->is_string(); }
bool Json::IsArray() const { return node_->value->is_array(); }
bool Json::IsRecord() const { return node_->value->is_object(); }

bool Json::Bool() const {
    Expect(*this, IsBool(), "true or false");
    return node_->value->get<bool>();
}

int Json::Int() const {
    const std::int64_t wide = Int64();
    // 3000000000 is a whole number but does not fit an `int`, so it is refused, not wrapped.
    Expect(*this, std::in_range<int>(wide), "a smaller number");
    return int(wide);
}

std::int64_t Json::Int64() const {
    Expect(*this, IsInteger(), "a whole number");
    const Value& value = *node_->value;
    // The library keeps parsed non-negative numbers as unsigned 64-bit, so 9223372036854775808
    // would turn negative in the conversion below.
    Expect(*this, !value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>()),
           "a smaller number");
    return value.get<std::int64_t>();
}

float Json::Float() const {
    const auto narrow = float(Double());
    // A double such as 1e39 is beyond a float's range and becomes infinity, which is caught here.
    Expect(*this, std::isfinite(narrow), "a smaller number");
    return narrow;
}

double Json::Double() const {
    Expect(*this, IsNumber(), "a number");
    return node_->value->get<double>();
}

std::string Json::String() const {
    Expect(*this, IsString(), "a text");
    return node_->value->get<std::string>();
}

Vec2 Json::ToVec2() const {
    Expect(*this, IsArray() && node_->value->size() == 2, "two numbers");
    // Each element is read through its own handle, so an error names it, as in `at[1]`.
    return {(*this)[0].Float(), (*this)[1].Float()};
}

Vec3 Json::ToVec3() const {
    Expect(*this, IsArray() && node_->value->size() == 3, "three numbers");
    return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

Color Json::ToColor() const {
    const std::string text = String();
    const char* end = text.data() + text.size();
    std::uint32_t digits = 0;
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // Parsing must reach the end of the text, so "#12345G", which stops at the G, is refused
    // despite its right length.
    Expect(*this, shaped && std::from_chars(text.data() + 1, end, digits, 16).ptr == end,
           "a colour such as \"#FFB627\"");
    // With nine characters the last byte is the alpha: "#FFB62780" gives the colour 0xFFB627 and
    // 0x80 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, float(digits & 255) / 255);
}

int Json::IndexAmong(std::initializer_list<std::string_view> names) const {
    const std::string text = String();
    const auto match = std::ranges::find(names, text);
    if (match != names.end()) return int(match - names.begin());
    std::string choices;
    for (const std::string_view name : names) choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
    Fail(fmt::format("\"{}\" is not one of {}", text, choices));
}

Json Json::operator[](std::string_view key) const {
    Expect(*this, IsRecord() || !Present(), "an object");
    const auto member = node_->value->find(std::string{key});
    // A missing member becomes a null that still carries its path, so a chain such as `["a"]["b"]`
    // can run through missing objects and its error still names `a.b`.
    return {member == node_->value->end() ? Node::Own(nullptr) : node_->Inside(*member), source_,
            fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", key)};
}

Json Json::operator[](int index) const {
    Expect(*this, IsArray(), "a list");
    if (index < 0 || std::size_t(index) >= node_->value->size()) Fail(fmt::format("has no element {}", index));
    return {node_->Inside((*node_->value)[std::size_t(index)]), source_, fmt::format("{}[{}]", path_, index)};
}

std::vector<Json> Json::Items() const {
    Expect(*this, IsArray() || !Present(), "a list");
    std::vector<Json> items;
    // Null has size 0, so a missing list gives no items.
    for (int i = 0; i < int(node_->value->size()); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<Json::Member> Json::Members() const {
    Expect(*this, IsRecord() || !Present(), "an object");
    std::vector<Member> members;
    for (const auto& member : node_->value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

Json Json::Required() const {
    if (!Present()) Fail("is missing");
    return *this;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    Expect(*this, IsRecord() || !Present(), "an object");
    // The failure is raised on the member, not on the object, so that the message carries the path
    // of the unknown key.
    for (const auto& member : node_->value->items())
        if (std::ranges::count(keys, member.key()) == 0) (*this)[member.key()].Fail("is not a known field");
}

void Json::Fail(std::string_view problem) const {
    // A value made in code, such as the name of a file to read, has neither source nor path to name.
    std::string where = source_;
    if (!path_.empty()) where += (where.empty() ? "" : ": ") + path_;
    throw DataError(where.empty() ? std::string{problem} : fmt::format("{}: {}", where, problem));
}

Json::Node& Json::Writable() {
    // The node is shared when a handle was copied, the document when a parent or child handle is
    // alive. Either way only this value's part is copied, and the others keep what they had. Their
    // pointers into the old tree also stay valid, which an insertion in place could break.
    if (node_.use_count() > 1 || node_->document.use_count() > 1) node_ = Node::Own(*node_->value);
    return *node_;
}

Json& Json::Set(std::string_view key, Json value) {
    Expect(*this, IsRecord() || !Present(), "an object");
    (*Writable().value)[std::string{key}] = *value.node_->value;
    return *this;
}

Json& Json::Push(Json value) {
    Expect(*this, IsArray() || !Present(), "a list");
    Writable().value->push_back(*value.node_->value);
    return *this;
}

// Compares the data alone: where the two came from plays no part.
bool Json::operator==(const Json& other) const { return *node_->value == *other.node_->value; }

} // namespace magpie
