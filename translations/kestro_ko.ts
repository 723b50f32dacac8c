<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
    <context>
        <name>Kestro</name>
        <message>
            <source>扫描已取消</source>
            <translation>검사가 취소됨</translation>
        </message>
        <message>
            <source>扫描过程中发生未知错误</source>
            <translation>검사 중 알 수 없는 오류가 발생했습니다.</translation>
        </message>
        <message>
            <location filename="../services/appsettings.cpp" />
            <source>便携模式（数据在 %1）</source>
            <translation>포터블 모드(데이터는 %1에)</translation>
        </message>
        <message>
            <location filename="../services/appsettings.cpp" />
            <source>标准模式（数据在 %1）</source>
            <translation>표준 모드(데이터는 %1에)</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法移动到备份目录: %1</source>
            <translation>백업 폴더로 이동할 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份文件夹不是完整路径</source>
            <translation>백업 폴더가 전체 경로가 아닙니다</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法写入备份索引: %1</source>
            <translation>백업 색인을 쓸 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>已移动的文件在备份文件夹中，可以从那里恢复。</source>
            <translation>이동한 파일은 백업 폴더에 있으며 그곳에서 복원할 수 있습니다.</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>恢复失败: %1</source>
            <translation>복원 실패: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份副本已不在备份文件夹中，无法恢复: %1</source>
            <translation>백업 사본이 더 이상 백업 폴더에 없어 복원할 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份索引中的记录无效</source>
            <translation>백업 색인의 기록이 올바르지 않습니다</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>备份副本另有硬链接，且不是备份时记录的文件</source>
            <translation>백업 사본에 다른 하드 링크가 있으며 백업할 때 기록한 파일이 아닙니다</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>原路径已存在文件，已取消恢复: %1</source>
            <translation>원래 경로에 파일이 이미 있어 복원을 취소했습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>
部分失败：
</source>
            <translation>
일부 실패:
</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已取消：%1 个文件未处理。</source>
            <translation>취소됨: 파일 %1개를 처리하지 않았습니다.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>与保留文件是同一文件，已跳过: %1</source>
            <translation>유지할 파일과 같은 파일이라 건너뛰었습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>自扫描后已更改，已跳过: %1</source>
            <translation>검사 후 변경되어 건너뛰었습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件不存在: %1</source>
            <translation>파일을 찾을 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>本组保留的文件已不存在或自扫描后已更改，已跳过: %1</source>
            <translation>이 그룹의 유지 파일이 없거나 검사 후 변경되어 건너뛰었습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>本组没有保留的文件可供链接，已跳过: %1</source>
            <translation>이 그룹에 링크할 유지 파일이 없어 건너뛰었습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>目标文件夹必须是绝对路径，未移动任何文件。</source>
            <translation>대상 폴더는 절대 경로여야 합니다. 파일을 이동하지 않았습니다.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>备份目录必须是绝对路径，未移动任何文件。</source>
            <translation>백업 폴더는 절대 경로여야 합니다. 파일을 이동하지 않았습니다.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>请重新扫描以刷新结果。</source>
            <translation>결과를 새로 고치려면 다시 검사하세요.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已备份移动 %1 个文件。%2
请重新扫描以刷新结果。</source>
            <translation>파일 %1개를 백업으로 이동했습니다. %2
결과를 새로 고치려면 다시 검사하세요.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已备份并移除 %1 个文件。请重新扫描以刷新结果。</source>
            <translation>파일 %1개를 백업하고 제거했습니다. 결과를 새로 고치려면 다시 검사하세요.</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>已处理 %1 个文件。%2</source>
            <translation>파일 %1개를 처리했습니다. %2</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>部分文件备份失败：
%1</source>
            <translation>일부 파일의 백업에 실패했습니다:
%1</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>可移动磁盘</source>
            <translation>이동식 디스크</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>本地磁盘</source>
            <translation>로컬 디스크</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>网络驱动器</source>
            <translation>네트워크 드라이브</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>光驱</source>
            <translation>광학 드라이브</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>内存盘</source>
            <translation>RAM 디스크</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>未知</source>
            <translation>알 수 없음</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>磁盘空间不足</source>
            <translation>디스크 공간이 부족합니다</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>没有权限</source>
            <translation>권한이 없습니다</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>文件系统为只读</source>
            <translation>읽기 전용 파일 시스템입니다</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>文件或文件夹不存在</source>
            <translation>파일 또는 폴더가 없습니다</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>同名项目已存在</source>
            <translation>같은 이름의 항목이 이미 있습니다</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>位于另一个设备上</source>
            <translation>다른 장치에 있습니다</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>输入/输出错误</source>
            <translation>입출력 오류</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>名称过长</source>
            <translation>이름이 너무 깁니다</translation>
        </message>
        <message>
            <location filename="../services/failurereason.cpp" />
            <source>%1（%2）</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件在移动期间被改动，原文件已保留: %1</source>
            <translation>이동하는 동안 파일이 변경되어 원본 파일을 유지했습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建目标目录: %1</source>
            <translation>대상 폴더를 만들 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>不是完整路径</source>
            <translation>전체 경로가 아닙니다</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接路径已存在: %1</source>
            <translation>링크 경로가 이미 있습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接目标就是此文件本身，未做任何更改: %1</source>
            <translation>링크 대상이 이 파일 자신이므로 아무것도 바꾸지 않았습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件在检查后已被改动，未替换: %1</source>
            <translation>확인 후 파일이 변경되어 바꾸지 않았습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接目标不存在或不是普通文件</source>
            <translation>링크 대상이 없거나 일반 파일이 아닙니다</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建符号链接: %1</source>
            <translation>심볼릭 링크를 만들 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/batchactions.cpp" />
            <source>无法移入回收站: %1</source>
            <translation>휴지통으로 이동할 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法删除: %1</source>
            <translation>삭제할 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>目标已存在: %1</source>
            <translation>대상이 이미 있습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法移动: %1</source>
            <translation>이동할 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件已在目标文件夹中: %1</source>
            <translation>파일이 이미 대상 폴더에 있습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法复制: %1</source>
            <translation>복사할 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建硬链接: %1</source>
            <translation>하드 링크를 만들 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>……另有 %1 项</source>
            <translation>…외 %1개 항목</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>[组 %1]</source>
            <translation>[그룹 %1]</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>%1 个组的每个文件都已勾选，未写入此脚本：运行后每组至少保留一个副本。</source>
            <translation>%1개 그룹은 모든 파일이 선택되어 이 스크립트에서 제외했습니다. 실행 후에도 각 그룹에 사본이 하나 이상 남습니다.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>无法写入脚本: %1</source>
            <translation>스크립트를 쓸 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已跳过 %1 个每个文件都已勾选的组，每组至少保留一个副本：</source>
            <translation>모든 파일이 선택된 그룹 %1개를 제외했습니다. 각 그룹에 사본이 하나 이상 남습니다:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已跳过 %1 个含换行符的路径：</source>
            <translation>줄 바꿈이 포함된 경로 %1개를 건너뛰었습니다:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制 %1 个文件</source>
            <translation>파일 %1개를 복사했습니다</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>失败 %1 个：</source>
            <translation>실패 %1개:</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>Kestro 重复文件扫描报告</source>
            <translation>Kestro 중복 파일 검사 보고서</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>生成时间: %1</source>
            <translation>생성 시간: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>扫描模式: %1</source>
            <translation>검사 모드: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>范围: 仅已勾选文件</source>
            <translation>범위: 선택한 파일만</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>说明: 路径已脱敏（用户名已隐藏）</source>
            <translation>참고: 경로 익명화됨(사용자 이름 숨김)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source> 键: %1</source>
            <translation> 키: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>  (%1 个文件)</source>
            <translation>  (파일 %1개)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>共 %1 组重复、%2 个文件</source>
            <translation>중복 그룹 %1개, 파일 %2개</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制清单到剪贴板（%1，路径已脱敏）</source>
            <translation>목록을 클립보드에 복사했습니다(%1, 경로 익명화됨)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>仅勾选文件</source>
            <translation>선택한 파일만</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>全部重复文件</source>
            <translation>모든 중복 파일</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>无法写入文件: %1</source>
            <translation>파일을 쓸 수 없습니다: %1</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>未知导出格式。</source>
            <translation>알 수 없는 내보내기 형식입니다.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>导出失败。</source>
            <translation>내보내기에 실패했습니다.</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已复制文件到：%1
%2</source>
            <translation>파일을 복사한 위치: %1
%2</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>已导出：%1</source>
            <translation>내보냄: %1</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本 (*.txt)</source>
            <translation>텍스트 (*.txt)</translation>
        </message>
        <message>
            <location filename="../services/resultexport.cpp" />
            <source>Shell 脚本 (*.sh)</source>
            <translation>셸 스크립트 (*.sh)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出扫描结果</source>
            <translation>검사 결과 내보내기</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出格式</source>
            <translation>내보내기 형식</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>CSV 清单 (.csv)</source>
            <translation>CSV 목록 (.csv)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本清单 (.txt)</source>
            <translation>텍스트 목록 (.txt)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>复制文件到文件夹</source>
            <translation>파일을 폴더로 복사</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>生成删除脚本 (.sh)</source>
            <translation>삭제 스크립트 생성 (.sh)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>浏览...</source>
            <translation>찾아보기...</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>输出路径：</source>
            <translation>출력 경로:</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>仅导出已勾选的文件</source>
            <translation>선택한 파일만 내보내기</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>包含分组键与修改时间</source>
            <translation>그룹 키와 수정 시간 포함</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>路径脱敏（隐藏用户名，便于分享）</source>
            <translation>경로 익명화(공유하기 쉽도록 사용자 이름 숨김)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>选择目标文件夹</source>
            <translation>대상 폴더 선택</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>保存</source>
            <translation>저장</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>文件移除</source>
            <translation>파일 제거</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>即将处理 %1 个文件。请选择移除方式：</source>
            <translation>파일 %1개를 처리합니다. 제거 방법을 선택하세요:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除方式</source>
            <translation>제거 방법</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移入回收站（可恢复）</source>
            <translation>휴지통으로 이동(복원 가능)</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>永久删除</source>
            <translation>영구 삭제</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移动到指定文件夹</source>
            <translation>지정한 폴더로 이동</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建符号链接</source>
            <translation>삭제 후 심볼릭 링크 만들기</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建硬链接</source>
            <translation>삭제 후 하드 링크 만들기</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>目标文件夹：</source>
            <translation>대상 폴더:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>保留的文件路径（用于创建链接）</source>
            <translation>유지할 파일 경로(링크 생성용)</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>链接目标：</source>
            <translation>링크 대상:</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除前先备份</source>
            <translation>제거 전에 백업</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>勾选时，勾选的文件会移入备份文件夹，可从那里恢复；上面选择的移除方式不会使用。</source>
            <translation>선택하면 선택한 파일이 백업 폴더로 이동되며 그곳에서 복원할 수 있습니다. 위에서 고른 제거 방법은 사용되지 않습니다.</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值工具 - Kestro</source>
            <translation>해시 도구 - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件</source>
            <translation>+ 파일 선택</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件夹</source>
            <translation>+ 폴더 선택</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>扫描子目录</source>
            <translation>하위 폴더 검사</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值</source>
            <translation>해시</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>重新计算</source>
            <translation>다시 계산</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>清空列表</source>
            <translation>목록 비우기</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>文件名</source>
            <translation>파일 이름</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>算法</source>
            <translation>알고리즘</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>大小</source>
            <translation>크기</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：哈希值</source>
            <translation>복사: 해시</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：文件名</source>
            <translation>복사: 파일 이름</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>在文件管理器中显示</source>
            <translation>파일 관리자에서 보기</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 0 个文件</source>
            <translation>파일 0개</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件</source>
            <translation>파일 선택</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件夹</source>
            <translation>폴더 선택</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>正在计算哈希…</source>
            <translation>해시 계산 중…</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>取消</source>
            <translation>취소</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 %1 个文件 @ %2.%3 秒</source>
            <translation>파일 %1개 @ %2.%3초</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>图片对比</source>
            <translation>이미지 비교</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 A</source>
            <translation>파일 A</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 B</source>
            <translation>파일 B</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>路径: %1
大小: %2 字节
修改: %3</source>
            <translation>경로: %1
크기: %2바이트
수정: %3</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
尺寸: %1 × %2</source>
            <translation>
해상도: %1 × %2</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
拍摄: %1</source>
            <translation>
촬영: %1</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>选项 - Kestro</source>
            <translation>옵션 - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>⚙  常规</source>
            <translation>⚙  일반</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>🎨  主题</source>
            <translation>🎨  테마</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>ℹ  关于程序</source>
            <translation>ℹ  정보</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>常规设置</source>
            <translation>일반 설정</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭主窗口时</source>
            <translation>기본 창을 닫을 때</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>最小化到系统托盘（推荐）</source>
            <translation>시스템 트레이로 최소화(권장)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>退出程序</source>
            <translation>프로그램 종료</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>此桌面没有系统托盘，关闭主窗口将退出程序。</source>
            <translation>이 데스크톱에는 시스템 트레이가 없어 기본 창을 닫으면 프로그램이 종료됩니다.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描完成后播放提示音</source>
            <translation>검사 완료 시 알림음 재생</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描开始前显示确认对话框</source>
            <translation>검사 시작 전 확인 대화 상자 표시</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭后点击「开始扫描」将直接执行；可在对话框中勾选「不再显示」</source>
            <translation>끄면 ‘검사 시작’을 누르는 즉시 실행됩니다. 대화 상자에서 ‘다시 표시하지 않음’을 선택할 수도 있습니다.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>内容指纹算法</source>
            <translation>내용 지문 알고리즘</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>MD5（默认，兼容已有指纹缓存）</source>
            <translation>MD5(기본값, 기존 지문 캐시와 호환)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>BLAKE3（更快、抗碰撞，切换后缓存会重算）</source>
            <translation>BLAKE3(더 빠르고 충돌에 강함, 전환 후 캐시를 다시 계산)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>仅影响「相同内容」精确查重的 quick/full 哈希；相似内容采样仍使用 MD5。</source>
            <translation>‘같은 내용’ 정확 검색의 quick/full 해시에만 적용됩니다. 비슷한 내용 샘플링에는 계속 MD5를 사용합니다.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>缓存与数据</source>
            <translation>캐시 및 데이터</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存用于加速重复图片扫描，位于：</source>
            <translation>이미지 특징 캐시는 중복 이미지 검사를 빠르게 합니다. 위치:</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>清空图片特征缓存</source>
            <translation>이미지 특징 캐시 비우기</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>删除已缓存的感知哈希与直方图，下次扫描将重新计算</source>
            <translation>캐시된 지각 해시와 히스토그램을 삭제합니다. 다음 검사 때 다시 계산합니다</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>主题</source>
            <translation>테마</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>浅色（Fusion）</source>
            <translation>밝게(Fusion)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>深色（Fusion）</source>
            <translation>어둡게(Fusion)</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>界面采用 Qt Fusion 风格；选择后立即生效并记住。</source>
            <translation>인터페이스는 Qt Fusion 스타일을 사용합니다. 선택 즉시 적용되고 저장됩니다.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>Kestro 文件查重</source>
            <translation>Kestro 중복 파일 찾기</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>版本</source>
            <translation>버전</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>快速、安全的重复文件查找与清理工具。支持常规内容、图片相似度、音频指纹、视频采样四种查找模式。</source>
            <translation>빠르고 안전한 중복 파일 찾기 및 정리 도구입니다. 일반 내용, 이미지 유사도, 오디오 지문, 동영상 샘플링의 네 가지 찾기 모드를 지원합니다.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>开源组件致谢</source>
            <translation>오픈 소스 구성 요소 감사의 글</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>感谢开源社区！本程序使用了以下开源项目：</source>
            <translation>오픈 소스 커뮤니티에 감사드립니다! 이 프로그램은 다음 오픈 소스 프로젝트를 사용합니다:</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>各组件的版权归其作者所有。BLAKE3 以源代码编入程序，其余库均以动态链接方式使用；完整的许可证文本请见各项目网站。</source>
            <translation>각 구성 요소의 저작권은 해당 작성자에게 있습니다. BLAKE3는 소스 코드로 프로그램에 포함되어 컴파일되었고, 나머지 라이브러리는 동적으로 링크됩니다. 전체 라이선스 문서는 각 프로젝트 웹사이트에서 확인하세요.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>将删除目录下的全部图片哈希/直方图缓存：
%1

下次图片扫描会重新计算，可能稍慢。是否继续？</source>
            <translation>다음 폴더의 이미지 해시/히스토그램 캐시를 모두 삭제합니다:
%1

다음 이미지 검사 때 다시 계산하므로 조금 느려질 수 있습니다. 계속하시겠습니까?</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>完成</source>
            <translation>완료</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存已清空。</source>
            <translation>이미지 특징 캐시를 비웠습니다.</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>部分图片特征缓存未能删除：
%1</source>
            <translation>이미지 특징 캐시 일부를 삭제하지 못했습니다:
%1</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>高级选项（保留规则、备份等）</source>
            <translation>고급 옵션(유지 규칙, 백업 등)</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最新文件</source>
            <translation>최신 파일 유지</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最旧文件</source>
            <translation>가장 오래된 파일 유지</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最上层目录</source>
            <translation>가장 얕은 경로 유지</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留最深路径</source>
            <translation>가장 깊은 경로 유지</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>保留规则</source>
            <translation>유지 규칙</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>跳过隐藏文件</source>
            <translation>숨김 파일 건너뛰기</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>排除系统目录</source>
            <translation>시스템 폴더 제외</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>删除前自动备份</source>
            <translation>삭제 전 자동 백업</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选项</source>
            <translation>옵션</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>备份目录</source>
            <translation>백업 폴더</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请稍候</source>
            <translation>잠시 기다려 주세요</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>提示</source>
            <translation>알림</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请先勾选要删除的文件。</source>
            <translation>먼저 삭제할 파일을 선택하세요.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认整组处理</source>
            <translation>그룹 전체 처리 확인</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>有 %1 个组的文件全部被勾选，处理后这些组将不留任何副本。
是否连同这些组一起处理？选择“否”将跳过这些组，继续处理其余文件。</source>
            <translation>그룹 %1개에서 모든 파일이 선택되어, 처리하면 이 그룹에는 사본이 하나도 남지 않습니다.
이 그룹도 함께 처리하시겠습니까? ‘아니요’를 선택하면 이 그룹을 건너뛰고 나머지 파일을 계속 처리합니다.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在备份并移除文件… (%1/%2)</source>
            <translation>파일을 백업하고 제거하는 중… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>备份警告</source>
            <translation>백업 경고</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>永久删除确认</source>
            <translation>영구 삭제 확인</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>即将永久删除 %1 个文件，此操作不可撤销。是否继续？</source>
            <translation>파일 %1개를 영구 삭제합니다. 이 작업은 되돌릴 수 없습니다. 계속하시겠습니까?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>链接替换确认</source>
            <translation>링크로 바꾸기 확인</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>即将把 %1 个文件替换为指向本组保留文件的链接，这些副本的数据将被替换。是否继续？</source>
            <translation>파일 %1개를 그룹의 유지 파일을 가리키는 링크로 바꿉니다. 이 사본들의 데이터는 대체됩니다. 계속하시겠습니까?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在移除文件… (%1/%2)</source>
            <translation>파일을 제거하는 중… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>请先勾选要处理的文件。</source>
            <translation>먼저 처리할 파일을 선택하세요.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认备份移动</source>
            <translation>백업으로 이동 확인</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>将把 %1 个文件移动到备份目录：
%2
是否继续？</source>
            <translation>파일 %1개를 백업 폴더로 이동합니다:
%2
계속하시겠습니까?</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>正在备份移动文件… (%1/%2)</source>
            <translation>백업으로 이동하는 중… (%1/%2)</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>备份索引为空。</source>
            <translation>백업 색인이 비어 있습니다.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>恢复备份</source>
            <translation>백업 복원</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>选择要恢复的文件：</source>
            <translation>복원할 파일 선택:</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>确认恢复</source>
            <translation>복원 확인</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>将恢复：
%1</source>
            <translation>복원할 항목:
%1</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>文件已恢复。</source>
            <translation>파일을 복원했습니다.</translation>
        </message>
        <message>
            <location filename="../app/batchactionrunner.cpp" />
            <source>失败</source>
            <translation>실패</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件名</source>
            <translation>같은 파일 이름</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件扩展名</source>
            <translation>같은 확장자</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相似文件名</source>
            <translation>비슷한 파일 이름</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>忽略文件名中「副本」字样</source>
            <translation>파일 이름의 ‘사본’ 같은 단어 무시</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文件大小</source>
            <translation>파일 크기</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同文件大小</source>
            <translation>같은 파일 크기</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>容差</source>
            <translation>허용 오차</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>日期</source>
            <translation>날짜</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同创建日期</source>
            <translation>같은 만든 날짜</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>仅匹配日期</source>
            <translation>날짜만 일치</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同修改日期</source>
            <translation>같은 수정한 날짜</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>磁盘</source>
            <translation>디스크</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同磁盘</source>
            <translation>같은 디스크</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文件夹与路径</source>
            <translation>폴더 및 경로</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>相同的文件夹名称</source>
            <translation>같은 폴더 이름</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>匹配完整路径</source>
            <translation>전체 경로 일치</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>匹配扫描位置以下路径</source>
            <translation>검사 위치 아래 경로 일치</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>忽略在同一文件夹的重复组别</source>
            <translation>같은 폴더 안의 중복 그룹 무시</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>匹配文件夹路径深度</source>
            <translation>폴더 경로 깊이 일치</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>文本匹配</source>
            <translation>텍스트 일치</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文本匹配选项</source>
            <translation>텍스트 일치 옵션</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>大小写敏感</source>
            <translation>대소문자 구분</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>相似文本 - 容差</source>
            <translation>비슷한 텍스트 - 허용 오차</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>勾选后参与分组：</source>
            <translation>선택하면 그룹 나누기에 사용:</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>• 忽略内容：作为主分组条件</source>
            <translation>• 내용 무시: 주요 그룹 조건으로 사용</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>• 相同/相似内容：在内容匹配成功后进一步细分</source>
            <translation>• 같은/비슷한 내용: 내용이 일치한 뒤 더 세분화</translation>
        </message>
        <message>
            <location filename="../app/criteriasection.cpp" />
            <source>更多判断重复的选项</source>
            <translation>추가 중복 판단 옵션</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择要扫描的磁盘 / 分区</source>
            <translation>검사할 디스크 / 파티션 선택</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>勾选分区后加入扫描列表（不会立即开始扫描）。
系统目录仍会默认排除。建议慎选系统盘整盘扫描。</source>
            <translation>선택한 파티션을 검사 목록에 추가합니다(바로 검사를 시작하지는 않음).
시스템 폴더는 기본적으로 계속 제외됩니다. 시스템 디스크 전체 검사는 신중하게 선택하세요.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>加入扫描列表</source>
            <translation>검사 목록에 추가</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>容量未知</source>
            <translation>용량 알 수 없음</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>%1 / 可用 %2</source>
            <translation>%1 / 사용 가능 %2</translation>
        </message>
        <message>
            <location filename="../app/drivepickerdialog.cpp" />
            <source>无卷标</source>
            <translation>레이블 없음</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>  ·系统盘</source>
            <translation>  ·시스템 디스크</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>没有可导出的结果。</source>
            <translation>내보낼 결과가 없습니다.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>请指定输出路径。</source>
            <translation>출력 경로를 지정하세요.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>输出路径必须是绝对路径。</source>
            <translation>출력 경로는 절대 경로여야 합니다.</translation>
        </message>
        <message>
            <location filename="../app/exportactions.cpp" />
            <source>错误</source>
            <translation>오류</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件类型</source>
            <translation>파일 형식</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>所有文件类型 (%1)</source>
            <translation>모든 파일 형식 (%1)</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>勾选时按当前扫描模式扩展名扫描；取消勾选则仅扫描「已包含」列表中的扩展名。</source>
            <translation>선택하면 현재 검사 모드의 확장자로 검사하고, 선택을 해제하면 ‘포함’ 목록의 확장자만 검사합니다.</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>支持数字照片原生格式（RAW）</source>
            <translation>카메라 RAW 형식 포함</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>如 jpg,png 或 *.*</source>
            <translation>예: jpg,png 또는 *.*</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>如 tmp,log</source>
            <translation>예: tmp,log</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>同时将排除规则应用到文件夹名称</source>
            <translation>제외 규칙을 폴더 이름에도 적용</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>后续版本将支持按文件夹名称排除。</source>
            <translation>폴더 이름으로 제외하는 기능은 이후 버전에서 지원할 예정입니다.</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>内置设定 ▾</source>
            <translation>사전 설정 ▾</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文档</source>
            <translation>문서</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>图片类型</source>
            <translation>이미지 형식</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>图片类型 - (RAW)</source>
            <translation>이미지 형식 (RAW)</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>音频</source>
            <translation>오디오</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>视频</source>
            <translation>동영상</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意类型</source>
            <translation>모든 형식</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>已包含</source>
            <translation>포함</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>已排除</source>
            <translation>제외</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意文件大小</source>
            <translation>모든 파일 크기</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>不限</source>
            <translation>제한 없음</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>忽略零字节文件</source>
            <translation>0바이트 파일 건너뛰기</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文件最小</source>
            <translation>최소 크기</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>文件最大</source>
            <translation>최대 크기</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意日期</source>
            <translation>모든 날짜</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件创建日期</source>
            <translation>파일 만든 날짜</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>文件修改日期</source>
            <translation>파일 수정한 날짜</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>尺寸</source>
            <translation>해상도</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>任意尺寸</source>
            <translation>모든 해상도</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>至</source>
            <translation>~</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>硬链接</source>
            <translation>하드 링크</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>统计所搜索文件硬链接数量</source>
            <translation>검색한 파일의 하드 링크 수 세기</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>排除重复列表内硬链接文件</source>
            <translation>중복 목록에서 하드 링크된 파일 제외</translation>
        </message>
        <message>
            <location filename="../app/filtersection.cpp" />
            <source>搜索过滤器</source>
            <translation>검색 필터</translation>
        </message>
        <message>
            <location filename="../app/criteriasections.cpp" />
            <source>在枚举阶段剔除不符合条件的文件，可显著加快扫描速度。</source>
            <translation>열거 단계에서 조건에 맞지 않는 파일을 걸러 내어 검사 속도를 크게 높입니다.</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>开始扫描</source>
            <translation>검사 시작</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>不再显示此确认</source>
            <translation>이 확인을 다시 표시하지 않음</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件查重 - Kestro</source>
            <translation>중복 파일 찾기 - Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选择一个路径开始查重</source>
            <translation>경로를 선택해 중복 찾기 시작</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>① 选择位置 → ② 匹配规则 → ③ 预览并清理</source>
            <translation>① 위치 선택 → ② 일치 규칙 → ③ 미리 보기 및 정리</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>配置匹配规则</source>
            <translation>일치 규칙 설정</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选好后点击左侧「开始扫描」</source>
            <translation>선택 후 왼쪽의 ‘검사 시작’을 클릭하세요</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>预览重复项并清理</source>
            <translation>중복 항목 미리 보기 및 정리</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>勾选要移除的副本，建议先备份再删除</source>
            <translation>제거할 사본을 선택하세요. 삭제 전에 백업하는 것을 권장합니다</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>%1 · 本地运行 · 零广告 · 图片哈希: %2</source>
            <translation>%1 · 로컬 실행 · 광고 없음 · 이미지 해시: %2</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>便携模式</source>
            <translation>포터블 모드</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>标准模式</source>
            <translation>표준 모드</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件(&amp;F)</source>
            <translation>파일(&amp;F)</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>查看操作日志(&amp;L)</source>
            <translation>작업 로그 보기(&amp;L)</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>打开数据目录(&amp;D)</source>
            <translation>데이터 폴더 열기(&amp;D)</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键退出(&amp;X)</source>
            <translation>완전히 종료(&amp;X)</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>工具(&amp;T)</source>
            <translation>도구(&amp;T)</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>哈希值工具(&amp;H)</source>
            <translation>해시 도구(&amp;H)</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选项(&amp;O)…</source>
            <translation>옵션(&amp;O)…</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言(&amp;L)</source>
            <translation>언어(&amp;L)</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>帮助(&amp;H)</source>
            <translation>도움말(&amp;H)</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro(&amp;A)</source>
            <translation>Kestro 정보(&amp;A)</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>显示主窗口</source>
            <translation>기본 창 표시</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键完整退出</source>
            <translation>완전히 종료</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>程序仍在托盘运行。可通过托盘菜单一键完整退出。</source>
            <translation>프로그램이 트레이에서 계속 실행 중입니다. 트레이 메뉴에서 완전히 종료할 수 있습니다.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro</source>
            <translation>Kestro 정보</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>&lt;h3&gt;Kestro 文件查重&lt;/h3&gt;</source>
            <translation>&lt;h3&gt;Kestro 중복 파일 찾기&lt;/h3&gt;</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>图片哈希后端：</source>
            <translation>이미지 해시 백엔드: </translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>产品准则：轻量专一、零广告、无后台驻留、文件不出本机。</source>
            <translation>원칙: 가볍고 한 가지에 집중, 광고 없음, 백그라운드 상주 없음, 파일은 기기 밖으로 나가지 않음.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>扫描、哈希与图片比对全部本地完成，不会上传磁盘文件。</source>
            <translation>검사, 해시 계산, 이미지 비교는 모두 로컬에서 이루어지며 디스크의 파일을 업로드하지 않습니다.</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>界面语言</source>
            <translation>인터페이스 언어</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言已保存。是否立即重启 Kestro 以应用新语言？</source>
            <translation>언어를 저장했습니다. 새 언어를 적용하려면 지금 Kestro를 다시 시작하시겠습니까?</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>无法重新启动 Kestro。新语言已保存，下次启动时生效。</source>
            <translation>Kestro를 다시 시작할 수 없습니다. 새 언어는 저장되었으며 다음 시작 때 적용됩니다.</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已按规则自动勾选待处理文件</source>
            <translation>규칙에 따라 처리할 파일을 자동으로 선택했습니다</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已勾选各组重复项（默认保留每组第一个）</source>
            <translation>각 그룹의 중복 항목을 선택했습니다(기본적으로 각 그룹의 첫 번째 파일 유지)</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>已反选</source>
            <translation>선택을 반전했습니다</translation>
        </message>
        <message>
            <location filename="../app/kestroactions.cpp" />
            <source>结果已清空。切换Tab调整规则后可重新开始扫描。</source>
            <translation>결과를 지웠습니다. 탭을 전환해 규칙을 조정한 뒤 다시 검사할 수 있습니다.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>就绪</source>
            <translation>준비</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>本地操作日志</source>
            <translation>로컬 작업 로그</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>暂无日志记录。</source>
            <translation>아직 로그 기록이 없습니다.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>确认开始扫描</source>
            <translation>검사 시작 확인</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>%1 · 本地运行 · 图片哈希: %2</source>
            <translation>%1 · 로컬 실행 · 이미지 해시: %2</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>请先勾选启用至少一个扫描位置。</source>
            <translation>먼저 검사 위치를 하나 이상 사용하도록 선택하세요.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>备份文件夹必须是完整路径：
%1</source>
            <translation>백업 폴더는 전체 경로여야 합니다:
%1</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>正在取消...</source>
            <translation>취소하는 중...</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描进行中：已锁定规则与位置页，请勿修改扫描参数。</source>
            <translation>검사 중: 규칙과 위치 페이지가 잠겨 있습니다. 검사 설정을 바꾸지 마세요.</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描完成 · 图片哈希后端: %1</source>
            <translation>검사 완료 · 이미지 해시 백엔드: %1</translation>
        </message>
        <message>
            <location filename="../app/kestroscanrun.cpp" />
            <source>扫描失败</source>
            <translation>검사 실패</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>否</source>
            <translation>아니요</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🔒 已保护</source>
            <translation>🔒 보호됨</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>锁 否</source>
            <translation>보호 안 함</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📂 是</source>
            <translation>📂 예</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📂 否</source>
            <translation>📂 아니요</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>是</source>
            <translation>예</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>主文件夹</source>
            <translation>홈</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>桌面</source>
            <translation>바탕 화면</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>下载</source>
            <translation>다운로드</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>图片</source>
            <translation>사진</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>音乐</source>
            <translation>음악</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>可操作文件夹</source>
            <translation>폴더 찾아보기</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>展开浏览目录，选中后点右侧 → 加入搜索位置；
也可直接从文件管理器拖拽文件夹到搜索位置列表。</source>
            <translation>트리를 펼쳐 폴더를 선택한 뒤 오른쪽의 →를 눌러 검사 위치에 추가하세요.
파일 관리자에서 폴더를 검사 위치 목록으로 바로 끌어다 놓을 수도 있습니다.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>将选中的文件夹加入搜索位置</source>
            <translation>선택한 폴더를 검사 위치에 추가</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>搜索位置</source>
            <translation>검사 위치</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>每行一个扫描位置，状态列=启用/停用，已保护=不扫描。</source>
            <translation>한 줄에 검사 위치 하나. 상태 = 사용/사용 안 함, 보호됨 = 검사하지 않음.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>文件夹名称</source>
            <translation>폴더 이름</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>状态</source>
            <translation>상태</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>已保护</source>
            <translation>보호됨</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>查找重复</source>
            <translation>중복 찾기</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>显示其余文件</source>
            <translation>나머지 파일 표시</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+文件夹</source>
            <translation>+ 폴더</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+磁盘</source>
            <translation>+ 디스크</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>移除所选</source>
            <translation>선택 항목 제거</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>排除目录</source>
            <translation>제외 폴더</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>+ 排除</source>
            <translation>+ 제외</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>移除</source>
            <translation>제거</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🔍 重复文件</source>
            <translation>🔍 중복 파일</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>📄 相同文件名</source>
            <translation>📄 같은 파일 이름</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>🗑 空文件</source>
            <translation>🗑 빈 파일</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择扫描文件夹</source>
            <translation>검사할 폴더 선택</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择排除文件夹</source>
            <translation>제외할 폴더 선택</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>选择备份目录</source>
            <translation>백업 폴더 선택</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>未检测到可扫描的磁盘或分区。</source>
            <translation>검사할 수 있는 디스크나 파티션이 없습니다.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>未勾选任何磁盘。</source>
            <translation>선택한 디스크가 없습니다.</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>系统盘确认</source>
            <translation>시스템 디스크 확인</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>你勾选了系统盘。整盘扫描耗时更长，且系统目录默认仍会排除。
是否继续加入扫描列表？</source>
            <translation>시스템 디스크를 선택했습니다. 디스크 전체 검사는 시간이 더 오래 걸리며, 시스템 폴더는 기본적으로 계속 제외됩니다.
검사 목록에 추가하시겠습니까?</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>确认添加</source>
            <translation>추가 확인</translation>
        </message>
        <message>
            <location filename="../app/locationspage.cpp" />
            <source>将把以下 %1 个分区加入扫描列表（不会立即开始扫描）：
%2</source>
            <translation>다음 파티션 %1개를 검사 목록에 추가합니다(바로 검사를 시작하지는 않음):
%2</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>分组 #%1  (%2 个文件, 可回收 %3)</source>
            <translation>그룹 #%1  (파일 %2개, %3 확보 가능)</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>选择</source>
            <translation>선택</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>文件 / 分组</source>
            <translation>파일 / 그룹</translation>
        </message>
        <message>
            <location filename="../app/resultmodels.cpp" />
            <source>修改时间</source>
            <translation>수정 시간</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件</source>
            <translation>파일</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>尚未扫描。请选择扫描模式，添加目录后点击“开始扫描”。</source>
            <translation>아직 검사하지 않았습니다. 검사 모드를 선택하고 폴더를 추가한 뒤 ‘검사 시작’을 클릭하세요.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>视图：</source>
            <translation>보기:</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>列表</source>
            <translation>목록</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>缩略图</source>
            <translation>미리 보기 그림</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件</source>
            <translation>중복 파일</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>分组</source>
            <translation>그룹</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹路径</source>
            <translation>폴더 경로</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件数</source>
            <translation>파일 수</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件夹</source>
            <translation>중복 폴더</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>其余 / 唯一文件</source>
            <translation>나머지 / 고유 파일</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件预览</source>
            <translation>파일 미리 보기</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>选择文件以预览</source>
            <translation>미리 볼 파일을 선택하세요</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>批量操作</source>
            <translation>일괄 작업</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>按规则自动勾选</source>
            <translation>규칙에 따라 자동 선택</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>全选重复项</source>
            <translation>중복 항목 모두 선택</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>反选</source>
            <translation>선택 반전</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>清空结果</source>
            <translation>결과 지우기</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>移动到备份文件夹</source>
            <translation>백업 폴더로 이동</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>删除所选</source>
            <translation>선택한 파일 삭제</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制清单</source>
            <translation>목록 복사</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>将重复文件清单复制到剪贴板（路径脱敏，便于分享）</source>
            <translation>중복 파일 목록을 클립보드에 복사(경로 익명화, 공유용)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>导出 ▾</source>
            <translation>내보내기 ▾</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>导出 CSV / 文本 / 删除脚本等</source>
            <translation>CSV / 텍스트 / 삭제 스크립트 등으로 내보내기</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>从备份恢复...</source>
            <translation>백업에서 복원...</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>删除脚本 (.sh)</source>
            <translation>삭제 스크립트 (.sh)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制文件到文件夹…</source>
            <translation>파일을 폴더로 복사…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>高级导出选项…</source>
            <translation>고급 내보내기 옵션…</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹组 #%1</source>
            <translation>폴더 그룹 #%1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>扫描进行中，批量操作已暂停。</source>
            <translation>검사 중이라 일괄 작업이 일시 중지되었습니다.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>「重复文件夹」为只读视图；删除/导出请切换到「重复文件」Tab。</source>
            <translation>‘중복 폴더’는 읽기 전용 보기입니다. 삭제/내보내기는 ‘중복 파일’ 탭에서 하세요.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>「其余文件」为只读视图；请切换到「重复文件」Tab 勾选处理。</source>
            <translation>‘나머지 파일’은 읽기 전용 보기입니다. ‘중복 파일’ 탭으로 전환해 선택하세요.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>扫描完成后，在左侧勾选重复项再执行批量操作。</source>
            <translation>검사가 끝나면 왼쪽에서 중복 항목을 선택한 뒤 일괄 작업을 실행하세요.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>重复文件夹为只读视图；勾选删除请在「重复文件」Tab 操作。</source>
            <translation>중복 폴더는 읽기 전용 보기입니다. 삭제하려면 ‘중복 파일’ 탭에서 선택하세요.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>其余/唯一文件为只读视图；批量操作请在「重复文件」Tab 勾选。</source>
            <translation>나머지/고유 파일은 읽기 전용 보기입니다. 일괄 작업은 ‘중복 파일’ 탭에서 선택하세요.</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>文件夹: %1</source>
            <translation>폴더: %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>路径: %1
大小: %2
修改: %3
后缀: %4</source>
            <translation>경로: %1
크기: %2
수정: %3
확장자: %4</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>
艺术家: %1</source>
            <translation>
아티스트: %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>
标题: %1</source>
            <translation>
제목: %1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>无图像预览
%1</source>
            <translation>이미지 미리 보기 없음
%1</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制文件夹路径</source>
            <translation>폴더 경로 복사</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>打开文件</source>
            <translation>파일 열기</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>打开所在文件夹</source>
            <translation>파일이 있는 폴더 열기</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>复制路径</source>
            <translation>경로 복사</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>对比图片 (选 2 个)</source>
            <translation>이미지 비교(2개 선택)</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>全选本组重复项</source>
            <translation>이 그룹의 중복 항목 모두 선택</translation>
        </message>
        <message>
            <location filename="../app/resultspage.cpp" />
            <source>请选中同一组内的两个图片文件进行对比。</source>
            <translation>같은 그룹에 있는 이미지 파일 두 개를 선택해 비교하세요.</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>枚举文件</source>
            <translation>파일 열거</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>读取元数据</source>
            <translation>메타데이터 읽기</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>快速哈希</source>
            <translation>빠른 해시</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>完整哈希</source>
            <translation>전체 해시</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>相似内容比对</source>
            <translation>비슷한 내용 비교</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>前缀采样哈希</source>
            <translation>앞부분 샘플 해시</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>采样指纹哈希</source>
            <translation>샘플 지문 해시</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>图片感知哈希</source>
            <translation>이미지 지각 해시</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>[%1] %2  已枚举 %3  已处理 %4/%5</source>
            <translation>[%1] %2  열거 %3  처리 %4/%5</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>文件 %1 · 重复组 %2 · 文件夹组 %3 · 其余 %4 · 可回收约 %5 · 耗时 %6 秒</source>
            <translation>파일 %1 · 중복 그룹 %2 · 폴더 그룹 %3 · 나머지 %4 · 확보 가능 약 %5 · 소요 %6초</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 未能完整读取的文件夹 %1</source>
            <translation> · 완전히 읽지 못한 폴더 %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 跳过的无效文件名 %1</source>
            <translation> · 건너뛴 잘못된 파일 이름 %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source> · 路径过长而无法打开的文件 %1</source>
            <translation> · 경로가 너무 길어 열 수 없는 파일 %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>请确认以下扫描设置：</source>
            <translation>다음 검사 설정을 확인하세요:</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 模式：%1</source>
            <translation>• 모드: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：相同内容（字节级）</source>
            <translation>• 일치: 같은 내용(바이트 단위)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：相似内容（≥ %1% 采样一致）</source>
            <translation>• 일치: 비슷한 내용(샘플 일치율 ≥ %1%)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 匹配：忽略内容（按文件名/大小/日期等规则）</source>
            <translation>• 일치: 내용 무시(파일 이름/크기/날짜 등 규칙)</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 图片相似度：%1</source>
            <translation>• 이미지 유사도: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>旋转</source>
            <translation>회전</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>翻转</source>
            <translation>뒤집기</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 变体：%1</source>
            <translation>• 변형: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>、</source>
            <translation>, </translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 音频比对：%1</source>
            <translation>• 오디오 비교: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 视频比对：%1</source>
            <translation>• 동영상 비교: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 扫描位置：%1 个</source>
            <translation>• 검사 위치: %1개</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>    … 另有 %1 个</source>
            <translation>    … 외 %1개</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 排除目录：%1 个</source>
            <translation>• 제외 폴더: %1개</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 大小限制：</source>
            <translation>• 크기 제한:</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 格式白名单：%1</source>
            <translation>• 포함할 확장자: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 格式黑名单：%1</source>
            <translation>• 제외할 확장자: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>隐藏文件</source>
            <translation>숨김 파일</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>系统目录</source>
            <translation>시스템 폴더</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>• 跳过：%1</source>
            <translation>• 건너뛰기: %1</translation>
        </message>
        <message>
            <location filename="../app/scanrun.cpp" />
            <source>扫描在本地执行，文件不会上传到网络。</source>
            <translation>검사는 로컬에서 실행되며 파일을 네트워크에 업로드하지 않습니다.</translation>
        </message>
        <message>
            <location filename="../app/searchmodetabs.cpp" />
            <source>%1 精确匹配文件内容（默认、最可靠）。</source>
            <translation>%1(으)로 파일 내용을 정확히 비교합니다(기본값, 가장 신뢰할 수 있음).</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>勾选=启用标签匹配；取消=忽略本组标签，仅用其它条件分组</source>
            <translation>선택 = 태그 일치 사용, 해제 = 이 그룹의 태그를 무시하고 다른 조건으로만 그룹 나누기</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>+ 添加</source>
            <translation>+ 추가</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>常规模式</source>
            <translation>일반 모드</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图片模式</source>
            <translation>이미지 모드</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频模式</source>
            <translation>오디오 모드</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频模式</source>
            <translation>동영상 모드</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>&lt;span style='font-size:15px;font-weight:600;'&gt;常规模式&lt;/span&gt;</source>
            <translation>&lt;span style='font-size:15px;font-weight:600;'&gt;일반 모드&lt;/span&gt;</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>三种匹配方式互斥：</source>
            <translation>세 가지 일치 방식은 함께 쓸 수 없습니다:</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 相同内容 = 字节精确匹配（默认）</source>
            <translation>• 같은 내용 = 바이트 단위 정확 일치(기본값)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 相似内容 = 近似字节级比较</source>
            <translation>• 비슷한 내용 = 바이트 수준 근사 비교</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>• 忽略内容 = 仅用下方通用规则（文件名/大小/日期）分组</source>
            <translation>• 내용 무시 = 아래 공통 규칙(파일 이름/크기/날짜)으로만 그룹 나누기</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>同大小文件按采样字节一致率比对；100% 表示采样指纹完全相同。</source>
            <translation>크기가 같은 파일을 샘플 바이트 일치율로 비교합니다. 100%는 샘플 지문이 완전히 같다는 뜻입니다.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同内容</source>
            <translation>같은 내용</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似内容</source>
            <translation>비슷한 내용</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>忽略内容</source>
            <translation>내용 무시</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>不读文件内容，仅用下方「更多判断重复的选项」分组（名称/大小/日期等）。</source>
            <translation>파일 내용을 읽지 않고 아래 ‘추가 중복 판단 옵션’(이름/크기/날짜 등)으로만 그룹을 나눕니다.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似度</source>
            <translation>유사도</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图像相似度</source>
            <translation>이미지 유사도</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>完全相同匹配</source>
            <translation>완전히 같음</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>非常近似匹配</source>
            <translation>매우 비슷함</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似匹配</source>
            <translation>거의 같음</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相似匹配</source>
            <translation>비슷함</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>宽松相似</source>
            <translation>느슨하게 비슷함</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配精度</source>
            <translation>일치 정밀도</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同尺寸</source>
            <translation>같은 해상도</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>尺寸约束</source>
            <translation>해상도 조건</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>相同长宽比</source>
            <translation>같은 가로세로 비율</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>宽高比</source>
            <translation>가로세로 비율</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>查找旋转过的</source>
            <translation>회전된 이미지 찾기</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>查找翻转过的</source>
            <translation>뒤집힌 이미지 찾기</translation>
        </message>
        <message>
            <location filename="../app/searchmodetabs.cpp" />
            <source>匹配直方图</source>
            <translation>히스토그램 비교</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>变换匹配</source>
            <translation>변형 일치</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>附加选项</source>
            <translation>추가 옵션</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>按拍摄时间分组</source>
            <translation>촬영 시간으로 그룹 나누기</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source> 秒</source>
            <translation> 초</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>时间分组</source>
            <translation>시간 그룹</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>按GPS地理位置分组</source>
            <translation>GPS 위치로 그룹 나누기</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>GPS分组</source>
            <translation>GPS 그룹</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配RAW图像时使用内嵌JPG图像（较快）</source>
            <translation>RAW 이미지 비교 시 내장 JPEG 사용(더 빠름)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>使用图片特征值缓存</source>
            <translation>이미지 특징 캐시 사용</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>性能</source>
            <translation>성능</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>图片标签</source>
            <translation>이미지 태그</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频文件匹配配置</source>
            <translation>오디오 파일 일치 설정</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>采样指纹（多点哈希）</source>
            <translation>샘플 지문(다중 지점 해시)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似比较（开头采样≈2分钟）</source>
            <translation>근사 비교(앞부분 약 2분 샘플링)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>近似比较（开头采样≈30秒）</source>
            <translation>근사 비교(앞부분 약 30초 샘플링)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>精确全文件哈希</source>
            <translation>전체 파일 정확 해시</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>仅按标签匹配</source>
            <translation>태그로만 일치</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>声学指纹为采样近似实现，非 Chromaprint 级声纹。</source>
            <translation>음향 지문은 샘플링 기반 근사 구현이며 Chromaprint 수준의 성문이 아닙니다.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配方式</source>
            <translation>일치 방식</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配时长</source>
            <translation>길이 일치</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source> 毫秒</source>
            <translation> ms</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>时长</source>
            <translation>길이</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>艺术家</source>
            <translation>아티스트</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>标题</source>
            <translation>제목</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>专辑</source>
            <translation>앨범</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>年代</source>
            <translation>연도</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>流派</source>
            <translation>장르</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>歌词作者</source>
            <translation>작사가</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>比特率</source>
            <translation>비트 전송률</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>采样率</source>
            <translation>샘플링 속도</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>音频文件标签</source>
            <translation>오디오 파일 태그</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频匹配配置</source>
            <translation>동영상 일치 설정</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>片头采样哈希</source>
            <translation>앞부분 샘플 해시</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>全片多点采样哈希（较慢）</source>
            <translation>전체 파일 다중 지점 샘플 해시(느림)</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>当前为字节采样近似，非逐帧缩略图/感知视频指纹。</source>
            <translation>현재는 바이트 샘플링 근사 방식이며, 프레임별 미리 보기나 지각 동영상 지문이 아닙니다.</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>视频文件标签</source>
            <translation>동영상 파일 태그</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>标签</source>
            <translation>태그</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>匹配</source>
            <translation>일치</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>仅显示</source>
            <translation>표시만</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>必须匹配</source>
            <translation>반드시 일치</translation>
        </message>
        <message>
            <location filename="../app/modepages.cpp" />
            <source>忽略</source>
            <translation>무시</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>选择位置</source>
            <translation>위치 선택</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>请选择要扫描的位置</source>
            <translation>검사할 위치를 선택하세요</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>匹配规则</source>
            <translation>일치 규칙</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>配置规则后点击「开始扫描」</source>
            <translation>규칙을 설정한 뒤 ‘검사 시작’을 클릭하세요</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>预览清理</source>
            <translation>미리 보기 및 정리</translation>
        </message>
        <message>
            <location filename="../app/wizardsidebar.cpp" />
            <source>勾选重复项并进行清理</source>
            <translation>중복 항목을 선택하고 정리하세요</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source> · 便携</source>
            <translation> · 포터블</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>重复文件清理</source>
            <translation>중복 파일 정리</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>停止</source>
            <translation>중지</translation>
        </message>
    </context>
</TS>
