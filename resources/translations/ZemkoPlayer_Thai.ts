<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>เว็บไซต์ ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>ช่วยเหลือและสนับสนุน</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>ติดต่อเรา</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>เกี่ยวกับเครื่องเล่น</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>วิดีโอในเพลย์ลิสต์ ปุ่มที่ปลายด้านขวาของแถวใช้ลบวิดีโอนี้</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1 มีเหตุการณ์จากเซ็นเซอร์ G</translation>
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
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>บันทึกภาพ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>หน่วยความเร็ว</translation>
    </message>
    <message>
        <source>KMH</source>
        <translation>กม./ชม.</translation>
    </message>
    <message>
        <source>PMH</source>
        <translation>ไมล์/ชม.</translation>
    </message>
    <message>
        <source>地图</source>
        <translation>แผนที่</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>แผนที่ Google</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>แผนที่ Baidu</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>โหมดการเล่น</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>ช่องเดียว</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>สองช่อง</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>สามช่อง</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>เรียงเพลย์ลิสต์ตาม</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>ชื่อไฟล์จากน้อยไปมาก (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>ชื่อไฟล์จากมากไปน้อย (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>วันที่/เวลา จากเก่าไปใหม่</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>วันที่/เวลา จากใหม่ไปเก่า</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>ปิดหน้าต่างนี้</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>เล่นต่อเนื่อง</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>เกณฑ์เหตุการณ์</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>ค่าเซ็นเซอร์ G ที่เกินแรงนี้จะถูกทำเครื่องหมายเป็นเหตุการณ์ (1.0 ถึง 4.0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>ไม่สามารถโหลดไทล์แผนที่ได้</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>กม./ชม.</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>ไมล์/ชม.</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>กม.</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>ไมล์</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>สูงสุด</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>เฉลี่ย</translation>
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
        <translation>เพิ่มวิดีโอ</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>ภาพนิ่ง</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;ระดับเสียง&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;ซูมเข้า/ซูมออก&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;ความเร็วในการเล่น&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;วิดีโอก่อนหน้า&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;เฟรมก่อนหน้า&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;เล่น/หยุดชั่วคราว&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;เฟรมถัดไป&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;วิดีโอถัดไป&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;เต็มหน้าจอ/ออกจากโหมดเต็มหน้าจอ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>ไม่มีข้อมูล GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>วิดีโอ (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>โปรดเพิ่มไฟล์</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>เพิ่มไฟล์ที่เลือกไว้แล้ว</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>ลบไฟล์</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>ต้องการลบไฟล์ทั้งหมดหรือไม่?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>ไฟล์อาจไม่มีอยู่แล้ว ต้องการลบไฟล์ทั้งหมดหรือไม่?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>ไม่สามารถเล่นไฟล์นี้ได้</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>เลือกแผนที่</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>โปรดรีสตาร์ตเครื่องเล่นเพื่อให้การเปลี่ยนแผนที่มีผล</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>เกี่ยวกับเครื่องเล่น</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>เครื่องเล่น ZEMKO ออกแบบมาสำหรับกล้องติดรถยนต์ของคุณ ช่วยให้เล่นและจัดการวิดีโอได้อย่างมีประสิทธิภาพ สามารถเล่นและแก้ไขวิดีโอที่บันทึกไว้ พร้อมแสดงตำแหน่งแบบเรียลไทม์บนแผนที่ </translation>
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
        <translation>เพิ่มไฟล์วิดีโอลงในเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>บันทึกภาพนิ่งของเฟรมปัจจุบัน</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>สลับเลย์เอาต์ของช่อง</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>เปิดการตั้งค่า</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>เปิดเมนูช่วยเหลือ</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>ตำแหน่งการเล่น</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>ลากเพื่อเลื่อนไปยังตำแหน่งต่าง ๆ ในวิดีโอ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>แสดงแถบเลื่อนระดับเสียง</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>แสดงแถบเลื่อนการซูม</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>ความเร็วในการเล่น</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>เลือกความเร็วในการเล่น</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>วิดีโอก่อนหน้า</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>เล่นวิดีโอก่อนหน้าในเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>เฟรมก่อนหน้า</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>ถอยหลังหนึ่งเฟรม</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>เล่น/หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>เริ่มเล่นหรือหยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>เฟรมถัดไป</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>เดินหน้าหนึ่งเฟรม</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>วิดีโอถัดไป</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>เล่นวิดีโอถัดไปในเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>แสดงวิดีโอแบบเต็มหน้าจอหรือกลับสู่ขนาดปกติ</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>ลบไฟล์ทั้งหมดออกจากเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>บันทึกสำเนาของวิดีโอที่เลือก</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>เรียงเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>เลือกลำดับของเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>เพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>วิดีโอที่บันทึกไว้ เลือกหนึ่งรายการเพื่อเล่น</translation>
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
    <message>
        <source>跳转</source>
        <translation>เลื่อนตำแหน่ง</translation>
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
        <source>Track as %1…</source>
        <translation>เส้นทางเป็น %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>ส่งออกเส้นทางหรือคลิปของการบันทึกที่กำลังเล่น</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>ไม่มีการบันทึกใดในการเดินทางนี้ที่มีตำแหน่ง GPS จึงไม่มีเส้นทางให้ส่งออก</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>ทั้งการเดินทางเป็น %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>เส้นทางของการบันทึกนี้และการบันทึกก่อนหน้าและถัดไปที่ต่อเนื่องกันภายใน 10 วินาที</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>เพลย์ลิสต์</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>ไม่สามารถใช้เพลย์ลิสต์ใน %1: %2 ไฟล์ที่เพิ่มยังเล่นได้ และโปรแกรมจะลองใหม่ทุกครั้งที่คุณเพิ่มไฟล์</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>ไฟล์เพลย์ลิสต์เสียหาย เก็บไว้เป็น %1 และสร้างเพลย์ลิสต์ว่างใหม่แล้ว</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>ไม่ได้เพิ่มไฟล์ลงในเพลย์ลิสต์: %1 ไฟล์กำลังเล่นอยู่แต่จะไม่ถูกบันทึก</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>โปรแกรมอื่นกำลังใช้เพลย์ลิสต์ ไฟล์จะเล่นทันทีและจะถูกเพิ่มเมื่อเพลย์ลิสต์ว่าง</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>โปรแกรมอื่นกำลังใช้งาน</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>โฟลเดอร์เป็นแบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>ไฟล์เสียหาย</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>เปิดไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>เกิดข้อผิดพลาดของฐานข้อมูล</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>คลิปของช่องนี้ (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>คลิปของทุกช่องวางเคียงกัน (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>ล้างจุดเริ่มและจุดสิ้นสุด</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>กำลังส่งออกคลิป</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>ตัดที่คีย์เฟรมโดยไม่เข้ารหัสใหม่ และบันทึกเส้นทางไว้ข้างกันเป็น GPX</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>เข้ารหัสช่วงนี้ของทุกช่องที่กำลังเล่นใหม่รวมเป็นภาพเดียว</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>โปรดตั้งจุดเริ่ม (%1) หรือจุดสิ้นสุด (%2) บนแถบเลื่อนก่อน</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>ส่งออกคลิป</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>ไม่พบการบันทึก %1 แล้ว จึงไม่ได้สร้างคลิป</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>การส่งออกคลิปต้องใช้โปรแกรม ffmpeg แต่ไม่พบโปรแกรมนี้ โปรดติดตั้ง ffmpeg แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>ไม่มีโฟลเดอร์ %1</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>คลิปไม่สามารถแทนที่การบันทึกที่ตัดมาได้</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>ไม่สามารถเขียนลงโฟลเดอร์ %1 (%2) โปรดเลือกโฟลเดอร์อื่น</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>กำลังส่งออกคลิป…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>พื้นที่ว่างใน %1 ไม่พอสำหรับคลิป</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>ไม่สามารถส่งออกคลิปได้: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>บันทึกคลิปแล้ว แต่บันทึกเส้นทางไม่ได้: %1</translation>
    </message>
</context>
</TS>
