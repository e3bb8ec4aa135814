// The variable organiser from the data window, offscreen: Ctrl+E on a table of twelve columns
// shows the kept dialog, whose check clicks, filter, block moves, marks, groups, label editing,
// list file and "Aceptar" change the table as they say; shown again, "Deshacer" brings the
// deleted column back and "Cancelar" leaves the pending checks unapplied.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/name_entry_dialog.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/label_dialog.h"
#include "data/ui/data_window.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/variable_organiser_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::variable_organiser_dialog_widget_test {

using Textos = std::vector<std::string>;
using Dialogo = TFAdministracionDeVariablesDialog;

// The table's label editor, answering every column with the next label of its list.
class EtiquetaDelOrganizador final : public DialogoDeEtiqueta {
 public:
  explicit EtiquetaDelOrganizador(Textos& respuestas) : respuestas_(respuestas) {}
  void Preparar(const std::string& etiqueta, const std::string&, int, bool, bool) override {
    texto_ = etiqueta;
  }
  bool Ejecutar() override {
    if (respuestas_.empty()) return false;
    texto_ = respuestas_.front();
    respuestas_.erase(respuestas_.begin());
    return true;
  }
  std::string Texto() const override { return texto_; }
  std::string Descripcion() const override { return {}; }
  bool Sensible() const override { return true; }
  void FijarAlto(int) override {}

 private:
  Textos& respuestas_;
  std::string texto_;
};

QStringList Items(const QListWidget* lista) {
  QStringList r;
  for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
  return r;
}

QList<int> Seleccionados(const QListWidget* lista) {
  QList<int> r;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->isSelected()) r << i;
  return r;
}

void Seleccionar(QListWidget* lista, const QList<int>& filas) {
  lista->clearSelection();
  for (const int f : filas) lista->item(f)->setSelected(true);
}

// A shown data window whose table has twelve columns labelled A to L and two rows, with the
// program's data tools registered.
struct Ventana {
  Ventana() {
    RegistrarGestionDeDatos();
    InstalarDialogoDeEtiqueta([this](const std::string&) {
      return std::make_unique<EtiquetaDelOrganizador>(etiquetasNuevas);
    });
    ventana.SetFileName("Nueva tabla");
    ventana.AbrirTabla(ventana.GetFileName());
    TGrilla& t = Tabla();
    t.FFileName = carpetas.Ruta("datos/nueva.cdb2");
    while (t.LeerNroCampos() < 12) t.AgregarColumna(tdIndefinido);
    t.AgregarFilas(2 - t.LeerNroRegistros());
    prueba::LlenarConRotulos(t);
    lastdata = &t;
    ventana.ActualizarAcciones();  // the launcher follows its factory, registered above
    ventana.show();
  }
  ~Ventana() { InstalarDialogoDeEtiqueta({}); }
  TGrilla& Tabla() { return *ventana.LaTabla(); }
  // Ctrl+E on the grid, the step run on the dialog it shows.
  int CtrlE(std::function<void(Dialogo&)> paso) {
    prueba::AlMostrarse<Dialogo> mostrado(std::move(paso));
    ventana.activateWindow();
    if (!QTest::qWaitForWindowActive(&ventana)) return 0;
    ventana.GrillaDisplay->setFocus();
    QTest::keyClick(ventana.GrillaDisplay, Qt::Key_E, Qt::ControlModifier);
    QTest::keyRelease(ventana.GrillaDisplay, Qt::Key_Control, Qt::NoModifier);
    return mostrado.corridas;
  }

  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::CarpetasDePrueba carpetas;
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  Textos etiquetasNuevas;
  TDatos ventana;
};

class VariableOrganiserDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void fromCtrlEThroughTheActions() {
    Ventana v;
    v.ventana.GrillaDisplay->setFocusPolicy(Qt::StrongFocus);
    TGrilla& t = v.Tabla();
    v.etiquetasNuevas = {"Nuevo"};
    const std::string lista = v.carpetas.Escribir("datos/lista.txt", "K\nno-es-columna\nJ\nK\n");
    v.ui.ui.archivos = {lista};
    Dialogo* mostrado = nullptr;

    const int corridas = v.CtrlE([&](Dialogo& d) {
      mostrado = &d;
      // Keys go to the dialog's window, not to the data window's shortcuts.
      d.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      QCOMPARE(d.windowTitle(), QString("Organizador de datos"));
      QStringList barra;
      for (QAction* a : d.ToolBar1->actions()) barra << a->text();
      QCOMPARE(barra,
               (QStringList{"Intercambiar condición oculta-visible",
                            "Ocultar-visualizar columnas seleccionadas", "Invertir selección",
                            "Marcar para eliminar", "Agrupar selección", "Desagrupar selección",
                            "Colorear selección"}));
      QStringList popup;
      for (QAction* a : d.PopupMenuVariables->actions()) popup << a->text();
      QCOMPARE(popup,
               (QStringList{"Ocultar todas", "Mostrar todas", "Marcar para eliminar",
                            "Eliminar columnas ocultas", "Intercambiar condición oculta-visible",
                            "Invertir selección", "Asignar al grupo...", "Desagrupar selección",
                            "Seleccionar lista desde..."}));
      QCOMPARE(Items(d.CheckListBoxVariables),
               (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}));
      QCOMPARE(d.Label1->text(), QString("12 (0)"));
      QVERIFY(!d.ActionDesahcer->isEnabled());
      QVERIFY(!d.ActionMarcarParaEliminar->isEnabled());
      QVERIFY(!d.rgBeginEnd->isEnabled());
      QCOMPARE(d.CheckListBoxVariables->item(0)->checkState(), Qt::Checked);

      // A check click hides the column at once.
      d.CheckListBoxVariables->item(0)->setCheckState(Qt::Unchecked);
      QVERIFY(!t.getvisible(1));

      // The filter selects by label, letter case told apart at first; the radio group
      // follows the text.
      QTest::keyClicks(d.Edit1, "b");
      QCOMPARE(Seleccionados(d.CheckListBoxVariables), QList<int>{});
      QVERIFY(d.rgBeginEnd->isEnabled());
      d.ItemSensible->trigger();
      QVERIFY(!d.ItemSensible->isChecked());
      QCOMPARE(Seleccionados(d.CheckListBoxVariables), QList<int>{1});
      QCOMPARE(d.Label1->text(), QString("12 (1)"));
      d.Edit1->clear();
      QVERIFY(!d.rgBeginEnd->isEnabled());

      // Ctrl+Up on items 3 to 5 puts item 2 below them; the table's columns follow.
      Seleccionar(d.CheckListBoxVariables, {2, 3, 4});
      d.CheckListBoxVariables->setFocus();
      QTest::keyClick(d.CheckListBoxVariables, Qt::Key_Up, Qt::ControlModifier);
      QCOMPARE(prueba::Etiquetas(t),
               (Textos{"A", "C", "D", "E", "B", "F", "G", "H", "I", "J", "K", "L"}));
      QCOMPARE(Items(d.CheckListBoxVariables).mid(0, 5), (QStringList{"A", "C", "D", "E", "B"}));
      QCOMPARE(Seleccionados(d.CheckListBoxVariables), (QList<int>{1, 2, 3}));
      Seleccionar(d.CheckListBoxVariables, {1, 3});
      QTest::keyClick(d.CheckListBoxVariables, Qt::Key_Down, Qt::ControlModifier);
      QCOMPARE(v.ui.ui.Textos().back(),
               std::string("El bloque que se mueve debe contener items contiguos"));

      // A mark waits for "Aceptar".
      Seleccionar(d.CheckListBoxVariables, {11});
      QVERIFY(d.ActionMarcarParaEliminar->isEnabled());
      d.ActionMarcarParaEliminar->trigger();
      QCOMPARE(d.CheckListBoxVariables->item(11)->checkState(), Qt::PartiallyChecked);
      QCOMPARE(t.LeerNroCampos(), 12);

      // "Agrupar selección": a colour, then "Grupo 1"; the group selects its columns.
      Seleccionar(d.CheckListBoxVariables, {5, 6});
      {
        prueba::AlMostrarse<QColorDialog> color([](QColorDialog& c) {
          c.setCurrentColor(QColor(0, 0, 255));
          c.accept();
        });
        prueba::AlMostrarse<TIngresoNombre> nombre([](TIngresoNombre& n) {
          QCOMPARE(n.windowTitle(), QString("Editar nombre del grupo"));
          QCOMPARE(n.Edit->text(), QString("Grupo 1"));
          n.accept();
        });
        d.ActionAgrupar->trigger();
        QCOMPARE(color.corridas, 1);
        QCOMPARE(nombre.corridas, 1);
      }
      QCOMPARE(Items(d.lbGrupos), QStringList{"Grupo 1"});
      QCOMPARE(t.LeerColumnas(6)->Atributos->grupos, Textos{"Grupo 1"});
      QCOMPARE(t.LeerColumnas(7)->Atributos->color, TColor{0xFF0000});
      Seleccionar(d.CheckListBoxVariables, {});
      d.lbGruposClick(d.lbGrupos->item(0));
      QCOMPARE(Seleccionados(d.CheckListBoxVariables), (QList<int>{5, 6}));
      QCOMPARE(d.Label1->text(), QString("Seleccionados: 2"));
      // The current variable's groups are selected in the group list.
      d.CheckListBoxVariables->setCurrentRow(6, QItemSelectionModel::NoUpdate);
      QCOMPARE(Seleccionados(d.lbGrupos), QList<int>{0});
      d.CheckListBoxVariables->setCurrentRow(0, QItemSelectionModel::NoUpdate);
      QCOMPARE(Seleccionados(d.lbGrupos), QList<int>{});
      d.lbGrupos->setCurrentRow(0);
      d.PopupMenuGrupos->popup(QPoint());
      QCOMPARE(d.ActionEliminarNombreDeGrupo->text(), QString("Eliminar nombre de grupo: Grupo 1"));
      d.PopupMenuGrupos->hide();

      // Enter opens the table's label editor for the selected item and shows the new label.
      Seleccionar(d.CheckListBoxVariables, {7});
      QTest::keyClick(d.CheckListBoxVariables, Qt::Key_Return);
      QCOMPARE(d.CheckListBoxVariables->item(7)->text(), QString("Nuevo"));
      QCOMPARE(t.LeerEtiqueta(8), std::string("Nuevo"));

      // "Archivo de texto" starts in the table's folder and selects the labels it lists.
      d.ItemArchivoDeTexto->trigger();
      QCOMPARE(v.ui.ui.pedidos.back().carpeta, v.carpetas.Ruta("datos"));
      QCOMPARE(Seleccionados(d.CheckListBoxVariables), (QList<int>{9, 10}));
      QCOMPARE(v.ui.ui.Textos().back(), std::string("Número de variables seleccionadas: 2 "));

      // Pending hide of J and K, then "Aceptar".
      d.ActionOcultarVisualizar->trigger();
      QVERIFY(t.getvisible(10));
      const int antes = v.entorno.reiniciosDeSelector;
      d.BitBtn1->click();
      QCOMPARE(v.entorno.reiniciosDeSelector, antes + 1);
    });
    QCOMPARE(corridas, 1);
    QCOMPARE(prueba::Etiquetas(t),
             (Textos{"A", "C", "D", "E", "B", "F", "G", "Nuevo", "I", "J", "K"}));
    QCOMPARE(t.getvisible(10), false);
    QCOMPARE(t.getvisible(11), false);
    QVERIFY(!t.getvisible(1));

    // Shown again: the same dialog, the lists refilled; "Deshacer" brings L back.
    const int otra = v.CtrlE([&](Dialogo& d) {
      QCOMPARE(&d, mostrado);
      QCOMPARE(d.CheckListBoxVariables->count(), 11);
      QCOMPARE(d.CheckListBoxVariables->item(10)->checkState(), Qt::Unchecked);
      QVERIFY(d.ActionDesahcer->isEnabled());
      d.BtnDeshacer->click();
      QCOMPARE(d.CheckListBoxVariables->count(), 12);
      QCOMPARE(t.LeerEtiqueta(12), std::string("L"));
      QCOMPARE(prueba::Columna(t, 12), (Textos{"f1c12", "f2c12"}));
      QVERIFY(!d.ActionDesahcer->isEnabled());
      // "Asignar al grupo..." offers one item per group.
      Seleccionar(d.CheckListBoxVariables, {0});
      emit d.ItemAsignarAlGrupo->aboutToShow();
      QStringList grupos;
      for (QAction* a : d.ItemAsignarAlGrupo->actions()) grupos << a->text();
      QCOMPARE(grupos, QStringList{"Grupo 1"});
      d.ItemAsignarAlGrupo->actions().front()->trigger();
      QCOMPARE(t.LeerColumnas(1)->Atributos->grupos, Textos{"Grupo 1"});
      // Enter on a group renames it in every column, trimmed.
      d.lbGrupos->setCurrentRow(0);
      {
        prueba::AlMostrarse<TIngresoNombre> renombrar([](TIngresoNombre& n) {
          QCOMPARE(n.windowTitle(), QString("Renombrar"));
          QCOMPARE(n.Edit->maxLength(), 64);
          QCOMPARE(n.Edit->text(), QString("Grupo 1"));
          n.Edit->setText(QStringLiteral(" Suelo "));
          n.accept();
        });
        d.lbGrupos->setFocus();
        QTest::keyClick(d.lbGrupos, Qt::Key_Return);
        QCOMPARE(renombrar.corridas, 1);
      }
      QCOMPARE(Items(d.lbGrupos), QStringList{"Suelo"});
      QCOMPARE(t.LeerColumnas(6)->Atributos->grupos, Textos{"Suelo"});
      // Ungrouping the only columns of a group takes it off the list.
      Seleccionar(d.CheckListBoxVariables, {0, 5, 6});
      d.ActionDesagrupar->trigger();
      QCOMPARE(d.lbGrupos->count(), 0);
      // "Cancelar" drops a pending check; what the whole-list actions did stays.
      Seleccionar(d.CheckListBoxVariables, {2});
      d.ActionOcultarVisualizar->trigger();
      d.ActionOcultarTodas->trigger();
      d.ActionMostrarTodas->trigger();
      Seleccionar(d.CheckListBoxVariables, {3});
      d.ActionOcultarVisualizar->trigger();
      // Closing resets the table's selectors, whatever button closed it.
      const int antes = v.entorno.reiniciosDeSelector;
      d.BitBtn2->click();
      QCOMPARE(v.entorno.reiniciosDeSelector, antes + 1);
    });
    QCOMPARE(otra, 1);
    QCOMPARE(t.LeerNroCampos(), 12);
    for (int j = 1; j <= 12; ++j) QVERIFY(t.getvisible(j));
  }
};

}  // namespace corvana::variable_organiser_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::variable_organiser_dialog_widget_test::VariableOrganiserDialogTest)
#include "variable_organiser_dialog_widget_test.moc"
