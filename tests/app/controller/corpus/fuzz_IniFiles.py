#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_IniFiles into corpus/fuzz_IniFiles/ beside this file.

An input is the content of an INI file; the target hands it to every INI reader of the program (the USB
stick's logger.ini, the MFD preferences, the settings file, the web server's httpdconf.ini). Seeds: each
file as the device and a stick carry it, all of them in one, and the junk each reader must survive:
numbers out of range or not numbers, a document root that climbs out of the device root or holds a NUL,
an unquoted list, an unterminated quote, a section without its bracket or name, keys without a name,
serialised values (one that asks for an allocation without bound), escapes, line ends of other systems, a
byte order mark, NUL bytes, and a logger.ini just over the size limit.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz_IniFiles")
MAX_STICK_FILE = 65536  # UsbStick::MAX_FILE_BYTES

LOGGER = (b"[Settings]\nLogMaxSizeMb=2\nLogIntervalMs=250\nLogExraEntriesAfterStop=7\n"
          b"LogMimimumFreeSpaceMb=3\n[LogItems]\nGyro.MotorSpeed=1\nBattery.SOC=\n")
MFD = (b"[QUELLMARK]\nip_mode=dhcp_server\nmodifiable=true\n\n"
       b"[SIMRAD]\nquellmark_id_as_server=0\ndefault_ip_address=172.16.102.1\ndefault_subnet_mask=255.255.0.0\n\n"
       b"[Garmin]\nip_mode=static\ndefault_ip_address=192.168.1.10\nset_ip_address_on_quellmark_id=true\n"
       b"multigyro_seed_ip_address=192.168.1.50\ndefault_subnet_mask=255.255.255.0\n")
SETTINGS = (b"[Settings]\nLanguage=5\nBacklightTimeoutMins=3\nDHCPMode=2\nMFDProtocol=SIMRAD\nGyroscopeID=4\n"
            b"SpecVersion=3\nModbus=1\nDayBacklightScreenIndex=12\nDeferEnclosureTimeoutSecs=9\n"
            b"NightBacklightScreenIndex=0\nDialIsLeft=false\nisNightMode=true\nisCelsius=true\nBattCutOff=35\n"
            b"BattSourceAddress=17\nStaticIPAddress=10.0.0.9\nSubnetMask=255.255.255.0\n")
HTTPD = (b"[listener]\nport=80\nminThreads=4\nmaxThreads=100\nreadTimeout=10000\nmaxRequestSize=16000\n\n"
         b"[files]\npath=/app/www\nencoding=UTF-8\nmaxAge=60000\ncacheTime=60000\ncacheSize=1000000\n"
         b"maxCachedFileSize=65536\n\n[sessions]\nexpirationTime=3600000\ncookieName=sessionid\ncookiePath=/\n")

seeds = {
    "logger": LOGGER,
    "mfd-preferences": MFD,
    "settings": SETTINGS,
    "httpdconf": HTTPD,
    "all-in-one": LOGGER + MFD + SETTINGS + HTTPD,
    "numbers-out-of-range": (
        b"[Settings]\nLogMaxSizeMb=18446744073709551615\nLogIntervalMs=-5\nLogExraEntriesAfterStop=4294967295\n"
        b"LogMimimumFreeSpaceMb=0\nLanguage=200\nDayBacklightScreenIndex=-3\nDeferEnclosureTimeoutSecs=99999999999\n"
        b"[listener]\nport=70000\nminThreads=1000\nmaxThreads=-1\nreadTimeout=2147483647\n"
        b"maxRequestSize=9223372036854775807\n[files]\nmaxAge=-60000\ncacheSize=99999999999\ncacheTime=-1\n"
        b"[sessions]\nexpirationTime=-1\ncookieName=\n[SIMRAD]\nquellmark_id_as_server=99999999999\n"),
    "not-numbers": (
        b"[Settings]\nLogIntervalMs=fast\nLanguage=fr\nGyroscopeID=0x10\n[listener]\nport=http\n"
        b"readTimeout=1e4\n[files]\ncacheSize= 12 \n[sessions]\nexpirationTime=1,2\n"
        b"[Garmin]\ndefault_ip_address=192.168.1\nset_ip_address_on_quellmark_id=true\n"
        b"multigyro_seed_ip_address=$(reboot)\n[Raymarine]\ndefault_ip_address=not an address\n"),
    "root-outside": b"[files]\npath=../../host\n",
    "root-absolute-outside": b"[files]\npath=/../host\n",
    "root-with-nul": b"[files]\npath=/.\x01\x00host\n",
    "unterminated-quote": b"[Settings]\nMFDProtocol=\"SIMRAD\nLanguage=2\nSpecVersion=3\n[LogItems]\nGyro.MotorSpeed=\n",
    "section-without-bracket": b"[Settings\nLanguage=2\n[files\npath=/app/www\n",
    "text-with-commas": b"[Settings]\nMFDProtocol==a,b,c\nLanguage=1,2\n[LogItems]\nGyro.MotorSpeed=a,b\n",
    "empty-section-names": b"[\nX=1\n[/]\nSettings/DHCPMode=3\n[Settings]\n/Language=2\nModbus//x=1\n",
    "nameless-keys": b"[Settings]\nLanguage=2\n=nameless\n[Other]\n/=slashes\nkept=1\n",
    "line-without-equals": b"[Settings]\nLanguage=2\njunk line\nSpecVersion=3\n[Other]\nkept=1\n",
    "serialised-values": (
        b"[Settings]\nMFDProtocol=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QPoint)\nLanguage=@ByteArray(3)\n"
        b"SubnetMask=@Rect(1 2 3 4)\nStaticIPAddress=@Size(1 2)\n[sessions]\ncookieName=@Point(1 2)\n"),
    # A QVariant whose load asks for an allocation of 2^64 - 1 bytes: decoded, it would end the start.
    "typed-value-allocation": (
        b"[Settings]\nMFDProtocol=@Variant(\\0\\0\\0M\\x7f\\0\\0Protociant(\\0\\0\\0M\\x7f\\0\\0\\0"
        b"\\x6ame=@Point(1 2)\n"),
    # The same in each group of the web server's settings, which QSettings decodes only when it is read.
    "typed-value-allocation-httpdconf": b"".join(
        b"[%s]\n%s=@Variant(\\0\\0\\0M\\x7f\\0\\0Protociant(\\0\\0\\0M\\x7f\\0\\0\\0\\x6ame=@Point(1 2)\n"
        % (group, key) for group, key in ((b"listener", b"minThreads"), (b"files", b"maxAge"),
                                          (b"sessions", b"cookieName"))),
    "escapes": (
        b"[%53ettings]\n%U004Canguage=3\nSettings\\DHCPMode=1\nMFDProtocol=\"a;b\"\\x263a\\n\n"
        b"[LogItems]\nGyro\\Motor=1\n%47yro.X=\nlist=a,b,c\n[General]\nSettings/Modbus=1\n"),
    "crlf-and-bom": b"\xef\xbb\xbf[Settings]\r\nLanguage=4\r\nLogIntervalMs=500\r\n[listener]\rport=8080\r",
    "nul-bytes": b"[Settings]\nLanguage=\x003\nMFDProtocol=a\x00b\n[LogItems]\nGyro.\x00MotorSpeed=\n",
    "no-groups": b"Language=2\nLogIntervalMs=250\nport=81\n; a comment\n",
}
# A usable logger.ini padded with comment lines to one byte over the limit: refused whole.
oversized = bytearray(LOGGER)
while len(oversized) < MAX_STICK_FILE + 1:
    oversized += b";" * min(99, MAX_STICK_FILE - len(oversized)) + b"\n"
seeds["logger-over-the-limit"] = bytes(oversized)

os.makedirs(OUT, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
