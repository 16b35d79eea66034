#!/usr/bin/env bash
# The window class generator reads a description with the loader's own
# reader: a broken one fails with the message the window would fail with at
# run time, after the file's path and the line, as a compiler names a fault;
# a sound one gives the class.
#   windowclass_test.sh GENERATOR DESCRIPTIONS_FOLDER
set -uo pipefail
generator="$1"
folder="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
failed=0

expect_failure() {
    local file="$folder/$1" expected="$2" message status
    message="$("$generator" "$file" "$out/w.h" "$out/w.cpp" w.h 2>&1)"
    status=$?
    if [ $status -ne 1 ] || [ "$message" != "$file:$expected" ]; then
        echo "FAIL $1: exit $status, message [$message], expected [$file:$expected]"
        failed=1
    fi
}

expect_failure open-text.window "3: Fensterbeschreibung, Zeile 3: Text ohne schließendes Anführungszeichen"
expect_failure unknown-kind.window "6: Fensterbeschreibung, Zeile 6: Unbekannte Komponentenart TWidget"

if ! "$generator" "$folder/good.window" "$out/w.h" "$out/w.cpp" w.h \
        TSuperPosition=superposition/superposition.h; then
    echo "FAIL good.window: no class made"
    failed=1
else
    for wanted in "class TForm7Design : public TForm" "TButton* Button1 = nullptr;" \
                  "TSuperPosition* Values = nullptr;" "virtual void Button1Click() = 0;" \
                  "virtual void FormShow() = 0;" '#include "toolkit/controls/button.h"'; do
        grep -qF "$wanted" "$out/w.h" || { echo "FAIL good.window: no [$wanted]"; failed=1; }
    done
    grep -qF 'constructorOf<TSuperPosition>()' "$out/w.cpp" ||
        { echo "FAIL good.window: the value set is not handed to the loader"; failed=1; }
fi
exit $failed
