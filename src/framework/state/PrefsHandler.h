/*
 * Ties each shared preference to its key and to the rule by which it is written. Callers take the
 * one const object from `GetInstance` and call `Get` or `Set` on a member. The members hold no
 * values of their own, so each call goes to the preference store.
 */
#pragma once

#include <string>

namespace magpie {

/// The preferences that several parts of the game share:
///
///     PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT.Set(level + 1);
class PrefsHandler {
public:
    /// A whole number that reads 0 while missing. Each change is saved at once.
    struct Number {
        // How `Set` treats the stored number. With 5 stored, `Set(3)` leaves 3 under `Replace`, 5
        // under `OnlyRaise` and 8 under `Add`.
        enum class Write { Replace, OnlyRaise, Add };

        // The pointer is kept, not the text, so the string must outlive this object; the literals
        // below do.
        const char* key;
        Write write = Write::Replace;

        int Get() const;
        // Const because it changes the store and not this object, which callers reach through a
        // const reference.
        void Set(int value) const;
    };

    /// A date and time as `DateTime::Format` writes it. While missing, it reads as now.
    struct Date {
        const char* key;

        std::string Get() const;
        void Set(const std::string& value) const;
    };

    static const PrefsHandler& GetInstance();

    Number CURRENT_LEVEL_NO{_currentLevelNoPrefKey};
    Number CURRENT_PLAYER_INDEX{_currentPlayerIndexPrefKey};
    // Replaying an early level cannot lock later ones again: with 7 stored, finishing level 2 and
    // setting 3 changes nothing.
    Number UNLOCKED_LEVELS_COUNT{_levelsUnlockedPrefKey, Number::Write::OnlyRaise};
    Number UNLOCKED_LEVELS_COUNT_TPS{_levelsUnlockedPrefKeytps, Number::Write::OnlyRaise};
    Number UNLOCKED_LEVELS_COUNT_NEW_MODE{_levelsUnlockedPrefKeynewmode, Number::Write::OnlyRaise};
    Number IS_RATED{_rateUsPrefsKey};
    Number RATE_US_COUNTER{_rateUsCounterPrefsKey};
    // `Set` takes the gain here, not the new total; a negative value lowers the score.
    Number PLAYER_CURRENT_SCORE{_playerScore, Number::Write::Add};
    Number IS_TUTORAIL_LEVEL_PLAYED{_tutorialLevelPlayed};
    Number CURRENT_PLAYING_CHAPTER{_currentPlayingChapter};
    Number CURRENT_PLAYING_STAGE{_currentPlayingStage};
    Date LAST_PLAY_DATE{_lastPlayDate};
    Number New_CONTRACTS_COUNT{_newContractsCount};
    Number BANK_CONTRACTS_PROBABILITY{_bankContractsProbability};

private:
    PrefsHandler() = default;

    // These strings identify data already saved on a player's device. If one is changed, its old
    // value is no longer found and the preference reads as missing.
    static constexpr const char* _currentLevelNoPrefKey = "CurrentLevelNo";
    static constexpr const char* _currentPlayerIndexPrefKey = "CurrentPlayerIndex";
    static constexpr const char* _levelsUnlockedPrefKey = "UnlockLevelsCount";
    static constexpr const char* _levelsUnlockedPrefKeytps = "UnlockLevelsCounttps";
    static constexpr const char* _levelsUnlockedPrefKeynewmode = "UnlockLevelsCountNewMode";
    static constexpr const char* _rateUsPrefsKey = "RateUs";
    static constexpr const char* _rateUsCounterPrefsKey = "RateUsCounter";
    static constexpr const char* _playerScore = "PlayerCurrentScore";
    static constexpr const char* _tutorialLevelPlayed = "TutorialLevelPlayed";
    static constexpr const char* _currentPlayingChapter = "PlayingChapter";
    static constexpr const char* _currentPlayingStage = "PlayingStage";
    static constexpr const char* _lastPlayDate = "LastPlayDate";
    static constexpr const char* _newContractsCount = "NewContractsCount";
    static constexpr const char* _bankContractsProbability = "BankContractsProbability";
};

} // namespace magpie
