<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Kestro</name>
    <message>
        <source>扫描已取消</source>
        <translation>Scan abgebrochen</translation>
    </message>
    <message>
        <source>扫描过程中发生未知错误</source>
        <translation>Beim Scan ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
</context>
</TS>
