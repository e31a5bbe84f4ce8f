<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BatteryMonitorConfig</name>
    <message>
        <source>N/A</source>
        <translation>不明</translation>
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
        <translation>1000運転時間のサービスリマインダーをリセットしてもよろしいですか？</translation>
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
    <name>PlaceholderBatteryDialogs</name>
    <message>
        <source>Battery low</source>
        <translation>バッテリー残量低下</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>バッテリーの状態</translation>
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
        <translation>Quellmark ジャイロ アプリ</translation>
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
        <translation>ロール角</translation>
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
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>1000運転時間のサービスリマインダーをリセットしてもよろしいですか？</translation>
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
        <translation>アラームをリセット</translation>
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
        <translation>サービスリマインダーをリセット</translation>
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
</TS>
