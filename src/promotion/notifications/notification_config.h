/*
 * Supplies the reminder delays and the keys of their texts. The functions choose between the real
 * delays and short test delays at the moment of the call, so code that reads the constants
 * directly bypasses the test mode.
 */
#pragma once

namespace qm {

/// The delays, in seconds, and the text keys of the reminders to come back.
class NotificationConfig {
public:
    // A change affects reminders scheduled afterwards; those already handed to the scheduler keep
    // their delay.
    static inline bool TEST_MODE = false;

    static constexpr int notification_delay_seconds_fast = 3600;
    // A little under a whole number of days: 85600 is 800 short of one day (86400), and 258800 is
    // 400 short of three (259200).
    static constexpr int notification_delay_seconds_medium = 85600;
    static constexpr int notification_delay_seconds_slow = 258800;
    static constexpr int notification_delay_seconds_mega_slow = 604200;
    static constexpr int notification_delay_seconds_ultra_slow = 2677200;

    // The test delays rise from 4 to 60 in the same order as the real ones.
    static int Notification_delay_seconds_fast() { return TEST_MODE ? 4 : notification_delay_seconds_fast; }
    static int Notification_delay_seconds_medium() { return TEST_MODE ? 8 : notification_delay_seconds_medium; }
    static int Notification_delay_seconds_slow() { return TEST_MODE ? 16 : notification_delay_seconds_slow; }
    static int Notification_delay_seconds_mega_slow() { return TEST_MODE ? 30 : notification_delay_seconds_mega_slow; }
    static int Notification_delay_seconds_ultra_slow() {
        return TEST_MODE ? 60 : notification_delay_seconds_ultra_slow;
    }

    static constexpr const char* notification_title = "Quillmoss";
    static constexpr const char* notification_key_fast = "Hey! Come back now!";
    static constexpr const char* notification_key_medium = "Hey! Come back now!";
    static constexpr const char* notification_key_slow = "Lets play together!";
    static constexpr const char* notification_key_mega_slow = "No time to explain! Come back!";
    static constexpr const char* notification_key_ultra_slow = "Dont you miss me?";
};

}  // namespace qm
