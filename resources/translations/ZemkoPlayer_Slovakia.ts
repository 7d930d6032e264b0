<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Hľadať aktualizácie</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>Web ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Pomoc a podpora</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>O prehrávači</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Video v playliste. Tlačidlo na pravom konci riadka ho odstráni.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, s udalosťami G-senzora</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Uložiť obrázok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Jednotka rýchlosti</translation>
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
        <translation>Režim prehrávania</translation>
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
        <translation>Tri kanály</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Zoradiť podľa</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>Názov súboru vzostupne (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>Názov súboru zostupne (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>Dátum/čas vzostupne</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>Dátum/čas zostupne</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Zavrieť toto okno</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Súvislé prehrávanie</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Vypnuté</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Prah udalostí</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Hodnota G-senzora nad touto silou označí udalosť (1,0 až 4,0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>Dlaždice mapy nie sú k dispozícii</translation>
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
        <translation>Priem</translation>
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
        <translation>Pridať video</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Prepnúť</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Hlasitosť&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Priblížiť/Oddialiť&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Rýchlosť prehrávania&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Predchádzajúce video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Predchádzajúca snímka&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Prehrať/Pozastaviť&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Nasledujúca snímka&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Nasledujúce video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Celá obrazovka/Ukončiť celú obrazovku&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>Žiadne údaje GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Videá (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Pridajte súbory</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Vybraný súbor bol pridaný</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Vymazať súbory</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Chcete vymazať všetky súbory?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Súbor už možno neexistuje. Chcete vymazať všetky súbory?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Tento súbor sa nepodarilo prehrať.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Vybrať mapu</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Aby sa zmena mapy prejavila, reštartujte prehrávač</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>O prehrávači</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>Prehrávač ZEMKO je určený pre vašu palubnú kameru a ponúka efektívne prehrávanie a správu videí. Umožňuje prehrávať a upravovať nahraté videá a zároveň zobrazuje aktuálnu polohu na mape v reálnom čase. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Všetky práva vyhradené.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Oficiálna stránka:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Našli ste problém? Napíšte nám:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Pridať video súbory do playlistu</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Uložiť snímku aktuálneho obrazu</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Prepnúť rozloženie kanálov</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Otvoriť nastavenia</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Otvoriť ponuku pomoci</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Pozícia prehrávania</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Ťahaním sa posuniete vo videu</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Zobraziť posúvač hlasitosti</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Priblíženie</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Zobraziť posúvač priblíženia</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Rýchlosť prehrávania</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Zvoliť rýchlosť prehrávania</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Predchádzajúce video</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Prehrať predchádzajúce video z playlistu</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Predchádzajúca snímka</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>O snímku späť</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Prehrať/Pozastaviť</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Spustiť alebo pozastaviť prehrávanie</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nasledujúca snímka</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>O snímku dopredu</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Nasledujúce video</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Prehrať nasledujúce video z playlistu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Zobraziť video na celú obrazovku alebo sa vrátiť</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Odstrániť všetky súbory z playlistu</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Uložiť kópiu vybraného videa</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Zoradiť playlist</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Zvoliť poradie playlistu</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Nahraté videá; vyberte jedno na prehranie</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>Snímka bola uložená</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Snímku sa nepodarilo uložiť, súbor môže byť poškodený</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Nastavte priečinok na ukladanie snímok</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Kopírujú sa súbory...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Kopíruje sa: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>Nasledujúce súbory sa nepodarilo skopírovať:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Adresu sa nepodarilo otvoriť. Skopírujte ju do prehliadača:</translation>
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
        <translation>Rýchlosť a preťaženie počas záznamu</translation>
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
        <translation>Tento záznam nemá žiadne polohy GPS, preto nie je čo exportovať.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>Trasu sa nepodarilo uložiť: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Trasa ako %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Exportovať trasu alebo klip prehrávaného záznamu</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>Žiadny záznam tejto jazdy nemá polohy GPS, preto nie je čo exportovať.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Celá jazda ako %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>Trasa tohto záznamu a záznamov pred ním a po ňom, ktoré nadväzujú do 10 s</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Zoznam skladieb</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>Zoznam v %1 nemožno použiť: %2. Pridané súbory sa aj tak prehrajú a prehrávač to skúsi znova pri každom pridaní.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Súbor zoznamu bol poškodený. Bol uchovaný ako %1 a bol založený nový prázdny zoznam.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>Súbory neboli pridané do zoznamu: %1. Teraz sa prehrajú, ale nebudú uložené.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>Zoznam používa iný program. Súbory sa teraz prehrajú a pridajú sa, hneď ako bude voľný.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>používa ho iný program</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>priečinok je len na čítanie</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>súbor je poškodený</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>súbor nemožno otvoriť</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>nastala chyba databázy</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Klip tohto kanála (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Klip všetkých kanálov vedľa seba (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Vymazať body začiatku a konca</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>Prebieha export klipu.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Strihá na kľúčových snímkach bez prekódovania; trasa sa uloží vedľa ako GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Prekóduje úsek všetkých prehrávaných kanálov do jedného obrazu.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Najprv nastavte na posúvači bod začiatku (%1) alebo konca (%2).</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Export klipu</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>Záznam %1 už neexistuje, preto klip nebol vytvorený.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Export klipov vyžaduje program ffmpeg, ktorý sa nenašiel. Nainštalujte ffmpeg a skúste to znova.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Priečinok %1 neexistuje.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Klip nemôže nahradiť záznam, z ktorého je vystrihnutý.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>Do priečinka %1 nemožno zapisovať (%2). Vyberte iný priečinok.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Exportuje sa klip…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>V %1 nie je dosť voľného miesta pre klip.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>Klip sa nepodarilo exportovať: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>Klip bol uložený, ale jeho trasa nie: %1</translation>
    </message>
</context>
</TS>
