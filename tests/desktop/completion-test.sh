#!/usr/bin/env bash
# Runs the bash completion of nivra against the built binary and a store of three tasks.
# Usage: completion-test.sh NIVRA COMPLETION_FILE
set -euo pipefail
nivra="$(readlink -f "$1")"
completion="$2"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
store="$home/tasks.sqlite"
# A command as typed: completion asks for the word `nivra` is, so the built one runs.
mkdir "$home/bin"
ln -s "$nivra" "$home/bin/nivra"
export PATH="$home/bin:$PATH"

nivra --store "$store" add "Parent" >/dev/null
parent="$(nivra --store "$store" list organize | cut -d' ' -f1)"
nivra --store "$store" add "Child" --parent "$parent" >/dev/null
nivra --store "$store" add "Finished" --when tomorrow >/dev/null
finished="$(nivra --store "$store" list do | sed -n 's/^ *\([^ ]*\)  Finished.*/\1/p')"
nivra --store "$store" complete "$finished" >/dev/null
ids="$(for list in organize do done; do nivra --store "$store" list "$list"; done |
  sed -n 's/^ *\([^ ]*\)  .*/\1/p' | sort | xargs)"
[ "$(wc -w <<<"$ids")" -eq 3 ] || { echo "expected three ids, listed: $ids" >&2; exit 1; }

# bash-completion, like an interactive shell, is not written for -e and -u.
set +eu
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$completion"

failures=0
expect() {
  local want="$1"
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _nivra
  local got
  got="$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)"
  if [ "$got" != "$want" ]; then
    echo "[$*]: completed \"$got\", expected \"$want\"" >&2
    failures=$((failures + 1))
  fi
}

expect "--background --help --new-task --store --version add complete export habit import list organize remove report snooze sync version" nivra ""
expect "--new-task" nivra --new
expect "do done organize" nivra list ""
expect "--json" nivra list do ""
expect "$ids" nivra --store "$store" complete ""
expect "$ids" nivra --store="$store" remove ""
expect "$parent" nivra --store "$store" add Sub --parent "${parent:0:2}"
expect "tomorrow" nivra --store "$store" snooze "$parent" t
expect "--at afternoon evening hour later next-month next-week now someday soon tomorrow weekend" nivra snooze "$parent" ""
expect "day month week year" nivra habit "$parent" --every 2 --unit ""
expect "evening morning" nivra report ""
expect "--ics --json" nivra export ""
expect "--collection --folder --lists --off --reminders-from --server --status --user" nivra sync ""
# Without a store there is nothing to list, and nothing goes wrong.
expect "" nivra --store "$home/none.sqlite" complete ""
exit "$failures"
