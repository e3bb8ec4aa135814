#!/usr/bin/env bash
# The program as `cmake --install` lays it out, in a scratch prefix (DESTDIR), from the build
# folder given as the argument, which it only reads. The executable, the data folders and
# the desktop files land in their places; the installed program, started offscreen, finds
# its data at ../share/corvana, checks its critical-value tables there, starts its R
# connector from the installed connector/, adds no desktop entry of the user's own beside
# the installed one, and leaves no process and no working folder behind. With a damaged
# table or no data folder it names the installed folder in its message.
set -euo pipefail
build=$(cd "$1" && pwd)
fuentes=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
fallos=0

# The processes whose command line names the scratch folder: the installed program and
# whatever it started from there.
procesos() { pgrep -f -- "$scratch" || true; }
terminar() {
  local p
  for p in $(procesos); do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap terminar EXIT

falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }
# Waits up to $1 seconds for the command to succeed.
esperar() {
  local fin=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$fin" ] && return 1
    sleep 0.05
  done
}
sin_procesos() { [ -z "$(procesos)" ]; }

DESTDIR="$scratch/raiz" cmake --install "$build" --prefix /usr > "$scratch/install.log"
p="$scratch/raiz/usr"
datos="$p/share/corvana"

# --- The layout.
[ -x "$p/bin/corvana" ] || falla "no executable in bin/"
for carpeta in recursos Ayuda RSources connector; do
  diff -r -x .gitkeep "$fuentes/$carpeta" "$datos/$carpeta" > /dev/null ||
    falla "share/corvana/$carpeta differs from the sources"
done
[ -d "$datos/RSources/ziped_packages" ] || falla "no RSources/ziped_packages/"
[ -x "$datos/connector/RCorvana" ] || falla "the connector's launcher is not executable"
cmp -s "$fuentes/resources/desktop/corvana.desktop" "$p/share/applications/corvana.desktop" ||
  falla "no desktop entry in share/applications/"
cmp -s "$fuentes/resources/desktop/corvana.xml" "$p/share/mime/packages/corvana.xml" ||
  falla "no file types in share/mime/packages/"
[ -f "$p/share/icons/hicolor/scalable/apps/corvana.svg" ] || falla "no program icon"
for tipo in cdb cdb2 cgb cxres; do
  [ -f "$p/share/icons/hicolor/scalable/mimetypes/application-x-corvana-$tipo.svg" ] ||
    falla "no icon of the type $tipo"
done
# Nothing of the build tree, and nothing outside bin/ and share/.
otros=$(cd "$p" && ls -A | grep -v -x -e bin -e share || true)
[ -z "$otros" ] || falla "unexpected entries in the prefix: $otros"
[ "$(ls -A "$p/bin")" = corvana ] || falla "bin/ holds more than the program: $(ls -A "$p/bin")"

# --- The installed program, offscreen, with scratch per-user places.
export QT_QPA_PLATFORM=offscreen
export CORVANA_CONFIG="$scratch/config" CORVANA_DATA="$scratch/datos" CORVANA_TMP="$scratch/tmp"
export XDG_DATA_HOME="$scratch/escritorio/datos" XDG_CONFIG_HOME="$scratch/escritorio/config"
unset CORVANA_HOME

# The installed connector tells that it was the one started: its copy, made at the first
# start, runs this line first.
marca="$scratch/conector-instalado"
printf 'writeLines("instalado", "%s")\n' "$marca" | cat - "$datos/connector/RCorvana.R" > "$scratch/RCorvana.R"
cp "$scratch/RCorvana.R" "$datos/connector/RCorvana.R"

"$p/bin/corvana" > /dev/null 2> "$scratch/programa.err" &
programa=$!
trabajo="$scratch/tmp/instance-$programa"
# The program logs the connector's port once the connector answers.
sirve() { [ -f "$marca" ] && grep -qs '^Port=' "$scratch"/datos/RCorvana/logs/*; }
if esperar 120 sirve; then
  conector=$(for h in $(procesos); do
    [ "$(awk '{print $4}' "/proc/$h/stat" 2>/dev/null)" = "$programa" ] && echo "$h"
  done | head -n 1)
  [ -n "$conector" ] || falla "the connector is not the program's child"
  grep -q "$scratch/datos/RCorvana/RCorvana.R" "/proc/$conector/cmdline" 2> /dev/null ||
    falla "the connector does not run the per-user copy of the installed connector"
else
  falla "the installed program's connector did not start: $(cat "$scratch/programa.err")"
fi
[ -d "$trabajo" ] || falla "no working folder $trabajo"
# R's own temporary folder of the connector lives in the working folder, which goes at the end.
compgen -G "$trabajo/Rtmp*" > /dev/null || falla "the connector's R keeps its temporary folder elsewhere"
grep -q '^corvana' "$scratch/programa.err" && falla "the program complained: $(cat "$scratch/programa.err")"
# The installed entry and types serve; the user's own places get only the default openers.
[ -e "$XDG_DATA_HOME/applications/corvana.desktop" ] && falla "a per-user desktop entry was added"
[ -e "$XDG_DATA_HOME/mime/packages/corvana.xml" ] && falla "a per-user type package was added"
grep -q '^application/x-corvana-cdb2=corvana.desktop;$' "$XDG_CONFIG_HOME/mimeapps.list" ||
  falla "the program is not the default opener of its tables"

kill -TERM "$programa"
codigo=0
wait "$programa" || codigo=$?
[ "$codigo" -eq 143 ] || falla "the program ended with $codigo after SIGTERM"
esperar 10 sin_procesos || falla "processes left behind: $(procesos)"
[ -e "$trabajo" ] && falla "the working folder stayed"

# --- A damaged data folder, and none at all: one message naming the installed folder.
mensaje() {
  printf 'corvana: Faltan datos del programa en la carpeta %s/ (%s). Vuelva a instalar Corvana.\n' \
    "$datos" "$1"
}
dice() { grep -qxF "$(mensaje "$1")" "$scratch/programa.err"; }
probar_datos_faltantes() {
  local falta=$1
  rm -rf "$scratch/datos" "$scratch/config" "$scratch/tmp"
  "$p/bin/corvana" > /dev/null 2> "$scratch/programa.err" &
  local id=$!
  esperar 60 dice "$falta" || falla "no message naming $falta: $(cat "$scratch/programa.err")"
  [ -e "$scratch/datos" ] && falla "the start went on with $falta missing"
  # The message box waits for its button; a signal ends the program.
  kill -TERM "$id"
  wait "$id" || true
  esperar 10 sin_procesos || falla "processes left behind: $(procesos)"
}
printf 'gl\t2\t3\n' > "$datos/recursos/QTukey05.txt"
probar_datos_faltantes "$datos/recursos/QTukey05.txt"
mv "$datos" "$scratch/apartado"
probar_datos_faltantes "$datos/"

if [ "$fallos" -ne 0 ]; then
  echo "installed program: $fallos failures"
  exit 1
fi
echo "installed program: every check passed"
