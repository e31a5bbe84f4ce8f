<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>RÉARMER L’ALARME</translation>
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
        <translation>CODE&#xa0;: </translation>
    </message>
    <message>
        <source>SERVICE INFO: </source>
        <translation>INFO SERVICE&#xa0;: </translation>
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
        <translation>Seuil de coupure</translation>
    </message>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>Surveillance de la batterie</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries</source>
        <translation>Signal d’état de charge (SoC) requis pour utiliser le Quellmark avec des batteries lithium</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>Valeur mesurée&#xa0;:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Battery SOC from 0x%1</source>
        <translation>SoC batterie, source 0x%1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Use voltage monitoring</source>
        <translation>Surveillance par la tension</translation>
    </message>
</context>
<context>
    <name>BatterySocLowDialog</name>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code %1</source>
        <translation>CHARGE BATTERIE FAIBLE - Code %1</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>Batterie faible. Rechargez les batteries pour continuer à utiliser le Quellmark</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉARMER</translation>
    </message>
</context>
<context>
    <name>BatteryStatusDialog</name>
    <message>
        <source>ALERT</source>
        <translation>ALERTE</translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation>Nouveaux signaux NMEA d’état de charge détectés</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>Sélectionnez le signal de la batterie qui alimente le Quellmark</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>BATTERY SoC SIGNAL LOST - From source 0x%1</source>
        <translation>SIGNAL SoC BATTERIE PERDU - Source 0x%1</translation>
    </message>
    <message>
        <source>NMEA State of charge (SoC) signal lost. Select new SoC signal to avoid voltage based cut-off.</source>
        <translation>Signal NMEA d’état de charge (SoC) perdu. Sélectionnez un nouveau signal SoC pour éviter une coupure sur seuil de tension.</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>Utilisation sans surveillance du SoC déconseillée avec des batteries lithium.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉARMER</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Are you sure you would like to apply this change?</source>
        <translation>Voulez-vous vraiment appliquer cette modification&#xa0;?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Voulez-vous vraiment réinitialiser le rappel d’entretien des 1000 heures de marche&#xa0;?</translation>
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
    <name>ErrorInfoText</name>
    <message>
        <source>If problem persists, please contact a Quellmark dealer.</source>
        <translation>Si le problème persiste, contactez un revendeur Quellmark.</translation>
    </message>
    <message>
        <source>Please contact Quellmark dealer immediately. Continued operation may result in damage to equipment or injury.</source>
        <translation>Contactez immédiatement un revendeur Quellmark. Poursuivre l’utilisation peut endommager l’équipement ou causer des blessures.</translation>
    </message>
    <message>
        <source>For Questions, please contact a Quellmark dealer.</source>
        <translation>Pour toute question, contactez un revendeur Quellmark.</translation>
    </message>
    <message>
        <source>Latch Service Required. Please contact a Quellmark authorized dealer.</source>
        <translation>Entretien du verrou requis. Contactez un revendeur agréé Quellmark.</translation>
    </message>
    <message>
        <source>Quellmark display could not connect to the Quellmark controller.&lt;br&gt; If problem persists, please contact a Quellmark dealer.</source>
        <translation>L’écran Quellmark n’a pas pu se connecter au contrôleur Quellmark.&lt;br&gt; Si le problème persiste, contactez un revendeur Quellmark.</translation>
    </message>
    <message>
        <source>Software versions are incompatible please contact a Quellmark dealer.</source>
        <translation>Versions logicielles incompatibles. Contactez un revendeur Quellmark.</translation>
    </message>
    <message>
        <source>• Check that seawater pump is running. Check power to pump and fuse or circuit breaker.&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• Vérifiez que la pompe d’eau de mer fonctionne. Vérifiez son alimentation et le fusible ou le disjoncteur.&lt;br&gt;• Vérifiez l’arrivée d’eau de mer à l’échangeur de chaleur (crépine propre)&lt;br&gt;• Vérifiez que la pompe à glycol fonctionne et contrôlez le niveau de glycol&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check Seawater flow&lt;br&gt;• If the pump is not running, check the fuse on the Quellmark and wiring to pump&lt;br&gt;</source>
        <translation>• Vérifiez à l’oreille ou au toucher si la pompe d’eau de mer fonctionne&lt;br&gt;• Si la pompe fonctionne mais est bruyante, vérifiez le débit d’eau de mer&lt;br&gt;• Si la pompe ne fonctionne pas, vérifiez le fusible du Quellmark et le câblage de la pompe&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• Vérifiez à l’oreille ou au toucher si la pompe à glycol fonctionne&lt;br&gt; • Si la pompe fonctionne mais est bruyante, vérifiez le niveau de glycol&lt;br&gt; • Si la pompe ne fonctionne pas, vérifiez le connecteur de câblage de la pompe&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt; </source>
        <translation>• Vérifiez à l’oreille ou au toucher si la pompe à glycol fonctionne&lt;br&gt; • Si la pompe fonctionne mais est bruyante, vérifiez le niveau de glycol&lt;br&gt; • Si la pompe ne fonctionne pas, vérifiez le connecteur de câblage de la pompe&lt;br&gt; </translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check glycol level&lt;br&gt;• If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• Vérifiez à l’oreille ou au toucher si la pompe d’eau de mer fonctionne&lt;br&gt;• Si la pompe fonctionne mais est bruyante, vérifiez le niveau de glycol&lt;br&gt;• Si la pompe ne fonctionne pas, vérifiez le connecteur de câblage de la pompe&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Is seawater pump running? If not, check AC power to pump&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• La pompe d’eau de mer fonctionne-t-elle&#xa0;? Sinon, vérifiez son alimentation CA&lt;br&gt;• Vérifiez l’arrivée d’eau de mer à l’échangeur de chaleur (crépine propre)&lt;br&gt;• Vérifiez que la pompe à glycol fonctionne et contrôlez le niveau de glycol&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect AC Power to Quellmark.&lt;br&gt;Message will automatically clear.&lt;br&gt;</source>
        <translation>Branchez l’alimentation CA du Quellmark.&lt;br&gt;Ce message disparaîtra automatiquement.&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s AC breaker to the Quellmark is on&lt;br&gt;• Check for AC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• Vérifiez que le disjoncteur CA du bateau qui alimente le Quellmark est enclenché&lt;br&gt;• Vérifiez la présence de tension CA au boîtier du variateur&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Cycle DC logic power to Quellmark&lt;br&gt;</source>
        <translation>• Coupez puis rétablissez l’alimentation logique CC du Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>Quellmark temperature low. Quellmark will automatically start and this message will clear when warm up is complete&lt;br&gt;</source>
        <translation>Température du Quellmark basse. Le Quellmark démarrera automatiquement et ce message disparaîtra à la fin du préchauffage&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check and replace Zinc Anode on Quellmark heat exchanger&lt;br&gt;</source>
        <translation>• Contrôlez et remplacez l’anode en zinc de l’échangeur de chaleur du Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check NMEA2000 connection is properly installed and GPS Antenna is clear of obstructions&lt;br&gt;</source>
        <translation>• Vérifiez que la connexion NMEA 2000 est correctement installée et que l’antenne GPS est bien dégagée&lt;br&gt;</translation>
    </message>
    <message>
        <source>The speed change during spool up of the flywheel is less than 10rpm in 1 min for 2 consecutive minutes&lt;br&gt;</source>
        <translation>Pendant la montée en régime, la vitesse du volant d’inertie varie de moins de 10 tr/min en 1 min pendant 2 minutes consécutives&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect High Current DC Power to Quellmark&lt;br&gt;</source>
        <translation>Branchez l’alimentation CC fort courant du Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s High Current DC breaker to the Quellmark is on&lt;br&gt;• Check for DC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• Vérifiez que le disjoncteur CC fort courant du bateau qui alimente le Quellmark est enclenché&lt;br&gt;• Vérifiez la présence de tension CC au boîtier du variateur&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Routinely rinse Quellmark of saltwater with mild soap and fresh water to maintain cosmetic condition</source>
        <translation>• Rincez régulièrement le Quellmark à l’eau douce et au savon doux pour enlever le sel et préserver son aspect</translation>
    </message>
    <message>
        <source>• Please contact a Quellmark dealer to perform the recommended Maintenance Task</source>
        <translation>• Contactez un revendeur Quellmark pour effectuer l’entretien recommandé</translation>
    </message>
    <message>
        <source>• Register your Quellmark to activate warranty</source>
        <translation>• Enregistrez votre Quellmark pour activer la garantie</translation>
    </message>
    <message>
        <source>Perform Angle Sensor Calibration according to TPN-417.&lt;br&gt;Confirm after procedure is complete.</source>
        <translation>Étalonnez le capteur d’angle selon la procédure TPN-417.&lt;br&gt;Confirmez une fois la procédure terminée.</translation>
    </message>
    <message>
        <source>ANGLE SENSOR CALIBRATION REQUIRED</source>
        <translation>ÉTALONNAGE CAPTEUR D&apos;ANGLE REQUIS</translation>
    </message>
    <message>
        <source>DRIVE 5V FAULT</source>
        <translation>DÉFAUT 5 V VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE 12V FAULT</source>
        <translation>DÉFAUT 12 V VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE TEMP HIGH</source>
        <translation>TEMP. VARIATEUR ÉLEVÉE</translation>
    </message>
    <message>
        <source>SEAWATER PUMP FAULT</source>
        <translation>DÉFAUT POMPE EAU DE MER</translation>
    </message>
    <message>
        <source>COOLANT PUMP 1 FAULT</source>
        <translation>DÉFAUT POMPE REFROIDISSEMENT 1</translation>
    </message>
    <message>
        <source>COOLANT PUMP 2 FAULT</source>
        <translation>DÉFAUT POMPE REFROIDISSEMENT 2</translation>
    </message>
    <message>
        <source>COOLING SYSTEM ALERT</source>
        <translation>ALERTE SYSTÈME DE REFROIDISSEMENT</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 1 LOW</source>
        <translation>PRESSION FREIN 1 BASSE</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 2 LOW</source>
        <translation>PRESSION FREIN 2 BASSE</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE LOW</source>
        <translation>PRESSION FREIN BASSE</translation>
    </message>
    <message>
        <source>SEAWATER PUMP OVERCURRENT</source>
        <translation>SURINTENSITÉ POMPE EAU DE MER</translation>
    </message>
    <message>
        <source>DISCRETE SEAWATER PUMP FAULT</source>
        <translation>DÉFAUT POMPE EAU DE MER INDÉPENDANTE</translation>
    </message>
    <message>
        <source>ANGLE SENSOR FAULT</source>
        <translation>DÉFAUT CAPTEUR D&apos;ANGLE</translation>
    </message>
    <message>
        <source>VALVE 1 FAULT</source>
        <translation>DÉFAUT VANNE 1</translation>
    </message>
    <message>
        <source>VALVE 2 FAULT</source>
        <translation>DÉFAUT VANNE 2</translation>
    </message>
    <message>
        <source>VERTICAL ACCEL HIGH</source>
        <translation>ACCÉL. VERTICALE ÉLEVÉE</translation>
    </message>
    <message>
        <source>DISPLAY FAULT</source>
        <translation>DÉFAUT ÉCRAN</translation>
    </message>
    <message>
        <source>MOTOR FAULT</source>
        <translation>DÉFAUT MOTEUR</translation>
    </message>
    <message>
        <source>QUELLMARK TRAVEL FAULT</source>
        <translation>DÉFAUT COURSE QUELLMARK</translation>
    </message>
    <message>
        <source>QUELLMARK MOTION FAULT</source>
        <translation>DÉFAUT MOUVEMENT QUELLMARK</translation>
    </message>
    <message>
        <source>BRAKE TRAVEL FAULT</source>
        <translation>DÉFAUT COURSE FREIN</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE HIGH</source>
        <translation>TENSION D&apos;ENTRÉE CC ÉLEVÉE</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE LOW</source>
        <translation>TENSION D&apos;ENTRÉE CC BASSE</translation>
    </message>
    <message>
        <source>POWER RELAY</source>
        <translation>RELAIS DE PUISSANCE</translation>
    </message>
    <message>
        <source>SENSOR POWER HIGH</source>
        <translation>ALIM. CAPTEURS ÉLEVÉE</translation>
    </message>
    <message>
        <source>SENSOR POWER LOW</source>
        <translation>ALIM. CAPTEURS BASSE</translation>
    </message>
    <message>
        <source>MOTOR UNDERSPEED</source>
        <translation>SOUS-VITESSE MOTEUR</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP HIGH</source>
        <translation>TEMP. ROULEMENT SUPÉRIEUR ÉLEVÉE</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP HIGH</source>
        <translation>TEMP. ROULEMENT INFÉRIEUR ÉLEVÉE</translation>
    </message>
    <message>
        <source>IMU FAULT</source>
        <translation>DÉFAUT IMU</translation>
    </message>
    <message>
        <source>ROLL RATE FAULT</source>
        <translation>DÉFAUT VITESSE DE ROULIS</translation>
    </message>
    <message>
        <source>YAW RATE FAULT</source>
        <translation>DÉFAUT VITESSE DE LACET</translation>
    </message>
    <message>
        <source>BRAKE VALVE FAULT</source>
        <translation>DÉFAUT VANNE DE FREIN</translation>
    </message>
    <message>
        <source>VALVE 3 FAULT</source>
        <translation>DÉFAUT VANNE 3</translation>
    </message>
    <message>
        <source>VALVE 4 FAULT</source>
        <translation>DÉFAUT VANNE 4</translation>
    </message>
    <message>
        <source>DRIVE AGE COUNT</source>
        <translation>COMPTEUR D&apos;ÂGE VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE FAULT</source>
        <translation>DÉFAUT TENSION VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE CANBUS FAULT</source>
        <translation>DÉFAUT BUS CAN VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE FAULT</source>
        <translation>DÉFAUT LOGICIEL VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE MEMORY FAULT</source>
        <translation>DÉFAUT MÉMOIRE VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE CONFIGURATION INCORRECT</source>
        <translation>CONFIGURATION VARIATEUR INCORRECTE</translation>
    </message>
    <message>
        <source>DRIVE WIRING FAULT</source>
        <translation>DÉFAUT CÂBLAGE VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE MOTOR CONTROL FAULT</source>
        <translation>DÉFAUT COMMANDE MOTEUR VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE MOTOR FAULT</source>
        <translation>DÉFAUT MOTEUR VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE INCOMPATIBLE</source>
        <translation>MATÉRIEL VARIATEUR INCOMPATIBLE</translation>
    </message>
    <message>
        <source>DRIVE MOSFET FAULT</source>
        <translation>DÉFAUT MOSFET VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE IGBT FAULT</source>
        <translation>DÉFAUT IGBT VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE PREOPERATIONAL</source>
        <translation>VARIATEUR PRÉ-OPÉRATIONNEL</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE FAULT</source>
        <translation>DÉFAUT MATÉRIEL VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE FAULT</source>
        <translation>DÉFAUT VARIATEUR</translation>
    </message>
    <message>
        <source>AC POWER LOW</source>
        <translation>ALIMENTATION CA FAIBLE</translation>
    </message>
    <message>
        <source>AC MAINS LOW</source>
        <translation>TENSION SECTEUR CA BASSE</translation>
    </message>
    <message>
        <source>DRIVE DSPPF FAULT</source>
        <translation>DÉFAUT DSPPF VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE PULSING ERROR</source>
        <translation>ERREUR IMPULSIONS VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE OP CIRCUIT</source>
        <translation>CIRCUIT OP VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE SENSORLESS</source>
        <translation>VARIATEUR SANS CAPTEUR</translation>
    </message>
    <message>
        <source>DRIVE TEMPERATURE</source>
        <translation>TEMPÉRATURE VARIATEUR</translation>
    </message>
    <message>
        <source>HEATER ON</source>
        <translation>RÉCHAUFFEUR EN MARCHE</translation>
    </message>
    <message>
        <source>DISPLAY SOFTWARE INCOMPATIBLE</source>
        <translation>LOGICIEL ÉCRAN INCOMPATIBLE</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE INCOMPATIBLE</source>
        <translation>LOGICIEL VARIATEUR INCOMPATIBLE</translation>
    </message>
    <message>
        <source>DRIVE MODEL INCOMPATIBLE</source>
        <translation>MODÈLE VARIATEUR INCOMPATIBLE</translation>
    </message>
    <message>
        <source>IMU SOFTWARE INCOMPATIBLE</source>
        <translation>LOGICIEL IMU INCOMPATIBLE</translation>
    </message>
    <message>
        <source>CHECK AND REPLACE ZINC ANODE</source>
        <translation>CONTRÔLER ET REMPLACER L&apos;ANODE EN ZINC</translation>
    </message>
    <message>
        <source>PROP VALVE CURRENT HIGH IN LOCK</source>
        <translation>COURANT VANNE PROP. ÉLEVÉ (VERROUILLÉ)</translation>
    </message>
    <message>
        <source>VACUUM LEAK ALWAYS ENABLED</source>
        <translation>FUITE DE VIDE (SURVEILLANCE PERMANENTE)</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE HIGH&lt;br&gt;ALWAYS ENABLED</source>
        <translation>PRESSION ENCEINTE HORS PLAGE (HAUTE)&lt;br&gt;(SURVEILLANCE PERMANENTE)</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE LOW&lt;br&gt;ALWAYS ENABLED</source>
        <translation>PRESSION ENCEINTE HORS PLAGE (BASSE)&lt;br&gt;(SURVEILLANCE PERMANENTE)</translation>
    </message>
    <message>
        <source>ENCODER FAULT</source>
        <translation>DÉFAUT CODEUR</translation>
    </message>
    <message>
        <source>GCM TO DRIVE COMM LOST</source>
        <translation>COMM. GCM-VARIATEUR PERDUE</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID NOT DETECTED</source>
        <translation>SOLÉNOÏDE DU VERROU NON DÉTECTÉ</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT LOW</source>
        <translation>COURANT SOLÉNOÏDE DU VERROU FAIBLE</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT HIGH</source>
        <translation>COURANT SOLÉNOÏDE DU VERROU ÉLEVÉ</translation>
    </message>
    <message>
        <source>COVER SENSOR FAULT</source>
        <translation>DÉFAUT CAPTEUR DE CAPOT</translation>
    </message>
    <message>
        <source>ENCODER SIG SIN</source>
        <translation>SIGNAL SINUS CODEUR</translation>
    </message>
    <message>
        <source>ENCODER SIG COS</source>
        <translation>SIGNAL COSINUS CODEUR</translation>
    </message>
    <message>
        <source>VACUUM LEAK</source>
        <translation>FUITE DE VIDE</translation>
    </message>
    <message>
        <source>MODEL CHANGE DETECTED</source>
        <translation>CHANGEMENT DE MODÈLE DÉTECTÉ</translation>
    </message>
    <message>
        <source>GPS SIGNAL LOST</source>
        <translation>SIGNAL GPS PERDU</translation>
    </message>
    <message>
        <source>FERROBOX SOFTWARE INCOMPATIBLE</source>
        <translation>LOGICIEL FERROBOX INCOMPATIBLE</translation>
    </message>
    <message>
        <source>LATCH MECH WARNING</source>
        <translation>AVERTISSEMENT VERROU</translation>
    </message>
    <message>
        <source>LATCH MECH ALARM</source>
        <translation>ALARME VERROU</translation>
    </message>
    <message>
        <source>VACUUM SENSOR FAULT</source>
        <translation>DÉFAUT CAPTEUR DE VIDE</translation>
    </message>
    <message>
        <source>LIGHTING FAULT</source>
        <translation>DÉFAUT ÉCLAIRAGE</translation>
    </message>
    <message>
        <source>COOLANT TEMP HIGH</source>
        <translation>TEMP. LIQUIDE DE REFROIDISSEMENT ÉLEVÉE</translation>
    </message>
    <message>
        <source>COOLANT TEMPERATURE SENSOR FAULT</source>
        <translation>DÉFAUT CAPTEUR TEMP. LIQUIDE DE REFROIDISSEMENT</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP SENSOR</source>
        <translation>CAPTEUR TEMP. ROULEMENT INFÉRIEUR</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP SENSOR</source>
        <translation>CAPTEUR TEMP. ROULEMENT SUPÉRIEUR</translation>
    </message>
    <message>
        <source>POWER RELAY STUCK ON FAULT</source>
        <translation>DÉFAUT RELAIS DE PUISSANCE COLLÉ</translation>
    </message>
    <message>
        <source>ENCODER TEMP</source>
        <translation>TEMP. CODEUR</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE</source>
        <translation>TENSION VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE CANBUS</source>
        <translation>BUS CAN VARIATEUR</translation>
    </message>
    <message>
        <source>DRIVE SERVICE REQUIRED</source>
        <translation>ENTRETIEN VARIATEUR REQUIS</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE WARNING</source>
        <translation>AVERTISSEMENT LOGICIEL VARIATEUR</translation>
    </message>
    <message>
        <source>HEATER INNEFFECTIVE</source>
        <translation>RÉCHAUFFEUR INEFFICACE</translation>
    </message>
    <message>
        <source>HEATER NOT PRESENT</source>
        <translation>RÉCHAUFFEUR ABSENT</translation>
    </message>
    <message>
        <source>SLOW SPOOL UP</source>
        <translation>MONTÉE EN RÉGIME LENTE</translation>
    </message>
    <message>
        <source>BEARING TEMP SENSORS</source>
        <translation>CAPTEURS TEMP. ROULEMENTS</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE LOW</source>
        <translation>TENSION BASSE CC FORT COURANT</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE HIGH</source>
        <translation>TENSION ÉLEVÉE CC FORT COURANT</translation>
    </message>
    <message>
        <source>DRIVE RESET FAULT</source>
        <translation>DÉFAUT RÉINITIALISATION VARIATEUR</translation>
    </message>
    <message>
        <source>RINSE REMINDER</source>
        <translation>RAPPEL DE RINÇAGE</translation>
    </message>
    <message>
        <source>MAINTENANCE REMINDER</source>
        <translation>RAPPEL D&apos;ENTRETIEN</translation>
    </message>
    <message>
        <source>REGISTRATION REMINDER</source>
        <translation>RAPPEL D&apos;ENREGISTREMENT</translation>
    </message>
    <message>
        <source>NO CONNECTION TO QUELLMARK</source>
        <translation>PAS DE CONNEXION AU QUELLMARK</translation>
    </message>
    <message>
        <source>INCOMPATIBLE GCM</source>
        <translation>GCM INCOMPATIBLE</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Défaut</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Backspace</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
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
        <translation>Test de réception du démarrage à distance</translation>
    </message>
    <message>
        <source>Power Off Receive Test</source>
        <translation>Test de réception de l’arrêt</translation>
    </message>
    <message>
        <source>Remote Power Off Timeout Test</source>
        <translation>Test du délai d’arrêt à distance</translation>
    </message>
    <message>
        <source>Remote Start Power Off Timeout Test</source>
        <translation>Test du délai d’arrêt après démarrage à distance</translation>
    </message>
</context>
<context>
    <name>RemoteStartState</name>
    <message>
        <source>Waiting for Stabilize available...</source>
        <translation>Attente de la disponibilité de la stabilisation...</translation>
    </message>
</context>
<context>
    <name>RemoteStartTest</name>
    <message>
        <source>Remote Start Interface Test Tool</source>
        <translation>Test du démarrage à distance</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Remote Start Off Timeout Inhibit Test</source>
        <translation>Test d’inhibition du délai d’arrêt à distance</translation>
    </message>
    <message>
        <source>Press Next to continue...</source>
        <translation>Appuyez sur Suivant pour continuer...</translation>
    </message>
    <message>
        <source>Press &apos;Next&apos; to continue...</source>
        <translation>Appuyez sur «&#xa0;Suivant&#xa0;» pour continuer...</translation>
    </message>
    <message>
        <source>Turn Quellmark ON using the Quellmark
Power Request Remote Start command.</source>
        <translation>Allumez le Quellmark avec la commande Quellmark
«&#xa0;Power Request Remote Start&#xa0;».</translation>
    </message>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>Test de réception du démarrage à distance</translation>
    </message>
    <message>
        <source>Remote Start message incorrect format
Press retry to test again</source>
        <translation>Message de démarrage à distance mal formé
Appuyez sur Relancer pour refaire le test</translation>
    </message>
    <message>
        <source>Turn the Quellmark off using the Quellmark
Power Request OFF command</source>
        <translation>Éteignez le Quellmark avec la commande Quellmark
«&#xa0;Power Request OFF&#xa0;»</translation>
    </message>
    <message>
        <source>Please turn Quellmark ON using the
Quellmark Remote Start command</source>
        <translation>Allumez le Quellmark avec la commande
Quellmark «&#xa0;Remote Start&#xa0;»</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Power Off
Expected between 1.5 Hours &amp; 2.5 Hours</source>
        <translation>Attente de l’arrêt après démarrage à distance
Prévu entre 1,5 heure et 2,5 heures</translation>
    </message>
    <message>
        <source>Waiting for Remote Power Off within Timeout</source>
        <translation>Attente de l’arrêt à distance dans le délai</translation>
    </message>
    <message>
        <source>Turn the Quellmark ON using the
Quellmark Remote Start request</source>
        <translation>Allumez le Quellmark avec la requête
Quellmark «&#xa0;Remote Start&#xa0;»</translation>
    </message>
    <message>
        <source>Press the &apos;Stabilize&apos; button on
this screen to turn ON stabilization</source>
        <translation>Appuyez sur le bouton «&#xa0;Stabiliser&#xa0;» de
cet écran pour activer la stabilisation</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Inhibit Timeout...
(No Power Off Expected for 2.5 hours)</source>
        <translation>Attente de la fin du délai d’inhibition...
(aucun arrêt attendu pendant 2,5 heures)</translation>
    </message>
    <message>
        <source>Overall Test Results</source>
        <translation>Résultats globaux des tests</translation>
    </message>
    <message>
        <source>Press retry to test again</source>
        <translation>Appuyez sur Relancer pour refaire le test</translation>
    </message>
    <message>
        <source>TEST PASSED!</source>
        <translation>TEST RÉUSSI&#xa0;!</translation>
    </message>
    <message>
        <source>TEST FAILED!</source>
        <translation>ÉCHEC DU TEST&#xa0;!</translation>
    </message>
    <message>
        <source>TEST FAILED</source>
        <translation>ÉCHEC DU TEST</translation>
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
        <translation>Code&#xa0;: </translation>
    </message>
    <message>
        <source>Run Hours: </source>
        <translation>Heures de marche&#xa0;: </translation>
    </message>
    <message>
        <source>Service Code: </source>
        <translation>Code de service&#xa0;: </translation>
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
        <translation>Voulez-vous vraiment effacer l’historique des alarmes&#xa0;?</translation>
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
        <translation>MODÈLE&#xa0;: </translation>
    </message>
    <message>
        <source>SERIAL: </source>
        <translation>N° SÉRIE&#xa0;: </translation>
    </message>
    <message>
        <source>GCM: </source>
        <translation>GCM&#xa0;: </translation>
    </message>
    <message>
        <source>DISPLAY: </source>
        <translation>ÉCRAN&#xa0;: </translation>
    </message>
    <message>
        <source>APP CRC: </source>
        <translation>CRC APPLI&#xa0;: </translation>
    </message>
    <message>
        <source>CALIB CRC: </source>
        <translation>CRC ÉTAL.&#xa0;: </translation>
    </message>
    <message>
        <source>SEA HOURS: </source>
        <translation>H. EN MER&#xa0;: </translation>
    </message>
    <message>
        <source>TCML: </source>
        <translation>TCML&#xa0;: </translation>
    </message>
    <message>
        <source>PVMO: </source>
        <translation>PVMO&#xa0;: </translation>
    </message>
    <message>
        <source>3 TO 4G: </source>
        <translation>3 À 4G&#xa0;: </translation>
    </message>
    <message>
        <source>4 TO 5G: </source>
        <translation>4 À 5G&#xa0;: </translation>
    </message>
    <message>
        <source>5 TO 6G: </source>
        <translation>5 À 6G&#xa0;: </translation>
    </message>
    <message>
        <source>6 TO 7G: </source>
        <translation>6 À 7G&#xa0;: </translation>
    </message>
    <message>
        <source>RUN HOURS: </source>
        <translation>H. DE MARCHE&#xa0;: </translation>
    </message>
    <message>
        <source>1G: </source>
        <translation>1G&#xa0;: </translation>
    </message>
    <message>
        <source>7G: </source>
        <translation>7G&#xa0;: </translation>
    </message>
    <message>
        <source>DRIVE: </source>
        <translation>VARIAT.&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ScreenLithiumBattery</name>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>Surveillance de la batterie</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries.</source>
        <translation>Signal d’état de charge (SoC) requis pour utiliser le Quellmark avec des batteries lithium.</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>Valeur mesurée&#xa0;:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALERTE</translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation>Nouveaux signaux NMEA d’état de charge détectés</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>Sélectionnez le signal de la batterie du Quellmark</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation>Seuil de coupure</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉARMER</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code ???</source>
        <translation>CHARGE BATTERIE FAIBLE - Code ???</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>Batterie faible. Rechargez-la pour continuer à utiliser le Quellmark</translation>
    </message>
    <message>
        <source>BATTERY Soc SIGNAL LOST - Code ???</source>
        <translation>SIGNAL SoC PERDU - Code ???</translation>
    </message>
    <message>
        <source>NMEA State of Charge (SoC) signal lost. Select new Soc Signal to avoid voltage based cut-off.</source>
        <translation>Signal NMEA d’état de charge (SoC) perdu. Sélectionnez un nouveau signal SoC pour éviter une coupure sur seuil de tension.</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>Utilisation sans surveillance du SoC déconseillée avec des batteries lithium.</translation>
    </message>
</context>
<context>
    <name>ScreenServicesAdvancedV2</name>
    <message>
        <source>Remote start test</source>
        <translation>Test du démarrage à distance</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMATION</translation>
    </message>
    <message>
        <source>The remote start test switches the gyro off and restarts the display&apos;s NMEA 2000 node. Open the test?</source>
        <translation>Le test du démarrage à distance éteint le stabilisateur et redémarre le nœud NMEA 2000 de l’écran. Ouvrir le test&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ScreenServicesHidden</name>
    <message>
        <source>Rebooting...</source>
        <translation>Redémarrage...</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Press &apos;Confirm&apos; to submit</source>
        <translation>Appuyez sur «&#xa0;Confirmer&#xa0;» pour valider</translation>
    </message>
    <message>
        <source>IP Settings</source>
        <translation>Paramètres IP</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Serveur DHCP</translation>
    </message>
    <message>
        <source>Dynamic Address</source>
        <translation>IP dynamique</translation>
    </message>
    <message>
        <source>Static Address</source>
        <translation>IP statique</translation>
    </message>
    <message>
        <source>Static IP Address</source>
        <translation>Adresse IP statique</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Masque de
sous-réseau</translation>
    </message>
    <message>
        <source>Quellmark ID</source>
        <translation>ID du Quellmark</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>This Quellmark will automatically assign an
IP address to other Quellmarks, MFDs and
glass helms.</source>
        <translation>Ce Quellmark attribuera automatiquement une
adresse IP aux autres Quellmark, aux MFD et
aux postes de barre intégrés.</translation>
    </message>
    <message>
        <source>This Quellmark will obtain its IP address
from an external DHCP server</source>
        <translation>Ce Quellmark obtiendra son adresse IP
d’un serveur DHCP externe</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <source>Please enter a valid IP address in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>Saisissez une adresse IP valide
au format xxx.xxx.xxx.xxx.
Par exemple&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid Subnet Mask</source>
        <translation>Masque de sous-réseau non valide</translation>
    </message>
    <message>
        <source>Please enter a valid Subnet Mask in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>Saisissez un masque de sous-réseau
valide au format xxx.xxx.xxx.xxx.
Par exemple&#xa0;:</translation>
    </message>
    <message>
        <source>The static address could not be saved.</source>
        <translation>Impossible d’enregistrer l’adresse statique.</translation>
    </message>
    <message>
        <source>The network settings could not be written. Nothing was changed.</source>
        <translation>Impossible d’enregistrer les paramètres réseau. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Settings: %1</source>
        <translation>Paramètres IP&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ScreenServicesMainV2</name>
    <message>
        <source>%1 Run Hours</source>
        <translation>%1 h de marche</translation>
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
        <translation>Voulez-vous vraiment réinitialiser le rappel d’entretien des 1000 heures de marche&#xa0;?</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>tr/min</translation>
    </message>
    <message>
        <source>Controller Brightness</source>
        <translation>Luminosité de l’écran</translation>
    </message>
    <message>
        <source>Turn display off after</source>
        <translation>Éteindre l’écran après</translation>
    </message>
    <message>
        <source>Quellmark Brightness</source>
        <translation>Luminosité du Quellmark</translation>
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
        <translation>Impossible de modifier les paramètres réseau.</translation>
    </message>
    <message>
        <source>Angle Calibration Complete</source>
        <translation>Étalonnage d’angle terminé</translation>
    </message>
    <message>
        <source>Brake Override</source>
        <translation>Forçage du frein</translation>
    </message>
    <message>
        <source>Engage Latch</source>
        <translation>Engager le verrou</translation>
    </message>
    <message>
        <source>Glycol Override</source>
        <translation>Forçage pompe à glycol</translation>
    </message>
    <message>
        <source>Seawater Override</source>
        <translation>Forçage pompe d’eau de mer</translation>
    </message>
    <message>
        <source>Reset Latch Incursion Counts</source>
        <translation>Réinitialiser les compteurs d’incursion du verrou</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Request Data Logging</source>
        <translation>Demander l’enregistrement des données</translation>
    </message>
    <message>
        <source>Data Log Created</source>
        <translation>Journal de données créé</translation>
    </message>
    <message>
        <source>Data Logging in Progress</source>
        <translation>Enregistrement des données en cours</translation>
    </message>
    <message>
        <source>Data Logging Failed</source>
        <translation>Échec de l’enregistrement des données</translation>
    </message>
    <message>
        <source>MOTOR SPEED:</source>
        <translation>RÉGIME MOTEUR&#xa0;:</translation>
    </message>
    <message>
        <source>GYRO ANGLE:</source>
        <translation>ANGLE GYROSCOPE&#xa0;:</translation>
    </message>
    <message>
        <source>CURRENT:</source>
        <translation>COURANT&#xa0;:</translation>
    </message>
    <message>
        <source>DRIVE:</source>
        <translation>VARIATEUR&#xa0;:</translation>
    </message>
    <message>
        <source>ENCODER:</source>
        <translation>CODEUR&#xa0;:</translation>
    </message>
    <message>
        <source>COOLANT:</source>
        <translation>LIQUIDE DE REFROIDISSEMENT&#xa0;:</translation>
    </message>
    <message>
        <source>ENCLOSURE:</source>
        <translation>ENCEINTE&#xa0;:</translation>
    </message>
    <message>
        <source>BATTERY:</source>
        <translation>BATTERIE&#xa0;:</translation>
    </message>
    <message>
        <source>Next Service Reminder:</source>
        <translation>Prochain rappel d’entretien&#xa0;:</translation>
    </message>
    <message>
        <source>Reset Service Reminder:</source>
        <translation>Réinitialiser le rappel&#xa0;:</translation>
    </message>
    <message>
        <source>DRIVE CURRENT IN:</source>
        <translation>COURANT ENTRÉE VARIATEUR&#xa0;:</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE IN:</source>
        <translation>TENSION ENTRÉE VARIATEUR&#xa0;:</translation>
    </message>
    <message>
        <source>DRIVE AC CURRENT IN:</source>
        <translation>COURANT CA ENTRÉE VARIATEUR&#xa0;:</translation>
    </message>
    <message>
        <source>DRIVE AC VOLTAGE IN:</source>
        <translation>TENSION CA ENTRÉE VARIATEUR&#xa0;:</translation>
    </message>
</context>
</TS>
