#pragma once

#include <functional>
#include <string>

namespace magpie {

enum class ConsentStatus { Unknown, Required, Obtained };

/// Asks the player whether their data may be used, and keeps the answer.
class ConsentService {
public:
    /// Gets an empty text on success.
    using Done = std::function<void(const std::string& error)>;

    virtual ~ConsentService() = default;
    static ConsentService& Current();

    virtual void UpdateInformation(bool underAgeOfConsent, Done done) = 0;
    virtual void ShowFormIfRequired(Done done) = 0;
    virtual bool CanRequestAds() const = 0;
    /// `Unknown` until the form is first shown, then `Required` unless the player has agreed. It needs no connection.
    virtual ConsentStatus Status() const = 0;
};

} // namespace magpie
