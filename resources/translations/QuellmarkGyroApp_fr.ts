<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BatteryMonitorConfig</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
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
    <name>ScreenSettingsV2</name>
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
    <name>AlarmPopout</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>RESET ALARM</source>
        <translation>RÉINITIALISER L’ALARME</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Reset Service Reminder</source>
        <translation>Réinitialiser le rappel d’entretien</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>CODE: </source>
        <translation>CODE : </translation>
    </message>
    <message>
        <source>SERVICE INFO: </source>
        <translation>INFO SERVICE : </translation>
    </message>
</context>
<context>
    <name>ScreenAlarmsV2</name>
    <message>
        <source> Reminder</source>
        <translation> Rappel</translation>
    </message>
    <message>
        <source> Notice</source>
        <translation> Avis</translation>
    </message>
    <message>
        <source> Warning</source>
        <translation> Avertissement</translation>
    </message>
    <message>
        <source> Alarm</source>
        <translation> Alarme</translation>
    </message>
    <message>
        <source>Code: </source>
        <translation>Code : </translation>
    </message>
    <message>
        <source>Run Hours: </source>
        <translation>Heures de marche : </translation>
    </message>
    <message>
        <source>Service Code: </source>
        <translation>Code de service : </translation>
    </message>
    <message>
        <source>No Alarm History</source>
        <translation>Aucun historique d’alarmes</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>Historique des alarmes</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Alarm History?</source>
        <translation>Effacer l’historique des alarmes ?</translation>
    </message>
</context>
</TS>
