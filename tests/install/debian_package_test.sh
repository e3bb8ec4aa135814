#!/usr/bin/env bash
# The Debian package made by scripts/package-deb from the build folder given as the argument
# (which it only reads): its files, listed with dpkg-deb -c, are the installed layout under
# /usr owned by root, and its control fields name the package, the program's own version,
# this machine's architecture and the run-time packages: the libraries of Qt 6, QScintilla,
# libzip, libxml2, freexl and libxlsxwriter, and R with the connector's R packages, which
# scripts/install-deps installs too.
set -euo pipefail
build=$(cd "$1" && pwd)
fuentes=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fallos=0
falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

paquete=$("$fuentes/scripts/package-deb" "$build" "$scratch")
version=$(sed -n 's/.*VersionDelPrograma = "\(.*\)";.*/\1/p' "$fuentes/shell/program_settings.h")
arquitectura=$(dpkg --print-architecture)
[ "$paquete" = "$scratch/corvana_${version}_${arquitectura}.deb" ] || falla "package named $paquete"
[ -f "$paquete" ] || { echo "FAIL: no package made"; exit 1; }

# --- The files.
dpkg-deb -c "$paquete" > "$scratch/archivos"
# "<permissions> <owner> <path>" of each entry.
awk '{ printf "%s %s", $1, $2; for (i = 6; i <= NF; i++) printf " %s", $i; print "" }' \
  "$scratch/archivos" > "$scratch/entradas"
tiene() { grep -qxF -- "$1" "$scratch/entradas" || falla "no entry '$1'"; }
tiene "-rwxr-xr-x root/root ./usr/bin/corvana"
tiene "-rwxr-xr-x root/root ./usr/share/corvana/connector/RCorvana"
for archivo in recursos/QTukey05.txt recursos/Duncan01.txt recursos/DGC10.txt \
  "recursos/Corvana BibTeX.enw" connector/RCorvana.R connector/config.xml \
  RSources/installPackages.r Ayuda/Instalar_R_esp.html; do
  tiene "-rw-r--r-- root/root ./usr/share/corvana/$archivo"
done
tiene "drwxr-xr-x root/root ./usr/share/corvana/RSources/ziped_packages/"
tiene "-rw-r--r-- root/root ./usr/share/applications/corvana.desktop"
tiene "-rw-r--r-- root/root ./usr/share/mime/packages/corvana.xml"
tiene "-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/corvana.svg"
tiene "-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/mimetypes/application-x-corvana-cdb2.svg"
# Every data file of the sources is there, and nothing else but the program and desktop files.
esperados=$( (cd "$fuentes" && find recursos Ayuda RSources connector -type f ! -name .gitkeep |
  sed 's|^|./usr/share/corvana/|'; echo ./usr/bin/corvana;
  echo ./usr/share/applications/corvana.desktop; echo ./usr/share/mime/packages/corvana.xml;
  cd resources/desktop/icons && for i in *.svg; do
    case $i in corvana.svg) echo "./usr/share/icons/hicolor/scalable/apps/$i" ;;
      *) echo "./usr/share/icons/hicolor/scalable/mimetypes/$i" ;; esac; done) | sort)
presentes=$(grep -v '^d' "$scratch/archivos" | sed 's/^\([^ ]* *\)\{5\}//' | sort)
[ "$esperados" = "$presentes" ] ||
  falla "the files differ from the installed layout: $(diff <(echo "$esperados") <(echo "$presentes") || true)"
# The packaged executable is stripped of its debug information.
dpkg-deb -x "$paquete" "$scratch/x"
if readelf -S "$scratch/x/usr/bin/corvana" | grep -q '\.debug_'; then
  falla "the executable keeps debug information"
fi

# --- The control fields.
campo() { dpkg-deb -f "$paquete" "$1"; }
[ "$(campo Package)" = corvana ] || falla "Package is '$(campo Package)'"
[ "$(campo Version)" = "$version" ] || falla "Version is '$(campo Version)', not $version"
[ "$(campo Architecture)" = "$arquitectura" ] || falla "Architecture is '$(campo Architecture)'"
[ -n "$(campo Maintainer)" ] || falla "no Maintainer"
[ -n "$(campo Description)" ] || falla "no Description"
[ "$(campo Installed-Size)" -gt 0 ] || falla "no Installed-Size"
depende=$(campo Depends)
for biblioteca in libqt6widgets6 libqt6printsupport6 libqt6network6 libqt6svg6 \
  libqscintilla2-qt6 libzip libxml2 libfreexl libxlsxwriter r-base-core r-cran-httpuv \
  r-cran-jsonlite; do
  grep -qE "(^|, )$biblioteca[^,]*" <<< "$depende" || falla "Depends lacks $biblioteca: $depende"
done
# Each package named outright (not a library found from the executable) is one that
# scripts/install-deps installs.
for nombre in $(tr ',' '\n' <<< "$depende, $(campo Recommends)" | sed 's/(.*//; s/ //g' |
  grep -E '^(r-|fonts-|shared-mime-info|desktop-file-utils)'); do
  grep -qE "(^|[[:space:]])$nombre([[:space:]]|$)" "$fuentes/scripts/install-deps" ||
    falla "$nombre is not installed by scripts/install-deps"
done
# The package is well formed as dpkg reads it.
dpkg-deb --info "$paquete" > /dev/null || falla "dpkg-deb cannot read the package"

if [ "$fallos" -ne 0 ]; then
  echo "Debian package: $fallos failures"
  exit 1
fi
echo "Debian package: every check passed"
