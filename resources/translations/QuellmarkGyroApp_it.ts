<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Ripristina promemoria</translation>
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
    <name>BatteryMonitorConfig</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation>Soglia di spegnimento</translation>
    </message>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>Configurazione monitoraggio batteria</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries</source>
        <translation>Con batterie al litio il Quellmark richiede il segnale dello stato di carica (SoC)</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>Valore misurato:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Battery SOC from 0x%1</source>
        <translation>SOC batteria da 0x%1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Use voltage monitoring</source>
        <translation>Usa monitoraggio tensione</translation>
    </message>
</context>
<context>
    <name>BatterySocLowDialog</name>
    <message>
        <source>WARNING</source>
        <translation>AVVERTENZA</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code %1</source>
        <translation>CARICA BATTERIA BASSA - Codice %1</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>Carica batteria bassa. Ricaricarla per continuare a usare il Quellmark</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
</context>
<context>
    <name>BatteryStatusDialog</name>
    <message>
        <source>ALERT</source>
        <translation>ALLERTA</translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation>Nuovi segnali NMEA di stato di carica batteria rilevati</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>Selezionare il segnale della batteria del Quellmark</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>BATTERY SoC SIGNAL LOST - From source 0x%1</source>
        <translation>SEGNALE SoC BATTERIA PERSO - Dalla sorgente 0x%1</translation>
    </message>
    <message>
        <source>NMEA State of charge (SoC) signal lost. Select new SoC signal to avoid voltage based cut-off.</source>
        <translation>Segnale NMEA dello stato di carica (SoC) perso. Selezionare un nuovo segnale SoC per evitare lo spegnimento in base alla tensione.</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>Con batterie al litio si sconsiglia di proseguire senza monitoraggio del SoC.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Are you sure you would like to apply this change?</source>
        <translation>Applicare davvero questa modifica?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
    <name>ErrorInfoText</name>
    <message>
        <source>If problem persists, please contact a Quellmark dealer.</source>
        <translation>Se il problema persiste, contattare un rivenditore Quellmark.</translation>
    </message>
    <message>
        <source>Please contact Quellmark dealer immediately. Continued operation may result in damage to equipment or injury.</source>
        <translation>Contattare subito un rivenditore Quellmark. Continuare a usare l&apos;apparecchio può danneggiarlo o causare lesioni.</translation>
    </message>
    <message>
        <source>For Questions, please contact a Quellmark dealer.</source>
        <translation>Per domande, contattare un rivenditore Quellmark.</translation>
    </message>
    <message>
        <source>Latch Service Required. Please contact a Quellmark authorized dealer.</source>
        <translation>Il meccanismo di blocco richiede assistenza. Contattare un rivenditore autorizzato Quellmark.</translation>
    </message>
    <message>
        <source>Quellmark display could not connect to the Quellmark controller.&lt;br&gt; If problem persists, please contact a Quellmark dealer.</source>
        <translation>Il display Quellmark non è riuscito a collegarsi all&apos;unità di controllo Quellmark.&lt;br&gt; Se il problema persiste, contattare un rivenditore Quellmark.</translation>
    </message>
    <message>
        <source>Software versions are incompatible please contact a Quellmark dealer.</source>
        <translation>Versioni software incompatibili: contattare un rivenditore Quellmark.</translation>
    </message>
    <message>
        <source>• Check that seawater pump is running. Check power to pump and fuse or circuit breaker.&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• Verificare che la pompa acqua mare funzioni. Controllare l&apos;alimentazione della pompa e il fusibile o l&apos;interruttore automatico.&lt;br&gt;• Verificare che l&apos;acqua di mare arrivi allo scambiatore di calore (filtro acqua mare libero)&lt;br&gt;• Verificare che la pompa del glicole funzioni e controllare il livello del glicole&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check Seawater flow&lt;br&gt;• If the pump is not running, check the fuse on the Quellmark and wiring to pump&lt;br&gt;</source>
        <translation>• Verificare a orecchio o al tatto se la pompa acqua mare funziona&lt;br&gt;• Se la pompa funziona ma è rumorosa, controllare il flusso dell&apos;acqua di mare&lt;br&gt;• Se la pompa non funziona, controllare il fusibile sul Quellmark e il cablaggio della pompa&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• Verificare a orecchio o al tatto se la pompa del glicole funziona&lt;br&gt; • Se la pompa funziona ma è rumorosa, controllare il livello del glicole&lt;br&gt; • Se la pompa non funziona, controllare il connettore del cablaggio sulla pompa&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt; </source>
        <translation>• Verificare a orecchio o al tatto se la pompa del glicole funziona&lt;br&gt; • Se la pompa funziona ma è rumorosa, controllare il livello del glicole&lt;br&gt; • Se la pompa non funziona, controllare il connettore del cablaggio sulla pompa&lt;br&gt; </translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check glycol level&lt;br&gt;• If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• Verificare a orecchio o al tatto se la pompa acqua mare funziona&lt;br&gt;• Se la pompa funziona ma è rumorosa, controllare il livello del glicole&lt;br&gt;• Se la pompa non funziona, controllare il connettore del cablaggio sulla pompa&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Is seawater pump running? If not, check AC power to pump&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• La pompa acqua mare funziona? In caso contrario, controllare l&apos;alimentazione CA della pompa&lt;br&gt;• Verificare che l&apos;acqua di mare arrivi allo scambiatore di calore (filtro acqua mare libero)&lt;br&gt;• Verificare che la pompa del glicole funzioni e controllare il livello del glicole&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect AC Power to Quellmark.&lt;br&gt;Message will automatically clear.&lt;br&gt;</source>
        <translation>Collegare l&apos;alimentazione CA al Quellmark.&lt;br&gt;Il messaggio scomparirà automaticamente.&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s AC breaker to the Quellmark is on&lt;br&gt;• Check for AC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• Verificare che l&apos;interruttore automatico CA di bordo che alimenta il Quellmark sia inserito&lt;br&gt;• Verificare la presenza di alimentazione CA nella scatola dell&apos;azionamento motore&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Cycle DC logic power to Quellmark&lt;br&gt;</source>
        <translation>• Spegnere e riaccendere l&apos;alimentazione logica CC del Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>Quellmark temperature low. Quellmark will automatically start and this message will clear when warm up is complete&lt;br&gt;</source>
        <translation>Temperatura del Quellmark bassa. Il Quellmark si avvierà automaticamente e questo messaggio scomparirà a riscaldamento completato&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check and replace Zinc Anode on Quellmark heat exchanger&lt;br&gt;</source>
        <translation>• Controllare e sostituire l&apos;anodo di zinco sullo scambiatore di calore del Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check NMEA2000 connection is properly installed and GPS Antenna is clear of obstructions&lt;br&gt;</source>
        <translation>• Verificare che il collegamento NMEA2000 sia installato correttamente e che l&apos;antenna GPS sia libera da ostacoli&lt;br&gt;</translation>
    </message>
    <message>
        <source>The speed change during spool up of the flywheel is less than 10rpm in 1 min for 2 consecutive minutes&lt;br&gt;</source>
        <translation>Durante l&apos;accelerazione del volano la variazione di velocità è inferiore a 10 giri/min in 1 min per 2 minuti consecutivi&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect High Current DC Power to Quellmark&lt;br&gt;</source>
        <translation>Collegare l&apos;alimentazione CC ad alta corrente al Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s High Current DC breaker to the Quellmark is on&lt;br&gt;• Check for DC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• Verificare che l&apos;interruttore automatico CC ad alta corrente di bordo che alimenta il Quellmark sia inserito&lt;br&gt;• Verificare la presenza di alimentazione CC nella scatola dell&apos;azionamento motore&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Routinely rinse Quellmark of saltwater with mild soap and fresh water to maintain cosmetic condition</source>
        <translation>• Risciacquare regolarmente il Quellmark con acqua dolce e sapone neutro per rimuovere il sale e preservarne l&apos;aspetto</translation>
    </message>
    <message>
        <source>• Please contact a Quellmark dealer to perform the recommended Maintenance Task</source>
        <translation>• Contattare un rivenditore Quellmark per eseguire la manutenzione consigliata</translation>
    </message>
    <message>
        <source>• Register your Quellmark to activate warranty</source>
        <translation>• Registrare il Quellmark per attivare la garanzia</translation>
    </message>
    <message>
        <source>Perform Angle Sensor Calibration according to TPN-417.&lt;br&gt;Confirm after procedure is complete.</source>
        <translation>Eseguire la calibrazione del sensore angolare secondo TPN-417.&lt;br&gt;Confermare a procedura completata.</translation>
    </message>
    <message>
        <source>ANGLE SENSOR CALIBRATION REQUIRED</source>
        <translation>CALIBRAZIONE SENSORE ANGOLARE RICHIESTA</translation>
    </message>
    <message>
        <source>DRIVE 5V FAULT</source>
        <translation>AZIONAMENTO: GUASTO 5V</translation>
    </message>
    <message>
        <source>DRIVE 12V FAULT</source>
        <translation>AZIONAMENTO: GUASTO 12V</translation>
    </message>
    <message>
        <source>DRIVE TEMP HIGH</source>
        <translation>AZIONAMENTO: TEMPERATURA ALTA</translation>
    </message>
    <message>
        <source>SEAWATER PUMP FAULT</source>
        <translation>GUASTO POMPA ACQUA MARE</translation>
    </message>
    <message>
        <source>COOLANT PUMP 1 FAULT</source>
        <translation>GUASTO POMPA REFRIGERANTE 1</translation>
    </message>
    <message>
        <source>COOLANT PUMP 2 FAULT</source>
        <translation>GUASTO POMPA REFRIGERANTE 2</translation>
    </message>
    <message>
        <source>COOLING SYSTEM ALERT</source>
        <translation>ALLERTA SISTEMA DI RAFFREDDAMENTO</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 1 LOW</source>
        <translation>PRESSIONE FRENO 1 BASSA</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 2 LOW</source>
        <translation>PRESSIONE FRENO 2 BASSA</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE LOW</source>
        <translation>PRESSIONE FRENO BASSA</translation>
    </message>
    <message>
        <source>SEAWATER PUMP OVERCURRENT</source>
        <translation>SOVRACORRENTE POMPA ACQUA MARE</translation>
    </message>
    <message>
        <source>DISCRETE SEAWATER PUMP FAULT</source>
        <translation>GUASTO POMPA ACQUA MARE INDIPENDENTE</translation>
    </message>
    <message>
        <source>ANGLE SENSOR FAULT</source>
        <translation>GUASTO SENSORE ANGOLARE</translation>
    </message>
    <message>
        <source>VALVE 1 FAULT</source>
        <translation>GUASTO VALVOLA 1</translation>
    </message>
    <message>
        <source>VALVE 2 FAULT</source>
        <translation>GUASTO VALVOLA 2</translation>
    </message>
    <message>
        <source>VERTICAL ACCEL HIGH</source>
        <translation>ACCELERAZIONE VERTICALE ALTA</translation>
    </message>
    <message>
        <source>DISPLAY FAULT</source>
        <translation>GUASTO DISPLAY</translation>
    </message>
    <message>
        <source>MOTOR FAULT</source>
        <translation>GUASTO MOTORE</translation>
    </message>
    <message>
        <source>QUELLMARK TRAVEL FAULT</source>
        <translation>GUASTO CORSA QUELLMARK</translation>
    </message>
    <message>
        <source>QUELLMARK MOTION FAULT</source>
        <translation>GUASTO MOVIMENTO QUELLMARK</translation>
    </message>
    <message>
        <source>BRAKE TRAVEL FAULT</source>
        <translation>GUASTO CORSA FRENO</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE HIGH</source>
        <translation>TENSIONE DI INGRESSO CC ALTA</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE LOW</source>
        <translation>TENSIONE DI INGRESSO CC BASSA</translation>
    </message>
    <message>
        <source>POWER RELAY</source>
        <translation>RELÈ DI POTENZA</translation>
    </message>
    <message>
        <source>SENSOR POWER HIGH</source>
        <translation>ALIMENTAZIONE SENSORI ALTA</translation>
    </message>
    <message>
        <source>SENSOR POWER LOW</source>
        <translation>ALIMENTAZIONE SENSORI BASSA</translation>
    </message>
    <message>
        <source>MOTOR UNDERSPEED</source>
        <translation>VELOCITÀ MOTORE INSUFFICIENTE</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP HIGH</source>
        <translation>TEMPERATURA CUSCINETTO SUPERIORE ALTA</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP HIGH</source>
        <translation>TEMPERATURA CUSCINETTO INFERIORE ALTA</translation>
    </message>
    <message>
        <source>IMU FAULT</source>
        <translation>GUASTO IMU</translation>
    </message>
    <message>
        <source>ROLL RATE FAULT</source>
        <translation>GUASTO VELOCITÀ DI ROLLIO</translation>
    </message>
    <message>
        <source>YAW RATE FAULT</source>
        <translation>GUASTO VELOCITÀ DI IMBARDATA</translation>
    </message>
    <message>
        <source>BRAKE VALVE FAULT</source>
        <translation>GUASTO VALVOLA FRENO</translation>
    </message>
    <message>
        <source>VALVE 3 FAULT</source>
        <translation>GUASTO VALVOLA 3</translation>
    </message>
    <message>
        <source>VALVE 4 FAULT</source>
        <translation>GUASTO VALVOLA 4</translation>
    </message>
    <message>
        <source>DRIVE AGE COUNT</source>
        <translation>AZIONAMENTO: CONTATORE DI ETÀ</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE FAULT</source>
        <translation>AZIONAMENTO: GUASTO TENSIONE</translation>
    </message>
    <message>
        <source>DRIVE CANBUS FAULT</source>
        <translation>AZIONAMENTO: GUASTO CANBUS</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE FAULT</source>
        <translation>AZIONAMENTO: GUASTO SOFTWARE</translation>
    </message>
    <message>
        <source>DRIVE MEMORY FAULT</source>
        <translation>AZIONAMENTO: GUASTO MEMORIA</translation>
    </message>
    <message>
        <source>DRIVE CONFIGURATION INCORRECT</source>
        <translation>AZIONAMENTO: CONFIGURAZIONE ERRATA</translation>
    </message>
    <message>
        <source>DRIVE WIRING FAULT</source>
        <translation>AZIONAMENTO: GUASTO CABLAGGIO</translation>
    </message>
    <message>
        <source>DRIVE MOTOR CONTROL FAULT</source>
        <translation>AZIONAMENTO: GUASTO CONTROLLO MOTORE</translation>
    </message>
    <message>
        <source>DRIVE MOTOR FAULT</source>
        <translation>AZIONAMENTO: GUASTO MOTORE</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE INCOMPATIBLE</source>
        <translation>AZIONAMENTO: HARDWARE INCOMPATIBILE</translation>
    </message>
    <message>
        <source>DRIVE MOSFET FAULT</source>
        <translation>AZIONAMENTO: GUASTO MOSFET</translation>
    </message>
    <message>
        <source>DRIVE IGBT FAULT</source>
        <translation>AZIONAMENTO: GUASTO IGBT</translation>
    </message>
    <message>
        <source>DRIVE PREOPERATIONAL</source>
        <translation>AZIONAMENTO: STATO PRE-OPERATIVO</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE FAULT</source>
        <translation>AZIONAMENTO: GUASTO HARDWARE</translation>
    </message>
    <message>
        <source>DRIVE FAULT</source>
        <translation>GUASTO AZIONAMENTO</translation>
    </message>
    <message>
        <source>AC POWER LOW</source>
        <translation>ALIMENTAZIONE CA BASSA</translation>
    </message>
    <message>
        <source>AC MAINS LOW</source>
        <translation>TENSIONE DI RETE CA BASSA</translation>
    </message>
    <message>
        <source>DRIVE DSPPF FAULT</source>
        <translation>AZIONAMENTO: GUASTO DSPPF</translation>
    </message>
    <message>
        <source>DRIVE PULSING ERROR</source>
        <translation>AZIONAMENTO: ERRORE IMPULSI</translation>
    </message>
    <message>
        <source>DRIVE OP CIRCUIT</source>
        <translation>AZIONAMENTO: CIRCUITO OP</translation>
    </message>
    <message>
        <source>DRIVE SENSORLESS</source>
        <translation>AZIONAMENTO: CONTROLLO SENZA SENSORI</translation>
    </message>
    <message>
        <source>DRIVE TEMPERATURE</source>
        <translation>AZIONAMENTO: TEMPERATURA</translation>
    </message>
    <message>
        <source>HEATER ON</source>
        <translation>RISCALDATORE ACCESO</translation>
    </message>
    <message>
        <source>DISPLAY SOFTWARE INCOMPATIBLE</source>
        <translation>SOFTWARE DEL DISPLAY INCOMPATIBILE</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE INCOMPATIBLE</source>
        <translation>AZIONAMENTO: SOFTWARE INCOMPATIBILE</translation>
    </message>
    <message>
        <source>DRIVE MODEL INCOMPATIBLE</source>
        <translation>AZIONAMENTO: MODELLO INCOMPATIBILE</translation>
    </message>
    <message>
        <source>IMU SOFTWARE INCOMPATIBLE</source>
        <translation>SOFTWARE IMU INCOMPATIBILE</translation>
    </message>
    <message>
        <source>CHECK AND REPLACE ZINC ANODE</source>
        <translation>CONTROLLARE E SOSTITUIRE L&apos;ANODO DI ZINCO</translation>
    </message>
    <message>
        <source>PROP VALVE CURRENT HIGH IN LOCK</source>
        <translation>CORRENTE VALVOLA PROP. ALTA IN BLOCCO</translation>
    </message>
    <message>
        <source>VACUUM LEAK ALWAYS ENABLED</source>
        <translation>PERDITA VUOTO (CONTROLLO SEMPRE ATTIVO)</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE HIGH&lt;br&gt;ALWAYS ENABLED</source>
        <translation>PRESSIONE INVOLUCRO FUORI CAMPO ALTO&lt;br&gt;(CONTROLLO SEMPRE ATTIVO)</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE LOW&lt;br&gt;ALWAYS ENABLED</source>
        <translation>PRESSIONE INVOLUCRO FUORI CAMPO BASSO&lt;br&gt;(CONTROLLO SEMPRE ATTIVO)</translation>
    </message>
    <message>
        <source>ENCODER FAULT</source>
        <translation>GUASTO ENCODER</translation>
    </message>
    <message>
        <source>GCM TO DRIVE COMM LOST</source>
        <translation>COMUNICAZIONE GCM-AZIONAMENTO PERSA</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID NOT DETECTED</source>
        <translation>SOLENOIDE DI BLOCCO NON RILEVATO</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT LOW</source>
        <translation>CORRENTE SOLENOIDE DI BLOCCO BASSA</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT HIGH</source>
        <translation>CORRENTE SOLENOIDE DI BLOCCO ALTA</translation>
    </message>
    <message>
        <source>COVER SENSOR FAULT</source>
        <translation>GUASTO SENSORE COPERCHIO</translation>
    </message>
    <message>
        <source>ENCODER SIG SIN</source>
        <translation>ENCODER: SEGNALE SIN</translation>
    </message>
    <message>
        <source>ENCODER SIG COS</source>
        <translation>ENCODER: SEGNALE COS</translation>
    </message>
    <message>
        <source>VACUUM LEAK</source>
        <translation>PERDITA DI VUOTO</translation>
    </message>
    <message>
        <source>MODEL CHANGE DETECTED</source>
        <translation>RILEVATO CAMBIO DI MODELLO</translation>
    </message>
    <message>
        <source>GPS SIGNAL LOST</source>
        <translation>SEGNALE GPS PERSO</translation>
    </message>
    <message>
        <source>FERROBOX SOFTWARE INCOMPATIBLE</source>
        <translation>SOFTWARE FERROBOX INCOMPATIBILE</translation>
    </message>
    <message>
        <source>LATCH MECH WARNING</source>
        <translation>AVVERTENZA MECC. BLOCCO</translation>
    </message>
    <message>
        <source>LATCH MECH ALARM</source>
        <translation>ALLARME MECCANISMO DI BLOCCO</translation>
    </message>
    <message>
        <source>VACUUM SENSOR FAULT</source>
        <translation>GUASTO SENSORE DEL VUOTO</translation>
    </message>
    <message>
        <source>LIGHTING FAULT</source>
        <translation>GUASTO ILLUMINAZIONE</translation>
    </message>
    <message>
        <source>COOLANT TEMP HIGH</source>
        <translation>TEMPERATURA REFRIGERANTE ALTA</translation>
    </message>
    <message>
        <source>COOLANT TEMPERATURE SENSOR FAULT</source>
        <translation>GUASTO SENSORE TEMP. REFRIGERANTE</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP SENSOR</source>
        <translation>SENSORE TEMP. CUSCINETTO INFERIORE</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP SENSOR</source>
        <translation>SENSORE TEMP. CUSCINETTO SUPERIORE</translation>
    </message>
    <message>
        <source>POWER RELAY STUCK ON FAULT</source>
        <translation>RELÈ DI POTENZA BLOCCATO CHIUSO</translation>
    </message>
    <message>
        <source>ENCODER TEMP</source>
        <translation>TEMPERATURA ENCODER</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE</source>
        <translation>AZIONAMENTO: TENSIONE</translation>
    </message>
    <message>
        <source>DRIVE CANBUS</source>
        <translation>AZIONAMENTO: CANBUS</translation>
    </message>
    <message>
        <source>DRIVE SERVICE REQUIRED</source>
        <translation>AZIONAMENTO: ASSISTENZA NECESSARIA</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE WARNING</source>
        <translation>AZIONAMENTO: AVVERTENZA SOFTWARE</translation>
    </message>
    <message>
        <source>HEATER INNEFFECTIVE</source>
        <translation>RISCALDATORE INEFFICACE</translation>
    </message>
    <message>
        <source>HEATER NOT PRESENT</source>
        <translation>RISCALDATORE ASSENTE</translation>
    </message>
    <message>
        <source>SLOW SPOOL UP</source>
        <translation>ACCELERAZIONE VOLANO LENTA</translation>
    </message>
    <message>
        <source>BEARING TEMP SENSORS</source>
        <translation>SENSORI TEMPERATURA CUSCINETTI</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE LOW</source>
        <translation>TENSIONE BASSA CC ALTA CORRENTE</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE HIGH</source>
        <translation>TENSIONE ALTA CC ALTA CORRENTE</translation>
    </message>
    <message>
        <source>DRIVE RESET FAULT</source>
        <translation>AZIONAMENTO: GUASTO RIPRISTINO</translation>
    </message>
    <message>
        <source>RINSE REMINDER</source>
        <translation>PROMEMORIA RISCIACQUO</translation>
    </message>
    <message>
        <source>MAINTENANCE REMINDER</source>
        <translation>PROMEMORIA MANUTENZIONE</translation>
    </message>
    <message>
        <source>REGISTRATION REMINDER</source>
        <translation>PROMEMORIA REGISTRAZIONE</translation>
    </message>
    <message>
        <source>NO CONNECTION TO QUELLMARK</source>
        <translation>NESSUN COLLEGAMENTO CON IL QUELLMARK</translation>
    </message>
    <message>
        <source>INCOMPATIBLE GCM</source>
        <translation>GCM INCOMPATIBILE</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Guasto</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Backspace</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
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
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Applicazione Quellmark Gyro</translation>
    </message>
</context>
<context>
    <name>RemoteStart</name>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>Prova di ricezione avvio remoto</translation>
    </message>
    <message>
        <source>Power Off Receive Test</source>
        <translation>Prova di ricezione spegnimento</translation>
    </message>
    <message>
        <source>Remote Power Off Timeout Test</source>
        <translation>Prova tempo limite spegnimento remoto</translation>
    </message>
    <message>
        <source>Remote Start Power Off Timeout Test</source>
        <translation>Prova tempo limite spegnimento da avvio remoto</translation>
    </message>
</context>
<context>
    <name>RemoteStartState</name>
    <message>
        <source>Waiting for Stabilize available...</source>
        <translation>In attesa che la stabilizzazione sia disponibile...</translation>
    </message>
</context>
<context>
    <name>RemoteStartTest</name>
    <message>
        <source>Remote Start Interface Test Tool</source>
        <translation>Prova interfaccia avvio remoto</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Remote Start Off Timeout Inhibit Test</source>
        <translation>Prova inibizione spegnimento a tempo</translation>
    </message>
    <message>
        <source>Press Next to continue...</source>
        <translation>Premere Avanti per continuare...</translation>
    </message>
    <message>
        <source>Press &apos;Next&apos; to continue...</source>
        <translation>Premere &apos;Avanti&apos; per continuare...</translation>
    </message>
    <message>
        <source>Turn Quellmark ON using the Quellmark
Power Request Remote Start command.</source>
        <translation>Accendere il Quellmark con il comando Quellmark
«Power Request Remote Start».</translation>
    </message>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>Prova di ricezione avvio remoto</translation>
    </message>
    <message>
        <source>Remote Start message incorrect format
Press retry to test again</source>
        <translation>Formato del messaggio di avvio remoto errato
Premere Riprova per ripetere la prova</translation>
    </message>
    <message>
        <source>Turn the Quellmark off using the Quellmark
Power Request OFF command</source>
        <translation>Spegnere il Quellmark con il comando Quellmark
«Power Request OFF»</translation>
    </message>
    <message>
        <source>Please turn Quellmark ON using the
Quellmark Remote Start command</source>
        <translation>Accendere il Quellmark con il comando
Quellmark «Remote Start»</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Power Off
Expected between 1.5 Hours &amp; 2.5 Hours</source>
        <translation>In attesa dello spegnimento dopo l&apos;avvio remoto
Previsto tra 1,5 e 2,5 ore</translation>
    </message>
    <message>
        <source>Waiting for Remote Power Off within Timeout</source>
        <translation>In attesa di spegnimento remoto entro il tempo limite</translation>
    </message>
    <message>
        <source>Turn the Quellmark ON using the
Quellmark Remote Start request</source>
        <translation>Accendere il Quellmark con la richiesta
Quellmark «Remote Start»</translation>
    </message>
    <message>
        <source>Press the &apos;Stabilize&apos; button on
this screen to turn ON stabilization</source>
        <translation>Premere il pulsante &apos;Stabilizza&apos; su
questo schermo per attivare la stabilizzazione</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Inhibit Timeout...
(No Power Off Expected for 2.5 hours)</source>
        <translation>In attesa del tempo limite di inibizione...
(nessuno spegnimento previsto per 2,5 ore)</translation>
    </message>
    <message>
        <source>Overall Test Results</source>
        <translation>Risultati complessivi delle prove</translation>
    </message>
    <message>
        <source>Press retry to test again</source>
        <translation>Premere Riprova per ripetere la prova</translation>
    </message>
    <message>
        <source>TEST PASSED!</source>
        <translation>PROVA SUPERATA!</translation>
    </message>
    <message>
        <source>TEST FAILED!</source>
        <translation>PROVA NON SUPERATA!</translation>
    </message>
    <message>
        <source>TEST FAILED</source>
        <translation>PROVA NON SUPERATA</translation>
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
        <translation>Ore funz.: </translation>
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
<context>
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>ANGOLO DI ROLLIO</translation>
    </message>
</context>
<context>
    <name>ScreenInfo</name>
    <message>
        <source>MODEL: </source>
        <translation>MODELLO: </translation>
    </message>
    <message>
        <source>SERIAL: </source>
        <translation>N. SERIE: </translation>
    </message>
    <message>
        <source>GCM: </source>
        <translation>GCM: </translation>
    </message>
    <message>
        <source>DISPLAY: </source>
        <translation>DISPLAY: </translation>
    </message>
    <message>
        <source>APP CRC: </source>
        <translation>CRC APPL.: </translation>
    </message>
    <message>
        <source>CALIB CRC: </source>
        <translation>CRC CALIB.: </translation>
    </message>
    <message>
        <source>SEA HOURS: </source>
        <translation>ORE IN MARE: </translation>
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
        <translation>3-4G: </translation>
    </message>
    <message>
        <source>4 TO 5G: </source>
        <translation>4-5G: </translation>
    </message>
    <message>
        <source>5 TO 6G: </source>
        <translation>5-6G: </translation>
    </message>
    <message>
        <source>6 TO 7G: </source>
        <translation>6-7G: </translation>
    </message>
    <message>
        <source>RUN HOURS: </source>
        <translation>ORE FUNZ.: </translation>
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
        <translation>AZIONAM.: </translation>
    </message>
</context>
<context>
    <name>ScreenLithiumBattery</name>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>Monitoraggio della batteria</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries.</source>
        <translation>Con batterie al litio il Quellmark richiede il segnale dello stato di carica (SoC).</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>Valore misurato:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALLERTA</translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation>Nuovi segnali NMEA di stato di carica batteria rilevati</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>Selezionare il segnale della batteria del Quellmark</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation>Soglia di spegnimento</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVVERTENZA</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALLARME</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code ???</source>
        <translation>CARICA BATTERIA BASSA - Codice ???</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>Carica batteria bassa. Ricaricarla per continuare a usare il Quellmark</translation>
    </message>
    <message>
        <source>BATTERY Soc SIGNAL LOST - Code ???</source>
        <translation>SEGNALE SoC PERSO - Codice ???</translation>
    </message>
    <message>
        <source>NMEA State of Charge (SoC) signal lost. Select new Soc Signal to avoid voltage based cut-off.</source>
        <translation>Segnale NMEA dello stato di carica (SoC) perso. Selezionare un nuovo segnale SoC per evitare lo spegnimento in base alla tensione.</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>Con batterie al litio si sconsiglia di proseguire senza monitoraggio del SoC.</translation>
    </message>
</context>
<context>
    <name>ScreenServicesAdvancedV2</name>
    <message>
        <source>Remote start test</source>
        <translation>Prova avvio remoto</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFERMA</translation>
    </message>
    <message>
        <source>The remote start test switches the gyro off and restarts the display&apos;s NMEA 2000 node. Open the test?</source>
        <translation>La prova di avvio remoto spegne il Quellmark e riavvia il nodo NMEA 2000 del display. Aprire la prova?</translation>
    </message>
</context>
<context>
    <name>ScreenServicesHidden</name>
    <message>
        <source>Rebooting...</source>
        <translation>Riavvio in corso...</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Press &apos;Confirm&apos; to submit</source>
        <translation>Premere &apos;Conferma&apos; per applicare</translation>
    </message>
    <message>
        <source>IP Settings</source>
        <translation>Impostazioni IP</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Server DHCP</translation>
    </message>
    <message>
        <source>Dynamic Address</source>
        <translation>Indirizzo dinamico</translation>
    </message>
    <message>
        <source>Static Address</source>
        <translation>Indirizzo statico</translation>
    </message>
    <message>
        <source>Static IP Address</source>
        <translation>Indirizzo IP
statico</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Quellmark ID</source>
        <translation>ID Quellmark</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>This Quellmark will automatically assign an
IP address to other Quellmarks, MFDs and
glass helms.</source>
        <translation>Questo Quellmark assegnerà automaticamente un
indirizzo IP agli altri Quellmark, agli MFD
e ai sistemi glass helm.</translation>
    </message>
    <message>
        <source>This Quellmark will obtain its IP address
from an external DHCP server</source>
        <translation>Questo Quellmark riceverà il proprio indirizzo IP
da un server DHCP esterno</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <source>Please enter a valid IP address in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>Inserire un indirizzo IP valido
nel formato xxx.xxx.xxx.xxx.
Ad esempio:</translation>
    </message>
    <message>
        <source>Invalid Subnet Mask</source>
        <translation>Subnet mask non valida</translation>
    </message>
    <message>
        <source>Please enter a valid Subnet Mask in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>Inserire una subnet mask valida
nel formato xxx.xxx.xxx.xxx.
Ad esempio:</translation>
    </message>
    <message>
        <source>The static address could not be saved.</source>
        <translation>Impossibile salvare l&apos;indirizzo statico.</translation>
    </message>
    <message>
        <source>The network settings could not be written. Nothing was changed.</source>
        <translation>Impossibile scrivere le impostazioni di rete. Nessuna modifica apportata.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Settings: %1</source>
        <translation>Impostazioni IP: %1</translation>
    </message>
</context>
<context>
    <name>ScreenServicesMainV2</name>
    <message>
        <source>%1 Run Hours</source>
        <translation>%1 h di funzionamento</translation>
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
        <source>RPM</source>
        <translation>giri/min</translation>
    </message>
    <message>
        <source>Controller Brightness</source>
        <translation>Luminosità display</translation>
    </message>
    <message>
        <source>Turn display off after</source>
        <translation>Spegni display dopo</translation>
    </message>
    <message>
        <source>Quellmark Brightness</source>
        <translation>Luminosità Quellmark</translation>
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
        <translation>Modifica impostazioni di rete non riuscita.</translation>
    </message>
    <message>
        <source>Angle Calibration Complete</source>
        <translation>Angolo calibrato</translation>
    </message>
    <message>
        <source>Brake Override</source>
        <translation>Forzatura freno</translation>
    </message>
    <message>
        <source>Engage Latch</source>
        <translation>Inserisci blocco</translation>
    </message>
    <message>
        <source>Glycol Override</source>
        <translation>Forzatura pompa glicole</translation>
    </message>
    <message>
        <source>Seawater Override</source>
        <translation>Forzatura pompa acqua mare</translation>
    </message>
    <message>
        <source>Reset Latch Incursion Counts</source>
        <translation>Azzera i contatori delle incursioni nel blocco</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Request Data Logging</source>
        <translation>Richiedi registrazione dati</translation>
    </message>
    <message>
        <source>Data Log Created</source>
        <translation>Registro dati creato</translation>
    </message>
    <message>
        <source>Data Logging in Progress</source>
        <translation>Registrazione dati in corso</translation>
    </message>
    <message>
        <source>Data Logging Failed</source>
        <translation>Registrazione dati non riuscita</translation>
    </message>
    <message>
        <source>MOTOR SPEED:</source>
        <translation>VELOCITÀ MOTORE:</translation>
    </message>
    <message>
        <source>GYRO ANGLE:</source>
        <translation>ANGOLO GIROSCOPIO:</translation>
    </message>
    <message>
        <source>CURRENT:</source>
        <translation>CORRENTE:</translation>
    </message>
    <message>
        <source>DRIVE:</source>
        <translation>AZIONAMENTO:</translation>
    </message>
    <message>
        <source>ENCODER:</source>
        <translation>ENCODER:</translation>
    </message>
    <message>
        <source>COOLANT:</source>
        <translation>REFRIGERANTE:</translation>
    </message>
    <message>
        <source>ENCLOSURE:</source>
        <translation>INVOLUCRO:</translation>
    </message>
    <message>
        <source>BATTERY:</source>
        <translation>BATTERIA:</translation>
    </message>
    <message>
        <source>Next Service Reminder:</source>
        <translation>Prossima manutenzione:</translation>
    </message>
    <message>
        <source>Reset Service Reminder:</source>
        <translation>Ripristina promemoria:</translation>
    </message>
    <message>
        <source>DRIVE CURRENT IN:</source>
        <translation>CORRENTE INGRESSO:</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE IN:</source>
        <translation>TENSIONE INGRESSO:</translation>
    </message>
    <message>
        <source>DRIVE AC CURRENT IN:</source>
        <translation>CORRENTE INGRESSO CA:</translation>
    </message>
    <message>
        <source>DRIVE AC VOLTAGE IN:</source>
        <translation>TENSIONE INGRESSO CA:</translation>
    </message>
</context>
</TS>
