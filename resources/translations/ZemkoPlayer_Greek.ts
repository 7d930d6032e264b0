<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Έλεγχος ενημερώσεων</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>Ιστότοπος ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Βοήθεια &amp; υποστήριξη</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Επικοινωνία</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Σχετικά</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Βίντεο στη λίστα αναπαραγωγής. Το κουμπί στο δεξί άκρο της γραμμής το αφαιρεί.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, με συμβάντα αισθητήρα G</translation>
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
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Αποθήκευση εικόνας</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Μονάδα ταχύτητας</translation>
    </message>
    <message>
        <source>KMH</source>
        <translation>χλμ/ώ</translation>
    </message>
    <message>
        <source>PMH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>地图</source>
        <translation>Χάρτης</translation>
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
        <translation>Λειτουργία αναπαραγωγής</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Ένα κανάλι</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>Δύο κανάλια</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Τρία κανάλια</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Ταξινόμηση κατά</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>Όνομα αρχείου, αύξουσα (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>Όνομα αρχείου, φθίνουσα (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>Ημερομηνία/ώρα, αύξουσα</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>Ημερομηνία/ώρα, φθίνουσα</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Κλείσιμο αυτού του παραθύρου</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Συνεχής αναπαραγωγή</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Όριο συμβάντων</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Μια μέτρηση αισθητήρα G πάνω από αυτή τη δύναμη σημειώνει συμβάν (1,0 έως 4,0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>Τα πλακίδια χάρτη δεν είναι διαθέσιμα</translation>
    </message>
</context>
<context>
    <name>SpeedDial</name>
    <message>
        <source>KM/H</source>
        <translation>χλμ/ώ</translation>
    </message>
    <message>
        <source>MPH</source>
        <translation>MPH</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>χλμ</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>μίλια</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Μέγ</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Μέσ</translation>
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
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Εναλλαγή</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Ένταση&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Μεγέθυνση/Σμίκρυνση&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Ταχύτητα αναπαραγωγής&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Προηγούμενο βίντεο&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Προηγούμενο καρέ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Αναπαραγωγή/Παύση&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Επόμενο καρέ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Επόμενο βίντεο&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Πλήρης οθόνη/Έξοδος από πλήρη οθόνη&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>Δεν υπάρχουν δεδομένα GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Βίντεο (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Προσθέστε αρχεία</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Το επιλεγμένο αρχείο προστέθηκε</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Διαγραφή αρχείων</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Θέλετε να διαγράψετε όλα τα αρχεία;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Το αρχείο ίσως δεν υπάρχει πια. Θέλετε να διαγράψετε όλα τα αρχεία;</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Δεν ήταν δυνατή η αναπαραγωγή αυτού του αρχείου.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Επιλογή χάρτη</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Για να εφαρμοστεί η αλλαγή χάρτη, επανεκκινήστε το πρόγραμμα αναπαραγωγής</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>Το πρόγραμμα αναπαραγωγής ZEMKO έχει σχεδιαστεί για την κάμερα αυτοκινήτου σας και προσφέρει αποδοτική αναπαραγωγή και διαχείριση βίντεο. Επιτρέπει την αναπαραγωγή και την επεξεργασία των εγγεγραμμένων βίντεο, ενώ εμφανίζει στον χάρτη τη θέση σας σε πραγματικό χρόνο. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Επίσημος ιστότοπος:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Βρήκατε πρόβλημα; Γράψτε μας:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Προσθήκη αρχείων βίντεο στη λίστα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Αποθήκευση στιγμιότυπου του τρέχοντος καρέ</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Εναλλαγή διάταξης καναλιών</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Άνοιγμα ρυθμίσεων</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Άνοιγμα μενού βοήθειας</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Θέση αναπαραγωγής</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Σύρετε για μετακίνηση μέσα στο βίντεο</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Εμφάνιση ρυθμιστικού έντασης</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ζουμ</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Εμφάνιση ρυθμιστικού ζουμ</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Ταχύτητα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Επιλογή ταχύτητας αναπαραγωγής</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Προηγούμενο βίντεο</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Αναπαραγωγή του προηγούμενου βίντεο της λίστας αναπαραγωγής</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Προηγούμενο καρέ</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Ένα καρέ πίσω</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Αναπαραγωγή/Παύση</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Έναρξη ή παύση αναπαραγωγής</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Επόμενο καρέ</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Ένα καρέ μπροστά</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Επόμενο βίντεο</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Αναπαραγωγή του επόμενου βίντεο της λίστας αναπαραγωγής</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Προβολή του βίντεο σε πλήρη οθόνη ή επιστροφή</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Αφαίρεση όλων των αρχείων από τη λίστα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Αποθήκευση αντιγράφου του επιλεγμένου βίντεο</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Ταξινόμηση λίστας αναπαραγωγής</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Επιλογή σειράς της λίστας αναπαραγωγής</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Λίστα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Εγγεγραμμένα βίντεο· επιλέξτε ένα για αναπαραγωγή</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>Το στιγμιότυπο αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Προβολή τώρα</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Το στιγμιότυπο απέτυχε, το αρχείο ίσως είναι κατεστραμμένο</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Ορίστε τον φάκελο αποθήκευσης των στιγμιοτύπων</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Αντιγραφή αρχείων...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Αντιγραφή: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>Δεν ήταν δυνατή η αντιγραφή των εξής αρχείων:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Κανένα πρόγραμμα δεν άνοιξε αυτή τη διεύθυνση. Αντιγράψτε τη στον περιηγητή σας:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Μετάβαση</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Ταχύτητα και δύναμη G κατά την εγγραφή</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Εξαγωγή διαδρομής</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>Αυτή η εγγραφή δεν έχει θέσεις GPS, οπότε δεν υπάρχει διαδρομή για εξαγωγή.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της διαδρομής: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Διαδρομή ως %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Εξαγωγή της διαδρομής ή αποσπάσματος της εγγραφής που παίζει</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>Καμία εγγραφή αυτής της διαδρομής δεν έχει θέσεις GPS, οπότε δεν υπάρχει διαδρομή για εξαγωγή.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Ολόκληρο το ταξίδι ως %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>Η διαδρομή αυτής της εγγραφής και όσων πριν και μετά τη συνεχίζουν μέσα σε 10 δ</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Λίστα αναπαραγωγής</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>Η λίστα αναπαραγωγής στο %1 δεν μπορεί να χρησιμοποιηθεί: %2. Τα αρχεία που προσθέτετε αναπαράγονται κανονικά και η εφαρμογή ξαναδοκιμάζει σε κάθε προσθήκη.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Το αρχείο της λίστας αναπαραγωγής ήταν κατεστραμμένο. Φυλάχθηκε ως %1 και δημιουργήθηκε νέα, κενή λίστα.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>Τα αρχεία δεν προστέθηκαν στη λίστα αναπαραγωγής: %1. Αναπαράγονται τώρα, αλλά δεν αποθηκεύονται.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>Η λίστα αναπαραγωγής χρησιμοποιείται από άλλο πρόγραμμα. Τα αρχεία αναπαράγονται τώρα και θα προστεθούν μόλις ελευθερωθεί.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>τη χρησιμοποιεί άλλο πρόγραμμα</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>ο φάκελος είναι μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>ο δίσκος είναι γεμάτος</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>το αρχείο είναι κατεστραμμένο</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>το αρχείο δεν ανοίγει</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>παρουσιάστηκε σφάλμα βάσης δεδομένων</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Απόσπασμα αυτού του καναλιού (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Απόσπασμα όλων των καναλιών δίπλα-δίπλα (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Απαλοιφή σημείων αρχής και τέλους</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>Γίνεται εξαγωγή αποσπάσματος.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Κόβει σε καρέ-κλειδιά χωρίς επανακωδικοποίηση· η διαδρομή αποθηκεύεται δίπλα ως GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Επανακωδικοποιεί το τμήμα κάθε καναλιού που παίζει σε μία εικόνα.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Ορίστε πρώτα σημείο αρχής (%1) ή τέλους (%2) στη γραμμή.</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Εξαγωγή αποσπάσματος</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>Η εγγραφή %1 δεν υπάρχει πια, οπότε δεν δημιουργήθηκε απόσπασμα.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Η εξαγωγή αποσπασμάτων χρειάζεται το πρόγραμμα ffmpeg, που δεν βρέθηκε. Εγκαταστήστε το ffmpeg και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Ο φάκελος %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Ένα απόσπασμα δεν μπορεί να αντικαταστήσει την εγγραφή από την οποία κόβεται.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>Δεν είναι δυνατή η εγγραφή στον φάκελο %1 (%2). Επιλέξτε άλλον φάκελο.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Εξαγωγή αποσπάσματος…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στο %1 για το απόσπασμα.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>Δεν ήταν δυνατή η εξαγωγή του αποσπάσματος: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>Το απόσπασμα αποθηκεύτηκε, αλλά η διαδρομή του όχι: %1</translation>
    </message>
</context>
</TS>
