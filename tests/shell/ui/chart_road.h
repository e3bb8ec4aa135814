// The shared steps of the chart commands' roads through the main window, offscreen: a new
// table filled in, the selector with responses and an optional classification, and a menu
// item run through its dialogs, counting the graphs it added.
#pragma once

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charts/graph_collection.h"
#include "data/table/grilla.h"
#include "shell/ui/main_window.h"
#include "tests/shell/ui/road_script.h"

namespace corvana::prueba {

struct ColumnaDeEnsayo {
  const char* nombre;
  TTipoDato tipo;
};

// Opens a new table with these columns and rows of cell texts.
inline void LlenarTablaNueva(TCorvaMainForm& ventana, const std::vector<ColumnaDeEnsayo>& columnas,
                             const std::vector<std::vector<const char*>>& filas) {
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  for (int j = 1; j <= static_cast<int>(columnas.size()); ++j) {
    const ColumnaDeEnsayo& c = columnas[static_cast<std::size_t>(j - 1)];
    // A new table may hold fewer columns.
    if (t.LeerColumnas(j) == nullptr) t.AgregarColumna(c.tipo);
    t.GrabarNombre(j, c.nombre);
    t.GrabarEtiqueta(j, c.nombre);
    t.GrabarTipoDato(j, c.tipo);
  }
  t.AgregarFilas(static_cast<int>(filas.size()) - t.LeerNroRegistros());
  for (int i = 1; i <= static_cast<int>(filas.size()); ++i)
    for (int j = 1; j <= static_cast<int>(columnas.size()); ++j)
      t.grabarceldadirecta(Row{i}, Col{j},
                           filas[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]);
}

// Clicks the variables, each scrolled into view first, holding Ctrl after the first.
inline void ElegirAlaVista(QListWidget& lista, const QStringList& textos) {
  Qt::KeyboardModifiers teclas;
  for (int i = 0; i < lista.count(); ++i) {
    if (!textos.contains(lista.item(i)->text())) continue;
    lista.scrollToItem(lista.item(i));
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, teclas,
                      lista.visualItemRect(lista.item(i)).center());
    teclas = Qt::ControlModifier;
  }
}

// The selector with the responses and, unless `clase` is empty, that classification.
inline std::function<void(QWidget&)> SeleccionarRespuestas(QString titulo, QStringList respuestas,
                                                           QString clase) {
  return [titulo, respuestas, clase](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), titulo);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    ElegirAlaVista(*variables, respuestas);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
    if (!clase.isEmpty()) {
      ElegirAlaVista(*variables, {clase});
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
    }
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
  };
}

// Runs the menu item through its steps, one per modal dialog; the graphs it added, or -1
// when the item is missing, a step never came or a dialog stayed open.
inline int CorrerComando(TCorvaMainForm& ventana, const char* nombre,
                         std::vector<std::function<void(QWidget&)>> pasos) {
  QAction* item = ventana.findChild<QAction*>(nombre);
  if (!item) return -1;
  const int antes = Graficos->Count();
  Guion guion;
  for (auto& paso : pasos) guion.Agregar(std::move(paso));
  guion.Empezar();
  item->trigger();
  if (!QTest::qWaitFor([&] { return guion.Terminado(); })) return -1;
  QTest::qWait(50);
  if (QApplication::activeModalWidget() != nullptr) return -1;
  return Graficos->Count() - antes;
}

}  // namespace corvana::prueba
