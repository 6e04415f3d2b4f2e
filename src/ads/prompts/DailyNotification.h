#pragma once

#include "ads/common/SceneInstance.h"

namespace magpie {

struct NotificationModel {
    std::string NotificationTitle, NotificationText;
    int NotificationTime = 0; ///< Hours from now.
    int NotificationID = 0;
};

struct NotificationWrapper {
    std::vector<NotificationModel> notifications;
};

/// Takes the remote list of reminders, once for each installation. None is ever shown to the player.
class DailyNotification final : public SceneInstance<DailyNotification> {
public:
    std::string NotificationData; ///< The list as JSON.
    NotificationWrapper wrapper;
    std::string channelID = "DailyNotification";
    std::string channelName = "DailyNotificationCH";

    /// Throws `DataError` for a malformed list, before anything has changed.
    void SendNotifications();
    void ScheduleCustom();
    void ScheduleNotification(const std::string& title, const std::string& text, int hours, int id);
    void ScheduleAndroidNotification(const std::string& /*title*/, const std::string& /*text*/, int /*hours*/,
                                     int /*id*/) {}
};

} // namespace magpie
