#pragma once

#include "framework/save/IDataSaver.h"

namespace magpie::ZNDataManagement {

/// Keeps each key in a file of its own. A write is all or nothing; a damaged file is set aside, and the copy before it
/// is read instead. A key that is not a plain file name is refused.
class FileDataSaver : public IDataSaver {
public:
    bool Contains(const std::string& key) const override;
    void Delete(const std::string& key) override;

protected:
    /// An empty `path` means the player's data directory.
    FileDataSaver(std::string path, std::string extension);

    /// What the file holds for these bytes.
    virtual std::string Wrap(const std::string& bytes) const = 0;
    /// The reverse. Throws when the file is damaged.
    virtual std::string Unwrap(const std::string& file) const = 0;

private:
    void Write(const std::string& key, const std::string& bytes) override;
    bool Read(const std::string& key, const std::function<void(const std::string& bytes)>& decode) override;
    std::string PathOf(const std::string& key) const;

    std::string persistentDataPath;
    std::string extension_;
};

/// Files named `<key>.data`: a signature, a format version and a CRC-32 of the rest, then the value.
class BinaryDataSaver final : public FileDataSaver {
public:
    explicit BinaryDataSaver(std::string path = {}) : FileDataSaver(std::move(path), ".data") {}

private:
    Encoding Format() const override { return Encoding::Binary; }
    std::string Wrap(const std::string& bytes) const override;
    std::string Unwrap(const std::string& file) const override;
};

/// Documents named `<key>.xml`.
class XmlDataSaver final : public FileDataSaver {
public:
    explicit XmlDataSaver(std::string path = {}) : FileDataSaver(std::move(path), ".xml") {}

private:
    Encoding Format() const override { return Encoding::Xml; }
    std::string Wrap(const std::string& bytes) const override { return bytes; }
    std::string Unwrap(const std::string& file) const override;
};

/// One saver for the whole run. Using it before `Initialize` throws.
class DataHandler {
public:
    DataHandler() = delete;

    /// With an XML saver on the data directory.
    static void Initialize();
    static void Initialize(std::shared_ptr<IDataSaver> dataSaver);
    /// Kept without a caller: the saver facade records it, but nothing in this game asks.
    static bool isInitialized();

    static bool Contains(const std::string& key) { return Saver().Contains(key); }
    static void Delete(const std::string& key) { Saver().Delete(key); }
    template <class T>
    static void Save(const std::string& key, const T& dataObject) {
        Saver().Save(key, dataObject);
    }
    template <class T>
    static T Get(const std::string& key) {
        return Saver().Get<T>(key);
    }
    template <class T>
    static bool CanGet(const std::string& key, T& dataObject) {
        return Saver().CanGet(key, dataObject);
    }

private:
    static IDataSaver& Saver();
};

} // namespace magpie::ZNDataManagement
