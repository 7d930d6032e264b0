<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>موقع ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>المساعدة والدعم</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>اتصل بنا</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>حول المشغّل</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>فيديو في قائمة التشغيل. الزر في الطرف الأيمن من الصف يزيله.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1، يحتوي على أحداث مستشعر G</translation>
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
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>وحدة السرعة</translation>
    </message>
    <message>
        <source>KMH</source>
        <translation>كم/س</translation>
    </message>
    <message>
        <source>PMH</source>
        <translation>ميل/س</translation>
    </message>
    <message>
        <source>地图</source>
        <translation>الخريطة</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>خرائط Google</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>خرائط Baidu</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>وضع التشغيل</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>قناة واحدة</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>قناتان</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>ثلاث قنوات</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>ترتيب قائمة التشغيل</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>اسم الملف تصاعديًا (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>اسم الملف تنازليًا (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>التاريخ/الوقت تصاعديًا</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>التاريخ/الوقت تنازليًا</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>إغلاق هذه النافذة</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>تشغيل متواصل</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>حد الأحداث</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>قراءة مستشعر G التي تتجاوز هذه القوة تُعلَّم كحدث (من 1.0 إلى 4.0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>مربعات الخريطة غير متاحة</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>كم/س</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>ميل/س</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>كم</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>ميل</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>المتوسط</translation>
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
        <translation>إضافة فيديو</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>تبديل</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;مستوى الصوت&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;تكبير/تصغير&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;سرعة التشغيل&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;الفيديو السابق&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;الإطار السابق&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;تشغيل/إيقاف مؤقت&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;الإطار التالي&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;الفيديو التالي&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;ملء الشاشة/الخروج من ملء الشاشة&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>لا توجد بيانات GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>مقاطع الفيديو (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>يُرجى إضافة ملفات</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>الملف المحدد مضاف بالفعل</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>حذف الملفات</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>هل تريد حذف جميع الملفات؟</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>ربما لم يعد الملف موجودًا. هل تريد حذف جميع الملفات؟</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>تعذّر تشغيل هذا الملف.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>اختيار الخريطة</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>لتطبيق تغيير الخريطة، يُرجى إعادة تشغيل المشغّل</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>حول المشغّل</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>صُمّم مشغّل ZEMKO لكاميرا سيارتك، ويوفّر تشغيلًا وإدارةً فعّالين لمقاطع الفيديو. يتيح هذا المشغّل تشغيل مقاطع الفيديو المسجّلة وتحريرها، مع عرض معلومات الموقع على الخريطة في الوقت الفعلي. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>الموقع الرسمي:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>هل واجهت مشكلة؟ راسلنا على:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>إضافة ملفات فيديو إلى قائمة التشغيل</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>حفظ صورة للإطار الحالي</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>تبديل تخطيط القنوات</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>فتح قائمة المساعدة</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>موضع التشغيل</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>اسحب للتنقل داخل الفيديو</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>إظهار شريط مستوى الصوت</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>إظهار شريط التكبير</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>اختيار سرعة التشغيل</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>الفيديو السابق</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>تشغيل الفيديو السابق في قائمة التشغيل</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>الإطار السابق</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>الرجوع إطارًا واحدًا</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>بدء التشغيل أو إيقافه مؤقتًا</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>الإطار التالي</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>التقدّم إطارًا واحدًا</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>الفيديو التالي</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>تشغيل الفيديو التالي في قائمة التشغيل</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>عرض الفيديو بملء الشاشة أو العودة</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>إزالة جميع الملفات من قائمة التشغيل</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>حفظ نسخة من الفيديو المحدد</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>ترتيب قائمة التشغيل</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>اختيار ترتيب قائمة التشغيل</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>مقاطع الفيديو المسجّلة؛ اختر أحدها لتشغيله</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>تم حفظ ملف لقطة الشاشة</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>عرض الآن</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>تعذّر التقاط الصورة، قد يكون الملف تالفًا</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>يُرجى تعيين مجلد حفظ لقطات الشاشة</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>جارٍ نسخ الملفات...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>جارٍ نسخ: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>تعذّر نسخ الملفات التالية:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>لم يتمكن أي برنامج من فتح هذا العنوان. انسخه إلى متصفحك:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>انتقال</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>السرعة وقوة التسارع على مدار التسجيل</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>تصدير المسار</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>لا يحتوي هذا التسجيل على مواقع GPS، لذا لا يوجد مسار لتصديره.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>تعذّر حفظ المسار: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>المسار بصيغة %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>تصدير مسار التسجيل قيد التشغيل أو مقطع منه</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>لا يحتوي أي تسجيل في هذه الرحلة على مواقع GPS، لذا لا يوجد مسار لتصديره.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>الرحلة كاملة بصيغة %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>مسار هذا التسجيل والتسجيلات التي قبله وبعده المتصلة به خلال 10 ثوانٍ</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>تعذّر استخدام قائمة التشغيل في %1: %2. تُشغَّل الملفات التي تضيفها رغم ذلك، ويعيد المشغّل المحاولة عند كل إضافة.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>كان ملف قائمة التشغيل تالفًا. حُفظ باسم %1 وأُنشئت قائمة تشغيل جديدة فارغة.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>لم تُضَف الملفات إلى قائمة التشغيل: %1. تُشغَّل الآن لكنها لن تُحفظ.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>قائمة التشغيل قيد الاستخدام من برنامج آخر. تُشغَّل الملفات الآن وستُضاف فور تحرّرها.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>يستخدمها برنامج آخر</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>المجلد للقراءة فقط</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>الملف تالف</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>تعذّر فتح الملف</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>حدث خطأ في قاعدة البيانات</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>مقطع من هذه القناة (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>مقطع من كل القنوات جنبًا إلى جنب (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>مسح نقطتي البداية والنهاية</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>يجري تصدير مقطع.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>يقصّ عند الإطارات المفتاحية دون إعادة ترميز؛ ويُحفظ مساره بجانبه بصيغة GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>يعيد ترميز الجزء من كل قناة قيد التشغيل في صورة واحدة.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>عيّن أولًا نقطة بداية (%1) أو نقطة نهاية (%2) على شريط التمرير.</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>تصدير مقطع</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>التسجيل %1 لم يعد موجودًا، لذا لم يُنشأ أي مقطع.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>يتطلب تصدير المقاطع برنامج ffmpeg، ولم يُعثر عليه. ثبّت ffmpeg وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>المجلد %1 غير موجود.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>لا يمكن للمقطع أن يحل محل التسجيل الذي قُصّ منه.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>تعذّرت الكتابة في المجلد %1 (%2). اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>جارٍ تصدير المقطع…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>لا توجد مساحة كافية في %1 للمقطع.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>تعذّر تصدير المقطع: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>حُفظ المقطع، لكن تعذّر حفظ مساره: %1</translation>
    </message>
</context>
</TS>
