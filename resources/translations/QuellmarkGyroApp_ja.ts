<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BatteryMonitorConfig</name>
    <message>
        <source>N/A</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery SOC from 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use voltage monitoring</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatterySocLowDialog</name>
    <message>
        <source>WARNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatteryStatusDialog</name>
    <message>
        <source>ALERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATTERY SoC SIGNAL LOST - From source 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA State of charge (SoC) signal lost. Select new SoC signal to avoid voltage based cut-off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Are you sure you would like to apply this change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">キャンセル</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>1000運転時間のサービスリマインダーをリセットしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ErrorInfoText</name>
    <message>
        <source>If problem persists, please contact a Quellmark dealer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact Quellmark dealer immediately. Continued operation may result in damage to equipment or injury.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Questions, please contact a Quellmark dealer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latch Service Required. Please contact a Quellmark authorized dealer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellmark display could not connect to the Quellmark controller.&lt;br&gt; If problem persists, please contact a Quellmark dealer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software versions are incompatible please contact a Quellmark dealer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Check that seawater pump is running. Check power to pump and fuse or circuit breaker.&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check Seawater flow&lt;br&gt;• If the pump is not running, check the fuse on the Quellmark and wiring to pump&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check glycol level&lt;br&gt;• If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Is seawater pump running? If not, check AC power to pump&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Connect AC Power to Quellmark.&lt;br&gt;Message will automatically clear.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Verify boat&apos;s AC breaker to the Quellmark is on&lt;br&gt;• Check for AC power at Motor Drive Box&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Cycle DC logic power to Quellmark&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellmark temperature low. Quellmark will automatically start and this message will clear when warm up is complete&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Check and replace Zinc Anode on Quellmark heat exchanger&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Check NMEA2000 connection is properly installed and GPS Antenna is clear of obstructions&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed change during spool up of the flywheel is less than 10rpm in 1 min for 2 consecutive minutes&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Connect High Current DC Power to Quellmark&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Verify boat&apos;s High Current DC breaker to the Quellmark is on&lt;br&gt;• Check for DC power at Motor Drive Box&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Routinely rinse Quellmark of saltwater with mild soap and fresh water to maintain cosmetic condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Please contact a Quellmark dealer to perform the recommended Maintenance Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Register your Quellmark to activate warranty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform Angle Sensor Calibration according to TPN-417.&lt;br&gt;Confirm after procedure is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANGLE SENSOR CALIBRATION REQUIRED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE 5V FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE 12V FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE TEMP HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEAWATER PUMP FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOLANT PUMP 1 FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOLANT PUMP 2 FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOLING SYSTEM ALERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 1 LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 2 LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAKE PRESSURE LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEAWATER PUMP OVERCURRENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISCRETE SEAWATER PUMP FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANGLE SENSOR FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALVE 1 FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALVE 2 FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERTICAL ACCEL HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISPLAY FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOTOR FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUELLMARK TRAVEL FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUELLMARK MOTION FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAKE TRAVEL FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POWER RELAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SENSOR POWER HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SENSOR POWER LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOTOR UNDERSPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMU FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROLL RATE FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YAW RATE FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAKE VALVE FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALVE 3 FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALVE 4 FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE AGE COUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE CANBUS FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE MEMORY FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE CONFIGURATION INCORRECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE WIRING FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE MOTOR CONTROL FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE MOTOR FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE HARDWARE INCOMPATIBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE MOSFET FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE IGBT FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE PREOPERATIONAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE HARDWARE FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC POWER LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC MAINS LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE DSPPF FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE PULSING ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE OP CIRCUIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE SENSORLESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE TEMPERATURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEATER ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISPLAY SOFTWARE INCOMPATIBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE INCOMPATIBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE MODEL INCOMPATIBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMU SOFTWARE INCOMPATIBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHECK AND REPLACE ZINC ANODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROP VALVE CURRENT HIGH IN LOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VACUUM LEAK ALWAYS ENABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE HIGH&lt;br&gt;ALWAYS ENABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE LOW&lt;br&gt;ALWAYS ENABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENCODER FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GCM TO DRIVE COMM LOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID NOT DETECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COVER SENSOR FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENCODER SIG SIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENCODER SIG COS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VACUUM LEAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODEL CHANGE DETECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS SIGNAL LOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FERROBOX SOFTWARE INCOMPATIBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LATCH MECH WARNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LATCH MECH ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VACUUM SENSOR FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGHTING FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOLANT TEMP HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOLANT TEMPERATURE SENSOR FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP SENSOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP SENSOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POWER RELAY STUCK ON FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENCODER TEMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE CANBUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE SERVICE REQUIRED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE WARNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEATER INNEFFECTIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEATER NOT PRESENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW SPOOL UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEARING TEMP SENSORS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE RESET FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RINSE REMINDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAINTENANCE REMINDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTRATION REMINDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO CONNECTION TO QUELLMARK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INCOMPATIBLE GCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Screen %1</source>
        <translation>画面 %1</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>この画面は近日公開予定です。</translation>
    </message>
</context>
<context>
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Quellmark ジャイロ アプリ</translation>
    </message>
</context>
<context>
    <name>RemoteStart</name>
    <message>
        <source>Remote Start Receive Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Off Receive Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Power Off Timeout Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Start Power Off Timeout Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteStartState</name>
    <message>
        <source>Waiting for Stabilize available...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteStartTest</name>
    <message>
        <source>Remote Start Interface Test Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Start Off Timeout Inhibit Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Next to continue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &apos;Next&apos; to continue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Quellmark ON using the Quellmark
Power Request Remote Start command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Start Receive Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Start message incorrect format
Press retry to test again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the Quellmark off using the Quellmark
Power Request OFF command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please turn Quellmark ON using the
Quellmark Remote Start command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for Remote Start Power Off
Expected between 1.5 Hours &amp; 2.5 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for Remote Power Off within Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the Quellmark ON using the
Quellmark Remote Start request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the &apos;Stabilize&apos; button on
this screen to turn ON stabilization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for Remote Start Inhibit Timeout...
(No Power Off Expected for 2.5 hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press retry to test again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST PASSED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST FAILED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST FAILED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>ロール角</translation>
    </message>
</context>
<context>
    <name>ScreenInfo</name>
    <message>
        <source>MODEL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERIAL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GCM: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISPLAY: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APP CRC: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALIB CRC: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEA HOURS: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCML: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PVMO: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 TO 4G: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 TO 5G: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 TO 6G: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 TO 7G: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUN HOURS: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1G: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7G: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenLithiumBattery</name>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATTERY Soc SIGNAL LOST - Code ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA State of Charge (SoC) signal lost. Select new Soc Signal to avoid voltage based cut-off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenServicesHidden</name>
    <message>
        <source>Rebooting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenSettingsV2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>1000運転時間のサービスリマインダーをリセットしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn display off after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellmark Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmPopout</name>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>RESET ALARM</source>
        <translation>アラームをリセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Reset Service Reminder</source>
        <translation>サービスリマインダーをリセット</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>CODE: </source>
        <translation>コード: </translation>
    </message>
    <message>
        <source>SERVICE INFO: </source>
        <translation>サービス情報: </translation>
    </message>
</context>
<context>
    <name>ScreenAlarmsV2</name>
    <message>
        <source> Reminder</source>
        <translation> リマインダー</translation>
    </message>
    <message>
        <source> Notice</source>
        <translation> お知らせ</translation>
    </message>
    <message>
        <source> Warning</source>
        <translation> 警告</translation>
    </message>
    <message>
        <source> Alarm</source>
        <translation> アラーム</translation>
    </message>
    <message>
        <source>Code: </source>
        <translation>コード: </translation>
    </message>
    <message>
        <source>Run Hours: </source>
        <translation>運転時間: </translation>
    </message>
    <message>
        <source>Service Code: </source>
        <translation>サービスコード: </translation>
    </message>
    <message>
        <source>No Alarm History</source>
        <translation>アラーム履歴なし</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>アラーム履歴</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Alarm History?</source>
        <translation>アラーム履歴を消去してもよろしいですか？</translation>
    </message>
</context>
</TS>
