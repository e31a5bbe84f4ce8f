<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Restablecer recordatorio</translation>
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
    <name>BatteryMonitorConfig</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation>Umbral de corte</translation>
    </message>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>Supervisión de la batería</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries</source>
        <translation>Se requiere una señal de estado de carga (SoC) para usar el Quellmark con baterías de litio</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>Valor medido:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Battery SOC from 0x%1</source>
        <translation>SoC de batería, fuente 0x%1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>Use voltage monitoring</source>
        <translation>Supervisión por tensión</translation>
    </message>
</context>
<context>
    <name>BatterySocLowDialog</name>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code %1</source>
        <translation>CARGA DE BATERÍA BAJA - Código %1</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>Carga de batería baja. Cargue las baterías para seguir usando el Quellmark</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
</context>
<context>
    <name>BatteryStatusDialog</name>
    <message>
        <source>ALERT</source>
        <translation>ALERTA</translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation>Nuevas señales NMEA de estado de carga detectadas</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>Seleccione la señal de la batería que alimenta el Quellmark</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARMA</translation>
    </message>
    <message>
        <source>BATTERY SoC SIGNAL LOST - From source 0x%1</source>
        <translation>SEÑAL SoC PERDIDA - Fuente 0x%1</translation>
    </message>
    <message>
        <source>NMEA State of charge (SoC) signal lost. Select new SoC signal to avoid voltage based cut-off.</source>
        <translation>Señal NMEA de estado de carga (SoC) perdida. Seleccione una nueva señal SoC para evitar el corte por tensión.</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>No se recomienda seguir funcionando sin supervisión del SoC con baterías de litio.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Are you sure you would like to apply this change?</source>
        <translation>¿Seguro que desea aplicar este cambio?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>¿Seguro que desea restablecer el recordatorio de mantenimiento de 1000 horas de funcionamiento?</translation>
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
    <name>ErrorInfoText</name>
    <message>
        <source>If problem persists, please contact a Quellmark dealer.</source>
        <translation>Si el problema persiste, contacte con un distribuidor Quellmark.</translation>
    </message>
    <message>
        <source>Please contact Quellmark dealer immediately. Continued operation may result in damage to equipment or injury.</source>
        <translation>Contacte de inmediato con un distribuidor Quellmark. Seguir usando el equipo puede causar daños materiales o lesiones.</translation>
    </message>
    <message>
        <source>For Questions, please contact a Quellmark dealer.</source>
        <translation>Para cualquier consulta, contacte con un distribuidor Quellmark.</translation>
    </message>
    <message>
        <source>Latch Service Required. Please contact a Quellmark authorized dealer.</source>
        <translation>Se requiere mantenimiento del bloqueo. Contacte con un distribuidor autorizado Quellmark.</translation>
    </message>
    <message>
        <source>Quellmark display could not connect to the Quellmark controller.&lt;br&gt; If problem persists, please contact a Quellmark dealer.</source>
        <translation>La pantalla Quellmark no pudo conectarse con el controlador Quellmark.&lt;br&gt; Si el problema persiste, contacte con un distribuidor Quellmark.</translation>
    </message>
    <message>
        <source>Software versions are incompatible please contact a Quellmark dealer.</source>
        <translation>Versiones de software incompatibles. Contacte con un distribuidor Quellmark.</translation>
    </message>
    <message>
        <source>• Check that seawater pump is running. Check power to pump and fuse or circuit breaker.&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• Compruebe que la bomba de agua de mar funciona. Compruebe su alimentación y el fusible o el disyuntor.&lt;br&gt;• Compruebe que llega agua de mar al intercambiador de calor (filtro de agua de mar limpio)&lt;br&gt;• Compruebe que la bomba de glicol funciona y revise el nivel de glicol&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check Seawater flow&lt;br&gt;• If the pump is not running, check the fuse on the Quellmark and wiring to pump&lt;br&gt;</source>
        <translation>• Compruebe por el sonido o al tacto si la bomba de agua de mar funciona&lt;br&gt;• Si la bomba funciona pero hace ruido, revise el caudal de agua de mar&lt;br&gt;• Si la bomba no funciona, revise el fusible del Quellmark y el cableado de la bomba&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• Compruebe por el sonido o al tacto si la bomba de glicol funciona&lt;br&gt; • Si la bomba funciona pero hace ruido, revise el nivel de glicol&lt;br&gt; • Si la bomba no funciona, revise el conector del cableado de la bomba&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt; </source>
        <translation>• Compruebe por el sonido o al tacto si la bomba de glicol funciona&lt;br&gt; • Si la bomba funciona pero hace ruido, revise el nivel de glicol&lt;br&gt; • Si la bomba no funciona, revise el conector del cableado de la bomba&lt;br&gt; </translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check glycol level&lt;br&gt;• If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• Compruebe por el sonido o al tacto si la bomba de agua de mar funciona&lt;br&gt;• Si la bomba funciona pero hace ruido, revise el nivel de glicol&lt;br&gt;• Si la bomba no funciona, revise el conector del cableado de la bomba&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Is seawater pump running? If not, check AC power to pump&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• ¿Funciona la bomba de agua de mar? Si no, compruebe su alimentación de CA&lt;br&gt;• Compruebe que llega agua de mar al intercambiador de calor (filtro de agua de mar limpio)&lt;br&gt;• Compruebe que la bomba de glicol funciona y revise el nivel de glicol&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect AC Power to Quellmark.&lt;br&gt;Message will automatically clear.&lt;br&gt;</source>
        <translation>Conecte la alimentación de CA del Quellmark.&lt;br&gt;Este mensaje se borrará automáticamente.&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s AC breaker to the Quellmark is on&lt;br&gt;• Check for AC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• Compruebe que el disyuntor de CA del barco que alimenta el Quellmark está conectado&lt;br&gt;• Compruebe que hay tensión de CA en la caja del variador&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Cycle DC logic power to Quellmark&lt;br&gt;</source>
        <translation>• Apague y vuelva a encender la alimentación lógica de CC del Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>Quellmark temperature low. Quellmark will automatically start and this message will clear when warm up is complete&lt;br&gt;</source>
        <translation>Temperatura del Quellmark baja. El Quellmark arrancará automáticamente y este mensaje se borrará al terminar el calentamiento&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check and replace Zinc Anode on Quellmark heat exchanger&lt;br&gt;</source>
        <translation>• Revise y sustituya el ánodo de zinc del intercambiador de calor del Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check NMEA2000 connection is properly installed and GPS Antenna is clear of obstructions&lt;br&gt;</source>
        <translation>• Compruebe que la conexión NMEA 2000 está bien instalada y que la antena GPS no tiene obstáculos&lt;br&gt;</translation>
    </message>
    <message>
        <source>The speed change during spool up of the flywheel is less than 10rpm in 1 min for 2 consecutive minutes&lt;br&gt;</source>
        <translation>Durante la aceleración, la velocidad del volante de inercia varía menos de 10 rpm en 1 min durante 2 minutos consecutivos&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect High Current DC Power to Quellmark&lt;br&gt;</source>
        <translation>Conecte la alimentación de CC de alta corriente del Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s High Current DC breaker to the Quellmark is on&lt;br&gt;• Check for DC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• Compruebe que el disyuntor de CC de alta corriente del barco que alimenta el Quellmark está conectado&lt;br&gt;• Compruebe que hay tensión de CC en la caja del variador&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Routinely rinse Quellmark of saltwater with mild soap and fresh water to maintain cosmetic condition</source>
        <translation>• Enjuague regularmente el Quellmark con agua dulce y jabón suave para quitar la sal y conservar su aspecto</translation>
    </message>
    <message>
        <source>• Please contact a Quellmark dealer to perform the recommended Maintenance Task</source>
        <translation>• Contacte con un distribuidor Quellmark para realizar el mantenimiento recomendado</translation>
    </message>
    <message>
        <source>• Register your Quellmark to activate warranty</source>
        <translation>• Registre su Quellmark para activar la garantía</translation>
    </message>
    <message>
        <source>Perform Angle Sensor Calibration according to TPN-417.&lt;br&gt;Confirm after procedure is complete.</source>
        <translation>Calibre el sensor de ángulo según el procedimiento TPN-417.&lt;br&gt;Confirme al terminar el procedimiento.</translation>
    </message>
    <message>
        <source>ANGLE SENSOR CALIBRATION REQUIRED</source>
        <translation>CALIBRACIÓN DEL SENSOR DE ÁNGULO NECESARIA</translation>
    </message>
    <message>
        <source>DRIVE 5V FAULT</source>
        <translation>FALLO 5 V VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE 12V FAULT</source>
        <translation>FALLO 12 V VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE TEMP HIGH</source>
        <translation>TEMP. VARIADOR ALTA</translation>
    </message>
    <message>
        <source>SEAWATER PUMP FAULT</source>
        <translation>FALLO BOMBA AGUA DE MAR</translation>
    </message>
    <message>
        <source>COOLANT PUMP 1 FAULT</source>
        <translation>FALLO BOMBA REFRIGERANTE 1</translation>
    </message>
    <message>
        <source>COOLANT PUMP 2 FAULT</source>
        <translation>FALLO BOMBA REFRIGERANTE 2</translation>
    </message>
    <message>
        <source>COOLING SYSTEM ALERT</source>
        <translation>ALERTA SISTEMA DE REFRIGERACIÓN</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 1 LOW</source>
        <translation>PRESIÓN FRENO 1 BAJA</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 2 LOW</source>
        <translation>PRESIÓN FRENO 2 BAJA</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE LOW</source>
        <translation>PRESIÓN FRENO BAJA</translation>
    </message>
    <message>
        <source>SEAWATER PUMP OVERCURRENT</source>
        <translation>SOBRECORRIENTE BOMBA AGUA DE MAR</translation>
    </message>
    <message>
        <source>DISCRETE SEAWATER PUMP FAULT</source>
        <translation>FALLO BOMBA AGUA DE MAR INDEPENDIENTE</translation>
    </message>
    <message>
        <source>ANGLE SENSOR FAULT</source>
        <translation>FALLO SENSOR DE ÁNGULO</translation>
    </message>
    <message>
        <source>VALVE 1 FAULT</source>
        <translation>FALLO VÁLVULA 1</translation>
    </message>
    <message>
        <source>VALVE 2 FAULT</source>
        <translation>FALLO VÁLVULA 2</translation>
    </message>
    <message>
        <source>VERTICAL ACCEL HIGH</source>
        <translation>ACEL. VERTICAL ALTA</translation>
    </message>
    <message>
        <source>DISPLAY FAULT</source>
        <translation>FALLO PANTALLA</translation>
    </message>
    <message>
        <source>MOTOR FAULT</source>
        <translation>FALLO MOTOR</translation>
    </message>
    <message>
        <source>QUELLMARK TRAVEL FAULT</source>
        <translation>FALLO RECORRIDO QUELLMARK</translation>
    </message>
    <message>
        <source>QUELLMARK MOTION FAULT</source>
        <translation>FALLO MOVIMIENTO QUELLMARK</translation>
    </message>
    <message>
        <source>BRAKE TRAVEL FAULT</source>
        <translation>FALLO RECORRIDO FRENO</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE HIGH</source>
        <translation>TENSIÓN DE ENTRADA CC ALTA</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE LOW</source>
        <translation>TENSIÓN DE ENTRADA CC BAJA</translation>
    </message>
    <message>
        <source>POWER RELAY</source>
        <translation>RELÉ DE POTENCIA</translation>
    </message>
    <message>
        <source>SENSOR POWER HIGH</source>
        <translation>ALIM. SENSORES ALTA</translation>
    </message>
    <message>
        <source>SENSOR POWER LOW</source>
        <translation>ALIM. SENSORES BAJA</translation>
    </message>
    <message>
        <source>MOTOR UNDERSPEED</source>
        <translation>VELOCIDAD MOTOR BAJA</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP HIGH</source>
        <translation>TEMP. RODAMIENTO SUPERIOR ALTA</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP HIGH</source>
        <translation>TEMP. RODAMIENTO INFERIOR ALTA</translation>
    </message>
    <message>
        <source>IMU FAULT</source>
        <translation>FALLO IMU</translation>
    </message>
    <message>
        <source>ROLL RATE FAULT</source>
        <translation>FALLO VELOCIDAD DE BALANCEO</translation>
    </message>
    <message>
        <source>YAW RATE FAULT</source>
        <translation>FALLO VELOCIDAD DE GUIÑADA</translation>
    </message>
    <message>
        <source>BRAKE VALVE FAULT</source>
        <translation>FALLO VÁLVULA DE FRENO</translation>
    </message>
    <message>
        <source>VALVE 3 FAULT</source>
        <translation>FALLO VÁLVULA 3</translation>
    </message>
    <message>
        <source>VALVE 4 FAULT</source>
        <translation>FALLO VÁLVULA 4</translation>
    </message>
    <message>
        <source>DRIVE AGE COUNT</source>
        <translation>CONTADOR DE EDAD VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE FAULT</source>
        <translation>FALLO TENSIÓN VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE CANBUS FAULT</source>
        <translation>FALLO BUS CAN VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE FAULT</source>
        <translation>FALLO SOFTWARE VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE MEMORY FAULT</source>
        <translation>FALLO MEMORIA VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE CONFIGURATION INCORRECT</source>
        <translation>CONFIGURACIÓN VARIADOR INCORRECTA</translation>
    </message>
    <message>
        <source>DRIVE WIRING FAULT</source>
        <translation>FALLO CABLEADO VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE MOTOR CONTROL FAULT</source>
        <translation>FALLO CONTROL MOTOR VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE MOTOR FAULT</source>
        <translation>FALLO MOTOR VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE INCOMPATIBLE</source>
        <translation>HARDWARE VARIADOR INCOMPATIBLE</translation>
    </message>
    <message>
        <source>DRIVE MOSFET FAULT</source>
        <translation>FALLO MOSFET VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE IGBT FAULT</source>
        <translation>FALLO IGBT VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE PREOPERATIONAL</source>
        <translation>VARIADOR PREOPERACIONAL</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE FAULT</source>
        <translation>FALLO HARDWARE VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE FAULT</source>
        <translation>FALLO VARIADOR</translation>
    </message>
    <message>
        <source>AC POWER LOW</source>
        <translation>ALIMENTACIÓN CA BAJA</translation>
    </message>
    <message>
        <source>AC MAINS LOW</source>
        <translation>TENSIÓN DE RED CA BAJA</translation>
    </message>
    <message>
        <source>DRIVE DSPPF FAULT</source>
        <translation>FALLO DSPPF VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE PULSING ERROR</source>
        <translation>ERROR DE PULSOS VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE OP CIRCUIT</source>
        <translation>CIRCUITO OP VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE SENSORLESS</source>
        <translation>VARIADOR SIN SENSOR</translation>
    </message>
    <message>
        <source>DRIVE TEMPERATURE</source>
        <translation>TEMPERATURA VARIADOR</translation>
    </message>
    <message>
        <source>HEATER ON</source>
        <translation>CALENTADOR ENCENDIDO</translation>
    </message>
    <message>
        <source>DISPLAY SOFTWARE INCOMPATIBLE</source>
        <translation>SOFTWARE PANTALLA INCOMPATIBLE</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE INCOMPATIBLE</source>
        <translation>SOFTWARE VARIADOR INCOMPATIBLE</translation>
    </message>
    <message>
        <source>DRIVE MODEL INCOMPATIBLE</source>
        <translation>MODELO VARIADOR INCOMPATIBLE</translation>
    </message>
    <message>
        <source>IMU SOFTWARE INCOMPATIBLE</source>
        <translation>SOFTWARE IMU INCOMPATIBLE</translation>
    </message>
    <message>
        <source>CHECK AND REPLACE ZINC ANODE</source>
        <translation>REVISAR Y SUSTITUIR EL ÁNODO DE ZINC</translation>
    </message>
    <message>
        <source>PROP VALVE CURRENT HIGH IN LOCK</source>
        <translation>CORRIENTE VÁLVULA PROP. ALTA EN BLOQUEO</translation>
    </message>
    <message>
        <source>VACUUM LEAK ALWAYS ENABLED</source>
        <translation>FUGA DE VACÍO (CONTROL SIEMPRE ACTIVO)</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE HIGH&lt;br&gt;ALWAYS ENABLED</source>
        <translation>PRESIÓN CARCASA FUERA DE RANGO (ALTA)&lt;br&gt;(CONTROL SIEMPRE ACTIVO)</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE LOW&lt;br&gt;ALWAYS ENABLED</source>
        <translation>PRESIÓN CARCASA FUERA DE RANGO (BAJA)&lt;br&gt;(CONTROL SIEMPRE ACTIVO)</translation>
    </message>
    <message>
        <source>ENCODER FAULT</source>
        <translation>FALLO CODIFICADOR</translation>
    </message>
    <message>
        <source>GCM TO DRIVE COMM LOST</source>
        <translation>COMUNICACIÓN GCM-VARIADOR PERDIDA</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID NOT DETECTED</source>
        <translation>SOLENOIDE DEL BLOQUEO NO DETECTADO</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT LOW</source>
        <translation>CORRIENTE SOLENOIDE DEL BLOQUEO BAJA</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT HIGH</source>
        <translation>CORRIENTE SOLENOIDE DEL BLOQUEO ALTA</translation>
    </message>
    <message>
        <source>COVER SENSOR FAULT</source>
        <translation>FALLO SENSOR DE TAPA</translation>
    </message>
    <message>
        <source>ENCODER SIG SIN</source>
        <translation>SEÑAL SENO CODIFICADOR</translation>
    </message>
    <message>
        <source>ENCODER SIG COS</source>
        <translation>SEÑAL COSENO CODIFICADOR</translation>
    </message>
    <message>
        <source>VACUUM LEAK</source>
        <translation>FUGA DE VACÍO</translation>
    </message>
    <message>
        <source>MODEL CHANGE DETECTED</source>
        <translation>CAMBIO DE MODELO DETECTADO</translation>
    </message>
    <message>
        <source>GPS SIGNAL LOST</source>
        <translation>SEÑAL GPS PERDIDA</translation>
    </message>
    <message>
        <source>FERROBOX SOFTWARE INCOMPATIBLE</source>
        <translation>SOFTWARE FERROBOX INCOMPATIBLE</translation>
    </message>
    <message>
        <source>LATCH MECH WARNING</source>
        <translation>ADVERTENCIA BLOQUEO</translation>
    </message>
    <message>
        <source>LATCH MECH ALARM</source>
        <translation>ALARMA BLOQUEO</translation>
    </message>
    <message>
        <source>VACUUM SENSOR FAULT</source>
        <translation>FALLO SENSOR DE VACÍO</translation>
    </message>
    <message>
        <source>LIGHTING FAULT</source>
        <translation>FALLO ILUMINACIÓN</translation>
    </message>
    <message>
        <source>COOLANT TEMP HIGH</source>
        <translation>TEMP. REFRIGERANTE ALTA</translation>
    </message>
    <message>
        <source>COOLANT TEMPERATURE SENSOR FAULT</source>
        <translation>FALLO SENSOR TEMP. REFRIGERANTE</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP SENSOR</source>
        <translation>SENSOR TEMP. RODAMIENTO INFERIOR</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP SENSOR</source>
        <translation>SENSOR TEMP. RODAMIENTO SUPERIOR</translation>
    </message>
    <message>
        <source>POWER RELAY STUCK ON FAULT</source>
        <translation>FALLO RELÉ DE POTENCIA PEGADO</translation>
    </message>
    <message>
        <source>ENCODER TEMP</source>
        <translation>TEMP. CODIFICADOR</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE</source>
        <translation>TENSIÓN VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE CANBUS</source>
        <translation>BUS CAN VARIADOR</translation>
    </message>
    <message>
        <source>DRIVE SERVICE REQUIRED</source>
        <translation>MANTENIMIENTO VARIADOR NECESARIO</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE WARNING</source>
        <translation>ADVERTENCIA SOFTWARE VARIADOR</translation>
    </message>
    <message>
        <source>HEATER INNEFFECTIVE</source>
        <translation>CALENTADOR INEFICAZ</translation>
    </message>
    <message>
        <source>HEATER NOT PRESENT</source>
        <translation>CALENTADOR AUSENTE</translation>
    </message>
    <message>
        <source>SLOW SPOOL UP</source>
        <translation>ACELERACIÓN LENTA DEL VOLANTE</translation>
    </message>
    <message>
        <source>BEARING TEMP SENSORS</source>
        <translation>SENSORES TEMP. RODAMIENTOS</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE LOW</source>
        <translation>TENSIÓN BAJA CC DE ALTA CORRIENTE</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE HIGH</source>
        <translation>TENSIÓN ALTA CC DE ALTA CORRIENTE</translation>
    </message>
    <message>
        <source>DRIVE RESET FAULT</source>
        <translation>FALLO REINICIO VARIADOR</translation>
    </message>
    <message>
        <source>RINSE REMINDER</source>
        <translation>RECORDATORIO DE ENJUAGUE</translation>
    </message>
    <message>
        <source>MAINTENANCE REMINDER</source>
        <translation>RECORDATORIO DE MANTENIMIENTO</translation>
    </message>
    <message>
        <source>REGISTRATION REMINDER</source>
        <translation>RECORDATORIO DE REGISTRO</translation>
    </message>
    <message>
        <source>NO CONNECTION TO QUELLMARK</source>
        <translation>SIN CONEXIÓN CON EL QUELLMARK</translation>
    </message>
    <message>
        <source>INCOMPATIBLE GCM</source>
        <translation>GCM INCOMPATIBLE</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fallo</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Backspace</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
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
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Aplicación Gyro Quellmark</translation>
    </message>
</context>
<context>
    <name>RemoteStart</name>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>Prueba de recepción de arranque remoto</translation>
    </message>
    <message>
        <source>Power Off Receive Test</source>
        <translation>Prueba de recepción de apagado</translation>
    </message>
    <message>
        <source>Remote Power Off Timeout Test</source>
        <translation>Prueba de tiempo límite de apagado remoto</translation>
    </message>
    <message>
        <source>Remote Start Power Off Timeout Test</source>
        <translation>Prueba de tiempo de apagado tras arranque remoto</translation>
    </message>
</context>
<context>
    <name>RemoteStartState</name>
    <message>
        <source>Waiting for Stabilize available...</source>
        <translation>Esperando a que la estabilización esté disponible...</translation>
    </message>
</context>
<context>
    <name>RemoteStartTest</name>
    <message>
        <source>Remote Start Interface Test Tool</source>
        <translation>Prueba de arranque remoto</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Remote Start Off Timeout Inhibit Test</source>
        <translation>Prueba de inhibición del tiempo de apagado remoto</translation>
    </message>
    <message>
        <source>Press Next to continue...</source>
        <translation>Pulse Siguiente para continuar...</translation>
    </message>
    <message>
        <source>Press &apos;Next&apos; to continue...</source>
        <translation>Pulse «Siguiente» para continuar...</translation>
    </message>
    <message>
        <source>Turn Quellmark ON using the Quellmark
Power Request Remote Start command.</source>
        <translation>Encienda el Quellmark con el comando Quellmark
«Power Request Remote Start».</translation>
    </message>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>Prueba de recepción de arranque remoto</translation>
    </message>
    <message>
        <source>Remote Start message incorrect format
Press retry to test again</source>
        <translation>Formato del mensaje de arranque remoto incorrecto
Pulse Repetir para volver a probar</translation>
    </message>
    <message>
        <source>Turn the Quellmark off using the Quellmark
Power Request OFF command</source>
        <translation>Apague el Quellmark con el comando Quellmark
«Power Request OFF»</translation>
    </message>
    <message>
        <source>Please turn Quellmark ON using the
Quellmark Remote Start command</source>
        <translation>Encienda el Quellmark con el comando
Quellmark «Remote Start»</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Power Off
Expected between 1.5 Hours &amp; 2.5 Hours</source>
        <translation>Esperando el apagado tras el arranque remoto
Previsto entre 1,5 y 2,5 horas</translation>
    </message>
    <message>
        <source>Waiting for Remote Power Off within Timeout</source>
        <translation>Esperando el apagado remoto dentro del plazo</translation>
    </message>
    <message>
        <source>Turn the Quellmark ON using the
Quellmark Remote Start request</source>
        <translation>Encienda el Quellmark con la solicitud
Quellmark «Remote Start»</translation>
    </message>
    <message>
        <source>Press the &apos;Stabilize&apos; button on
this screen to turn ON stabilization</source>
        <translation>Pulse el botón «Estabilizar» de
esta pantalla para activar la estabilización</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Inhibit Timeout...
(No Power Off Expected for 2.5 hours)</source>
        <translation>Esperando el fin del tiempo de inhibición...
(no se espera apagado durante 2,5 horas)</translation>
    </message>
    <message>
        <source>Overall Test Results</source>
        <translation>Resultados generales de las pruebas</translation>
    </message>
    <message>
        <source>Press retry to test again</source>
        <translation>Pulse Repetir para volver a probar</translation>
    </message>
    <message>
        <source>TEST PASSED!</source>
        <translation>¡PRUEBA SUPERADA!</translation>
    </message>
    <message>
        <source>TEST FAILED!</source>
        <translation>¡PRUEBA FALLIDA!</translation>
    </message>
    <message>
        <source>TEST FAILED</source>
        <translation>PRUEBA FALLIDA</translation>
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
        <translation>Horas func.: </translation>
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
        <translation>¿Seguro que desea borrar el historial de alarmas?</translation>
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
    <name>ScreenInfo</name>
    <message>
        <source>MODEL: </source>
        <translation>MODELO: </translation>
    </message>
    <message>
        <source>SERIAL: </source>
        <translation>N.º SERIE: </translation>
    </message>
    <message>
        <source>GCM: </source>
        <translation>GCM: </translation>
    </message>
    <message>
        <source>DISPLAY: </source>
        <translation>PANTALLA: </translation>
    </message>
    <message>
        <source>APP CRC: </source>
        <translation>CRC APLIC.: </translation>
    </message>
    <message>
        <source>CALIB CRC: </source>
        <translation>CRC CALIB.: </translation>
    </message>
    <message>
        <source>SEA HOURS: </source>
        <translation>HORAS EN MAR: </translation>
    </message>
    <message>
        <source>TCML: </source>
        <translation>TCML: </translation>
    </message>
    <message>
        <source>PVMO: </source>
        <translation>PVMO: </translation>
    </message>
    <message>
        <source>3 TO 4G: </source>
        <translation>3 A 4G: </translation>
    </message>
    <message>
        <source>4 TO 5G: </source>
        <translation>4 A 5G: </translation>
    </message>
    <message>
        <source>5 TO 6G: </source>
        <translation>5 A 6G: </translation>
    </message>
    <message>
        <source>6 TO 7G: </source>
        <translation>6 A 7G: </translation>
    </message>
    <message>
        <source>RUN HOURS: </source>
        <translation>HORAS FUNC.: </translation>
    </message>
    <message>
        <source>1G: </source>
        <translation>1G: </translation>
    </message>
    <message>
        <source>7G: </source>
        <translation>7G: </translation>
    </message>
    <message>
        <source>DRIVE: </source>
        <translation>VARIADOR: </translation>
    </message>
</context>
<context>
    <name>ScreenLithiumBattery</name>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>Supervisión de la batería</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries.</source>
        <translation>Se requiere una señal de estado de carga (SoC) para usar el Quellmark con baterías de litio.</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>Valor medido:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALERTA</translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation>Nuevas señales NMEA de estado de carga detectadas</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>Seleccione la señal de la batería que alimenta el Quellmark</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation>Umbral de corte</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARMA</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code ???</source>
        <translation>CARGA DE BATERÍA BAJA - Código ???</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>Carga de batería baja. Cárguela para seguir usando el Quellmark</translation>
    </message>
    <message>
        <source>BATTERY Soc SIGNAL LOST - Code ???</source>
        <translation>SEÑAL SoC PERDIDA - Código ???</translation>
    </message>
    <message>
        <source>NMEA State of Charge (SoC) signal lost. Select new Soc Signal to avoid voltage based cut-off.</source>
        <translation>Señal NMEA de estado de carga (SoC) perdida. Seleccione una nueva señal SoC para evitar el corte por tensión.</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>No se recomienda seguir funcionando sin supervisión del SoC con baterías de litio.</translation>
    </message>
</context>
<context>
    <name>ScreenServicesAdvancedV2</name>
    <message>
        <source>Remote start test</source>
        <translation>Prueba de arranque remoto</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMACIÓN</translation>
    </message>
    <message>
        <source>The remote start test switches the gyro off and restarts the display&apos;s NMEA 2000 node. Open the test?</source>
        <translation>La prueba de arranque remoto apaga el estabilizador y reinicia el nodo NMEA 2000 de la pantalla. ¿Abrir la prueba?</translation>
    </message>
</context>
<context>
    <name>ScreenServicesHidden</name>
    <message>
        <source>Rebooting...</source>
        <translation>Reiniciando...</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Press &apos;Confirm&apos; to submit</source>
        <translation>Pulse «Confirmar» para aplicar</translation>
    </message>
    <message>
        <source>IP Settings</source>
        <translation>Configuración IP</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Servidor DHCP</translation>
    </message>
    <message>
        <source>Dynamic Address</source>
        <translation>IP dinámica</translation>
    </message>
    <message>
        <source>Static Address</source>
        <translation>IP estática</translation>
    </message>
    <message>
        <source>Static IP Address</source>
        <translation>Dirección IP estática</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Quellmark ID</source>
        <translation>ID del Quellmark</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>This Quellmark will automatically assign an
IP address to other Quellmarks, MFDs and
glass helms.</source>
        <translation>Este Quellmark asignará automáticamente una
dirección IP a los demás Quellmark, MFD y
puestos de gobierno integrados.</translation>
    </message>
    <message>
        <source>This Quellmark will obtain its IP address
from an external DHCP server</source>
        <translation>Este Quellmark obtendrá su dirección IP
de un servidor DHCP externo</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <source>Please enter a valid IP address in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>Introduzca una dirección IP válida
con el formato xxx.xxx.xxx.xxx.
Por ejemplo:</translation>
    </message>
    <message>
        <source>Invalid Subnet Mask</source>
        <translation>Máscara de subred no válida</translation>
    </message>
    <message>
        <source>Please enter a valid Subnet Mask in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>Introduzca una máscara válida
con el formato xxx.xxx.xxx.xxx.
Por ejemplo:</translation>
    </message>
    <message>
        <source>The static address could not be saved.</source>
        <translation>No se pudo guardar la dirección estática.</translation>
    </message>
    <message>
        <source>The network settings could not be written. Nothing was changed.</source>
        <translation>No se pudo guardar la configuración de red. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>IP Settings: %1</source>
        <translation>Configuración IP: %1</translation>
    </message>
</context>
<context>
    <name>ScreenServicesMainV2</name>
    <message>
        <source>%1 Run Hours</source>
        <translation>%1 horas func.</translation>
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
        <translation>¿Seguro que desea restablecer el recordatorio de mantenimiento de 1000 horas de funcionamiento?</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Controller Brightness</source>
        <translation>Brillo de la pantalla</translation>
    </message>
    <message>
        <source>Turn display off after</source>
        <translation>Apagar la pantalla tras</translation>
    </message>
    <message>
        <source>Quellmark Brightness</source>
        <translation>Brillo del Quellmark</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>The network settings could not be changed.</source>
        <translation>No se pudo cambiar la configuración de red.</translation>
    </message>
    <message>
        <source>Angle Calibration Complete</source>
        <translation>Ángulo calibrado</translation>
    </message>
    <message>
        <source>Brake Override</source>
        <translation>Forzado del freno</translation>
    </message>
    <message>
        <source>Engage Latch</source>
        <translation>Activar bloqueo</translation>
    </message>
    <message>
        <source>Glycol Override</source>
        <translation>Forzado bomba de glicol</translation>
    </message>
    <message>
        <source>Seawater Override</source>
        <translation>Forzado bomba agua de mar</translation>
    </message>
    <message>
        <source>Reset Latch Incursion Counts</source>
        <translation>Restablecer contadores de incursión del bloqueo</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Request Data Logging</source>
        <translation>Solicitar registro de datos</translation>
    </message>
    <message>
        <source>Data Log Created</source>
        <translation>Registro de datos creado</translation>
    </message>
    <message>
        <source>Data Logging in Progress</source>
        <translation>Registro de datos en curso</translation>
    </message>
    <message>
        <source>Data Logging Failed</source>
        <translation>Error en el registro de datos</translation>
    </message>
    <message>
        <source>MOTOR SPEED:</source>
        <translation>VELOCIDAD MOTOR:</translation>
    </message>
    <message>
        <source>GYRO ANGLE:</source>
        <translation>ÁNGULO GIROSCOPIO:</translation>
    </message>
    <message>
        <source>CURRENT:</source>
        <translation>CORRIENTE:</translation>
    </message>
    <message>
        <source>DRIVE:</source>
        <translation>VARIADOR:</translation>
    </message>
    <message>
        <source>ENCODER:</source>
        <translation>CODIFICADOR:</translation>
    </message>
    <message>
        <source>COOLANT:</source>
        <translation>REFRIGERANTE:</translation>
    </message>
    <message>
        <source>ENCLOSURE:</source>
        <translation>CARCASA:</translation>
    </message>
    <message>
        <source>BATTERY:</source>
        <translation>BATERÍA:</translation>
    </message>
    <message>
        <source>Next Service Reminder:</source>
        <translation>Próximo mantenimiento:</translation>
    </message>
    <message>
        <source>Reset Service Reminder:</source>
        <translation>Restablecer recordatorio:</translation>
    </message>
    <message>
        <source>DRIVE CURRENT IN:</source>
        <translation>CORRIENTE ENTRADA VARIADOR:</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE IN:</source>
        <translation>TENSIÓN ENTRADA VARIADOR:</translation>
    </message>
    <message>
        <source>DRIVE AC CURRENT IN:</source>
        <translation>CORRIENTE CA ENTRADA VARIADOR:</translation>
    </message>
    <message>
        <source>DRIVE AC VOLTAGE IN:</source>
        <translation>TENSIÓN CA ENTRADA VARIADOR:</translation>
    </message>
</context>
</TS>
