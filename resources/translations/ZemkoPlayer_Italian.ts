<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>Sito web ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Guida e supporto</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Info sul lettore</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Video nella playlist. Il pulsante all&apos;estremità destra della riga lo rimuove.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, con eventi del sensore G</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Unità di velocità</translation>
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
        <translation>Mappa</translation>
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
        <translation>Modalità di riproduzione</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Canale singolo</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>Due canali</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Tre canali</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>Nome file crescente (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>Nome file decrescente (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>Data/ora crescente</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>Data/ora decrescente</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Riproduzione continua</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Soglia eventi</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Una lettura del sensore G superiore a questa forza segna un evento (da 1,0 a 4,0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>Riquadri della mappa non disponibili</translation>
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
        <translation>Miglia</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Med</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Ingrandisci/Riduci&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Velocità di riproduzione&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Video precedente&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Fotogramma precedente&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Riproduci/Pausa&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Fotogramma successivo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Video successivo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Schermo intero/Esci da schermo intero&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>Nessun dato GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Video (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Aggiungi dei file</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Il file selezionato è stato aggiunto</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Eliminare tutti i file?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Il file potrebbe non esistere più. Eliminare tutti i file?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Impossibile riprodurre questo file.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Seleziona mappa</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Riavvia il lettore per applicare il cambio di mappa</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Info sul lettore</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>Il lettore ZEMKO è progettato per la tua dashcam e offre una riproduzione e una gestione efficienti dei video. Consente di riprodurre e modificare i video registrati, mostrando in tempo reale la posizione sulla mappa. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Sito ufficiale:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Hai trovato un problema? Scrivici:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Aggiungi file video alla playlist</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Salva un&apos;istantanea del fotogramma corrente</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Cambia la disposizione dei canali</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Apri le opzioni</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Apri il menu di aiuto</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Posizione di riproduzione</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Trascina per spostarti nel video</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Mostra il cursore del volume</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Mostra il cursore dello zoom</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Scegli la velocità di riproduzione</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Video precedente</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Riproduci il video precedente della playlist</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Indietro di un fotogramma</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Avvia o metti in pausa la riproduzione</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Avanti di un fotogramma</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Video successivo</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Riproduci il video successivo della playlist</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Mostra il video a schermo intero o torna indietro</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Rimuovi tutti i file dalla playlist</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Salva una copia del video selezionato</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Ordina playlist</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Scegli l&apos;ordine della playlist</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Video registrati; scegline uno per riprodurlo</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>L'istantanea è stata salvata</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Mostra ora</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Istantanea non riuscita, il file potrebbe essere danneggiato</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Imposta la cartella in cui salvare le istantanee</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Copia dei file in corso...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Copia in corso: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>Impossibile copiare i seguenti file:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Nessun programma ha potuto aprire questo indirizzo. Copialo nel browser:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Velocità e forza G durante la registrazione</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Esporta percorso</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>Questa registrazione non ha posizioni GPS, quindi non c'è alcun percorso da esportare.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>Impossibile salvare il percorso: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Percorso come %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Esporta il percorso o una clip della registrazione in riproduzione</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>Nessuna registrazione di questo viaggio ha posizioni GPS, quindi non c'è alcun percorso da esportare.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Intero viaggio come %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>Il percorso di questa registrazione e di quelle prima e dopo che la seguono entro 10 s</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>Impossibile usare la playlist in %1: %2. I file aggiunti vengono comunque riprodotti e il lettore riprova a ogni aggiunta.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Il file della playlist era danneggiato. È stato conservato come %1 ed è stata creata una nuova playlist vuota.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>I file non sono stati aggiunti alla playlist: %1. Vengono riprodotti ora, ma non vengono salvati.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>La playlist è in uso da un altro programma. I file vengono riprodotti ora e aggiunti appena sarà libera.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>un altro programma la sta usando</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>il file è danneggiato</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>impossibile aprire il file</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>si è verificato un errore del database</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Clip di questo canale (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Clip di tutti i canali affiancati (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Cancella i punti di inizio e fine</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>È in corso l'esportazione di una clip.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Taglia sui fotogrammi chiave senza ricodificare; il percorso viene salvato accanto in GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Ricodifica il tratto di ogni canale in riproduzione in un'unica immagine.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Imposta prima un punto di inizio (%1) o di fine (%2) sulla barra.</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Esporta clip</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>La registrazione %1 non c'è più, quindi non è stata creata alcuna clip.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Per esportare le clip serve il programma ffmpeg, che non è stato trovato. Installa ffmpeg e riprova.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Una clip non può sostituire la registrazione da cui è tagliata.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>Impossibile scrivere nella cartella %1 (%2). Scegli un'altra cartella.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Esportazione della clip…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>Non c'è abbastanza spazio libero in %1 per la clip.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>Impossibile esportare la clip: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>La clip è stata salvata, ma il suo percorso no: %1</translation>
    </message>
</context>
</TS>
