<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>Сайт ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Довідка та підтримка</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Зв’язатися з нами</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Про плеєр</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Відео у плейлисті. Кнопка в правому кінці рядка видаляє його.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, є події G-датчика</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Одиниці швидкості</translation>
    </message>
    <message>
        <source>KMH</source>
        <translation>км/год</translation>
    </message>
    <message>
        <source>PMH</source>
        <translation>миль/год</translation>
    </message>
    <message>
        <source>地图</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>Google Карти</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>Карти Baidu</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>Режим відтворення</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Один канал</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>Два канали</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Три канали</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Сортування плейлиста</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>За назвою файлу (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>За назвою файлу (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>За датою, спершу старі</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>За датою, спершу нові</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Закрити це вікно</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Безперервне відтворення</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Поріг подій</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Показ G-датчика понад цю силу позначає подію (від 1,0 до 4,0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>Фрагменти карти недоступні</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>км/год</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>миль/год</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>км</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>милі</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Сер.</translation>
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
        <translation>Додати</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Знімок</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Гучність&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Збільшити/зменшити&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Швидкість відтворення&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Попереднє відео&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Попередній кадр&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Відтворення/пауза&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Наступний кадр&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Наступне відео&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;На весь екран/вийти з повноекранного режиму&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>Немає даних GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Відео (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Додайте файли</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Вибраний файл уже додано</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Видалення файлів</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Видалити всі файли?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Можливо, файл більше не існує. Видалити всі файли?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Не вдалося відтворити цей файл.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Вибір карти</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Щоб зміна карти набула чинності, перезапустіть плеєр</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Про плеєр</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>Плеєр ZEMKO створено для вашого відеореєстратора: він забезпечує ефективне відтворення відео та керування ними. Плеєр дає змогу відтворювати й редагувати записані відео, показуючи поточне місцезнаходження на карті. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Усі права захищено.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Офіційний сайт:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Знайшли проблему? Напишіть нам:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Додати відеофайли до плейлиста</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Зберегти знімок поточного кадру</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Змінити розташування каналів</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Відкрити параметри</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Відкрити меню довідки</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Позиція відтворення</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Перетягніть, щоб перейти до потрібного місця відео</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Показати регулятор гучності</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Показати регулятор масштабу</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Вибрати швидкість відтворення</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Попереднє відео</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Відтворити попереднє відео з плейлиста</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Попередній кадр</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>На один кадр назад</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Відтворення/пауза</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Почати або призупинити відтворення</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Наступний кадр</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>На один кадр уперед</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Наступне відео</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Відтворити наступне відео з плейлиста</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Показати відео на весь екран або повернутися</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Видалити всі файли з плейлиста</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Зберегти копію вибраного відео</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Сортувати плейлист</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Вибрати порядок сортування плейлиста</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Записані відео; виберіть одне, щоб відтворити його</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Знімок кадру</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>Знімок кадру збережено</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Вказати</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Не вдалося зробити знімок, файл може бути пошкоджено</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Вкажіть теку для збереження знімків</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Копіювання файлів...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Копіюється: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>Не вдалося скопіювати такі файли:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Не вдалося відкрити адресу. Скопіюйте її в браузер:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Перемотування</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Швидкість і перевантаження впродовж запису</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Експорт маршруту</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>У цьому записі немає координат GPS, тому експортувати нічого.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>Не вдалося зберегти маршрут: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Маршрут у %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Експортувати маршрут або фрагмент запису, що відтворюється</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>У жодному записі цієї поїздки немає координат GPS, тому експортувати нічого.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Уся поїздка у %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>Маршрут цього запису та записів до й після нього, що йдуть поспіль із розривом до 10 с</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Список відтворення</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>Не вдається використати список відтворення в %1: %2. Додані файли все одно відтворюються, а програвач повторює спробу під час кожного додавання.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Файл списку відтворення було пошкоджено. Його збережено як %1 і створено новий порожній список.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>Файли не додано до списку відтворення: %1. Вони відтворюються зараз, але не зберігаються.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>Список відтворення використовує інша програма. Файли відтворюються зараз і будуть додані, щойно він звільниться.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>його використовує інша програма</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>папка доступна лише для читання</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>диск заповнено</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>файл пошкоджено</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>не вдається відкрити файл</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>сталася помилка бази даних</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Фрагмент цього каналу (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Фрагмент усіх каналів поруч (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Скинути точки початку й кінця</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>Триває експорт фрагмента.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Ріже по ключових кадрах без перекодування; маршрут зберігається поруч у GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Перекодовує відрізок усіх каналів, що відтворюються, в одне зображення.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Спочатку задайте на шкалі точку початку (%1) або кінця (%2).</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Експорт фрагмента</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>Запису %1 більше немає, тому фрагмент не створено.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Для експорту фрагментів потрібна програма ffmpeg, але її не знайдено. Установіть ffmpeg і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Теки %1 не існує.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Фрагмент не може замінити запис, з якого його вирізано.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>Не вдається записати в теку %1 (%2). Виберіть іншу теку.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Експорт фрагмента…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>У %1 недостатньо вільного місця для фрагмента.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>Не вдалося експортувати фрагмент: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>Фрагмент збережено, але його маршрут — ні: %1</translation>
    </message>
</context>
</TS>
