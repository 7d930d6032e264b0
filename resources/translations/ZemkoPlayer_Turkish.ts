<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>ZEMKO web sitesi</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Yardım ve destek</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Bize ulaşın</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Oynatıcı hakkında</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Oynatma listesindeki video. Satırın sağ ucundaki düğme videoyu kaldırır.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, G sensörü olayları var</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Görüntüyü kaydet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Hız birimi</translation>
    </message>
    <message>
        <source>KMH</source>
        <translation>km/sa</translation>
    </message>
    <message>
        <source>PMH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>地图</source>
        <translation>Harita</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>Google Haritalar</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>Baidu Haritalar</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>Oynatma modu</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Tek kanal</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>İki kanal</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Üç kanal</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Sıralama ölçütü</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>Dosya adı artan (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>Dosya adı azalan (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>Tarih/saat artan</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>Tarih/saat azalan</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Bu pencereyi kapat</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Kesintisiz oynatma</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Olay eşiği</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Bu kuvvetin üzerindeki bir G sensörü ölçümü bir olayı işaretler (1,0 ile 4,0 g arası)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>Harita karoları kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>km/sa</translation>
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
        <translation>Mil</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Ort</translation>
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
        <translation>Video ekle</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Ses düzeyi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Yakınlaştır/Uzaklaştır&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Oynatma hızı&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Önceki video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Önceki kare&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Oynat/Duraklat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Sonraki kare&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Sonraki video&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Tam ekran/Tam ekrandan çık&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>GPS verisi yok</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Videolar (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Lütfen dosya ekleyin</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Seçilen dosya eklendi</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Dosyaları sil</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Tüm dosyaları silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Dosya artık mevcut olmayabilir. Tüm dosyaları silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Bu dosya oynatılamadı.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Harita seç</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Harita değişikliğinin geçerli olması için lütfen oynatıcıyı yeniden başlatın</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Oynatıcı hakkında</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>ZEMKO oynatıcı, araç kameranız için tasarlanmıştır ve videolarınızı verimli biçimde oynatmanızı ve yönetmenizi sağlar. Bu oynatıcıyla kaydedilen videoları oynatabilir ve düzenleyebilirsiniz; bu sırada anlık konum bilgisi harita üzerinde gösterilir. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Resmî web sitesi:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Bir sorun mu buldunuz? Bize yazın:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Oynatma listesine video dosyaları ekle</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Geçerli karenin anlık görüntüsünü kaydet</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Kanal düzenini değiştir</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Ayarları aç</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Yardım menüsünü aç</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Oynatma konumu</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Videoda ilerlemek için sürükleyin</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Ses düzeyi kaydırıcısını göster</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Yakınlaştırma kaydırıcısını göster</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Oynatma hızını seçin</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Önceki video</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Oynatma listesindeki önceki videoyu oynat</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Önceki kare</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Bir kare geri git</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Oynat/Duraklat</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Oynatmayı başlat veya duraklat</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Sonraki kare</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Bir kare ileri git</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Sonraki video</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Oynatma listesindeki sonraki videoyu oynat</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Videoyu tam ekran göster veya geri dön</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Tüm dosyaları oynatma listesinden kaldır</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Seçilen videonun bir kopyasını kaydet</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Oynatma listesini sırala</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Oynatma listesinin sırasını seçin</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Oynatma listesi</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Kaydedilen videolar; oynatmak için birini seçin</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>Anlık görüntü kaydedildi</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Şimdi göster</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Anlık görüntü alınamadı, dosya bozuk olabilir</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Lütfen anlık görüntülerin kaydedileceği klasörü ayarlayın</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Dosyalar kopyalanıyor...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Kopyalanıyor: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>Aşağıdaki dosyalar kopyalanamadı:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Bu adresi açabilecek bir program yok. Tarayıcınıza kopyalayın:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Sarma</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Kayıt boyunca hız ve G kuvveti</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Rotayı dışa aktar</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>Bu kayıtta GPS konumu yok, bu yüzden dışa aktarılacak rota yok.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>Rota kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>%1 olarak rota…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Oynatılan kaydın rotasını veya bir klibini dışa aktar</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>Bu yolculuğun hiçbir kaydında GPS konumu yok, bu yüzden dışa aktarılacak rota yok.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Tüm yolculuk %1 olarak…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>Bu kaydın ve 10 sn içinde onu izleyen önceki ve sonraki kayıtların rotası</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Oynatma listesi</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>%1 içindeki oynatma listesi kullanılamıyor: %2. Eklediğiniz dosyalar yine de oynatılır; oynatıcı her eklemede yeniden dener.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Oynatma listesi dosyası bozuktu. %1 olarak saklandı ve yeni, boş bir liste oluşturuldu.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>Dosyalar oynatma listesine eklenemedi: %1. Şimdi oynatılıyorlar ancak saklanmayacaklar.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>Oynatma listesi başka bir program tarafından kullanılıyor. Dosyalar şimdi oynatılıyor ve liste boşalınca eklenecek.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>başka bir program kullanıyor</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>klasör salt okunur</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>dosya bozuk</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>dosya açılamıyor</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>bir veritabanı hatası oluştu</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Bu kanalın klibi (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Tüm kanalların yan yana klibi (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Başlangıç ve bitiş noktalarını temizle</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>Bir klip dışa aktarılıyor.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Yeniden kodlamadan anahtar karelerden keser; rotası yanına GPX olarak kaydedilir.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Oynatılan her kanalın bu bölümünü tek bir görüntüde yeniden kodlar.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Önce kaydırıcıda bir başlangıç (%1) veya bitiş (%2) noktası belirleyin.</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Klibi dışa aktar</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>%1 kaydı artık yok, bu yüzden klip oluşturulmadı.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Klipleri dışa aktarmak için ffmpeg programı gerekir, ancak bulunamadı. ffmpeg'i kurup yeniden deneyin.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 klasörü yok.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Bir klip, kesildiği kaydın yerine geçemez.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>%1 klasörüne yazılamıyor (%2). Başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Klip dışa aktarılıyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>%1 içinde klip için yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>Klip dışa aktarılamadı: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>Klip kaydedildi, ancak rotası kaydedilemedi: %1</translation>
    </message>
</context>
</TS>
