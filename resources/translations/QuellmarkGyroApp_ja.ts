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
    <message>
        <source>Angle Calibration Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brake Override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engage Latch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glycol Override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seawater Override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Latch Incursion Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Data Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Log Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Logging in Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Logging Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOTOR SPEED:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GYRO ANGLE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURRENT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENCODER:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOLANT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENCLOSURE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATTERY:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Service Reminder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Service Reminder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE CURRENT IN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE IN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE AC CURRENT IN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRIVE AC VOLTAGE IN:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenServicesAdvancedV2</name>
    <message>
        <source>Remote start test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote start test switches the gyro off and restarts the display&apos;s NMEA 2000 node. Open the test?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenServicesHidden</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &apos;Confirm&apos; to submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellmark ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Quellmark will automatically assign an
IP address to other Quellmarks, MFDs and
glass helms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Quellmark will obtain its IP address
from an external DHCP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid IP address in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid Subnet Mask in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The static address could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings could not be written. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenServicesMainV2</name>
    <message>
        <source>%1 Run Hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
