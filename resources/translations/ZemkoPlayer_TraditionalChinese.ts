<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>ZEMKO 官網</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>說明與支援</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>關於播放器</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>播放清單中的影片。列右端的按鈕可將其移除。</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1，有 G 感測器事件</translation>
    </message>
</context>
<context>
    <name>HudView</name>
    <message>
        <source>China</source>
        <comment>简体中文</comment>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>TraditionalChinese</source>
        <comment>繁体中文</comment>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>English</source>
        <comment>英语</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>阿拉伯语</comment>
        <translation>اللغة العربية</translation>
    </message>
    <message>
        <source>German</source>
        <comment>德国</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>希腊语</comment>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>日本語</comment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <comment>希伯来</comment>
        <translation>עברית</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>意大利</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>韩语</comment>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>波兰语</comment>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>俄语</comment>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <comment>斯洛伐克</comment>
        <translation>Slovenčina</translation>
    </message>
    <message>
        <source>Thai</source>
        <comment>泰国语</comment>
        <translation>ภาษาไทย</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>土耳其</comment>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <comment>乌克兰</comment>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Dutch</source>
        <comment>荷兰</comment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Czech</source>
        <comment>捷克语</comment>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>越南语</comment>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>儲存圖片</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>速度單位</translation>
    </message>
    <message>
        <source>KMH</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>PMH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>地图</source>
        <translation>地圖</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>Google 地圖</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>百度地圖</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>單路播放</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>雙路播放</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>三路播放</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>清單排序</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>檔名遞增 (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>檔名遞減 (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>日期時間遞增</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>日期時間遞減</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>提示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>關閉此視窗</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>連續播放</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>事件閾值</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>G 感測器讀數超過此力度即標記為事件（1.0 至 4.0 g）</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>無法載入地圖圖磚</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>公里/時</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>英里/時</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>公里</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>英里</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>平均</translation>
    </message>
</context>
<context>
    <name>ToolHud</name>
    <message>
        <source>2X</source>
        <translation>2X</translation>
    </message>
    <message>
        <source>1X</source>
        <translation>1X</translation>
    </message>
    <message>
        <source>0.5X</source>
        <translation>0.5X</translation>
    </message>
</context>
<context>
    <name>ZemkoView</name>
    <message>
        <source>Form</source>
        <translation>ZEMKO Player</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>新增影片</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>截圖</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;音量&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;放大/縮小&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放速度&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一格&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暫停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一格&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全螢幕/離開全螢幕&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>無 GPS 資料</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>影片檔案 (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>請新增檔案</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>所選檔案已在清單中</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>確定要刪除所有檔案嗎？</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>檔案可能已不存在，是否刪除所有檔案？</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>此檔案無法播放。</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>選擇地圖</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>切換地圖需重新啟動播放器才會生效</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>關於播放器</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>ZEMKO 播放器專為您的行車記錄器設計，提供高效的影片播放與管理。本播放器可播放和編輯錄製的影片，同時在地圖上即時顯示位置資訊。 </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>版權所有。</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>官方網站：</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>遇到問題？請寄信給我們：</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>將影片檔案新增至播放清單</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>儲存目前畫面的截圖</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>切換通道配置</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>開啟說明選單</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>播放進度</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>拖曳以跳至影片的其他位置</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>顯示音量滑桿</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>顯示縮放滑桿</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>選擇播放速度</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>上一段</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>播放清單中的上一段影片</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>上一格</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>倒退一格</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>開始或暫停播放</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>下一格</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>前進一格</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>下一段</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>播放清單中的下一段影片</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>以全螢幕顯示影片或返回</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>從播放清單中刪除所有檔案</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>另存所選影片的副本</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>清單排序</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>選擇播放清單的排列順序</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>已錄製的影片；選擇一段即可播放</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>截圖</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>截圖檔案已儲存</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>立即查看</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>截圖失敗，檔案可能已損壞</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>請設定截圖檔案的儲存路徑</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>正在複製：</translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>以下檔案複製失敗：</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>沒有程式能開啟此位址，請複製到瀏覽器中開啟：</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>跳轉</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>錄影全程的車速與G值</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>匯出軌跡</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>此錄影沒有 GPS 定位資料，沒有軌跡可匯出。</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>軌跡無法儲存：%1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>軌跡匯出為 %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>匯出正在播放錄影的軌跡或片段</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>此次行程的錄影都沒有 GPS 定位，因此沒有可匯出的軌跡。</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>整個行程匯出為 %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>此錄影及其前後 10 秒內相接的錄影的軌跡</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>無法使用 %1 中的播放清單：%2。新增的檔案仍可播放，每次新增檔案時播放器都會重試。</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>播放清單檔案已損壞。原檔案已保留為 %1，並已建立新的空白播放清單。</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>檔案未能加入播放清單：%1。檔案現在可以播放，但不會被保存。</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>播放清單正被其他程式使用。檔案現在即可播放，待清單空閒後將自動加入。</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>其他程式正在使用</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>資料夾為唯讀</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>檔案已損壞</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>發生資料庫錯誤</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>此通道的片段（MP4）…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>所有通道並排的片段（MP4）…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>清除入點和出點</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>正在匯出片段。</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>在關鍵影格處剪切，不重新編碼；其軌跡以 GPX 格式儲存在旁邊。</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>將每個正在播放通道的這一段重新編碼到同一畫面中。</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>請先在進度列上設定入點（%1）或出點（%2）。</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>匯出片段</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>錄影 %1 已不存在，未產生片段。</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>匯出片段需要 ffmpeg 程式，但找不到。請安裝 ffmpeg 後再試一次。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>片段不能取代剪切它的錄影。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>無法寫入資料夾 %1（%2）。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>正在匯出片段…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>%1 中沒有足夠的空間儲存片段。</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>無法匯出片段：%1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>片段已儲存，但其軌跡未能儲存：%1</translation>
    </message>
</context>
</TS>
