#!/usr/bin/env bash
# The menu entry and the AppStream metainfo pass Debian's validators.
#   desktop_files.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop-file-validate "$1"
appstreamcli validate --no-net "$2"
echo "ok: $(basename "$1") and $(basename "$2") are valid"
