<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Aplicação Gyro Quellmark</translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Screen %1</source>
        <translation>Ecrã %1</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>Este ecrã estará disponível em breve.</translation>
    </message>
</context>
<context>
    <name>PlaceholderBatteryDialogs</name>
    <message>
        <source>Battery low</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Estado da bateria</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>ÂNGULO DE BALANÇO</translation>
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
        <translation>CONFIRMAÇÃO</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>Tem a certeza de que pretende repor o lembrete de manutenção das 1000 horas de funcionamento?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScreenSettingsV2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMAÇÃO</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>Tem a certeza de que pretende repor o lembrete de manutenção das 1000 horas de funcionamento?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>RESET ALARM</source>
        <translation>REPOR ALARME</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar-me mais tarde</translation>
    </message>
    <message>
        <source>Reset Service Reminder</source>
        <translation>Repor lembrete de manutenção</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>CODE: </source>
        <translation>CÓDIGO: </translation>
    </message>
    <message>
        <source>SERVICE INFO: </source>
        <translation>INFO. DE SERVIÇO: </translation>
    </message>
</context>
<context>
    <name>ScreenAlarmsV2</name>
    <message>
        <source> Reminder</source>
        <translation> Lembrete</translation>
    </message>
    <message>
        <source> Notice</source>
        <translation> Aviso</translation>
    </message>
    <message>
        <source> Warning</source>
        <translation> Advertência</translation>
    </message>
    <message>
        <source> Alarm</source>
        <translation> Alarme</translation>
    </message>
    <message>
        <source>Code: </source>
        <translation>Código: </translation>
    </message>
    <message>
        <source>Run Hours: </source>
        <translation>Horas de uso: </translation>
    </message>
    <message>
        <source>Service Code: </source>
        <translation>Código de serviço: </translation>
    </message>
    <message>
        <source>No Alarm History</source>
        <translation>Sem histórico de alarmes</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>Histórico de alarmes</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Alarm History?</source>
        <translation>Limpar o histórico de alarmes?</translation>
    </message>
</context>
</TS>
