# The Debian package, made by `cpack -G DEB` in the build folder
# (scripts/package.sh). Its version is the project's.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zemko-player)
set(CPACK_PACKAGE_VENDOR ZEMKO)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ZEMKO <${ZEMKO_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dash-cam video player with GPS track, speed and heading")
set(CPACK_PACKAGE_DESCRIPTION "ZEMKO Player plays the MP4, MOV and TS files of a dash cam: the front, rear
and interior channels of one recording side by side, the GPS track that the
camera wrote into each file on a map, and the speed and heading on a gauge
and a compass. It keeps the files in a playlist with thumbnails, saves
snapshots and copies the files of a recording to a chosen folder.

zemko-probe prints what the player reads from a file, GPS track included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZEMKO_HOME_URL}")
# Libraries from the binaries; besides them what is loaded or run by name:
# libvlc's plugins and its plugin cache (without the cache libvlc_new takes
# hundreds of milliseconds), the ffmpeg program for thumbnails, Leaflet for
# the map pages, Qt's SQLite driver, and a font for the map pages and
# whatever the bundled fonts lack.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "vlc-plugin-base, libvlc-bin, ffmpeg, libjs-leaflet, libqt5sql5-sqlite, fonts-dejavu-core")

include(CPack)
