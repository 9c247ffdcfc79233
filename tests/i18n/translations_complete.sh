#!/usr/bin/env bash
# Checks that every translation is complete: lupdate run over the window's sources into a copy of
# each .ts file must find no text that is new (missing) or unfinished. The .ts files stay untouched.
# Usage: translations_complete.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1 source_dir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none -no-ui-lines "$source_dir/platform" "$source_dir/pages" \
        "$source_dir/shell" -ts "$copy" >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
    # Each unfinished message: its source text, so the report says what to translate.
    unfinished=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).getroot().iter('message'):
    translation = message.find('translation')
    if translation is None or translation.get('type') == 'unfinished' or not (translation.text or '').strip():
        if translation is None or translation.get('type') not in ('vanished', 'obsolete'):
            print(repr(message.findtext('source')))
PY
)
    if [ -n "$unfinished" ]; then
        echo "$(basename "$ts"): unfinished or missing (run the update_translations target, then translate):"
        echo "$unfinished"
        status=1
    fi
done
exit $status
