#include "ErrorText.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr const char* kContext = "ErrorInfoText";

struct ErrorRow {
    unsigned int code;
    unsigned int alarmType;
    const char* description; // upper case; "<br>" marks a line break
    const char* helpText;    // may be empty; bullet lines start with "•"
    const char* contactText; // empty for the reminders
    unsigned short serviceCode = ErrorText::SERVICE_CODE_NONE;
};

// clang-format off
constexpr const char* kHelpNone = "";
constexpr const char* kContactNone = "";
// The general contact text, also given for codes the table does not hold.
constexpr const char* kContact1 = QT_TRANSLATE_NOOP("ErrorInfoText", "If problem persists, please contact a Quellmark dealer.");
constexpr const char* kContact2 = QT_TRANSLATE_NOOP("ErrorInfoText", "Please contact Quellmark dealer immediately. Continued operation may result in damage to equipment or injury.");
constexpr const char* kContact3 = QT_TRANSLATE_NOOP("ErrorInfoText", "For Questions, please contact a Quellmark dealer.");
constexpr const char* kContact4 = QT_TRANSLATE_NOOP("ErrorInfoText", "Latch Service Required. Please contact a Quellmark authorized dealer.");
constexpr const char* kContact5 = QT_TRANSLATE_NOOP("ErrorInfoText", "Quellmark display could not connect to the Quellmark controller.<br> If problem persists, please contact a Quellmark dealer.");
constexpr const char* kContact6 = QT_TRANSLATE_NOOP("ErrorInfoText", "Software versions are incompatible please contact a Quellmark dealer.");
constexpr const char* kHelp1 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Check that seawater pump is running. Check power to pump and fuse or circuit breaker.<br>• Check that seawater is supplied to heat exchanger (sea strainer clear)<br>• Check that glycol pump is running and check glycol level<br>");
constexpr const char* kHelp2 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Determine by sound or touch if the Seawater pump is running<br>• If the pump is running but is noisy, check Seawater flow<br>• If the pump is not running, check the fuse on the Quellmark and wiring to pump<br>");
constexpr const char* kHelp3 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Determine by sound or touch if the glycol pump is running<br> • If the pump is running but is noisy, check glycol level<br> • If the pump is not running, check wiring connector at pump<br>");
constexpr const char* kHelp4 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Determine by sound or touch if the glycol pump is running<br> • If the pump is running but is noisy, check glycol level<br> • If the pump is not running, check wiring connector at pump<br> ");
constexpr const char* kHelp5 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Determine by sound or touch if the Seawater pump is running<br>• If the pump is running but is noisy, check glycol level<br>• If the pump is not running, check wiring connector at pump<br>");
constexpr const char* kHelp6 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Is seawater pump running? If not, check AC power to pump<br>• Check that seawater is supplied to heat exchanger (sea strainer clear)<br>• Check that glycol pump is running and check glycol level<br>");
constexpr const char* kHelp7 = QT_TRANSLATE_NOOP("ErrorInfoText", "Please Connect AC Power to Quellmark.<br>Message will automatically clear.<br>");
constexpr const char* kHelp8 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Verify boat's AC breaker to the Quellmark is on<br>• Check for AC power at Motor Drive Box<br>");
constexpr const char* kHelp9 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Cycle DC logic power to Quellmark<br>");
constexpr const char* kHelp10 = QT_TRANSLATE_NOOP("ErrorInfoText", "Quellmark temperature low. Quellmark will automatically start and this message will clear when warm up is complete<br>");
constexpr const char* kHelp11 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Check and replace Zinc Anode on Quellmark heat exchanger<br>");
constexpr const char* kHelp12 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Check NMEA2000 connection is properly installed and GPS Antenna is clear of obstructions<br>");
constexpr const char* kHelp13 = QT_TRANSLATE_NOOP("ErrorInfoText", "The speed change during spool up of the flywheel is less than 10rpm in 1 min for 2 consecutive minutes<br>");
constexpr const char* kHelp14 = QT_TRANSLATE_NOOP("ErrorInfoText", "Please Connect High Current DC Power to Quellmark<br>");
constexpr const char* kHelp15 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Verify boat's High Current DC breaker to the Quellmark is on<br>• Check for DC power at Motor Drive Box<br>");
constexpr const char* kHelp16 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Routinely rinse Quellmark of saltwater with mild soap and fresh water to maintain cosmetic condition");
constexpr const char* kHelp17 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Please contact a Quellmark dealer to perform the recommended Maintenance Task");
constexpr const char* kHelp18 = QT_TRANSLATE_NOOP("ErrorInfoText", "• Register your Quellmark to activate warranty");
constexpr const char* kHelp19 = QT_TRANSLATE_NOOP("ErrorInfoText", "Perform Angle Sensor Calibration according to TPN-417.<br>Confirm after procedure is complete.");

// Ascending by code, no code twice (checked below).
constexpr std::array<ErrorRow, 123> kErrorMessages{{
    {1, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "ANGLE SENSOR CALIBRATION REQUIRED"), kHelpNone, kContact1},
    {4, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE 5V FAULT"), kHelpNone, kContact1},
    {5, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE 12V FAULT"), kHelpNone, kContact1},
    {6, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE TEMP HIGH"), kHelp1, kContact1},
    {7, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "SEAWATER PUMP FAULT"), kHelp2, kContact1},
    {8, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "COOLANT PUMP 1 FAULT"), kHelp3, kContact1},
    {9, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "COOLANT PUMP 2 FAULT"), kHelp4, kContact1},
    {10, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "COOLING SYSTEM ALERT"), kHelp1, kContact1},
    {12, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "BRAKE PRESSURE 1 LOW"), kHelpNone, kContact2},
    {13, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "BRAKE PRESSURE 2 LOW"), kHelpNone, kContact2},
    {14, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "BRAKE PRESSURE LOW"), kHelpNone, kContact2},
    {15, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "SEAWATER PUMP OVERCURRENT"), kHelpNone, kContact1},
    {16, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DISCRETE SEAWATER PUMP FAULT"), kHelpNone, kContact1},
    {19, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "ANGLE SENSOR FAULT"), kHelpNone, kContact2},
    {26, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "VALVE 1 FAULT"), kHelpNone, kContact2},
    {27, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "VALVE 2 FAULT"), kHelpNone, kContact2},
    {32, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "VERTICAL ACCEL HIGH"), kHelpNone, kContact1},
    {35, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DISPLAY FAULT"), kHelpNone, kContact1},
    {36, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "MOTOR FAULT"), kHelpNone, kContact1},
    {37, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "QUELLMARK TRAVEL FAULT"), kHelpNone, kContact2},
    {38, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "QUELLMARK MOTION FAULT"), kHelpNone, kContact2},
    {39, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "BRAKE TRAVEL FAULT"), kHelpNone, kContact2},
    {40, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DC INPUT VOLTAGE HIGH"), kHelpNone, kContact1},
    {41, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DC INPUT VOLTAGE LOW"), kHelpNone, kContact1},
    {43, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "POWER RELAY"), kHelpNone, kContact1},
    {44, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "SENSOR POWER HIGH"), kHelpNone, kContact2},
    {45, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "SENSOR POWER LOW"), kHelpNone, kContact2},
    {50, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "ANGLE SENSOR FAULT"), kHelpNone, kContact2},
    {55, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "ANGLE SENSOR FAULT"), kHelpNone, kContact2},
    {56, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "ANGLE SENSOR FAULT"), kHelpNone, kContact2},
    {57, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "SEAWATER PUMP FAULT"), kHelp2, kContact1},
    {58, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "COOLANT PUMP 1 FAULT"), kHelp5, kContact1},
    {59, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "QUELLMARK MOTION FAULT"), kHelpNone, kContact2},
    {72, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "MOTOR UNDERSPEED"), kHelpNone, kContact1},
    {73, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "UPPER BEARING TEMP HIGH"), kHelp6, kContact1},
    {74, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "LOWER BEARING TEMP HIGH"), kHelp6, kContact1},
    {75, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "IMU FAULT"), kHelpNone, kContact1},
    {76, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "ROLL RATE FAULT"), kHelpNone, kContact1},
    {77, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "YAW RATE FAULT"), kHelpNone, kContact1},
    {78, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "BRAKE VALVE FAULT"), kHelpNone, kContact2},
    {79, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "VALVE 3 FAULT"), kHelpNone, kContact2},
    {80, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "VALVE 4 FAULT"), kHelpNone, kContact2},
    {82, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE AGE COUNT"), kHelpNone, kContact1},
    {83, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE VOLTAGE FAULT"), kHelpNone, kContact1},
    {84, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE CANBUS FAULT"), kHelpNone, kContact1},
    {85, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE SOFTWARE FAULT"), kHelpNone, kContact1},
    {86, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE MEMORY FAULT"), kHelpNone, kContact1},
    {87, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE CONFIGURATION INCORRECT"), kHelpNone, kContact1},
    {88, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE WIRING FAULT"), kHelpNone, kContact1},
    {89, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE MOTOR CONTROL FAULT"), kHelpNone, kContact1},
    {90, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE MOTOR FAULT"), kHelpNone, kContact1},
    {91, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE HARDWARE INCOMPATIBLE"), kHelpNone, kContact1},
    {92, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE MOSFET FAULT"), kHelpNone, kContact1},
    {93, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE IGBT FAULT"), kHelpNone, kContact1},
    {94, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE PREOPERATIONAL"), kHelpNone, kContact1},
    {95, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE HARDWARE FAULT"), kHelpNone, kContact1},
    {96, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE FAULT"), kHelpNone, kContact1},
    {97, 30, QT_TRANSLATE_NOOP("ErrorInfoText", "AC POWER LOW"), kHelp7, kContact1},
    {98, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "AC MAINS LOW"), kHelp8, kContact1},
    {99, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "MOTOR FAULT"), kHelpNone, kContact1},
    {100, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE DSPPF FAULT"), kHelp9, kContact1},
    {101, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE PULSING ERROR"), kHelpNone, kContact1},
    {102, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE OP CIRCUIT"), kHelpNone, kContact1},
    {103, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE SENSORLESS"), kHelpNone, kContact1},
    {104, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE TEMPERATURE"), kHelp6, kContact1},
    {105, 35, QT_TRANSLATE_NOOP("ErrorInfoText", "HEATER ON"), kHelp10, kContact1},
    {106, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "ANGLE SENSOR FAULT"), kHelpNone, kContact2},
    {107, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DISPLAY SOFTWARE INCOMPATIBLE"), kHelpNone, kContact1},
    {108, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE SOFTWARE INCOMPATIBLE"), kHelpNone, kContact1},
    {109, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE MODEL INCOMPATIBLE"), kHelpNone, kContact1},
    {110, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "IMU SOFTWARE INCOMPATIBLE"), kHelpNone, kContact1},
    {111, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DC INPUT VOLTAGE LOW"), kHelpNone, kContact1},
    {112, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DC INPUT VOLTAGE LOW"), kHelpNone, kContact1},
    {113, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "CHECK AND REPLACE ZINC ANODE"), kHelp11, kContact3},
    {115, 15, QT_TRANSLATE_NOOP("ErrorInfoText", "PROP VALVE CURRENT HIGH IN LOCK"), kHelpNone, kContact2},
    {116, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "VACUUM LEAK ALWAYS ENABLED"), kHelpNone, kContact1},
    {117, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "ENCLOSURE PRESSURE RANGE HIGH<br>ALWAYS ENABLED"), kHelpNone, kContact1},
    {118, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "ENCLOSURE PRESSURE RANGE LOW<br>ALWAYS ENABLED"), kHelpNone, kContact1},
    {119, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "ENCODER FAULT"), kHelpNone, kContact1},
    {120, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "GCM TO DRIVE COMM LOST"), kHelpNone, kContact1},
    {121, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "LATCH MECH SOLENOID NOT DETECTED"), kHelpNone, kContact1},
    {122, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "LATCH MECH SOLENOID CURRENT LOW"), kHelpNone, kContact1},
    {123, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "LATCH MECH SOLENOID CURRENT HIGH"), kHelpNone, kContact1},
    {124, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "COVER SENSOR FAULT"), kHelpNone, kContact1},
    {126, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "ENCODER SIG SIN"), kHelpNone, kContact1},
    {127, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "ENCODER SIG COS"), kHelpNone, kContact1},
    {128, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "VACUUM LEAK"), kHelpNone, kContact1},
    {130, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "MODEL CHANGE DETECTED"), kHelpNone, kContact1},
    {131, 35, QT_TRANSLATE_NOOP("ErrorInfoText", "GPS SIGNAL LOST"), kHelp12, kContact1},
    {132, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "FERROBOX SOFTWARE INCOMPATIBLE"), kHelpNone, kContact1},
    {133, 50, QT_TRANSLATE_NOOP("ErrorInfoText", "LATCH MECH WARNING"), kHelpNone, kContact4},
    {134, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "LATCH MECH ALARM"), kHelpNone, kContact4},
    {137, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "VACUUM SENSOR FAULT"), kHelpNone, kContact1},
    {140, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "LIGHTING FAULT"), kHelpNone, kContact1},
    {146, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "VACUUM SENSOR FAULT"), kHelpNone, kContact1},
    {147, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "COOLANT TEMP HIGH"), kHelp1, kContact1},
    {148, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "COOLANT TEMPERATURE SENSOR FAULT"), kHelpNone, kContact2},
    {149, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "COOLANT TEMPERATURE SENSOR FAULT"), kHelpNone, kContact2},
    {150, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "LOWER BEARING TEMP SENSOR"), kHelpNone, kContact1},
    {151, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "LOWER BEARING TEMP SENSOR"), kHelpNone, kContact1},
    {152, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "UPPER BEARING TEMP SENSOR"), kHelpNone, kContact1},
    {153, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "UPPER BEARING TEMP SENSOR"), kHelpNone, kContact1},
    {154, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "POWER RELAY STUCK ON FAULT"), kHelpNone, kContact1},
    {155, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "ENCODER TEMP"), kHelpNone, kContact1},
    {156, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE VOLTAGE"), kHelpNone, kContact1},
    {157, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE TEMPERATURE"), kHelpNone, kContact1},
    {158, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE CANBUS"), kHelpNone, kContact1},
    {159, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE SERVICE REQUIRED"), kHelpNone, kContact1},
    {160, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE SOFTWARE WARNING"), kHelpNone, kContact1},
    {161, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "HEATER INNEFFECTIVE"), kHelpNone, kContact1},
    {162, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "HEATER NOT PRESENT"), kHelpNone, kContact1},
    {163, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "SLOW SPOOL UP"), kHelp13, kContact1},
    {165, 40, QT_TRANSLATE_NOOP("ErrorInfoText", "BEARING TEMP SENSORS"), kHelpNone, kContact1},
    {166, 30, QT_TRANSLATE_NOOP("ErrorInfoText", "HIGH CURRENT DC VOLTAGE LOW"), kHelp14, kContact1},
    {167, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "HIGH CURRENT DC VOLTAGE LOW"), kHelp15, kContact1},
    {168, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "HIGH CURRENT DC VOLTAGE HIGH"), kHelpNone, kContact1},
    {170, 10, QT_TRANSLATE_NOOP("ErrorInfoText", "DRIVE RESET FAULT"), kHelpNone, kContact1},
    {200, 20, QT_TRANSLATE_NOOP("ErrorInfoText", "RINSE REMINDER"), kHelp16, kContactNone},
    {201, 20, QT_TRANSLATE_NOOP("ErrorInfoText", "MAINTENANCE REMINDER"), kHelp17, kContactNone},
    {202, 20, QT_TRANSLATE_NOOP("ErrorInfoText", "REGISTRATION REMINDER"), kHelp18, kContactNone},
    {203, 20, QT_TRANSLATE_NOOP("ErrorInfoText", "ANGLE SENSOR CALIBRATION REQUIRED"), kHelp19, kContactNone},
    {ErrorText::CODE_NO_CONNECTION, 30, QT_TRANSLATE_NOOP("ErrorInfoText", "NO CONNECTION TO QUELLMARK"), kHelpNone, kContact5},
    {ErrorText::CODE_INCOMPATIBLE_GCM, 30, QT_TRANSLATE_NOOP("ErrorInfoText", "INCOMPATIBLE GCM"), kHelpNone, kContact6},
}};
// clang-format on

constexpr bool isStrictlyAscending() {
    for (std::size_t i = 1; i < kErrorMessages.size(); ++i) {
        if (kErrorMessages[i - 1].code >= kErrorMessages[i].code)
            return false;
    }
    return true;
}
static_assert(isStrictlyAscending(), "alarm codes must be ascending and unique");

const ErrorRow* findRow(unsigned int code) {
    for (const ErrorRow& row : kErrorMessages) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

QString translated(const char* source) {
    if (*source == '\0')
        return QString();
    return QCoreApplication::translate(kContext, source);
}

} // namespace

bool ErrorText::getErrorDescription(unsigned int code, QString& text) {
    const ErrorRow* row = findRow(code);
    text = translated(row ? row->description : QT_TRANSLATE_NOOP("ErrorInfoText", "Fault"));
    return row != nullptr;
}

bool ErrorText::getErrorDescriptionEnglish(unsigned int code, QString& text) {
    const ErrorRow* row = findRow(code);
    text = QString::fromUtf8(row ? row->description : "Fault");
    return row != nullptr;
}

bool ErrorText::getInfoTextForError(unsigned int code, QString& text) {
    const ErrorRow* row = findRow(code);
    if (!row)
        return false;
    text = translated(row->helpText);
    return true;
}

bool ErrorText::getContactInfoForError(unsigned int code, QString& text) {
    const ErrorRow* row = findRow(code);
    text = translated(row ? row->contactText : kContact1);
    return row != nullptr;
}

bool ErrorText::getErrorServiceCode(unsigned int code, unsigned short& serviceCode) {
    const ErrorRow* row = findRow(code);
    serviceCode = row ? row->serviceCode : SERVICE_CODE_NONE;
    return row != nullptr;
}

unsigned int ErrorText::getAlarmType(unsigned int code) {
    const ErrorRow* row = findRow(code);
    return row ? row->alarmType : ALARM_TYPE_UNKNOWN;
}

bool ErrorText::isErrorValid(unsigned int code) {
    return findRow(code) != nullptr;
}

int ErrorText::rowCount() {
    return static_cast<int>(kErrorMessages.size());
}

unsigned int ErrorText::codeAt(int index) {
    if (index < 0 || index >= rowCount())
        return 0;
    return kErrorMessages[static_cast<std::size_t>(index)].code;
}
