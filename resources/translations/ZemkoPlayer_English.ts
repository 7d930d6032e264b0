<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>ZEMKO Website</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Help &amp; Support</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>About Player</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Video in the playlist. The button at the right end of the row removes it.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, has G-sensor events</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Speed Unit</translation>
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
        <translation>Map</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>Google Map</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>Baidu Map</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>Playback Mode</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Single Channel</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>Two Channels</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Three Channels</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Sort Playlist By</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>File Name Ascending (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>File Name Descending (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>Date/Time Ascending</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>Date/Time Descending</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Continuous Playback</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Event threshold</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</translation>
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
        <translation>Map tiles are unavailable</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>KM/H</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Avg</translation>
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
        <translation>Add Video</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>No GPS Data</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Zoom In/Zoom Out&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Playback Speed&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Previous Video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Previous Frame&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Play/Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Next Frame&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Next Video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Fullscreen/Exit Fullscreen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Please add files</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>The selected file has been added</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Delete Files</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Do you want to delete all files?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>The file may no longer exist. Do you want to delete all files?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>This file could not be played.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Select Map</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>To make the map change take effect, please restart the player</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>About Player</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>The ZEMKO player is designed for your dash cam, providing efficient video playback and management. This player allows playback and editing of recorded videos, while displaying real-time location information on the map. </translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Videos (%1)</translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>All rights reserved.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Official website:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Found a problem? Write to us:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Add video files to the playlist</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Save a picture of the current frame</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Switch the channel layout</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Open the settings</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Open the help menu</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Playback position</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Drag to move through the video</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Show the volume slider</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Show the zoom slider</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Choose the playback speed</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Previous video</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Play the previous video in the playlist</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Step back one frame</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Start or pause playback</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Step forward one frame</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Next video</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Play the next video in the playlist</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Show the video full screen or return</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Remove all files from the playlist</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Save a copy of the selected video</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Sort playlist</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Choose the order of the playlist</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Recorded videos; choose one to play it</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>The screenshot file has been saved</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>View Now</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Screenshot failed, the file may be damaged</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Please set the save path for the screenshot file</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Copying files...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Copying:</translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>The following files failed to copy:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>No program could open this address. Copy it into your browser:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Seek</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Speed and G-force over the recording</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Export track</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>This recording has no GPS fixes, so there is no track to export.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>The track could not be saved: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Track as %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Export the track or a clip of the playing recording</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>No recording of this drive has GPS fixes, so there is no track to export.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Whole drive as %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>The track of this recording and of those before and after it that follow on within 10 s</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>The files were not added to the playlist: %1. They play now but are not kept.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>The playlist is in use by another program. The files play now and are added as soon as it is free.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>another program is using it</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>a database error occurred</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Clip of this channel (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Clip of all channels side by side (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Clear in and out points</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>A clip is being exported.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Re-encodes the span of every playing channel into one picture.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Set an in point (%1) or an out point (%2) on the slider first.</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Export clip</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>The recording %1 is no longer there, so no clip was made.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>A clip cannot replace the recording it is cut from.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>The folder %1 cannot be written to (%2). Choose another folder.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Exporting the clip…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>There is not enough free space in %1 for the clip.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>The clip could not be exported: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>The clip was saved, but its track could not be: %1</translation>
    </message>
</context>
</TS>
