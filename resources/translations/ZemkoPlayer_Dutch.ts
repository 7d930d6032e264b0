<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>ZEMKO-website</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Hulp &amp; ondersteuning</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Over de speler</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Video in de afspeellijst. De knop aan het rechteruiteinde van de rij verwijdert de video.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, met G-sensorgebeurtenissen</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Snelheidseenheid</translation>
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
        <translation>Kaart</translation>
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
        <translation>Afspeelmodus</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Eén kanaal</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>Twee kanalen</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Drie kanalen</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>Bestandsnaam oplopend (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>Bestandsnaam aflopend (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>Datum/tijd oplopend</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>Datum/tijd aflopend</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dit venster sluiten</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Doorlopend afspelen</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Gebeurtenisdrempel</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Een G-sensormeting boven deze kracht markeert een gebeurtenis (1,0 tot 4,0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>Kaarttegels zijn niet beschikbaar</translation>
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
        <translation>Mijl</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Gem</translation>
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
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;In-/uitzoomen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Afspeelsnelheid&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Vorige video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Vorig beeld&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Afspelen/Pauzeren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Volgend beeld&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Volgende video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Volledig scherm/Volledig scherm sluiten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>Geen GPS-gegevens</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Video&apos;s (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Voeg bestanden toe</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Het geselecteerde bestand is toegevoegd</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Bestanden verwijderen</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Wil je alle bestanden verwijderen?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Het bestand bestaat mogelijk niet meer. Wil je alle bestanden verwijderen?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Dit bestand kan niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Kaart kiezen</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Start de speler opnieuw om de kaartwijziging toe te passen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Over de speler</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>De ZEMKO-speler is ontworpen voor je dashcam en biedt efficiënte weergave en beheer van video&apos;s. Met deze speler kun je opgenomen video&apos;s afspelen en bewerken, terwijl de actuele locatie in realtime op de kaart wordt weergegeven. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Officiële website:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Een probleem gevonden? Mail ons:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Videobestanden aan de afspeellijst toevoegen</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Momentopname van het huidige beeld opslaan</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Kanaalindeling wisselen</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Opties openen</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Helpmenu openen</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Afspeelpositie</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Sleep om door de video te bewegen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Volumeschuifregelaar tonen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Zoomschuifregelaar tonen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Afspeelsnelheid kiezen</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Vorige video</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Vorige video in de afspeellijst afspelen</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorig beeld</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Eén beeld terug</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Afspelen/Pauzeren</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Afspelen starten of pauzeren</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Volgend beeld</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Eén beeld vooruit</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Volgende video</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Volgende video in de afspeellijst afspelen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Video op volledig scherm tonen of terugkeren</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Alle bestanden uit de afspeellijst verwijderen</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Kopie van de geselecteerde video opslaan</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Afspeellijst sorteren</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Volgorde van de afspeellijst kiezen</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Opgenomen video&apos;s; kies er een om af te spelen</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>De momentopname is opgeslagen</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Nu bekijken</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Momentopname mislukt, het bestand is mogelijk beschadigd</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Stel de map in waarin momentopnamen worden opgeslagen</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Bestanden kopiëren...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Kopiëren: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>De volgende bestanden konden niet worden gekopieerd:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Geen programma kon dit adres openen. Kopieer het naar je browser:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Spoelen</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Snelheid en G-kracht tijdens de opname</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Route exporteren</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>Deze opname heeft geen GPS-posities, dus er is geen route om te exporteren.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>De route kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Route als %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>De route of een clip van de spelende opname exporteren</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>Geen enkele opname van deze rit heeft GPS-posities, dus er is geen route om te exporteren.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Hele rit als %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>De route van deze opname en van de opnamen ervoor en erna die binnen 10 s aansluiten</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>De afspeellijst in %1 kan niet worden gebruikt: %2. Toegevoegde bestanden worden wel afgespeeld; de speler probeert het opnieuw bij elke toevoeging.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Het afspeellijstbestand was beschadigd. Het is bewaard als %1 en er is een nieuwe, lege afspeellijst gestart.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>De bestanden zijn niet aan de afspeellijst toegevoegd: %1. Ze worden nu afgespeeld, maar niet bewaard.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>De afspeellijst is in gebruik door een ander programma. De bestanden worden nu afgespeeld en toegevoegd zodra deze vrij is.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>een ander programma gebruikt het</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>de map is alleen-lezen</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>het bestand is beschadigd</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>het bestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>er is een databasefout opgetreden</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Clip van dit kanaal (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Clip van alle kanalen naast elkaar (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Begin- en eindpunt wissen</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>Er wordt een clip geëxporteerd.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Knipt op keyframes zonder opnieuw te coderen; de route wordt ernaast als GPX opgeslagen.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Codeert het fragment van elk spelend kanaal opnieuw in één beeld.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Zet eerst een beginpunt (%1) of eindpunt (%2) op de schuifbalk.</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Clip exporteren</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>De opname %1 is er niet meer, dus er is geen clip gemaakt.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Voor het exporteren van clips is het programma ffmpeg nodig, maar dat is niet gevonden. Installeer ffmpeg en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Een clip kan de opname waaruit hij geknipt is niet vervangen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>Er kan niet naar de map %1 worden geschreven (%2). Kies een andere map.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Clip wordt geëxporteerd…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>Er is niet genoeg vrije ruimte in %1 voor de clip.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>De clip kon niet worden geëxporteerd: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>De clip is opgeslagen, maar de route niet: %1</translation>
    </message>
</context>
</TS>
