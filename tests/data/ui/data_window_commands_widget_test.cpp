// The data window's commands as the user meets them: the places of every command in the
// "Datos" menu, the pop-up menu and the tool bar; Ctrl+I moving between row and column
// insertion; the dispatch of tagged items; the description command's look; menus bringing
// the active table's window forward; and a handler for every command.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <vector>

#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/ui/command_icons.h"
#include "data/ui/data_window.h"
#include "data/window/data_commands.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::data_window_commands_widget_test {

namespace {

// The visible entries of a menu, submenus opened in place: "Name{" ... "}", "-" a separator.
void Recorrer(const QMenu& menu, QStringList& salida) {
  for (QAction* a : menu.actions()) {
    if (!a->isVisible()) continue;
    if (a->isSeparator()) {
      salida << QStringLiteral("-");
    } else if (QMenu* sub = a->menu()) {
      salida << sub->objectName() + QLatin1Char('{');
      Recorrer(*sub, salida);
      salida << QStringLiteral("}");
    } else {
      salida << a->objectName();
    }
  }
}

QStringList Entradas(const QMenu& menu) {
  QStringList s;
  Recorrer(menu, s);
  return s;
}

QStringList Palabras(const char* texto) {
  return QString::fromUtf8(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A window with a new table of three columns by four rows.
struct Ventana {
  Ventana() {
    ventana.SetFileName("Nueva tabla");
    ventana.AbrirTabla(ventana.GetFileName());
    TGrilla& t = *ventana.LaTabla();
    t.AgregarColumna(tdIndefinido);
    t.AgregarFilas(4 - t.LeerNroRegistros());
  }
  TGrilla& Tabla() { return *ventana.LaTabla(); }
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  TDatos ventana;
};

}  // namespace

class DataWindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void theDatosMenuHoldsItsEightGroups() {
    Ventana v;
    const QStringList esperado = Palabras(
        "ItemAccionesSobreLasFilas{ ItemNuevaFila ActionInsertarFila ActionEliminarFila "
        "ActionDesactivarSeleccion ActionDesactivarsNoSeleccionados ActionActivarSeleccion "
        "ActionInvertirActivacion ItemSeleccionarcasos } "
        "ItemAccionesSobreLasColumnas{ ActionAgregarColumna ActionInsertarColumna "
        "ActionEliminarColumna ActionEditarCategorias ActionEditarEtiquetas ActionsLeerEtiquetas "
        "ItemTipodeDato{ ItemEntero ItemReal ItemCategoria ItemFecha1 } "
        "ItemAlineacion{ ItemIzquierda ItemCentro ItemDerecha } "
        "ItemDecimales{ ItemDecimales_0 ItemDecimales_1 ItemDecimales_2 ItemDecimales_3 "
        "ItemDecimales_4 ItemDecimales_5 ItemDecimales_6 ItemDecimales_7 ItemDecimales_8 "
        "ItemDecimales_9 ItemDecimales_10 } - ActionAdministrarVariables "
        "ItemCategorizar{ ActionCategorizarPorIntervalos ActionAsignandocategorasporvalores } "
        "ItemLlenarCon{ ItemLlenarHaciaAbajo ItemLlenarConSecuencia ItemLlenarConUniforme "
        "ItemLlenarConNormalEstandar ItemLlenarConOtros } ActionOcultar ActionAgrupar "
        "ActionGenerarClasificacionPorCodigoDeColores } "
        "- ActionAdministrarVariables Tipodedato1{ Entero1 Real1 Categorico1 Fecha1 } "
        "ItemAjustarAnchoColumnas - ActionOrdenar ItemTransformar ItemCrearVariablesDummy "
        "ItemFormulas ItemBuscar ItemRemuestreo ActionDataColorSelect "
        "- ItemConcatenartabla{ ItemsConcatenarHorizontalmente ItemConcatenarVerticalmente } "
        "ItemPartircionartabla ItemExtenderverticalmente ItemExpandirfilascomocolumnas "
        "- ActionDesactivarSeleccion ActionDesactivarsNoSeleccionados ActionActivarSeleccion "
        "ActionDesactivarCasosDatosFaltantes ActionInvertirActivacion "
        "- ActionExtraerCasosActivos ActionEliminarDatosDesactivados "
        "ItemSeleccionarregistrosnicos "
        "- Categorizar1{ ActionCategorizarPorIntervalos ActionAsignandocategorasporvalores } "
        "Llenarcon1{ Completandohaciaabajo1 Consecuencia ConUniforme ConNormalEstandar ConOtros } "
        "ActionCruzarColumnas ActionSepararCategorias Action_actualizar "
        "- ActionCopiarNombreYDescripcionDeVariables ActionMostrarEditarDescripcion");
    QCOMPARE(Entradas(*v.ventana.MenuDatos), esperado);
    QCOMPARE(v.ventana.MenuDatos->title(), QStringLiteral("Datos"));
    // The submenus carry their captions.
    for (const char* tipo : {"ItemTipodeDato", "Tipodedato1", "ItemTipoDeDato1"})
      QCOMPARE(v.ventana.Submenu(tipo)->title(), QStringLiteral("Tipo de dato"));
    QCOMPARE(v.ventana.Submenu("ItemConcatenartabla")->title(), QStringLiteral("Unir tablas"));
    QCOMPARE(v.ventana.Submenu("Llenarcon1")->title(), QStringLiteral("Llenar ..."));
    QCOMPARE(v.ventana.Submenu("ItemAccionesSobreLasFilas")->title(),
             QStringLiteral("Acciones sobre las filas"));
    // The text type is in every type submenu, never shown.
    QVERIFY(v.ventana.Submenu("ItemTipodeDato")
                ->actions()
                .contains(v.ventana.Accion("ItemCaracteres")));
  }

  void thePopUpMenuAndTheToolBar() {
    Ventana v;
    const QStringList emergente = Palabras(
        "ItemDatosCortar ItemDatosCopiar ItemDatosPegar ItemDatosCopiarConNombres "
        "ItemDatosPegarConNombres ItemDatosLimpiar ItemDatosDeshacer - ItemNuevaFila1 "
        "ActionInsertarFila ActionEliminarFila ActionDesactivarSeleccion "
        "ActionDesactivarsNoSeleccionados ActionActivarSeleccion ActionInvertirActivacion - "
        "ActionAgregarColumna ActionInsertarColumna ActionEliminarColumna - ItemEditarEtiquetas1 "
        "ItemTipoDeDato1{ ItemEntero1 ItemReal1 ItemCategoria1 ItemFecha2 } "
        "ItemAlineacion1{ ItemIzquierda1 ItemCentro1 ItemDerecha1 } "
        "ItemDecimales1{ ItemDecimales1_0 ItemDecimales1_1 ItemDecimales1_2 ItemDecimales1_3 "
        "ItemDecimales1_4 ItemDecimales1_5 ItemDecimales1_6 ItemDecimales1_7 ItemDecimales1_8 "
        "ItemDecimales1_9 ItemDecimales1_10 } - "
        "ItemCategorizar1{ ActionCategorizarPorIntervalos ActionAsignandocategorasporvalores } "
        "ActionEditarCategorias ItemTransformar1 ItemCrearVariablesDummy1 "
        "ItemLlenarCon1{ ItemLlenarHaciaAbajo1 ItemLlenarConSecuencia1 ItemLlenarConUniforme1 "
        "ItemLlenarConNormalEstandar1 ItemLlenarConOtros1 } ItemBuscar1 ItemColorearSeleccion1 "
        "Action_actualizar ActionCopiarNombreYDescripcionDeVariables ActionAgrupar ActionOcultar");
    QCOMPARE(Entradas(*v.ventana.PopupMenu), emergente);
    // The hidden items are there for their commands.
    for (const char* oculto : {"ItemBarradeherrmientas", "ItemFuente", "ItemBorrarSeleccion"}) {
      QAction* a = v.ventana.Accion(oculto);
      QVERIFY2(a && v.ventana.PopupMenu->actions().contains(a) && !a->isVisible(), oculto);
    }

    const QStringList barra = Palabras(
        "ActionGuardar ActionGuardarComo - ActionEditCopy ActionEditPaste ActionPrint - "
        "ActionCambiarTipografia ActionAgrandarLetras ActionAchicarLetras "
        "ActionDisminuirDecimales ActionIncrementarDecimales ActionAlinearAlaIzquierda "
        "ActionCentrar ActionAlinearAlaDerecha ActionDataColorSelect - ActionInsertarFila "
        "ActionEliminarFila ActionInsertarColumna ActionAgregarColumna ActionEliminarColumna - "
        "ActionCruzarColumnas - ActionOrdenar ActionEditarCategorias - ActionDesactivarSeleccion "
        "ActionActivarSeleccion ActionInvertirActivacion ActionDesactivarsNoSeleccionados "
        "ActionDesactivarCasosDatosFaltantes - ActionMostrarEditarDescripcion");
    QStringList enLaBarra;
    for (QAction* a : v.ventana.ActionToolBar->actions())
      enLaBarra << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(enLaBarra, barra);
    // Icons only, each with its hint.
    v.ventana.show();
    for (QAction* a : v.ventana.ActionToolBar->actions()) {
      if (a->isSeparator()) continue;
      auto* boton = qobject_cast<QToolButton*>(v.ventana.ActionToolBar->widgetForAction(a));
      QVERIFY2(boton, qPrintable(a->objectName()));
      QCOMPARE(boton->toolButtonStyle(), Qt::ToolButtonIconOnly);
      QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
      QVERIFY2(!a->toolTip().isEmpty(), qPrintable(a->objectName()));
    }
    QCOMPARE(v.ventana.Accion("ActionGuardar")->toolTip(), QStringLiteral("Guarda tabla activa"));
  }

  void ctrlIInsertsARowOrAColumnOrNothing() {
    Ventana v;
    QStringList corridas;
    v.ventana.Conectar("ActionInsertarFila", [&](int) { corridas << "fila"; });
    v.ventana.Conectar("ActionInsertarColumna", [&](int) { corridas << "columna"; });
    v.ventana.GrillaDisplay->setFocusPolicy(Qt::StrongFocus);
    v.ventana.show();
    v.ventana.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    v.ventana.GrillaDisplay->setFocus();
    struct Caso {
      TGridRect seleccion;
      const char* corrida;
    };
    for (const Caso& c : std::vector<Caso>{{{1, 2, 3, 3}, "fila"},
                                           {{2, 1, 3, 4}, "columna"},
                                           {{1, 1, 3, 4}, nullptr},
                                           {{1, 1, 2, 2}, nullptr}}) {
      corridas.clear();
      v.Tabla().Setselection(c.seleccion);
      v.ventana.ActualizarAcciones();
      QTest::keyClick(v.ventana.GrillaDisplay, Qt::Key_I, Qt::ControlModifier);
      QCOMPARE(corridas, c.corrida ? QStringList{QString::fromLatin1(c.corrida)} : QStringList{});
    }
  }

  void taggedItemsPassTheInvokersTag() {
    Ventana v;
    v.Tabla().GrabarTipoDato(1, tdReal);
    v.Tabla().Setselection({1, 1, 1, 1});
    QList<QPair<QString, int>> corridas;
    for (const char* comando : {"CambiarTipoDato", "CambiarAlineacion", "Decimales1Click"})
      v.ventana.Conectar(comando, [&corridas, comando](int tag) {
        corridas.append({QString::fromLatin1(comando), tag});
      });
    v.ventana.ActualizarAcciones();
    struct Caso {
      const char* item;
      const char* comando;
      int tag;
    };
    const std::vector<Caso> casos = {
        {"ItemEntero", "CambiarTipoDato", 1},
        {"Real1", "CambiarTipoDato", 2},
        {"ItemCategoria1", "CambiarTipoDato", 4},
        {"ItemCaracteres", "CambiarTipoDato", 5},
        {"Fecha1", "CambiarTipoDato", 6},
        {"ItemFecha2", "CambiarTipoDato", 6},
        {"ItemIzquierda", "CambiarAlineacion", 1},
        {"ItemCentro1", "CambiarAlineacion", 2},
        {"ItemDerecha1", "CambiarAlineacion", 3},
        {"ActionCentrar", "CambiarAlineacion", 2},
        {"ActionAlinearAlaDerecha", "CambiarAlineacion", 3},
        {"ItemDecimales_0", "Decimales1Click", 0},
        {"ItemDecimales1_4", "Decimales1Click", 4},
        {"ItemDecimales_10", "Decimales1Click", 10},
    };
    for (const Caso& c : casos) {
      corridas.clear();
      QAction* a = v.ventana.Accion(c.item);
      // A hidden item is never enabled to the eye, but its command still runs.
      QVERIFY2(a && (a->isEnabled() || !a->isVisible()), c.item);
      a->trigger();
      QCOMPARE(corridas, (QList<QPair<QString, int>>{{QString::fromLatin1(c.comando), c.tag}}));
    }
    // A categorical leftmost column takes the decimals away, submenus and all.
    v.Tabla().GrabarTipoDato(1, tdCategoria);
    v.ventana.ActualizarAcciones();
    QVERIFY(!v.ventana.Accion("ItemDecimales1_4")->isEnabled());
    QVERIFY(!v.ventana.Submenu("ItemDecimales")->menuAction()->isEnabled());
    QVERIFY(!v.ventana.Submenu("ItemDecimales1")->menuAction()->isEnabled());
  }

  void theDescriptionCommandShowsWhetherThereIsOne() {
    Ventana v;
    QAction* a = v.ventana.Accion("ActionMostrarEditarDescripcion");
    const auto imagen = [](const QIcon& i) { return i.pixmap(20, 20).toImage(); };
    v.ventana.ActualizarAcciones();
    QCOMPARE(a->toolTip(), QStringLiteral("Agregar descripción a la tabla de datos"));
    QCOMPARE(imagen(a->icon()), imagen(IconoDeComando("agregar_descripcion")));
    v.Tabla().Description = "Ensayo de variedades";
    v.ventana.ActualizarAcciones();
    QCOMPARE(a->toolTip(), QStringLiteral("Mostrar-editar descripción de la tabla de datos"));
    QCOMPARE(a->statusTip(), QStringLiteral("Mostrar-editar descripción de la tabla de datos"));
    QCOMPARE(imagen(a->icon()), imagen(IconoDeComando("mostrar_descripcion")));
    QVERIFY(imagen(a->icon()) != imagen(IconoDeComando("agregar_descripcion")));
  }

  void openingAMenuBringsTheActiveTablesWindowForward() {
    prueba::UiDePrueba ui;
    prueba::EntornoDeVentanaDeDatos entorno;
    QMdiArea area;
    auto* uno = new TDatos;
    auto* dos = new TDatos;
    for (TDatos* d : {uno, dos}) {
      d->SetFileName("Nueva tabla");
      d->AbrirTabla(d->GetFileName());
    }
    QMdiSubWindow* marcoUno = area.addSubWindow(uno);
    QMdiSubWindow* marcoDos = area.addSubWindow(dos);
    area.show();
    for (QMenu* TDatos::*menu : {&TDatos::PopupMenu, &TDatos::MenuDatos}) {
      area.setActiveSubWindow(marcoUno);
      lastdata = dos->LaTabla();
      emit(uno->*menu)->aboutToShow();
      QCOMPARE(area.activeSubWindow(), marcoDos);
    }
    // Without an active table nothing moves.
    area.setActiveSubWindow(marcoUno);
    lastdata = nullptr;
    emit uno->PopupMenu->aboutToShow();
    QCOMPARE(area.activeSubWindow(), marcoUno);
  }

  void everyCommandHasItsHandler() {
    Ventana v;
    lastdata = v.ventana.LaTabla();
    v.Tabla().Setselection({1, 1, 3, 4});
    v.ventana.ActualizarAcciones();
    for (const ComandoDeDatos& c : ComandosDeDatos()) {
      const std::string comando(c.Comando());
      QVERIFY2(v.ventana.EstaConectado(comando), comando.c_str());
    }
    // The launchers follow their factories.
    QVERIFY(!v.ventana.Accion("ItemTransformar")->isEnabled());
    QVERIFY(v.ventana.Accion("ItemFormulas")->isEnabled());  // a calculator exists
    RegistroDeGestion().DialogoDeHerramienta = [](HerramientaDeDatos) {
      return std::shared_ptr<DialogoDeOperador>();
    };
    v.ventana.ActualizarAcciones();
    QVERIFY(v.ventana.Accion("ItemTransformar")->isEnabled());
    QVERIFY(v.ventana.Accion("ItemTransformar1")->isEnabled());
    QVERIFY(!v.ventana.Accion("ActionAdministrarVariables")->isEnabled());
  }
};

}  // namespace corvana::data_window_commands_widget_test

CORVANA_WIDGET_TEST(corvana::data_window_commands_widget_test::DataWindowCommandsTest)
#include "data_window_commands_widget_test.moc"
