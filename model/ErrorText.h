#pragma once
// The alarm code table: every alarm and reminder code the display shows, stores or passes on, with its
// texts (translated in the context "ErrorInfoText" each time they are read), its alarm type and its
// service code. Static functions over one constant table; safe to call from any thread.

#include <QString>

class ErrorText {
public:
    // Alarm types: they decide how a code is treated (power availability, pop-up, NMEA 2000 report).
    static constexpr unsigned int ALARM_TYPE_UNKNOWN = 0;        // code not in the table
    static constexpr unsigned int ALARM_TYPE_GENERAL = 10;       // general faults
    static constexpr unsigned int ALARM_TYPE_CRITICAL = 15;      // angle sensor, valves, travel, motion
    static constexpr unsigned int ALARM_TYPE_REMINDER = 20;      // reminders 200 to 203
    static constexpr unsigned int ALARM_TYPE_POWER = 30;         // power supply and the display's own alarms
    static constexpr unsigned int ALARM_TYPE_INFO = 35;          // heater on, GPS signal lost
    static constexpr unsigned int ALARM_TYPE_WARNING = 40;       // sensor, drive, relay and heater warnings
    static constexpr unsigned int ALARM_TYPE_LATCH_WARNING = 50; // latch mechanism warning

    // Codes that the display itself raises, and the reminders.
    static constexpr unsigned int CODE_NO_CONNECTION = 251;
    static constexpr unsigned int CODE_INCOMPATIBLE_GCM = 252;
    static constexpr unsigned int CODE_RINSE_REMINDER = 200;
    static constexpr unsigned int CODE_MAINTENANCE_REMINDER = 201;
    static constexpr unsigned int CODE_REGISTRATION_REMINDER = 202;
    static constexpr unsigned int CODE_ANGLE_SENSOR_CALIBRATE_REMINDER = 203;
    /// The one code of type ALARM_TYPE_LATCH_WARNING: cleared by its own request, not by a power request.
    static constexpr unsigned int CODE_LATCH_MECH_WARNING = 133;

    static constexpr unsigned short SERVICE_CODE_NONE = 0xFFFF;

    /// Translated description; "Fault" (translated) and false for an unknown code.
    static bool getErrorDescription(unsigned int code, QString& text);
    /// The description as written in the table, untranslated ("Fault" and false for an unknown code):
    /// for receivers that cannot show every script, such as NMEA 2000 text fields.
    static bool getErrorDescriptionEnglish(unsigned int code, QString& text);
    /// Translated help text (empty for most codes); `text` untouched and false for an unknown code.
    static bool getInfoTextForError(unsigned int code, QString& text);
    /// Translated contact text (empty for reminders); the general contact text and false for an unknown code.
    static bool getContactInfoForError(unsigned int code, QString& text);
    /// The row's service code; 0xFFFF and false for an unknown code.
    static bool getErrorServiceCode(unsigned int code, unsigned short& serviceCode);
    /// The row's alarm type; ALARM_TYPE_UNKNOWN (0) for an unknown code.
    static unsigned int getAlarmType(unsigned int code);
    static bool isErrorValid(unsigned int code);

    /// Number of rows of the table (for checks over the whole table).
    static int rowCount();
    /// Code of row `index` (0-based, ascending order); 0 outside the table.
    static unsigned int codeAt(int index);
};
