<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="zh_CN">
    <context>
        <name>Kestro</name>
        <message>
            <source>扫描已取消</source>
            <translation>Scan geannuleerd</translation>
        </message>
        <message>
            <source>扫描过程中发生未知错误</source>
            <translation>Tijdens de scan is een onbekende fout opgetreden.</translation>
        </message>
        <message>
            <location filename="../services/appsettings.cpp" />
            <source>便携模式（数据在 %1）</source>
            <translation>Draagbare modus (gegevens in %1)</translation>
        </message>
        <message>
            <location filename="../services/appsettings.cpp" />
            <source>标准模式（数据在 %1）</source>
            <translation>Standaardmodus (gegevens in %1)</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法移动到备份目录: %1</source>
            <translation>Kan niet naar de back-upmap verplaatsen: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份文件夹不是完整路径</source>
            <translation>de back-upmap is geen volledig pad</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法写入备份索引: %1</source>
            <translation>Kan de back-upindex niet schrijven: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>已移动的文件在备份文件夹中，可以从那里恢复。</source>
            <translation>De verplaatste bestanden staan in de back-upmap en kunnen daaruit worden hersteld.</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>恢复失败: %1</source>
            <translation>Herstellen mislukt: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份副本已不在备份文件夹中，无法恢复: %1</source>
            <translation>De back-upkopie staat niet meer in de back-upmap; herstellen niet mogelijk: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份索引中的记录无效</source>
            <translation>de vermelding in de back-upindex is ongeldig</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份副本另有硬链接，且不是备份时记录的文件</source>
            <translation>de back-upkopie heeft andere harde links en is niet het bestand dat bij de back-up is vastgelegd</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>原路径已存在文件，已取消恢复: %1</source>
            <translation>Op het oorspronkelijke pad bestaat al een bestand; herstellen geannuleerd: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>
部分失败：
</source>
            <translation>
Gedeeltelijk mislukt:
</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已取消：%1 个文件未处理。</source>
            <translation>Geannuleerd: %1 bestanden zijn niet verwerkt.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>与保留文件是同一文件，已跳过: %1</source>
            <translation>Zelfde bestand als het behouden bestand; overgeslagen: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>自扫描后已更改，已跳过: %1</source>
            <translation>Gewijzigd sinds de scan; overgeslagen: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件不存在: %1</source>
            <translation>Bestand niet gevonden: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>本组保留的文件已不存在或自扫描后已更改，已跳过: %1</source>
            <translation>Het behouden bestand van de groep is weg of gewijzigd sinds de scan; overgeslagen: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>本组没有保留的文件可供链接，已跳过: %1</source>
            <translation>Geen behouden bestand in de groep om naar te linken; overgeslagen: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>目标文件夹必须是绝对路径，未移动任何文件。</source>
            <translation>De doelmap moet een absoluut pad zijn; er is geen bestand verplaatst.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>备份目录必须是绝对路径，未移动任何文件。</source>
            <translation>De back-upmap moet een absoluut pad zijn; er is geen bestand verplaatst.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>请重新扫描以刷新结果。</source>
            <translation>Scan opnieuw om de resultaten te vernieuwen.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已备份移动 %1 个文件。%2
请重新扫描以刷新结果。</source>
            <translation>%1 bestanden naar de back-up verplaatst. %2
Scan opnieuw om de resultaten te vernieuwen.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已备份并移除 %1 个文件。请重新扫描以刷新结果。</source>
            <translation>Back-up gemaakt van %1 bestanden en verwijderd. Scan opnieuw om de resultaten te vernieuwen.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已处理 %1 个文件。%2</source>
            <translation>%1 bestanden verwerkt. %2</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>部分文件备份失败：
%1</source>
            <translation>Back-up van sommige bestanden mislukt:
%1</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>可移动磁盘</source>
            <translation>Verwisselbare schijf</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>本地磁盘</source>
            <translation>Lokale schijf</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>网络驱动器</source>
            <translation>Netwerkstation</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>光驱</source>
            <translation>Optisch station</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>内存盘</source>
            <translation>RAM-schijf</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>未知</source>
            <translation>Onbekend</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>磁盘空间不足</source>
            <translation>geen ruimte meer op de schijf</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>没有权限</source>
            <translation>geen toestemming</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>文件系统为只读</source>
            <translation>alleen-lezen bestandssysteem</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>文件或文件夹不存在</source>
            <translation>bestand of map bestaat niet</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>同名项目已存在</source>
            <translation>er bestaat al een item met die naam</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>位于另一个设备上</source>
            <translation>op een ander apparaat</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>输入/输出错误</source>
            <translation>invoer-/uitvoerfout</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>名称过长</source>
            <translation>naam te lang</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>%1（%2）</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件在移动期间被改动，原文件已保留: %1</source>
            <translation>Het bestand is tijdens het verplaatsen gewijzigd; het origineel is behouden: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建目标目录: %1</source>
            <translation>Kan doelmap niet aanmaken: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>不是完整路径</source>
            <translation>geen volledig pad</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接路径已存在: %1</source>
            <translation>Linkpad bestaat al: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接目标就是此文件本身，未做任何更改: %1</source>
            <translation>Het linkdoel is dit bestand zelf; er is niets gewijzigd: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件在检查后已被改动，未替换: %1</source>
            <translation>Het bestand is na de controle gewijzigd; het is niet vervangen: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接目标不存在或不是普通文件</source>
            <translation>het linkdoel ontbreekt of is geen gewoon bestand</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建符号链接: %1</source>
            <translation>Kan symbolische link niet aanmaken: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>无法移入回收站: %1</source>
            <translation>Kan niet naar de prullenbak verplaatsen: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法删除: %1</source>
            <translation>Kan niet verwijderen: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>目标已存在: %1</source>
            <translation>Doel bestaat al: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法移动: %1</source>
            <translation>Kan niet verplaatsen: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件已在目标文件夹中: %1</source>
            <translation>Bestand staat al in de doelmap: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法复制: %1</source>
            <translation>Kan niet kopiëren: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建硬链接: %1</source>
            <translation>Kan harde link niet aanmaken: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>……另有 %1 项</source>
            <translation>… en nog %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>[组 %1]</source>
            <translation>[Groep %1]</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>%1 个组的每个文件都已勾选，未写入此脚本：运行后每组至少保留一个副本。</source>
            <translation>%1 groepen waarin elk bestand was aangevinkt, zijn niet in dit script opgenomen: na het uitvoeren houdt elke groep minstens één kopie.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>无法写入脚本: %1</source>
            <translation>Kan script niet schrijven: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已跳过 %1 个每个文件都已勾选的组，每组至少保留一个副本：</source>
            <translation>%1 groepen waarin elk bestand was aangevinkt, zijn overgeslagen, zodat elke groep minstens één kopie houdt:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已跳过 %1 个含换行符的路径：</source>
            <translation>%1 paden met een regeleinde overgeslagen:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制 %1 个文件</source>
            <translation>%1 bestanden gekopieerd</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>失败 %1 个：</source>
            <translation>%1 mislukt:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>Kestro 重复文件扫描报告</source>
            <translation>Kestro-rapport van dubbele bestanden</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>生成时间: %1</source>
            <translation>Gemaakt: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>扫描模式: %1</source>
            <translation>Scanmodus: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>范围: 仅已勾选文件</source>
            <translation>Bereik: alleen aangevinkte bestanden</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>说明: 路径已脱敏（用户名已隐藏）</source>
            <translation>Opmerking: paden geanonimiseerd (gebruikersnaam verborgen)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source> 键: %1</source>
            <translation> Sleutel: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>  (%1 个文件)</source>
            <translation>  (%1 bestanden)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>共 %1 组重复、%2 个文件</source>
            <translation>%1 duplicaatgroepen, %2 bestanden</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制清单到剪贴板（%1，路径已脱敏）</source>
            <translation>Lijst naar het klembord gekopieerd (%1, paden geanonimiseerd)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>仅勾选文件</source>
            <translation>Alleen aangevinkte bestanden</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>全部重复文件</source>
            <translation>Alle dubbele bestanden</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>无法写入文件: %1</source>
            <translation>Kan bestand niet schrijven: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>未知导出格式。</source>
            <translation>Onbekend exportformaat.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>导出失败。</source>
            <translation>Exporteren mislukt.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制文件到：%1
%2</source>
            <translation>Bestanden gekopieerd naar: %1
%2</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已导出：%1</source>
            <translation>Geëxporteerd: %1</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本 (*.txt)</source>
            <translation>Tekst (*.txt)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>Shell 脚本 (*.sh)</source>
            <translation>Shellscript (*.sh)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出扫描结果</source>
            <translation>Scanresultaten exporteren</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出格式</source>
            <translation>Exportformaat</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>CSV 清单 (.csv)</source>
            <translation>CSV-lijst (.csv)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本清单 (.txt)</source>
            <translation>Tekstlijst (.txt)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>复制文件到文件夹</source>
            <translation>Bestanden naar map kopiëren</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>生成删除脚本 (.sh)</source>
            <translation>Verwijderscript genereren (.sh)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>浏览...</source>
            <translation>Bladeren...</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>输出路径：</source>
            <translation>Uitvoerpad:</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>仅导出已勾选的文件</source>
            <translation>Alleen aangevinkte bestanden exporteren</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>包含分组键与修改时间</source>
            <translation>Groepssleutel en wijzigingstijd opnemen</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>路径脱敏（隐藏用户名，便于分享）</source>
            <translation>Paden anonimiseren (gebruikersnaam verbergen, om te delen)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>选择目标文件夹</source>
            <translation>Doelmap kiezen</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>保存</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>文件移除</source>
            <translation>Bestanden verwijderen</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>即将处理 %1 个文件。请选择移除方式：</source>
            <translation>Er worden %1 bestanden verwerkt. Kies de verwijdermethode:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除方式</source>
            <translation>Verwijdermethode</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移入回收站（可恢复）</source>
            <translation>Naar prullenbak verplaatsen (herstelbaar)</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>永久删除</source>
            <translation>Definitief verwijderen</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移动到指定文件夹</source>
            <translation>Naar map verplaatsen</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建符号链接</source>
            <translation>Na verwijderen symbolische link aanmaken</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建硬链接</source>
            <translation>Na verwijderen harde link aanmaken</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>目标文件夹：</source>
            <translation>Doelmap:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>保留的文件路径（用于创建链接）</source>
            <translation>Pad van het behouden bestand (voor links)</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>链接目标：</source>
            <translation>Linkdoel:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除前先备份</source>
            <translation>Back-up maken vóór verwijderen</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>勾选时，勾选的文件会移入备份文件夹，可从那里恢复；上面选择的移除方式不会使用。</source>
            <translation>Indien aangevinkt, worden de aangevinkte bestanden naar de back-upmap verplaatst en kunnen ze daaruit worden hersteld; de hierboven gekozen methode wordt niet gebruikt.</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值工具 - Kestro</source>
            <translation>Hashhulpmiddel - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件</source>
            <translation>+ Bestanden kiezen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件夹</source>
            <translation>+ Map kiezen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>扫描子目录</source>
            <translation>Submappen scannen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值</source>
            <translation>Hash</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>重新计算</source>
            <translation>Opnieuw berekenen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>清空列表</source>
            <translation>Lijst wissen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>文件名</source>
            <translation>Bestandsnaam</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>算法</source>
            <translation>Algoritme</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>大小</source>
            <translation>Grootte</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：哈希值</source>
            <translation>Kopiëren: hash</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：文件名</source>
            <translation>Kopiëren: bestandsnaam</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>在文件管理器中显示</source>
            <translation>Tonen in bestandsbeheerder</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 0 个文件</source>
            <translation>0 bestanden</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件</source>
            <translation>Bestanden kiezen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件夹</source>
            <translation>Map kiezen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>正在计算哈希…</source>
            <translation>Hash berekenen…</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>取消</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 %1 个文件 @ %2.%3 秒</source>
            <translation>%1 bestanden @ %2.%3 s</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>图片对比</source>
            <translation>Afbeeldingen vergelijken</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 A</source>
            <translation>Bestand A</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 B</source>
            <translation>Bestand B</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>路径: %1
大小: %2 字节
修改: %3</source>
            <translation>Pad: %1
Grootte: %2 bytes
Gewijzigd: %3</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
尺寸: %1 × %2</source>
            <translation>
Afmetingen: %1 × %2</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
拍摄: %1</source>
            <translation>
Gemaakt: %1</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>选项 - Kestro</source>
            <translation>Opties - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>⚙  常规</source>
            <translation>⚙  Algemeen</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>🎨  主题</source>
            <translation>🎨  Thema</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>ℹ  关于程序</source>
            <translation>ℹ  Over</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>常规设置</source>
            <translation>Algemene instellingen</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭主窗口时</source>
            <translation>Bij het sluiten van het hoofdvenster</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>最小化到系统托盘（推荐）</source>
            <translation>Minimaliseren naar het systeemvak (aanbevolen)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>退出程序</source>
            <translation>Programma afsluiten</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>此桌面没有系统托盘，关闭主窗口将退出程序。</source>
            <translation>Deze werkomgeving heeft geen systeemvak; het hoofdvenster sluiten sluit het programma af.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描完成后播放提示音</source>
            <translation>Geluidssignaal na afloop van de scan</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描开始前显示确认对话框</source>
            <translation>Bevestiging vragen vóór de scan</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭后点击「开始扫描」将直接执行；可在对话框中勾选「不再显示」</source>
            <translation>Indien uitgeschakeld, start ‘Scan starten’ meteen; in het dialoogvenster kan ook ‘Niet meer tonen’ worden aangevinkt.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>内容指纹算法</source>
            <translation>Algoritme voor inhoudsvingerafdruk</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>MD5（默认，兼容已有指纹缓存）</source>
            <translation>MD5 (standaard, compatibel met bestaande vingerafdrukcache)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>BLAKE3（更快、抗碰撞，切换后缓存会重算）</source>
            <translation>BLAKE3 (sneller, botsingsbestendig; cache wordt na het wisselen opnieuw berekend)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>仅影响「相同内容」精确查重的 quick/full 哈希；相似内容采样仍使用 MD5。</source>
            <translation>Geldt alleen voor de snelle/volledige hashes van de exacte zoekopdracht ‘Zelfde inhoud’; steekproeven voor vergelijkbare inhoud gebruiken nog steeds MD5.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>缓存与数据</source>
            <translation>Cache en gegevens</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存用于加速重复图片扫描，位于：</source>
            <translation>De cache met afbeeldingskenmerken versnelt het zoeken naar dubbele afbeeldingen. Locatie:</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>清空图片特征缓存</source>
            <translation>Cache met afbeeldingskenmerken wissen</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>删除已缓存的感知哈希与直方图，下次扫描将重新计算</source>
            <translation>Verwijdert opgeslagen perceptuele hashes en histogrammen; de volgende scan berekent ze opnieuw</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>主题</source>
            <translation>Thema</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>浅色（Fusion）</source>
            <translation>Licht (Fusion)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>深色（Fusion）</source>
            <translation>Donker (Fusion)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>界面采用 Qt Fusion 风格；选择后立即生效并记住。</source>
            <translation>De interface gebruikt de Qt-stijl Fusion; de keuze geldt meteen en wordt onthouden.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>Kestro 文件查重</source>
            <translation>Kestro Duplicaatzoeker</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>版本</source>
            <translation>Versie</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>快速、安全的重复文件查找与清理工具。支持常规内容、图片相似度、音频指纹、视频采样四种查找模式。</source>
            <translation>Snel en veilig hulpmiddel om dubbele bestanden te vinden en op te ruimen. Vier zoekmodi: algemene inhoud, afbeeldingsgelijkenis, audiovingerafdruk en videosteekproeven.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>开源组件致谢</source>
            <translation>Dank aan opensourcecomponenten</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>感谢开源社区！本程序使用了以下开源项目：</source>
            <translation>Dank aan de opensourcegemeenschap! Dit programma gebruikt de volgende opensourceprojecten:</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>各组件的版权归其作者所有。BLAKE3 以源代码编入程序，其余库均以动态链接方式使用；完整的许可证文本请见各项目网站。</source>
            <translation>Het auteursrecht op elk onderdeel berust bij de makers ervan. BLAKE3 is vanuit de broncode in het programma gecompileerd; de overige bibliotheken zijn dynamisch gekoppeld. De volledige licentieteksten staan op de website van elk project.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>将删除目录下的全部图片哈希/直方图缓存：
%1

下次图片扫描会重新计算，可能稍慢。是否继续？</source>
            <translation>De volledige hash-/histogramcache van afbeeldingen wordt verwijderd in:
%1

De volgende afbeeldingsscan berekent die opnieuw en kan iets trager zijn. Doorgaan?</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>完成</source>
            <translation>Klaar</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存已清空。</source>
            <translation>Cache met afbeeldingskenmerken gewist.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>部分图片特征缓存未能删除：
%1</source>
            <translation>Een deel van de cache met afbeeldingskenmerken kon niet worden verwijderd:
%1</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>高级选项（保留规则、备份等）</source>
            <translation>Geavanceerd (bewaarregels, back-up …)</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最新文件</source>
            <translation>Nieuwste bestand bewaren</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最旧文件</source>
            <translation>Oudste bestand bewaren</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最上层目录</source>
            <translation>Ondiepste pad bewaren</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最深路径</source>
            <translation>Diepste pad bewaren</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留规则</source>
            <translation>Bewaarregel</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>跳过隐藏文件</source>
            <translation>Verborgen bestanden overslaan</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>排除系统目录</source>
            <translation>Systeemmappen uitsluiten</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>删除前自动备份</source>
            <translation>Automatisch back-up vóór verwijderen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选项</source>
            <translation>Opties</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>备份目录</source>
            <translation>Back-upmap</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请稍候</source>
            <translation>Even geduld</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>提示</source>
            <translation>Melding</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请先勾选要删除的文件。</source>
            <translation>Vink eerst de te verwijderen bestanden aan.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认整组处理</source>
            <translation>Volledige groepen bevestigen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>有 %1 个组的文件全部被勾选，处理后这些组将不留任何副本。
是否连同这些组一起处理？选择“否”将跳过这些组，继续处理其余文件。</source>
            <translation>In %1 groepen zijn alle bestanden aangevinkt; daarna blijft er van die bestanden geen kopie over.
Deze groepen ook verwerken? ‘Nee’ slaat ze over en gaat verder met de overige bestanden.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在备份并移除文件… (%1/%2)</source>
            <translation>Back-up maken en verwijderen… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>备份警告</source>
            <translation>Back-upwaarschuwing</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>永久删除确认</source>
            <translation>Definitief verwijderen bevestigen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>即将永久删除 %1 个文件，此操作不可撤销。是否继续？</source>
            <translation>%1 bestanden worden definitief verwijderd. Dit kan niet ongedaan worden gemaakt. Doorgaan?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>链接替换确认</source>
            <translation>Vervangen door links bevestigen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>即将把 %1 个文件替换为指向本组保留文件的链接，这些副本的数据将被替换。是否继续？</source>
            <translation>%1 bestanden worden vervangen door links naar het behouden bestand van hun groep; de gegevens van deze kopieën worden vervangen. Doorgaan?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在移除文件… (%1/%2)</source>
            <translation>Bestanden verwijderen… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请先勾选要处理的文件。</source>
            <translation>Vink eerst de te verwerken bestanden aan.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认备份移动</source>
            <translation>Verplaatsen naar back-up bevestigen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>将把 %1 个文件移动到备份目录：
%2
是否继续？</source>
            <translation>%1 bestanden worden naar de back-upmap verplaatst:
%2
Doorgaan?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在备份移动文件… (%1/%2)</source>
            <translation>Naar back-up verplaatsen… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>备份索引为空。</source>
            <translation>De back-upindex is leeg.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>恢复备份</source>
            <translation>Back-up herstellen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>选择要恢复的文件：</source>
            <translation>Te herstellen bestanden:</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认恢复</source>
            <translation>Herstellen bevestigen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>将恢复：
%1</source>
            <translation>Wordt hersteld:
%1</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>文件已恢复。</source>
            <translation>Bestand hersteld.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>失败</source>
            <translation>Mislukt</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件名</source>
            <translation>Zelfde bestandsnaam</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件扩展名</source>
            <translation>Zelfde extensie</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相似文件名</source>
            <translation>Vergelijkbare bestandsnamen</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>忽略文件名中「副本」字样</source>
            <translation>Woorden als ‘kopie’ in bestandsnamen negeren</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文件大小</source>
            <translation>Bestandsgrootte</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件大小</source>
            <translation>Zelfde grootte</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>容差</source>
            <translation>Tolerantie</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>日期</source>
            <translation>Datum</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同创建日期</source>
            <translation>Zelfde aanmaakdatum</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>仅匹配日期</source>
            <translation>Alleen datum</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同修改日期</source>
            <translation>Zelfde wijzigingsdatum</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>磁盘</source>
            <translation>Schijf</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同磁盘</source>
            <translation>Zelfde schijf</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文件夹与路径</source>
            <translation>Mappen en paden</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同的文件夹名称</source>
            <translation>Zelfde mapnaam</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>匹配完整路径</source>
            <translation>Volledig pad vergelijken</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>匹配扫描位置以下路径</source>
            <translation>Pad onder de scanlocatie vergelijken</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>忽略在同一文件夹的重复组别</source>
            <translation>Duplicaatgroepen in dezelfde map negeren</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>匹配文件夹路径深度</source>
            <translation>Diepte van het mappad</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文本匹配</source>
            <translation>Tekstvergelijking</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文本匹配选项</source>
            <translation>Opties voor tekstvergelijking</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>大小写敏感</source>
            <translation>Hoofdlettergevoelig</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>相似文本 - 容差</source>
            <translation>Vergelijkbare tekst – tolerantie</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>勾选后参与分组：</source>
            <translation>Indien aangevinkt, gebruikt voor groepering:</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>• 忽略内容：作为主分组条件</source>
            <translation>• Inhoud negeren: als hoofdcriterium voor groepering</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>• 相同/相似内容：在内容匹配成功后进一步细分</source>
            <translation>• Zelfde/vergelijkbare inhoud: verdeelt inhoudsgroepen verder</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>更多判断重复的选项</source>
            <translation>Meer duplicaatcriteria</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择要扫描的磁盘 / 分区</source>
            <translation>Te scannen schijven / partities</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>勾选分区后加入扫描列表（不会立即开始扫描）。
系统目录仍会默认排除。建议慎选系统盘整盘扫描。</source>
            <translation>Aangevinkte partities komen in de scanlijst (de scan start nog niet).
Systeemmappen blijven standaard uitgesloten. Denk goed na voordat u een hele systeemschijf scant.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>加入扫描列表</source>
            <translation>Aan scanlijst toevoegen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>容量未知</source>
            <translation>Grootte onbekend</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>%1 / 可用 %2</source>
            <translation>%1 / %2 vrij</translation>
        </message>
        <message>
            <location filename="../app/drivepickerdialog.cpp" />
            <source>无卷标</source>
            <translation>Geen label</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>  ·系统盘</source>
            <translation>  ·Systeemschijf</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>没有可导出的结果。</source>
            <translation>Geen resultaten om te exporteren.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>请指定输出路径。</source>
            <translation>Geef een uitvoerpad op.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>输出路径必须是绝对路径。</source>
            <translation>Het uitvoerpad moet absoluut zijn.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>错误</source>
            <translation>Fout</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件类型</source>
            <translation>Bestandstypen</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>所有文件类型 (%1)</source>
            <translation>Alle bestandstypen (%1)</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>勾选时按当前扫描模式扩展名扫描；取消勾选则仅扫描「已包含」列表中的扩展名。</source>
            <translation>Indien aangevinkt, worden de extensies van de huidige modus gescand; anders alleen die uit de lijst ‘Opgenomen’.</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>支持数字照片原生格式（RAW）</source>
            <translation>RAW-formaten van camera’s opnemen</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>如 jpg,png 或 *.*</source>
            <translation>bijv. jpg,png of *.*</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>如 tmp,log</source>
            <translation>bijv. tmp,log</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>同时将排除规则应用到文件夹名称</source>
            <translation>Uitsluitregels ook op mapnamen toepassen</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>后续版本将支持按文件夹名称排除。</source>
            <translation>Uitsluiten op mapnaam volgt in een latere versie.</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>内置设定 ▾</source>
            <translation>Voorinstellingen ▾</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文档</source>
            <translation>Documenten</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>图片类型</source>
            <translation>Afbeeldingstypen</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>图片类型 - (RAW)</source>
            <translation>Afbeeldingstypen (RAW)</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>音频</source>
            <translation>Audio</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>视频</source>
            <translation>Video</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意类型</source>
            <translation>Elk type</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>已包含</source>
            <translation>Opgenomen</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>已排除</source>
            <translation>Uitgesloten</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意文件大小</source>
            <translation>Elke grootte</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>不限</source>
            <translation>Geen limiet</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>忽略零字节文件</source>
            <translation>Bestanden van nul bytes overslaan</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文件最小</source>
            <translation>Min. grootte</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文件最大</source>
            <translation>Max. grootte</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意日期</source>
            <translation>Elke datum</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件创建日期</source>
            <translation>Aanmaakdatum</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件修改日期</source>
            <translation>Wijzigingsdatum</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>尺寸</source>
            <translation>Afmetingen</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意尺寸</source>
            <translation>Alle afmetingen</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>至</source>
            <translation>tot</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>硬链接</source>
            <translation>Harde links</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>统计所搜索文件硬链接数量</source>
            <translation>Harde links van gevonden bestanden tellen</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>排除重复列表内硬链接文件</source>
            <translation>Hard gekoppelde bestanden uitsluiten van de duplicatenlijst</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>搜索过滤器</source>
            <translation>Zoekfilters</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>在枚举阶段剔除不符合条件的文件，可显著加快扫描速度。</source>
            <translation>Filtert ongeschikte bestanden al tijdens het opsommen weg, wat de scan flink versnelt.</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>开始扫描</source>
            <translation>Scan starten</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>不再显示此确认</source>
            <translation>Deze bevestiging niet meer tonen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件查重 - Kestro</source>
            <translation>Duplicaatzoeker - Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选择一个路径开始查重</source>
            <translation>Kies een pad om te beginnen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>① 选择位置 → ② 匹配规则 → ③ 预览并清理</source>
            <translation>① Locatie → ② Regels → ③ Voorbeeld en opruimen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>配置匹配规则</source>
            <translation>Vergelijkingsregels instellen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选好后点击左侧「开始扫描」</source>
            <translation>Klik daarna links op ‘Scan starten’</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>预览重复项并清理</source>
            <translation>Duplicaten bekijken en opruimen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>勾选要移除的副本，建议先备份再删除</source>
            <translation>Vink de te verwijderen kopieën aan; maak bij twijfel eerst een back-up</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>%1 · 本地运行 · 零广告 · 图片哈希: %2</source>
            <translation>%1 · Lokaal · Geen advertenties · Afbeeldingshash: %2</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>便携模式</source>
            <translation>Draagbare modus</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>标准模式</source>
            <translation>Standaardmodus</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件(&amp;F)</source>
            <translation>&amp;Bestand</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>查看操作日志(&amp;L)</source>
            <translation>&amp;Bewerkingslogboek bekijken</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>打开数据目录(&amp;D)</source>
            <translation>&amp;Gegevensmap openen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键退出(&amp;X)</source>
            <translation>Volledig af&amp;sluiten</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>工具(&amp;T)</source>
            <translation>H&amp;ulpmiddelen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>哈希值工具(&amp;H)</source>
            <translation>&amp;Hashhulpmiddel</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选项(&amp;O)…</source>
            <translation>&amp;Opties…</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言(&amp;L)</source>
            <translation>&amp;Taal</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>帮助(&amp;H)</source>
            <translation>&amp;Hulp</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro(&amp;A)</source>
            <translation>&amp;Over Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>显示主窗口</source>
            <translation>Hoofdvenster tonen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键完整退出</source>
            <translation>Volledig afsluiten</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>程序仍在托盘运行。可通过托盘菜单一键完整退出。</source>
            <translation>Het programma draait nog in het systeemvak. Sluit het volledig af via het menu daarvan.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro</source>
            <translation>Over Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>&lt;h3&gt;Kestro 文件查重&lt;/h3&gt;</source>
            <translation>&lt;h3&gt;Kestro Duplicaatzoeker&lt;/h3&gt;</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>图片哈希后端：</source>
            <translation>Afbeeldingshash-engine: </translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>产品准则：轻量专一、零广告、无后台驻留、文件不出本机。</source>
            <translation>Uitgangspunten: licht en gericht, geen advertenties, geen achtergronddienst, bestanden blijven op uw apparaat.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>扫描、哈希与图片比对全部本地完成，不会上传磁盘文件。</source>
            <translation>Scannen, hashen en afbeeldingen vergelijken gebeurt volledig lokaal; er worden geen bestanden geüpload.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>界面语言</source>
            <translation>Interfacetaal</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言已保存。是否立即重启 Kestro 以应用新语言？</source>
            <translation>Taal opgeslagen. Kestro nu herstarten om die toe te passen?</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>无法重新启动 Kestro。新语言已保存，下次启动时生效。</source>
            <translation>Kan Kestro niet herstarten. De nieuwe taal is opgeslagen en geldt bij de volgende start.</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已按规则自动勾选待处理文件</source>
            <translation>Te verwerken bestanden automatisch aangevinkt volgens regel</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已勾选各组重复项（默认保留每组第一个）</source>
            <translation>Duplicaten in elke groep aangevinkt (standaard blijft de eerste van elke groep behouden)</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已反选</source>
            <translation>Selectie omgekeerd</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>结果已清空。切换Tab调整规则后可重新开始扫描。</source>
            <translation>Resultaten gewist. Pas de regels aan in de tabbladen en scan opnieuw.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>就绪</source>
            <translation>Gereed</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>本地操作日志</source>
            <translation>Lokaal bewerkingslogboek</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>暂无日志记录。</source>
            <translation>Nog geen logboekregels.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>确认开始扫描</source>
            <translation>Start van de scan bevestigen</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>%1 · 本地运行 · 图片哈希: %2</source>
            <translation>%1 · Lokaal · Afbeeldingshash: %2</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>请先勾选启用至少一个扫描位置。</source>
            <translation>Schakel eerst minstens één scanlocatie in.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>备份文件夹必须是完整路径：
%1</source>
            <translation>De back-upmap moet een volledig pad zijn:
%1</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>正在取消...</source>
            <translation>Bezig met annuleren...</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描进行中：已锁定规则与位置页，请勿修改扫描参数。</source>
            <translation>Scan bezig: regels en locaties zijn vergrendeld; wijzig de scanparameters niet.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描完成 · 图片哈希后端: %1</source>
            <translation>Scan voltooid · Afbeeldingshash-engine: %1</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描失败</source>
            <translation>Scan mislukt</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>否</source>
            <translation>Nee</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🔒 已保护</source>
            <translation>🔒 Beschermd</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>锁 否</source>
            <translation>Onbeschermd</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📂 是</source>
            <translation>📂 Ja</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📂 否</source>
            <translation>📂 Nee</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>是</source>
            <translation>Ja</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>主文件夹</source>
            <translation>Persoonlijke map</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>桌面</source>
            <translation>Bureaublad</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>下载</source>
            <translation>Downloads</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>图片</source>
            <translation>Afbeeldingen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>音乐</source>
            <translation>Muziek</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>可操作文件夹</source>
            <translation>Door mappen bladeren</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>展开浏览目录，选中后点右侧 → 加入搜索位置；
也可直接从文件管理器拖拽文件夹到搜索位置列表。</source>
            <translation>Klap de boom open, selecteer een map en klik rechts op → om die aan de scanlocaties toe te voegen;
u kunt mappen ook vanuit de bestandsbeheerder naar de lijst met scanlocaties slepen.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>将选中的文件夹加入搜索位置</source>
            <translation>Geselecteerde mappen aan de scanlocaties toevoegen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>搜索位置</source>
            <translation>Scanlocaties</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>每行一个扫描位置，状态列=启用/停用，已保护=不扫描。</source>
            <translation>Eén locatie per rij; Status = aan/uit; Beschermd = niet scannen.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>文件夹名称</source>
            <translation>Mapnaam</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>状态</source>
            <translation>Status</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>已保护</source>
            <translation>Beschermd</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>查找重复</source>
            <translation>Duplicaten zoeken</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>显示其余文件</source>
            <translation>Overige bestanden tonen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+文件夹</source>
            <translation>+ Map</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+磁盘</source>
            <translation>+ Schijf</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>移除所选</source>
            <translation>Selectie verwijderen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>排除目录</source>
            <translation>Uitgesloten mappen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+ 排除</source>
            <translation>+ Uitsluiten</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>移除</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🔍 重复文件</source>
            <translation>🔍 Duplicaten</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📄 相同文件名</source>
            <translation>📄 Zelfde bestandsnaam</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🗑 空文件</source>
            <translation>🗑 Lege bestanden</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择扫描文件夹</source>
            <translation>Te scannen mappen kiezen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择排除文件夹</source>
            <translation>Uit te sluiten mappen kiezen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择备份目录</source>
            <translation>Back-upmap kiezen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>未检测到可扫描的磁盘或分区。</source>
            <translation>Geen scanbare schijven of partities gevonden.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>未勾选任何磁盘。</source>
            <translation>Geen schijf aangevinkt.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>系统盘确认</source>
            <translation>Systeemschijf bevestigen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>你勾选了系统盘。整盘扫描耗时更长，且系统目录默认仍会排除。
是否继续加入扫描列表？</source>
            <translation>U hebt de systeemschijf aangevinkt. Een scan van de hele schijf duurt langer en systeemmappen blijven standaard uitgesloten.
Toch aan de scanlijst toevoegen?</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>确认添加</source>
            <translation>Toevoegen bevestigen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>将把以下 %1 个分区加入扫描列表（不会立即开始扫描）：
%2</source>
            <translation>De volgende %1 partities worden aan de scanlijst toegevoegd (de scan start nog niet):
%2</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>分组 #%1  (%2 个文件, 可回收 %3)</source>
            <translation>Groep #%1  (%2 bestanden, %3 vrij te maken)</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>选择</source>
            <translation>Selectie</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>文件 / 分组</source>
            <translation>Bestand / groep</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>修改时间</source>
            <translation>Gewijzigd</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件</source>
            <translation>Bestand</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>尚未扫描。请选择扫描模式，添加目录后点击“开始扫描”。</source>
            <translation>Nog geen scan. Kies een modus, voeg mappen toe en klik op ‘Scan starten’.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>视图：</source>
            <translation>Weergave:</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>列表</source>
            <translation>Lijst</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>缩略图</source>
            <translation>Miniaturen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件</source>
            <translation>Dubbele bestanden</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>分组</source>
            <translation>Groep</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹路径</source>
            <translation>Mappad</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件数</source>
            <translation>Aantal bestanden</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件夹</source>
            <translation>Dubbele mappen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>其余 / 唯一文件</source>
            <translation>Overige / unieke bestanden</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件预览</source>
            <translation>Voorbeeld</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>选择文件以预览</source>
            <translation>Selecteer een bestand voor een voorbeeld</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>批量操作</source>
            <translation>Bulkacties</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>按规则自动勾选</source>
            <translation>Aanvinken volgens regel</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>全选重复项</source>
            <translation>Alle duplicaten aanvinken</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>反选</source>
            <translation>Selectie omkeren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>清空结果</source>
            <translation>Resultaten wissen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>移动到备份文件夹</source>
            <translation>Naar back-up verplaatsen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>删除所选</source>
            <translation>Aangevinkte verwijderen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制清单</source>
            <translation>Lijst kopiëren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>将重复文件清单复制到剪贴板（路径脱敏，便于分享）</source>
            <translation>Duplicatenlijst naar het klembord kopiëren (paden geanonimiseerd, om te delen)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>导出 ▾</source>
            <translation>Exporteren ▾</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>导出 CSV / 文本 / 删除脚本等</source>
            <translation>Exporteren naar CSV / tekst / verwijderscript enz.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>从备份恢复...</source>
            <translation>Herstellen uit back-up...</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>删除脚本 (.sh)</source>
            <translation>Verwijderscript (.sh)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制文件到文件夹…</source>
            <translation>Bestanden naar map kopiëren…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>高级导出选项…</source>
            <translation>Geavanceerde exportopties…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹组 #%1</source>
            <translation>Mapgroep #%1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>扫描进行中，批量操作已暂停。</source>
            <translation>Scan bezig; bulkacties gepauzeerd.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>「重复文件夹」为只读视图；删除/导出请切换到「重复文件」Tab。</source>
            <translation>‘Dubbele mappen’ is alleen-lezen; verwijderen/exporteren op het tabblad ‘Dubbele bestanden’.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>「其余文件」为只读视图；请切换到「重复文件」Tab 勾选处理。</source>
            <translation>‘Overige bestanden’ is alleen-lezen; ga naar het tabblad ‘Dubbele bestanden’ om aan te vinken.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>扫描完成后，在左侧勾选重复项再执行批量操作。</source>
            <translation>Vink na de scan links de duplicaten aan en voer dan bulkacties uit.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件夹为只读视图；勾选删除请在「重复文件」Tab 操作。</source>
            <translation>De weergave van dubbele mappen is alleen-lezen; vink aan om te verwijderen op het tabblad ‘Dubbele bestanden’.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>其余/唯一文件为只读视图；批量操作请在「重复文件」Tab 勾选。</source>
            <translation>Overige/unieke bestanden zijn alleen-lezen; vink voor bulkacties aan op het tabblad ‘Dubbele bestanden’.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹: %1</source>
            <translation>Map: %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>路径: %1
大小: %2
修改: %3
后缀: %4</source>
            <translation>Pad: %1
Grootte: %2
Gewijzigd: %3
Extensie: %4</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>
艺术家: %1</source>
            <translation>
Artiest: %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>
标题: %1</source>
            <translation>
Titel: %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>无图像预览
%1</source>
            <translation>Geen afbeeldingsvoorbeeld
%1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制文件夹路径</source>
            <translation>Mappad kopiëren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>打开文件</source>
            <translation>Bestand openen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>打开所在文件夹</source>
            <translation>Bovenliggende map openen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制路径</source>
            <translation>Pad kopiëren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>对比图片 (选 2 个)</source>
            <translation>Afbeeldingen vergelijken (kies 2)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>全选本组重复项</source>
            <translation>Alle duplicaten in groep aanvinken</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>请选中同一组内的两个图片文件进行对比。</source>
            <translation>Selecteer twee afbeeldingen uit dezelfde groep om te vergelijken.</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>枚举文件</source>
            <translation>Bestanden opsommen</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>读取元数据</source>
            <translation>Metagegevens lezen</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>快速哈希</source>
            <translation>Snelle hash</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>完整哈希</source>
            <translation>Volledige hash</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>相似内容比对</source>
            <translation>Vergelijkbare inhoud vergelijken</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>前缀采样哈希</source>
            <translation>Hash van beginsteekproef</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>采样指纹哈希</source>
            <translation>Hash van steekproefvingerafdruk</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>图片感知哈希</source>
            <translation>Perceptuele hash van afbeeldingen</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>[%1] %2  已枚举 %3  已处理 %4/%5</source>
            <translation>[%1] %2  Opgesomd %3  Verwerkt %4/%5</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>文件 %1 · 重复组 %2 · 文件夹组 %3 · 其余 %4 · 可回收约 %5 · 耗时 %6 秒</source>
            <translation>Bestanden %1 · Duplicaatgroepen %2 · Mapgroepen %3 · Overig %4 · Vrij te maken ~%5 · Duur %6 s</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 未能完整读取的文件夹 %1</source>
            <translation> · Niet volledig gelezen mappen %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 跳过的无效文件名 %1</source>
            <translation> · Overgeslagen ongeldige bestandsnamen %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 路径过长而无法打开的文件 %1</source>
            <translation> · Bestanden met een te lang pad om te openen %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>请确认以下扫描设置：</source>
            <translation>Bevestig de volgende scaninstellingen:</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 模式：%1</source>
            <translation>• Modus: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：相同内容（字节级）</source>
            <translation>• Vergelijking: zelfde inhoud (per byte)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：相似内容（≥ %1% 采样一致）</source>
            <translation>• Vergelijking: vergelijkbare inhoud (≥ %1% gelijke steekproeven)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：忽略内容（按文件名/大小/日期等规则）</source>
            <translation>• Vergelijking: inhoud negeren (regels voor naam/grootte/datum)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 图片相似度：%1</source>
            <translation>• Afbeeldingsgelijkenis: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>旋转</source>
            <translation>Draaiing</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>翻转</source>
            <translation>Spiegeling</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 变体：%1</source>
            <translation>• Varianten: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>、</source>
            <translation>, </translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 音频比对：%1</source>
            <translation>• Audiovergelijking: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 视频比对：%1</source>
            <translation>• Videovergelijking: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 扫描位置：%1 个</source>
            <translation>• Scanlocaties: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>    … 另有 %1 个</source>
            <translation>    … nog %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 排除目录：%1 个</source>
            <translation>• Uitgesloten mappen: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 大小限制：</source>
            <translation>• Groottelimieten:</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 格式白名单：%1</source>
            <translation>• Opgenomen extensies: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 格式黑名单：%1</source>
            <translation>• Uitgesloten extensies: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>隐藏文件</source>
            <translation>Verborgen bestanden</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>系统目录</source>
            <translation>Systeemmappen</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 跳过：%1</source>
            <translation>• Overslaan: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>扫描在本地执行，文件不会上传到网络。</source>
            <translation>De scan gebeurt lokaal; er worden geen bestanden naar het netwerk geüpload.</translation>
        </message>
        <message>
            <location filename="../app/searchmodetabs.cpp" />
            <source>%1 精确匹配文件内容（默认、最可靠）。</source>
            <translation>Exacte overeenkomst van de inhoud via %1 (standaard, het betrouwbaarst).</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>勾选=启用标签匹配；取消=忽略本组标签，仅用其它条件分组</source>
            <translation>Aangevinkt = tags vergelijken; uitgevinkt = tags in deze groep negeren en alleen op de overige criteria groeperen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>+ 添加</source>
            <translation>+ Toevoegen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>常规模式</source>
            <translation>Algemene modus</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图片模式</source>
            <translation>Afbeeldingsmodus</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频模式</source>
            <translation>Audiomodus</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频模式</source>
            <translation>Videomodus</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>&lt;span style='font-size:15px;font-weight:600;'&gt;常规模式&lt;/span&gt;</source>
            <translation>&lt;span style='font-size:15px;font-weight:600;'&gt;Algemene modus&lt;/span&gt;</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>三种匹配方式互斥：</source>
            <translation>De drie vergelijkingsmethoden sluiten elkaar uit:</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 相同内容 = 字节精确匹配（默认）</source>
            <translation>• Zelfde inhoud = exacte overeenkomst per byte (standaard)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 相似内容 = 近似字节级比较</source>
            <translation>• Vergelijkbare inhoud = benaderende vergelijking op byteniveau</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 忽略内容 = 仅用下方通用规则（文件名/大小/日期）分组</source>
            <translation>• Inhoud negeren = alleen groeperen op de regels hieronder (naam/grootte/datum)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>同大小文件按采样字节一致率比对；100% 表示采样指纹完全相同。</source>
            <translation>Even grote bestanden worden vergeleken op het aandeel gelijke steekproefbytes; 100% = identieke steekproefvingerafdruk.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同内容</source>
            <translation>Zelfde inhoud</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似内容</source>
            <translation>Vergelijkbare inhoud</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>忽略内容</source>
            <translation>Inhoud negeren</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>不读文件内容，仅用下方「更多判断重复的选项」分组（名称/大小/日期等）。</source>
            <translation>Leest geen inhoud; groepeert alleen op ‘Meer duplicaatcriteria’ hieronder (naam/grootte/datum enz.).</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似度</source>
            <translation>Gelijkenis</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图像相似度</source>
            <translation>Afbeeldingsgelijkenis</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>完全相同匹配</source>
            <translation>Exact gelijk</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>非常近似匹配</source>
            <translation>Zeer sterk gelijkend</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似匹配</source>
            <translation>Sterk gelijkend</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似匹配</source>
            <translation>Gelijkend</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>宽松相似</source>
            <translation>Losjes gelijkend</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配精度</source>
            <translation>Precisie</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同尺寸</source>
            <translation>Zelfde afmetingen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>尺寸约束</source>
            <translation>Afmetingsbeperkingen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同长宽比</source>
            <translation>Zelfde beeldverhouding</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>宽高比</source>
            <translation>Beeldverhouding</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>查找旋转过的</source>
            <translation>Gedraaide zoeken</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>查找翻转过的</source>
            <translation>Gespiegelde zoeken</translation>
        </message>
        <message>
            <location filename="../app/searchmodetabs.cpp" />
            <source>匹配直方图</source>
            <translation>Histogram vergelijken</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>变换匹配</source>
            <translation>Transformaties</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>附加选项</source>
            <translation>Extra opties</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>按拍摄时间分组</source>
            <translation>Groeperen op opnametijd</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source> 秒</source>
            <translation> s</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>时间分组</source>
            <translation>Tijdgroepering</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>按GPS地理位置分组</source>
            <translation>Groeperen op gps-locatie</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>GPS分组</source>
            <translation>Gps-groepering</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配RAW图像时使用内嵌JPG图像（较快）</source>
            <translation>Ingebedde JPEG in RAW-bestanden gebruiken (sneller)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>使用图片特征值缓存</source>
            <translation>Cache met afbeeldingskenmerken gebruiken</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>性能</source>
            <translation>Prestaties</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图片标签</source>
            <translation>Afbeeldingstags</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频文件匹配配置</source>
            <translation>Vergelijking van audiobestanden</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>采样指纹（多点哈希）</source>
            <translation>Steekproefvingerafdruk (hash op meerdere punten)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似比较（开头采样≈2分钟）</source>
            <translation>Benaderend (steekproef van begin ≈2 min)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似比较（开头采样≈30秒）</source>
            <translation>Benaderend (steekproef van begin ≈30 s)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>精确全文件哈希</source>
            <translation>Exacte hash van het hele bestand</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>仅按标签匹配</source>
            <translation>Alleen op tags vergelijken</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>声学指纹为采样近似实现，非 Chromaprint 级声纹。</source>
            <translation>De akoestische vingerafdruk is een benadering via steekproeven, niet van Chromaprint-niveau.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配方式</source>
            <translation>Vergelijkingsmethode</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配时长</source>
            <translation>Duur vergelijken</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source> 毫秒</source>
            <translation> ms</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>时长</source>
            <translation>Duur</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>艺术家</source>
            <translation>Artiest</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>标题</source>
            <translation>Titel</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>专辑</source>
            <translation>Album</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>年代</source>
            <translation>Jaar</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>流派</source>
            <translation>Genre</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>歌词作者</source>
            <translation>Tekstschrijver</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>比特率</source>
            <translation>Bitsnelheid</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>采样率</source>
            <translation>Samplefrequentie</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频文件标签</source>
            <translation>Audiotags</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频匹配配置</source>
            <translation>Vergelijking van videobestanden</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>片头采样哈希</source>
            <translation>Hash van een steekproef van het begin</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>全片多点采样哈希（较慢）</source>
            <translation>Hash op meerdere punten van het hele bestand (trager)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>当前为字节采样近似，非逐帧缩略图/感知视频指纹。</source>
            <translation>Voorlopig een benadering via bytesteekproeven, geen miniaturen per frame of perceptuele videovingerafdruk.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频文件标签</source>
            <translation>Videotags</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>标签</source>
            <translation>Tags</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配</source>
            <translation>Vergelijken</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>仅显示</source>
            <translation>Alleen tonen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>必须匹配</source>
            <translation>Moet overeenkomen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>忽略</source>
            <translation>Negeren</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>选择位置</source>
            <translation>Locatie</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>请选择要扫描的位置</source>
            <translation>Kies de te scannen locaties</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>匹配规则</source>
            <translation>Regels</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>配置规则后点击「开始扫描」</source>
            <translation>Stel de regels in en klik op ‘Scan starten’</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>预览清理</source>
            <translation>Voorbeeld en opruimen</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>勾选重复项并进行清理</source>
            <translation>Duplicaten aanvinken en opruimen</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source> · 便携</source>
            <translation> · Draagbaar</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>重复文件清理</source>
            <translation>Duplicaten opruimen</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>停止</source>
            <translation>Stoppen</translation>
        </message>
    </context>
</TS>
