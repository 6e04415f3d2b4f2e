#pragma once

#include "framework/save/IDataSaver.h"

namespace magpie::ZNTools {

/// A deep copy by way of the XML serializer. Null gives a default value; a type without `serialize` throws.
/// Kept without a caller: no scene of this game copies an object this way.
template <class T>
T CloneObject(const T* source) {
    if constexpr (cereal::traits::is_output_serializable<T, cereal::XMLOutputArchive>::value) {
        using namespace ZNDataManagement;
        return source ? Decode<cereal::XMLInputArchive, T>(Encode<cereal::XMLOutputArchive>(*source)) : T{};
    } else {
        throw std::invalid_argument{"source: The type must be serializable."};
    }
}

} // namespace magpie::ZNTools
