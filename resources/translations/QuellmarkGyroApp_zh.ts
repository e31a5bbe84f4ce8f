<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>警报复位</translation>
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
        <translation>代码: </translation>
    </message>
    <message>
        <source>SERVICE INFO: </source>
        <translation>维修信息: </translation>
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
        <translation>切断阈值</translation>
    </message>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>电池监测设置</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries</source>
        <translation>使用锂电池运行 Quellmark 时，需要荷电状态（SoC）信号</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>测量值:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Battery SOC from 0x%1</source>
        <translation>来自 0x%1 的电池 SoC</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Use voltage monitoring</source>
        <translation>使用电压监测</translation>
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
        <translation>电池电量低 - 代码 %1</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>电池电量低。请为电池充电，以便继续运行 Quellmark</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>复位</translation>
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
        <translation>检测到新的电池荷电状态 NMEA 信号</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>请选择为 Quellmark 供电的电池信号</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>警报</translation>
    </message>
    <message>
        <source>BATTERY SoC SIGNAL LOST - From source 0x%1</source>
        <translation>电池 SoC 信号丢失 - 来源 0x%1</translation>
    </message>
    <message>
        <source>NMEA State of charge (SoC) signal lost. Select new SoC signal to avoid voltage based cut-off.</source>
        <translation>NMEA 荷电状态（SoC）信号丢失。请选择新的 SoC 信号，
以免系统改为按电压切断电源。</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>对于锂电池，不建议在没有 SoC 监测的情况下继续运行。</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>复位</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Are you sure you would like to apply this change?</source>
        <translation>确定要应用此更改吗？</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
    <name>ErrorInfoText</name>
    <message>
        <source>If problem persists, please contact a Quellmark dealer.</source>
        <translation>如果问题仍然存在，请联系 Quellmark 经销商。</translation>
    </message>
    <message>
        <source>Please contact Quellmark dealer immediately. Continued operation may result in damage to equipment or injury.</source>
        <translation>请立即联系 Quellmark 经销商。继续运行可能导致设备损坏或人身伤害。</translation>
    </message>
    <message>
        <source>For Questions, please contact a Quellmark dealer.</source>
        <translation>如有疑问，请联系 Quellmark 经销商。</translation>
    </message>
    <message>
        <source>Latch Service Required. Please contact a Quellmark authorized dealer.</source>
        <translation>锁止机构需要检修。请联系 Quellmark 授权经销商。</translation>
    </message>
    <message>
        <source>Quellmark display could not connect to the Quellmark controller.&lt;br&gt; If problem persists, please contact a Quellmark dealer.</source>
        <translation>Quellmark 显示屏无法连接到 Quellmark 控制器。&lt;br&gt; 如果问题仍然存在，请联系 Quellmark 经销商。</translation>
    </message>
    <message>
        <source>Software versions are incompatible please contact a Quellmark dealer.</source>
        <translation>软件版本不兼容，请联系 Quellmark 经销商。</translation>
    </message>
    <message>
        <source>• Check that seawater pump is running. Check power to pump and fuse or circuit breaker.&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• 检查海水泵是否运转。检查水泵电源以及保险丝或断路器&lt;br&gt;• 检查换热器是否有海水供应（海水滤器无堵塞）&lt;br&gt;• 检查乙二醇泵是否运转，并检查乙二醇液位&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check Seawater flow&lt;br&gt;• If the pump is not running, check the fuse on the Quellmark and wiring to pump&lt;br&gt;</source>
        <translation>• 通过声音或触摸判断海水泵是否运转&lt;br&gt;• 如果水泵运转但有噪音，请检查海水流量&lt;br&gt;• 如果水泵未运转，请检查 Quellmark 上的保险丝及水泵接线&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• 通过声音或触摸判断乙二醇泵是否运转&lt;br&gt; • 如果乙二醇泵运转但有噪音，请检查乙二醇液位&lt;br&gt; • 如果乙二醇泵未运转，请检查该泵的接线插头&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the glycol pump is running&lt;br&gt; • If the pump is running but is noisy, check glycol level&lt;br&gt; • If the pump is not running, check wiring connector at pump&lt;br&gt; </source>
        <translation>• 通过声音或触摸判断乙二醇泵是否运转&lt;br&gt; • 如果乙二醇泵运转但有噪音，请检查乙二醇液位&lt;br&gt; • 如果乙二醇泵未运转，请检查该泵的接线插头&lt;br&gt; </translation>
    </message>
    <message>
        <source>• Determine by sound or touch if the Seawater pump is running&lt;br&gt;• If the pump is running but is noisy, check glycol level&lt;br&gt;• If the pump is not running, check wiring connector at pump&lt;br&gt;</source>
        <translation>• 通过声音或触摸判断海水泵是否运转&lt;br&gt;• 如果水泵运转但有噪音，请检查乙二醇液位&lt;br&gt;• 如果水泵未运转，请检查水泵处的接线插头&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Is seawater pump running? If not, check AC power to pump&lt;br&gt;• Check that seawater is supplied to heat exchanger (sea strainer clear)&lt;br&gt;• Check that glycol pump is running and check glycol level&lt;br&gt;</source>
        <translation>• 海水泵是否运转？如未运转，请检查水泵的交流电源&lt;br&gt;• 检查换热器是否有海水供应（海水滤器无堵塞）&lt;br&gt;• 检查乙二醇泵是否运转，并检查乙二醇液位&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect AC Power to Quellmark.&lt;br&gt;Message will automatically clear.&lt;br&gt;</source>
        <translation>请将交流电源连接到 Quellmark。&lt;br&gt;此消息将自动清除。&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s AC breaker to the Quellmark is on&lt;br&gt;• Check for AC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• 确认船上 Quellmark 的交流断路器已合上&lt;br&gt;• 检查电机驱动箱处是否有交流电源&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Cycle DC logic power to Quellmark&lt;br&gt;</source>
        <translation>• 断开并重新接通 Quellmark 直流逻辑电源&lt;br&gt;</translation>
    </message>
    <message>
        <source>Quellmark temperature low. Quellmark will automatically start and this message will clear when warm up is complete&lt;br&gt;</source>
        <translation>Quellmark 温度低。预热完成后 Quellmark 将自动启动，此消息随即清除&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check and replace Zinc Anode on Quellmark heat exchanger&lt;br&gt;</source>
        <translation>• 检查并更换 Quellmark 换热器上的锌阳极&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Check NMEA2000 connection is properly installed and GPS Antenna is clear of obstructions&lt;br&gt;</source>
        <translation>• 检查 NMEA 2000 连接是否正确安装，GPS 天线周围是否无遮挡&lt;br&gt;</translation>
    </message>
    <message>
        <source>The speed change during spool up of the flywheel is less than 10rpm in 1 min for 2 consecutive minutes&lt;br&gt;</source>
        <translation>飞轮升速期间，转速变化连续 2 分钟低于每分钟 10rpm&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please Connect High Current DC Power to Quellmark&lt;br&gt;</source>
        <translation>请将大电流直流电源连接到 Quellmark&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Verify boat&apos;s High Current DC breaker to the Quellmark is on&lt;br&gt;• Check for DC power at Motor Drive Box&lt;br&gt;</source>
        <translation>• 确认船上 Quellmark 的大电流直流断路器已合上&lt;br&gt;• 检查电机驱动箱处是否有直流电源&lt;br&gt;</translation>
    </message>
    <message>
        <source>• Routinely rinse Quellmark of saltwater with mild soap and fresh water to maintain cosmetic condition</source>
        <translation>• 定期用中性清洁剂和淡水冲洗 Quellmark 上的海盐，以保持外观</translation>
    </message>
    <message>
        <source>• Please contact a Quellmark dealer to perform the recommended Maintenance Task</source>
        <translation>• 请联系 Quellmark 经销商执行建议的保养项目</translation>
    </message>
    <message>
        <source>• Register your Quellmark to activate warranty</source>
        <translation>• 请注册您的 Quellmark 以激活保修</translation>
    </message>
    <message>
        <source>Perform Angle Sensor Calibration according to TPN-417.&lt;br&gt;Confirm after procedure is complete.</source>
        <translation>请按照 TPN-417 校准角度传感器。&lt;br&gt;完成后请确认。</translation>
    </message>
    <message>
        <source>ANGLE SENSOR CALIBRATION REQUIRED</source>
        <translation>角度传感器需校准</translation>
    </message>
    <message>
        <source>DRIVE 5V FAULT</source>
        <translation>驱动器 5V 故障</translation>
    </message>
    <message>
        <source>DRIVE 12V FAULT</source>
        <translation>驱动器 12V 故障</translation>
    </message>
    <message>
        <source>DRIVE TEMP HIGH</source>
        <translation>驱动器温度高</translation>
    </message>
    <message>
        <source>SEAWATER PUMP FAULT</source>
        <translation>海水泵故障</translation>
    </message>
    <message>
        <source>COOLANT PUMP 1 FAULT</source>
        <translation>冷却液泵 1 故障</translation>
    </message>
    <message>
        <source>COOLANT PUMP 2 FAULT</source>
        <translation>冷却液泵 2 故障</translation>
    </message>
    <message>
        <source>COOLING SYSTEM ALERT</source>
        <translation>冷却系统异常</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 1 LOW</source>
        <translation>制动压力 1 低</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE 2 LOW</source>
        <translation>制动压力 2 低</translation>
    </message>
    <message>
        <source>BRAKE PRESSURE LOW</source>
        <translation>制动压力低</translation>
    </message>
    <message>
        <source>SEAWATER PUMP OVERCURRENT</source>
        <translation>海水泵过流</translation>
    </message>
    <message>
        <source>DISCRETE SEAWATER PUMP FAULT</source>
        <translation>独立海水泵故障</translation>
    </message>
    <message>
        <source>ANGLE SENSOR FAULT</source>
        <translation>角度传感器故障</translation>
    </message>
    <message>
        <source>VALVE 1 FAULT</source>
        <translation>阀 1 故障</translation>
    </message>
    <message>
        <source>VALVE 2 FAULT</source>
        <translation>阀 2 故障</translation>
    </message>
    <message>
        <source>VERTICAL ACCEL HIGH</source>
        <translation>垂直加速度高</translation>
    </message>
    <message>
        <source>DISPLAY FAULT</source>
        <translation>显示屏故障</translation>
    </message>
    <message>
        <source>MOTOR FAULT</source>
        <translation>电机故障</translation>
    </message>
    <message>
        <source>QUELLMARK TRAVEL FAULT</source>
        <translation>Quellmark 行程故障</translation>
    </message>
    <message>
        <source>QUELLMARK MOTION FAULT</source>
        <translation>Quellmark 运动故障</translation>
    </message>
    <message>
        <source>BRAKE TRAVEL FAULT</source>
        <translation>制动行程故障</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE HIGH</source>
        <translation>直流输入电压高</translation>
    </message>
    <message>
        <source>DC INPUT VOLTAGE LOW</source>
        <translation>直流输入电压低</translation>
    </message>
    <message>
        <source>POWER RELAY</source>
        <translation>电源继电器</translation>
    </message>
    <message>
        <source>SENSOR POWER HIGH</source>
        <translation>传感器电源高</translation>
    </message>
    <message>
        <source>SENSOR POWER LOW</source>
        <translation>传感器电源低</translation>
    </message>
    <message>
        <source>MOTOR UNDERSPEED</source>
        <translation>电机转速不足</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP HIGH</source>
        <translation>上轴承温度高</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP HIGH</source>
        <translation>下轴承温度高</translation>
    </message>
    <message>
        <source>IMU FAULT</source>
        <translation>IMU 故障</translation>
    </message>
    <message>
        <source>ROLL RATE FAULT</source>
        <translation>横摇角速度故障</translation>
    </message>
    <message>
        <source>YAW RATE FAULT</source>
        <translation>艏摇角速度故障</translation>
    </message>
    <message>
        <source>BRAKE VALVE FAULT</source>
        <translation>制动阀故障</translation>
    </message>
    <message>
        <source>VALVE 3 FAULT</source>
        <translation>阀 3 故障</translation>
    </message>
    <message>
        <source>VALVE 4 FAULT</source>
        <translation>阀 4 故障</translation>
    </message>
    <message>
        <source>DRIVE AGE COUNT</source>
        <translation>驱动器寿命计数</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE FAULT</source>
        <translation>驱动器电压故障</translation>
    </message>
    <message>
        <source>DRIVE CANBUS FAULT</source>
        <translation>驱动器 CAN 总线故障</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE FAULT</source>
        <translation>驱动器软件故障</translation>
    </message>
    <message>
        <source>DRIVE MEMORY FAULT</source>
        <translation>驱动器存储器故障</translation>
    </message>
    <message>
        <source>DRIVE CONFIGURATION INCORRECT</source>
        <translation>驱动器配置错误</translation>
    </message>
    <message>
        <source>DRIVE WIRING FAULT</source>
        <translation>驱动器接线故障</translation>
    </message>
    <message>
        <source>DRIVE MOTOR CONTROL FAULT</source>
        <translation>驱动器电机控制故障</translation>
    </message>
    <message>
        <source>DRIVE MOTOR FAULT</source>
        <translation>驱动器电机故障</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE INCOMPATIBLE</source>
        <translation>驱动器硬件不兼容</translation>
    </message>
    <message>
        <source>DRIVE MOSFET FAULT</source>
        <translation>驱动器 MOSFET 故障</translation>
    </message>
    <message>
        <source>DRIVE IGBT FAULT</source>
        <translation>驱动器 IGBT 故障</translation>
    </message>
    <message>
        <source>DRIVE PREOPERATIONAL</source>
        <translation>驱动器预运行状态</translation>
    </message>
    <message>
        <source>DRIVE HARDWARE FAULT</source>
        <translation>驱动器硬件故障</translation>
    </message>
    <message>
        <source>DRIVE FAULT</source>
        <translation>驱动器故障</translation>
    </message>
    <message>
        <source>AC POWER LOW</source>
        <translation>交流电源低</translation>
    </message>
    <message>
        <source>AC MAINS LOW</source>
        <translation>交流主电源低</translation>
    </message>
    <message>
        <source>DRIVE DSPPF FAULT</source>
        <translation>驱动器 DSPPF 故障</translation>
    </message>
    <message>
        <source>DRIVE PULSING ERROR</source>
        <translation>驱动器脉冲错误</translation>
    </message>
    <message>
        <source>DRIVE OP CIRCUIT</source>
        <translation>驱动器 OP 电路</translation>
    </message>
    <message>
        <source>DRIVE SENSORLESS</source>
        <translation>驱动器无传感器控制</translation>
    </message>
    <message>
        <source>DRIVE TEMPERATURE</source>
        <translation>驱动器温度</translation>
    </message>
    <message>
        <source>HEATER ON</source>
        <translation>加热器开启</translation>
    </message>
    <message>
        <source>DISPLAY SOFTWARE INCOMPATIBLE</source>
        <translation>显示屏软件不兼容</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE INCOMPATIBLE</source>
        <translation>驱动器软件不兼容</translation>
    </message>
    <message>
        <source>DRIVE MODEL INCOMPATIBLE</source>
        <translation>驱动器型号不兼容</translation>
    </message>
    <message>
        <source>IMU SOFTWARE INCOMPATIBLE</source>
        <translation>IMU 软件不兼容</translation>
    </message>
    <message>
        <source>CHECK AND REPLACE ZINC ANODE</source>
        <translation>检查并更换锌阳极</translation>
    </message>
    <message>
        <source>PROP VALVE CURRENT HIGH IN LOCK</source>
        <translation>锁定时比例阀电流高</translation>
    </message>
    <message>
        <source>VACUUM LEAK ALWAYS ENABLED</source>
        <translation>真空泄漏（始终启用）</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE HIGH&lt;br&gt;ALWAYS ENABLED</source>
        <translation>壳体压力范围高&lt;br&gt;（始终启用）</translation>
    </message>
    <message>
        <source>ENCLOSURE PRESSURE RANGE LOW&lt;br&gt;ALWAYS ENABLED</source>
        <translation>壳体压力范围低&lt;br&gt;（始终启用）</translation>
    </message>
    <message>
        <source>ENCODER FAULT</source>
        <translation>编码器故障</translation>
    </message>
    <message>
        <source>GCM TO DRIVE COMM LOST</source>
        <translation>GCM 与驱动器通信中断</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID NOT DETECTED</source>
        <translation>未检测到锁止机构电磁铁</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT LOW</source>
        <translation>锁止机构电磁铁电流低</translation>
    </message>
    <message>
        <source>LATCH MECH SOLENOID CURRENT HIGH</source>
        <translation>锁止机构电磁铁电流高</translation>
    </message>
    <message>
        <source>COVER SENSOR FAULT</source>
        <translation>盖板传感器故障</translation>
    </message>
    <message>
        <source>ENCODER SIG SIN</source>
        <translation>编码器 SIN 信号</translation>
    </message>
    <message>
        <source>ENCODER SIG COS</source>
        <translation>编码器 COS 信号</translation>
    </message>
    <message>
        <source>VACUUM LEAK</source>
        <translation>真空泄漏</translation>
    </message>
    <message>
        <source>MODEL CHANGE DETECTED</source>
        <translation>检测到型号变更</translation>
    </message>
    <message>
        <source>GPS SIGNAL LOST</source>
        <translation>GPS 信号丢失</translation>
    </message>
    <message>
        <source>FERROBOX SOFTWARE INCOMPATIBLE</source>
        <translation>Ferrobox 软件不兼容</translation>
    </message>
    <message>
        <source>LATCH MECH WARNING</source>
        <translation>锁止机构警告</translation>
    </message>
    <message>
        <source>LATCH MECH ALARM</source>
        <translation>锁止机构警报</translation>
    </message>
    <message>
        <source>VACUUM SENSOR FAULT</source>
        <translation>真空传感器故障</translation>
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
        <translation>冷却液温度传感器故障</translation>
    </message>
    <message>
        <source>LOWER BEARING TEMP SENSOR</source>
        <translation>下轴承温度传感器</translation>
    </message>
    <message>
        <source>UPPER BEARING TEMP SENSOR</source>
        <translation>上轴承温度传感器</translation>
    </message>
    <message>
        <source>POWER RELAY STUCK ON FAULT</source>
        <translation>电源继电器粘连故障</translation>
    </message>
    <message>
        <source>ENCODER TEMP</source>
        <translation>编码器温度</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE</source>
        <translation>驱动器电压</translation>
    </message>
    <message>
        <source>DRIVE CANBUS</source>
        <translation>驱动器 CAN 总线</translation>
    </message>
    <message>
        <source>DRIVE SERVICE REQUIRED</source>
        <translation>驱动器需检修</translation>
    </message>
    <message>
        <source>DRIVE SOFTWARE WARNING</source>
        <translation>驱动器软件警告</translation>
    </message>
    <message>
        <source>HEATER INNEFFECTIVE</source>
        <translation>加热器效果不足</translation>
    </message>
    <message>
        <source>HEATER NOT PRESENT</source>
        <translation>未检测到加热器</translation>
    </message>
    <message>
        <source>SLOW SPOOL UP</source>
        <translation>飞轮升速缓慢</translation>
    </message>
    <message>
        <source>BEARING TEMP SENSORS</source>
        <translation>轴承温度传感器</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE LOW</source>
        <translation>大电流直流电压低</translation>
    </message>
    <message>
        <source>HIGH CURRENT DC VOLTAGE HIGH</source>
        <translation>大电流直流电压高</translation>
    </message>
    <message>
        <source>DRIVE RESET FAULT</source>
        <translation>驱动器复位故障</translation>
    </message>
    <message>
        <source>RINSE REMINDER</source>
        <translation>冲洗提醒</translation>
    </message>
    <message>
        <source>MAINTENANCE REMINDER</source>
        <translation>保养提醒</translation>
    </message>
    <message>
        <source>REGISTRATION REMINDER</source>
        <translation>注册提醒</translation>
    </message>
    <message>
        <source>NO CONNECTION TO QUELLMARK</source>
        <translation>未连接到 Quellmark</translation>
    </message>
    <message>
        <source>INCOMPATIBLE GCM</source>
        <translation>GCM 不兼容</translation>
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
        <translation>退格</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>完成</translation>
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
    <name>Quellmark Gyro App</name>
    <message>
        <source>Quellmark Gyro App</source>
        <translation>Quellmark 陀螺稳定器应用</translation>
    </message>
</context>
<context>
    <name>RemoteStart</name>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>远程启动接收测试</translation>
    </message>
    <message>
        <source>Power Off Receive Test</source>
        <translation>关机接收测试</translation>
    </message>
    <message>
        <source>Remote Power Off Timeout Test</source>
        <translation>远程关机超时测试</translation>
    </message>
    <message>
        <source>Remote Start Power Off Timeout Test</source>
        <translation>远程启动后关机超时测试</translation>
    </message>
</context>
<context>
    <name>RemoteStartState</name>
    <message>
        <source>Waiting for Stabilize available...</source>
        <translation>正在等待减摇可用...</translation>
    </message>
</context>
<context>
    <name>RemoteStartTest</name>
    <message>
        <source>Remote Start Interface Test Tool</source>
        <translation>远程启动接口测试工具</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Remote Start Off Timeout Inhibit Test</source>
        <translation>远程启动关机超时抑制测试</translation>
    </message>
    <message>
        <source>Press Next to continue...</source>
        <translation>按“下一步”继续...</translation>
    </message>
    <message>
        <source>Press &apos;Next&apos; to continue...</source>
        <translation>按“下一步”继续...</translation>
    </message>
    <message>
        <source>Turn Quellmark ON using the Quellmark
Power Request Remote Start command.</source>
        <translation>请使用 Quellmark 的“Power Request Remote Start”
命令开启 Quellmark。</translation>
    </message>
    <message>
        <source>Remote Start Receive Test</source>
        <translation>远程启动接收测试</translation>
    </message>
    <message>
        <source>Remote Start message incorrect format
Press retry to test again</source>
        <translation>远程启动消息格式错误
按“重试”重新测试</translation>
    </message>
    <message>
        <source>Turn the Quellmark off using the Quellmark
Power Request OFF command</source>
        <translation>请使用 Quellmark 的“Power Request OFF”
命令关闭 Quellmark</translation>
    </message>
    <message>
        <source>Please turn Quellmark ON using the
Quellmark Remote Start command</source>
        <translation>请使用 Quellmark 的“Remote Start”命令
开启 Quellmark</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Power Off
Expected between 1.5 Hours &amp; 2.5 Hours</source>
        <translation>正在等待远程启动后关机
预计在 1.5～2.5 小时之间</translation>
    </message>
    <message>
        <source>Waiting for Remote Power Off within Timeout</source>
        <translation>正在等待远程关机（应在超时前完成）</translation>
    </message>
    <message>
        <source>Turn the Quellmark ON using the
Quellmark Remote Start request</source>
        <translation>请使用 Quellmark 的“Remote Start”请求
开启 Quellmark</translation>
    </message>
    <message>
        <source>Press the &apos;Stabilize&apos; button on
this screen to turn ON stabilization</source>
        <translation>请按本屏幕上的“减摇”按钮
开启减摇</translation>
    </message>
    <message>
        <source>Waiting for Remote Start Inhibit Timeout...
(No Power Off Expected for 2.5 hours)</source>
        <translation>正在等待远程启动抑制超时...
（预计 2.5 小时内不会关机）</translation>
    </message>
    <message>
        <source>Overall Test Results</source>
        <translation>总体测试结果</translation>
    </message>
    <message>
        <source>Press retry to test again</source>
        <translation>按“重试”重新测试</translation>
    </message>
    <message>
        <source>TEST PASSED!</source>
        <translation>测试通过！</translation>
    </message>
    <message>
        <source>TEST FAILED!</source>
        <translation>测试失败！</translation>
    </message>
    <message>
        <source>TEST FAILED</source>
        <translation>测试失败</translation>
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
        <translation>代码: </translation>
    </message>
    <message>
        <source>Run Hours: </source>
        <translation>运行小时: </translation>
    </message>
    <message>
        <source>Service Code: </source>
        <translation>维修代码: </translation>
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
<context>
    <name>ScreenGaugeV2</name>
    <message>
        <source>ROLL ANGLE</source>
        <translation>横摇角</translation>
    </message>
</context>
<context>
    <name>ScreenInfo</name>
    <message>
        <source>MODEL: </source>
        <translation>型号: </translation>
    </message>
    <message>
        <source>SERIAL: </source>
        <translation>序列号: </translation>
    </message>
    <message>
        <source>GCM: </source>
        <translation>GCM: </translation>
    </message>
    <message>
        <source>DISPLAY: </source>
        <translation>显示屏: </translation>
    </message>
    <message>
        <source>APP CRC: </source>
        <translation>应用 CRC: </translation>
    </message>
    <message>
        <source>CALIB CRC: </source>
        <translation>校准 CRC: </translation>
    </message>
    <message>
        <source>SEA HOURS: </source>
        <translation>航行小时: </translation>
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
        <translation>运行小时: </translation>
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
        <translation>驱动器: </translation>
    </message>
</context>
<context>
    <name>ScreenLithiumBattery</name>
    <message>
        <source>Battery Monitoring Configuration</source>
        <translation>电池监测设置</translation>
    </message>
    <message>
        <source>State of charge (SoC) signal required for operating Quellmark with lithium batteries.</source>
        <translation>使用锂电池运行 Quellmark 时，
需要荷电状态（SoC）信号。</translation>
    </message>
    <message>
        <source>Measured Value:</source>
        <translation>测量值:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>New NMEA signal(s) for Battery State-of-charge detected</source>
        <translation>检测到新的电池荷电状态 NMEA 信号</translation>
    </message>
    <message>
        <source>Please select signal for the battery powering the Quellmark</source>
        <translation>请选择为 Quellmark 供电的电池信号</translation>
    </message>
    <message>
        <source>Cut-off Threshold</source>
        <translation>切断阈值</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>警报</translation>
    </message>
    <message>
        <source>BATTERY STATE OF CHARGE LOW - Code ???</source>
        <translation>电池电量低 - 代码 ???</translation>
    </message>
    <message>
        <source>Battery charge low. Charge batteries to continue Quellmark operation</source>
        <translation>电池电量低。请为电池充电，以便继续运行 Quellmark</translation>
    </message>
    <message>
        <source>BATTERY Soc SIGNAL LOST - Code ???</source>
        <translation>电池 SoC 信号丢失 - 代码 ???</translation>
    </message>
    <message>
        <source>NMEA State of Charge (SoC) signal lost. Select new Soc Signal to avoid voltage based cut-off.</source>
        <translation>NMEA 荷电状态（SoC）信号丢失。
请选择新的 SoC 信号，以免系统改为按电压切断电源。</translation>
    </message>
    <message>
        <source>Continued operation without SoC monitoring is not recommended for Lithium batteries.</source>
        <translation>对于锂电池，不建议在没有 SoC 监测的情况下继续运行。</translation>
    </message>
</context>
<context>
    <name>ScreenServicesAdvancedV2</name>
    <message>
        <source>Remote start test</source>
        <translation>远程启动测试</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>The remote start test switches the gyro off and restarts the display&apos;s NMEA 2000 node. Open the test?</source>
        <translation>远程启动测试将关闭陀螺稳定器，
并重启显示屏的 NMEA&#xa0;2000 节点。
是否打开测试？</translation>
    </message>
</context>
<context>
    <name>ScreenServicesHidden</name>
    <message>
        <source>Rebooting...</source>
        <translation>正在重启...</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Press &apos;Confirm&apos; to submit</source>
        <translation>按“确认”提交</translation>
    </message>
    <message>
        <source>IP Settings</source>
        <translation>IP 设置</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP 服务器</translation>
    </message>
    <message>
        <source>Dynamic Address</source>
        <translation>动态地址</translation>
    </message>
    <message>
        <source>Static Address</source>
        <translation>静态地址</translation>
    </message>
    <message>
        <source>Static IP Address</source>
        <translation>静态 IP 地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Quellmark ID</source>
        <translation>Quellmark ID</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>This Quellmark will automatically assign an
IP address to other Quellmarks, MFDs and
glass helms.</source>
        <translation>此 Quellmark 将自动为其他 Quellmark、
MFD 和玻璃驾驶舱
分配 IP 地址。</translation>
    </message>
    <message>
        <source>This Quellmark will obtain its IP address
from an external DHCP server</source>
        <translation>此 Quellmark 将从外部 DHCP 服务器
获取 IP 地址</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>无效的 IP 地址</translation>
    </message>
    <message>
        <source>Please enter a valid IP address in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>请输入有效的 IP 地址，
格式为 xxx.xxx.xxx.xxx。
例如:</translation>
    </message>
    <message>
        <source>Invalid Subnet Mask</source>
        <translation>无效的子网掩码</translation>
    </message>
    <message>
        <source>Please enter a valid Subnet Mask in
the format xxx.xxx.xxx.xxx.
For example:</source>
        <translation>请输入有效的子网掩码，
格式为 xxx.xxx.xxx.xxx。
例如:</translation>
    </message>
    <message>
        <source>The static address could not be saved.</source>
        <translation>无法保存静态地址。</translation>
    </message>
    <message>
        <source>The network settings could not be written. Nothing was changed.</source>
        <translation>无法写入网络设置。
未做任何更改。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IP Settings: %1</source>
        <translation>IP 设置: %1</translation>
    </message>
</context>
<context>
    <name>ScreenServicesMainV2</name>
    <message>
        <source>%1 Run Hours</source>
        <translation>%1 运行小时</translation>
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
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Controller Brightness</source>
        <translation>显示屏亮度</translation>
    </message>
    <message>
        <source>Turn display off after</source>
        <translation>自动关屏时间</translation>
    </message>
    <message>
        <source>Quellmark Brightness</source>
        <translation>Quellmark 亮度</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>The network settings could not be changed.</source>
        <translation>无法更改网络设置。</translation>
    </message>
    <message>
        <source>Angle Calibration Complete</source>
        <translation>角度校准完成</translation>
    </message>
    <message>
        <source>Brake Override</source>
        <translation>制动超控</translation>
    </message>
    <message>
        <source>Engage Latch</source>
        <translation>接合锁止机构</translation>
    </message>
    <message>
        <source>Glycol Override</source>
        <translation>乙二醇超控</translation>
    </message>
    <message>
        <source>Seawater Override</source>
        <translation>海水超控</translation>
    </message>
    <message>
        <source>Reset Latch Incursion Counts</source>
        <translation>重置锁止侵入次数</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Request Data Logging</source>
        <translation>请求数据记录</translation>
    </message>
    <message>
        <source>Data Log Created</source>
        <translation>数据日志已创建</translation>
    </message>
    <message>
        <source>Data Logging in Progress</source>
        <translation>数据记录中</translation>
    </message>
    <message>
        <source>Data Logging Failed</source>
        <translation>数据记录失败</translation>
    </message>
    <message>
        <source>MOTOR SPEED:</source>
        <translation>电机转速:</translation>
    </message>
    <message>
        <source>GYRO ANGLE:</source>
        <translation>陀螺稳定器角度:</translation>
    </message>
    <message>
        <source>CURRENT:</source>
        <translation>电流:</translation>
    </message>
    <message>
        <source>DRIVE:</source>
        <translation>驱动器:</translation>
    </message>
    <message>
        <source>ENCODER:</source>
        <translation>编码器:</translation>
    </message>
    <message>
        <source>COOLANT:</source>
        <translation>冷却液:</translation>
    </message>
    <message>
        <source>ENCLOSURE:</source>
        <translation>壳体:</translation>
    </message>
    <message>
        <source>BATTERY:</source>
        <translation>电池:</translation>
    </message>
    <message>
        <source>Next Service Reminder:</source>
        <translation>下次保养提醒:</translation>
    </message>
    <message>
        <source>Reset Service Reminder:</source>
        <translation>重置保养提醒:</translation>
    </message>
    <message>
        <source>DRIVE CURRENT IN:</source>
        <translation>驱动器输入电流:</translation>
    </message>
    <message>
        <source>DRIVE VOLTAGE IN:</source>
        <translation>驱动器输入电压:</translation>
    </message>
    <message>
        <source>DRIVE AC CURRENT IN:</source>
        <translation>驱动器交流输入电流:</translation>
    </message>
    <message>
        <source>DRIVE AC VOLTAGE IN:</source>
        <translation>驱动器交流输入电压:</translation>
    </message>
</context>
</TS>
