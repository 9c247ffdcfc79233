#!/usr/bin/env bash
# The checks of what a distribution installs, one per CTest test:
#   dist_checks.sh CHECK ARGUMENTS...
# Each prints what it found wrong and exits 1, or exits 0.
set -uo pipefail

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

# desktop-file-validate FILE: no error and no warning (hints are advice, not faults).
desktop_file() {
    local out
    out=$(desktop-file-validate "$1" 2>&1) || fail "$out"
    printf '%s\n' "$out"
    ! grep -qiE 'error|warning' <<<"$out" || fail "desktop-file-validate complains"
}

# appstream STAGE METAINFO: the metadata on its own, then the installed tree (metadata, desktop
# file and icons together). No network: the screenshot and home page are not fetched.
appstream() {
    appstreamcli validate --no-net --pedantic "$2" || fail "appstreamcli validate failed"
    appstreamcli validate-tree --no-net "$1" || fail "appstreamcli validate-tree failed"
}

# manual_page PAGE...: each renders without a warning, and man can show it.
manual_page() {
    local page warnings
    for page in "$@"; do
        warnings=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1)
        [ -z "$warnings" ] || fail "$page: $warnings"
        if command -v man >/dev/null; then
            MANWIDTH=80 man -l "$page" >/dev/null 2>&1 || fail "man -l $page failed"
        fi
    done
}

# The commands of `norvane-cli --help`, one a line.
cli_commands() {
    "$1" --help | sed -n '/^[A-Za-z]*ommands:/,/^$/ s/^  \([a-z][a-z0-9-]*\) .*/\1/p'
}

# documented CLI SCDOC: every command of norvane-cli --help has its section in the manual, and
# every option of every command is mentioned there.
documented() {
    local cli=$1 scd=$2 command option missing=()
    local commands
    commands=$(cli_commands "$cli")
    [ -n "$commands" ] || fail "no commands found in norvane-cli --help"
    for command in $commands; do
        grep -qx "## $command" "$scd" || missing+=("command $command (a \"## $command\" section)")
        for option in $("$cli" "$command" --help | grep -Eo -- '^ +(-[A-Za-z], ?)?--[a-z][a-z0-9-]*' |
                        sed 's/.*\(--[a-z][a-z0-9-]*\)$/\1/'); do
            grep -qF -- "*$option*" "$scd" || missing+=("option $option of $command")
        done
    done
    [ ${#missing[@]} -eq 0 ] || fail "Missing from $scd:" "${missing[@]}"
}

# completion CLI SCRIPT: the bash completion offers the commands of --help, each command's
# options, values the program accepts, and datum names.
completion() {
    local cli=$1
    # shellcheck source=/dev/null
    source "$2"
    complete_words() {
        COMP_WORDS=("$cli" "$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMPREPLY=()
        _norvane_cli
        printf '%s\n' "${COMPREPLY[@]}"
    }
    local expected got command value
    expected=$(cli_commands "$cli")
    got=$(complete_words "")
    [ "$got" = "$expected" ] || fail "commands: got" "$got" "expected" "$expected"
    [ "$(complete_words "dat")" = $'datum\ndatums' ] || fail "commands starting with dat"
    for command in $expected; do
        got=$(complete_words "$command" "--")
        grep -qx -- "--help" <<<"$got" || fail "$command: no --help among its options: $got"
    done
    [ "$(complete_words distance --units k)" = "km" ] || fail "--units k"
    [ "$(complete_words project --format = d)" = $'dm\ndeg\ndms' ] || fail "--format=d"
    for value in $(complete_words distance --units ""); do
        "$cli" distance --tsv --units "$value" "N 1 E 1" "N 2 E 2" >/dev/null ||
            fail "--units $value is offered but refused"
    done
    for value in $(complete_words project --method ""); do
        "$cli" project --tsv --method "$value" "N 1 E 1" 1 1 >/dev/null ||
            fail "--method $value is offered but refused"
    done
    for value in $(complete_words project --format ""); do
        "$cli" project --tsv --format "$value" "N 1 E 1" 1 1 >/dev/null ||
            fail "--format $value is offered but refused"
    done
    [ "$(complete_words datum --from "NAD2")" = "NAD27" ] || fail "--from NAD2"
    [ "$(complete_words datum --from "nad2")" = "NAD27" ] || fail "--from nad2"
    [ "$(complete_words distance --units K)" = "km" ] || fail "--units K"
    grep -qx "/etc" <<<"$(complete_words convert --input /et)" || fail "--input /et offers no /etc"
    grep -qx "/etc" <<<"$(complete_words convert -i /et)" || fail "-i /et offers no /etc"
    # A name with blanks comes back quoted, and completes again from its quoted start.
    got=$(complete_words datum --to "Ain\\ El")
    [ "$got" = 'Ain\ El\ Abd\ 1970' ] || fail "--to 'Ain El': $got"
    [ "$(complete_words convert --tsv "")" = "" ] || fail "operands are not completed"
}


# window_class NORVANE DESKTOP_FILE TITLE: under a virtual X server the window's WM_CLASS class
# is the desktop file's StartupWMClass, so desktops put the running window under its entry.
window_class() {
    local norvane=$1 desktop=$2 title=$3 wanted
    wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    [ -n "$wanted" ] || fail "$desktop has no StartupWMClass"
    local config
    config=$(mktemp -d) || fail "no temporary folder"
    local got attempt
    # Two tries: what this checks is the class, and one start in a few full test runs was seen
    # never to map its window within a minute (not understood yet; the second start is kept
    # apart so that a second such start still fails, with what the program wrote).
    for attempt in 1 2; do
        got=$(XDG_CONFIG_HOME=$config xvfb-run -a sh -c '
            "$1" 2>"$3" & pid=$!
            # Up to a minute: a sanitizer build on a busy machine can take many seconds to map.
            for i in $(seq 600); do
                class=$(xprop -name "$2" WM_CLASS 2>/dev/null) && break
                sleep 0.1
            done
            kill $pid
            printf "%s\n" "$class"' sh "$norvane" "$title" "$config/stderr" 2>/dev/null)
        [ -n "$got" ] && break
        echo "window_class: try $attempt mapped no window; the program wrote:" >&2
        cat "$config/stderr" >&2
    done
    rm -rf "$config"
    [ "$got" = "WM_CLASS(STRING) = \"$wanted\", \"$wanted\"" ] ||
        fail "WM_CLASS of the window: '$got'; StartupWMClass: '$wanted'"
}

check=$1
shift
"$check" "$@"
