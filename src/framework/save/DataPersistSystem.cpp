/*
 * Holds the records in a map and writes the whole map as one list under a single key through the
 * current saver. Construction loads it; `OnCreate` then starts the sequence that watches
 * `isDirty`. The hooks and the sequence save through `TrySave`, which logs a `SaveError`, while a
 * direct `Save` lets it through.
 */
#include "framework/save/DataPersistSystem.h"

#include "engine/core/Log.h"
#include "framework/save/DataSavers.h"

namespace magpie {

using namespace ZNDataManagement;

namespace {

constexpr const char* kSaveKey = "QvsavedData";
constexpr float kSecondsBetweenSaves = 10;

} // namespace

// This overload starts no sequence; `OnCreate` does so once the object is known to be the
// instance.
DataPersistSystem::DataPersistSystem() { Initialize(std::make_shared<BinaryDataSaver>(), true); }

const StoredValue& DataPersistSystem::operator[](const std::string& key) const {
    const auto record = allData.find(key);
    if (record == allData.end()) throw SaveError{"The save store has no \"" + key + "\""};
    return record->second;
}

void DataPersistSystem::Initialize(bool autoLoad) {
    Initialize(std::make_shared<BinaryDataSaver>(), autoLoad);
    StartAutoSave();
}

void DataPersistSystem::Initialize(std::shared_ptr<IDataSaver> dataSaver, bool autoLoad) {
    allData.clear();
    sdataSaver = std::move(dataSaver);
    if (autoLoad) Load();
}

void DataPersistSystem::Load() {
    std::vector<Entry> entries;
    try {
        sdataSaver->CanGet(kSaveKey, entries);
    } catch (const SaveError& error) {
        Log::Error("The save store could not be loaded: {}", error.what());
    }
    // Merges: a loaded entry replaces one of the same key, and other keys stay. After a failed
    // load the list is empty and the map is untouched.
    for (Entry& entry : entries) allData[entry.Key] = std::move(entry.Value);
}

void DataPersistSystem::Save() {
    std::vector<Entry> entries;
    for (const auto& [key, value] : allData) entries.push_back({key, value});
    sdataSaver->Save(kSaveKey, entries);
    isDirty = false;
}

void DataPersistSystem::OnCreate() {
    Singleton::OnCreate();
    if (IsInstance()) StartAutoSave();
}

void DataPersistSystem::OnAppPause(bool paused) {
    // A phone may end a game in the background without a word.
    if (paused && isDirty) TrySave();
}

void DataPersistSystem::OnAppQuit() {
    // Does not ask `isDirty`, so a `Delete`, which leaves that flag alone, is written too. A
    // duplicate must not put its own map over the instance's file.
    if (IsInstance()) TrySave();
}

void DataPersistSystem::OnDestroy() {
    // Catches what other components added in their own quit hooks.
    if (isDirty) TrySave();
}

void DataPersistSystem::StartAutoSave() {
    if (!SequenceRunning(autoSave_)) autoSave_ = StartSequence(AutoSave());
}

Sequence DataPersistSystem::AutoSave() {
    for (;;) {
        while (!isDirty) co_await NextFrame();
        TrySave();
        // Waiting after the save lets a first change out promptly: with a save at 0 s, a change at
        // 3 s is written at about 10 s. A failed save leaves `isDirty` set and is tried again
        // after the same wait.
        co_await RealSeconds(kSecondsBetweenSaves);
    }
}

void DataPersistSystem::TrySave() {
    try {
        Save();
    } catch (const SaveError& error) {
        Log::Error("The save store was not saved: {}", error.what());
    }
}

} // namespace magpie
