<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Kestro</name>
        <message>
            <source>扫描已取消</source>
            <translation>Analyse annulée</translation>
        </message>
        <message>
            <source>扫描过程中发生未知错误</source>
            <translation>Une erreur inconnue s’est produite pendant l’analyse.</translation>
        </message>
        <message>
            <location filename="../services/appsettings.cpp" />
            <source>便携模式（数据在 %1）</source>
            <translation>Mode portable (données dans %1)</translation>
        </message>
        <message>
            <location filename="../services/appsettings.cpp" />
            <source>标准模式（数据在 %1）</source>
            <translation>Mode standard (données dans %1)</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法移动到备份目录: %1</source>
            <translation>Impossible de déplacer vers le dossier de sauvegarde : %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份文件夹不是完整路径</source>
            <translation>le dossier de sauvegarde n’est pas un chemin complet</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法写入备份索引: %1</source>
            <translation>Impossible d’écrire l’index des sauvegardes : %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>已移动的文件在备份文件夹中，可以从那里恢复。</source>
            <translation>Les fichiers déplacés se trouvent dans le dossier de sauvegarde et peuvent être restaurés depuis celui-ci.</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>恢复失败: %1</source>
            <translation>Échec de la restauration : %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份副本已不在备份文件夹中，无法恢复: %1</source>
            <translation>La copie de sauvegarde n’est plus dans le dossier de sauvegarde ; restauration impossible : %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份索引中的记录无效</source>
            <translation>l’entrée de l’index des sauvegardes n’est pas valide</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份副本另有硬链接，且不是备份时记录的文件</source>
            <translation>la copie de sauvegarde a d’autres liens physiques et n’est pas le fichier enregistré lors de la sauvegarde</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>原路径已存在文件，已取消恢复: %1</source>
            <translation>Un fichier existe déjà à l’emplacement d’origine ; restauration annulée : %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>
部分失败：
</source>
            <translation>
Échecs partiels :
</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已取消：%1 个文件未处理。</source>
            <translation>Annulé : %1 fichiers n’ont pas été traités.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>与保留文件是同一文件，已跳过: %1</source>
            <translation>Même fichier que celui conservé ; ignoré : %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>自扫描后已更改，已跳过: %1</source>
            <translation>Modifié depuis l’analyse ; ignoré : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件不存在: %1</source>
            <translation>Fichier introuvable : %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>本组保留的文件已不存在或自扫描后已更改，已跳过: %1</source>
            <translation>Le fichier conservé de ce groupe a disparu ou a changé depuis l’analyse ; ignoré : %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>本组没有保留的文件可供链接，已跳过: %1</source>
            <translation>Aucun fichier conservé dans ce groupe vers lequel créer le lien ; ignoré : %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>目标文件夹必须是绝对路径，未移动任何文件。</source>
            <translation>Le dossier cible doit être un chemin absolu ; aucun fichier n’a été déplacé.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>备份目录必须是绝对路径，未移动任何文件。</source>
            <translation>Le dossier de sauvegarde doit être un chemin absolu ; aucun fichier n’a été déplacé.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>请重新扫描以刷新结果。</source>
            <translation>Relancez l’analyse pour actualiser les résultats.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已备份移动 %1 个文件。%2
请重新扫描以刷新结果。</source>
            <translation>%1 fichiers déplacés vers la sauvegarde. %2
Relancez l’analyse pour actualiser les résultats.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已备份并移除 %1 个文件。请重新扫描以刷新结果。</source>
            <translation>%1 fichiers sauvegardés puis supprimés. Relancez l’analyse pour actualiser les résultats.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已处理 %1 个文件。%2</source>
            <translation>%1 fichiers traités. %2</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>部分文件备份失败：
%1</source>
            <translation>La sauvegarde de certains fichiers a échoué :
%1</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>可移动磁盘</source>
            <translation>Disque amovible</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>本地磁盘</source>
            <translation>Disque local</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>网络驱动器</source>
            <translation>Lecteur réseau</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>光驱</source>
            <translation>Lecteur optique</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>内存盘</source>
            <translation>Disque RAM</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>未知</source>
            <translation>Inconnu</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>磁盘空间不足</source>
            <translation>plus d’espace sur le disque</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>没有权限</source>
            <translation>permission refusée</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>文件系统为只读</source>
            <translation>système de fichiers en lecture seule</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>文件或文件夹不存在</source>
            <translation>fichier ou dossier introuvable</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>同名项目已存在</source>
            <translation>un élément de ce nom existe déjà</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>位于另一个设备上</source>
            <translation>sur un autre périphérique</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>输入/输出错误</source>
            <translation>erreur d’entrée/sortie</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>名称过长</source>
            <translation>nom trop long</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>%1（%2）</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件在移动期间被改动，原文件已保留: %1</source>
            <translation>Le fichier a été modifié pendant son déplacement ; l’original a été conservé : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建目标目录: %1</source>
            <translation>Impossible de créer le dossier de destination : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>不是完整路径</source>
            <translation>pas un chemin complet</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接路径已存在: %1</source>
            <translation>Le chemin du lien existe déjà : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接目标就是此文件本身，未做任何更改: %1</source>
            <translation>La cible du lien est ce fichier lui-même ; rien n’a été modifié : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件在检查后已被改动，未替换: %1</source>
            <translation>Le fichier a été modifié après la vérification ; il n’a pas été remplacé : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接目标不存在或不是普通文件</source>
            <translation>la cible du lien est absente ou n’est pas un fichier ordinaire</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建符号链接: %1</source>
            <translation>Impossible de créer le lien symbolique : %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>无法移入回收站: %1</source>
            <translation>Impossible de mettre à la corbeille : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法删除: %1</source>
            <translation>Impossible de supprimer : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>目标已存在: %1</source>
            <translation>La destination existe déjà : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法移动: %1</source>
            <translation>Impossible de déplacer : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件已在目标文件夹中: %1</source>
            <translation>Le fichier est déjà dans le dossier cible : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法复制: %1</source>
            <translation>Impossible de copier : %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建硬链接: %1</source>
            <translation>Impossible de créer le lien physique : %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>……另有 %1 项</source>
            <translation>… et %1 de plus</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>[组 %1]</source>
            <translation>[Groupe %1]</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>%1 个组的每个文件都已勾选，未写入此脚本：运行后每组至少保留一个副本。</source>
            <translation>%1 groupes dont chaque fichier était coché ont été exclus de ce script : après son exécution, chaque groupe garde au moins une copie.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>无法写入脚本: %1</source>
            <translation>Impossible d’écrire le script : %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已跳过 %1 个每个文件都已勾选的组，每组至少保留一个副本：</source>
            <translation>%1 groupes dont chaque fichier était coché ont été omis, pour que chacun garde au moins une copie :</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已跳过 %1 个含换行符的路径：</source>
            <translation>%1 chemins contenant un saut de ligne ignorés :</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制 %1 个文件</source>
            <translation>%1 fichiers copiés</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>失败 %1 个：</source>
            <translation>%1 échecs :</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>Kestro 重复文件扫描报告</source>
            <translation>Rapport d’analyse des doublons Kestro</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>生成时间: %1</source>
            <translation>Généré le : %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>扫描模式: %1</source>
            <translation>Mode d’analyse : %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>范围: 仅已勾选文件</source>
            <translation>Portée : fichiers cochés uniquement</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>说明: 路径已脱敏（用户名已隐藏）</source>
            <translation>Remarque : chemins anonymisés (nom d’utilisateur masqué)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source> 键: %1</source>
            <translation> Clé : %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>  (%1 个文件)</source>
            <translation>  (%1 fichiers)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>共 %1 组重复、%2 个文件</source>
            <translation>%1 groupes de doublons, %2 fichiers</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制清单到剪贴板（%1，路径已脱敏）</source>
            <translation>Liste copiée dans le presse-papiers (%1, chemins anonymisés)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>仅勾选文件</source>
            <translation>Fichiers cochés uniquement</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>全部重复文件</source>
            <translation>Tous les fichiers en double</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>无法写入文件: %1</source>
            <translation>Impossible d’écrire le fichier : %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>未知导出格式。</source>
            <translation>Format d’export inconnu.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>导出失败。</source>
            <translation>Échec de l’export.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制文件到：%1
%2</source>
            <translation>Fichiers copiés dans : %1
%2</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已导出：%1</source>
            <translation>Exporté : %1</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本 (*.txt)</source>
            <translation>Texte (*.txt)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>Shell 脚本 (*.sh)</source>
            <translation>Script shell (*.sh)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出扫描结果</source>
            <translation>Exporter les résultats de l’analyse</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出格式</source>
            <translation>Format d’export</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>CSV 清单 (.csv)</source>
            <translation>Liste CSV (.csv)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本清单 (.txt)</source>
            <translation>Liste texte (.txt)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>复制文件到文件夹</source>
            <translation>Copier les fichiers dans un dossier</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>生成删除脚本 (.sh)</source>
            <translation>Générer un script de suppression (.sh)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>浏览...</source>
            <translation>Parcourir...</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>输出路径：</source>
            <translation>Chemin de sortie :</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>仅导出已勾选的文件</source>
            <translation>Exporter uniquement les fichiers cochés</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>包含分组键与修改时间</source>
            <translation>Inclure la clé de groupe et la date de modification</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>路径脱敏（隐藏用户名，便于分享）</source>
            <translation>Anonymiser les chemins (masquer le nom d’utilisateur, pour le partage)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>选择目标文件夹</source>
            <translation>Choisir le dossier cible</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>保存</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>文件移除</source>
            <translation>Supprimer des fichiers</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>即将处理 %1 个文件。请选择移除方式：</source>
            <translation>%1 fichiers vont être traités. Choisissez la méthode de suppression :</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除方式</source>
            <translation>Méthode de suppression</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移入回收站（可恢复）</source>
            <translation>Mettre à la corbeille (récupérable)</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>永久删除</source>
            <translation>Supprimer définitivement</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移动到指定文件夹</source>
            <translation>Déplacer vers un dossier</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建符号链接</source>
            <translation>Créer un lien symbolique après suppression</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建硬链接</source>
            <translation>Créer un lien physique après suppression</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>目标文件夹：</source>
            <translation>Dossier cible :</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>保留的文件路径（用于创建链接）</source>
            <translation>Chemin du fichier conservé (pour les liens)</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>链接目标：</source>
            <translation>Cible du lien :</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除前先备份</source>
            <translation>Sauvegarder avant de supprimer</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>勾选时，勾选的文件会移入备份文件夹，可从那里恢复；上面选择的移除方式不会使用。</source>
            <translation>Si cette case est cochée, les fichiers cochés sont déplacés dans le dossier de sauvegarde et peuvent être restaurés depuis celui-ci ; la méthode choisie ci-dessus n’est pas utilisée.</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值工具 - Kestro</source>
            <translation>Outil de hachage - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件</source>
            <translation>+ Choisir des fichiers</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件夹</source>
            <translation>+ Choisir un dossier</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>扫描子目录</source>
            <translation>Analyser les sous-dossiers</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值</source>
            <translation>Hachage</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>重新计算</source>
            <translation>Recalculer</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>清空列表</source>
            <translation>Vider la liste</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>文件名</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>算法</source>
            <translation>Algorithme</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>大小</source>
            <translation>Taille</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：哈希值</source>
            <translation>Copier : hachage</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：文件名</source>
            <translation>Copier : nom du fichier</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>在文件管理器中显示</source>
            <translation>Afficher dans le gestionnaire de fichiers</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 0 个文件</source>
            <translation>0 fichier</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件</source>
            <translation>Choisir des fichiers</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件夹</source>
            <translation>Choisir un dossier</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>正在计算哈希…</source>
            <translation>Calcul du hachage…</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>取消</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 %1 个文件 @ %2.%3 秒</source>
            <translation>%1 fichiers @ %2.%3 s</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>图片对比</source>
            <translation>Comparer les images</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 A</source>
            <translation>Fichier A</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 B</source>
            <translation>Fichier B</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>路径: %1
大小: %2 字节
修改: %3</source>
            <translation>Chemin : %1
Taille : %2 octets
Modifié : %3</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
尺寸: %1 × %2</source>
            <translation>
Dimensions : %1 × %2</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
拍摄: %1</source>
            <translation>
Prise de vue : %1</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>选项 - Kestro</source>
            <translation>Options - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>⚙  常规</source>
            <translation>⚙  Général</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>🎨  主题</source>
            <translation>🎨  Thème</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>ℹ  关于程序</source>
            <translation>ℹ  À propos</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>常规设置</source>
            <translation>Paramètres généraux</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭主窗口时</source>
            <translation>À la fermeture de la fenêtre principale</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>最小化到系统托盘（推荐）</source>
            <translation>Réduire dans la zone de notification (recommandé)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>退出程序</source>
            <translation>Quitter le programme</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>此桌面没有系统托盘，关闭主窗口将退出程序。</source>
            <translation>Ce bureau n’a pas de zone de notification ; fermer la fenêtre principale quittera le programme.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描完成后播放提示音</source>
            <translation>Émettre un son à la fin de l’analyse</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描开始前显示确认对话框</source>
            <translation>Demander confirmation avant l’analyse</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭后点击「开始扫描」将直接执行；可在对话框中勾选「不再显示」</source>
            <translation>Si désactivé, « Lancer l’analyse » démarre aussitôt ; la boîte de dialogue propose aussi « Ne plus afficher ».</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>内容指纹算法</source>
            <translation>Algorithme d’empreinte du contenu</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>MD5（默认，兼容已有指纹缓存）</source>
            <translation>MD5 (par défaut, compatible avec le cache d’empreintes existant)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>BLAKE3（更快、抗碰撞，切换后缓存会重算）</source>
            <translation>BLAKE3 (plus rapide, résistant aux collisions ; le cache est recalculé après le changement)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>仅影响「相同内容」精确查重的 quick/full 哈希；相似内容采样仍使用 MD5。</source>
            <translation>Ne concerne que les hachages rapides/complets de la recherche exacte « Contenu identique » ; l’échantillonnage du contenu similaire utilise toujours MD5.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>缓存与数据</source>
            <translation>Cache et données</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存用于加速重复图片扫描，位于：</source>
            <translation>Le cache des caractéristiques d’images accélère la recherche d’images en double. Emplacement :</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>清空图片特征缓存</source>
            <translation>Vider le cache des caractéristiques d’images</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>删除已缓存的感知哈希与直方图，下次扫描将重新计算</source>
            <translation>Supprime les hachages perceptuels et histogrammes en cache ; la prochaine analyse les recalculera</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>主题</source>
            <translation>Thème</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>浅色（Fusion）</source>
            <translation>Clair (Fusion)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>深色（Fusion）</source>
            <translation>Sombre (Fusion)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>界面采用 Qt Fusion 风格；选择后立即生效并记住。</source>
            <translation>L’interface utilise le style Qt Fusion ; le choix s’applique immédiatement et est mémorisé.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>Kestro 文件查重</source>
            <translation>Kestro – Recherche de doublons</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>版本</source>
            <translation>Version</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>快速、安全的重复文件查找与清理工具。支持常规内容、图片相似度、音频指纹、视频采样四种查找模式。</source>
            <translation>Outil rapide et sûr pour trouver et nettoyer les fichiers en double. Quatre modes de recherche : contenu général, similarité d’images, empreinte audio et échantillonnage vidéo.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>开源组件致谢</source>
            <translation>Remerciements aux composants libres</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>感谢开源社区！本程序使用了以下开源项目：</source>
            <translation>Merci à la communauté du logiciel libre ! Ce programme utilise les projets open source suivants :</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>各组件的版权归其作者所有。BLAKE3 以源代码编入程序，其余库均以动态链接方式使用；完整的许可证文本请见各项目网站。</source>
            <translation>Chaque composant reste la propriété de ses auteurs. BLAKE3 est compilé dans le programme à partir de ses sources ; les autres bibliothèques sont liées dynamiquement. Les textes complets des licences se trouvent sur le site de chaque projet.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>将删除目录下的全部图片哈希/直方图缓存：
%1

下次图片扫描会重新计算，可能稍慢。是否继续？</source>
            <translation>Tout le cache de hachages/histogrammes d’images de ce dossier va être supprimé :
%1

La prochaine analyse d’images le recalculera et pourra être un peu plus lente. Continuer ?</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>完成</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存已清空。</source>
            <translation>Cache des caractéristiques d’images vidé.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>部分图片特征缓存未能删除：
%1</source>
            <translation>Une partie du cache des caractéristiques d’images n’a pas pu être supprimée :
%1</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>高级选项（保留规则、备份等）</source>
            <translation>Avancé (règles de conservation, sauvegarde…)</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最新文件</source>
            <translation>Garder le plus récent</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最旧文件</source>
            <translation>Garder le plus ancien</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最上层目录</source>
            <translation>Garder le chemin le moins profond</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最深路径</source>
            <translation>Garder le chemin le plus profond</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留规则</source>
            <translation>Règle de conservation</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>跳过隐藏文件</source>
            <translation>Ignorer les fichiers cachés</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>排除系统目录</source>
            <translation>Exclure les dossiers système</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>删除前自动备份</source>
            <translation>Sauvegarde automatique avant suppression</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选项</source>
            <translation>Options</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>备份目录</source>
            <translation>Dossier de sauvegarde</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请稍候</source>
            <translation>Veuillez patienter</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>提示</source>
            <translation>Information</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请先勾选要删除的文件。</source>
            <translation>Cochez d’abord les fichiers à supprimer.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认整组处理</source>
            <translation>Confirmer les groupes entiers</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>有 %1 个组的文件全部被勾选，处理后这些组将不留任何副本。
是否连同这些组一起处理？选择“否”将跳过这些组，继续处理其余文件。</source>
            <translation>Dans %1 groupes, tous les fichiers sont cochés ; après traitement, il n’en restera aucune copie.
Traiter aussi ces groupes ? « Non » les ignore et traite les autres fichiers.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在备份并移除文件… (%1/%2)</source>
            <translation>Sauvegarde et suppression… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>备份警告</source>
            <translation>Avertissement de sauvegarde</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>永久删除确认</source>
            <translation>Confirmer la suppression définitive</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>即将永久删除 %1 个文件，此操作不可撤销。是否继续？</source>
            <translation>%1 fichiers vont être supprimés définitivement. Cette action est irréversible. Continuer ?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>链接替换确认</source>
            <translation>Confirmer le remplacement par des liens</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>即将把 %1 个文件替换为指向本组保留文件的链接，这些副本的数据将被替换。是否继续？</source>
            <translation>%1 fichiers vont être remplacés par des liens vers le fichier conservé de leur groupe ; les données de ces copies seront remplacées. Continuer ?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在移除文件… (%1/%2)</source>
            <translation>Suppression des fichiers… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请先勾选要处理的文件。</source>
            <translation>Cochez d’abord les fichiers à traiter.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认备份移动</source>
            <translation>Confirmer le déplacement vers la sauvegarde</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>将把 %1 个文件移动到备份目录：
%2
是否继续？</source>
            <translation>%1 fichiers vont être déplacés vers le dossier de sauvegarde :
%2
Continuer ?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在备份移动文件… (%1/%2)</source>
            <translation>Déplacement vers la sauvegarde… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>备份索引为空。</source>
            <translation>L’index des sauvegardes est vide.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>恢复备份</source>
            <translation>Restaurer une sauvegarde</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>选择要恢复的文件：</source>
            <translation>Fichiers à restaurer :</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认恢复</source>
            <translation>Confirmer la restauration</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>将恢复：
%1</source>
            <translation>Sera restauré :
%1</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>文件已恢复。</source>
            <translation>Fichier restauré.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>失败</source>
            <translation>Échec</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件名</source>
            <translation>Même nom de fichier</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件扩展名</source>
            <translation>Même extension</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相似文件名</source>
            <translation>Noms de fichiers similaires</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>忽略文件名中「副本」字样</source>
            <translation>Ignorer les mentions « copie » dans les noms</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文件大小</source>
            <translation>Taille du fichier</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件大小</source>
            <translation>Même taille</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>容差</source>
            <translation>Tolérance</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>日期</source>
            <translation>Date</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同创建日期</source>
            <translation>Même date de création</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>仅匹配日期</source>
            <translation>Date seulement</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同修改日期</source>
            <translation>Même date de modification</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>磁盘</source>
            <translation>Disque</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同磁盘</source>
            <translation>Même disque</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文件夹与路径</source>
            <translation>Dossiers et chemins</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同的文件夹名称</source>
            <translation>Même nom de dossier</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>匹配完整路径</source>
            <translation>Comparer le chemin complet</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>匹配扫描位置以下路径</source>
            <translation>Comparer le chemin relatif à l’emplacement</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>忽略在同一文件夹的重复组别</source>
            <translation>Ignorer les doublons d’un même dossier</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>匹配文件夹路径深度</source>
            <translation>Profondeur du chemin de dossier</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文本匹配</source>
            <translation>Comparaison de texte</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文本匹配选项</source>
            <translation>Options de comparaison de texte</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>大小写敏感</source>
            <translation>Respecter la casse</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>相似文本 - 容差</source>
            <translation>Texte similaire – tolérance</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>勾选后参与分组：</source>
            <translation>Si coché, utilisé pour le regroupement :</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>• 忽略内容：作为主分组条件</source>
            <translation>• Ignorer le contenu : critère principal de regroupement</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>• 相同/相似内容：在内容匹配成功后进一步细分</source>
            <translation>• Contenu identique/similaire : subdivise les groupes de contenu</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>更多判断重复的选项</source>
            <translation>Autres critères de doublon</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择要扫描的磁盘 / 分区</source>
            <translation>Disques / partitions à analyser</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>勾选分区后加入扫描列表（不会立即开始扫描）。
系统目录仍会默认排除。建议慎选系统盘整盘扫描。</source>
            <translation>Les partitions cochées sont ajoutées à la liste d’analyse (l’analyse ne démarre pas encore).
Les dossiers système restent exclus par défaut. Réfléchissez avant d’analyser tout un disque système.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>加入扫描列表</source>
            <translation>Ajouter à la liste d’analyse</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>容量未知</source>
            <translation>Taille inconnue</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>%1 / 可用 %2</source>
            <translation>%1 / %2 libres</translation>
        </message>
        <message>
            <location filename="../app/drivepickerdialog.cpp" />
            <source>无卷标</source>
            <translation>Sans nom</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>  ·系统盘</source>
            <translation>  ·Disque système</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>没有可导出的结果。</source>
            <translation>Aucun résultat à exporter.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>请指定输出路径。</source>
            <translation>Indiquez un chemin de sortie.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>输出路径必须是绝对路径。</source>
            <translation>Le chemin de sortie doit être absolu.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>错误</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件类型</source>
            <translation>Types de fichiers</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>所有文件类型 (%1)</source>
            <translation>Tous les types de fichiers (%1)</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>勾选时按当前扫描模式扩展名扫描；取消勾选则仅扫描「已包含」列表中的扩展名。</source>
            <translation>Si coché, analyse les extensions du mode courant ; sinon, seulement celles de la liste « Incluses ».</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>支持数字照片原生格式（RAW）</source>
            <translation>Inclure les formats RAW d’appareil photo</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>如 jpg,png 或 *.*</source>
            <translation>ex. jpg,png ou *.*</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>如 tmp,log</source>
            <translation>ex. tmp,log</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>同时将排除规则应用到文件夹名称</source>
            <translation>Appliquer aussi les règles d’exclusion aux noms de dossiers</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>后续版本将支持按文件夹名称排除。</source>
            <translation>L’exclusion par nom de dossier arrivera dans une version ultérieure.</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>内置设定 ▾</source>
            <translation>Préréglages ▾</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文档</source>
            <translation>Documents</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>图片类型</source>
            <translation>Types d’images</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>图片类型 - (RAW)</source>
            <translation>Types d’images (RAW)</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>音频</source>
            <translation>Audio</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>视频</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意类型</source>
            <translation>Tout type</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>已包含</source>
            <translation>Incluses</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>已排除</source>
            <translation>Exclues</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意文件大小</source>
            <translation>Toute taille</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>不限</source>
            <translation>Sans limite</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>忽略零字节文件</source>
            <translation>Ignorer les fichiers de zéro octet</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文件最小</source>
            <translation>Taille min.</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文件最大</source>
            <translation>Taille max.</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意日期</source>
            <translation>Toute date</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件创建日期</source>
            <translation>Date de création</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件修改日期</source>
            <translation>Date de modification</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>尺寸</source>
            <translation>Dimensions</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意尺寸</source>
            <translation>Toutes dimensions</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>至</source>
            <translation>à</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>硬链接</source>
            <translation>Liens physiques</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>统计所搜索文件硬链接数量</source>
            <translation>Compter les liens physiques des fichiers trouvés</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>排除重复列表内硬链接文件</source>
            <translation>Exclure de la liste des doublons les fichiers liés physiquement</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>搜索过滤器</source>
            <translation>Filtres de recherche</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>在枚举阶段剔除不符合条件的文件，可显著加快扫描速度。</source>
            <translation>Écarte dès l’énumération les fichiers qui ne correspondent pas, ce qui accélère nettement l’analyse.</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>开始扫描</source>
            <translation>Lancer l’analyse</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>不再显示此确认</source>
            <translation>Ne plus afficher cette confirmation</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件查重 - Kestro</source>
            <translation>Recherche de doublons - Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选择一个路径开始查重</source>
            <translation>Choisissez un emplacement pour commencer</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>① 选择位置 → ② 匹配规则 → ③ 预览并清理</source>
            <translation>① Emplacement → ② Règles → ③ Aperçu et nettoyage</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>配置匹配规则</source>
            <translation>Configurer les règles de correspondance</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选好后点击左侧「开始扫描」</source>
            <translation>Cliquez ensuite sur « Lancer l’analyse » à gauche</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>预览重复项并清理</source>
            <translation>Prévisualiser et nettoyer les doublons</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>勾选要移除的副本，建议先备份再删除</source>
            <translation>Cochez les copies à supprimer ; mieux vaut sauvegarder avant</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>%1 · 本地运行 · 零广告 · 图片哈希: %2</source>
            <translation>%1 · Local · Sans publicité · Hachage d’image : %2</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>便携模式</source>
            <translation>Mode portable</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>标准模式</source>
            <translation>Mode standard</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件(&amp;F)</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>查看操作日志(&amp;L)</source>
            <translation>Voir le &amp;journal des opérations</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>打开数据目录(&amp;D)</source>
            <translation>Ouvrir le dossier de &amp;données</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键退出(&amp;X)</source>
            <translation>&amp;Quitter complètement</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>工具(&amp;T)</source>
            <translation>&amp;Outils</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>哈希值工具(&amp;H)</source>
            <translation>Outil de &amp;hachage</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选项(&amp;O)…</source>
            <translation>&amp;Options…</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言(&amp;L)</source>
            <translation>&amp;Langue</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>帮助(&amp;H)</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro(&amp;A)</source>
            <translation>À &amp;propos de Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>显示主窗口</source>
            <translation>Afficher la fenêtre principale</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键完整退出</source>
            <translation>Quitter complètement</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>程序仍在托盘运行。可通过托盘菜单一键完整退出。</source>
            <translation>Le programme tourne toujours dans la zone de notification. Son menu permet de le quitter complètement.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro</source>
            <translation>À propos de Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>&lt;h3&gt;Kestro 文件查重&lt;/h3&gt;</source>
            <translation>&lt;h3&gt;Kestro – Recherche de doublons&lt;/h3&gt;</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>图片哈希后端：</source>
            <translation>Moteur de hachage d’image : </translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>产品准则：轻量专一、零广告、无后台驻留、文件不出本机。</source>
            <translation>Principes : outil léger et ciblé, sans publicité, sans service en arrière-plan, les fichiers restent sur votre machine.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>扫描、哈希与图片比对全部本地完成，不会上传磁盘文件。</source>
            <translation>L’analyse, le hachage et la comparaison d’images se font entièrement en local ; aucun fichier n’est envoyé.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>界面语言</source>
            <translation>Langue de l’interface</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言已保存。是否立即重启 Kestro 以应用新语言？</source>
            <translation>Langue enregistrée. Redémarrer Kestro maintenant pour l’appliquer ?</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>无法重新启动 Kestro。新语言已保存，下次启动时生效。</source>
            <translation>Impossible de redémarrer Kestro. La nouvelle langue est enregistrée et s’appliquera au prochain démarrage.</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已按规则自动勾选待处理文件</source>
            <translation>Fichiers à traiter cochés automatiquement selon la règle</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已勾选各组重复项（默认保留每组第一个）</source>
            <translation>Doublons cochés dans chaque groupe (le premier de chaque groupe est conservé par défaut)</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已反选</source>
            <translation>Sélection inversée</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>结果已清空。切换Tab调整规则后可重新开始扫描。</source>
            <translation>Résultats effacés. Ajustez les règles dans les onglets puis relancez l’analyse.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>就绪</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>本地操作日志</source>
            <translation>Journal local des opérations</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>暂无日志记录。</source>
            <translation>Aucune entrée dans le journal.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>确认开始扫描</source>
            <translation>Confirmer le lancement de l’analyse</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>%1 · 本地运行 · 图片哈希: %2</source>
            <translation>%1 · Local · Hachage d’image : %2</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>请先勾选启用至少一个扫描位置。</source>
            <translation>Activez d’abord au moins un emplacement d’analyse.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>备份文件夹必须是完整路径：
%1</source>
            <translation>Le dossier de sauvegarde doit être un chemin complet :
%1</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>正在取消...</source>
            <translation>Annulation...</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描进行中：已锁定规则与位置页，请勿修改扫描参数。</source>
            <translation>Analyse en cours : règles et emplacements verrouillés ; ne modifiez pas les paramètres.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描完成 · 图片哈希后端: %1</source>
            <translation>Analyse terminée · Moteur de hachage d’image : %1</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描失败</source>
            <translation>Échec de l’analyse</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>否</source>
            <translation>Non</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🔒 已保护</source>
            <translation>🔒 Protégé</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>锁 否</source>
            <translation>Non protégé</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📂 是</source>
            <translation>📂 Oui</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📂 否</source>
            <translation>📂 Non</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>是</source>
            <translation>Oui</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>主文件夹</source>
            <translation>Dossier personnel</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>桌面</source>
            <translation>Bureau</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>下载</source>
            <translation>Téléchargements</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>图片</source>
            <translation>Images</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>音乐</source>
            <translation>Musique</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>可操作文件夹</source>
            <translation>Parcourir les dossiers</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>展开浏览目录，选中后点右侧 → 加入搜索位置；
也可直接从文件管理器拖拽文件夹到搜索位置列表。</source>
            <translation>Dépliez l’arborescence, sélectionnez un dossier puis → à droite pour l’ajouter aux emplacements ;
vous pouvez aussi glisser des dossiers depuis le gestionnaire de fichiers dans la liste des emplacements.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>将选中的文件夹加入搜索位置</source>
            <translation>Ajouter les dossiers sélectionnés aux emplacements de recherche</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>搜索位置</source>
            <translation>Emplacements de recherche</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>每行一个扫描位置，状态列=启用/停用，已保护=不扫描。</source>
            <translation>Un emplacement par ligne ; État = actif/inactif ; Protégé = non analysé.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>文件夹名称</source>
            <translation>Nom du dossier</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>状态</source>
            <translation>État</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>已保护</source>
            <translation>Protégé</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>查找重复</source>
            <translation>Chercher les doublons</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>显示其余文件</source>
            <translation>Afficher les autres fichiers</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+文件夹</source>
            <translation>+ Dossier</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+磁盘</source>
            <translation>+ Disque</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>移除所选</source>
            <translation>Retirer la sélection</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>排除目录</source>
            <translation>Dossiers exclus</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+ 排除</source>
            <translation>+ Exclure</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>移除</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🔍 重复文件</source>
            <translation>🔍 Doublons</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📄 相同文件名</source>
            <translation>📄 Même nom de fichier</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🗑 空文件</source>
            <translation>🗑 Fichiers vides</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择扫描文件夹</source>
            <translation>Choisir les dossiers à analyser</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择排除文件夹</source>
            <translation>Choisir les dossiers à exclure</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择备份目录</source>
            <translation>Choisir le dossier de sauvegarde</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>未检测到可扫描的磁盘或分区。</source>
            <translation>Aucun disque ni partition analysable n’a été trouvé.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>未勾选任何磁盘。</source>
            <translation>Aucun disque coché.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>系统盘确认</source>
            <translation>Confirmation du disque système</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>你勾选了系统盘。整盘扫描耗时更长，且系统目录默认仍会排除。
是否继续加入扫描列表？</source>
            <translation>Vous avez coché le disque système. L’analyse d’un disque entier est plus longue, et les dossiers système restent exclus par défaut.
L’ajouter quand même à la liste d’analyse ?</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>确认添加</source>
            <translation>Confirmer l’ajout</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>将把以下 %1 个分区加入扫描列表（不会立即开始扫描）：
%2</source>
            <translation>Les %1 partitions suivantes vont être ajoutées à la liste d’analyse (l’analyse ne démarre pas encore) :
%2</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>分组 #%1  (%2 个文件, 可回收 %3)</source>
            <translation>Groupe n° %1  (%2 fichiers, %3 récupérables)</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>选择</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>文件 / 分组</source>
            <translation>Fichier / groupe</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>修改时间</source>
            <translation>Modifié</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>尚未扫描。请选择扫描模式，添加目录后点击“开始扫描”。</source>
            <translation>Aucune analyse. Choisissez un mode, ajoutez des dossiers puis cliquez sur « Lancer l’analyse ».</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>视图：</source>
            <translation>Affichage :</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>列表</source>
            <translation>Liste</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>缩略图</source>
            <translation>Miniatures</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件</source>
            <translation>Fichiers en double</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>分组</source>
            <translation>Groupe</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹路径</source>
            <translation>Chemin du dossier</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件数</source>
            <translation>Nombre de fichiers</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件夹</source>
            <translation>Dossiers en double</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>其余 / 唯一文件</source>
            <translation>Autres fichiers / uniques</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件预览</source>
            <translation>Aperçu</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>选择文件以预览</source>
            <translation>Sélectionnez un fichier pour l’aperçu</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>批量操作</source>
            <translation>Actions groupées</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>按规则自动勾选</source>
            <translation>Cocher selon la règle</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>全选重复项</source>
            <translation>Cocher tous les doublons</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>反选</source>
            <translation>Inverser la sélection</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>清空结果</source>
            <translation>Effacer les résultats</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>移动到备份文件夹</source>
            <translation>Déplacer vers la sauvegarde</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>删除所选</source>
            <translation>Supprimer la sélection</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制清单</source>
            <translation>Copier la liste</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>将重复文件清单复制到剪贴板（路径脱敏，便于分享）</source>
            <translation>Copier la liste des doublons dans le presse-papiers (chemins anonymisés, pour le partage)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>导出 ▾</source>
            <translation>Exporter ▾</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>导出 CSV / 文本 / 删除脚本等</source>
            <translation>Exporter en CSV / texte / script de suppression…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>从备份恢复...</source>
            <translation>Restaurer une sauvegarde...</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>删除脚本 (.sh)</source>
            <translation>Script de suppression (.sh)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制文件到文件夹…</source>
            <translation>Copier les fichiers dans un dossier…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>高级导出选项…</source>
            <translation>Options d’export avancées…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹组 #%1</source>
            <translation>Groupe de dossiers n° %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>扫描进行中，批量操作已暂停。</source>
            <translation>Analyse en cours ; actions groupées suspendues.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>「重复文件夹」为只读视图；删除/导出请切换到「重复文件」Tab。</source>
            <translation>« Dossiers en double » est en lecture seule ; pour supprimer/exporter, passez à l’onglet « Fichiers en double ».</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>「其余文件」为只读视图；请切换到「重复文件」Tab 勾选处理。</source>
            <translation>« Autres fichiers » est en lecture seule ; passez à l’onglet « Fichiers en double » pour cocher.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>扫描完成后，在左侧勾选重复项再执行批量操作。</source>
            <translation>Après l’analyse, cochez les doublons à gauche puis lancez les actions groupées.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件夹为只读视图；勾选删除请在「重复文件」Tab 操作。</source>
            <translation>La vue des dossiers en double est en lecture seule ; cochez pour supprimer dans l’onglet « Fichiers en double ».</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>其余/唯一文件为只读视图；批量操作请在「重复文件」Tab 勾选。</source>
            <translation>Les autres fichiers et les fichiers uniques sont en lecture seule ; cochez dans l’onglet « Fichiers en double » pour les actions groupées.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹: %1</source>
            <translation>Dossier : %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>路径: %1
大小: %2
修改: %3
后缀: %4</source>
            <translation>Chemin : %1
Taille : %2
Modifié : %3
Extension : %4</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>
艺术家: %1</source>
            <translation>
Artiste : %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>
标题: %1</source>
            <translation>
Titre : %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>无图像预览
%1</source>
            <translation>Pas d’aperçu d’image
%1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制文件夹路径</source>
            <translation>Copier le chemin du dossier</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>打开文件</source>
            <translation>Ouvrir le fichier</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>打开所在文件夹</source>
            <translation>Ouvrir le dossier parent</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制路径</source>
            <translation>Copier le chemin</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>对比图片 (选 2 个)</source>
            <translation>Comparer les images (en choisir 2)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>全选本组重复项</source>
            <translation>Cocher tous les doublons du groupe</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>请选中同一组内的两个图片文件进行对比。</source>
            <translation>Sélectionnez deux images du même groupe pour les comparer.</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>枚举文件</source>
            <translation>Énumération des fichiers</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>读取元数据</source>
            <translation>Lecture des métadonnées</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>快速哈希</source>
            <translation>Hachage rapide</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>完整哈希</source>
            <translation>Hachage complet</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>相似内容比对</source>
            <translation>Comparaison de contenu similaire</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>前缀采样哈希</source>
            <translation>Hachage d’échantillon de début</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>采样指纹哈希</source>
            <translation>Hachage d’empreinte par échantillons</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>图片感知哈希</source>
            <translation>Hachage perceptuel d’images</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>[%1] %2  已枚举 %3  已处理 %4/%5</source>
            <translation>[%1] %2  Énumérés %3  Traités %4/%5</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>文件 %1 · 重复组 %2 · 文件夹组 %3 · 其余 %4 · 可回收约 %5 · 耗时 %6 秒</source>
            <translation>Fichiers %1 · Groupes de doublons %2 · Groupes de dossiers %3 · Autres %4 · Récupérable ~%5 · Durée %6 s</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 未能完整读取的文件夹 %1</source>
            <translation> · Dossiers non lus entièrement %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 跳过的无效文件名 %1</source>
            <translation> · Noms de fichiers invalides ignorés %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 路径过长而无法打开的文件 %1</source>
            <translation> · Fichiers au chemin trop long pour être ouverts %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>请确认以下扫描设置：</source>
            <translation>Confirmez les paramètres d’analyse suivants :</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 模式：%1</source>
            <translation>• Mode : %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：相同内容（字节级）</source>
            <translation>• Correspondance : contenu identique (octet par octet)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：相似内容（≥ %1% 采样一致）</source>
            <translation>• Correspondance : contenu similaire (≥ %1% d’échantillons identiques)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：忽略内容（按文件名/大小/日期等规则）</source>
            <translation>• Correspondance : ignorer le contenu (règles nom/taille/date)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 图片相似度：%1</source>
            <translation>• Similarité d’images : %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>旋转</source>
            <translation>Rotation</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>翻转</source>
            <translation>Retournement</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 变体：%1</source>
            <translation>• Variantes : %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>、</source>
            <translation>, </translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 音频比对：%1</source>
            <translation>• Comparaison audio : %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 视频比对：%1</source>
            <translation>• Comparaison vidéo : %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 扫描位置：%1 个</source>
            <translation>• Emplacements analysés : %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>    … 另有 %1 个</source>
            <translation>    … %1 de plus</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 排除目录：%1 个</source>
            <translation>• Dossiers exclus : %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 大小限制：</source>
            <translation>• Limites de taille :</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 格式白名单：%1</source>
            <translation>• Extensions incluses : %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 格式黑名单：%1</source>
            <translation>• Extensions exclues : %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>隐藏文件</source>
            <translation>Fichiers cachés</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>系统目录</source>
            <translation>Dossiers système</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 跳过：%1</source>
            <translation>• Ignorés : %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>扫描在本地执行，文件不会上传到网络。</source>
            <translation>L’analyse se fait en local ; aucun fichier n’est envoyé sur Internet.</translation>
        </message>
        <message>
            <location filename="../app/searchmodetabs.cpp" />
            <source>%1 精确匹配文件内容（默认、最可靠）。</source>
            <translation>Correspondance exacte du contenu par %1 (par défaut, la plus fiable).</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>勾选=启用标签匹配；取消=忽略本组标签，仅用其它条件分组</source>
            <translation>Coché = comparaison des étiquettes ; décoché = ignorer les étiquettes de ce groupe et regrouper selon les autres critères</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>+ 添加</source>
            <translation>+ Ajouter</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>常规模式</source>
            <translation>Mode général</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图片模式</source>
            <translation>Mode images</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频模式</source>
            <translation>Mode audio</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频模式</source>
            <translation>Mode vidéo</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>&lt;span style='font-size:15px;font-weight:600;'&gt;常规模式&lt;/span&gt;</source>
            <translation>&lt;span style='font-size:15px;font-weight:600;'&gt;Mode général&lt;/span&gt;</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>三种匹配方式互斥：</source>
            <translation>Les trois méthodes de correspondance s’excluent mutuellement :</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 相同内容 = 字节精确匹配（默认）</source>
            <translation>• Contenu identique = correspondance exacte octet par octet (par défaut)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 相似内容 = 近似字节级比较</source>
            <translation>• Contenu similaire = comparaison approchée au niveau des octets</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 忽略内容 = 仅用下方通用规则（文件名/大小/日期）分组</source>
            <translation>• Ignorer le contenu = regrouper seulement selon les règles ci-dessous (nom/taille/date)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>同大小文件按采样字节一致率比对；100% 表示采样指纹完全相同。</source>
            <translation>Les fichiers de même taille sont comparés selon le taux d’octets échantillonnés identiques ; 100 % = empreinte d’échantillon identique.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同内容</source>
            <translation>Contenu identique</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似内容</source>
            <translation>Contenu similaire</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>忽略内容</source>
            <translation>Ignorer le contenu</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>不读文件内容，仅用下方「更多判断重复的选项」分组（名称/大小/日期等）。</source>
            <translation>Ne lit pas le contenu ; regroupe seulement selon « Autres critères de doublon » ci-dessous (nom/taille/date…).</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似度</source>
            <translation>Similarité</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图像相似度</source>
            <translation>Similarité d’images</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>完全相同匹配</source>
            <translation>Identique</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>非常近似匹配</source>
            <translation>Très proche</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似匹配</source>
            <translation>Approchant</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似匹配</source>
            <translation>Similaire</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>宽松相似</source>
            <translation>Vaguement similaire</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配精度</source>
            <translation>Précision</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同尺寸</source>
            <translation>Mêmes dimensions</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>尺寸约束</source>
            <translation>Contraintes de dimensions</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同长宽比</source>
            <translation>Même rapport d’aspect</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>宽高比</source>
            <translation>Rapport d’aspect</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>查找旋转过的</source>
            <translation>Trouver les images pivotées</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>查找翻转过的</source>
            <translation>Trouver les images retournées</translation>
        </message>
        <message>
            <location filename="../app/searchmodetabs.cpp" />
            <source>匹配直方图</source>
            <translation>Comparer l’histogramme</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>变换匹配</source>
            <translation>Transformations</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>附加选项</source>
            <translation>Options supplémentaires</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>按拍摄时间分组</source>
            <translation>Grouper par date de prise de vue</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source> 秒</source>
            <translation> s</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>时间分组</source>
            <translation>Regroupement temporel</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>按GPS地理位置分组</source>
            <translation>Regrouper par position GPS</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>GPS分组</source>
            <translation>Regroupement GPS</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配RAW图像时使用内嵌JPG图像（较快）</source>
            <translation>Utiliser le JPEG intégré des fichiers RAW (plus rapide)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>使用图片特征值缓存</source>
            <translation>Utiliser le cache des caractéristiques d’images</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>性能</source>
            <translation>Performances</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图片标签</source>
            <translation>Étiquettes d’image</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频文件匹配配置</source>
            <translation>Comparaison des fichiers audio</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>采样指纹（多点哈希）</source>
            <translation>Empreinte d’échantillons (hachage multipoint)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似比较（开头采样≈2分钟）</source>
            <translation>Approché (échantillon du début ≈2 min)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似比较（开头采样≈30秒）</source>
            <translation>Approché (échantillon du début ≈30 s)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>精确全文件哈希</source>
            <translation>Hachage exact du fichier entier</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>仅按标签匹配</source>
            <translation>Comparer seulement les étiquettes</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>声学指纹为采样近似实现，非 Chromaprint 级声纹。</source>
            <translation>L’empreinte acoustique est une approximation par échantillons, pas du niveau de Chromaprint.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配方式</source>
            <translation>Méthode de comparaison</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配时长</source>
            <translation>Comparer la durée</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source> 毫秒</source>
            <translation> ms</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>时长</source>
            <translation>Durée</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>艺术家</source>
            <translation>Artiste</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>标题</source>
            <translation>Titre</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>专辑</source>
            <translation>Album</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>年代</source>
            <translation>Année</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>流派</source>
            <translation>Genre</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>歌词作者</source>
            <translation>Parolier</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>比特率</source>
            <translation>Débit</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>采样率</source>
            <translation>Fréquence d’échantillonnage</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频文件标签</source>
            <translation>Étiquettes audio</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频匹配配置</source>
            <translation>Comparaison des fichiers vidéo</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>片头采样哈希</source>
            <translation>Hachage d’un échantillon du début</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>全片多点采样哈希（较慢）</source>
            <translation>Hachage multipoint du fichier entier (plus lent)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>当前为字节采样近似，非逐帧缩略图/感知视频指纹。</source>
            <translation>Approximation actuelle par échantillons d’octets, pas de miniatures image par image ni d’empreinte vidéo perceptuelle.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频文件标签</source>
            <translation>Étiquettes vidéo</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>标签</source>
            <translation>Étiquettes</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配</source>
            <translation>Comparer</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>仅显示</source>
            <translation>Afficher seulement</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>必须匹配</source>
            <translation>Doit correspondre</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>忽略</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>选择位置</source>
            <translation>Où chercher</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>请选择要扫描的位置</source>
            <translation>Choisissez les emplacements à analyser</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>匹配规则</source>
            <translation>Règles</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>配置规则后点击「开始扫描」</source>
            <translation>Configurez les règles puis cliquez sur « Lancer l’analyse »</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>预览清理</source>
            <translation>Aperçu et nettoyage</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>勾选重复项并进行清理</source>
            <translation>Cochez les doublons puis nettoyez</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source> · 便携</source>
            <translation> · Portable</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>重复文件清理</source>
            <translation>Nettoyage des doublons</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>停止</source>
            <translation>Arrêter</translation>
        </message>
    </context>
</TS>
