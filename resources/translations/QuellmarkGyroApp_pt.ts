<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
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
    <name>BatteryMonitorConfig</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation>Limite de corte</translation>
    </message>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>Configuração da monitorização da bateria</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries</source>
        <translation>O Quellmark requer o sinal do estado de carga (SoC) com baterias de lítio</translation>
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
        <translation>SOC da bateria de 0x%1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nenhuma seleção</translation>
    </message>
    <message>
        <source>Use voltage monitoring</source>
        <translation>Usar monitorização da tensão</translation>
    </message>
</context>
<context>
    <name>BatterySocLowDialog</name>
    <message>
        <source>WARNING</source>
        <translation>ADVERTÊNCIA</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code %1</source>
        <translation>CARGA DA BATERIA BAIXA - Código %1</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>Carga da bateria baixa. Carregue-a para continuar a usar o Quellmark</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REPOR</translation>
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
        <translation>Novos sinais NMEA de estado de carga detetados</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>Selecione o sinal da bateria que alimenta o Quellmark</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>BATTERY SoC SIGNAL LOST - From source 0x%1</source>
        <translation>SINAL SoC DA BATERIA PERDIDO - Da fonte 0x%1</translation>
    </message>
    <message>
        <source>NMEA State of charge (SoC) signal lost. Select new SoC signal to avoid voltage based cut-off.</source>
        <translation>Sinal NMEA do estado de carga (SoC) perdido. Selecione um novo sinal SoC para evitar o corte por tensão.</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>Com baterias de lítio, não se recomenda continuar a utilização sem monitorização do SoC.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REPOR</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Are you sure you would like to apply this change?</source>
        <translation>Pretende aplicar esta alteração?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
    <name>ErrorInfoText</name>
    <message>
        <source>If problem persists, please contact a Quellmark dealer.</source>
        <translation>Se o problema persistir, contacte um revendedor Quellmark.</translation>
    </message>
    <message>
        <source>Please contact Quellmark dealer immediately. Continued operation may result in damage to equipment or injury.</source>
        <translation>Contacte imediatamente um revendedor Quellmark. Continuar a utilizar o equipamento pode danificá-lo ou causar ferimentos.</translation>
    </message>
    <message>
        <source>For Questions, please contact a Quellmark dealer.</source>
        <translation>Em caso de dúvida, contacte um revendedor Quellmark.</translation>
    </message>
    <message>
        <source>Latch Service Required. Please contact a Quellmark authorized dealer.</source>
        <translation>O mecanismo de bloqueio requer assistência. Contacte um revendedor autorizado Quellmark.</translation>
    </message>
    <message>
        <source>Quellmark display could not connect to the Quellmark controller.&lt;br&gt; If problem persists, please contact a Quellmark dealer.</source>
        <translation>O ecrã Quellmark não conseguiu ligar-se ao controlador Quellmark.&lt;br&gt; Se o problema persistir, contacte um revendedor Quellmark.</translation>
    </message>
    <message>
        <source>Software versions are incompatible please contact a Quellmark dealer.</source>
        <translation>Versões de software incompatíveis: contacte um revendedor Quellmark.</translation>
    </message>
    <message>
        <source>• Check that seawater pump is running. Check power to pump and fuse or circuit breaker.&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• Verifique se a bomba de água do mar está a funcionar. Verifique a alimentação da bomba e o fusível ou disjuntor.&lt;br&gt;• Verifique se a água do mar chega ao permutador de calor (filtro de água do mar desobstruído)&lt;br&gt;• Verifique se a bomba de glicol está a funcionar e verifique o nível de glicol&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check Seawater flow&lt;br&gt;• If the pump is not running, check the fuse on the Quellmark and wiring to pump&lt;br&gt;</source>
        <translation>• Verifique pelo som ou pelo tato se a bomba de água do mar está a funcionar&lt;br&gt;• Se a bomba funciona mas faz ruído, verifique o caudal de água do mar&lt;br&gt;• Se a bomba não funciona, verifique o fusível no Quellmark e a cablagem da bomba&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• Verifique pelo som ou pelo tato se a bomba de glicol está a funcionar&lt;br&gt; • Se a bomba funciona mas faz ruído, verifique o nível de glicol&lt;br&gt; • Se a bomba não funciona, verifique o conector da cablagem na bomba&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt; </source>
        <translation>• Verifique pelo som ou pelo tato se a bomba de glicol está a funcionar&lt;br&gt; • Se a bomba funciona mas faz ruído, verifique o nível de glicol&lt;br&gt; • Se a bomba não funciona, verifique o conector da cablagem na bomba&lt;br&gt; </translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check glycol level&lt;br&gt;• If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• Verifique pelo som ou pelo tato se a bomba de água do mar está a funcionar&lt;br&gt;• Se a bomba funciona mas faz ruído, verifique o nível de glicol&lt;br&gt;• Se a bomba não funciona, verifique o conector da cablagem na bomba&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Is seawater pump running? If not, check AC power to pump&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• A bomba de água do mar está a funcionar? Se não estiver, verifique a alimentação CA da bomba&lt;br&gt;• Verifique se a água do mar chega ao permutador de calor (filtro de água do mar desobstruído)&lt;br&gt;• Verifique se a bomba de glicol está a funcionar e verifique o nível de glicol&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect AC Power to Quellmark.&lt;br&gt;Message will automatically clear.&lt;br&gt;</source>
        <translation>Ligue a alimentação CA ao Quellmark.&lt;br&gt;A mensagem desaparecerá automaticamente.&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s AC breaker to the Quellmark is on&lt;br&gt;• Check for AC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• Verifique se o disjuntor CA do barco que alimenta o Quellmark está ligado&lt;br&gt;• Verifique se há alimentação CA na caixa do variador do motor&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Cycle DC logic power to Quellmark&lt;br&gt;</source>
        <translation>• Desligue e volte a ligar a alimentação lógica CC do Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>Quellmark temperature low. Quellmark will automatically start and this message will clear when warm up is complete&lt;br&gt;</source>
        <translation>Temperatura do Quellmark baixa. O Quellmark arrancará automaticamente e esta mensagem desaparecerá quando o aquecimento terminar&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check and replace Zinc Anode on Quellmark heat exchanger&lt;br&gt;</source>
        <translation>• Verifique e substitua o ânodo de zinco do permutador de calor do Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check NMEA2000 connection is properly installed and GPS Antenna is clear of obstructions&lt;br&gt;</source>
        <translation>• Verifique se a ligação NMEA2000 está corretamente instalada e se a antena GPS está livre de obstruções&lt;br&gt;</translation>
    </message>
    <message>
        <source>The speed change during spool up of the flywheel is less than 10rpm in 1 min for 2 consecutive minutes&lt;br&gt;</source>
        <translation>Durante a aceleração do volante de inércia, a variação de velocidade é inferior a 10 rpm em 1 min durante 2 minutos consecutivos&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect High Current DC Power to Quellmark&lt;br&gt;</source>
        <translation>Ligue a alimentação CC de alta corrente ao Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s High Current DC breaker to the Quellmark is on&lt;br&gt;• Check for DC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• Verifique se o disjuntor CC de alta corrente do barco que alimenta o Quellmark está ligado&lt;br&gt;• Verifique se há alimentação CC na caixa do variador do motor&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Routinely rinse Quellmark of saltwater with mild soap and fresh water to maintain cosmetic condition</source>
        <translation>• Lave regularmente o Quellmark com sabão neutro e água doce para remover o sal e preservar o seu aspeto</translation>
    </message>
    <message>
        <source>• Please contact a Quellmark dealer to perform the recommended Maintenance Task</source>
        <translation>• Contacte um revendedor Quellmark para realizar a manutenção recomendada</translation>
    </message>
    <message>
        <source>• Register your Quellmark to activate warranty</source>
        <translation>• Registe o seu Quellmark para ativar a garantia</translation>
    </message>
    <message>
        <source>Perform Angle Sensor Calibration according to TPN-417.&lt;br&gt;Confirm after procedure is complete.</source>
        <translation>Efetue a calibração do sensor angular segundo a TPN-417.&lt;br&gt;Confirme depois de concluir o procedimento.</translation>
    </message>
    <message>
        <source>ANGLE SENSOR CALIBRATION REQUIRED</source>
        <translation>CALIBRAR O SENSOR ANGULAR</translation>
    </message>
    <message>
        <source>DRIVE 5V FAULT</source>
        <translation>VARIADOR: AVARIA 5V</translation>
    </message>
    <message>
        <source>DRIVE 12V FAULT</source>
        <translation>VARIADOR: AVARIA 12V</translation>
    </message>
    <message>
        <source>DRIVE TEMP HIGH</source>
        <translation>VARIADOR: TEMPERATURA ALTA</translation>
    </message>
    <message>
        <source>SEAWATER PUMP FAULT</source>
        <translation>AVARIA DA BOMBA DE ÁGUA DO MAR</translation>
    </message>
    <message>
        <source>COOLANT PUMP 1 FAULT</source>
        <translation>AVARIA BOMBA LÍQ. ARREFECIMENTO 1</translation>
    </message>
    <message>
        <source>COOLANT PUMP 2 FAULT</source>
        <translation>AVARIA BOMBA LÍQ. ARREFECIMENTO 2</translation>
    </message>
    <message>
        <source>COOLING SYSTEM ALERT</source>
        <translation>ALERTA DO SISTEMA DE ARREFECIMENTO</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 1 LOW</source>
        <translation>PRESSÃO DO TRAVÃO 1 BAIXA</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 2 LOW</source>
        <translation>PRESSÃO DO TRAVÃO 2 BAIXA</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE LOW</source>
        <translation>PRESSÃO DO TRAVÃO BAIXA</translation>
    </message>
    <message>
        <source>SEAWATER PUMP OVERCURRENT</source>
        <translation>SOBRECORRENTE NA BOMBA DE ÁGUA DO MAR</translation>
    </message>
    <message>
        <source>DISCRETE SEAWATER PUMP FAULT</source>
        <translation>AVARIA BOMBA ÁGUA DO MAR INDEPENDENTE</translation>
    </message>
    <message>
        <source>ANGLE SENSOR FAULT</source>
        <translation>AVARIA DO SENSOR ANGULAR</translation>
    </message>
    <message>
        <source>VALVE 1 FAULT</source>
        <translation>AVARIA DA VÁLVULA 1</translation>
    </message>
    <message>
        <source>VALVE 2 FAULT</source>
        <translation>AVARIA DA VÁLVULA 2</translation>
    </message>
    <message>
        <source>VERTICAL ACCEL HIGH</source>
        <translation>ACELERAÇÃO VERTICAL ALTA</translation>
    </message>
    <message>
        <source>DISPLAY FAULT</source>
        <translation>AVARIA DO ECRÃ</translation>
    </message>
    <message>
        <source>MOTOR FAULT</source>
        <translation>AVARIA DO MOTOR</translation>
    </message>
    <message>
        <source>QUELLMARK TRAVEL FAULT</source>
        <translation>AVARIA DE CURSO DO QUELLMARK</translation>
    </message>
    <message>
        <source>QUELLMARK MOTION FAULT</source>
        <translation>AVARIA DE MOVIMENTO DO QUELLMARK</translation>
    </message>
    <message>
        <source>BRAKE TRAVEL FAULT</source>
        <translation>AVARIA DE CURSO DO TRAVÃO</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE HIGH</source>
        <translation>TENSÃO DE ENTRADA CC ALTA</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE LOW</source>
        <translation>TENSÃO DE ENTRADA CC BAIXA</translation>
    </message>
    <message>
        <source>POWER RELAY</source>
        <translation>RELÉ DE POTÊNCIA</translation>
    </message>
    <message>
        <source>SENSOR POWER HIGH</source>
        <translation>ALIMENTAÇÃO DOS SENSORES ALTA</translation>
    </message>
    <message>
        <source>SENSOR POWER LOW</source>
        <translation>ALIMENTAÇÃO DOS SENSORES BAIXA</translation>
    </message>
    <message>
        <source>MOTOR UNDERSPEED</source>
        <translation>VELOCIDADE DO MOTOR INSUFICIENTE</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP HIGH</source>
        <translation>TEMP. DO ROLAMENTO SUPERIOR ALTA</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP HIGH</source>
        <translation>TEMP. DO ROLAMENTO INFERIOR ALTA</translation>
    </message>
    <message>
        <source>IMU FAULT</source>
        <translation>AVARIA DA IMU</translation>
    </message>
    <message>
        <source>ROLL RATE FAULT</source>
        <translation>AVARIA DA VELOCIDADE DE BALANÇO</translation>
    </message>
    <message>
        <source>YAW RATE FAULT</source>
        <translation>AVARIA DA VELOCIDADE DE GUINADA</translation>
    </message>
    <message>
        <source>BRAKE VALVE FAULT</source>
        <translation>AVARIA DA VÁLVULA DO TRAVÃO</translation>
    </message>
    <message>
        <source>VALVE 3 FAULT</source>
        <translation>AVARIA DA VÁLVULA 3</translation>
    </message>
    <message>
        <source>VALVE 4 FAULT</source>
        <translation>AVARIA DA VÁLVULA 4</translation>
    </message>
    <message>
        <source>DRIVE AGE COUNT</source>
        <translation>VARIADOR: CONTADOR DE IDADE</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE FAULT</source>
        <translation>VARIADOR: AVARIA DE TENSÃO</translation>
    </message>
    <message>
        <source>DRIVE CANBUS FAULT</source>
        <translation>VARIADOR: AVARIA DO CANBUS</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE FAULT</source>
        <translation>VARIADOR: AVARIA DE SOFTWARE</translation>
    </message>
    <message>
        <source>DRIVE MEMORY FAULT</source>
        <translation>VARIADOR: AVARIA DE MEMÓRIA</translation>
    </message>
    <message>
        <source>DRIVE CONFIGURATION INCORRECT</source>
        <translation>VARIADOR: CONFIGURAÇÃO INCORRETA</translation>
    </message>
    <message>
        <source>DRIVE WIRING FAULT</source>
        <translation>VARIADOR: AVARIA DA CABLAGEM</translation>
    </message>
    <message>
        <source>DRIVE MOTOR CONTROL FAULT</source>
        <translation>VARIADOR: AVARIA DO CONTROLO DO MOTOR</translation>
    </message>
    <message>
        <source>DRIVE MOTOR FAULT</source>
        <translation>VARIADOR: AVARIA DO MOTOR</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE INCOMPATIBLE</source>
        <translation>VARIADOR: HARDWARE INCOMPATÍVEL</translation>
    </message>
    <message>
        <source>DRIVE MOSFET FAULT</source>
        <translation>VARIADOR: AVARIA DO MOSFET</translation>
    </message>
    <message>
        <source>DRIVE IGBT FAULT</source>
        <translation>VARIADOR: AVARIA DO IGBT</translation>
    </message>
    <message>
        <source>DRIVE PREOPERATIONAL</source>
        <translation>VARIADOR: ESTADO PRÉ-OPERACIONAL</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE FAULT</source>
        <translation>VARIADOR: AVARIA DE HARDWARE</translation>
    </message>
    <message>
        <source>DRIVE FAULT</source>
        <translation>AVARIA DO VARIADOR</translation>
    </message>
    <message>
        <source>AC POWER LOW</source>
        <translation>ALIMENTAÇÃO CA BAIXA</translation>
    </message>
    <message>
        <source>AC MAINS LOW</source>
        <translation>TENSÃO DA REDE CA BAIXA</translation>
    </message>
    <message>
        <source>DRIVE DSPPF FAULT</source>
        <translation>VARIADOR: AVARIA DSPPF</translation>
    </message>
    <message>
        <source>DRIVE PULSING ERROR</source>
        <translation>VARIADOR: ERRO DE IMPULSOS</translation>
    </message>
    <message>
        <source>DRIVE OP CIRCUIT</source>
        <translation>VARIADOR: CIRCUITO OP</translation>
    </message>
    <message>
        <source>DRIVE SENSORLESS</source>
        <translation>VARIADOR: CONTROLO SEM SENSORES</translation>
    </message>
    <message>
        <source>DRIVE TEMPERATURE</source>
        <translation>VARIADOR: TEMPERATURA</translation>
    </message>
    <message>
        <source>HEATER ON</source>
        <translation>AQUECEDOR LIGADO</translation>
    </message>
    <message>
        <source>DISPLAY SOFTWARE INCOMPATIBLE</source>
        <translation>SOFTWARE DO ECRÃ INCOMPATÍVEL</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE INCOMPATIBLE</source>
        <translation>VARIADOR: SOFTWARE INCOMPATÍVEL</translation>
    </message>
    <message>
        <source>DRIVE MODEL INCOMPATIBLE</source>
        <translation>VARIADOR: MODELO INCOMPATÍVEL</translation>
    </message>
    <message>
        <source>IMU SOFTWARE INCOMPATIBLE</source>
        <translation>SOFTWARE DA IMU INCOMPATÍVEL</translation>
    </message>
    <message>
        <source>CHECK AND REPLACE ZINC ANODE</source>
        <translation>VERIFICAR E SUBSTITUIR O ÂNODO DE ZINCO</translation>
    </message>
    <message>
        <source>PROP VALVE CURRENT HIGH IN LOCK</source>
        <translation>CORRENTE ALTA NA VÁLV. PROP. EM BLOQUEIO</translation>
    </message>
    <message>
        <source>VACUUM LEAK ALWAYS ENABLED</source>
        <translation>FUGA DE VÁCUO (CONTROLO CONTÍNUO)</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE HIGH&lt;br&gt;ALWAYS ENABLED</source>
        <translation>PRESSÃO DO INVÓLUCRO ACIMA DA GAMA&lt;br&gt;(CONTROLO CONTÍNUO)</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE LOW&lt;br&gt;ALWAYS ENABLED</source>
        <translation>PRESSÃO DO INVÓLUCRO ABAIXO DA GAMA&lt;br&gt;(CONTROLO CONTÍNUO)</translation>
    </message>
    <message>
        <source>ENCODER FAULT</source>
        <translation>AVARIA DO CODIFICADOR</translation>
    </message>
    <message>
        <source>GCM TO DRIVE COMM LOST</source>
        <translation>COMUNICAÇÃO GCM-VARIADOR PERDIDA</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID NOT DETECTED</source>
        <translation>SOLENOIDE DE BLOQUEIO NÃO DETETADO</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT LOW</source>
        <translation>CORRENTE DO SOLENOIDE DE BLOQUEIO BAIXA</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT HIGH</source>
        <translation>CORRENTE DO SOLENOIDE DE BLOQUEIO ALTA</translation>
    </message>
    <message>
        <source>COVER SENSOR FAULT</source>
        <translation>AVARIA DO SENSOR DA TAMPA</translation>
    </message>
    <message>
        <source>ENCODER SIG SIN</source>
        <translation>CODIFICADOR: SINAL SIN</translation>
    </message>
    <message>
        <source>ENCODER SIG COS</source>
        <translation>CODIFICADOR: SINAL COS</translation>
    </message>
    <message>
        <source>VACUUM LEAK</source>
        <translation>FUGA DE VÁCUO</translation>
    </message>
    <message>
        <source>MODEL CHANGE DETECTED</source>
        <translation>DETETADA MUDANÇA DE MODELO</translation>
    </message>
    <message>
        <source>GPS SIGNAL LOST</source>
        <translation>SINAL GPS PERDIDO</translation>
    </message>
    <message>
        <source>FERROBOX SOFTWARE INCOMPATIBLE</source>
        <translation>SOFTWARE FERROBOX INCOMPATÍVEL</translation>
    </message>
    <message>
        <source>LATCH MECH WARNING</source>
        <translation>ADVERTÊNCIA DO BLOQUEIO</translation>
    </message>
    <message>
        <source>LATCH MECH ALARM</source>
        <translation>ALARME DO MECANISMO DE BLOQUEIO</translation>
    </message>
    <message>
        <source>VACUUM SENSOR FAULT</source>
        <translation>AVARIA DO SENSOR DE VÁCUO</translation>
    </message>
    <message>
        <source>LIGHTING FAULT</source>
        <translation>AVARIA DA ILUMINAÇÃO</translation>
    </message>
    <message>
        <source>COOLANT TEMP HIGH</source>
        <translation>TEMP. DO LÍQ. DE ARREFECIMENTO ALTA</translation>
    </message>
    <message>
        <source>COOLANT TEMPERATURE SENSOR FAULT</source>
        <translation>AVARIA SENSOR TEMP. LÍQ. ARREFECIMENTO</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP SENSOR</source>
        <translation>SENSOR DE TEMP. DO ROLAMENTO INFERIOR</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP SENSOR</source>
        <translation>SENSOR DE TEMP. DO ROLAMENTO SUPERIOR</translation>
    </message>
    <message>
        <source>POWER RELAY STUCK ON FAULT</source>
        <translation>RELÉ DE POTÊNCIA BLOQUEADO FECHADO</translation>
    </message>
    <message>
        <source>ENCODER TEMP</source>
        <translation>TEMPERATURA DO CODIFICADOR</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE</source>
        <translation>VARIADOR: TENSÃO</translation>
    </message>
    <message>
        <source>DRIVE CANBUS</source>
        <translation>VARIADOR: CANBUS</translation>
    </message>
    <message>
        <source>DRIVE SERVICE REQUIRED</source>
        <translation>VARIADOR: ASSISTÊNCIA NECESSÁRIA</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE WARNING</source>
        <translation>VARIADOR: ADVERTÊNCIA DE SOFTWARE</translation>
    </message>
    <message>
        <source>HEATER INNEFFECTIVE</source>
        <translation>AQUECEDOR INEFICAZ</translation>
    </message>
    <message>
        <source>HEATER NOT PRESENT</source>
        <translation>AQUECEDOR AUSENTE</translation>
    </message>
    <message>
        <source>SLOW SPOOL UP</source>
        <translation>ACELERAÇÃO LENTA DO VOLANTE</translation>
    </message>
    <message>
        <source>BEARING TEMP SENSORS</source>
        <translation>SENSORES DE TEMP. DOS ROLAMENTOS</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE LOW</source>
        <translation>TENSÃO BAIXA CC DE ALTA CORRENTE</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE HIGH</source>
        <translation>TENSÃO ALTA CC DE ALTA CORRENTE</translation>
    </message>
    <message>
        <source>DRIVE RESET FAULT</source>
        <translation>VARIADOR: AVARIA DE REINÍCIO</translation>
    </message>
    <message>
        <source>RINSE REMINDER</source>
        <translation>LEMBRETE DE LAVAGEM</translation>
    </message>
    <message>
        <source>MAINTENANCE REMINDER</source>
        <translation>LEMBRETE DE MANUTENÇÃO</translation>
    </message>
    <message>
        <source>REGISTRATION REMINDER</source>
        <translation>LEMBRETE DE REGISTO</translation>
    </message>
    <message>
        <source>NO CONNECTION TO QUELLMARK</source>
        <translation>SEM LIGAÇÃO AO QUELLMARK</translation>
    </message>
    <message>
        <source>INCOMPATIBLE GCM</source>
        <translation>GCM INCOMPATÍVEL</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Avaria</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Backspace</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Introduzir</translation>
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
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Aplicação Quellmark Gyro</translation>
    </message>
</context>
<context>
    <name>RemoteStart</name>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>Teste de receção de arranque remoto</translation>
    </message>
    <message>
        <source>Power Off Receive Test</source>
        <translation>Teste de receção do comando de desligar</translation>
    </message>
    <message>
        <source>Remote Power Off Timeout Test</source>
        <translation>Teste do tempo limite para desligar remotamente</translation>
    </message>
    <message>
        <source>Remote Start Power Off Timeout Test</source>
        <translation>Teste do tempo limite de desligar (arranque remoto)</translation>
    </message>
</context>
<context>
    <name>RemoteStartState</name>
    <message>
        <source>Waiting for Stabilize available...</source>
        <translation>A aguardar que a estabilização fique disponível...</translation>
    </message>
</context>
<context>
    <name>RemoteStartTest</name>
    <message>
        <source>Remote Start Interface Test Tool</source>
        <translation>Teste de arranque remoto</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>Teste de inibição do corte por tempo</translation>
    </message>
    <message>
        <source>Press Next to continue...</source>
        <translation>Prima Seguinte para continuar...</translation>
    </message>
    <message>
        <source>Press &apos;Next&apos; to continue...</source>
        <translation>Prima &apos;Seguinte&apos; para continuar...</translation>
    </message>
    <message>
        <source>Turn Quellmark ON using the Quellmark
Power Request Remote Start command.</source>
        <translation>Ligue o Quellmark com o comando Quellmark
«Power Request Remote Start».</translation>
    </message>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>Teste de receção de arranque remoto</translation>
    </message>
    <message>
        <source>Remote Start message incorrect format
Press retry to test again</source>
        <translation>Formato inválido da mensagem de arranque remoto
Prima Repetir para testar novamente</translation>
    </message>
    <message>
        <source>Turn the Quellmark off using the Quellmark
Power Request OFF command</source>
        <translation>Desligue o Quellmark com o comando Quellmark
«Power Request OFF»</translation>
    </message>
    <message>
        <source>Please turn Quellmark ON using the
Quellmark Remote Start command</source>
        <translation>Ligue o Quellmark com o comando
Quellmark «Remote Start»</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Power Off
Expected between 1.5 Hours &amp; 2.5 Hours</source>
        <translation>A aguardar que se desligue após o arranque remoto
Previsto entre 1,5 e 2,5 horas</translation>
    </message>
    <message>
        <source>Waiting for Remote Power Off within Timeout</source>
        <translation>A aguardar que se desligue dentro do tempo limite</translation>
    </message>
    <message>
        <source>Turn the Quellmark ON using the
Quellmark Remote Start request</source>
        <translation>Ligue o Quellmark com o pedido
Quellmark «Remote Start»</translation>
    </message>
    <message>
        <source>Press the &apos;Stabilize&apos; button on
this screen to turn ON stabilization</source>
        <translation>Prima o botão &apos;Estabilizar&apos; neste
ecrã para ativar a estabilização</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Inhibit Timeout...
(No Power Off Expected for 2.5 hours)</source>
        <translation>A aguardar o tempo limite de inibição...
(não se espera desligar durante 2,5 horas)</translation>
    </message>
    <message>
        <source>Overall Test Results</source>
        <translation>Resultados globais dos testes</translation>
    </message>
    <message>
        <source>Press retry to test again</source>
        <translation>Prima Repetir para testar novamente</translation>
    </message>
    <message>
        <source>TEST PASSED!</source>
        <translation>TESTE APROVADO!</translation>
    </message>
    <message>
        <source>TEST FAILED!</source>
        <translation>TESTE FALHADO!</translation>
    </message>
    <message>
        <source>TEST FAILED</source>
        <translation>TESTE FALHADO</translation>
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
        <translation>Horas func.: </translation>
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
<context>
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>ÂNGULO DE BALANÇO</translation>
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
        <translation>N.º SÉRIE: </translation>
    </message>
    <message>
        <source>GCM: </source>
        <translation>GCM: </translation>
    </message>
    <message>
        <source>DISPLAY: </source>
        <translation>ECRÃ: </translation>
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
        <translation>HORAS NO MAR: </translation>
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
        <translation>Monitorização da bateria</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries.</source>
        <translation>O Quellmark requer o sinal do estado de carga (SoC) com baterias de lítio.</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>Valor medido:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALERTA</translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation>Novos sinais NMEA de estado de carga detetados</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>Selecione o sinal da bateria que alimenta o Quellmark</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation>Limite de corte</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTÊNCIA</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REPOR</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code ???</source>
        <translation>CARGA DA BATERIA BAIXA - Código ???</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>Carga da bateria baixa. Carregue-a para continuar a usar o Quellmark</translation>
    </message>
    <message>
        <source>BATTERY Soc SIGNAL LOST - Code ???</source>
        <translation>SINAL SoC PERDIDO - Código ???</translation>
    </message>
    <message>
        <source>NMEA State of Charge (SoC) signal lost. Select new Soc Signal to avoid voltage based cut-off.</source>
        <translation>Sinal NMEA do estado de carga (SoC) perdido. Selecione um novo sinal SoC para evitar o corte por tensão.</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>Com baterias de lítio, não se recomenda continuar a utilização sem monitorização do SoC.</translation>
    </message>
</context>
<context>
    <name>ScreenServicesAdvancedV2</name>
    <message>
        <source>Remote start test</source>
        <translation>Teste de arranque remoto</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMAÇÃO</translation>
    </message>
    <message>
        <source>The remote start test switches the gyro off and restarts the display&apos;s NMEA 2000 node. Open the test?</source>
        <translation>O teste de arranque remoto desliga o Quellmark e reinicia o nó NMEA 2000 do ecrã. Abrir o teste?</translation>
    </message>
</context>
<context>
    <name>ScreenServicesHidden</name>
    <message>
        <source>Rebooting...</source>
        <translation>A reiniciar...</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Press &apos;Confirm&apos; to submit</source>
        <translation>Prima &apos;Confirmar&apos; para aplicar</translation>
    </message>
    <message>
        <source>IP Settings</source>
        <translation>Definições IP</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Servidor DHCP</translation>
    </message>
    <message>
        <source>Dynamic Address</source>
        <translation>IP dinâmico</translation>
    </message>
    <message>
        <source>Static Address</source>
        <translation>IP estático</translation>
    </message>
    <message>
        <source>Static IP Address</source>
        <translation>Endereço IP estático</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <source>Quellmark ID</source>
        <translation>ID do Quellmark</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>This Quellmark will automatically assign an
IP address to other Quellmarks, MFDs and
glass helms.</source>
        <translation>Este Quellmark atribuirá automaticamente um
endereço IP aos outros Quellmark, aos MFD
e aos sistemas glass helm.</translation>
    </message>
    <message>
        <source>This Quellmark will obtain its IP address
from an external DHCP server</source>
        <translation>Este Quellmark obterá o seu endereço IP
de um servidor DHCP externo</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Endereço IP inválido</translation>
    </message>
    <message>
        <source>Please enter a valid IP address in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>Introduza um endereço IP válido
no formato xxx.xxx.xxx.xxx.
Por exemplo:</translation>
    </message>
    <message>
        <source>Invalid Subnet Mask</source>
        <translation>Máscara de rede inválida</translation>
    </message>
    <message>
        <source>Please enter a valid Subnet Mask in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>Introduza uma máscara válida
no formato xxx.xxx.xxx.xxx.
Por exemplo:</translation>
    </message>
    <message>
        <source>The static address could not be saved.</source>
        <translation>Não foi possível guardar o endereço estático.</translation>
    </message>
    <message>
        <source>The network settings could not be written. Nothing was changed.</source>
        <translation>Não foi possível gravar as definições de rede. Nada foi alterado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Settings: %1</source>
        <translation>Definições IP: %1</translation>
    </message>
</context>
<context>
    <name>ScreenServicesMainV2</name>
    <message>
        <source>%1 Run Hours</source>
        <translation>%1 h de funcionamento</translation>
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
        <source>RPM</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Controller Brightness</source>
        <translation>Brilho do ecrã</translation>
    </message>
    <message>
        <source>Turn display off after</source>
        <translation>Desligar ecrã após</translation>
    </message>
    <message>
        <source>Quellmark Brightness</source>
        <translation>Brilho do Quellmark</translation>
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
        <translation>Impossível alterar as definições de rede.</translation>
    </message>
    <message>
        <source>Angle Calibration Complete</source>
        <translation>Ângulo calibrado</translation>
    </message>
    <message>
        <source>Brake Override</source>
        <translation>Forçar travão</translation>
    </message>
    <message>
        <source>Engage Latch</source>
        <translation>Acionar bloqueio</translation>
    </message>
    <message>
        <source>Glycol Override</source>
        <translation>Forçar bomba de glicol</translation>
    </message>
    <message>
        <source>Seawater Override</source>
        <translation>Forçar bomba água do mar</translation>
    </message>
    <message>
        <source>Reset Latch Incursion Counts</source>
        <translation>Repor contadores de incursões no bloqueio</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Request Data Logging</source>
        <translation>Solicitar registo de dados</translation>
    </message>
    <message>
        <source>Data Log Created</source>
        <translation>Registo de dados criado</translation>
    </message>
    <message>
        <source>Data Logging in Progress</source>
        <translation>Registo de dados em curso</translation>
    </message>
    <message>
        <source>Data Logging Failed</source>
        <translation>Falha no registo de dados</translation>
    </message>
    <message>
        <source>MOTOR SPEED:</source>
        <translation>VELOCIDADE DO MOTOR:</translation>
    </message>
    <message>
        <source>GYRO ANGLE:</source>
        <translation>ÂNGULO DO GIROSCÓPIO:</translation>
    </message>
    <message>
        <source>CURRENT:</source>
        <translation>CORRENTE:</translation>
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
        <translation>LÍQ. DE ARREFECIMENTO:</translation>
    </message>
    <message>
        <source>ENCLOSURE:</source>
        <translation>INVÓLUCRO:</translation>
    </message>
    <message>
        <source>BATTERY:</source>
        <translation>BATERIA:</translation>
    </message>
    <message>
        <source>Next Service Reminder:</source>
        <translation>Próxima manutenção:</translation>
    </message>
    <message>
        <source>Reset Service Reminder:</source>
        <translation>Repor lembrete:</translation>
    </message>
    <message>
        <source>DRIVE CURRENT IN:</source>
        <translation>CORRENTE ENTRADA:</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE IN:</source>
        <translation>TENSÃO ENTRADA:</translation>
    </message>
    <message>
        <source>DRIVE AC CURRENT IN:</source>
        <translation>CORRENTE ENTRADA CA:</translation>
    </message>
    <message>
        <source>DRIVE AC VOLTAGE IN:</source>
        <translation>TENSÃO ENTRADA CA:</translation>
    </message>
</context>
</TS>
