<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Quellmark 陀螺仪应用</translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>Screen %1</source>
        <translation>屏幕 %1</translation>
    </message>
    <message>
        <source>This screen is coming soon.</source>
        <translation>此屏幕即将推出。</translation>
    </message>
</context>
<context>
    <name>PlaceholderBatteryDialogs</name>
    <message>
        <source>Battery low</source>
        <translation>电池电量低</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>电池状态</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>横摇角</translation>
    </message>
</context>
<context>
    <name>BatteryMonitorConfig</name>
    <message>
        <source>N/A</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>确定要重置 1000 运行小时保养提醒吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ScreenSettingsV2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your 1000 Run Hour Service Reminder?</source>
        <translation>确定要重置 1000 运行小时保养提醒吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AlarmPopout</name>
    <message>
        <source>Alarm</source>
        <translation>警报</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>RESET ALARM</source>
        <translation>重置警报</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Reset Service Reminder</source>
        <translation>重置保养提醒</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>CODE: </source>
        <translation>代码：</translation>
    </message>
    <message>
        <source>SERVICE INFO: </source>
        <translation>服务信息：</translation>
    </message>
</context>
<context>
    <name>ScreenAlarmsV2</name>
    <message>
        <source> Reminder</source>
        <translation> 提醒</translation>
    </message>
    <message>
        <source> Notice</source>
        <translation> 通知</translation>
    </message>
    <message>
        <source> Warning</source>
        <translation> 警告</translation>
    </message>
    <message>
        <source> Alarm</source>
        <translation> 警报</translation>
    </message>
    <message>
        <source>Code: </source>
        <translation>代码：</translation>
    </message>
    <message>
        <source>Run Hours: </source>
        <translation>运行小时数：</translation>
    </message>
    <message>
        <source>Service Code: </source>
        <translation>服务代码：</translation>
    </message>
    <message>
        <source>No Alarm History</source>
        <translation>无警报历史</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>警报历史</translation>
    </message>
    <message>
        <source>Are you sure you want to clear Alarm History?</source>
        <translation>确定要清除警报历史吗？</translation>
    </message>
</context>
</TS>
