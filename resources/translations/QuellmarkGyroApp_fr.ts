<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BatteryMonitorConfig</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Measured Value:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Battery SOC from 0x%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use voltage monitoring</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BatterySocLowDialog</name>
    <message>
        <source>WARNING</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BatteryStatusDialog</name>
    <message>
        <source>ALERT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ALARM</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>BATTERY SoC SIGNAL LOST - From source 0x%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NMEA State of charge (SoC) signal lost. Select new SoC signal to avoid voltage based cut-off.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Are you sure you would like to apply this change?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMATION</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>Voulez-vous vraiment réinitialiser le rappel d’entretien des 1000 heures de fonctionnement ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PlaceholderBatteryDialogs</name>
    <message>
        <source>Battery low</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Screen %1</source>
        <translation>Écran %1</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>Cet écran arrive bientôt.</translation>
    </message>
</context>
<context>
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Application Gyro Quellmark</translation>
    </message>
</context>
<context>
    <name>RemoteStart</name>
    <message>
        <source>Remote Start Receive Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Power Off Receive Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remote Power Off Timeout Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remote Start Power Off Timeout Test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RemoteStartState</name>
    <message>
        <source>Waiting for Stabilize available...</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RemoteStartTest</name>
    <message>
        <source>Remote Start Interface Test Tool</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remote Start Off Timeout Inhibit Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press Next to continue...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press 'Next' to continue...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn Quellmark ON using the Quellmark
Power Request Remote Start command.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remote Start Receive Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remote Start message incorrect format
Press retry to test again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn the Quellmark off using the Quellmark
Power Request OFF command</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please turn Quellmark ON using the
Quellmark Remote Start command</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Waiting for Remote Start Power Off
Expected between 1.5 Hours &amp; 2.5 Hours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Waiting for Remote Power Off within Timeout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn the Quellmark ON using the
Quellmark Remote Start request</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press the 'Stabilize' button on
this screen to turn ON stabilization</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Waiting for Remote Start Inhibit Timeout...
(No Power Off Expected for 2.5 hours)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Overall Test Results</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press retry to test again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TEST PASSED!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TEST FAILED!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TEST FAILED</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>ANGLE DE ROULIS</translation>
    </message>
</context>
<context>
    <name>ScreenInfo</name>
    <message>
        <source>MODEL: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SERIAL: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>GCM: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DISPLAY: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>APP CRC: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CALIB CRC: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SEA HOURS: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TCML: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PVMO: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3 TO 4G: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>4 TO 5G: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>5 TO 6G: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>6 TO 7G: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RUN HOURS: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1G: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>7G: </source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ScreenLithiumBattery</name>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Measured Value:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ALERT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WARNING</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ALARM</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code ???</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>BATTERY Soc SIGNAL LOST - Code ???</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NMEA State of Charge (SoC) signal lost. Select new Soc Signal to avoid voltage based cut-off.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ScreenServicesAdvancedV2</name>
    <message>
        <source>Remote start test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The remote start test switches the gyro off and restarts the display's NMEA 2000 node. Open the test?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ScreenServicesHidden</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Press 'Confirm' to submit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DHCP Server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dynamic Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Static Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Static IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quellmark ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This Quellmark will automatically assign an
IP address to other Quellmarks, MFDs and
glass helms.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This Quellmark will obtain its IP address
from an external DHCP server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a valid IP address in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid Subnet Mask</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a valid Subnet Mask in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The static address could not be saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The network settings could not be written. Nothing was changed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rebooting...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please Wait...</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ScreenServicesMainV2</name>
    <message>
        <source>%1 Run Hours</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ScreenSettingsV2</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Angle Calibration Complete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brake Override</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Engage Latch</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Glycol Override</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Seawater Override</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Latch Incursion Counts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Request Data Logging</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data Log Created</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data Logging in Progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data Logging Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MOTOR SPEED:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>GYRO ANGLE:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CURRENT:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DRIVE:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ENCODER:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>COOLANT:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ENCLOSURE:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>BATTERY:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next Service Reminder:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Service Reminder:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DRIVE CURRENT IN:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DRIVE VOLTAGE IN:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DRIVE AC CURRENT IN:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DRIVE AC VOLTAGE IN:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RPM</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Controller Brightness</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn display off after</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quellmark Brightness</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>60 min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The network settings could not be changed.</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
