#pragma once
// The key set of the display program: one row per store item, in the order of AppDatabase's static
// key members. Each row gives
//   static member, key, accessor type, getter, setter, created as, reset to (when the gyro is lost).
// The accessor type is what the getter's out-parameter and the setter's argument carry; the created
// value keeps its own type until the first write. NoReset: the gyro reset leaves the item alone.
// ITEM_CUSTOM_SET rows have a hand-written setter with extra behaviour (see AppDatabase.h).
//
// Callers expand the table with their own ITEM / ITEM_CUSTOM_SET macros; the value columns use
// Bool(), Int(), UInt(), Float(), Double(), Text() and NoReset, which only AppDatabase.cpp defines.

// clang-format off
#define HELMPANEL_APPDATABASE_ITEMS(ITEM, ITEM_CUSTOM_SET) \
    ITEM(appIsNightMode, "App.IsNightMode", bool, getAppIsNightMode, setAppIsNightMode, Bool(true), NoReset) \
    ITEM(appBacklightTimeoutMins, "App.Backlight.TimerMins", unsigned int, getAppBacklightTimeoutMins, setAppBacklightTimeoutMins, UInt(0), NoReset) \
    ITEM(appCANSourceAddress, "App.CANSourceAddress", unsigned char, getAppCANSourceAddress, setAppCANSourceAddress, Int(20), NoReset) \
    ITEM_CUSTOM_SET(appGyroIsConnected, "App.IsGyroConnected", bool, getAppIsGyroConnected, setAppIsGyroConnected, Bool(true), NoReset) \
    ITEM(appGyroIsCompatible, "App.IsGyroCompatible", bool, getAppIsGyroCompatible, setAppIsGyroCompatible, Bool(true), NoReset) \
    ITEM(appUsbState, "App.UsbState", AppDatabase::USBSTATE_T, getAppUsbState, setAppUsbState, UInt(0), NoReset) \
    ITEM(appCurrentMenuTab, "App.CurrentMenuTab", unsigned int, getAppCurrentMenuTab, setAppCurrentMenuTab, UInt(0), NoReset) \
    ITEM(appSyncLEDsEnabled, "App.SyncLEDsEnabled", bool, getAppSyncLEDsEnabled, setAppSyncLEDsEnabled, Bool(true), Bool(false)) \
    ITEM(appSyncLEDsAvailable, "App.SyncLEDsAvailable", bool, getAppSyncLEDsAvailable, setAppSyncLEDsAvailable, Bool(true), Bool(false)) \
    ITEM(appSpecVersion, "App.SpecVersion", unsigned char, getSpecVersion, setSpecVersion, Int(1), NoReset) \
    ITEM(gyroIdentifier, "Gyro.ModelIdentifier", unsigned int, getGyroIdentifier, setGyroIdentifier, UInt(1), UInt(1)) \
    ITEM(gyroModelString, "Gyro.ModelString", QString, getGyroModelString, setGyroModelString, Text(""), Text("")) \
    ITEM(gyroSerial, "Gyro.Serial", QString, getGyroSerial, setGyroSerial, Int(0), Int(0)) \
    ITEM(gyroVersion, "Gyro.Version", unsigned short, getGyroVersion, setGyroVersion, Int(0), Int(0)) \
    ITEM(gyroVersionReducedHCML, "Gyro.Version.ReducedHCML", unsigned char, getGyroVersionReducedHCML, setGyroVersionReducedHCML, Int(AppDatabase::HCML_NOT_AVAILABLE), Int(AppDatabase::HCML_NOT_AVAILABLE)) \
    ITEM(inverterSoftwareString, "Inverter.SoftwareString", QString, getInverterSoftwareString, setInverterSoftwareString, Text(""), Text("")) \
    ITEM(imuSoftwareVersion, "Imu.SoftwareVersion", unsigned short, getImuSoftwareVersion, setImuSoftwareVersion, Int(0), Int(0)) \
    ITEM(inverterMajorVersion, "Inverter.MajorVersion", unsigned short, getInverterMajorVersion, setInverterMajorVersion, Int(0), Int(0)) \
    ITEM(inverterMinorVersion, "Inverter.MinorVersion", unsigned short, getInverterMinorVersion, setInverterMinorVersion, Int(0), Int(0)) \
    ITEM(inverterModel, "Inverter.Model", unsigned short, getInverterModel, setInverterModel, Int(0), Int(0)) \
    ITEM(gyroOperationalMode, "Gyro.OperationalMode", AppDatabase::GYROOPMODE_T, getGyroOperationalMode, setGyroOperationalMode, UInt(0), UInt(0)) \
    ITEM(gyroSpeedMode, "Gyro.GyroSpeedMode", AppDatabase::GYROSPEEDMODE_T, getGyroSpeedMode, setGyroSpeedMode, Int(0), UInt(0)) \
    ITEM(gyroBrakeServiceStatus, "Gyro.BrakeServiceStatus", AppDatabase::GYROBRAKESERVICE_T, getGyroBrakeServiceStatus, setGyroBrakeServiceStatus, UInt(0), UInt(0)) \
    ITEM(gyroLatchServiceStatus, "Gyro.LatchServiceStatus", unsigned char, getGyroLatchServiceStatus, setGyroLatchServiceStatus, Int(0), Int(0)) \
    ITEM(gyroGlycolPumpServiceStatus, "Gyro.GlycolPumpServiceStatus", AppDatabase::GYROGLYCOLPUMPSERVICE_T, getGyroGlycolPumpServiceStatus, setGyroGlycolPumpServiceStatus, UInt(0), UInt(0)) \
    ITEM(gyroSeawaterPumpServiceStatus, "Gyro.SeawaterPumpServiceStatus", AppDatabase::GYROSEAWATERPUMPSERVICE_T, getGyroSeawaterPumpServiceStatus, setGyroSeawaterPumpServiceStatus, UInt(0), UInt(0)) \
    ITEM(gyroMotorDirectionStatus, "Gyro.MotorDirectionStatus", AppDatabase::MOTORDIRECTION_T, getGyroMotorDirectionStatus, setGyroMotorDirectionStatus, UInt(0), UInt(0)) \
    ITEM(gyroIsOverrideAvailable, "Gyro.IsOverrideAvailable", bool, getGyroIsOverrideAvailable, setGyroIsOverrideAvailable, Bool(false), Bool(false)) \
    ITEM(gyroIsDirectionOverrideAvailable, "Gyro.IsDirectionOverrideAvailable", bool, getGyroIsDirectionOverrideAvailable, setGyroIsDirectionOverrideAvailable, Bool(false), Bool(false)) \
    ITEM(gyroHeaterRelayServiceStatus, "Gyro.HeaterRelayServiceStatus", AppDatabase::GYROHEATER_T, getGyroHeaterRelayServiceStatus, setGyroHeaterRelayServiceStatus, UInt(0), UInt(0)) \
    ITEM(gyroAngleCalibrationComplete, "Gyro.AngleCalibrationComplete", bool, getGyroAngleCalibrationComplete, setGyroAngleCalibrationComplete, Bool(false), Bool(false)) \
    ITEM(gyroLEDBrightness, "Gyro.LEDBrightness", unsigned char, getGyroLEDBrightness, setGyroLEDBrightness, Int(255), Int(0)) \
    ITEM(gyroPositiveLatchIncursions, "Gyro.PositiveLatchIncursions", unsigned int, getGyroPositiveLatchIncursions, setGyroPositiveLatchIncursions, Int(0), UInt(AppDatabase::LATCH_INCURSIONS_NOT_AVAILABLE)) \
    ITEM(gyroNegativeLatchIncursions, "Gyro.NegativeLatchIncursions", unsigned int, getGyroNegativeLatchIncursions, setGyroNegativeLatchIncursions, Int(0), UInt(AppDatabase::LATCH_INCURSIONS_NOT_AVAILABLE)) \
    ITEM(gyroLatchIncursionCountResets, "Gyro.LatchIncursionCountResets", unsigned short, getGyroLatchIncursionCountResets, setGyroLatchIncursionCountResets, Int(0), Int(0)) \
    ITEM(gyroTargetSpeed, "Gyro.TargetSpeed", unsigned int, getGyroTargetSpeed, setGyroTargetSpeed, UInt(0), UInt(0)) \
    ITEM(gyroMinimumSpeed, "Gyro.MinimumSpeed", unsigned int, getGyroMinimumSpeed, setGyroMinimumSpeed, UInt(0), UInt(0)) \
    ITEM(gyroMaximumSpeed, "Gyro.MaximumSpeed", unsigned int, getGyroMaximumSpeed, setGyroMaximumSpeed, UInt(0), UInt(0)) \
    ITEM(gyroTransitSpeed, "Gyro.TransitSpeed", unsigned int, getGyroTransitSpeed, setGyroTransitSpeed, UInt(0), NoReset) \
    ITEM(gyroQuietSpeed, "Gyro.QuietSpeed", unsigned int, getGyroQuietSpeed, setGyroQuietSpeed, UInt(0), UInt(0)) \
    ITEM(gyroRunHours, "Gyro.RunHours", unsigned int, getGyroRunHours, setGyroRunHours, UInt(0), UInt(0)) \
    ITEM(gyroSeaHours, "Gyro.SeaHours", unsigned int, getGyroSeaHours, setGyroSeaHours, UInt(0), UInt(0)) \
    ITEM(gyroTCML, "Gyro.TCML", unsigned int, getGyroTCML, setGyroTCML, UInt(0), UInt(0)) \
    ITEM(gyroHCML, "Gyro.HCML", unsigned int, getGyroHCML, setGyroHCML, UInt(0), UInt(0)) \
    ITEM(gyroPVMO, "Gyro.PVMO", unsigned short, getGyroPVMO, setGyroPVMO, Int(0), Int(AppDatabase::PVMO_NOT_AVAILABLE)) \
    ITEM(gyroMotorSpeed, "Gyro.MotorSpeed", unsigned int, getGyroMotorSpeed, setGyroMotorSpeed, UInt(0), UInt(0)) \
    ITEM(gyroMotorCurrent, "Gyro.MotorCurrent", float, getGyroMotorCurrent, setGyroMotorCurrent, Float(0.0), Float(0.0)) \
    ITEM(gyroMotorSpeedPercent, "Gyro.MotorSpeedPercent", unsigned int, getGyroMotorSpeedPercent, setGyroMotorSpeedPercent, UInt(0), UInt(0)) \
    ITEM(gyroBatteryIconSegments, "Gyro.BatteryIconSegments", unsigned int, getGyroBatteryIconSegments, setGyroBatteryIconSegments, UInt(0), NoReset) \
    ITEM(gyroECUP, "Gyro.ECUP", float, getGyroECUP, setGyroECUP, Float(0.0), UInt(0)) \
    ITEM(nmeaBatteryIconSegments, "NMEA.BatteryIconSegments", unsigned int, getNMEABatteryIconSegments, setNMEABatteryIconSegments, UInt(0), NoReset) \
    ITEM(gyroBearing1Temperature, "Gyro.Bearing1Temperature", int, getGyroBearing1Temperature, setGyroBearing1Temperature, Int(0), Int(0)) \
    ITEM(gyroBearing2Temperature, "Gyro.Bearing2Temperature", int, getGyroBearing2Temperature, setGyroBearing2Temperature, Int(0), Int(0)) \
    ITEM(gyroBearing3Temperature, "Gyro.Bearing3Temperature", int, getGyroBearing3Temperature, setGyroBearing3Temperature, Int(0), Int(0)) \
    ITEM(gyroBearing4Temperature, "Gyro.Bearing4Temperature", int, getGyroBearing4Temperature, setGyroBearing4Temperature, Int(0), Int(0)) \
    ITEM(gyroDriveTemperature, "Gyro.DriveTemperature", int, getGyroDriveTemperature, setGyroDriveTemperature, Int(0), Int(0)) \
    ITEM(gyroEnclosureVacuum, "Gyro.EnclosureVacuum", unsigned int, getGyroEnclosureVacuum, setGyroEnclosureVacuum, UInt(AppDatabase::VACUUM_NOT_AVAILABLE), UInt(AppDatabase::VACUUM_NOT_AVAILABLE)) \
    ITEM(gyroShowEnclosureVacuum, "Gyro.ShowEnclosureVacuum", bool, getGyroShowEnclosureVacuum, setGyroShowEnclosureVacuum, Bool(false), NoReset) \
    ITEM(gyroResonantDetectionLength, "Gyro.ResonantDetectionLength", float, getGyroResonantDetectionLength, setGyroResonantDetectionLength, Float(0.0), Float(0.0)) \
    ITEM(gyroResonantPeriod, "Gyro.ResonantPeriod", float, getGyroResonantPeriod, setGyroResonantPeriod, Float(0.0), Float(0.0)) \
    ITEM(gyroMinimumRollDeviation, "Gyro.MinimumRollDeviation", float, getGyroMinimumRollDeviation, setMinimumRollDeviation, Float(0.0), Float(0.0)) \
    ITEM(gyroAngle, "Gyro.Angle", float, getGyroAngle, setGyroAngle, Float(0.0), Float(0.0)) \
    ITEM(gyroAngularRate, "Gyro.AngularRate", int, getGyroAngularRate, setGyroAngularRate, Int(0), Int(0)) \
    ITEM(gyroBoatRollRate, "Gyro.BoatRollRate", float, getGyroBoatRollRate, setGyroBoatRollRate, Float(0.0), Float(0.0)) \
    ITEM(gyroBoatPitchRate, "Gyro.BoatPitchRate", float, getGyroBoatPitchRate, setGyroBoatPitchRate, Float(0.0), Float(0.0)) \
    ITEM(gyroSynchBrightness, "Gyro.SynchBrightness", unsigned char, getGyroSynchBrightness, setGyroSynchBrightness, Int(3), Int(3)) \
    ITEM(gyroBoatYawRate, "Gyro.BoatYawRate", float, getGyroBoatYawRate, setGyroBoatYawRate, Float(0.0), Float(0.0)) \
    ITEM(gyroModel, "Gyro.GyroModel", AppDatabase::GYROMODEL_T, getGyroModel, setGyroModel, UInt(0), UInt(0)) \
    ITEM(gyroAppSpaceCRC, "Gyro.AppSpaceCRC", unsigned int, getAppSpaceCRC, setAppSpaceCRC, UInt(AppDatabase::CRC_NOT_AVAILABLE), UInt(AppDatabase::CRC_NOT_AVAILABLE)) \
    ITEM(gyroCalibSpaceCRC, "Gyro.CalibSpaceCRC", unsigned int, getCalibSpaceCRC, setCalibSpaceCRC, UInt(AppDatabase::CRC_NOT_AVAILABLE), UInt(AppDatabase::CRC_NOT_AVAILABLE)) \
    ITEM(gyroHistoryFaultCount, "Gyro.HistoryFaultCount", unsigned int, getGyroHistoryFaultCount, setGyroHistoryFaultCount, Int(0), UInt(0)) \
    ITEM(gyroHistoryFaultIndex, "Gyro.HistoryFaultIndex", unsigned int, getGyroHistoryFaultIndex, setGyroHistoryFaultIndex, Int(0), UInt(0)) \
    ITEM(gyroHistoryFaultCode, "Gyro.HistoryFaultCode", unsigned int, getGyroHistoryFaultCode, setGyroHistoryFaultCode, Int(0), UInt(0)) \
    ITEM(gyroHistoryFaultRunHours, "Gyro.HistoryFaultRunHours", unsigned int, getGyroHistoryFaultRunHours, setGyroHistoryFaultRunHours, Int(0), UInt(0)) \
    ITEM(encoderTemp, "Encoder.Temp", signed char, getEncoderTemp, setEncoderTemp, Int(0), NoReset) \
    ITEM(boatRollAngle, "Gyro.BoatRollAngle", double, getBoatRollAngle, setBoatRollAngle, Double(0.0), Double(0.0)) \
    ITEM(lastActiveMainScreen, "Gyro.lastActiveMainScreen", unsigned int, getLastActiveMainScreen, setLastActiveMainScreen, UInt(0), UInt(0)) \
    ITEM(comInterfaceMajorVer, "NMEA2K.comInterfaceMajorVer", unsigned char, getComInterfaceMajorVer, setComInterfaceMajorVer, Int(0), Int(0)) \
    ITEM(isTemperatureCelsius, "Gyro.isTemperatureCelsius", bool, getIsTemperatureCelsius, setIsTemperatureCelsius, Bool(false), NoReset) \
    ITEM(isDialLeft, "Gyro.isDialLeft", bool, getIsDialLeft, setIsDialLeft, Bool(true), NoReset) \
    ITEM(less1G, "Gyro.less1G", unsigned int, getLess1G, setLess1G, Int(0), UInt(0)) \
    ITEM(_3to4G, "Gyro._3to4G", unsigned int, get_3to4G, set_3to4G, Int(0), UInt(0)) \
    ITEM(_4to5G, "Gyro._4to5G", unsigned int, get_4to5G, set_4to5G, Int(0), UInt(0)) \
    ITEM(_5to6G, "Gyro._5to6G", unsigned int, get_5to6G, set_5to6G, Int(0), UInt(0)) \
    ITEM(_6to7G, "Gyro._6to7G", unsigned int, get_6to7G, set_6to7G, Int(0), UInt(0)) \
    ITEM(more7G, "Gyro.more7G", unsigned int, getmore7G, setmore7G, Int(0), UInt(0)) \
    ITEM(gyroMaintenanceSupported, "Gyro.MaintenanceSupported", bool, getMaintenanceSupported, setMaintenanceSupported, Bool(false), Bool(false)) \
    ITEM(gyroRinseReminder, "Gyro.RinseReminder", unsigned char, getGyroRinseReminder, setGyroRinseReminder, Int(0), Int(0)) \
    ITEM(gyroMaintenanceReminder, "Gyro.MaintenanceReminder", unsigned char, getGyroMaintenanceReminder, setGyroMaintenanceReminder, Int(0), Int(0)) \
    ITEM(gyroRegisterReminder, "Gyro.RegisterReminder", unsigned char, getGyroRegisterReminder, setGyroRegisterReminder, Int(0), Int(0)) \
    ITEM(gyroMaintenanceHours, "Gyro.MaintenanceHours", unsigned short, getGyroMaintenanceHours, setGyroMaintenanceHours, Int(0), Int(0)) \
    ITEM(gyroAngleSensorCalibrateReminder, "Gyro.AngleSensorCalibrateReminder", unsigned char, getGyroAngleSensorCalibrateReminder, setGyroAngleSensorCalibrateReminder, Int(0), Int(0)) \
    ITEM(gyroServiceToolSupported, "Gyro.ServiceToolSupported", bool, getServiceToolSupported, setServiceToolSupported, Bool(false), Bool(false)) \
    ITEM(gyroDriveCurrent, "Gyro.DriveCurrent", float, getDriveCurrent, setDriveCurrent, Float(0.0), Float(0.0)) \
    ITEM(gyroDriveVoltage, "Gyro.DriveVoltage", float, getDriveVoltage, setDriveVoltage, Float(0.0), Float(0.0)) \
    ITEM(gyroDriveInputPower, "Gyro.DriveInputPower", unsigned short, getDriveInputPower, setDriveInputPower, Int(0), Int(0)) \
    ITEM(gyroCoastPower, "Gyro.CoastPower", unsigned short, getCoastPower, setCoastPower, Int(0), Int(0)) \
    ITEM(gyroLastSSPower, "Gyro.LastSSPower", unsigned short, getLastSSPower, setLastSSPower, Int(0), Int(0)) \
    ITEM(gyroDriveType, "Gyro.DriveType", bool, getDriveType, setDriveType, Bool(false), NoReset) \
    ITEM(gyroGlycolTempPresent, "Gyro.GlycolTempPresent", bool, getGlycolTempPresent, setGlycolTempPresent, Bool(false), Bool(false)) \
    ITEM(gyroServiceToolPresent, "Gyro.ServiceToolPresent", bool, getServiceToolPresent, setServiceToolPresent, Bool(false), Bool(false)) \
    ITEM(gyroLastSpoolTime, "Gyro.LastSpoolTime", float, getLastSpoolTime, setLastSpoolTime, Float(0.0), Float(0.0)) \
    ITEM(gyroPropValvePosIntFeedback, "Gyro.PropValvePosIntFeedback", float, getPropValvePosIntFeedback, setPropValvePosIntFeedback, Float(0.0), Float(0.0)) \
    ITEM(gyroPropValveNegIntFeedback, "Gyro.PropValveNegIntFeedback", float, getPropValveNegIntFeedback, setPropValveNegIntFeedback, Float(0.0), Float(0.0)) \
    ITEM(gyroGlycolTemperature, "Gyro.GlycolTemperature", float, getGlycolTemperature, setGlycolTemperature, Float(0.0), Float(0.0)) \
    ITEM(progressBarAvailable, "Gyro.progressBarAvailable", bool, getProgressBarAvailable, setProgressBarAvailable, Bool(false), Bool(false)) \
    ITEM(stabilizationAvailable, "Gyro.stabilizationAvailable", bool, getStabilizationAvailable, setStabilizationAvailable, Bool(false), Bool(false)) \
    ITEM(powerAvailable, "Gyro.powerAvailable", bool, getPowerAvailable, setPowerAvailable, Bool(true), Bool(true)) \
    ITEM(remoteStartAvailable, "Gyro.remoteStartAvailable", unsigned char, getRemoteStartAvailable, setRemoteStartAvailable, Int(0), Int(0)) \
    ITEM(remoteStartStatus, "Gyro.remoteStartStatus", unsigned char, getRemoteStartStatus, setRemoteStartStatus, Int(0), Int(0)) \
    ITEM(autoLockedUnlocked, "Gyro.autoLockedUnlocked", unsigned char, getAutoLockedUnlocked, setAutoLockedUnlocked, Int(0), Int(0)) \
    ITEM(batteryVoltageDisplayed, "Gyro.batteryVoltageDisplayed", unsigned char, getBatteryDisplayed, setBatteryDisplayed, Int(0), Int(0)) \
    ITEM(gyroActiveFaultCode, "Gyro.activeFaultCode", unsigned int, getActiveFaultCode, setActiveFaultCode, Int(0), NoReset) \
    ITEM(dhcpMode, "Gyro.dhcpMode", unsigned char, getDHCPMode, setDHCPMode, Int(0), NoReset) \
    ITEM(mfdProtocol, "Gyro.MFDProtocol", unsigned char, getMFDProtocol, setMFDProtocol, Int(1), NoReset) \
    ITEM(gyroId, "Gyro.gyroscopeId", unsigned char, getGyroscopeId, setGyroscopeId, Int(0), NoReset) \
    ITEM(modbusOnOff, "Gyro.modbus", unsigned char, getModbusOnOff, setModbusOnOff, Int(0), NoReset) \
    ITEM(mfdName, "Gyro.MFDName", QString, getMFDName, setMFDName, Text("QUELLMARK"), NoReset) \
    ITEM(fx1Version, "Gyro.FX1Version", QString, getFx1Version, setFx1Version, Text(""), Text("")) \
    ITEM(batterySoc, "Battery.SOC", unsigned char, getBatterySoc, setBatterySoc, Int(255), NoReset) \
    ITEM(batteryCutOff, "Battery.CutOff", unsigned char, getBatteryCutOff, setBatteryCutOff, Int(AppDatabase::BATTERY_CUT_OFF_DEFAULT), NoReset) \
    ITEM_CUSTOM_SET(batterySourceAddress, "Battery.SourceAddress", unsigned char, getBatterySourceAddress, setBatterySourceAddress, Int(AppDatabase::BATTERY_NONE_CHOSEN), NoReset) \
    ITEM(batteryAlertStatus, "Battery.AlertStatus", unsigned char, getBatteryAlertStatus, setBatteryAlertStatus, Int(0), NoReset) \
    ITEM(batterySocLowStatus, "Battery.SocLowStatus", unsigned char, getBatterySocLowStatus, setBatterySocLowStatus, Int(0), NoReset) \
    ITEM(fx1CanLoggerStatus, "FX1.CanLoggerStatus", unsigned char, getCanLoggerStatus, setCanLoggerStatus, Int(3), Int(3))
// clang-format on
