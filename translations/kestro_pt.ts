<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
    <context>
        <name>Kestro</name>
        <message>
            <source>扫描已取消</source>
            <translation>Análise cancelada</translation>
        </message>
        <message>
            <source>扫描过程中发生未知错误</source>
            <translation>Ocorreu um erro desconhecido durante a análise.</translation>
        </message>
        <message>
            <location filename="../services/appsettings.cpp" />
            <source>便携模式（数据在 %1）</source>
            <translation>Modo portátil (dados em %1)</translation>
        </message>
        <message>
            <location filename="../services/appsettings.cpp" />
            <source>标准模式（数据在 %1）</source>
            <translation>Modo padrão (dados em %1)</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法移动到备份目录: %1</source>
            <translation>Não foi possível mover para a pasta de backup: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份文件夹不是完整路径</source>
            <translation>a pasta de backup não é um caminho completo</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法写入备份索引: %1</source>
            <translation>Não foi possível gravar o índice de backups: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>已移动的文件在备份文件夹中，可以从那里恢复。</source>
            <translation>Os arquivos movidos estão na pasta de backup e podem ser restaurados de lá.</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>恢复失败: %1</source>
            <translation>Falha na restauração: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份副本已不在备份文件夹中，无法恢复: %1</source>
            <translation>A cópia de backup não está mais na pasta de backup; não é possível restaurar: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份索引中的记录无效</source>
            <translation>o registro no índice de backups não é válido</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份副本另有硬链接，且不是备份时记录的文件</source>
            <translation>a cópia de backup tem outros links físicos e não é o arquivo registrado no backup</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>原路径已存在文件，已取消恢复: %1</source>
            <translation>Já existe um arquivo no caminho original; restauração cancelada: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>
部分失败：
</source>
            <translation>
Falhas parciais:
</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已取消：%1 个文件未处理。</source>
            <translation>Cancelado: %1 arquivos não foram processados.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>与保留文件是同一文件，已跳过: %1</source>
            <translation>É o mesmo arquivo que o mantido; ignorado: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>自扫描后已更改，已跳过: %1</source>
            <translation>Alterado desde a análise; ignorado: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件不存在: %1</source>
            <translation>Arquivo não encontrado: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>本组保留的文件已不存在或自扫描后已更改，已跳过: %1</source>
            <translation>O arquivo mantido do grupo não existe mais ou foi alterado desde a análise; ignorado: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>本组没有保留的文件可供链接，已跳过: %1</source>
            <translation>Não há arquivo mantido no grupo para criar o link; ignorado: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>目标文件夹必须是绝对路径，未移动任何文件。</source>
            <translation>A pasta de destino deve ser um caminho absoluto; nenhum arquivo foi movido.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>备份目录必须是绝对路径，未移动任何文件。</source>
            <translation>A pasta de backup deve ser um caminho absoluto; nenhum arquivo foi movido.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>请重新扫描以刷新结果。</source>
            <translation>Analise novamente para atualizar os resultados.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已备份移动 %1 个文件。%2
请重新扫描以刷新结果。</source>
            <translation>%1 arquivos movidos para o backup. %2
Analise novamente para atualizar os resultados.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已备份并移除 %1 个文件。请重新扫描以刷新结果。</source>
            <translation>Foi feito o backup de %1 arquivos, que foram removidos. Analise novamente para atualizar os resultados.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已处理 %1 个文件。%2</source>
            <translation>%1 arquivos processados. %2</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>部分文件备份失败：
%1</source>
            <translation>Falha no backup de alguns arquivos:
%1</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>可移动磁盘</source>
            <translation>Disco removível</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>本地磁盘</source>
            <translation>Disco local</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>网络驱动器</source>
            <translation>Unidade de rede</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>光驱</source>
            <translation>Unidade óptica</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>内存盘</source>
            <translation>Disco RAM</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>未知</source>
            <translation>Desconhecido</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>磁盘空间不足</source>
            <translation>sem espaço livre no disco</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>没有权限</source>
            <translation>permissão negada</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>文件系统为只读</source>
            <translation>sistema de arquivos somente leitura</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>文件或文件夹不存在</source>
            <translation>arquivo ou pasta inexistente</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>同名项目已存在</source>
            <translation>já existe um item com esse nome</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>位于另一个设备上</source>
            <translation>em outro dispositivo</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>输入/输出错误</source>
            <translation>erro de entrada/saída</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>名称过长</source>
            <translation>nome longo demais</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>%1（%2）</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件在移动期间被改动，原文件已保留: %1</source>
            <translation>O arquivo foi alterado enquanto era movido; o original foi mantido: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建目标目录: %1</source>
            <translation>Não foi possível criar a pasta de destino: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>不是完整路径</source>
            <translation>não é um caminho completo</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接路径已存在: %1</source>
            <translation>O caminho do link já existe: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接目标就是此文件本身，未做任何更改: %1</source>
            <translation>O destino do link é o próprio arquivo; nada foi alterado: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件在检查后已被改动，未替换: %1</source>
            <translation>O arquivo foi alterado após a verificação; não foi substituído: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接目标不存在或不是普通文件</source>
            <translation>o destino do link não existe ou não é um arquivo comum</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建符号链接: %1</source>
            <translation>Não foi possível criar o link simbólico: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>无法移入回收站: %1</source>
            <translation>Não foi possível mover para a lixeira: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法删除: %1</source>
            <translation>Não foi possível excluir: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>目标已存在: %1</source>
            <translation>O destino já existe: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法移动: %1</source>
            <translation>Não foi possível mover: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件已在目标文件夹中: %1</source>
            <translation>O arquivo já está na pasta de destino: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法复制: %1</source>
            <translation>Não foi possível copiar: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建硬链接: %1</source>
            <translation>Não foi possível criar o link físico: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>……另有 %1 项</source>
            <translation>… e mais %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>[组 %1]</source>
            <translation>[Grupo %1]</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>%1 个组的每个文件都已勾选，未写入此脚本：运行后每组至少保留一个副本。</source>
            <translation>%1 grupos tinham todos os arquivos marcados e ficaram fora deste script: depois de executá-lo, cada grupo mantém pelo menos uma cópia.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>无法写入脚本: %1</source>
            <translation>Não foi possível gravar o script: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已跳过 %1 个每个文件都已勾选的组，每组至少保留一个副本：</source>
            <translation>Foram omitidos %1 grupos com todos os arquivos marcados, para que cada um mantenha pelo menos uma cópia:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已跳过 %1 个含换行符的路径：</source>
            <translation>%1 caminhos com quebra de linha ignorados:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制 %1 个文件</source>
            <translation>%1 arquivos copiados</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>失败 %1 个：</source>
            <translation>%1 com falha:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>Kestro 重复文件扫描报告</source>
            <translation>Relatório de análise de duplicados do Kestro</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>生成时间: %1</source>
            <translation>Gerado em: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>扫描模式: %1</source>
            <translation>Modo de análise: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>范围: 仅已勾选文件</source>
            <translation>Escopo: apenas arquivos marcados</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>说明: 路径已脱敏（用户名已隐藏）</source>
            <translation>Observação: caminhos anonimizados (nome de usuário oculto)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source> 键: %1</source>
            <translation> Chave: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>  (%1 个文件)</source>
            <translation>  (%1 arquivos)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>共 %1 组重复、%2 个文件</source>
            <translation>%1 grupos de duplicados, %2 arquivos</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制清单到剪贴板（%1，路径已脱敏）</source>
            <translation>Lista copiada para a área de transferência (%1, caminhos anonimizados)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>仅勾选文件</source>
            <translation>Apenas arquivos marcados</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>全部重复文件</source>
            <translation>Todos os arquivos duplicados</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>无法写入文件: %1</source>
            <translation>Não foi possível gravar o arquivo: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>未知导出格式。</source>
            <translation>Formato de exportação desconhecido.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>导出失败。</source>
            <translation>Falha na exportação.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制文件到：%1
%2</source>
            <translation>Arquivos copiados para: %1
%2</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已导出：%1</source>
            <translation>Exportado: %1</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本 (*.txt)</source>
            <translation>Texto (*.txt)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>Shell 脚本 (*.sh)</source>
            <translation>Script de shell (*.sh)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出扫描结果</source>
            <translation>Exportar resultados da análise</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出格式</source>
            <translation>Formato de exportação</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>CSV 清单 (.csv)</source>
            <translation>Lista CSV (.csv)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本清单 (.txt)</source>
            <translation>Lista de texto (.txt)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>复制文件到文件夹</source>
            <translation>Copiar arquivos para uma pasta</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>生成删除脚本 (.sh)</source>
            <translation>Gerar script de remoção (.sh)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>浏览...</source>
            <translation>Procurar...</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>输出路径：</source>
            <translation>Caminho de saída:</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>仅导出已勾选的文件</source>
            <translation>Exportar apenas os arquivos marcados</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>包含分组键与修改时间</source>
            <translation>Incluir chave do grupo e data de modificação</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>路径脱敏（隐藏用户名，便于分享）</source>
            <translation>Anonimizar caminhos (ocultar o nome de usuário, para compartilhar)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>选择目标文件夹</source>
            <translation>Escolher pasta de destino</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>保存</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>文件移除</source>
            <translation>Remover arquivos</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>即将处理 %1 个文件。请选择移除方式：</source>
            <translation>%1 arquivos serão processados. Escolha o método de remoção:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除方式</source>
            <translation>Método de remoção</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移入回收站（可恢复）</source>
            <translation>Mover para a lixeira (recuperável)</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>永久删除</source>
            <translation>Excluir permanentemente</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移动到指定文件夹</source>
            <translation>Mover para uma pasta</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建符号链接</source>
            <translation>Criar link simbólico após excluir</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建硬链接</source>
            <translation>Criar link físico após excluir</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>目标文件夹：</source>
            <translation>Pasta de destino:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>保留的文件路径（用于创建链接）</source>
            <translation>Caminho do arquivo mantido (para os links)</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>链接目标：</source>
            <translation>Destino do link:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除前先备份</source>
            <translation>Fazer backup antes de remover</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>勾选时，勾选的文件会移入备份文件夹，可从那里恢复；上面选择的移除方式不会使用。</source>
            <translation>Se estiver marcada, os arquivos marcados são movidos para a pasta de backup e podem ser restaurados de lá; o método escolhido acima não é usado.</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值工具 - Kestro</source>
            <translation>Ferramenta de hash - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件</source>
            <translation>+ Selecionar arquivos</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件夹</source>
            <translation>+ Selecionar pasta</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>扫描子目录</source>
            <translation>Analisar subpastas</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值</source>
            <translation>Hash</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>重新计算</source>
            <translation>Recalcular</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>清空列表</source>
            <translation>Limpar lista</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>文件名</source>
            <translation>Nome do arquivo</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>算法</source>
            <translation>Algoritmo</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>大小</source>
            <translation>Tamanho</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：哈希值</source>
            <translation>Copiar: hash</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：文件名</source>
            <translation>Copiar: nome do arquivo</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>在文件管理器中显示</source>
            <translation>Mostrar no gerenciador de arquivos</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 0 个文件</source>
            <translation>0 arquivos</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件</source>
            <translation>Selecionar arquivos</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件夹</source>
            <translation>Selecionar pasta</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>正在计算哈希…</source>
            <translation>Calculando hash…</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>取消</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 %1 个文件 @ %2.%3 秒</source>
            <translation>%1 arquivos @ %2.%3 s</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>图片对比</source>
            <translation>Comparar imagens</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 A</source>
            <translation>Arquivo A</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 B</source>
            <translation>Arquivo B</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>路径: %1
大小: %2 字节
修改: %3</source>
            <translation>Caminho: %1
Tamanho: %2 bytes
Modificado: %3</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
尺寸: %1 × %2</source>
            <translation>
Dimensões: %1 × %2</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
拍摄: %1</source>
            <translation>
Capturada: %1</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>选项 - Kestro</source>
            <translation>Opções - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>⚙  常规</source>
            <translation>⚙  Geral</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>🎨  主题</source>
            <translation>🎨  Tema</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>ℹ  关于程序</source>
            <translation>ℹ  Sobre</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>常规设置</source>
            <translation>Configurações gerais</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭主窗口时</source>
            <translation>Ao fechar a janela principal</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>最小化到系统托盘（推荐）</source>
            <translation>Minimizar para a bandeja do sistema (recomendado)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>退出程序</source>
            <translation>Sair do programa</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>此桌面没有系统托盘，关闭主窗口将退出程序。</source>
            <translation>Este ambiente não tem bandeja do sistema; fechar a janela principal encerrará o programa.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描完成后播放提示音</source>
            <translation>Emitir um som ao concluir a análise</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描开始前显示确认对话框</source>
            <translation>Pedir confirmação antes da análise</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭后点击「开始扫描」将直接执行；可在对话框中勾选「不再显示」</source>
            <translation>Se desativado, “Iniciar análise” começa imediatamente; na caixa de diálogo também é possível marcar “Não mostrar novamente”.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>内容指纹算法</source>
            <translation>Algoritmo de impressão digital do conteúdo</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>MD5（默认，兼容已有指纹缓存）</source>
            <translation>MD5 (padrão, compatível com o cache de impressões existente)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>BLAKE3（更快、抗碰撞，切换后缓存会重算）</source>
            <translation>BLAKE3 (mais rápido, resistente a colisões; o cache é recalculado após a troca)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>仅影响「相同内容」精确查重的 quick/full 哈希；相似内容采样仍使用 MD5。</source>
            <translation>Afeta apenas os hashes rápidos/completos da busca exata por “Mesmo conteúdo”; a amostragem de conteúdo semelhante continua usando MD5.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>缓存与数据</source>
            <translation>Cache e dados</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存用于加速重复图片扫描，位于：</source>
            <translation>O cache de características de imagem acelera a busca de imagens duplicadas. Local:</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>清空图片特征缓存</source>
            <translation>Limpar cache de características de imagem</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>删除已缓存的感知哈希与直方图，下次扫描将重新计算</source>
            <translation>Exclui os hashes perceptuais e histogramas em cache; a próxima análise os recalculará</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>主题</source>
            <translation>Tema</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>浅色（Fusion）</source>
            <translation>Claro (Fusion)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>深色（Fusion）</source>
            <translation>Escuro (Fusion)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>界面采用 Qt Fusion 风格；选择后立即生效并记住。</source>
            <translation>A interface usa o estilo Qt Fusion; a escolha é aplicada na hora e memorizada.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>Kestro 文件查重</source>
            <translation>Kestro – Localizador de duplicados</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>版本</source>
            <translation>Versão</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>快速、安全的重复文件查找与清理工具。支持常规内容、图片相似度、音频指纹、视频采样四种查找模式。</source>
            <translation>Ferramenta rápida e segura para encontrar e limpar arquivos duplicados. Quatro modos de busca: conteúdo geral, semelhança de imagens, impressão digital de áudio e amostragem de vídeo.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>开源组件致谢</source>
            <translation>Agradecimentos aos componentes de código aberto</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>感谢开源社区！本程序使用了以下开源项目：</source>
            <translation>Obrigado à comunidade de código aberto! Este programa usa os seguintes projetos de código aberto:</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>各组件的版权归其作者所有。BLAKE3 以源代码编入程序，其余库均以动态链接方式使用；完整的许可证文本请见各项目网站。</source>
            <translation>Os direitos autorais de cada componente pertencem aos seus autores. O BLAKE3 é compilado no programa a partir do código-fonte; as demais bibliotecas são vinculadas dinamicamente. Os textos completos das licenças estão no site de cada projeto.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>将删除目录下的全部图片哈希/直方图缓存：
%1

下次图片扫描会重新计算，可能稍慢。是否继续？</source>
            <translation>Todo o cache de hashes/histogramas de imagem será excluído em:
%1

A próxima análise de imagens o recalculará e pode ficar um pouco mais lenta. Continuar?</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>完成</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存已清空。</source>
            <translation>Cache de características de imagem limpo.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>部分图片特征缓存未能删除：
%1</source>
            <translation>Não foi possível excluir parte do cache de características de imagem:
%1</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>高级选项（保留规则、备份等）</source>
            <translation>Avançado (regras de conservação, backup…)</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最新文件</source>
            <translation>Manter o mais recente</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最旧文件</source>
            <translation>Manter o mais antigo</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最上层目录</source>
            <translation>Manter o caminho menos profundo</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最深路径</source>
            <translation>Manter o caminho mais profundo</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留规则</source>
            <translation>Regra de conservação</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>跳过隐藏文件</source>
            <translation>Ignorar arquivos ocultos</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>排除系统目录</source>
            <translation>Excluir pastas do sistema</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>删除前自动备份</source>
            <translation>Backup automático antes de excluir</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选项</source>
            <translation>Opções</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>备份目录</source>
            <translation>Pasta de backup</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请稍候</source>
            <translation>Aguarde</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>提示</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请先勾选要删除的文件。</source>
            <translation>Marque primeiro os arquivos a excluir.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认整组处理</source>
            <translation>Confirmar grupos inteiros</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>有 %1 个组的文件全部被勾选，处理后这些组将不留任何副本。
是否连同这些组一起处理？选择“否”将跳过这些组，继续处理其余文件。</source>
            <translation>Em %1 grupos todos os arquivos estão marcados; após o processamento não restará nenhuma cópia deles.
Processar também esses grupos? “Não” os ignora e continua com os demais arquivos.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在备份并移除文件… (%1/%2)</source>
            <translation>Fazendo backup e removendo arquivos… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>备份警告</source>
            <translation>Aviso de backup</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>永久删除确认</source>
            <translation>Confirmar exclusão permanente</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>即将永久删除 %1 个文件，此操作不可撤销。是否继续？</source>
            <translation>%1 arquivos serão excluídos permanentemente. Esta ação não pode ser desfeita. Continuar?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>链接替换确认</source>
            <translation>Confirmar substituição por links</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>即将把 %1 个文件替换为指向本组保留文件的链接，这些副本的数据将被替换。是否继续？</source>
            <translation>%1 arquivos serão substituídos por links para o arquivo mantido do seu grupo; os dados dessas cópias serão substituídos. Continuar?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在移除文件… (%1/%2)</source>
            <translation>Removendo arquivos… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请先勾选要处理的文件。</source>
            <translation>Marque primeiro os arquivos a processar.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认备份移动</source>
            <translation>Confirmar movimentação para o backup</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>将把 %1 个文件移动到备份目录：
%2
是否继续？</source>
            <translation>%1 arquivos serão movidos para a pasta de backup:
%2
Continuar?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在备份移动文件… (%1/%2)</source>
            <translation>Movendo para o backup… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>备份索引为空。</source>
            <translation>O índice de backups está vazio.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>恢复备份</source>
            <translation>Restaurar backup</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>选择要恢复的文件：</source>
            <translation>Arquivos a restaurar:</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认恢复</source>
            <translation>Confirmar restauração</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>将恢复：
%1</source>
            <translation>Será restaurado:
%1</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>文件已恢复。</source>
            <translation>Arquivo restaurado.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>失败</source>
            <translation>Falha</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件名</source>
            <translation>Mesmo nome de arquivo</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件扩展名</source>
            <translation>Mesma extensão</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相似文件名</source>
            <translation>Nomes de arquivo semelhantes</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>忽略文件名中「副本」字样</source>
            <translation>Ignorar as palavras “cópia” nos nomes</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文件大小</source>
            <translation>Tamanho do arquivo</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件大小</source>
            <translation>Mesmo tamanho</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>容差</source>
            <translation>Tolerância</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>日期</source>
            <translation>Data</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同创建日期</source>
            <translation>Mesma data de criação</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>仅匹配日期</source>
            <translation>Só a data</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同修改日期</source>
            <translation>Mesma data de modificação</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>磁盘</source>
            <translation>Unidade</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同磁盘</source>
            <translation>Mesma unidade</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文件夹与路径</source>
            <translation>Pastas e caminhos</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同的文件夹名称</source>
            <translation>Mesmo nome de pasta</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>匹配完整路径</source>
            <translation>Comparar o caminho completo</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>匹配扫描位置以下路径</source>
            <translation>Comparar o caminho abaixo do local analisado</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>忽略在同一文件夹的重复组别</source>
            <translation>Ignorar grupos de duplicados na mesma pasta</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>匹配文件夹路径深度</source>
            <translation>Profundidade do caminho da pasta</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文本匹配</source>
            <translation>Comparação de texto</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文本匹配选项</source>
            <translation>Opções de comparação de texto</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>大小写敏感</source>
            <translation>Diferenciar maiúsculas e minúsculas</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>相似文本 - 容差</source>
            <translation>Texto semelhante – tolerância</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>勾选后参与分组：</source>
            <translation>Se marcado, é usado no agrupamento:</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>• 忽略内容：作为主分组条件</source>
            <translation>• Ignorar conteúdo: como critério principal de agrupamento</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>• 相同/相似内容：在内容匹配成功后进一步细分</source>
            <translation>• Mesmo conteúdo/semelhante: subdivide os grupos de conteúdo</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>更多判断重复的选项</source>
            <translation>Mais critérios de duplicado</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择要扫描的磁盘 / 分区</source>
            <translation>Discos / partições para analisar</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>勾选分区后加入扫描列表（不会立即开始扫描）。
系统目录仍会默认排除。建议慎选系统盘整盘扫描。</source>
            <translation>As partições marcadas entram na lista de análise (a análise ainda não começa).
As pastas do sistema continuam excluídas por padrão. Pense bem antes de analisar um disco de sistema inteiro.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>加入扫描列表</source>
            <translation>Adicionar à lista de análise</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>容量未知</source>
            <translation>Tamanho desconhecido</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>%1 / 可用 %2</source>
            <translation>%1 / %2 livres</translation>
        </message>
        <message>
            <location filename="../app/drivepickerdialog.cpp" />
            <source>无卷标</source>
            <translation>Sem rótulo</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>  ·系统盘</source>
            <translation>  ·Disco do sistema</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>没有可导出的结果。</source>
            <translation>Não há resultados para exportar.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>请指定输出路径。</source>
            <translation>Informe um caminho de saída.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>输出路径必须是绝对路径。</source>
            <translation>O caminho de saída deve ser absoluto.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>错误</source>
            <translation>Erro</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件类型</source>
            <translation>Tipos de arquivo</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>所有文件类型 (%1)</source>
            <translation>Todos os tipos de arquivo (%1)</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>勾选时按当前扫描模式扩展名扫描；取消勾选则仅扫描「已包含」列表中的扩展名。</source>
            <translation>Se marcado, analisa as extensões do modo atual; se desmarcado, apenas as da lista “Incluídas”.</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>支持数字照片原生格式（RAW）</source>
            <translation>Incluir formatos RAW de câmera</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>如 jpg,png 或 *.*</source>
            <translation>ex.: jpg,png ou *.*</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>如 tmp,log</source>
            <translation>ex.: tmp,log</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>同时将排除规则应用到文件夹名称</source>
            <translation>Aplicar também as regras de exclusão aos nomes de pasta</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>后续版本将支持按文件夹名称排除。</source>
            <translation>A exclusão por nome de pasta virá em uma versão futura.</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>内置设定 ▾</source>
            <translation>Predefinições ▾</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文档</source>
            <translation>Documentos</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>图片类型</source>
            <translation>Tipos de imagem</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>图片类型 - (RAW)</source>
            <translation>Tipos de imagem (RAW)</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>音频</source>
            <translation>Áudio</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>视频</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意类型</source>
            <translation>Qualquer tipo</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>已包含</source>
            <translation>Incluídas</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>已排除</source>
            <translation>Excluídas</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意文件大小</source>
            <translation>Qualquer tamanho</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>不限</source>
            <translation>Sem limite</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>忽略零字节文件</source>
            <translation>Ignorar arquivos de zero byte</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文件最小</source>
            <translation>Tamanho mín.</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文件最大</source>
            <translation>Tamanho máx.</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意日期</source>
            <translation>Qualquer data</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件创建日期</source>
            <translation>Data de criação</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件修改日期</source>
            <translation>Data de modificação</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>尺寸</source>
            <translation>Dimensões</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意尺寸</source>
            <translation>Quaisquer dimensões</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>至</source>
            <translation>até</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>硬链接</source>
            <translation>Links físicos</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>统计所搜索文件硬链接数量</source>
            <translation>Contar os links físicos dos arquivos encontrados</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>排除重复列表内硬链接文件</source>
            <translation>Excluir da lista de duplicados os arquivos com link físico</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>搜索过滤器</source>
            <translation>Filtros de busca</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>在枚举阶段剔除不符合条件的文件，可显著加快扫描速度。</source>
            <translation>Descarta na enumeração os arquivos que não atendem às condições, acelerando bastante a análise.</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>开始扫描</source>
            <translation>Iniciar análise</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>不再显示此确认</source>
            <translation>Não mostrar esta confirmação novamente</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件查重 - Kestro</source>
            <translation>Localizador de duplicados - Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选择一个路径开始查重</source>
            <translation>Escolha um caminho para começar</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>① 选择位置 → ② 匹配规则 → ③ 预览并清理</source>
            <translation>① Local → ② Regras → ③ Visualizar e limpar</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>配置匹配规则</source>
            <translation>Configurar regras de correspondência</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选好后点击左侧「开始扫描」</source>
            <translation>Depois clique em “Iniciar análise” à esquerda</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>预览重复项并清理</source>
            <translation>Revisar e limpar duplicados</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>勾选要移除的副本，建议先备份再删除</source>
            <translation>Marque as cópias a remover; é recomendável fazer backup antes</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>%1 · 本地运行 · 零广告 · 图片哈希: %2</source>
            <translation>%1 · Local · Sem anúncios · Hash de imagem: %2</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>便携模式</source>
            <translation>Modo portátil</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>标准模式</source>
            <translation>Modo padrão</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件(&amp;F)</source>
            <translation>&amp;Arquivo</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>查看操作日志(&amp;L)</source>
            <translation>Ver &amp;registro de operações</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>打开数据目录(&amp;D)</source>
            <translation>Abrir pasta de &amp;dados</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键退出(&amp;X)</source>
            <translation>&amp;Sair completamente</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>工具(&amp;T)</source>
            <translation>&amp;Ferramentas</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>哈希值工具(&amp;H)</source>
            <translation>Ferramenta de &amp;hash</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选项(&amp;O)…</source>
            <translation>&amp;Opções…</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言(&amp;L)</source>
            <translation>&amp;Idioma</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>帮助(&amp;H)</source>
            <translation>Aj&amp;uda</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro(&amp;A)</source>
            <translation>&amp;Sobre o Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>显示主窗口</source>
            <translation>Mostrar janela principal</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键完整退出</source>
            <translation>Sair completamente</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>程序仍在托盘运行。可通过托盘菜单一键完整退出。</source>
            <translation>O programa continua na bandeja do sistema. Use o menu dela para sair completamente.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro</source>
            <translation>Sobre o Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>&lt;h3&gt;Kestro 文件查重&lt;/h3&gt;</source>
            <translation>&lt;h3&gt;Kestro – Localizador de duplicados&lt;/h3&gt;</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>图片哈希后端：</source>
            <translation>Mecanismo de hash de imagem: </translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>产品准则：轻量专一、零广告、无后台驻留、文件不出本机。</source>
            <translation>Princípios: ferramenta leve e focada, sem anúncios, sem serviço em segundo plano, os arquivos não saem do seu dispositivo.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>扫描、哈希与图片比对全部本地完成，不会上传磁盘文件。</source>
            <translation>A análise, o cálculo de hashes e a comparação de imagens são feitos localmente; nenhum arquivo é enviado.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>界面语言</source>
            <translation>Idioma da interface</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言已保存。是否立即重启 Kestro 以应用新语言？</source>
            <translation>Idioma salvo. Reiniciar o Kestro agora para aplicá-lo?</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>无法重新启动 Kestro。新语言已保存，下次启动时生效。</source>
            <translation>Não foi possível reiniciar o Kestro. O novo idioma foi salvo e será aplicado na próxima inicialização.</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已按规则自动勾选待处理文件</source>
            <translation>Arquivos a processar marcados automaticamente pela regra</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已勾选各组重复项（默认保留每组第一个）</source>
            <translation>Duplicados marcados em cada grupo (por padrão o primeiro de cada grupo é mantido)</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已反选</source>
            <translation>Seleção invertida</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>结果已清空。切换Tab调整规则后可重新开始扫描。</source>
            <translation>Resultados limpos. Ajuste as regras nas abas e analise novamente.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>就绪</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>本地操作日志</source>
            <translation>Registro local de operações</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>暂无日志记录。</source>
            <translation>Ainda não há entradas no registro.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>确认开始扫描</source>
            <translation>Confirmar início da análise</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>%1 · 本地运行 · 图片哈希: %2</source>
            <translation>%1 · Local · Hash de imagem: %2</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>请先勾选启用至少一个扫描位置。</source>
            <translation>Ative primeiro pelo menos um local de análise.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>备份文件夹必须是完整路径：
%1</source>
            <translation>A pasta de backup deve ser um caminho completo:
%1</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>正在取消...</source>
            <translation>Cancelando...</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描进行中：已锁定规则与位置页，请勿修改扫描参数。</source>
            <translation>Análise em andamento: regras e locais bloqueados; não altere os parâmetros.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描完成 · 图片哈希后端: %1</source>
            <translation>Análise concluída · Mecanismo de hash de imagem: %1</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描失败</source>
            <translation>Falha na análise</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>否</source>
            <translation>Não</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🔒 已保护</source>
            <translation>🔒 Protegida</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>锁 否</source>
            <translation>Sem proteção</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📂 是</source>
            <translation>📂 Sim</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📂 否</source>
            <translation>📂 Não</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>是</source>
            <translation>Sim</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>主文件夹</source>
            <translation>Pasta pessoal</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>桌面</source>
            <translation>Área de trabalho</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>下载</source>
            <translation>Downloads</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>图片</source>
            <translation>Imagens</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>音乐</source>
            <translation>Música</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>可操作文件夹</source>
            <translation>Navegar pelas pastas</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>展开浏览目录，选中后点右侧 → 加入搜索位置；
也可直接从文件管理器拖拽文件夹到搜索位置列表。</source>
            <translation>Expanda a árvore, selecione uma pasta e clique em → à direita para adicioná-la aos locais de busca;
também é possível arrastar pastas do gerenciador de arquivos para a lista de locais.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>将选中的文件夹加入搜索位置</source>
            <translation>Adicionar as pastas selecionadas aos locais de busca</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>搜索位置</source>
            <translation>Locais de busca</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>每行一个扫描位置，状态列=启用/停用，已保护=不扫描。</source>
            <translation>Um local por linha; Status = ativo/inativo; Protegida = não analisada.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>文件夹名称</source>
            <translation>Nome da pasta</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>状态</source>
            <translation>Status</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>已保护</source>
            <translation>Protegida</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>查找重复</source>
            <translation>Localizar duplicados</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>显示其余文件</source>
            <translation>Mostrar arquivos restantes</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+文件夹</source>
            <translation>+ Pasta</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+磁盘</source>
            <translation>+ Unidade</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>移除所选</source>
            <translation>Remover seleção</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>排除目录</source>
            <translation>Pastas excluídas</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+ 排除</source>
            <translation>+ Excluir</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>移除</source>
            <translation>Remover</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🔍 重复文件</source>
            <translation>🔍 Duplicados</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📄 相同文件名</source>
            <translation>📄 Mesmo nome de arquivo</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🗑 空文件</source>
            <translation>🗑 Arquivos vazios</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择扫描文件夹</source>
            <translation>Escolher pastas para analisar</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择排除文件夹</source>
            <translation>Escolher pastas para excluir</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择备份目录</source>
            <translation>Escolher pasta de backup</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>未检测到可扫描的磁盘或分区。</source>
            <translation>Nenhum disco ou partição analisável foi encontrado.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>未勾选任何磁盘。</source>
            <translation>Nenhum disco marcado.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>系统盘确认</source>
            <translation>Confirmar disco do sistema</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>你勾选了系统盘。整盘扫描耗时更长，且系统目录默认仍会排除。
是否继续加入扫描列表？</source>
            <translation>Você marcou o disco do sistema. A análise do disco inteiro demora mais, e as pastas do sistema continuam excluídas por padrão.
Adicioná-lo mesmo assim à lista de análise?</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>确认添加</source>
            <translation>Confirmar adição</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>将把以下 %1 个分区加入扫描列表（不会立即开始扫描）：
%2</source>
            <translation>As seguintes %1 partições serão adicionadas à lista de análise (a análise ainda não começa):
%2</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>分组 #%1  (%2 个文件, 可回收 %3)</source>
            <translation>Grupo nº %1  (%2 arquivos, %3 recuperáveis)</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>选择</source>
            <translation>Seleção</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>文件 / 分组</source>
            <translation>Arquivo / grupo</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>修改时间</source>
            <translation>Modificado</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件</source>
            <translation>Arquivo</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>尚未扫描。请选择扫描模式，添加目录后点击“开始扫描”。</source>
            <translation>Nenhuma análise ainda. Escolha um modo, adicione pastas e clique em “Iniciar análise”.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>视图：</source>
            <translation>Exibição:</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>列表</source>
            <translation>Lista</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>缩略图</source>
            <translation>Miniaturas</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件</source>
            <translation>Arquivos duplicados</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>分组</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹路径</source>
            <translation>Caminho da pasta</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件数</source>
            <translation>Nº de arquivos</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件夹</source>
            <translation>Pastas duplicadas</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>其余 / 唯一文件</source>
            <translation>Arquivos restantes / únicos</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件预览</source>
            <translation>Visualização</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>选择文件以预览</source>
            <translation>Selecione um arquivo para visualizar</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>批量操作</source>
            <translation>Ações em lote</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>按规则自动勾选</source>
            <translation>Marcar pela regra</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>全选重复项</source>
            <translation>Marcar todos os duplicados</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>反选</source>
            <translation>Inverter seleção</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>清空结果</source>
            <translation>Limpar resultados</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>移动到备份文件夹</source>
            <translation>Mover para o backup</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>删除所选</source>
            <translation>Excluir marcados</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制清单</source>
            <translation>Copiar lista</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>将重复文件清单复制到剪贴板（路径脱敏，便于分享）</source>
            <translation>Copiar a lista de duplicados para a área de transferência (caminhos anonimizados, para compartilhar)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>导出 ▾</source>
            <translation>Exportar ▾</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>导出 CSV / 文本 / 删除脚本等</source>
            <translation>Exportar CSV / texto / script de remoção…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>从备份恢复...</source>
            <translation>Restaurar do backup...</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>删除脚本 (.sh)</source>
            <translation>Script de remoção (.sh)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制文件到文件夹…</source>
            <translation>Copiar arquivos para uma pasta…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>高级导出选项…</source>
            <translation>Opções avançadas de exportação…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹组 #%1</source>
            <translation>Grupo de pastas nº %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>扫描进行中，批量操作已暂停。</source>
            <translation>Análise em andamento; ações em lote pausadas.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>「重复文件夹」为只读视图；删除/导出请切换到「重复文件」Tab。</source>
            <translation>“Pastas duplicadas” é somente leitura; para excluir/exportar, vá para a aba “Arquivos duplicados”.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>「其余文件」为只读视图；请切换到「重复文件」Tab 勾选处理。</source>
            <translation>“Arquivos restantes” é somente leitura; vá para a aba “Arquivos duplicados” para marcar.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>扫描完成后，在左侧勾选重复项再执行批量操作。</source>
            <translation>Após a análise, marque os duplicados à esquerda e depois use as ações em lote.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件夹为只读视图；勾选删除请在「重复文件」Tab 操作。</source>
            <translation>A exibição de pastas duplicadas é somente leitura; para excluir, marque na aba “Arquivos duplicados”.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>其余/唯一文件为只读视图；批量操作请在「重复文件」Tab 勾选。</source>
            <translation>Os arquivos restantes/únicos são somente leitura; para ações em lote, marque na aba “Arquivos duplicados”.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹: %1</source>
            <translation>Pasta: %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>路径: %1
大小: %2
修改: %3
后缀: %4</source>
            <translation>Caminho: %1
Tamanho: %2
Modificado: %3
Extensão: %4</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>
艺术家: %1</source>
            <translation>
Artista: %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>
标题: %1</source>
            <translation>
Título: %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>无图像预览
%1</source>
            <translation>Sem visualização de imagem
%1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制文件夹路径</source>
            <translation>Copiar caminho da pasta</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>打开文件</source>
            <translation>Abrir arquivo</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>打开所在文件夹</source>
            <translation>Abrir pasta do arquivo</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制路径</source>
            <translation>Copiar caminho</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>对比图片 (选 2 个)</source>
            <translation>Comparar imagens (escolha 2)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>全选本组重复项</source>
            <translation>Marcar todos os duplicados do grupo</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>请选中同一组内的两个图片文件进行对比。</source>
            <translation>Selecione duas imagens do mesmo grupo para comparar.</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>枚举文件</source>
            <translation>Enumerando arquivos</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>读取元数据</source>
            <translation>Lendo metadados</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>快速哈希</source>
            <translation>Hash rápido</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>完整哈希</source>
            <translation>Hash completo</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>相似内容比对</source>
            <translation>Comparação de conteúdo semelhante</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>前缀采样哈希</source>
            <translation>Hash de amostra inicial</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>采样指纹哈希</source>
            <translation>Hash de impressão por amostras</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>图片感知哈希</source>
            <translation>Hash perceptual de imagem</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>[%1] %2  已枚举 %3  已处理 %4/%5</source>
            <translation>[%1] %2  Enumerados %3  Processados %4/%5</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>文件 %1 · 重复组 %2 · 文件夹组 %3 · 其余 %4 · 可回收约 %5 · 耗时 %6 秒</source>
            <translation>Arquivos %1 · Grupos duplicados %2 · Grupos de pastas %3 · Restantes %4 · Recuperável ~%5 · Tempo %6 s</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 未能完整读取的文件夹 %1</source>
            <translation> · Pastas não lidas por completo %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 跳过的无效文件名 %1</source>
            <translation> · Nomes de arquivo inválidos ignorados %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 路径过长而无法打开的文件 %1</source>
            <translation> · Arquivos com um caminho longo demais para abrir %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>请确认以下扫描设置：</source>
            <translation>Confirme as seguintes configurações de análise:</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 模式：%1</source>
            <translation>• Modo: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：相同内容（字节级）</source>
            <translation>• Correspondência: mesmo conteúdo (byte a byte)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：相似内容（≥ %1% 采样一致）</source>
            <translation>• Correspondência: conteúdo semelhante (≥ %1% de amostras iguais)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：忽略内容（按文件名/大小/日期等规则）</source>
            <translation>• Correspondência: ignorar conteúdo (regras de nome/tamanho/data)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 图片相似度：%1</source>
            <translation>• Semelhança de imagem: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>旋转</source>
            <translation>Rotação</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>翻转</source>
            <translation>Espelhamento</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 变体：%1</source>
            <translation>• Variantes: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>、</source>
            <translation>, </translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 音频比对：%1</source>
            <translation>• Comparação de áudio: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 视频比对：%1</source>
            <translation>• Comparação de vídeo: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 扫描位置：%1 个</source>
            <translation>• Locais de análise: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>    … 另有 %1 个</source>
            <translation>    … mais %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 排除目录：%1 个</source>
            <translation>• Pastas excluídas: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 大小限制：</source>
            <translation>• Limites de tamanho:</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 格式白名单：%1</source>
            <translation>• Extensões incluídas: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 格式黑名单：%1</source>
            <translation>• Extensões excluídas: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>隐藏文件</source>
            <translation>Arquivos ocultos</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>系统目录</source>
            <translation>Pastas do sistema</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 跳过：%1</source>
            <translation>• Ignorar: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>扫描在本地执行，文件不会上传到网络。</source>
            <translation>A análise é feita localmente; nenhum arquivo é enviado para a rede.</translation>
        </message>
        <message>
            <location filename="../app/searchmodetabs.cpp" />
            <source>%1 精确匹配文件内容（默认、最可靠）。</source>
            <translation>Correspondência exata do conteúdo por %1 (padrão, a mais confiável).</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>勾选=启用标签匹配；取消=忽略本组标签，仅用其它条件分组</source>
            <translation>Marcado = comparar tags; desmarcado = ignorar as tags deste grupo e agrupar só pelos demais critérios</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>+ 添加</source>
            <translation>+ Adicionar</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>常规模式</source>
            <translation>Modo geral</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图片模式</source>
            <translation>Modo imagem</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频模式</source>
            <translation>Modo áudio</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频模式</source>
            <translation>Modo vídeo</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>&lt;span style='font-size:15px;font-weight:600;'&gt;常规模式&lt;/span&gt;</source>
            <translation>&lt;span style='font-size:15px;font-weight:600;'&gt;Modo geral&lt;/span&gt;</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>三种匹配方式互斥：</source>
            <translation>Os três métodos de correspondência são mutuamente exclusivos:</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 相同内容 = 字节精确匹配（默认）</source>
            <translation>• Mesmo conteúdo = correspondência exata byte a byte (padrão)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 相似内容 = 近似字节级比较</source>
            <translation>• Conteúdo semelhante = comparação aproximada em nível de bytes</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 忽略内容 = 仅用下方通用规则（文件名/大小/日期）分组</source>
            <translation>• Ignorar conteúdo = agrupar só pelas regras abaixo (nome/tamanho/data)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>同大小文件按采样字节一致率比对；100% 表示采样指纹完全相同。</source>
            <translation>Arquivos do mesmo tamanho são comparados pela taxa de bytes de amostra iguais; 100% = impressão de amostra idêntica.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同内容</source>
            <translation>Mesmo conteúdo</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似内容</source>
            <translation>Conteúdo semelhante</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>忽略内容</source>
            <translation>Ignorar conteúdo</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>不读文件内容，仅用下方「更多判断重复的选项」分组（名称/大小/日期等）。</source>
            <translation>Não lê o conteúdo; agrupa só pelos “Mais critérios de duplicado” abaixo (nome/tamanho/data…).</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似度</source>
            <translation>Semelhança</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图像相似度</source>
            <translation>Semelhança de imagem</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>完全相同匹配</source>
            <translation>Idênticas</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>非常近似匹配</source>
            <translation>Muito parecidas</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似匹配</source>
            <translation>Aproximadas</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似匹配</source>
            <translation>Semelhantes</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>宽松相似</source>
            <translation>Vagamente semelhantes</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配精度</source>
            <translation>Precisão</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同尺寸</source>
            <translation>Mesmas dimensões</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>尺寸约束</source>
            <translation>Restrições de dimensões</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同长宽比</source>
            <translation>Mesma proporção</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>宽高比</source>
            <translation>Proporção</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>查找旋转过的</source>
            <translation>Encontrar giradas</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>查找翻转过的</source>
            <translation>Encontrar espelhadas</translation>
        </message>
        <message>
            <location filename="../app/searchmodetabs.cpp" />
            <source>匹配直方图</source>
            <translation>Comparar histograma</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>变换匹配</source>
            <translation>Transformações</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>附加选项</source>
            <translation>Opções adicionais</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>按拍摄时间分组</source>
            <translation>Agrupar por hora da captura</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source> 秒</source>
            <translation> s</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>时间分组</source>
            <translation>Agrupamento por tempo</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>按GPS地理位置分组</source>
            <translation>Agrupar por localização GPS</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>GPS分组</source>
            <translation>Agrupamento GPS</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配RAW图像时使用内嵌JPG图像（较快）</source>
            <translation>Usar o JPEG incorporado nos arquivos RAW (mais rápido)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>使用图片特征值缓存</source>
            <translation>Usar o cache de características de imagem</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>性能</source>
            <translation>Desempenho</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图片标签</source>
            <translation>Tags de imagem</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频文件匹配配置</source>
            <translation>Comparação de arquivos de áudio</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>采样指纹（多点哈希）</source>
            <translation>Impressão por amostras (hash multiponto)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似比较（开头采样≈2分钟）</source>
            <translation>Aproximada (amostra inicial ≈2 min)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似比较（开头采样≈30秒）</source>
            <translation>Aproximada (amostra inicial ≈30 s)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>精确全文件哈希</source>
            <translation>Hash exato do arquivo inteiro</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>仅按标签匹配</source>
            <translation>Comparar só por tags</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>声学指纹为采样近似实现，非 Chromaprint 级声纹。</source>
            <translation>A impressão acústica é uma aproximação por amostras, não do nível do Chromaprint.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配方式</source>
            <translation>Método de comparação</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配时长</source>
            <translation>Comparar duração</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source> 毫秒</source>
            <translation> ms</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>时长</source>
            <translation>Duração</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>艺术家</source>
            <translation>Artista</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>标题</source>
            <translation>Título</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>专辑</source>
            <translation>Álbum</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>年代</source>
            <translation>Ano</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>流派</source>
            <translation>Gênero</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>歌词作者</source>
            <translation>Letrista</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>比特率</source>
            <translation>Taxa de bits</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>采样率</source>
            <translation>Taxa de amostragem</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频文件标签</source>
            <translation>Tags de áudio</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频匹配配置</source>
            <translation>Comparação de arquivos de vídeo</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>片头采样哈希</source>
            <translation>Hash de uma amostra inicial</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>全片多点采样哈希（较慢）</source>
            <translation>Hash multiponto do arquivo inteiro (mais lento)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>当前为字节采样近似，非逐帧缩略图/感知视频指纹。</source>
            <translation>Por enquanto é uma aproximação por amostras de bytes, não miniaturas quadro a quadro nem uma impressão de vídeo perceptual.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频文件标签</source>
            <translation>Tags de vídeo</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>标签</source>
            <translation>Tags</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配</source>
            <translation>Comparar</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>仅显示</source>
            <translation>Mostrar apenas</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>必须匹配</source>
            <translation>Deve corresponder</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>忽略</source>
            <translation>Ignorar</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>选择位置</source>
            <translation>Local</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>请选择要扫描的位置</source>
            <translation>Escolha os locais a analisar</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>匹配规则</source>
            <translation>Regras</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>配置规则后点击「开始扫描」</source>
            <translation>Configure as regras e clique em “Iniciar análise”</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>预览清理</source>
            <translation>Visualizar e limpar</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>勾选重复项并进行清理</source>
            <translation>Marque os duplicados e limpe</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source> · 便携</source>
            <translation> · Portátil</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>重复文件清理</source>
            <translation>Limpeza de duplicados</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>停止</source>
            <translation>Parar</translation>
        </message>
    </context>
</TS>
