<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AboutView</name>
    <message>
        <source>check_Updata</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>ZEMKO_web</source>
        <translation>Trang web ZEMKO</translation>
    </message>
    <message>
        <source>ZEMKO_Help</source>
        <translation>Trợ giúp &amp; hỗ trợ</translation>
    </message>
    <message>
        <source>ZEMKO_connect_us</source>
        <translation>Liên hệ</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Giới thiệu</translation>
    </message>
</context>
<context>
    <name>FileModel</name>
    <message>
        <source>Video in the playlist. The button at the right end of the row removes it.</source>
        <translation>Video trong danh sách phát. Nút ở đầu bên phải của hàng sẽ xóa video này.</translation>
    </message>
    <message>
        <source>%1, has G-sensor events</source>
        <translation>%1, có sự kiện cảm biến G</translation>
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
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Lưu ảnh</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>语言国际化</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>速度单位</source>
        <translation>Đơn vị tốc độ</translation>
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
        <translation>Bản đồ</translation>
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
        <translation>Chế độ phát</translation>
    </message>
    <message>
        <source>单路播放</source>
        <translation>Một kênh</translation>
    </message>
    <message>
        <source>双路播放</source>
        <translation>Hai kênh</translation>
    </message>
    <message>
        <source>三路播放</source>
        <translation>Ba kênh</translation>
    </message>
    <message>
        <source>列表文件排序</source>
        <translation>Sắp xếp theo</translation>
    </message>
    <message>
        <source>File Name Ascending (A-Z)</source>
        <translation>Tên tệp tăng dần (A-Z)</translation>
    </message>
    <message>
        <source>File Name Descending (Z-A)</source>
        <translation>Tên tệp giảm dần (Z-A)</translation>
    </message>
    <message>
        <source>Date/Time Ascending</source>
        <translation>Ngày/giờ tăng dần</translation>
    </message>
    <message>
        <source>Date/Time Descending</source>
        <translation>Ngày/giờ giảm dần</translation>
    </message>
    <message>
        <source>提示</source>
        <comment>通用提示</comment>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Đóng cửa sổ này</translation>
    </message>
    <message>
        <source>连续播放</source>
        <translation>Phát liên tục</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>事件阈值</source>
        <translation>Ngưỡng sự kiện</translation>
    </message>
    <message>
        <source>A G-sensor reading above this force marks an event (1.0 to 4.0 g)</source>
        <translation>Số đo cảm biến G vượt quá lực này được đánh dấu là sự kiện (1,0 đến 4,0 g)</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Form</source>
        <translation>Biểu mẫu</translation>
    </message>
</context>
<context>
    <name>MapBridge</name>
    <message>
        <source>Map tiles are unavailable</source>
        <translation>Không tải được ô bản đồ</translation>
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
        <translation>Dặm</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>TB</translation>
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
        <translation>Thêm video</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Chuyển</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;声音&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Âm lượng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;缩放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Phóng to/Thu nhỏ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;倍数&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Tốc độ phát&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Video trước&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;上一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Khung hình trước&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;播放/暂停&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Phát/Tạm dừng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一帧&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Khung hình tiếp theo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;下一段&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Video tiếp theo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;全屏/退出全屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ffffff;&quot;&gt;Toàn màn hình/Thoát toàn màn hình&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>无GPS数据</source>
        <translation>Không có dữ liệu GPS</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Video (%1)</translation>
    </message>
    <message>
        <source>addFile_Title</source>
        <translation>Vui lòng thêm tệp</translation>
    </message>
    <message>
        <source>selectFilesAdded</source>
        <translation>Đã thêm tệp đã chọn</translation>
    </message>
    <message>
        <source>delete_All_Files</source>
        <translation>Xóa tệp</translation>
    </message>
    <message>
        <source>sure_Delete_All_Files</source>
        <translation>Bạn có muốn xóa tất cả tệp không?</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>selectFilesRemove_DeleteAllFile</source>
        <translation>Tệp có thể không còn tồn tại. Bạn có muốn xóa tất cả tệp không?</translation>
    </message>
    <message>
        <source>playFile_Failed</source>
        <translation>Không thể phát tệp này.</translation>
    </message>
    <message>
        <source>select_Map</source>
        <comment>选择地图</comment>
        <translation>Chọn bản đồ</translation>
    </message>
    <message>
        <source>selectMap_Need_closePlayer</source>
        <comment>切换地图需重启播放器生效</comment>
        <translation>Vui lòng khởi động lại trình phát để áp dụng thay đổi bản đồ</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>确定</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZEMKO_Apbout_Player</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>aboutTextContent1</source>
        <translation>Trình phát ZEMKO được thiết kế cho camera hành trình của bạn, giúp phát và quản lý video hiệu quả. Trình phát này cho phép phát và chỉnh sửa các video đã ghi, đồng thời hiển thị vị trí theo thời gian thực trên bản đồ. </translation>
    </message>
    <message>
        <source>aboutTextContent2</source>
        <translation>Bảo lưu mọi quyền.</translation>
    </message>
    <message>
        <source>aboutTextContent3</source>
        <translation>Trang web chính thức:</translation>
    </message>
    <message>
        <source>aboutTextContent4</source>
        <translation>Gặp sự cố? Hãy viết cho chúng tôi:</translation>
    </message>
    <message>
        <source>Add video files to the playlist</source>
        <translation>Thêm tệp video vào danh sách phát</translation>
    </message>
    <message>
        <source>Save a picture of the current frame</source>
        <translation>Lưu ảnh chụp khung hình hiện tại</translation>
    </message>
    <message>
        <source>Switch the channel layout</source>
        <translation>Chuyển bố cục kênh</translation>
    </message>
    <message>
        <source>Open the settings</source>
        <translation>Mở cài đặt</translation>
    </message>
    <message>
        <source>Open the help menu</source>
        <translation>Mở menu trợ giúp</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Vị trí phát</translation>
    </message>
    <message>
        <source>Drag to move through the video</source>
        <translation>Kéo để di chuyển trong video</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Âm lượng</translation>
    </message>
    <message>
        <source>Show the volume slider</source>
        <translation>Hiện thanh trượt âm lượng</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>Show the zoom slider</source>
        <translation>Hiện thanh trượt thu phóng</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Tốc độ phát</translation>
    </message>
    <message>
        <source>Choose the playback speed</source>
        <translation>Chọn tốc độ phát</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>Video trước</translation>
    </message>
    <message>
        <source>Play the previous video in the playlist</source>
        <translation>Phát video trước trong danh sách phát</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Khung hình trước</translation>
    </message>
    <message>
        <source>Step back one frame</source>
        <translation>Lùi lại một khung hình</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Phát/Tạm dừng</translation>
    </message>
    <message>
        <source>Start or pause playback</source>
        <translation>Bắt đầu hoặc tạm dừng phát</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Khung hình tiếp theo</translation>
    </message>
    <message>
        <source>Step forward one frame</source>
        <translation>Tiến tới một khung hình</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>Video tiếp theo</translation>
    </message>
    <message>
        <source>Play the next video in the playlist</source>
        <translation>Phát video tiếp theo trong danh sách phát</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Show the video full screen or return</source>
        <translation>Hiển thị video toàn màn hình hoặc quay lại</translation>
    </message>
    <message>
        <source>Remove all files from the playlist</source>
        <translation>Xóa tất cả tệp khỏi danh sách phát</translation>
    </message>
    <message>
        <source>Save a copy of the selected video</source>
        <translation>Lưu bản sao của video đã chọn</translation>
    </message>
    <message>
        <source>Sort playlist</source>
        <translation>Sắp xếp danh sách phát</translation>
    </message>
    <message>
        <source>Choose the order of the playlist</source>
        <translation>Chọn thứ tự của danh sách phát</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Danh sách phát</translation>
    </message>
    <message>
        <source>Recorded videos; choose one to play it</source>
        <translation>Các video đã ghi; chọn một video để phát</translation>
    </message>
    <message>
        <source>cutVideoImage_Title</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message>
        <source>cutVideoImage_content_succeed</source>
        <translation>Đã lưu ảnh chụp</translation>
    </message>
    <message>
        <source>goto_See</source>
        <translation>Xem ngay</translation>
    </message>
    <message>
        <source>jumpPage_Set</source>
        <translation>Thiết lập</translation>
    </message>
    <message>
        <source>cutVideoImage_content_Fail</source>
        <translation>Chụp ảnh thất bại, tệp có thể bị hỏng</translation>
    </message>
    <message>
        <source>cutVideoImage_content_setSavePath</source>
        <translation>Vui lòng chọn thư mục lưu ảnh chụp</translation>
    </message>
    <message>
        <source>copyingFile</source>
        <translation>Đang sao chép tệp...</translation>
    </message>
    <message>
        <source>copyingPreass</source>
        <translation>Đang sao chép: </translation>
    </message>
    <message>
        <source>copyfilesname</source>
        <translation>Không sao chép được các tệp sau:</translation>
    </message>
    <message>
        <source>openLink_Failed</source>
        <translation>Không có chương trình nào mở được địa chỉ này. Hãy sao chép vào trình duyệt:</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Tua</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message>
        <source>Speed and G-force over the recording</source>
        <translation>Tốc độ và lực G trong suốt bản ghi</translation>
    </message>
</context>
<context>
    <name>TrackExportMenu</name>
    <message>
        <source>Export track</source>
        <translation>Xuất lộ trình</translation>
    </message>
    <message>
        <source>This recording has no GPS fixes, so there is no track to export.</source>
        <translation>Bản ghi này không có vị trí GPS nên không có lộ trình để xuất.</translation>
    </message>
    <message>
        <source>The track could not be saved: %1</source>
        <translation>Không thể lưu lộ trình: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Track as %1…</source>
        <translation>Lộ trình dạng %1…</translation>
    </message>
    <message>
        <source>Export the track or a clip of the playing recording</source>
        <translation>Xuất lộ trình hoặc một đoạn phim của bản ghi đang phát</translation>
    </message>
    <message>
        <source>No recording of this drive has GPS fixes, so there is no track to export.</source>
        <translation>Không bản ghi nào của chuyến đi này có vị trí GPS nên không có lộ trình để xuất.</translation>
    </message>
    <message>
        <source>Whole drive as %1…</source>
        <translation>Cả chuyến đi dạng %1…</translation>
    </message>
    <message>
        <source>The track of this recording and of those before and after it that follow on within 10 s</source>
        <translation>Lộ trình của bản ghi này và các bản ghi trước, sau nối tiếp trong vòng 10 giây</translation>
    </message>
</context>
<context>
    <name>StoreFaultHandler</name>
    <message>
        <source>storeNotice_Title</source>
        <translation>Danh sách phát</translation>
    </message>
    <message>
        <source>The playlist in %1 cannot be used: %2. Files you add still play, and the player tries again each time you add files.</source>
        <translation>Không thể dùng danh sách phát trong %1: %2. Tệp bạn thêm vẫn phát được và trình phát sẽ thử lại mỗi lần bạn thêm tệp.</translation>
    </message>
    <message>
        <source>The playlist file was damaged. It was kept as %1 and a new, empty playlist was started.</source>
        <translation>Tệp danh sách phát đã bị hỏng. Tệp được giữ lại là %1 và một danh sách phát trống mới đã được tạo.</translation>
    </message>
    <message>
        <source>The files were not added to the playlist: %1. They play now but are not kept.</source>
        <translation>Không thêm được tệp vào danh sách phát: %1. Tệp đang phát nhưng sẽ không được lưu.</translation>
    </message>
    <message>
        <source>addFileWaiting_Text</source>
        <translation>Danh sách phát đang được chương trình khác sử dụng. Tệp sẽ phát ngay và được thêm khi danh sách rảnh.</translation>
    </message>
    <message>
        <source>storeReason_Busy</source>
        <translation>chương trình khác đang dùng</translation>
    </message>
    <message>
        <source>storeReason_ReadOnly</source>
        <translation>thư mục chỉ đọc</translation>
    </message>
    <message>
        <source>storeReason_Full</source>
        <translation>ổ đĩa đã đầy</translation>
    </message>
    <message>
        <source>storeReason_Damaged</source>
        <translation>tệp bị hỏng</translation>
    </message>
    <message>
        <source>storeReason_CannotOpen</source>
        <translation>không mở được tệp</translation>
    </message>
    <message>
        <source>storeReason_Other</source>
        <translation>đã xảy ra lỗi cơ sở dữ liệu</translation>
    </message>
</context>
<context>
    <name>ClipExportController</name>
    <message>
        <source>Clip of this channel (MP4)…</source>
        <translation>Đoạn phim của kênh này (MP4)…</translation>
    </message>
    <message>
        <source>Clip of all channels side by side (MP4)…</source>
        <translation>Đoạn phim của tất cả các kênh cạnh nhau (MP4)…</translation>
    </message>
    <message>
        <source>Clear in and out points</source>
        <translation>Xóa điểm đầu và điểm cuối</translation>
    </message>
    <message>
        <source>A clip is being exported.</source>
        <translation>Đang xuất một đoạn phim.</translation>
    </message>
    <message>
        <source>Cuts the span at key frames without re-encoding; its track is saved beside it as GPX.</source>
        <translation>Cắt tại khung hình chính mà không mã hóa lại; lộ trình được lưu bên cạnh dạng GPX.</translation>
    </message>
    <message>
        <source>Re-encodes the span of every playing channel into one picture.</source>
        <translation>Mã hóa lại đoạn của mọi kênh đang phát thành một hình.</translation>
    </message>
    <message>
        <source>Set an in point (%1) or an out point (%2) on the slider first.</source>
        <translation>Hãy đặt điểm đầu (%1) hoặc điểm cuối (%2) trên thanh trượt trước.</translation>
    </message>
    <message>
        <source>Export clip</source>
        <translation>Xuất đoạn phim</translation>
    </message>
    <message>
        <source>The recording %1 is no longer there, so no clip was made.</source>
        <translation>Bản ghi %1 không còn nữa nên không tạo được đoạn phim.</translation>
    </message>
    <message>
        <source>Exporting clips needs the ffmpeg program, which was not found. Install ffmpeg and try again.</source>
        <translation>Xuất đoạn phim cần chương trình ffmpeg nhưng không tìm thấy. Hãy cài ffmpeg rồi thử lại.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Thư mục %1 không tồn tại.</translation>
    </message>
    <message>
        <source>A clip cannot replace the recording it is cut from.</source>
        <translation>Đoạn phim không thể thay thế bản ghi mà nó được cắt ra.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2). Choose another folder.</source>
        <translation>Không thể ghi vào thư mục %1 (%2). Hãy chọn thư mục khác.</translation>
    </message>
    <message>
        <source>Exporting the clip…</source>
        <translation>Đang xuất đoạn phim…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 for the clip.</source>
        <translation>Không đủ dung lượng trống trong %1 cho đoạn phim.</translation>
    </message>
    <message>
        <source>The clip could not be exported: %1</source>
        <translation>Không thể xuất đoạn phim: %1</translation>
    </message>
    <message>
        <source>The clip was saved, but its track could not be: %1</source>
        <translation>Đã lưu đoạn phim nhưng không lưu được lộ trình: %1</translation>
    </message>
</context>
</TS>
