<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>Kestro</name>
    <message>
        <source>扫描已取消</source>
        <translation>Scan cancelled</translation>
    </message>
    <message>
        <source>扫描过程中发生未知错误</source>
        <translation>An unknown error occurred during the scan.</translation>
    </message>
</context>
</TS>
