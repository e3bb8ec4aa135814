#include "tests/support/pdf_reading.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace corvana::prueba {

namespace {

// The standard output of the tool, or nothing when it did not run or failed.
QString Salida(const QString& programa, const QStringList& argumentos) {
  QProcess proceso;
  proceso.start(programa, argumentos);
  if (!proceso.waitForFinished(30000)) {
    ADD_FAILURE() << programa.toStdString()
                  << " did not run: install poppler-utils (scripts/install-deps)";
    return {};
  }
  if (proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0) return {};
  return QString::fromUtf8(proceso.readAllStandardOutput());
}

QString CampoDeInfo(const std::string& archivo, const QString& campo) {
  const QString info = Salida("pdfinfo", {QString::fromStdString(archivo)});
  const QRegularExpression linea("^" + campo + ":\\s*(.*)$", QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = linea.match(info);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

}  // namespace

int PaginasDePdf(const std::string& archivo) {
  bool ok = false;
  const int paginas = CampoDeInfo(archivo, "Pages").toInt(&ok);
  return ok ? paginas : -1;
}

std::string TituloDePdf(const std::string& archivo) {
  return CampoDeInfo(archivo, "Title").toStdString();
}

std::string TamanioDePaginaDePdf(const std::string& archivo) {
  const QString tamanio = CampoDeInfo(archivo, "Page size");
  const qsizetype parentesis = tamanio.indexOf('(');
  return (parentesis < 0 ? tamanio : tamanio.left(parentesis)).trimmed().toStdString();
}

std::string TextoDePaginaDePdf(const std::string& archivo, int pagina) {
  const QString p = QString::number(pagina);
  return Salida("pdftotext", {"-layout", "-f", p, "-l", p, QString::fromStdString(archivo), "-"})
      .toStdString();
}

}  // namespace corvana::prueba
