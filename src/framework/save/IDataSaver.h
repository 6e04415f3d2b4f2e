#pragma once

#include "framework/save/StoredValue.h"

#include <cereal/archives/xml.hpp>

#include <functional>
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

    /// False, and a default value, when nothing readable is saved. Throws when what is saved is of another type.
    template <class T>
    bool CanGet(const std::string& key, T& dataObject) {
        std::optional<std::string> document;
        std::optional<StoredValue> stored;
        // Bytes that cannot be decoded are damage, and the saver falls back on its good copy. A value of another type
        // is the caller's mistake, which must not cost the file; in XML that shows only as the decoding fails.
        const bool read = Read(key, [&](const std::string& bytes) {
            if (Format() == Encoding::Xml)
                document = bytes;
            else
                stored = Decode<cereal::PortableBinaryInputArchive, StoredValue>(bytes);
        });
        T found{};
        if (document) found = Decode<cereal::XMLInputArchive, T>(*document);
        if (stored) found = stored->template As<T>();
        dataObject = std::move(found);
        return read;
    }

    virtual void Delete(const std::string& key) = 0;

protected:
    enum class Encoding { Binary, Xml };

    virtual Encoding Format() const = 0;
    virtual void Write(const std::string& key, const std::string& bytes) = 0;
    /// Hands `decode` what is saved under the key, or else its good copy, until it throws for neither. False when
    /// nothing was taken.
    virtual bool Read(const std::string& key, const std::function<void(const std::string& bytes)>& decode) = 0;
};

} // namespace magpie::ZNDataManagement
