<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Quellmark ジャイロ アプリ</translation>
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
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>ロール角</translation>
    </message>
</context>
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
