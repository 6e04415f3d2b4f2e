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
        enum class Write { Replace, OnlyRaise, Add };

        const char* key;
        Write write = Write::Replace;

        int Get() const;
        void Set(int value) const;
    };

    /// A date and time as `DateTime::Format` writes it. While missing, it reads as now.
    struct Date {
        const char* key;

        std::string Get() const;
        void Set(const std::string& value) const;
    };

    static const PrefsHandler& GetInstance();

    Number CURRENT_LEVEL_NO{"CurrentLevelNo"};
    Number CURRENT_PLAYER_INDEX{"CurrentPlayerIndex"};
    Number UNLOCKED_LEVELS_COUNT{"UnlockLevelsCount", Number::Write::OnlyRaise};
    Number UNLOCKED_LEVELS_COUNT_TPS{"UnlockLevelsCounttps", Number::Write::OnlyRaise};
    Number UNLOCKED_LEVELS_COUNT_NEW_MODE{"UnlockLevelsCountNewMode", Number::Write::OnlyRaise};
    Number IS_RATED{"RateUs"};
    Number RATE_US_COUNTER{"RateUsCounter"};
    Number PLAYER_CURRENT_SCORE{"PlayerCurrentScore", Number::Write::Add};
    Number IS_TUTORAIL_LEVEL_PLAYED{"TutorialLevelPlayed"};
    Number CURRENT_PLAYING_CHAPTER{"PlayingChapter"};
    Number CURRENT_PLAYING_STAGE{"PlayingStage"};
    Date LAST_PLAY_DATE{"LastPlayDate"};
    Number New_CONTRACTS_COUNT{"NewContractsCount"};
    Number BANK_CONTRACTS_PROBABILITY{"BankContractsProbability"};

private:
    PrefsHandler() = default;
};

} // namespace magpie
