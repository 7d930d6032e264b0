<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Hledat aktualizace</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>Web ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Nápověda a podpora</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>O přehrávači</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Video v playlistu. Tlačítko na pravém konci řádku ho odebere.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, s událostmi G-senzoru</translation>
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
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Jednotka rychlosti</translation>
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
        <translation>Režim přehrávání</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Jeden kanál</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>Dva kanály</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Tři kanály</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Řadit podle</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>Název souboru vzestupně (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>Název souboru sestupně (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>Datum/čas vzestupně</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>Datum/čas sestupně</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Zavřít toto okno</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Souvislé přehrávání</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Práh událostí</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Hodnota G-senzoru nad touto silou označí událost (1,0 až 4,0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>Dlaždice mapy nejsou k dispozici</translation>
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
        <translation>Míle</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Prům</translation>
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
        <translation>Přidat video</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Přepnout</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Hlasitost&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Přiblížit/Oddálit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Rychlost přehrávání&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Předchozí video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Předchozí snímek&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Přehrát/Pozastavit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Další snímek&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Další video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Celá obrazovka/Ukončit celou obrazovku&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>Žádná data GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Videa (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Přidejte soubory</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Vybraný soubor byl přidán</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Smazat soubory</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Chcete smazat všechny soubory?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Soubor již možná neexistuje. Chcete smazat všechny soubory?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Tento soubor nelze přehrát.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Vybrat mapu</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Aby se změna mapy projevila, restartujte přehrávač</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>O přehrávači</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>Přehrávač ZEMKO je určen pro vaši palubní kameru a nabízí efektivní přehrávání a správu videí. Umožňuje přehrávat a upravovat nahraná videa a zároveň zobrazuje aktuální polohu na mapě v reálném čase. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Oficiální web:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Našli jste problém? Napište nám:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Přidat video soubory do playlistu</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Uložit snímek aktuálního obrazu</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Přepnout rozložení kanálů</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Otevřít nastavení</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Otevřít nabídku nápovědy</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Pozice přehrávání</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Tažením se posunete ve videu</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Zobrazit posuvník hlasitosti</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Přiblížení</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Zobrazit posuvník přiblížení</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Rychlost přehrávání</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Zvolit rychlost přehrávání</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Předchozí video</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Přehrát předchozí video z playlistu</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Předchozí snímek</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>O snímek zpět</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Přehrát/Pozastavit</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Spustit nebo pozastavit přehrávání</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Další snímek</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>O snímek vpřed</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Další video</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Přehrát další video z playlistu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Zobrazit video na celou obrazovku nebo se vrátit</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Odebrat všechny soubory z playlistu</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Uložit kopii vybraného videa</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Seřadit playlist</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Zvolit pořadí playlistu</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Nahraná videa; vyberte jedno k přehrání</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>Snímek byl uložen</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Snímek se nepodařilo pořídit, soubor může být poškozený</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Nastavte složku pro ukládání snímků</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Kopírování souborů...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Kopíruje se: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>Následující soubory se nepodařilo zkopírovat:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Adresu se nepodařilo otevřít. Zkopírujte ji do prohlížeče:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Posun</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Rychlost a přetížení v průběhu záznamu</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Export trasy</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>Tento záznam nemá žádné polohy GPS, takže není co exportovat.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>Trasu nelze uložit: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Trasa jako %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Exportovat trasu nebo klip přehrávaného záznamu</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>Žádný záznam této jízdy nemá polohy GPS, proto není co exportovat.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Celá jízda jako %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>Trasa tohoto záznamu a záznamů před ním a po něm, které navazují do 10 s</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Seznam skladeb</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>Seznam v %1 nelze použít: %2. Přidané soubory se přesto přehrají a přehrávač to zkusí znovu při každém přidání.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Soubor seznamu byl poškozen. Byl uchován jako %1 a byl založen nový prázdný seznam.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>Soubory nebyly přidány do seznamu: %1. Nyní se přehrají, ale nebudou uloženy.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>Seznam používá jiný program. Soubory se nyní přehrají a přidají se, jakmile bude volný.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>používá jej jiný program</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>složka je jen pro čtení</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>soubor je poškozený</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>soubor nelze otevřít</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>došlo k chybě databáze</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Klip tohoto kanálu (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Klip všech kanálů vedle sebe (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Vymazat body začátku a konce</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>Probíhá export klipu.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Stříhá na klíčových snímcích bez překódování; trasa se uloží vedle jako GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Překóduje úsek všech přehrávaných kanálů do jednoho obrazu.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Nejprve nastavte na posuvníku bod začátku (%1) nebo konce (%2).</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Export klipu</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>Záznam %1 už neexistuje, klip proto nebyl vytvořen.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Export klipů vyžaduje program ffmpeg, který nebyl nalezen. Nainstalujte ffmpeg a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Klip nemůže nahradit záznam, ze kterého je vystřižen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>Do složky %1 nelze zapisovat (%2). Zvolte jinou složku.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Exportuje se klip…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>V %1 není dost volného místa pro klip.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>Klip se nepodařilo exportovat: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>Klip byl uložen, ale jeho trasa ne: %1</translation>
    </message>
</context>
</TS>
