#pragma once

#include "engine/core/Fault.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace magpie {

/// Data that is not what its reader expects. The text names the source and the field. For an asset that is fatal;
/// readers of stored or remote text catch it and fall back.
class DataError : public FatalError {
public:
    using FatalError::FatalError;
};

/// A JSON value that knows where it came from, so that every wrong or missing field throws a `DataError` such as
/// `levels/01.json: guards[2].speed: expected a number`. Copies are cheap and independent.
///
///     float speed = guard["speed"].Float(1.5f);   // optional
///     Vec3 at = guard["at"].ToVec3();             // required
///     Json line = Json::Record({{"event", name}, {"count", 3}});
class Json {
public:
    using Member = std::pair<std::string, Json>;

    /// Null.
    Json();
    Json(bool value);
    Json(int value) : Json(std::int64_t{value}) {}
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string{value}) {}
    Json(const char* value) : Json(std::string{value}) {}
    static Json Array(std::vector<Json> items = {});
    /// An object. Members keep their order.
    static Json Record(std::vector<Member> members = {});

    /// `source` names the text in errors.
    static Json Parse(std::string_view text, std::string source);
    /// On one line, or indented by `indent` spaces.
    std::string Dump(int indent = -1) const;

    /// False for null, which is also what a missing member reads as.
    bool Present() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsRecord() const;

    // Without an argument the value is required. With one, only a missing value gives the fallback.

    bool Bool() const;
    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    double Double() const;
    std::string String() const;
    Vec2 ToVec2() const;   ///< `[x, y]`
    Vec3 ToVec3() const;   ///< `[x, y, z]`
    Color ToColor() const; ///< "#RRGGBB" or "#RRGGBBAA"
    bool Bool(bool fallback) const { return Present() ? Bool() : fallback; }
    int Int(int fallback) const { return Present() ? Int() : fallback; }
    float Float(float fallback) const { return Present() ? Float() : fallback; }
    double Double(double fallback) const { return Present() ? Double() : fallback; }
    std::string String(std::string_view fallback) const { return Present() ? String() : std::string{fallback}; }
    Vec2 ToVec2(Vec2 fallback) const { return Present() ? ToVec2() : fallback; }
    Vec3 ToVec3(Vec3 fallback) const { return Present() ? ToVec3() : fallback; }
    Color ToColor(Color fallback) const { return Present() ? ToColor() : fallback; }

    /// The place of this text among `names`, as an enum whose members are in the same order.
    template <class Enum>
    Enum OneOf(std::initializer_list<std::string_view> names) const {
        return Enum(IndexAmong(names));
    }

    /// A member of an object; null when it, or the object, is missing.
    Json operator[](std::string_view key) const;
    /// An element that must exist.
    Json operator[](int index) const;
    bool Has(std::string_view key) const { return (*this)[key].Present(); }
    /// The elements of an array; none when it is missing.
    std::vector<Json> Items() const;
    /// The members of an object; none when it is missing.
    std::vector<Member> Members() const;
    /// This value; throws when it is missing.
    Json Required() const;
    /// Throws for a member that is not listed, which catches misspelt optional fields.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Throws a `DataError` about this value.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Sets a member, turning null into an object.
    Json& Set(std::string_view key, Json value);
    /// Adds an element, turning null into an array.
    Json& Push(Json value);

    bool operator==(const Json& other) const;

private:
    struct Node;
    Json(std::shared_ptr<Node> node, std::string source, std::string path);
    int IndexAmong(std::initializer_list<std::string_view> names) const;
    Node& Writable();

    std::shared_ptr<Node> node_;
    std::string source_;
    std::string path_;
};

} // namespace magpie
