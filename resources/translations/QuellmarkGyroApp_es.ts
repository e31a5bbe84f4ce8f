<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Aplicación Gyro Quellmark</translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Screen %1</source>
        <translation>Pantalla %1</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>Esta pantalla llegará pronto.</translation>
    </message>
</context>
<context>
    <name>PlaceholderBatteryDialogs</name>
    <message>
        <source>Battery low</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Estado de la batería</translation>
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
        <translation>ÁNGULO DE BALANCEO</translation>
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
        <translation>CONFIRMACIÓN</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>¿Seguro que desea restablecer el recordatorio de servicio de 1000 horas de funcionamiento?</translation>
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
        <translation>CONFIRMACIÓN</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>¿Seguro que desea restablecer el recordatorio de servicio de 1000 horas de funcionamiento?</translation>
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
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>RESET ALARM</source>
        <translation>RESTABLECER ALARMA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Reset Service Reminder</source>
        <translation>Restablecer recordatorio de servicio</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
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
        <translation>INFO. DE SERVICIO: </translation>
    </message>
</context>
<context>
    <name>ScreenAlarmsV2</name>
    <message>
        <source> Reminder</source>
        <translation> Recordatorio</translation>
    </message>
    <message>
        <source> Notice</source>
        <translation> Aviso</translation>
    </message>
    <message>
        <source> Warning</source>
        <translation> Advertencia</translation>
    </message>
    <message>
        <source> Alarm</source>
        <translation> Alarma</translation>
    </message>
    <message>
        <source>Code: </source>
        <translation>Código: </translation>
    </message>
    <message>
        <source>Run Hours: </source>
        <translation>Horas de marcha: </translation>
    </message>
    <message>
        <source>Service Code: </source>
        <translation>Código de servicio: </translation>
    </message>
    <message>
        <source>No Alarm History</source>
        <translation>Sin historial de alarmas</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>Historial de alarmas</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Alarm History?</source>
        <translation>¿Borrar el historial de alarmas?</translation>
    </message>
</context>
</TS>
