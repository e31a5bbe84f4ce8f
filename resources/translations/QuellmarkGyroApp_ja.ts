<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AlarmPopout</name>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>RESET ALARM</source>
        <translation>アラーム解除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Reset Service Reminder</source>
        <translation>点検リマインダーをリセット</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>CODE: </source>
        <translation>コード: </translation>
    </message>
    <message>
        <source>SERVICE INFO: </source>
        <translation>サービス情報: </translation>
    </message>
</context>
<context>
    <name>BatteryMonitorConfig</name>
    <message>
        <source>N/A</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation>遮断しきい値</translation>
    </message>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>バッテリー監視設定</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries</source>
        <translation>リチウムバッテリーでQuellmarkを運転するには、充電状態（SoC）信号が必要です</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>測定値:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Battery SOC from 0x%1</source>
        <translation>0x%1からのバッテリーSoC</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Use voltage monitoring</source>
        <translation>電圧監視を使用</translation>
    </message>
</context>
<context>
    <name>BatterySocLowDialog</name>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code %1</source>
        <translation>バッテリー残量低 - コード %1</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>バッテリー残量低下。Quellmarkの運転継続には充電が必要です</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>解除</translation>
    </message>
</context>
<context>
    <name>BatteryStatusDialog</name>
    <message>
        <source>ALERT</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation>バッテリー充電状態の新しいNMEA信号を検出しました</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>Quellmarkに給電しているバッテリーの信号を選択してください</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>BATTERY SoC SIGNAL LOST - From source 0x%1</source>
        <translation>バッテリーSoC信号途絶 - 送信元 0x%1</translation>
    </message>
    <message>
        <source>NMEA State of charge (SoC) signal lost. Select new SoC signal to avoid voltage based cut-off.</source>
        <translation>NMEAの充電状態（SoC）信号が途絶えました。電圧による遮断を
避けるため、新しいSoC信号を選択してください。</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>リチウムバッテリーでは、
SoC監視なしで運転を続けることはお勧めしません。</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>解除</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Are you sure you would like to apply this change?</source>
        <translation>この変更を適用しますか？</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>1000時間点検のリマインダーをリセットしますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ErrorInfoText</name>
    <message>
        <source>If problem persists, please contact a Quellmark dealer.</source>
        <translation>問題が続く場合は、Quellmark販売店にご連絡ください。</translation>
    </message>
    <message>
        <source>Please contact Quellmark dealer immediately. Continued operation may result in damage to equipment or injury.</source>
        <translation>直ちにQuellmark販売店にご連絡ください。運転を続けると、機器の損傷や負傷につながるおそれがあります。</translation>
    </message>
    <message>
        <source>For Questions, please contact a Quellmark dealer.</source>
        <translation>ご不明な点は、Quellmark販売店にご連絡ください。</translation>
    </message>
    <message>
        <source>Latch Service Required. Please contact a Quellmark authorized dealer.</source>
        <translation>ラッチ機構の整備が必要です。Quellmark正規販売店にご連絡ください。</translation>
    </message>
    <message>
        <source>Quellmark display could not connect to the Quellmark controller.&lt;br&gt; If problem persists, please contact a Quellmark dealer.</source>
        <translation>QuellmarkディスプレイがQuellmarkコントローラーに接続できません。&lt;br&gt; 問題が続く場合は、Quellmark販売店にご連絡ください。</translation>
    </message>
    <message>
        <source>Software versions are incompatible please contact a Quellmark dealer.</source>
        <translation>ソフトウェアのバージョンに互換性がありません。Quellmark販売店にご連絡ください。</translation>
    </message>
    <message>
        <source>• Check that seawater pump is running. Check power to pump and fuse or circuit breaker.&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• 海水ポンプの作動を確認。ポンプの電源とヒューズまたはブレーカーを確認&lt;br&gt;• 熱交換器への海水供給を確認（シーストレーナー詰まりなし）&lt;br&gt;• グリコールポンプの作動とグリコール液量を確認&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check Seawater flow&lt;br&gt;• If the pump is not running, check the fuse on the Quellmark and wiring to pump&lt;br&gt;</source>
        <translation>• 音または手の感触で海水ポンプの作動を確認&lt;br&gt;• ポンプが作動していて異音がある場合は、海水の流れを確認&lt;br&gt;• ポンプが作動していない場合は、Quellmarkのヒューズとポンプへの配線を確認&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• 音または手の感触でグリコールポンプの作動を確認&lt;br&gt; • ポンプが作動していて異音がある場合は、グリコール液量を確認&lt;br&gt; • ポンプが作動していない場合は、ポンプの配線コネクターを確認&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt; </source>
        <translation>• 音または手の感触でグリコールポンプの作動を確認&lt;br&gt; • ポンプが作動していて異音がある場合は、グリコール液量を確認&lt;br&gt; • ポンプが作動していない場合は、ポンプの配線コネクターを確認&lt;br&gt; </translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check glycol level&lt;br&gt;• If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• 音または手の感触で海水ポンプの作動を確認&lt;br&gt;• ポンプが作動していて異音がある場合は、グリコール液量を確認&lt;br&gt;• ポンプが作動していない場合は、ポンプの配線コネクターを確認&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Is seawater pump running? If not, check AC power to pump&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• 海水ポンプは作動していますか？作動していない場合は、ポンプへのAC電源を確認&lt;br&gt;• 熱交換器への海水供給を確認（シーストレーナー詰まりなし）&lt;br&gt;• グリコールポンプの作動とグリコール液量を確認&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect AC Power to Quellmark.&lt;br&gt;Message will automatically clear.&lt;br&gt;</source>
        <translation>QuellmarkにAC電源を接続してください。&lt;br&gt;このメッセージは自動的に消えます。&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s AC breaker to the Quellmark is on&lt;br&gt;• Check for AC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• 船内のQuellmark用ACブレーカーがオンか確認&lt;br&gt;• モータードライブボックスのAC電源を確認&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Cycle DC logic power to Quellmark&lt;br&gt;</source>
        <translation>• QuellmarkのDCロジック電源を入れ直す&lt;br&gt;</translation>
    </message>
    <message>
        <source>Quellmark temperature low. Quellmark will automatically start and this message will clear when warm up is complete&lt;br&gt;</source>
        <translation>Quellmarkの温度が低下しています。暖機が完了するとQuellmarkは自動的に始動し、このメッセージは消えます&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check and replace Zinc Anode on Quellmark heat exchanger&lt;br&gt;</source>
        <translation>• Quellmark熱交換器の亜鉛アノードを点検・交換&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check NMEA2000 connection is properly installed and GPS Antenna is clear of obstructions&lt;br&gt;</source>
        <translation>• NMEA 2000の接続が正しく施工され、GPSアンテナの周囲に障害物がないことを確認&lt;br&gt;</translation>
    </message>
    <message>
        <source>The speed change during spool up of the flywheel is less than 10rpm in 1 min for 2 consecutive minutes&lt;br&gt;</source>
        <translation>フライホイールのスプールアップ中、回転数の変化が2分間連続して1分あたり10rpm未満です&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect High Current DC Power to Quellmark&lt;br&gt;</source>
        <translation>Quellmarkに大電流DC電源を接続してください&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s High Current DC breaker to the Quellmark is on&lt;br&gt;• Check for DC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• 船内のQuellmark用大電流DCブレーカーがオンか確認&lt;br&gt;• モータードライブボックスのDC電源を確認&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Routinely rinse Quellmark of saltwater with mild soap and fresh water to maintain cosmetic condition</source>
        <translation>• 外観を保つため、中性洗剤と真水で定期的にQuellmarkの塩分を洗い流してください</translation>
    </message>
    <message>
        <source>• Please contact a Quellmark dealer to perform the recommended Maintenance Task</source>
        <translation>• 推奨点検の実施は、Quellmark販売店にご依頼ください</translation>
    </message>
    <message>
        <source>• Register your Quellmark to activate warranty</source>
        <translation>• Quellmarkを登録して保証を有効にしてください</translation>
    </message>
    <message>
        <source>Perform Angle Sensor Calibration according to TPN-417.&lt;br&gt;Confirm after procedure is complete.</source>
        <translation>TPN-417に従って角度センサーを校正してください。&lt;br&gt;手順が完了したら「確認」を押してください。</translation>
    </message>
    <message>
        <source>ANGLE SENSOR CALIBRATION REQUIRED</source>
        <translation>角度センサー要校正</translation>
    </message>
    <message>
        <source>DRIVE 5V FAULT</source>
        <translation>ドライブ5V故障</translation>
    </message>
    <message>
        <source>DRIVE 12V FAULT</source>
        <translation>ドライブ12V故障</translation>
    </message>
    <message>
        <source>DRIVE TEMP HIGH</source>
        <translation>ドライブ温度高</translation>
    </message>
    <message>
        <source>SEAWATER PUMP FAULT</source>
        <translation>海水ポンプ故障</translation>
    </message>
    <message>
        <source>COOLANT PUMP 1 FAULT</source>
        <translation>冷却液ポンプ1故障</translation>
    </message>
    <message>
        <source>COOLANT PUMP 2 FAULT</source>
        <translation>冷却液ポンプ2故障</translation>
    </message>
    <message>
        <source>COOLING SYSTEM ALERT</source>
        <translation>冷却系統異常</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 1 LOW</source>
        <translation>ブレーキ圧1低</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 2 LOW</source>
        <translation>ブレーキ圧2低</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE LOW</source>
        <translation>ブレーキ圧低</translation>
    </message>
    <message>
        <source>SEAWATER PUMP OVERCURRENT</source>
        <translation>海水ポンプ過電流</translation>
    </message>
    <message>
        <source>DISCRETE SEAWATER PUMP FAULT</source>
        <translation>独立海水ポンプ故障</translation>
    </message>
    <message>
        <source>ANGLE SENSOR FAULT</source>
        <translation>角度センサー故障</translation>
    </message>
    <message>
        <source>VALVE 1 FAULT</source>
        <translation>バルブ1故障</translation>
    </message>
    <message>
        <source>VALVE 2 FAULT</source>
        <translation>バルブ2故障</translation>
    </message>
    <message>
        <source>VERTICAL ACCEL HIGH</source>
        <translation>垂直加速度高</translation>
    </message>
    <message>
        <source>DISPLAY FAULT</source>
        <translation>ディスプレイ故障</translation>
    </message>
    <message>
        <source>MOTOR FAULT</source>
        <translation>モーター故障</translation>
    </message>
    <message>
        <source>QUELLMARK TRAVEL FAULT</source>
        <translation>Quellmarkストローク故障</translation>
    </message>
    <message>
        <source>QUELLMARK MOTION FAULT</source>
        <translation>Quellmark動作故障</translation>
    </message>
    <message>
        <source>BRAKE TRAVEL FAULT</source>
        <translation>ブレーキストローク故障</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE HIGH</source>
        <translation>DC入力電圧高</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE LOW</source>
        <translation>DC入力電圧低</translation>
    </message>
    <message>
        <source>POWER RELAY</source>
        <translation>電源リレー</translation>
    </message>
    <message>
        <source>SENSOR POWER HIGH</source>
        <translation>センサー電源高</translation>
    </message>
    <message>
        <source>SENSOR POWER LOW</source>
        <translation>センサー電源低</translation>
    </message>
    <message>
        <source>MOTOR UNDERSPEED</source>
        <translation>モーター回転数不足</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP HIGH</source>
        <translation>上部ベアリング温度高</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP HIGH</source>
        <translation>下部ベアリング温度高</translation>
    </message>
    <message>
        <source>IMU FAULT</source>
        <translation>IMU故障</translation>
    </message>
    <message>
        <source>ROLL RATE FAULT</source>
        <translation>ロール角速度故障</translation>
    </message>
    <message>
        <source>YAW RATE FAULT</source>
        <translation>ヨー角速度故障</translation>
    </message>
    <message>
        <source>BRAKE VALVE FAULT</source>
        <translation>ブレーキバルブ故障</translation>
    </message>
    <message>
        <source>VALVE 3 FAULT</source>
        <translation>バルブ3故障</translation>
    </message>
    <message>
        <source>VALVE 4 FAULT</source>
        <translation>バルブ4故障</translation>
    </message>
    <message>
        <source>DRIVE AGE COUNT</source>
        <translation>ドライブ経年カウント</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE FAULT</source>
        <translation>ドライブ電圧故障</translation>
    </message>
    <message>
        <source>DRIVE CANBUS FAULT</source>
        <translation>ドライブCANバス故障</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE FAULT</source>
        <translation>ドライブソフトウェア故障</translation>
    </message>
    <message>
        <source>DRIVE MEMORY FAULT</source>
        <translation>ドライブメモリー故障</translation>
    </message>
    <message>
        <source>DRIVE CONFIGURATION INCORRECT</source>
        <translation>ドライブ設定不正</translation>
    </message>
    <message>
        <source>DRIVE WIRING FAULT</source>
        <translation>ドライブ配線故障</translation>
    </message>
    <message>
        <source>DRIVE MOTOR CONTROL FAULT</source>
        <translation>ドライブモーター制御故障</translation>
    </message>
    <message>
        <source>DRIVE MOTOR FAULT</source>
        <translation>ドライブモーター故障</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE INCOMPATIBLE</source>
        <translation>ドライブハードウェア非互換</translation>
    </message>
    <message>
        <source>DRIVE MOSFET FAULT</source>
        <translation>ドライブMOSFET故障</translation>
    </message>
    <message>
        <source>DRIVE IGBT FAULT</source>
        <translation>ドライブIGBT故障</translation>
    </message>
    <message>
        <source>DRIVE PREOPERATIONAL</source>
        <translation>ドライブ運転前状態</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE FAULT</source>
        <translation>ドライブハードウェア故障</translation>
    </message>
    <message>
        <source>DRIVE FAULT</source>
        <translation>ドライブ故障</translation>
    </message>
    <message>
        <source>AC POWER LOW</source>
        <translation>AC電源低</translation>
    </message>
    <message>
        <source>AC MAINS LOW</source>
        <translation>AC主電源低</translation>
    </message>
    <message>
        <source>DRIVE DSPPF FAULT</source>
        <translation>ドライブDSPPF故障</translation>
    </message>
    <message>
        <source>DRIVE PULSING ERROR</source>
        <translation>ドライブパルスエラー</translation>
    </message>
    <message>
        <source>DRIVE OP CIRCUIT</source>
        <translation>ドライブOP回路</translation>
    </message>
    <message>
        <source>DRIVE SENSORLESS</source>
        <translation>ドライブセンサレス制御</translation>
    </message>
    <message>
        <source>DRIVE TEMPERATURE</source>
        <translation>ドライブ温度</translation>
    </message>
    <message>
        <source>HEATER ON</source>
        <translation>ヒーター作動中</translation>
    </message>
    <message>
        <source>DISPLAY SOFTWARE INCOMPATIBLE</source>
        <translation>ディスプレイソフトウェア非互換</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE INCOMPATIBLE</source>
        <translation>ドライブソフトウェア非互換</translation>
    </message>
    <message>
        <source>DRIVE MODEL INCOMPATIBLE</source>
        <translation>ドライブ型式非互換</translation>
    </message>
    <message>
        <source>IMU SOFTWARE INCOMPATIBLE</source>
        <translation>IMUソフトウェア非互換</translation>
    </message>
    <message>
        <source>CHECK AND REPLACE ZINC ANODE</source>
        <translation>亜鉛アノードの点検・交換</translation>
    </message>
    <message>
        <source>PROP VALVE CURRENT HIGH IN LOCK</source>
        <translation>ロック中比例弁電流高</translation>
    </message>
    <message>
        <source>VACUUM LEAK ALWAYS ENABLED</source>
        <translation>真空漏れ（常時有効）</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE HIGH&lt;br&gt;ALWAYS ENABLED</source>
        <translation>筐体圧力範囲高&lt;br&gt;（常時有効）</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE LOW&lt;br&gt;ALWAYS ENABLED</source>
        <translation>筐体圧力範囲低&lt;br&gt;（常時有効）</translation>
    </message>
    <message>
        <source>ENCODER FAULT</source>
        <translation>エンコーダー故障</translation>
    </message>
    <message>
        <source>GCM TO DRIVE COMM LOST</source>
        <translation>GCM-ドライブ間通信途絶</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID NOT DETECTED</source>
        <translation>ラッチ機構ソレノイド未検出</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT LOW</source>
        <translation>ラッチ機構ソレノイド電流低</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT HIGH</source>
        <translation>ラッチ機構ソレノイド電流高</translation>
    </message>
    <message>
        <source>COVER SENSOR FAULT</source>
        <translation>カバーセンサー故障</translation>
    </message>
    <message>
        <source>ENCODER SIG SIN</source>
        <translation>エンコーダー信号SIN</translation>
    </message>
    <message>
        <source>ENCODER SIG COS</source>
        <translation>エンコーダー信号COS</translation>
    </message>
    <message>
        <source>VACUUM LEAK</source>
        <translation>真空漏れ</translation>
    </message>
    <message>
        <source>MODEL CHANGE DETECTED</source>
        <translation>型式変更を検出</translation>
    </message>
    <message>
        <source>GPS SIGNAL LOST</source>
        <translation>GPS信号途絶</translation>
    </message>
    <message>
        <source>FERROBOX SOFTWARE INCOMPATIBLE</source>
        <translation>Ferroboxソフトウェア非互換</translation>
    </message>
    <message>
        <source>LATCH MECH WARNING</source>
        <translation>ラッチ機構警告</translation>
    </message>
    <message>
        <source>LATCH MECH ALARM</source>
        <translation>ラッチ機構アラーム</translation>
    </message>
    <message>
        <source>VACUUM SENSOR FAULT</source>
        <translation>真空センサー故障</translation>
    </message>
    <message>
        <source>LIGHTING FAULT</source>
        <translation>照明故障</translation>
    </message>
    <message>
        <source>COOLANT TEMP HIGH</source>
        <translation>冷却液温度高</translation>
    </message>
    <message>
        <source>COOLANT TEMPERATURE SENSOR FAULT</source>
        <translation>冷却液温度センサー故障</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP SENSOR</source>
        <translation>下部ベアリング温度センサー</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP SENSOR</source>
        <translation>上部ベアリング温度センサー</translation>
    </message>
    <message>
        <source>POWER RELAY STUCK ON FAULT</source>
        <translation>電源リレーオン固着故障</translation>
    </message>
    <message>
        <source>ENCODER TEMP</source>
        <translation>エンコーダー温度</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE</source>
        <translation>ドライブ電圧</translation>
    </message>
    <message>
        <source>DRIVE CANBUS</source>
        <translation>ドライブCANバス</translation>
    </message>
    <message>
        <source>DRIVE SERVICE REQUIRED</source>
        <translation>ドライブ要整備</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE WARNING</source>
        <translation>ドライブソフトウェア警告</translation>
    </message>
    <message>
        <source>HEATER INNEFFECTIVE</source>
        <translation>ヒーター効果不足</translation>
    </message>
    <message>
        <source>HEATER NOT PRESENT</source>
        <translation>ヒーター未検出</translation>
    </message>
    <message>
        <source>SLOW SPOOL UP</source>
        <translation>スプールアップ遅延</translation>
    </message>
    <message>
        <source>BEARING TEMP SENSORS</source>
        <translation>ベアリング温度センサー</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE LOW</source>
        <translation>大電流DC電圧低</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE HIGH</source>
        <translation>大電流DC電圧高</translation>
    </message>
    <message>
        <source>DRIVE RESET FAULT</source>
        <translation>ドライブリセット故障</translation>
    </message>
    <message>
        <source>RINSE REMINDER</source>
        <translation>洗浄リマインダー</translation>
    </message>
    <message>
        <source>MAINTENANCE REMINDER</source>
        <translation>点検リマインダー</translation>
    </message>
    <message>
        <source>REGISTRATION REMINDER</source>
        <translation>登録リマインダー</translation>
    </message>
    <message>
        <source>NO CONNECTION TO QUELLMARK</source>
        <translation>Quellmark未接続</translation>
    </message>
    <message>
        <source>INCOMPATIBLE GCM</source>
        <translation>GCM非互換</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>故障</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Backspace</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Screen %1</source>
        <translation>画面 %1</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>この画面は近日公開予定です。</translation>
    </message>
</context>
<context>
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Quellmarkジャイロアプリ</translation>
    </message>
</context>
<context>
    <name>RemoteStart</name>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>遠隔始動受信テスト</translation>
    </message>
    <message>
        <source>Power Off Receive Test</source>
        <translation>電源オフ受信テスト</translation>
    </message>
    <message>
        <source>Remote Power Off Timeout Test</source>
        <translation>遠隔電源オフのタイムアウトテスト</translation>
    </message>
    <message>
        <source>Remote Start Power Off Timeout Test</source>
        <translation>遠隔始動後の電源オフのタイムアウトテスト</translation>
    </message>
</context>
<context>
    <name>RemoteStartState</name>
    <message>
        <source>Waiting for Stabilize available...</source>
        <translation>減揺が使用可能になるまで待機中...</translation>
    </message>
</context>
<context>
    <name>RemoteStartTest</name>
    <message>
        <source>Remote Start Interface Test Tool</source>
        <translation>遠隔始動インタフェーステスト</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Remote Start Off Timeout Inhibit Test</source>
        <translation>遠隔始動オフのタイムアウト抑止テスト</translation>
    </message>
    <message>
        <source>Press Next to continue...</source>
        <translation>「次へ」を押して続行...</translation>
    </message>
    <message>
        <source>Press &apos;Next&apos; to continue...</source>
        <translation>「次へ」を押して続行...</translation>
    </message>
    <message>
        <source>Turn Quellmark ON using the Quellmark
Power Request Remote Start command.</source>
        <translation>Quellmarkの「Power Request Remote Start」
コマンドでQuellmarkをオンにしてください。</translation>
    </message>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>遠隔始動受信テスト</translation>
    </message>
    <message>
        <source>Remote Start message incorrect format
Press retry to test again</source>
        <translation>遠隔始動メッセージの形式が不正です
「再試行」を押して再テストしてください</translation>
    </message>
    <message>
        <source>Turn the Quellmark off using the Quellmark
Power Request OFF command</source>
        <translation>Quellmarkの「Power Request OFF」
コマンドでQuellmarkをオフにしてください</translation>
    </message>
    <message>
        <source>Please turn Quellmark ON using the
Quellmark Remote Start command</source>
        <translation>Quellmarkの「Remote Start」コマンドで
Quellmarkをオンにしてください</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Power Off
Expected between 1.5 Hours &amp; 2.5 Hours</source>
        <translation>遠隔始動後の電源オフを待機中
1.5～2.5時間後の予定</translation>
    </message>
    <message>
        <source>Waiting for Remote Power Off within Timeout</source>
        <translation>タイムアウト内の遠隔電源オフを待機中</translation>
    </message>
    <message>
        <source>Turn the Quellmark ON using the
Quellmark Remote Start request</source>
        <translation>Quellmarkの「Remote Start」要求で
Quellmarkをオンにしてください</translation>
    </message>
    <message>
        <source>Press the &apos;Stabilize&apos; button on
this screen to turn ON stabilization</source>
        <translation>この画面の「減揺」ボタンを押して
減揺をオンにしてください</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Inhibit Timeout...
(No Power Off Expected for 2.5 hours)</source>
        <translation>遠隔始動の抑止タイムアウトを待機中...
（2.5時間は電源オフしない予定）</translation>
    </message>
    <message>
        <source>Overall Test Results</source>
        <translation>総合テスト結果</translation>
    </message>
    <message>
        <source>Press retry to test again</source>
        <translation>「再試行」を押して再テスト</translation>
    </message>
    <message>
        <source>TEST PASSED!</source>
        <translation>テスト合格！</translation>
    </message>
    <message>
        <source>TEST FAILED!</source>
        <translation>テスト不合格！</translation>
    </message>
    <message>
        <source>TEST FAILED</source>
        <translation>テスト不合格</translation>
    </message>
</context>
<context>
    <name>ScreenAlarmsV2</name>
    <message>
        <source> Reminder</source>
        <translation> リマインダー</translation>
    </message>
    <message>
        <source> Notice</source>
        <translation> お知らせ</translation>
    </message>
    <message>
        <source> Warning</source>
        <translation> 警告</translation>
    </message>
    <message>
        <source> Alarm</source>
        <translation> アラーム</translation>
    </message>
    <message>
        <source>Code: </source>
        <translation>コード: </translation>
    </message>
    <message>
        <source>Run Hours: </source>
        <translation>運転時間: </translation>
    </message>
    <message>
        <source>Service Code: </source>
        <translation>サービスコード: </translation>
    </message>
    <message>
        <source>No Alarm History</source>
        <translation>アラーム履歴なし</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>アラーム履歴</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Alarm History?</source>
        <translation>アラーム履歴を消去してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>ロール角</translation>
    </message>
</context>
<context>
    <name>ScreenInfo</name>
    <message>
        <source>MODEL: </source>
        <translation>型式: </translation>
    </message>
    <message>
        <source>SERIAL: </source>
        <translation>製造番号: </translation>
    </message>
    <message>
        <source>GCM: </source>
        <translation>GCM: </translation>
    </message>
    <message>
        <source>DISPLAY: </source>
        <translation>表示器: </translation>
    </message>
    <message>
        <source>APP CRC: </source>
        <translation>アプリCRC: </translation>
    </message>
    <message>
        <source>CALIB CRC: </source>
        <translation>校正CRC: </translation>
    </message>
    <message>
        <source>SEA HOURS: </source>
        <translation>航行時間: </translation>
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
        <translation>3～4G: </translation>
    </message>
    <message>
        <source>4 TO 5G: </source>
        <translation>4～5G: </translation>
    </message>
    <message>
        <source>5 TO 6G: </source>
        <translation>5～6G: </translation>
    </message>
    <message>
        <source>6 TO 7G: </source>
        <translation>6～7G: </translation>
    </message>
    <message>
        <source>RUN HOURS: </source>
        <translation>運転時間: </translation>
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
        <translation>ドライブ: </translation>
    </message>
</context>
<context>
    <name>ScreenLithiumBattery</name>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>バッテリー監視設定</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries.</source>
        <translation>リチウムバッテリーでの運転には
充電状態（SoC）信号が必要です。</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>測定値:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation>バッテリー充電状態の新しいNMEA信号を検出しました</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>Quellmarkに給電しているバッテリーの信号を選択してください</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation>遮断しきい値</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code ???</source>
        <translation>バッテリー残量低 - コード ???</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>バッテリー残量低下。Quellmarkの運転継続には充電が必要です</translation>
    </message>
    <message>
        <source>BATTERY Soc SIGNAL LOST - Code ???</source>
        <translation>バッテリーSoC信号途絶 - コード ???</translation>
    </message>
    <message>
        <source>NMEA State of Charge (SoC) signal lost. Select new Soc Signal to avoid voltage based cut-off.</source>
        <translation>NMEAの充電状態（SoC）信号が途絶えました。
電圧による遮断を避けるため、新しいSoC信号を選択してください。</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>リチウムバッテリーでは、SoC監視なしで運転を続けることはお勧めしません。</translation>
    </message>
</context>
<context>
    <name>ScreenServicesAdvancedV2</name>
    <message>
        <source>Remote start test</source>
        <translation>遠隔始動テスト</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The remote start test switches the gyro off and restarts the display&apos;s NMEA 2000 node. Open the test?</source>
        <translation>遠隔始動テストはジャイロをオフにし、
ディスプレイのNMEA&#xa0;2000ノードを再起動します。
テストを開きますか？</translation>
    </message>
</context>
<context>
    <name>ScreenServicesHidden</name>
    <message>
        <source>Rebooting...</source>
        <translation>再起動中...</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Press &apos;Confirm&apos; to submit</source>
        <translation>「確認」を押して適用</translation>
    </message>
    <message>
        <source>IP Settings</source>
        <translation>IP設定</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCPサーバー</translation>
    </message>
    <message>
        <source>Dynamic Address</source>
        <translation>動的アドレス</translation>
    </message>
    <message>
        <source>Static Address</source>
        <translation>固定アドレス</translation>
    </message>
    <message>
        <source>Static IP Address</source>
        <translation>固定IPアドレス</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Quellmark ID</source>
        <translation>Quellmark ID</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>This Quellmark will automatically assign an
IP address to other Quellmarks, MFDs and
glass helms.</source>
        <translation>このQuellmarkは、他のQuellmark、MFD、
グラスヘルムにIPアドレスを
自動で割り当てます。</translation>
    </message>
    <message>
        <source>This Quellmark will obtain its IP address
from an external DHCP server</source>
        <translation>このQuellmarkは外部のDHCPサーバーから
IPアドレスを取得します</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>無効なIPアドレス</translation>
    </message>
    <message>
        <source>Please enter a valid IP address in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>IPアドレスをxxx.xxx.xxx.xxxの
形式で正しく入力してください。
例:</translation>
    </message>
    <message>
        <source>Invalid Subnet Mask</source>
        <translation>無効なサブネットマスク</translation>
    </message>
    <message>
        <source>Please enter a valid Subnet Mask in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>サブネットマスクをxxx.xxx.xxx.xxxの
形式で正しく入力してください。
例:</translation>
    </message>
    <message>
        <source>The static address could not be saved.</source>
        <translation>固定アドレスを
保存できませんでした。</translation>
    </message>
    <message>
        <source>The network settings could not be written. Nothing was changed.</source>
        <translation>ネットワーク設定を
書き込めませんでした。
何も変更されていません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Settings: %1</source>
        <translation>IP設定: %1</translation>
    </message>
</context>
<context>
    <name>ScreenServicesMainV2</name>
    <message>
        <source>%1 Run Hours</source>
        <translation>%1運転時間</translation>
    </message>
</context>
<context>
    <name>ScreenSettingsV2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>1000時間点検のリマインダーをリセットしますか？</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Controller Brightness</source>
        <translation>ディスプレイ輝度</translation>
    </message>
    <message>
        <source>Turn display off after</source>
        <translation>自動消灯までの時間</translation>
    </message>
    <message>
        <source>Quellmark Brightness</source>
        <translation>Quellmark輝度</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15分</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60分</translation>
    </message>
    <message>
        <source>The network settings could not be changed.</source>
        <translation>ネットワーク設定を変更できませんでした。</translation>
    </message>
    <message>
        <source>Angle Calibration Complete</source>
        <translation>角度校正完了</translation>
    </message>
    <message>
        <source>Brake Override</source>
        <translation>ブレーキオーバーライド</translation>
    </message>
    <message>
        <source>Engage Latch</source>
        <translation>ラッチ係合</translation>
    </message>
    <message>
        <source>Glycol Override</source>
        <translation>グリコールオーバーライド</translation>
    </message>
    <message>
        <source>Seawater Override</source>
        <translation>海水オーバーライド</translation>
    </message>
    <message>
        <source>Reset Latch Incursion Counts</source>
        <translation>ラッチ侵入回数リセット</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Request Data Logging</source>
        <translation>データログ記録を要求</translation>
    </message>
    <message>
        <source>Data Log Created</source>
        <translation>データログ作成完了</translation>
    </message>
    <message>
        <source>Data Logging in Progress</source>
        <translation>データログ記録中</translation>
    </message>
    <message>
        <source>Data Logging Failed</source>
        <translation>データログ記録失敗</translation>
    </message>
    <message>
        <source>MOTOR SPEED:</source>
        <translation>モーター回転数:</translation>
    </message>
    <message>
        <source>GYRO ANGLE:</source>
        <translation>ジャイロ角度:</translation>
    </message>
    <message>
        <source>CURRENT:</source>
        <translation>電流:</translation>
    </message>
    <message>
        <source>DRIVE:</source>
        <translation>ドライブ:</translation>
    </message>
    <message>
        <source>ENCODER:</source>
        <translation>エンコーダー:</translation>
    </message>
    <message>
        <source>COOLANT:</source>
        <translation>冷却液:</translation>
    </message>
    <message>
        <source>ENCLOSURE:</source>
        <translation>筐体:</translation>
    </message>
    <message>
        <source>BATTERY:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Next Service Reminder:</source>
        <translation>次回点検リマインダー:</translation>
    </message>
    <message>
        <source>Reset Service Reminder:</source>
        <translation>点検リマインダーをリセット:</translation>
    </message>
    <message>
        <source>DRIVE CURRENT IN:</source>
        <translation>ドライブ入力電流:</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE IN:</source>
        <translation>ドライブ入力電圧:</translation>
    </message>
    <message>
        <source>DRIVE AC CURRENT IN:</source>
        <translation>ドライブAC入力電流:</translation>
    </message>
    <message>
        <source>DRIVE AC VOLTAGE IN:</source>
        <translation>ドライブAC入力電圧:</translation>
    </message>
</context>
</TS>
