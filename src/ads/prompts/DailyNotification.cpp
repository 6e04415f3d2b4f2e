/*
 * Turns the JSON in `NotificationData` into `wrapper` and, once for each installation, passes
 * every entry down to the Android scheduler, whose body is empty. A stored flag marks the list as
 * handled.
 */
#include "ads/prompts/DailyNotification.h"

#include "ads/common/AdsLog.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "services/PhoneBridge.h"

namespace magpie {
namespace {

constexpr const char* kHandledKey = "NotificationScheduledOnce";

NotificationWrapper Parse(const std::string& text) {
    NotificationWrapper list;
    // A list without `notifications` is an error, but an entry may lack fields: they become empty
    // texts or 0.
    for (const Json& item : Json::Parse(text, "notification list")["notifications"].Required().Items()) {
        list.notifications.push_back({item["NotificationTitle"].String(""), item["NotificationText"].String(""),
                                      item["NotificationTime"].Int(0), item["NotificationID"].Int(0)});
    }
    return list;
}

} // namespace

void DailyNotification::SendNotifications() {
    wrapper = Parse(NotificationData);
    // Checked after the parse, so `wrapper` is filled on later runs too.
    if (Prefs::Has(kHandledKey)) return;
    PhoneBridge::Current().RequestPermission("android.permission.POST_NOTIFICATIONS");
    AdsLog("Notification: Daily Notification Canceled.");
    ScheduleCustom();
    // Written last, so a failure in the steps above leaves the list unhandled and the next call
    // tries again.
    Prefs::SetInt(kHandledKey, 1);
    Prefs::Save();
}

void DailyNotification::ScheduleCustom() {
    for (const auto& [title, text, hours, id] : wrapper.notifications) ScheduleNotification(title, text, hours, id);
}

void DailyNotification::ScheduleNotification(const std::string& title, const std::string& text, int hours, int id) {
    ScheduleAndroidNotification(title, text, hours, id);
    AdsLog("Notifications Scheduled for Android with Text {0} and Delay {1}Hours", text, hours);
}

} // namespace magpie
