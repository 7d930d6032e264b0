<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>ZEMKO-Website</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Hilfe &amp; Support</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Über den Player</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Video in der Wiedergabeliste. Die Schaltfläche am rechten Ende der Zeile entfernt es.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, mit G-Sensor-Ereignissen</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Einheit</translation>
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
        <translation>Karte</translation>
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
        <translation>Wiedergabemodus</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Ein Kanal</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>Zwei Kanäle</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Drei Kanäle</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>Dateiname aufsteigend (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>Dateiname absteigend (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>Datum/Zeit aufsteigend</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>Datum/Zeit absteigend</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Fortlaufende Wiedergabe</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Ereignisschwelle</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Ein G-Sensor-Wert über dieser Kraft markiert ein Ereignis (1,0 bis 4,0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>Kartenkacheln sind nicht verfügbar</translation>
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
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Ø</translation>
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
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Lautstärke&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Vergrößern/Verkleinern&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Wiedergabegeschwindigkeit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Vorheriges Video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Vorheriges Bild&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Abspielen/Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Nächstes Bild&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Nächstes Video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Vollbild/Vollbild beenden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>Keine GPS-Daten</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Videos (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Bitte Dateien hinzufügen</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Die ausgewählte Datei wurde hinzugefügt</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Dateien löschen</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Möchten Sie alle Dateien löschen?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Die Datei existiert möglicherweise nicht mehr. Möchten Sie alle Dateien löschen?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Diese Datei konnte nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Karte wählen</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Bitte starten Sie den Player neu, damit die Kartenänderung wirksam wird</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Über den Player</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>Der ZEMKO Player wurde für Ihre Dashcam entwickelt und bietet eine effiziente Wiedergabe und Verwaltung Ihrer Videos. Mit diesem Player können Sie aufgezeichnete Videos abspielen und bearbeiten, während der aktuelle Standort in Echtzeit auf der Karte angezeigt wird. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Offizielle Website:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Ein Problem gefunden? Schreiben Sie uns:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Videodateien zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Schnappschuss des aktuellen Bildes speichern</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Kanalanordnung wechseln</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Optionen öffnen</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Hilfemenü öffnen</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Ziehen, um im Video zu springen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Lautstärkeregler anzeigen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Zoomregler anzeigen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Wiedergabegeschwindigkeit wählen</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Vorheriges Video</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Vorheriges Video der Wiedergabeliste abspielen</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Ein Bild zurück</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Abspielen/Pause</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Wiedergabe starten oder pausieren</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Ein Bild vor</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Nächstes Video</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Nächstes Video der Wiedergabeliste abspielen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Video im Vollbild zeigen oder zurückkehren</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Alle Dateien aus der Wiedergabeliste entfernen</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Kopie des ausgewählten Videos speichern</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Wiedergabeliste sortieren</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Reihenfolge der Wiedergabeliste wählen</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Aufgezeichnete Videos; eines auswählen, um es abzuspielen</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>Der Schnappschuss wurde gespeichert</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Jetzt ansehen</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Schnappschuss fehlgeschlagen, die Datei ist möglicherweise beschädigt</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Bitte legen Sie den Speicherordner für Schnappschüsse fest</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Dateien werden kopiert...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Kopiere: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>Folgende Dateien konnten nicht kopiert werden:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Kein Programm konnte diese Adresse öffnen. Kopieren Sie sie in Ihren Browser:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Springen</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Geschwindigkeit und G-Kraft im Verlauf der Aufnahme</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Strecke exportieren</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>Diese Aufnahme enthält keine GPS-Positionen, daher gibt es keine Strecke zum Exportieren.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>Die Strecke konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Strecke als %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Strecke oder Clip der laufenden Aufnahme exportieren</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>Keine Aufnahme dieser Fahrt enthält GPS-Positionen, daher gibt es keine Strecke zum Exportieren.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Ganze Fahrt als %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>Die Strecke dieser Aufnahme und der Aufnahmen davor und danach, die innerhalb von 10 s anschließen</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>Die Wiedergabeliste in %1 kann nicht verwendet werden: %2. Hinzugefügte Dateien werden trotzdem abgespielt; der Player versucht es bei jedem Hinzufügen erneut.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Die Datei der Wiedergabeliste war beschädigt. Sie wurde als %1 aufbewahrt und eine neue, leere Wiedergabeliste angelegt.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>Die Dateien wurden nicht zur Wiedergabeliste hinzugefügt: %1. Sie werden jetzt abgespielt, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>Die Wiedergabeliste wird von einem anderen Programm verwendet. Die Dateien werden jetzt abgespielt und hinzugefügt, sobald sie frei ist.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>ein anderes Programm verwendet sie</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>ein Datenbankfehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Clip dieses Kanals (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Clip aller Kanäle nebeneinander (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Start- und Endpunkt löschen</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>Ein Clip wird gerade exportiert.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Schneidet an Keyframes ohne Neukodierung; die Strecke wird daneben als GPX gespeichert.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Kodiert den Abschnitt aller laufenden Kanäle neu in ein gemeinsames Bild.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Setzen Sie zuerst einen Startpunkt (%1) oder Endpunkt (%2) auf dem Schieberegler.</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Clip exportieren</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>Die Aufnahme %1 ist nicht mehr vorhanden, daher wurde kein Clip erstellt.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Zum Exportieren von Clips wird das Programm ffmpeg benötigt, das nicht gefunden wurde. Installieren Sie ffmpeg und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Ein Clip kann nicht die Aufnahme ersetzen, aus der er geschnitten wird.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden (%2). Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Clip wird exportiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>In %1 ist nicht genug freier Speicher für den Clip.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>Der Clip konnte nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>Der Clip wurde gespeichert, seine Strecke jedoch nicht: %1</translation>
    </message>
</context>
</TS>
