#pragma once

#include "framework/save/Data.h"
#include "framework/save/StoredValue.h"
#include "framework/singletons/Singleton.h"

#include <map>

namespace magpie {

namespace ZNDataManagement {
class IDataSaver;
}

/// The save store: typed records under keys, all in one file. It loads when created, and saves at most every ten
/// seconds while changed, on going to the background, and at quit. It pulls in the serializer, so include it from
/// sources only.
///
///     DataPersistSystem::Instance().Add("ContractUnLocked", 1);
///
/// A record is a number, a `std::string`, a vector, or a struct with `void serialize(auto& archive)`.
class DataPersistSystem : public ZNGS::Singleton<DataPersistSystem> {
public:
    /// One record as the file holds it.
    struct Entry {
        std::string Key;
        ZNDataManagement::StoredValue Value;

        void serialize(auto& archive) { archive(CEREAL_NVP(Key), CEREAL_NVP(Value)); }
    };

    /// Loads the file at once, so that the store can be read before its hooks have run.
    DataPersistSystem();

    /// Stores a copy: a later change to `dataObject` needs another `Add`.
    template <class T>
    void Add(const std::string& key, const T& dataObject) {
        allData[key] = ZNDataManagement::StoredValue::Of(dataObject);
        isDirty = true;
    }
    /// Throws `SaveError` for a missing key or another type.
    template <class T>
    T Get(const std::string& key) const {
        return (*this)[key].As<T>();
    }
    /// A missing key gives false and a default value.
    template <class T>
    bool CanGet(const std::string& key, T& dataObject) const {
        dataObject = Contains(key) ? Get<T>(key) : T{};
        return Contains(key);
    }
    bool Contains(const std::string& key) const { return allData.contains(key); }
    /// Reaches the file with the next save.
    void Delete(const std::string& key) { allData.erase(key); }
    const ZNDataManagement::StoredValue& operator[](const std::string& key) const;

    /// Starts afresh on the binary file in the data directory, saving automatically.
    void Initialize(bool autoLoad);
    /// Starts afresh on another saver.
    void Initialize(std::shared_ptr<ZNDataManagement::IDataSaver> dataSaver, bool autoLoad);
    void Load();
    /// Throws `SaveError` when the file cannot be written; the store then still counts as changed.
    void Save();

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

private:
    void StartAutoSave();
    Sequence AutoSave();
    void TrySave();

    std::map<std::string, ZNDataManagement::StoredValue> allData;
    std::shared_ptr<ZNDataManagement::IDataSaver> sdataSaver;
    bool isDirty = false;
    SequenceId autoSave_ = SequenceId::None;
};

} // namespace magpie
