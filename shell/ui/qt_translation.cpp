#include "shell/ui/qt_translation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>

namespace corvana {

bool InstalarTraduccionDeQt() {
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  // The catalogue lives as long as the application and is installed once however often this
  // is asked.
  if (app->findChild<QTranslator*>(QStringLiteral("TraduccionDeQt"), Qt::FindDirectChildrenOnly))
    return true;
  auto* traduccion = new QTranslator(app);
  traduccion->setObjectName(QStringLiteral("TraduccionDeQt"));
  if (!traduccion->load(QStringLiteral("qtbase_es"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduccion;
    return false;
  }
  return QCoreApplication::installTranslator(traduccion);
}

}  // namespace corvana
