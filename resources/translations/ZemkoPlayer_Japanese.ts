<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>ZEMKO 公式サイト</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>ヘルプとサポート</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>プレイリスト内の動画です。行の右端のボタンで削除できます。</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1、G センサーのイベントあり</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>速度単位</translation>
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
        <translation>地図</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>Google マップ</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>Baidu マップ</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>再生モード</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>1 チャンネル</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>2 チャンネル</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>3 チャンネル</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>プレイリストの並べ替え</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>ファイル名の昇順 (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>ファイル名の降順 (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>日時の昇順</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>日時の降順</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>このウィンドウを閉じる</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>連続再生</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>イベントしきい値</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>この値を超える G センサーの測定値をイベントとして記録します（1.0～4.0 g）</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>地図タイルを読み込めません</translation>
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
        <translation>マイル</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>平均</translation>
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
        <translation>動画を追加</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>切替</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;音量&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;拡大/縮小&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;再生速度&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;前の動画&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;前のフレーム&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;再生/一時停止&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;次のフレーム&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;次の動画&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全画面表示/全画面表示を終了&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>GPS データなし</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>動画 (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>ファイルを追加してください</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>選択したファイルは既に追加されています</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>ファイルの削除</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>すべてのファイルを削除しますか？</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>ファイルが存在しない可能性があります。すべてのファイルを削除しますか？</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>このファイルを再生できませんでした。</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>地図の選択</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>地図の変更を反映するには、プレーヤーを再起動してください</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>ZEMKO プレーヤーはドライブレコーダー向けに設計され、動画の効率的な再生と管理を実現します。録画した動画を再生・編集でき、同時に地図上に現在地をリアルタイムで表示します。 </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>無断転載を禁じます。</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>公式サイト：</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>問題が見つかりましたか？ご連絡先：</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>動画ファイルをプレイリストに追加</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>現在のフレームの画像を保存</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>チャンネルのレイアウトを切り替え</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>ヘルプメニューを開く</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>ドラッグして動画内を移動</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>音量スライダーを表示</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>ズームスライダーを表示</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>再生速度を選択</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>前の動画</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>プレイリストの前の動画を再生</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>前のフレーム</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>1 フレーム戻る</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>再生を開始または一時停止</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>1 フレーム進む</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>次の動画</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>プレイリストの次の動画を再生</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>動画を全画面で表示、または元に戻す</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>プレイリストからすべてのファイルを削除</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>選択した動画のコピーを保存</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>プレイリストの並べ替え</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>プレイリストの並び順を選択</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>録画した動画。選択すると再生します</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>キャプチャを保存しました</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>今すぐ表示</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>キャプチャに失敗しました。ファイルが破損している可能性があります</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>キャプチャの保存先を設定してください</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>コピー中：</translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>次のファイルをコピーできませんでした：</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>このアドレスを開けるプログラムがありません。ブラウザーにコピーしてください：</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>シーク</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>録画全体の速度とGフォース</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>走行ルートのエクスポート</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>この録画には GPS 測位データがないため、エクスポートできるルートがありません。</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>ルートを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>%1 形式のルート…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>再生中の録画のルートまたはクリップをエクスポート</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>この走行のどの録画にも GPS 測位データがないため、エクスポートできるルートがありません。</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>走行全体を %1 で…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>この録画と、前後 10 秒以内に続く録画のルート</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>%1 のプレイリストを使用できません：%2。追加したファイルは再生でき、ファイルを追加するたびに再試行します。</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>プレイリストのファイルが破損していました。%1 として保存し、新しい空のプレイリストを作成しました。</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>ファイルをプレイリストに追加できませんでした：%1。再生はできますが、保存されません。</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>プレイリストは他のプログラムが使用中です。ファイルは今すぐ再生され、使用可能になりしだい追加されます。</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>他のプログラムが使用中</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>フォルダーが読み取り専用</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>ディスクがいっぱい</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>ファイルが破損している</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>ファイルを開けない</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>データベースエラーが発生した</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>このチャンネルのクリップ（MP4）…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>全チャンネルを並べたクリップ（MP4）…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>開始点と終了点をクリア</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>クリップをエクスポートしています。</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>再エンコードせずキーフレームで切り出し、ルートを GPX として横に保存します。</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>再生中の全チャンネルのこの区間を 1 つの画面に再エンコードします。</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>先にスライダーで開始点（%1）または終了点（%2）を設定してください。</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>クリップのエクスポート</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>録画 %1 が見つからないため、クリップは作成されませんでした。</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>クリップのエクスポートには ffmpeg が必要ですが、見つかりませんでした。ffmpeg をインストールしてもう一度お試しください。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>クリップで切り出し元の録画を置き換えることはできません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>フォルダー %1 に書き込めません（%2）。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>クリップをエクスポートしています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>%1 にクリップを保存する空き容量がありません。</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>クリップをエクスポートできませんでした: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>クリップは保存しましたが、ルートは保存できませんでした: %1</translation>
    </message>
</context>
</TS>
