<?xml version='1.0' encoding='utf-8'?>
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
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>无法移动到备份目录: %1</source>
            <translation>無法移動到備份目錄: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>恢复失败: %1</source>
            <translation>恢復失敗: %1</translation>
        </message>
        <message>
            <location filename="../services/backupstore.cpp" />
            <source>原路径已存在文件，已取消恢复: %1</source>
            <translation>原路徑已存在檔案，已取消恢復: %1</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>可移动磁盘</source>
            <translation>可移動磁碟</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>本地磁盘</source>
            <translation>本地磁碟</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>网络驱动器</source>
            <translation>網路驅動器</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>光驱</source>
            <translation>光碟機</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>内存盘</source>
            <translation>記憶體盤</translation>
        </message>
        <message>
            <location filename="../services/drivelist.cpp" />
            <source>未知</source>
            <translation>未知</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建目标目录: %1</source>
            <translation>無法建立目標目錄: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>链接路径已存在: %1</source>
            <translation>連結路徑已存在: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建符号链接: %1</source>
            <translation>無法建立符號連結: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>文件不存在: %1</source>
            <translation>檔案不存在: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>批量移入回收站失败 (code %1, %2 个文件)</source>
            <translation>批次移入回收站失敗 (code %1, %2 個檔案)</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法删除: %1</source>
            <translation>無法刪除: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>目标已存在: %1</source>
            <translation>目標已存在: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法移动: %1</source>
            <translation>無法移動: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法复制: %1</source>
            <translation>無法複製: %1</translation>
        </message>
        <message>
            <location filename="../services/fileoperations.cpp" />
            <source>无法创建硬链接: %1</source>
            <translation>無法建立硬連結: %1</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本 (*.txt)</source>
            <translation>文字 (*.txt)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>批处理 (*.bat)</source>
            <translation>批處理 (*.bat)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出扫描结果</source>
            <translation>匯出掃描結果</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>导出格式</source>
            <translation>匯出格式</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>CSV 清单 (.csv)</source>
            <translation>CSV 清單 (.csv)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>文本清单 (.txt)</source>
            <translation>文字清單 (.txt)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>复制文件到文件夹</source>
            <translation>複製檔案到資料夾</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>生成批处理脚本 (.bat)</source>
            <translation>生成批處理指令碼 (.bat)</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>浏览...</source>
            <translation>瀏覽...</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>输出路径：</source>
            <translation>輸出路徑：</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>仅导出已勾选的文件</source>
            <translation>僅匯出已勾選的檔案</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>包含分组键与修改时间</source>
            <translation>包含分組鍵與修改時間</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>路径脱敏（隐藏用户名，便于分享）</source>
            <translation>路徑脫敏（隱藏使用者名稱，便於分享）</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>选择目标文件夹</source>
            <translation>選擇目標資料夾</translation>
        </message>
        <message>
            <location filename="../dialogs/exportdialog.cpp" />
            <source>保存</source>
            <translation>儲存</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>图片对比</source>
            <translation>圖片對比</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 A</source>
            <translation>檔案 A</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>文件 B</source>
            <translation>檔案 B</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>路径: %1
大小: %2 字节
修改: %3</source>
            <translation>路徑: %1
大小: %2 位元組
修改: %3</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
尺寸: %1 × %2</source>
            <translation>
尺寸: %1 × %2</translation>
        </message>
        <message>
            <location filename="../dialogs/imagecomparedialog.cpp" />
            <source>
拍摄: %1</source>
            <translation>
拍攝: %1</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>选项 - Kestro</source>
            <translation>選項 - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>⚙  常规</source>
            <translation>⚙  常規</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>🎨  主题</source>
            <translation>🎨  主題</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>ℹ  关于程序</source>
            <translation>ℹ  關於程式</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>常规设置</source>
            <translation>常規設定</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭主窗口时</source>
            <translation>關閉主視窗時</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>最小化到系统托盘（推荐）</source>
            <translation>最小化到系統托盤（推薦）</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>退出程序</source>
            <translation>退出程式</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描完成后播放提示音</source>
            <translation>掃描完成後播放提示音</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>扫描开始前显示确认对话框</source>
            <translation>掃描開始前顯示確認對話方塊</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>关闭后点击「开始扫描」将直接执行；可在对话框中勾选「不再显示」</source>
            <translation>關閉後點擊「開始掃描」將直接執行；可在對話方塊中勾選「不再顯示」</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>内容指纹算法</source>
            <translation>內容指紋演算法</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>MD5（默认，兼容已有指纹缓存）</source>
            <translation>MD5（預設，相容已有指紋快取）</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>BLAKE3（更快、抗碰撞，切换后缓存会重算）</source>
            <translation>BLAKE3（更快、抗碰撞，切換後快取會重算）</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>仅影响「相同内容」精确查重的 quick/full 哈希；相似内容采样仍使用 MD5。</source>
            <translation>僅影響「相同內容」精確查重的 quick/full 雜湊；相似內容取樣仍使用 MD5。</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>缓存与数据</source>
            <translation>快取與資料</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存用于加速重复图片扫描，位于：</source>
            <translation>圖片特徵快取用於加速重複圖片掃描，位於：</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>清空图片特征缓存</source>
            <translation>清空圖片特徵快取</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>删除已缓存的感知哈希与直方图，下次扫描将重新计算</source>
            <translation>刪除已快取的感知雜湊與直方圖，下次掃描將重新計算</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>主题</source>
            <translation>主題</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>浅色（Fusion）</source>
            <translation>淺色（Fusion）</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>深色（Fusion）</source>
            <translation>深色（Fusion）</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>界面采用 Qt Fusion 风格；选择后立即生效并记住。</source>
            <translation>介面採用 Qt Fusion 風格；選擇後立即生效並記住。</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>便携模式（数据在程序目录 \Data）</source>
            <translation>便攜模式（資料在程式目錄 \Data）</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>标准模式（数据在用户 AppData）</source>
            <translation>標準模式（資料在使用者 AppData）</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>版本</source>
            <translation>版本</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>快速、安全的重复文件查找与清理工具。支持常规内容、图片相似度、音频指纹、视频缩略图四种查找模式。</source>
            <translation>快速、安全的重複檔案查詢與清理工具。支援常規內容、圖片相似度、音訊指紋、影片縮圖四種查詢模式。</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>开源组件致谢</source>
            <translation>開源元件致謝</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>感谢开源社区！本程序使用了以下开源项目：</source>
            <translation>感謝開源社群！本程式使用了以下開源專案：</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>各组件的版权归其作者所有。BLAKE3 以源代码编入程序，其余库均以动态链接方式使用；完整的许可证文本请见各项目网站。</source>
            <translation>各元件的版權歸其作者所有。BLAKE3 以原始碼編入程式，其餘庫均以動態連結方式使用；完整的許可證文字請見各專案網站。</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>将删除目录下的全部图片哈希/直方图缓存：
%1

下次图片扫描会重新计算，可能稍慢。是否继续？</source>
            <translation>將刪除目錄下的全部圖片雜湊/直方圖快取：
%1

下次圖片掃描會重新計算，可能稍慢。是否繼續？</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>完成</source>
            <translation>完成</translation>
        </message>
        <message>
            <location filename="../dialogs/optionsdialog.cpp" />
            <source>图片特征缓存已清空。</source>
            <translation>圖片特徵快取已清空。</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>文件移除</source>
            <translation>檔案移除</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>即将处理 %1 个文件。请选择移除方式：</source>
            <translation>即將處理 %1 個檔案。請選擇移除方式：</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除方式</source>
            <translation>移除方式</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>目标文件夹：</source>
            <translation>目標資料夾：</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>保留的文件路径（用于创建链接）</source>
            <translation>保留的檔案路徑（用於建立連結）</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>链接目标：</source>
            <translation>連結目標：</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移除前先备份</source>
            <translation>移除前先備份</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值工具 - Kestro</source>
            <translation>雜湊值工具 - Kestro</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>扫描子目录</source>
            <translation>掃描子目錄</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>哈希值</source>
            <translation>雜湊值</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>文件名</source>
            <translation>檔名</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>算法</source>
            <translation>演算法</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>大小</source>
            <translation>大小</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 0 个文件</source>
            <translation>共 0 個檔案</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件</source>
            <translation>選擇檔案</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>选择文件夹</source>
            <translation>選擇資料夾</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>正在计算哈希…</source>
            <translation>正在計算雜湊…</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>共 %1 个文件 @ %2.%3 秒</source>
            <translation>共 %1 個檔案 @ %2.%3 秒</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件</source>
            <translation>+ 選擇檔案</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>+ 选择文件夹</source>
            <translation>+ 選擇資料夾</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>重新计算</source>
            <translation>重新計算</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>清空列表</source>
            <translation>清空列表</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：哈希值</source>
            <translation>複製：雜湊值</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>复制：文件名</source>
            <translation>複製：檔名</translation>
        </message>
        <message>
            <location filename="../dialogs/hashtooldialog.cpp" />
            <source>在资源管理器中打开</source>
            <translation>在資源管理器中開啟</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移入回收站（可恢复）</source>
            <translation>移入回收站（可恢復）</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>永久删除</source>
            <translation>永久刪除</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>移动到指定文件夹</source>
            <translation>移動到指定資料夾</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建符号链接</source>
            <translation>刪除後建立符號連結</translation>
        </message>
        <message>
            <location filename="../dialogs/removalmethoddialog.cpp" />
            <source>删除后创建硬链接</source>
            <translation>刪除後建立硬連結</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件查重 - Kestro</source>
            <translation>檔案查重 - Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选择一个路径开始查重</source>
            <translation>選擇一個路徑開始查重</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>① 选择位置 → ② 匹配规则 → ③ 预览并清理</source>
            <translation>① 選擇位置 → ② 匹配規則 → ③ 預覽並清理</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>配置匹配规则</source>
            <translation>配置匹配規則</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选好后点击左侧「开始扫描」</source>
            <translation>選好後點擊左側「開始掃描」</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>预览重复项并清理</source>
            <translation>預覽重複項並清理</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>勾选要移除的副本，建议先备份再删除</source>
            <translation>勾選要移除的副本，建議先備份再刪除</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>%1 · 本地运行 · 零广告 · 图片哈希: %2</source>
            <translation>%1 · 本地執行 · 零廣告 · 圖片雜湊: %2</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>便携模式</source>
            <translation>便攜模式</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>标准模式</source>
            <translation>標準模式</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>文件</source>
            <translation>檔案</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>查看操作日志</source>
            <translation>檢視操作日誌</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>打开数据目录</source>
            <translation>開啟資料目錄</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键退出</source>
            <translation>一鍵退出</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>工具</source>
            <translation>工具</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>哈希值工具</source>
            <translation>雜湊值工具</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>选项…</source>
            <translation>選項…</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言</source>
            <translation>語言</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>帮助</source>
            <translation>幫助</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>关于 Kestro</source>
            <translation>關於 Kestro</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>Kestro 文件查重</source>
            <translation>Kestro 檔案查重</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>显示主窗口</source>
            <translation>顯示主視窗</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>一键完整退出</source>
            <translation>一鍵完整退出</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>程序仍在托盘运行。可通过托盘菜单一键完整退出。</source>
            <translation>程式仍在托盤執行。可透過托盤選單一鍵完整退出。</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>&lt;h3&gt;Kestro 文件查重&lt;/h3&gt;</source>
            <translation>&lt;h3&gt;Kestro 檔案查重&lt;/h3&gt;</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>图片哈希后端：</source>
            <translation>圖片雜湊後端：</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>产品准则：轻量专一、零广告、无后台驻留、文件不出本机。</source>
            <translation>產品準則：輕量專一、零廣告、無後臺駐留、檔案不出本機。</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>扫描、哈希与图片比对全部本地完成，不会上传磁盘文件。</source>
            <translation>掃描、雜湊與圖片比對全部本地完成，不會上傳磁碟檔案。</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>界面语言</source>
            <translation>介面語言</translation>
        </message>
        <message>
            <location filename="../app/kestro.cpp" />
            <source>语言已保存。是否立即重启 Kestro 以应用新语言？</source>
            <translation>語言已儲存。是否立即重啟 Kestro 以應用新語言？</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>本地操作日志</source>
            <translation>本地操作日誌</translation>
        </message>
        <message>
            <location filename="../app/kestrologviewer.cpp" />
            <source>暂无日志记录。</source>
            <translation>暫無日誌記錄。</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source> · 便携</source>
            <translation> · 便攜</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>重复文件清理</source>
            <translation>重複檔案清理</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>开始扫描</source>
            <translation>開始掃描</translation>
        </message>
        <message>
            <location filename="../app/kestrowizard.cpp" />
            <source>停止</source>
            <translation>停止</translation>
        </message>
    </context>
</TS>