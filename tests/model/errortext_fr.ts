<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ErrorInfoText</name>
    <message>
        <source>DRIVE 5V FAULT</source>
        <translation>DÉFAUT 5V VARIATEUR</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>If problem persists, please contact a Quellmark dealer.</source>
        <translation>Si le problème persiste, contactez un revendeur Quellmark.</translation>
    </message>
    <message>
        <source>• Cycle DC logic power to Quellmark&lt;br&gt;</source>
        <translation>• Couper et rétablir l&apos;alimentation logique CC du Quellmark&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>SomeOtherContext</name>
    <message>
        <source>DRIVE 12V FAULT</source>
        <translation>MAUVAIS CONTEXTE</translation>
    </message>
</context>
</TS>
