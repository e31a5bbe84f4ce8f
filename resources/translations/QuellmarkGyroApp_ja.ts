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
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
