#!/usr/bin/env bash
# Refreshes the seventeen Qt Linguist catalogues under resources/Translations
# from every source and form. Texts that vanished from the code stay in the
# files as obsolete entries, so that no finished translation is lost; new
# texts arrive unfinished. Run it after changing a translatable text.
set -euo pipefail
cd "$(dirname "$0")/.."

# The file code of each catalogue and the language lupdate writes into it.
languages=(
  AR:ar ZH_CN:zh_CN IT:it CS:cs FR:fr PTBR:pt_BR BN:bn SP:es FA:fa
  TR:tr PL:pl RU:ru DE:de NL:nl KY:ky IN:id UA:uk
)
sources=(engine settings dialogs mainwindow forms host)

for entry in "${languages[@]}"; do
  code=${entry%%:*}
  language=${entry#*:}
  lupdate -silent -locations none -extensions cpp,h,ui "${sources[@]}" \
    -target-language "$language" -ts "resources/Translations/kestrune-$code.ts"
done
