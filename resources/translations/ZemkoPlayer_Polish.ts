<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>Strona ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>O odtwarzaczu</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Wideo na liście odtwarzania. Przycisk na prawym końcu wiersza usuwa je z listy.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, ze zdarzeniami czujnika G</translation>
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
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Jednostka prędkości</translation>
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
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>Google Maps</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>Baidu Maps</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>Tryb odtwarzania</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Jeden kanał</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>Dwa kanały</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Trzy kanały</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Sortuj według</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>Nazwa pliku rosnąco (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>Nazwa pliku malejąco (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>Data/godzina rosnąco</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>Data/godzina malejąco</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Zamknij to okno</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Odtwarzanie ciągłe</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Próg zdarzeń</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Odczyt czujnika G powyżej tej siły oznacza zdarzenie (od 1,0 do 4,0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>Kafelki mapy są niedostępne</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mile</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Śr</translation>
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
        <translation>Dodaj wideo</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Zrzut klatki</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Przełącz</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Głośność&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Powiększ/Pomniejsz&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Prędkość odtwarzania&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Poprzednie wideo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Poprzednia klatka&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Odtwórz/Pauza&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Następna klatka&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Następne wideo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Pełny ekran/Zamknij pełny ekran&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>Brak danych GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Pliki wideo (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Wybrany plik został dodany</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Usuń pliki</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Czy chcesz usunąć wszystkie pliki?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Plik może już nie istnieć. Czy chcesz usunąć wszystkie pliki?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Nie można odtworzyć tego pliku.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Wybierz mapę</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Aby zmiana mapy zaczęła działać, uruchom ponownie odtwarzacz</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>O odtwarzaczu</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>Odtwarzacz ZEMKO został zaprojektowany dla Twojego wideorejestratora i zapewnia sprawne odtwarzanie oraz zarządzanie nagraniami. Pozwala odtwarzać i edytować nagrane filmy, a jednocześnie pokazuje na mapie bieżącą lokalizację w czasie rzeczywistym. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Oficjalna strona:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Masz problem? Napisz do nas:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Dodaj pliki wideo do listy odtwarzania</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Zapisz zrzut bieżącej klatki</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Przełącz układ kanałów</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Otwórz menu pomocy</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Przeciągnij, aby przewinąć wideo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Pokaż suwak głośności</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Pokaż suwak powiększenia</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Wybierz prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Poprzednie wideo</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Odtwórz poprzednie wideo z listy odtwarzania</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Cofnij o jedną klatkę</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Pauza</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Rozpocznij lub wstrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Przejdź o jedną klatkę do przodu</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Następne wideo</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Odtwórz następne wideo z listy odtwarzania</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Pokaż wideo na pełnym ekranie lub wróć</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Usuń wszystkie pliki z listy odtwarzania</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Zapisz kopię wybranego wideo</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Sortuj listę odtwarzania</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Wybierz kolejność listy odtwarzania</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Nagrane wideo; wybierz jedno, aby je odtworzyć</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Zrzut klatki</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>Zrzut klatki został zapisany</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Pokaż teraz</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Nie udało się zrobić zrzutu, plik może być uszkodzony</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Ustaw folder zapisu zrzutów klatek</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Kopiowanie plików...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Kopiowanie: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>Nie udało się skopiować następujących plików:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Żaden program nie otworzył tego adresu. Skopiuj go do przeglądarki:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Przewijanie</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Prędkość i przeciążenie w trakcie nagrania</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Eksport trasy</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>To nagranie nie ma pozycji GPS, więc nie ma trasy do wyeksportowania.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>Nie udało się zapisać trasy: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Trasa jako %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Eksportuj trasę lub klip odtwarzanego nagrania</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>Żadne nagranie tej jazdy nie ma pozycji GPS, więc nie ma trasy do wyeksportowania.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Cała jazda jako %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>Trasa tego nagrania oraz nagrań przed nim i po nim, które następują w ciągu 10 s</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>Nie można użyć listy odtwarzania w %1: %2. Dodane pliki i tak zostaną odtworzone, a odtwarzacz spróbuje ponownie przy każdym dodaniu.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Plik listy odtwarzania był uszkodzony. Zachowano go jako %1 i utworzono nową, pustą listę.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>Nie dodano plików do listy odtwarzania: %1. Są teraz odtwarzane, ale nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>Lista odtwarzania jest używana przez inny program. Pliki są teraz odtwarzane i zostaną dodane, gdy tylko będzie wolna.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>używa jej inny program</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>folder jest tylko do odczytu</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>plik jest uszkodzony</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>wystąpił błąd bazy danych</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Klip tego kanału (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Klip wszystkich kanałów obok siebie (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Wyczyść punkty początku i końca</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>Trwa eksport klipu.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Tnie na klatkach kluczowych bez ponownego kodowania; trasa zostaje zapisana obok jako GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Ponownie koduje fragment każdego odtwarzanego kanału w jeden obraz.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Najpierw ustaw na suwaku punkt początku (%1) lub końca (%2).</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Eksport klipu</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>Nagrania %1 już nie ma, więc klip nie powstał.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Eksport klipów wymaga programu ffmpeg, którego nie znaleziono. Zainstaluj ffmpeg i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Klip nie może zastąpić nagrania, z którego jest wycięty.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>Nie można zapisać w folderze %1 (%2). Wybierz inny folder.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Eksportowanie klipu…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>W %1 brak wystarczającej ilości wolnego miejsca na klip.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>Nie udało się wyeksportować klipu: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>Klip zapisano, ale jego trasy nie: %1</translation>
    </message>
</context>
</TS>
