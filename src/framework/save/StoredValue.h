#pragma once

#include "engine/core/Fault.h"

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <sstream>

namespace magpie::ZNDataManagement {

/// While bytes are decoded, the most elements that any length read from them may claim. No record stores an element
/// of zero bytes, so a longer length can only be damage, and must not become an allocation of that size.
inline thread_local std::uint64_t decodeLengthLimit = UINT64_MAX;

} // namespace magpie::ZNDataManagement

namespace cereal {

/// Preferred to the archive's own reading of lengths, which trusts them.
inline void CEREAL_SERIALIZE_FUNCTION_NAME(PortableBinaryInputArchive& archive, SizeTag<std::uint64_t&>& length) {
    archive(length.size);
    if (length.size > magpie::ZNDataManagement::decodeLengthLimit)
        throw Exception("a length of " + std::to_string(length.size) + " runs past the end of the data");
}

} // namespace cereal

namespace magpie::ZNDataManagement {

/// Saved data is missing, of another type, or could not be written.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Archive, class T>
std::string Encode(const T& value) {
    std::ostringstream stream;
    // An archive is only complete once it is destroyed.
    Archive{stream}(value);
    return stream.str();
}

template <class Archive, class T>
T Decode(const std::string& bytes) {
    std::istringstream stream{bytes};
    T value{};
    const std::uint64_t outer = std::exchange(decodeLengthLimit, bytes.size());
    try {
        Archive{stream}(value);
    } catch (const std::exception& error) {
        decodeLengthLimit = outer;
        throw SaveError{std::string{"Saved data cannot be decoded: "} + error.what()};
    }
    decodeLengthLimit = outer;
    return value;
}

/// A snapshot of a value of any serialisable type. The type's name is saved with it, so renaming a record's class
/// orphans what players have saved.
struct StoredValue {
    std::string type;
    std::vector<std::uint8_t> bytes;

    template <class T>
    static StoredValue Of(const T& value) {
        const std::string encoded = Encode<cereal::PortableBinaryOutputArchive>(value);
        return {TypeName(typeid(T)), {encoded.begin(), encoded.end()}};
    }

    /// Throws `SaveError` when it holds another type.
    template <class T>
    T As() const {
        if (type != TypeName(typeid(T))) throw SaveError{"A saved " + type + " was read as " + TypeName(typeid(T))};
        return Decode<cereal::PortableBinaryInputArchive, T>({bytes.begin(), bytes.end()});
    }

    void serialize(auto& archive) { archive(CEREAL_NVP(type), CEREAL_NVP(bytes)); }
};

} // namespace magpie::ZNDataManagement
