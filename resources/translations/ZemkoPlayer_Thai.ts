<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KMH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolHud</name>
    <message>
        <source>2X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.5X</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZemkoView</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>สงวนลิขสิทธิ์</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>เว็บไซต์ทางการ:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>พบปัญหา? ติดต่อเราได้ที่:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>บันทึกภาพนิ่งแล้ว</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>ดูตอนนี้</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>จับภาพไม่สำเร็จ ไฟล์อาจเสียหาย</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>โปรดตั้งค่าโฟลเดอร์สำหรับบันทึกภาพนิ่ง</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>กำลังคัดลอกไฟล์...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>กำลังคัดลอก: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>ไม่สามารถคัดลอกไฟล์ต่อไปนี้:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>ไม่มีโปรแกรมใดเปิดที่อยู่นี้ได้ โปรดคัดลอกไปเปิดในเบราว์เซอร์:</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>ความเร็วและแรง G ตลอดการบันทึก</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>ส่งออกเส้นทาง</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>การบันทึกนี้ไม่มีตำแหน่ง GPS จึงไม่มีเส้นทางให้ส่งออก</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>ไม่สามารถบันทึกเส้นทางได้: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Export the track of the playing recording</source>
        <translation>ส่งออกเส้นทางของการบันทึกที่กำลังเล่น</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>เส้นทางเป็น %1…</translation>
    </message>
</context>
</TS>
