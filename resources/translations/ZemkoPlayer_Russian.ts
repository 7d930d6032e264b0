<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>Сайт ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Справка и поддержка</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>О плеере</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Видео в плейлисте. Кнопка в правом конце строки удаляет его.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, есть события G-датчика</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Единицы скорости</translation>
    </message>
    <message>
        <source>KMH</source>
        <translation>км/ч</translation>
    </message>
    <message>
        <source>PMH</source>
        <translation>миль/ч</translation>
    </message>
    <message>
        <source>地图</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>Google Карты</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>Карты Baidu</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>Режим воспроизведения</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Один канал</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>Два канала</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Три канала</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Сортировка плейлиста</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>По имени файла (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>По имени файла (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>По дате, сначала старые</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>По дате, сначала новые</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Закрыть это окно</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Непрерывное воспроизведение</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Порог событий</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Показание G-датчика выше этой силы отмечает событие (от 1,0 до 4,0 g)</translation>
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
        <translation>Фрагменты карты недоступны</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>км/ч</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>миль/ч</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>км</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>мили</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Средн.</translation>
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
        <translation>Добавить</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Сменить</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Громкость&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Увеличить/уменьшить&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Скорость воспроизведения&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Предыдущее видео&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Предыдущий кадр&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Воспроизведение/пауза&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Следующий кадр&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Следующее видео&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Во весь экран/выйти из полноэкранного режима&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>Нет данных GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Видео (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Добавьте файлы</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Выбранный файл уже добавлен</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Удаление файлов</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Удалить все файлы?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Возможно, файл больше не существует. Удалить все файлы?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Не удалось воспроизвести этот файл.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Выбор карты</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Чтобы смена карты вступила в силу, перезапустите плеер</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>О плеере</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>Плеер ZEMKO создан для вашего видеорегистратора и обеспечивает эффективное воспроизведение видео и управление ими. Плеер позволяет воспроизводить и редактировать записанные видео, показывая текущее местоположение на карте. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Официальный сайт:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Нашли ошибку? Напишите нам:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Добавить видеофайлы в плейлист</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Сохранить снимок текущего кадра</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Сменить расположение каналов</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Открыть меню справки</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Позиция воспроизведения</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Перетащите, чтобы перейти к нужному месту видео</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Показать регулятор громкости</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Показать регулятор масштаба</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Выбрать скорость воспроизведения</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Предыдущее видео</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Воспроизвести предыдущее видео из плейлиста</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>На один кадр назад</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Начать или приостановить воспроизведение</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>На один кадр вперёд</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Следующее видео</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Воспроизвести следующее видео из плейлиста</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Показать видео во весь экран или вернуться</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Удалить все файлы из плейлиста</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Сохранить копию выбранного видео</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Сортировать плейлист</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Выбрать порядок сортировки плейлиста</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Записанные видео; выберите одно, чтобы воспроизвести его</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Снимок кадра</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>Снимок кадра сохранён</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Указать</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Не удалось сделать снимок, файл может быть повреждён</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Укажите папку для сохранения снимков</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Копирование файлов...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Копируется: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>Не удалось скопировать следующие файлы:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Не удалось открыть адрес. Скопируйте его в браузер:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Перемотка</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Скорость и перегрузка по ходу записи</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Экспорт маршрута</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>В этой записи нет координат GPS, поэтому экспортировать нечего.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>Не удалось сохранить маршрут: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Маршрут в %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Экспортировать маршрут или фрагмент воспроизводимой записи</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>Ни в одной записи этой поездки нет координат GPS, поэтому экспортировать нечего.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Вся поездка в %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>Маршрут этой записи и записей до и после неё, идущих подряд с разрывом не более 10 с</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Список воспроизведения</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>Не удаётся использовать список воспроизведения в %1: %2. Добавленные файлы всё равно воспроизводятся, а проигрыватель повторяет попытку при каждом добавлении.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Файл списка воспроизведения был повреждён. Он сохранён как %1, создан новый пустой список.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>Файлы не добавлены в список воспроизведения: %1. Они воспроизводятся сейчас, но не сохраняются.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>Список воспроизведения занят другой программой. Файлы воспроизводятся сейчас и будут добавлены, как только он освободится.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>его использует другая программа</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>папка доступна только для чтения</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>не удаётся открыть файл</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>произошла ошибка базы данных</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Фрагмент этого канала (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Фрагмент всех каналов рядом (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Сбросить точки начала и конца</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>Идёт экспорт фрагмента.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Режет по ключевым кадрам без перекодирования; маршрут сохраняется рядом в GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Перекодирует отрезок всех воспроизводимых каналов в одно изображение.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Сначала задайте на шкале точку начала (%1) или конца (%2).</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Экспорт фрагмента</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>Записи %1 больше нет, поэтому фрагмент не создан.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Для экспорта фрагментов нужна программа ffmpeg, но она не найдена. Установите ffmpeg и повторите попытку.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Фрагмент не может заменить запись, из которой он вырезан.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>Не удаётся записать в папку %1 (%2). Выберите другую папку.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Экспорт фрагмента…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>В %1 недостаточно свободного места для фрагмента.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>Не удалось экспортировать фрагмент: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>Фрагмент сохранён, но его маршрут — нет: %1</translation>
    </message>
</context>
</TS>
