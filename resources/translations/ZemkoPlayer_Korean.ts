<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>ZEMKO 웹사이트</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>도움말 및 지원</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>플레이어 정보</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>재생 목록의 동영상입니다. 행 오른쪽 끝의 버튼을 누르면 제거됩니다.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, G 센서 이벤트 있음</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>속도 단위</translation>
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
        <translation>지도</translation>
    </message>
    <message>
        <source>Google Map</source>
        <translation>Google 지도</translation>
    </message>
    <message>
        <source>百度地图</source>
        <translation>Baidu 지도</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>재생 모드</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>1채널</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>2채널</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>3채널</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>재생 목록 정렬</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>파일 이름 오름차순 (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>파일 이름 내림차순 (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>날짜/시간 오름차순</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>날짜/시간 내림차순</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>알림</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>이 창 닫기</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>연속 재생</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>이벤트 임계값</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>이 값을 넘는 G 센서 측정값을 이벤트로 표시합니다(1.0~4.0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>지도 타일을 사용할 수 없습니다</translation>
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
        <translation>마일</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>평균</translation>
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
        <translation>동영상 추가</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;볼륨&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;확대/축소&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;재생 속도&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;이전 동영상&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;이전 프레임&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;재생/일시 정지&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;다음 프레임&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;다음 동영상&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;전체 화면/전체 화면 종료&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>GPS 데이터 없음</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>동영상 (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>파일을 추가하세요</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>선택한 파일은 이미 추가되어 있습니다</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>모든 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>파일이 더 이상 존재하지 않을 수 있습니다. 모든 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>이 파일을 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>지도 선택</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>지도 변경 사항을 적용하려면 플레이어를 다시 시작하세요</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>플레이어 정보</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>ZEMKO 플레이어는 블랙박스용으로 설계되어 효율적인 동영상 재생과 관리를 제공합니다. 녹화된 동영상을 재생하고 편집할 수 있으며, 지도에 실시간 위치 정보를 표시합니다. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>모든 권리 보유.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>공식 웹사이트:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>문제가 있나요? 이메일로 알려 주세요:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>재생 목록에 동영상 파일 추가</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>현재 프레임의 이미지 저장</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>채널 레이아웃 전환</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>도움말 메뉴 열기</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>재생 위치</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>드래그하여 동영상 위치 이동</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>볼륨 슬라이더 표시</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>확대/축소 슬라이더 표시</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>재생 속도 선택</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>이전 동영상</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>재생 목록의 이전 동영상 재생</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>이전 프레임</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>한 프레임 뒤로</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>재생 시작 또는 일시 정지</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>다음 프레임</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>한 프레임 앞으로</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>다음 동영상</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>재생 목록의 다음 동영상 재생</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>동영상을 전체 화면으로 표시하거나 되돌리기</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>재생 목록에서 모든 파일 제거</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>선택한 동영상의 사본 저장</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>재생 목록 정렬</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>재생 목록 순서 선택</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>녹화된 동영상; 하나를 선택하면 재생됩니다</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>스냅샷 파일을 저장했습니다</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>지금 보기</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>스냅샷에 실패했습니다. 파일이 손상되었을 수 있습니다</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>스냅샷 저장 폴더를 설정하세요</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>파일을 복사하는 중...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>복사 중: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>다음 파일을 복사하지 못했습니다:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>이 주소를 열 수 있는 프로그램이 없습니다. 브라우저에 복사해 여세요:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>탐색</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>녹화 전체의 속도와 G-포스</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>경로 내보내기</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>이 녹화에는 GPS 위치가 없어 내보낼 경로가 없습니다.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>경로를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>%1 형식의 경로…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>재생 중인 녹화의 경로 또는 클립 내보내기</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>이 주행의 어떤 녹화에도 GPS 위치가 없어 내보낼 경로가 없습니다.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>전체 주행을 %1로…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>이 녹화와 앞뒤로 10초 이내에 이어지는 녹화들의 경로</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>%1의 재생 목록을 사용할 수 없습니다: %2. 추가한 파일은 재생되며, 파일을 추가할 때마다 다시 시도합니다.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>재생 목록 파일이 손상되었습니다. %1(으)로 보관하고 새 빈 재생 목록을 만들었습니다.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>파일을 재생 목록에 추가하지 못했습니다: %1. 지금 재생되지만 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>다른 프로그램이 재생 목록을 사용 중입니다. 파일은 지금 재생되며, 사용 가능해지면 추가됩니다.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>다른 프로그램이 사용 중</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>폴더가 읽기 전용</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>디스크가 가득 참</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>파일이 손상됨</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>파일을 열 수 없음</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>데이터베이스 오류 발생</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>이 채널의 클립(MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>모든 채널을 나란히 놓은 클립(MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>시작점과 끝점 지우기</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>클립을 내보내는 중입니다.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>다시 인코딩하지 않고 키프레임에서 자르며, 경로는 옆에 GPX로 저장됩니다.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>재생 중인 모든 채널의 구간을 하나의 화면으로 다시 인코딩합니다.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>먼저 슬라이더에서 시작점(%1) 또는 끝점(%2)을 설정하세요.</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>클립 내보내기</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>녹화 %1이(가) 더 이상 없어 클립을 만들지 않았습니다.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>클립을 내보내려면 ffmpeg 프로그램이 필요하지만 찾을 수 없습니다. ffmpeg를 설치한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>클립은 잘라 낸 원본 녹화를 대체할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>%1 폴더에 쓸 수 없습니다(%2). 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>클립 내보내는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>%1에 클립을 저장할 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>클립을 내보낼 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>클립은 저장했지만 경로는 저장하지 못했습니다: %1</translation>
    </message>
</context>
</TS>
