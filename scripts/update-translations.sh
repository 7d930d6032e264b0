#!/bin/bash
# Brings every translation file in resources/translations/ up to date with
# the texts in the sources: new texts are added unfinished, texts no longer
# used are dropped, existing translations are kept. Line numbers are left
# out so that the files change only where a text changes.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate -silent -no-obsolete -locations none \
    app ui library telemetry playback platform \
    -ts resources/translations/ZemkoPlayer_*.ts "$@"
