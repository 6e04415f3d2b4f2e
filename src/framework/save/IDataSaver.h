#pragma once

#include "framework/save/StoredValue.h"

#include <cereal/archives/xml.hpp>

#include <optional>

namespace magpie::ZNDataManagement {

/// Keeps serialisable values under keys. Every failure is a `SaveError`.
class IDataSaver {
public:
    virtual ~IDataSaver() = default;

    virtual bool Contains(const std::string& key) const = 0;

    template <class T>
    void Save(const std::string& key, const T& dataObject) {
        Write(key, Format() == Encoding::Xml
                       ? Encode<cereal::XMLOutputArchive>(dataObject)
                       : Encode<cereal::PortableBinaryOutputArchive>(StoredValue::Of(dataObject)));
    }

    template <class T>
    T Get(const std::string& key) {
        T dataObject{};
        if (!CanGet(key, dataObject)) throw SaveError{"Nothing readable is saved as \"" + key + "\""};
        return dataObject;
    }

    /// False, and a default value, when nothing readable is saved.
    template <class T>
    bool CanGet(const std::string& key, T& dataObject) {
        const std::optional<std::string> bytes = Read(key);
        if (!bytes)
            dataObject = T{};
        else if (Format() == Encoding::Xml)
            dataObject = Decode<cereal::XMLInputArchive, T>(*bytes);
        else
            dataObject = Decode<cereal::PortableBinaryInputArchive, StoredValue>(*bytes).template As<T>();
        return bytes.has_value();
    }

    virtual void Delete(const std::string& key) = 0;

protected:
    enum class Encoding { Binary, Xml };

    virtual Encoding Format() const = 0;
    virtual void Write(const std::string& key, const std::string& bytes) = 0;
    virtual std::optional<std::string> Read(const std::string& key) = 0;
};

} // namespace magpie::ZNDataManagement
