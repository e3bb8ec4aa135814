// Conversions between the program's UTF-8 texts and Qt's strings, for code in ui/ folders.
#pragma once

#include <QtCore/QString>
#include <string>
#include <string_view>

#include "core/resource_strings.h"

namespace corvana {

inline QString QDesdeUtf8(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

inline QString QTexto(IdTexto id) { return QDesdeUtf8(TextoDe(id)); }

inline std::string Utf8DesdeQ(const QString& texto) { return texto.toUtf8().toStdString(); }

}  // namespace corvana
