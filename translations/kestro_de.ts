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
        <message>
            <location filename="../services/appsettings.cpp" />
            <source>便携模式（数据在 %1）</source>
            <translation>Portabler Modus (Daten in %1)</translation>
        </message>
        <message>
            <location filename="../services/appsettings.cpp" />
            <source>标准模式（数据在 %1）</source>
            <translation>Standardmodus (Daten in %1)</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法移动到备份目录: %1</source>
            <translation>Verschieben in den Sicherungsordner nicht möglich: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份文件夹不是完整路径</source>
            <translation>der Sicherungsordner ist kein vollständiger Pfad</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法写入备份索引: %1</source>
            <translation>Sicherungsindex kann nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>已移动的文件在备份文件夹中，可以从那里恢复。</source>
            <translation>Die verschobenen Dateien liegen im Sicherungsordner und können von dort wiederhergestellt werden.</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>恢复失败: %1</source>
            <translation>Wiederherstellen fehlgeschlagen: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份副本已不在备份文件夹中，无法恢复: %1</source>
            <translation>Die Sicherungskopie liegt nicht mehr im Sicherungsordner; Wiederherstellen nicht möglich: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份索引中的记录无效</source>
            <translation>der Eintrag im Sicherungsindex ist ungültig</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份副本另有硬链接，且不是备份时记录的文件</source>
            <translation>die Sicherungskopie hat weitere harte Links und ist nicht die beim Sichern erfasste Datei</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>原路径已存在文件，已取消恢复: %1</source>
            <translation>Am ursprünglichen Pfad existiert bereits eine Datei; Wiederherstellen abgebrochen: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>
部分失败：
</source>
            <translation>
Teilweise fehlgeschlagen:
</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已取消：%1 个文件未处理。</source>
            <translation>Abgebrochen: %1 Dateien wurden nicht bearbeitet.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>与保留文件是同一文件，已跳过: %1</source>
            <translation>Dieselbe Datei wie die behaltene; übersprungen: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>自扫描后已更改，已跳过: %1</source>
            <translation>Seit dem Scan geändert; übersprungen: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件不存在: %1</source>
            <translation>Datei nicht gefunden: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>本组保留的文件已不存在或自扫描后已更改，已跳过: %1</source>
            <translation>Die behaltene Datei der Gruppe fehlt oder wurde seit dem Scan geändert; übersprungen: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>本组没有保留的文件可供链接，已跳过: %1</source>
            <translation>Keine behaltene Datei in der Gruppe, auf die verlinkt werden kann; übersprungen: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>目标文件夹必须是绝对路径，未移动任何文件。</source>
            <translation>Der Zielordner muss ein absoluter Pfad sein; keine Datei wurde verschoben.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>备份目录必须是绝对路径，未移动任何文件。</source>
            <translation>Der Sicherungsordner muss ein absoluter Pfad sein; keine Datei wurde verschoben.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>请重新扫描以刷新结果。</source>
            <translation>Bitte erneut scannen, um die Ergebnisse zu aktualisieren.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已备份移动 %1 个文件。%2
请重新扫描以刷新结果。</source>
            <translation>%1 Dateien in die Sicherung verschoben. %2
Bitte erneut scannen, um die Ergebnisse zu aktualisieren.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已备份并移除 %1 个文件。请重新扫描以刷新结果。</source>
            <translation>%1 Dateien gesichert und entfernt. Bitte erneut scannen, um die Ergebnisse zu aktualisieren.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已处理 %1 个文件。%2</source>
            <translation>%1 Dateien bearbeitet. %2</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>部分文件备份失败：
%1</source>
            <translation>Sicherung einiger Dateien fehlgeschlagen:
%1</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>可移动磁盘</source>
            <translation>Wechseldatenträger</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>本地磁盘</source>
            <translation>Lokaler Datenträger</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>网络驱动器</source>
            <translation>Netzlaufwerk</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>光驱</source>
            <translation>Optisches Laufwerk</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>内存盘</source>
            <translation>RAM-Disk</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>未知</source>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>磁盘空间不足</source>
            <translation>kein Platz mehr auf dem Datenträger</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>没有权限</source>
            <translation>keine Berechtigung</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>文件系统为只读</source>
            <translation>Dateisystem ist schreibgeschützt</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>文件或文件夹不存在</source>
            <translation>Datei oder Ordner nicht vorhanden</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>同名项目已存在</source>
            <translation>ein Eintrag dieses Namens existiert bereits</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>位于另一个设备上</source>
            <translation>auf einem anderen Gerät</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>输入/输出错误</source>
            <translation>Ein-/Ausgabefehler</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>名称过长</source>
            <translation>Name zu lang</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>%1（%2）</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件在移动期间被改动，原文件已保留: %1</source>
            <translation>Die Datei wurde während des Verschiebens geändert; das Original wurde behalten: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建目标目录: %1</source>
            <translation>Zielordner kann nicht erstellt werden: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>不是完整路径</source>
            <translation>kein vollständiger Pfad</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接路径已存在: %1</source>
            <translation>Linkpfad existiert bereits: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接目标就是此文件本身，未做任何更改: %1</source>
            <translation>Das Linkziel ist diese Datei selbst; nichts wurde geändert: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件在检查后已被改动，未替换: %1</source>
            <translation>Die Datei wurde nach der Prüfung geändert und nicht ersetzt: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接目标不存在或不是普通文件</source>
            <translation>das Linkziel fehlt oder ist keine normale Datei</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建符号链接: %1</source>
            <translation>Symbolischer Link kann nicht erstellt werden: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>无法移入回收站: %1</source>
            <translation>Verschieben in den Papierkorb nicht möglich: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法删除: %1</source>
            <translation>Löschen nicht möglich: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>目标已存在: %1</source>
            <translation>Ziel existiert bereits: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法移动: %1</source>
            <translation>Verschieben nicht möglich: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件已在目标文件夹中: %1</source>
            <translation>Datei liegt bereits im Zielordner: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法复制: %1</source>
            <translation>Kopieren nicht möglich: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建硬链接: %1</source>
            <translation>Harter Link kann nicht erstellt werden: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>……另有 %1 项</source>
            <translation>… und %1 weitere</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>[组 %1]</source>
            <translation>[Gruppe %1]</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>%1 个组的每个文件都已勾选，未写入此脚本：运行后每组至少保留一个副本。</source>
            <translation>%1 Gruppen, in denen jede Datei markiert war, wurden nicht in dieses Skript aufgenommen: Nach seiner Ausführung behält jede Gruppe mindestens eine Kopie.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>无法写入脚本: %1</source>
            <translation>Skript kann nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已跳过 %1 个每个文件都已勾选的组，每组至少保留一个副本：</source>
            <translation>%1 Gruppen, in denen jede Datei markiert war, wurden ausgelassen, damit jede mindestens eine Kopie behält:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已跳过 %1 个含换行符的路径：</source>
            <translation>%1 Pfade mit Zeilenumbruch übersprungen:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制 %1 个文件</source>
            <translation>%1 Dateien kopiert</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>失败 %1 个：</source>
            <translation>%1 fehlgeschlagen:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>Kestro 重复文件扫描报告</source>
            <translation>Kestro-Bericht über doppelte Dateien</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>生成时间: %1</source>
            <translation>Erstellt: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>扫描模式: %1</source>
            <translation>Scanmodus: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>范围: 仅已勾选文件</source>
            <translation>Umfang: nur markierte Dateien</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>说明: 路径已脱敏（用户名已隐藏）</source>
            <translation>Hinweis: Pfade anonymisiert (Benutzername verborgen)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source> 键: %1</source>
            <translation> Schlüssel: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>  (%1 个文件)</source>
            <translation>  (%1 Dateien)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>共 %1 组重复、%2 个文件</source>
            <translation>%1 Duplikatgruppen, %2 Dateien</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制清单到剪贴板（%1，路径已脱敏）</source>
            <translation>Liste in die Zwischenablage kopiert (%1, Pfade anonymisiert)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>仅勾选文件</source>
            <translation>Nur markierte Dateien</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>全部重复文件</source>
            <translation>Alle doppelten Dateien</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>无法写入文件: %1</source>
            <translation>Datei kann nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>未知导出格式。</source>
            <translation>Unbekanntes Exportformat.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>导出失败。</source>
            <translation>Export fehlgeschlagen.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制文件到：%1
%2</source>
            <translation>Dateien kopiert nach: %1
%2</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已导出：%1</source>
            <translation>Exportiert: %1</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本 (*.txt)</source>
            <translation>Text (*.txt)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>Shell 脚本 (*.sh)</source>
            <translation>Shell-Skript (*.sh)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出扫描结果</source>
            <translation>Scanergebnisse exportieren</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出格式</source>
            <translation>Exportformat</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>CSV 清单 (.csv)</source>
            <translation>CSV-Liste (.csv)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本清单 (.txt)</source>
            <translation>Textliste (.txt)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>复制文件到文件夹</source>
            <translation>Dateien in Ordner kopieren</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>生成删除脚本 (.sh)</source>
            <translation>Löschskript erzeugen (.sh)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>浏览...</source>
            <translation>Durchsuchen...</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>输出路径：</source>
            <translation>Ausgabepfad:</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>仅导出已勾选的文件</source>
            <translation>Nur markierte Dateien exportieren</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>包含分组键与修改时间</source>
            <translation>Gruppenschlüssel und Änderungszeit einbeziehen</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>路径脱敏（隐藏用户名，便于分享）</source>
            <translation>Pfade anonymisieren (Benutzername verbergen, zum Teilen)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>选择目标文件夹</source>
            <translation>Zielordner wählen</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>保存</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>文件移除</source>
            <translation>Dateien entfernen</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>即将处理 %1 个文件。请选择移除方式：</source>
            <translation>%1 Dateien werden bearbeitet. Bitte die Entfernungsmethode wählen:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除方式</source>
            <translation>Entfernungsmethode</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移入回收站（可恢复）</source>
            <translation>In den Papierkorb verschieben (wiederherstellbar)</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>永久删除</source>
            <translation>Endgültig löschen</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移动到指定文件夹</source>
            <translation>In Ordner verschieben</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建符号链接</source>
            <translation>Nach dem Löschen symbolischen Link erstellen</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建硬链接</source>
            <translation>Nach dem Löschen harten Link erstellen</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>目标文件夹：</source>
            <translation>Zielordner:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>保留的文件路径（用于创建链接）</source>
            <translation>Pfad der behaltenen Datei (für Links)</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>链接目标：</source>
            <translation>Linkziel:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除前先备份</source>
            <translation>Vor dem Entfernen sichern</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>勾选时，勾选的文件会移入备份文件夹，可从那里恢复；上面选择的移除方式不会使用。</source>
            <translation>Wenn angehakt, werden die markierten Dateien in den Sicherungsordner verschoben und können von dort wiederhergestellt werden; die oben gewählte Entfernungsmethode wird nicht verwendet.</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值工具 - Kestro</source>
            <translation>Hash-Werkzeug - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件</source>
            <translation>+ Dateien wählen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件夹</source>
            <translation>+ Ordner wählen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>扫描子目录</source>
            <translation>Unterordner scannen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值</source>
            <translation>Hash</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>重新计算</source>
            <translation>Neu berechnen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>清空列表</source>
            <translation>Liste leeren</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>文件名</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>算法</source>
            <translation>Algorithmus</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>大小</source>
            <translation>Größe</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：哈希值</source>
            <translation>Kopieren: Hash</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：文件名</source>
            <translation>Kopieren: Dateiname</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>在文件管理器中显示</source>
            <translation>Im Dateimanager anzeigen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 0 个文件</source>
            <translation>0 Dateien</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件</source>
            <translation>Dateien wählen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件夹</source>
            <translation>Ordner wählen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>正在计算哈希…</source>
            <translation>Hash wird berechnet…</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>取消</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 %1 个文件 @ %2.%3 秒</source>
            <translation>%1 Dateien @ %2.%3 s</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>图片对比</source>
            <translation>Bilder vergleichen</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 A</source>
            <translation>Datei A</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 B</source>
            <translation>Datei B</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>路径: %1
大小: %2 字节
修改: %3</source>
            <translation>Pfad: %1
Größe: %2 Byte
Geändert: %3</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
尺寸: %1 × %2</source>
            <translation>
Abmessungen: %1 × %2</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
拍摄: %1</source>
            <translation>
Aufgenommen: %1</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>选项 - Kestro</source>
            <translation>Optionen - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>⚙  常规</source>
            <translation>⚙  Allgemein</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>🎨  主题</source>
            <translation>🎨  Design</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>ℹ  关于程序</source>
            <translation>ℹ  Über</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>常规设置</source>
            <translation>Allgemeine Einstellungen</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭主窗口时</source>
            <translation>Beim Schließen des Hauptfensters</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>最小化到系统托盘（推荐）</source>
            <translation>In den Systemabschnitt minimieren (empfohlen)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>退出程序</source>
            <translation>Programm beenden</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>此桌面没有系统托盘，关闭主窗口将退出程序。</source>
            <translation>Diese Arbeitsumgebung hat keinen Systemabschnitt; das Schließen des Hauptfensters beendet das Programm.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描完成后播放提示音</source>
            <translation>Signalton nach Abschluss des Scans</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描开始前显示确认对话框</source>
            <translation>Vor dem Scan eine Bestätigung anzeigen</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭后点击「开始扫描」将直接执行；可在对话框中勾选「不再显示」</source>
            <translation>Wenn deaktiviert, startet „Scan starten“ sofort; im Dialog lässt sich „Nicht mehr anzeigen“ ankreuzen.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>内容指纹算法</source>
            <translation>Algorithmus für Inhalts-Fingerabdrücke</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>MD5（默认，兼容已有指纹缓存）</source>
            <translation>MD5 (Standard, kompatibel mit vorhandenem Fingerabdruck-Cache)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>BLAKE3（更快、抗碰撞，切换后缓存会重算）</source>
            <translation>BLAKE3 (schneller, kollisionsresistent; Cache wird nach dem Wechsel neu berechnet)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>仅影响「相同内容」精确查重的 quick/full 哈希；相似内容采样仍使用 MD5。</source>
            <translation>Betrifft nur die Schnell-/Voll-Hashes der exakten Suche nach „gleichem Inhalt“; Stichproben für ähnlichen Inhalt nutzen weiterhin MD5.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>缓存与数据</source>
            <translation>Cache und Daten</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存用于加速重复图片扫描，位于：</source>
            <translation>Der Bildmerkmal-Cache beschleunigt die Suche nach doppelten Bildern. Speicherort:</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>清空图片特征缓存</source>
            <translation>Bildmerkmal-Cache leeren</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>删除已缓存的感知哈希与直方图，下次扫描将重新计算</source>
            <translation>Löscht zwischengespeicherte Wahrnehmungs-Hashes und Histogramme; der nächste Scan berechnet sie neu</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>主题</source>
            <translation>Design</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>浅色（Fusion）</source>
            <translation>Hell (Fusion)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>深色（Fusion）</source>
            <translation>Dunkel (Fusion)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>界面采用 Qt Fusion 风格；选择后立即生效并记住。</source>
            <translation>Die Oberfläche verwendet den Qt-Stil Fusion; die Auswahl gilt sofort und wird gespeichert.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>Kestro 文件查重</source>
            <translation>Kestro Duplikatsuche</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>版本</source>
            <translation>Version</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>快速、安全的重复文件查找与清理工具。支持常规内容、图片相似度、音频指纹、视频采样四种查找模式。</source>
            <translation>Schnelles, sicheres Werkzeug zum Finden und Bereinigen doppelter Dateien. Vier Suchmodi: allgemeiner Inhalt, Bildähnlichkeit, Audio-Fingerabdruck und Video-Stichproben.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>开源组件致谢</source>
            <translation>Dank an Open-Source-Komponenten</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>感谢开源社区！本程序使用了以下开源项目：</source>
            <translation>Danke an die Open-Source-Gemeinschaft! Dieses Programm verwendet die folgenden Open-Source-Projekte:</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>各组件的版权归其作者所有。BLAKE3 以源代码编入程序，其余库均以动态链接方式使用；完整的许可证文本请见各项目网站。</source>
            <translation>Das Urheberrecht an den Komponenten liegt bei ihren Autoren. BLAKE3 ist als Quellcode in das Programm einkompiliert, die übrigen Bibliotheken sind dynamisch gelinkt. Die vollständigen Lizenztexte finden Sie auf den Websites der Projekte.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>将删除目录下的全部图片哈希/直方图缓存：
%1

下次图片扫描会重新计算，可能稍慢。是否继续？</source>
            <translation>Der gesamte Bild-Hash-/Histogramm-Cache in diesem Ordner wird gelöscht:
%1

Der nächste Bild-Scan berechnet ihn neu und kann etwas langsamer sein. Fortfahren?</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>完成</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存已清空。</source>
            <translation>Bildmerkmal-Cache geleert.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>部分图片特征缓存未能删除：
%1</source>
            <translation>Ein Teil des Bildmerkmal-Caches konnte nicht gelöscht werden:
%1</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>高级选项（保留规则、备份等）</source>
            <translation>Erweitert (Behalteregeln, Sicherung …)</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最新文件</source>
            <translation>Neueste Datei behalten</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最旧文件</source>
            <translation>Älteste Datei behalten</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最上层目录</source>
            <translation>Oberste Ordnerebene behalten</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最深路径</source>
            <translation>Tiefsten Pfad behalten</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留规则</source>
            <translation>Behalteregel</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>跳过隐藏文件</source>
            <translation>Versteckte Dateien überspringen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>排除系统目录</source>
            <translation>Systemordner ausschließen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>删除前自动备份</source>
            <translation>Vor dem Löschen automatisch sichern</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选项</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>备份目录</source>
            <translation>Sicherungsordner</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请稍候</source>
            <translation>Bitte warten</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>提示</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请先勾选要删除的文件。</source>
            <translation>Bitte zuerst die zu löschenden Dateien markieren.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认整组处理</source>
            <translation>Ganze Gruppen bestätigen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>有 %1 个组的文件全部被勾选，处理后这些组将不留任何副本。
是否连同这些组一起处理？选择“否”将跳过这些组，继续处理其余文件。</source>
            <translation>In %1 Gruppen sind alle Dateien markiert; danach bliebe von ihnen keine Kopie übrig.
Diese Gruppen mit bearbeiten? „Nein“ überspringt sie und bearbeitet die übrigen Dateien.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在备份并移除文件… (%1/%2)</source>
            <translation>Dateien werden gesichert und entfernt… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>备份警告</source>
            <translation>Sicherungswarnung</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>永久删除确认</source>
            <translation>Endgültiges Löschen bestätigen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>即将永久删除 %1 个文件，此操作不可撤销。是否继续？</source>
            <translation>%1 Dateien werden endgültig gelöscht. Das kann nicht rückgängig gemacht werden. Fortfahren?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>链接替换确认</source>
            <translation>Ersetzen durch Links bestätigen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>即将把 %1 个文件替换为指向本组保留文件的链接，这些副本的数据将被替换。是否继续？</source>
            <translation>%1 Dateien werden durch Links auf die behaltene Datei ihrer Gruppe ersetzt; die Daten dieser Kopien werden ersetzt. Fortfahren?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在移除文件… (%1/%2)</source>
            <translation>Dateien werden entfernt… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请先勾选要处理的文件。</source>
            <translation>Bitte zuerst die zu bearbeitenden Dateien markieren.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认备份移动</source>
            <translation>Verschieben in die Sicherung bestätigen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>将把 %1 个文件移动到备份目录：
%2
是否继续？</source>
            <translation>%1 Dateien werden in den Sicherungsordner verschoben:
%2
Fortfahren?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在备份移动文件… (%1/%2)</source>
            <translation>Dateien werden in die Sicherung verschoben… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>备份索引为空。</source>
            <translation>Der Sicherungsindex ist leer.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>恢复备份</source>
            <translation>Sicherung wiederherstellen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>选择要恢复的文件：</source>
            <translation>Wiederherzustellende Dateien wählen:</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认恢复</source>
            <translation>Wiederherstellen bestätigen</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>将恢复：
%1</source>
            <translation>Wird wiederhergestellt:
%1</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>文件已恢复。</source>
            <translation>Datei wiederhergestellt.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>失败</source>
            <translation>Fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件名</source>
            <translation>Gleicher Dateiname</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件扩展名</source>
            <translation>Gleiche Dateiendung</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相似文件名</source>
            <translation>Ähnliche Dateinamen</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>忽略文件名中「副本」字样</source>
            <translation>„Kopie“-Zusätze in Dateinamen ignorieren</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文件大小</source>
            <translation>Dateigröße</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件大小</source>
            <translation>Gleiche Dateigröße</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>容差</source>
            <translation>Toleranz</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>日期</source>
            <translation>Datum</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同创建日期</source>
            <translation>Gleiches Erstelldatum</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>仅匹配日期</source>
            <translation>Nur Datum vergleichen</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同修改日期</source>
            <translation>Gleiches Änderungsdatum</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>磁盘</source>
            <translation>Laufwerk</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同磁盘</source>
            <translation>Gleiches Laufwerk</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文件夹与路径</source>
            <translation>Ordner und Pfade</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同的文件夹名称</source>
            <translation>Gleicher Ordnername</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>匹配完整路径</source>
            <translation>Vollständigen Pfad vergleichen</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>匹配扫描位置以下路径</source>
            <translation>Pfad unterhalb des Suchorts vergleichen</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>忽略在同一文件夹的重复组别</source>
            <translation>Duplikatgruppen im selben Ordner ignorieren</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>匹配文件夹路径深度</source>
            <translation>Tiefe des Ordnerpfads vergleichen</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文本匹配</source>
            <translation>Textvergleich</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文本匹配选项</source>
            <translation>Optionen für Textvergleich</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>大小写敏感</source>
            <translation>Groß-/Kleinschreibung beachten</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>相似文本 - 容差</source>
            <translation>Ähnlicher Text – Toleranz</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>勾选后参与分组：</source>
            <translation>Wenn markiert, fließt es in die Gruppierung ein:</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>• 忽略内容：作为主分组条件</source>
            <translation>• Inhalt ignorieren: als Hauptkriterium der Gruppierung</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>• 相同/相似内容：在内容匹配成功后进一步细分</source>
            <translation>• Gleicher/ähnlicher Inhalt: teilt Inhaltsgruppen weiter auf</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>更多判断重复的选项</source>
            <translation>Weitere Duplikatkriterien</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择要扫描的磁盘 / 分区</source>
            <translation>Zu scannende Laufwerke / Partitionen wählen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>勾选分区后加入扫描列表（不会立即开始扫描）。
系统目录仍会默认排除。建议慎选系统盘整盘扫描。</source>
            <translation>Markierte Partitionen kommen in die Scanliste (der Scan startet noch nicht).
Systemordner bleiben standardmäßig ausgeschlossen. Ein Scan des ganzen Systemlaufwerks will gut überlegt sein.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>加入扫描列表</source>
            <translation>Zur Scanliste hinzufügen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>容量未知</source>
            <translation>Größe unbekannt</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>%1 / 可用 %2</source>
            <translation>%1 / %2 frei</translation>
        </message>
        <message>
            <location filename="../app/drivepickerdialog.cpp" />
            <source>无卷标</source>
            <translation>Ohne Bezeichnung</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>  ·系统盘</source>
            <translation>  ·Systemlaufwerk</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>没有可导出的结果。</source>
            <translation>Keine Ergebnisse zum Exportieren.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>请指定输出路径。</source>
            <translation>Bitte einen Ausgabepfad angeben.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>输出路径必须是绝对路径。</source>
            <translation>Der Ausgabepfad muss ein absoluter Pfad sein.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>错误</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件类型</source>
            <translation>Dateitypen</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>所有文件类型 (%1)</source>
            <translation>Alle Dateitypen (%1)</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>勾选时按当前扫描模式扩展名扫描；取消勾选则仅扫描「已包含」列表中的扩展名。</source>
            <translation>Wenn markiert, werden die Endungen des aktuellen Modus gescannt; sonst nur die Endungen der Liste „Enthalten“.</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>支持数字照片原生格式（RAW）</source>
            <translation>Kamera-RAW-Formate einbeziehen</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>如 jpg,png 或 *.*</source>
            <translation>z. B. jpg,png oder *.*</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>如 tmp,log</source>
            <translation>z. B. tmp,log</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>同时将排除规则应用到文件夹名称</source>
            <translation>Ausschlussregeln auch auf Ordnernamen anwenden</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>后续版本将支持按文件夹名称排除。</source>
            <translation>Ausschluss nach Ordnernamen folgt in einer späteren Version.</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>内置设定 ▾</source>
            <translation>Vorgaben ▾</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文档</source>
            <translation>Dokumente</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>图片类型</source>
            <translation>Bildtypen</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>图片类型 - (RAW)</source>
            <translation>Bildtypen (RAW)</translation>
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
            <translation>Beliebiger Typ</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>已包含</source>
            <translation>Enthalten</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>已排除</source>
            <translation>Ausgeschlossen</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意文件大小</source>
            <translation>Beliebige Dateigröße</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>不限</source>
            <translation>Unbegrenzt</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>忽略零字节文件</source>
            <translation>Null-Byte-Dateien überspringen</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文件最小</source>
            <translation>Min. Größe</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文件最大</source>
            <translation>Max. Größe</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意日期</source>
            <translation>Beliebiges Datum</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件创建日期</source>
            <translation>Erstelldatum</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件修改日期</source>
            <translation>Änderungsdatum</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>尺寸</source>
            <translation>Abmessungen</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意尺寸</source>
            <translation>Beliebige Abmessungen</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>至</source>
            <translation>bis</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>硬链接</source>
            <translation>Harte Links</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>统计所搜索文件硬链接数量</source>
            <translation>Harte Links der gefundenen Dateien zählen</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>排除重复列表内硬链接文件</source>
            <translation>Hart verlinkte Dateien aus der Duplikatliste ausschließen</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>搜索过滤器</source>
            <translation>Suchfilter</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>在枚举阶段剔除不符合条件的文件，可显著加快扫描速度。</source>
            <translation>Filtert ungeeignete Dateien schon beim Auflisten aus und beschleunigt so den Scan deutlich.</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>开始扫描</source>
            <translation>Scan starten</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>不再显示此确认</source>
            <translation>Diese Bestätigung nicht mehr anzeigen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件查重 - Kestro</source>
            <translation>Duplikatsuche - Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选择一个路径开始查重</source>
            <translation>Einen Pfad wählen und die Suche beginnen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>① 选择位置 → ② 匹配规则 → ③ 预览并清理</source>
            <translation>① Ort wählen → ② Vergleichsregeln → ③ Vorschau und Bereinigung</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>配置匹配规则</source>
            <translation>Vergleichsregeln festlegen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选好后点击左侧「开始扫描」</source>
            <translation>Danach links auf „Scan starten“ klicken</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>预览重复项并清理</source>
            <translation>Duplikate prüfen und bereinigen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>勾选要移除的副本，建议先备份再删除</source>
            <translation>Zu entfernende Kopien markieren; am besten vor dem Löschen sichern</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>%1 · 本地运行 · 零广告 · 图片哈希: %2</source>
            <translation>%1 · Läuft lokal · Keine Werbung · Bild-Hash: %2</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>便携模式</source>
            <translation>Portabler Modus</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>标准模式</source>
            <translation>Standardmodus</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件(&amp;F)</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>查看操作日志(&amp;L)</source>
            <translation>Vorgangs&amp;protokoll anzeigen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>打开数据目录(&amp;D)</source>
            <translation>&amp;Datenordner öffnen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键退出(&amp;X)</source>
            <translation>Vollständig &amp;beenden</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>工具(&amp;T)</source>
            <translation>&amp;Werkzeuge</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>哈希值工具(&amp;H)</source>
            <translation>&amp;Hash-Werkzeug</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选项(&amp;O)…</source>
            <translation>&amp;Optionen…</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言(&amp;L)</source>
            <translation>&amp;Sprache</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>帮助(&amp;H)</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro(&amp;A)</source>
            <translation>Ü&amp;ber Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>显示主窗口</source>
            <translation>Hauptfenster anzeigen</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键完整退出</source>
            <translation>Vollständig beenden</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>程序仍在托盘运行。可通过托盘菜单一键完整退出。</source>
            <translation>Das Programm läuft im Systemabschnitt weiter. Über dessen Menü lässt es sich vollständig beenden.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro</source>
            <translation>Über Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>&lt;h3&gt;Kestro 文件查重&lt;/h3&gt;</source>
            <translation>&lt;h3&gt;Kestro Duplikatsuche&lt;/h3&gt;</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>图片哈希后端：</source>
            <translation>Bild-Hash-Verfahren: </translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>产品准则：轻量专一、零广告、无后台驻留、文件不出本机。</source>
            <translation>Grundsätze: schlank und fokussiert, keine Werbung, kein Hintergrunddienst, Dateien verlassen nie Ihr Gerät.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>扫描、哈希与图片比对全部本地完成，不会上传磁盘文件。</source>
            <translation>Scan, Hash-Berechnung und Bildvergleich laufen vollständig lokal; es werden keine Dateien hochgeladen.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>界面语言</source>
            <translation>Oberflächensprache</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言已保存。是否立即重启 Kestro 以应用新语言？</source>
            <translation>Sprache gespeichert. Kestro jetzt neu starten, um sie anzuwenden?</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>无法重新启动 Kestro。新语言已保存，下次启动时生效。</source>
            <translation>Kestro konnte nicht neu gestartet werden. Die neue Sprache ist gespeichert und gilt ab dem nächsten Start.</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已按规则自动勾选待处理文件</source>
            <translation>Zu bearbeitende Dateien nach Regel automatisch markiert</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已勾选各组重复项（默认保留每组第一个）</source>
            <translation>Duplikate jeder Gruppe markiert (standardmäßig bleibt jeweils die erste erhalten)</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已反选</source>
            <translation>Auswahl umgekehrt</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>结果已清空。切换Tab调整规则后可重新开始扫描。</source>
            <translation>Ergebnisse geleert. Nach Anpassen der Regeln in den Tabs kann erneut gescannt werden.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>就绪</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>本地操作日志</source>
            <translation>Lokales Vorgangsprotokoll</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>暂无日志记录。</source>
            <translation>Noch keine Protokolleinträge.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>确认开始扫描</source>
            <translation>Scanstart bestätigen</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>%1 · 本地运行 · 图片哈希: %2</source>
            <translation>%1 · Läuft lokal · Bild-Hash: %2</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>请先勾选启用至少一个扫描位置。</source>
            <translation>Bitte zuerst mindestens einen Suchort aktivieren.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>备份文件夹必须是完整路径：
%1</source>
            <translation>Der Sicherungsordner muss ein vollständiger Pfad sein:
%1</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>正在取消...</source>
            <translation>Wird abgebrochen...</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描进行中：已锁定规则与位置页，请勿修改扫描参数。</source>
            <translation>Scan läuft: Regeln und Orte sind gesperrt; bitte keine Scan-Parameter ändern.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描完成 · 图片哈希后端: %1</source>
            <translation>Scan abgeschlossen · Bild-Hash-Verfahren: %1</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描失败</source>
            <translation>Scan fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>否</source>
            <translation>Nein</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🔒 已保护</source>
            <translation>🔒 Geschützt</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>锁 否</source>
            <translation>Ungeschützt</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📂 是</source>
            <translation>📂 Ja</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📂 否</source>
            <translation>📂 Nein</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>是</source>
            <translation>Ja</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>主文件夹</source>
            <translation>Persönlicher Ordner</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>桌面</source>
            <translation>Schreibtisch</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>下载</source>
            <translation>Downloads</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>图片</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>音乐</source>
            <translation>Musik</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>可操作文件夹</source>
            <translation>Ordner durchsuchen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>展开浏览目录，选中后点右侧 → 加入搜索位置；
也可直接从文件管理器拖拽文件夹到搜索位置列表。</source>
            <translation>Ordner aufklappen, auswählen und rechts mit → zu den Suchorten hinzufügen;
oder Ordner direkt aus dem Dateimanager in die Liste der Suchorte ziehen.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>将选中的文件夹加入搜索位置</source>
            <translation>Ausgewählte Ordner zu den Suchorten hinzufügen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>搜索位置</source>
            <translation>Suchorte</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>每行一个扫描位置，状态列=启用/停用，已保护=不扫描。</source>
            <translation>Ein Suchort pro Zeile; Status = aktiv/inaktiv, Geschützt = wird nicht gescannt.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>文件夹名称</source>
            <translation>Ordnername</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>状态</source>
            <translation>Status</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>已保护</source>
            <translation>Geschützt</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>查找重复</source>
            <translation>Duplikate suchen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>显示其余文件</source>
            <translation>Übrige Dateien anzeigen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+文件夹</source>
            <translation>+ Ordner</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+磁盘</source>
            <translation>+ Laufwerk</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>移除所选</source>
            <translation>Auswahl entfernen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>排除目录</source>
            <translation>Ausgeschlossene Ordner</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+ 排除</source>
            <translation>+ Ausschließen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>移除</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🔍 重复文件</source>
            <translation>🔍 Duplikate</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📄 相同文件名</source>
            <translation>📄 Gleicher Dateiname</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🗑 空文件</source>
            <translation>🗑 Leere Dateien</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择扫描文件夹</source>
            <translation>Zu scannende Ordner wählen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择排除文件夹</source>
            <translation>Auszuschließende Ordner wählen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择备份目录</source>
            <translation>Sicherungsordner wählen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>未检测到可扫描的磁盘或分区。</source>
            <translation>Keine scanbaren Laufwerke oder Partitionen gefunden.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>未勾选任何磁盘。</source>
            <translation>Kein Laufwerk ausgewählt.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>系统盘确认</source>
            <translation>Systemlaufwerk bestätigen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>你勾选了系统盘。整盘扫描耗时更长，且系统目录默认仍会排除。
是否继续加入扫描列表？</source>
            <translation>Sie haben das Systemlaufwerk gewählt. Ein Scan des ganzen Laufwerks dauert länger, Systemordner bleiben standardmäßig ausgeschlossen.
Trotzdem zur Scanliste hinzufügen?</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>确认添加</source>
            <translation>Hinzufügen bestätigen</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>将把以下 %1 个分区加入扫描列表（不会立即开始扫描）：
%2</source>
            <translation>Folgende %1 Partitionen werden zur Scanliste hinzugefügt (der Scan startet noch nicht):
%2</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>分组 #%1  (%2 个文件, 可回收 %3)</source>
            <translation>Gruppe #%1  (%2 Dateien, %3 freigebbar)</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>选择</source>
            <translation>Auswahl</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>文件 / 分组</source>
            <translation>Datei / Gruppe</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>修改时间</source>
            <translation>Geändert</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件</source>
            <translation>Datei</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>尚未扫描。请选择扫描模式，添加目录后点击“开始扫描”。</source>
            <translation>Noch kein Scan. Modus wählen, Ordner hinzufügen und dann „Scan starten“ klicken.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>视图：</source>
            <translation>Ansicht:</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>列表</source>
            <translation>Liste</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>缩略图</source>
            <translation>Miniaturen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件</source>
            <translation>Doppelte Dateien</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>分组</source>
            <translation>Gruppe</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹路径</source>
            <translation>Ordnerpfad</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件数</source>
            <translation>Dateianzahl</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件夹</source>
            <translation>Doppelte Ordner</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>其余 / 唯一文件</source>
            <translation>Übrige / einmalige Dateien</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件预览</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>选择文件以预览</source>
            <translation>Datei für die Vorschau auswählen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>批量操作</source>
            <translation>Stapelaktionen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>按规则自动勾选</source>
            <translation>Nach Regel markieren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>全选重复项</source>
            <translation>Alle Duplikate markieren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>反选</source>
            <translation>Auswahl umkehren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>清空结果</source>
            <translation>Ergebnisse leeren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>移动到备份文件夹</source>
            <translation>In Sicherung verschieben</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>删除所选</source>
            <translation>Markierte löschen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制清单</source>
            <translation>Liste kopieren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>将重复文件清单复制到剪贴板（路径脱敏，便于分享）</source>
            <translation>Duplikatliste in die Zwischenablage kopieren (Pfade anonymisiert, zum Teilen)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>导出 ▾</source>
            <translation>Exportieren ▾</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>导出 CSV / 文本 / 删除脚本等</source>
            <translation>CSV / Text / Löschskript usw. exportieren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>从备份恢复...</source>
            <translation>Sicherung wiederherstellen...</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>删除脚本 (.sh)</source>
            <translation>Löschskript (.sh)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制文件到文件夹…</source>
            <translation>Dateien in Ordner kopieren…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>高级导出选项…</source>
            <translation>Erweiterte Exportoptionen…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹组 #%1</source>
            <translation>Ordnergruppe #%1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>扫描进行中，批量操作已暂停。</source>
            <translation>Scan läuft; Stapelaktionen pausiert.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>「重复文件夹」为只读视图；删除/导出请切换到「重复文件」Tab。</source>
            <translation>„Doppelte Ordner“ ist nur lesbar; Löschen/Exportieren im Tab „Doppelte Dateien“.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>「其余文件」为只读视图；请切换到「重复文件」Tab 勾选处理。</source>
            <translation>„Übrige Dateien“ ist nur lesbar; zum Markieren in den Tab „Doppelte Dateien“ wechseln.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>扫描完成后，在左侧勾选重复项再执行批量操作。</source>
            <translation>Nach dem Scan links Duplikate markieren, dann Stapelaktionen ausführen.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件夹为只读视图；勾选删除请在「重复文件」Tab 操作。</source>
            <translation>Die Ansicht „Doppelte Ordner“ ist nur lesbar; zum Löschen im Tab „Doppelte Dateien“ markieren.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>其余/唯一文件为只读视图；批量操作请在「重复文件」Tab 勾选。</source>
            <translation>Übrige/einmalige Dateien sind nur lesbar; für Stapelaktionen im Tab „Doppelte Dateien“ markieren.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹: %1</source>
            <translation>Ordner: %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>路径: %1
大小: %2
修改: %3
后缀: %4</source>
            <translation>Pfad: %1
Größe: %2
Geändert: %3
Endung: %4</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>
艺术家: %1</source>
            <translation>
Interpret: %1</translation>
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
            <translation>Keine Bildvorschau
%1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制文件夹路径</source>
            <translation>Ordnerpfad kopieren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>打开文件</source>
            <translation>Datei öffnen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>打开所在文件夹</source>
            <translation>Enthaltenden Ordner öffnen</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制路径</source>
            <translation>Pfad kopieren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>对比图片 (选 2 个)</source>
            <translation>Bilder vergleichen (2 wählen)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>全选本组重复项</source>
            <translation>Alle Duplikate dieser Gruppe markieren</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>请选中同一组内的两个图片文件进行对比。</source>
            <translation>Zum Vergleichen zwei Bilder derselben Gruppe auswählen.</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>枚举文件</source>
            <translation>Dateien auflisten</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>读取元数据</source>
            <translation>Metadaten lesen</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>快速哈希</source>
            <translation>Schnell-Hash</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>完整哈希</source>
            <translation>Vollständiger Hash</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>相似内容比对</source>
            <translation>Vergleich ähnlicher Inhalte</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>前缀采样哈希</source>
            <translation>Hash einer Stichprobe vom Dateianfang</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>采样指纹哈希</source>
            <translation>Stichproben-Fingerabdruck-Hash</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>图片感知哈希</source>
            <translation>Wahrnehmungs-Hash für Bilder</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>[%1] %2  已枚举 %3  已处理 %4/%5</source>
            <translation>[%1] %2  Aufgelistet %3  Verarbeitet %4/%5</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>文件 %1 · 重复组 %2 · 文件夹组 %3 · 其余 %4 · 可回收约 %5 · 耗时 %6 秒</source>
            <translation>Dateien %1 · Duplikatgruppen %2 · Ordnergruppen %3 · Übrige %4 · Freigebbar ca. %5 · Dauer %6 s</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 未能完整读取的文件夹 %1</source>
            <translation> · Nicht vollständig gelesene Ordner %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 跳过的无效文件名 %1</source>
            <translation> · Übersprungene ungültige Dateinamen %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 路径过长而无法打开的文件 %1</source>
            <translation> · Dateien mit zu langem Pfad zum Öffnen %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>请确认以下扫描设置：</source>
            <translation>Bitte die folgenden Scan-Einstellungen bestätigen:</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 模式：%1</source>
            <translation>• Modus: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：相同内容（字节级）</source>
            <translation>• Abgleich: gleicher Inhalt (byteweise)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：相似内容（≥ %1% 采样一致）</source>
            <translation>• Abgleich: ähnlicher Inhalt (≥ %1% Stichprobenübereinstimmung)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：忽略内容（按文件名/大小/日期等规则）</source>
            <translation>• Abgleich: Inhalt ignorieren (nach Regeln für Name/Größe/Datum)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 图片相似度：%1</source>
            <translation>• Bildähnlichkeit: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>旋转</source>
            <translation>Drehung</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>翻转</source>
            <translation>Spiegelung</translation>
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
            <translation>• Audiovergleich: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 视频比对：%1</source>
            <translation>• Videovergleich: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 扫描位置：%1 个</source>
            <translation>• Suchorte: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>    … 另有 %1 个</source>
            <translation>    … %1 weitere</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 排除目录：%1 个</source>
            <translation>• Ausgeschlossene Ordner: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 大小限制：</source>
            <translation>• Größengrenzen:</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 格式白名单：%1</source>
            <translation>• Eingeschlossene Endungen: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 格式黑名单：%1</source>
            <translation>• Ausgeschlossene Endungen: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>隐藏文件</source>
            <translation>Versteckte Dateien</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>系统目录</source>
            <translation>Systemordner</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 跳过：%1</source>
            <translation>• Überspringen: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>扫描在本地执行，文件不会上传到网络。</source>
            <translation>Der Scan läuft lokal; Dateien werden nicht ins Netz hochgeladen.</translation>
        </message>
        <message>
            <location filename="../app/searchmodetabs.cpp" />
            <source>%1 精确匹配文件内容（默认、最可靠）。</source>
            <translation>Abgleich des exakten Dateiinhalts mit %1 (Standard, am zuverlässigsten).</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>勾选=启用标签匹配；取消=忽略本组标签，仅用其它条件分组</source>
            <translation>Markiert = Tag-Abgleich aktiv; nicht markiert = Tags dieser Gruppe ignorieren und nur nach den übrigen Kriterien gruppieren</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>+ 添加</source>
            <translation>+ Hinzufügen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>常规模式</source>
            <translation>Allgemeiner Modus</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图片模式</source>
            <translation>Bildmodus</translation>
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
            <translation>&lt;span style='font-size:15px;font-weight:600;'&gt;Allgemeiner Modus&lt;/span&gt;</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>三种匹配方式互斥：</source>
            <translation>Die drei Vergleichsmethoden schließen sich gegenseitig aus:</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 相同内容 = 字节精确匹配（默认）</source>
            <translation>• Gleicher Inhalt = byte-genaue Übereinstimmung (Standard)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 相似内容 = 近似字节级比较</source>
            <translation>• Ähnlicher Inhalt = näherungsweiser Vergleich auf Byte-Ebene</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 忽略内容 = 仅用下方通用规则（文件名/大小/日期）分组</source>
            <translation>• Inhalt ignorieren = nur nach den allgemeinen Regeln unten gruppieren (Name/Größe/Datum)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>同大小文件按采样字节一致率比对；100% 表示采样指纹完全相同。</source>
            <translation>Gleich große Dateien werden nach dem Anteil übereinstimmender Stichproben-Bytes verglichen; 100 % bedeutet identischen Stichproben-Fingerabdruck.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同内容</source>
            <translation>Gleicher Inhalt</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似内容</source>
            <translation>Ähnlicher Inhalt</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>忽略内容</source>
            <translation>Inhalt ignorieren</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>不读文件内容，仅用下方「更多判断重复的选项」分组（名称/大小/日期等）。</source>
            <translation>Liest keinen Dateiinhalt, gruppiert nur nach „Weitere Duplikatkriterien“ unten (Name/Größe/Datum usw.).</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似度</source>
            <translation>Ähnlichkeit</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图像相似度</source>
            <translation>Bildähnlichkeit</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>完全相同匹配</source>
            <translation>Exakt gleich</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>非常近似匹配</source>
            <translation>Sehr ähnlich</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似匹配</source>
            <translation>Annähernd gleich</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似匹配</source>
            <translation>Ähnlich</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>宽松相似</source>
            <translation>Entfernt ähnlich</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配精度</source>
            <translation>Genauigkeit</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同尺寸</source>
            <translation>Gleiche Abmessungen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>尺寸约束</source>
            <translation>Abmessungsvorgaben</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同长宽比</source>
            <translation>Gleiches Seitenverhältnis</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>宽高比</source>
            <translation>Seitenverhältnis</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>查找旋转过的</source>
            <translation>Gedrehte finden</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>查找翻转过的</source>
            <translation>Gespiegelte finden</translation>
        </message>
        <message>
            <location filename="../app/searchmodetabs.cpp" />
            <source>匹配直方图</source>
            <translation>Histogramm vergleichen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>变换匹配</source>
            <translation>Transformationen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>附加选项</source>
            <translation>Weitere Optionen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>按拍摄时间分组</source>
            <translation>Nach Aufnahmezeit gruppieren</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source> 秒</source>
            <translation> s</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>时间分组</source>
            <translation>Zeitgruppierung</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>按GPS地理位置分组</source>
            <translation>Nach GPS-Standort gruppieren</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>GPS分组</source>
            <translation>GPS-Gruppierung</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配RAW图像时使用内嵌JPG图像（较快）</source>
            <translation>Bei RAW-Bildern das eingebettete JPEG verwenden (schneller)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>使用图片特征值缓存</source>
            <translation>Bildmerkmal-Cache verwenden</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>性能</source>
            <translation>Leistung</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图片标签</source>
            <translation>Bild-Tags</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频文件匹配配置</source>
            <translation>Vergleich von Audiodateien</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>采样指纹（多点哈希）</source>
            <translation>Stichproben-Fingerabdruck (Mehrpunkt-Hash)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似比较（开头采样≈2分钟）</source>
            <translation>Näherungsweise (Stichprobe ≈2 Min. vom Anfang)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似比较（开头采样≈30秒）</source>
            <translation>Näherungsweise (Stichprobe ≈30 s vom Anfang)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>精确全文件哈希</source>
            <translation>Exakter Hash der ganzen Datei</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>仅按标签匹配</source>
            <translation>Nur nach Tags vergleichen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>声学指纹为采样近似实现，非 Chromaprint 级声纹。</source>
            <translation>Der akustische Fingerabdruck ist eine Stichproben-Näherung, nicht auf Chromaprint-Niveau.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配方式</source>
            <translation>Vergleichsmethode</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配时长</source>
            <translation>Dauer vergleichen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source> 毫秒</source>
            <translation> ms</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>时长</source>
            <translation>Dauer</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>艺术家</source>
            <translation>Interpret</translation>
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
            <translation>Jahr</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>流派</source>
            <translation>Genre</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>歌词作者</source>
            <translation>Texter</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>比特率</source>
            <translation>Bitrate</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>采样率</source>
            <translation>Abtastrate</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频文件标签</source>
            <translation>Audio-Tags</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频匹配配置</source>
            <translation>Vergleich von Videodateien</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>片头采样哈希</source>
            <translation>Hash einer Stichprobe vom Anfang</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>全片多点采样哈希（较慢）</source>
            <translation>Mehrpunkt-Hash über die ganze Datei (langsamer)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>当前为字节采样近似，非逐帧缩略图/感知视频指纹。</source>
            <translation>Derzeit eine Byte-Stichproben-Näherung, keine Einzelbild-Miniaturen oder Wahrnehmungs-Fingerabdrücke.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频文件标签</source>
            <translation>Video-Tags</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>标签</source>
            <translation>Tags</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配</source>
            <translation>Abgleich</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>仅显示</source>
            <translation>Nur anzeigen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>必须匹配</source>
            <translation>Muss übereinstimmen</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>忽略</source>
            <translation>Ignorieren</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>选择位置</source>
            <translation>Ort wählen</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>请选择要扫描的位置</source>
            <translation>Zu scannende Orte wählen</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>匹配规则</source>
            <translation>Regeln</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>配置规则后点击「开始扫描」</source>
            <translation>Regeln festlegen, dann „Scan starten“ klicken</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>预览清理</source>
            <translation>Vorschau und Bereinigung</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>勾选重复项并进行清理</source>
            <translation>Duplikate markieren und bereinigen</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source> · 便携</source>
            <translation> · Portabel</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>重复文件清理</source>
            <translation>Duplikate bereinigen</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>停止</source>
            <translation>Stopp</translation>
        </message>
    </context>
</TS>
