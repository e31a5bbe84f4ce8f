<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Applicazione Gyro Quellmark</translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Screen %1</source>
        <translation>Schermata %1</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>Questa schermata arriverà presto.</translation>
    </message>
</context>
<context>
    <name>PlaceholderBatteryDialogs</name>
    <message>
        <source>Battery low</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Stato della batteria</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>ANGOLO DI ROLLIO</translation>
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
        <translation>CONFERMA</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>Ripristinare davvero il promemoria di manutenzione delle 1000 ore di funzionamento?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ScreenSettingsV2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFERMA</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>Ripristinare davvero il promemoria di manutenzione delle 1000 ore di funzionamento?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AlarmPopout</name>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avvertenza</translation>
    </message>
    <message>
        <source>RESET ALARM</source>
        <translation>RIPRISTINA ALLARME</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Reset Service Reminder</source>
        <translation>Azzera promemoria di manutenzione</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>CODE: </source>
        <translation>CODICE: </translation>
    </message>
    <message>
        <source>SERVICE INFO: </source>
        <translation>INFO ASSISTENZA: </translation>
    </message>
</context>
<context>
    <name>ScreenAlarmsV2</name>
    <message>
        <source> Reminder</source>
        <translation> Promemoria</translation>
    </message>
    <message>
        <source> Notice</source>
        <translation> Avviso</translation>
    </message>
    <message>
        <source> Warning</source>
        <translation> Avvertenza</translation>
    </message>
    <message>
        <source> Alarm</source>
        <translation> Allarme</translation>
    </message>
    <message>
        <source>Code: </source>
        <translation>Codice: </translation>
    </message>
    <message>
        <source>Run Hours: </source>
        <translation>Ore di esercizio: </translation>
    </message>
    <message>
        <source>Service Code: </source>
        <translation>Codice assistenza: </translation>
    </message>
    <message>
        <source>No Alarm History</source>
        <translation>Nessuno storico allarmi</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>Storico allarmi</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Alarm History?</source>
        <translation>Cancellare lo storico allarmi?</translation>
    </message>
</context>
</TS>
