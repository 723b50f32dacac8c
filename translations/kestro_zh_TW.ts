<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>Kestro</name>
    <message>
        <source>扫描已取消</source>
        <translation>掃描已取消</translation>
    </message>
    <message>
        <source>扫描过程中发生未知错误</source>
        <translation>掃描過程中發生未知錯誤</translation>
    </message>
</context>
</TS>
