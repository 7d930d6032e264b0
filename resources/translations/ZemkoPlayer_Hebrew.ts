<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>אתר ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>עזרה ותמיכה</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>צרו קשר</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>אודות הנגן</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>סרטון ברשימת ההשמעה. הכפתור בקצה הימני של השורה מסיר אותו.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, יש אירועי חיישן G</translation>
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
        <translation>טופס</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>שמירת תמונה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>יחידת מהירות</translation>
    </message>
    <message>
        <source>KMH</source>
        <translation>קמ״ש</translation>
    </message>
    <message>
        <source>PMH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>地图</source>
        <translation>מפה</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>מפות Google</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>מפות Baidu</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>מצב ניגון</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>ערוץ אחד</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>שני ערוצים</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>שלושה ערוצים</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>מיון רשימת ההשמעה</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>שם קובץ בסדר עולה (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>שם קובץ בסדר יורד (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>תאריך/שעה בסדר עולה</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>תאריך/שעה בסדר יורד</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>סגירת החלון</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>ניגון רציף</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>סף אירועים</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>קריאת חיישן G מעל כוח זה מסמנת אירוע (1.0 עד 4.0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>אריחי המפה אינם זמינים</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>קמ״ש</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>ק״מ</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>מייל</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>מקס׳</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>ממוצע</translation>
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
        <translation>הוספת סרטון</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>צילום מסך</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;עוצמת קול&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;הגדלה/הקטנה&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;מהירות ניגון&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;הסרטון הקודם&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;הפריים הקודם&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;ניגון/השהיה&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;הפריים הבא&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;הסרטון הבא&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;מסך מלא/יציאה ממסך מלא&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>אין נתוני GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>סרטונים (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>יש להוסיף קבצים</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>הקובץ שנבחר כבר נוסף</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>מחיקת קבצים</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>למחוק את כל הקבצים?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>ייתכן שהקובץ כבר לא קיים. למחוק את כל הקבצים?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>לא ניתן לנגן את הקובץ הזה.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>בחירת מפה</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>כדי ששינוי המפה ייכנס לתוקף, יש להפעיל מחדש את הנגן</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>אישור</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>אודות הנגן</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>נגן ZEMKO תוכנן עבור מצלמת הרכב שלך ומספק ניגון וניהול יעילים של סרטונים. הנגן מאפשר לנגן ולערוך סרטונים מוקלטים ומציג בזמן אמת את המיקום על המפה. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>כל הזכויות שמורות.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>האתר הרשמי:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>נתקלת בבעיה? כתבו לנו:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>הוספת קובצי וידאו לרשימת ההשמעה</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>שמירת תמונה של הפריים הנוכחי</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>החלפת פריסת הערוצים</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>פתיחת ההגדרות</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>פתיחת תפריט העזרה</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>מיקום הניגון</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>גררו כדי לנוע בתוך הסרטון</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>עוצמת קול</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>הצגת מחוון עוצמת הקול</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>זום</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>הצגת מחוון הזום</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>מהירות ניגון</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>בחירת מהירות הניגון</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>הסרטון הקודם</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>ניגון הסרטון הקודם ברשימת ההשמעה</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>הפריים הקודם</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>פריים אחד אחורה</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>ניגון/השהיה</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>התחלה או השהיה של הניגון</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>הפריים הבא</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>פריים אחד קדימה</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>הסרטון הבא</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>ניגון הסרטון הבא ברשימת ההשמעה</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>הצגת הסרטון במסך מלא או חזרה</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>הסרת כל הקבצים מרשימת ההשמעה</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>שמירת עותק של הסרטון שנבחר</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>מיון רשימת ההשמעה</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>בחירת סדר רשימת ההשמעה</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>רשימת השמעה</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>סרטונים מוקלטים; בחרו אחד כדי לנגן אותו</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>צילום מסך</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>צילום המסך נשמר</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>הצג עכשיו</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>הגדר</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>צילום המסך נכשל, ייתכן שהקובץ פגום</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>יש להגדיר תיקייה לשמירת צילומי מסך</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>מעתיק קבצים...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>מעתיק: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>לא ניתן היה להעתיק את הקבצים הבאים:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>אף תוכנה לא הצליחה לפתוח את הכתובת. העתיקו אותה לדפדפן:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>דילוג</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>מהירות וכוח G לאורך ההקלטה</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>ייצוא מסלול</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>בהקלטה זו אין מיקומי GPS, ולכן אין מסלול לייצוא.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>לא ניתן לשמור את המסלול: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>מסלול כ-%1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>ייצוא המסלול או קטע מההקלטה המתנגנת</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>לאף הקלטה בנסיעה זו אין מיקומי GPS, ולכן אין מסלול לייצוא.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>הנסיעה כולה כ-%1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>המסלול של הקלטה זו ושל ההקלטות שלפניה ואחריה שממשיכות אותה בתוך 10 שניות</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>רשימת השמעה</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>לא ניתן להשתמש ברשימת ההשמעה ב-%1: %2. קבצים שתוסיף עדיין יושמעו, והנגן ינסה שוב בכל הוספה.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>קובץ רשימת ההשמעה היה פגום. הוא נשמר בשם %1 ונוצרה רשימת השמעה חדשה וריקה.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>הקבצים לא נוספו לרשימת ההשמעה: %1. הם מושמעים כעת אך לא יישמרו.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>תוכנה אחרת משתמשת ברשימת ההשמעה. הקבצים מושמעים כעת ויתווספו ברגע שהיא תתפנה.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>תוכנה אחרת משתמשת בה</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>התיקייה לקריאה בלבד</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>הקובץ פגום</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>לא ניתן לפתוח את הקובץ</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>אירעה שגיאת מסד נתונים</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>קטע של ערוץ זה (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>קטע של כל הערוצים זה לצד זה (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>ניקוי נקודות ההתחלה והסיום</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>מתבצע ייצוא של קטע.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>חותך בפריימי מפתח ללא קידוד מחדש; המסלול נשמר לצידו כ-GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>מקודד מחדש את הקטע של כל ערוץ מתנגן לתמונה אחת.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>יש להגדיר תחילה נקודת התחלה (%1) או נקודת סיום (%2) בפס הגלילה.</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>ייצוא קטע</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>ההקלטה %1 כבר אינה קיימת, ולכן לא נוצר קטע.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>ייצוא קטעים דורש את התוכנית ffmpeg, שלא נמצאה. יש להתקין את ffmpeg ולנסות שוב.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>התיקייה %1 אינה קיימת.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>קטע אינו יכול להחליף את ההקלטה שממנה נחתך.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>לא ניתן לכתוב לתיקייה %1 (%2). יש לבחור תיקייה אחרת.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>הקטע מיוצא…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>אין מספיק מקום פנוי ב-%1 עבור הקטע.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>לא ניתן לייצא את הקטע: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>הקטע נשמר, אך המסלול שלו לא: %1</translation>
    </message>
</context>
</TS>
