<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>ZEMKO 官网</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>帮助与支持</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>关于播放器</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>播放列表中的视频。行右端的按钮可将其移除。</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1，有 G 传感器事件</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>语言国际化</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>速度单位</translation>
    </message>
    <message>
        <source>KMH</source>
        <translation>KMH</translation>
    </message>
    <message>
        <source>PMH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>地图</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>谷歌地图</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>百度地图</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>单路播放</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>双路播放</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>三路播放</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>列表文件排序</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>文件名升序 (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>文件名降序 (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>日期时间升序</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>日期时间降序</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>提示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>连续播放</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>事件阈值</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>G 传感器读数超过此力度即标记为事件（1.0 至 4.0 g）</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>地图瓦片无法加载</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>公里/时</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>英里/时</translation>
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
        <translation>添加文件</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>无GPS数据</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>请添加文件</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>所选文件已添加</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>确定要删除所有文件吗？</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>文件可能已不存在，是否删除所有文件？</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>该文件无法播放。</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>选择地图</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>切换地图需重启播放器生效</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>确定</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>关于播放器</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>ZEMKO播放器专为您的行车记录仪设计，提供高效的视频播放与管理。本播放器可播放和编辑录制的视频，同时在地图上实时显示位置信息。</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>视频文件 (%1)</translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>版权所有。</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>官方网站：</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>遇到问题？请发邮件给我们：</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>将视频文件添加到播放列表</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>保存当前画面的截图</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>切换通道布局</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>打开帮助菜单</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>播放进度</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>拖动以跳转视频位置</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>显示音量滑块</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>显示缩放滑块</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>选择播放速度</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>上一段</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>播放列表中的上一段视频</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>后退一帧</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>开始或暂停播放</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>前进一帧</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>下一段</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>播放列表中的下一段视频</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>全屏显示视频或退出全屏</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>从播放列表中删除所有文件</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>另存所选视频的副本</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>列表排序</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>选择播放列表的排列顺序</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>已添加的视频，选择一个即可播放</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>截图文件已保存</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>立即查看</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>截图失败，文件可能已损坏</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>请设置截图文件的保存路径</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>正在复制：</translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>以下文件复制失败：</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>没有程序能打开此地址，请复制到浏览器中打开：</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>跳转</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>录像全程的车速与G值</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>导出轨迹</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>此录像没有 GPS 定位数据，无轨迹可导出。</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>轨迹无法保存：%1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>轨迹导出为 %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>导出正在播放录像的轨迹或片段</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>此次行程的录像都没有 GPS 定位，因此没有可导出的轨迹。</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>整个行程导出为 %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>此录像及其前后 10 秒内相接的录像的轨迹</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>无法使用 %1 中的播放列表：%2。添加的文件仍可播放，每次添加文件时播放器都会重试。</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>播放列表文件已损坏。原文件已保留为 %1，并已新建一个空的播放列表。</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>文件未能添加到播放列表：%1。文件现在可以播放，但不会被保存。</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>播放列表正被其他程序使用。文件现在即可播放，待列表空闲后将自动添加。</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>其他程序正在使用</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>文件夹为只读</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>发生数据库错误</translation>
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
        <translation>所有通道并排的片段（MP4）…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>清除入点和出点</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>正在导出片段。</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>在关键帧处剪切，不重新编码；其轨迹以 GPX 格式保存在旁边。</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>将每个正在播放通道的这一段重新编码到同一画面中。</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>请先在进度条上设置入点（%1）或出点（%2）。</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>导出片段</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>录像 %1 已不存在，未生成片段。</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>导出片段需要 ffmpeg 程序，但未找到。请安装 ffmpeg 后重试。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>片段不能替换剪切它的录像。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>无法写入文件夹 %1（%2）。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>正在导出片段…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>%1 中没有足够的空间保存片段。</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>无法导出片段：%1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>片段已保存，但其轨迹未能保存：%1</translation>
    </message>
</context>
</TS>
