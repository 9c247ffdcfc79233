# bash completion for norvane-cli                                         -*- shell-script -*-
#
# Everything is read from norvane-cli itself, so a new command, option or choice completes
# without a change here: the commands from `norvane-cli --help`, a command's options from
# `norvane-cli COMMAND --help`, the values of an option from its help text ("unit: mi yd ft,
# or 0-2": the names between the colon and ", or"), the datum names from `norvane-cli datums`.

_norvane_cli_words()
{
    # Prints the candidates read one a line that start with the word being completed, in any
    # case (norvane-cli reads names without it), each quoted for the command line; the word may
    # hold the backslashes of an earlier completion.
    local prefix=${1//\\/} word
    prefix=${prefix,,}
    while IFS= read -r word; do
        [[ -n $word && ${word,,} == "$prefix"* ]] && printf '%q\n' "$word"
    done
}

_norvane_cli_option_line()
{
    # Prints the help line of option $1 (short or long name) when the option takes a value,
    # which the help shows as a value name in capitals after the option's names.
    grep -E -- "^ +(-[A-Za-z], ?)?--[a-z][a-z0-9-]* [A-Z]" | grep -E -- "[ ,]$1[ ,]" | head -n 1
}

_norvane_cli()
{
    local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev= option= command= i
    (( COMP_CWORD > 0 )) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # --option=value: bash splits at the "=", so the option stands two words back.
    if [[ $cur == = ]]; then
        option=$prev
        cur=
    elif [[ $prev == = ]] && (( COMP_CWORD >= 2 )); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $prev == -* ]]; then
        option=$prev
    fi

    # The command is the first word that is neither an option nor an option's value.
    for (( i = 1; i < COMP_CWORD; i++ )); do
        case ${COMP_WORDS[i]} in
            -* | =) ;;
            *) command=${COMP_WORDS[i]}; break ;;
        esac
    done

    local IFS=$'\n'
    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W $'--help\n--version' -- "$cur"))
        else
            COMPREPLY=($("$program" --help 2>/dev/null |
                sed -n '/^[A-Za-z]*ommands:/,/^$/ s/^  \([a-z][a-z0-9-]*\) .*/\1/p' |
                _norvane_cli_words "$cur"))
        fi
        return 0
    fi

    local help
    help=$("$program" "$command" --help 2>/dev/null)

    # The value of an option that takes one (its help line shows a value name after it).
    local line=
    [[ -n $option ]] && line=$(_norvane_cli_option_line "$option" <<<"$help")
    if [[ -n $line ]]; then
        case $option in
            --from | --to)
                COMPREPLY=($("$program" datums 2>/dev/null | cut -f2 | _norvane_cli_words "$cur"))
                ;;
            -i | --input)
                compopt -o filenames 2>/dev/null
                COMPREPLY=($(compgen -f -- "$cur"))
                ;;
            *)
                COMPREPLY=($(sed -n 's/^[^:]*: *\(.*\), or .*/\1/p' <<<"$line" | tr ', ' '\n\n' |
                    _norvane_cli_words "$cur"))
                ;;
        esac
        return 0
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(grep -Eo -- '^ +(-[A-Za-z], ?)?--[a-z][a-z0-9-]*' <<<"$help" |
            sed 's/.*\(--[a-z][a-z0-9-]*\)$/\1/' | _norvane_cli_words "$cur"))
    fi
    return 0
}

complete -F _norvane_cli norvane-cli
