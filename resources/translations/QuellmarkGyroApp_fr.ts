<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Application Gyro Quellmark</translation>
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
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>ANGLE DE ROULIS</translation>
    </message>
</context>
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
