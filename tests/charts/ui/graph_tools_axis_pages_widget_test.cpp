// The axis pages of the graph tools window on a real graph: the limit edits and their
// colours, Enter and Shift+Enter, Apply on numbers, dates and bad texts, the decimals search,
// the power, the inversion, orientation and double lines, the Y axes' deletion, side and
// shifts, the fonts with and without Shift, the busy-aware boxes, the frame pen, the
// inherited-format lock, and the road from an edit to the drawing. The numbers come from
// graph_tools_axis_pages_reference.R.
#include <QtGui/QKeyEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/format_inheritance_link.h"
#include "charts/palette.h"
#include "charts/plot_frame.h"
#include "charts/y_axes.h"
#include "tests/charts/format_inheritance_double.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_tools_axis_pages_widget_test {

namespace {

using prueba::EscenaDeHerramientas;
using prueba::kAzul;
using prueba::kRojo;

const QColor kAzulDeLimite(0, 0, 255);

QColor ColorDeTexto(const QLineEdit& e) { return e.palette().color(QPalette::Text); }

void Enter(QLineEdit& e, Qt::KeyboardModifiers teclas = {}) {
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, teclas);
  QApplication::sendEvent(&e, &tecla);
}

void FijarRango(TEje& eje, double minimo, double maximo) {
  eje.FMin = minimo;
  eje.FMax = maximo;
  eje.Fbase = minimo;
}

// The icons compared by their pictures.
bool MismaImagen(const QIcon& a, const QIcon& b) {
  return a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
}

QToolButton* Flecha(QWidget& flechas, Qt::ArrowType tipo) {
  for (QToolButton* b : flechas.findChildren<QToolButton*>())
    if (b->arrowType() == tipo) return b;
  return nullptr;
}

using prueba::HerenciaDePrueba;

// The scene with one graph of one series, filled, on the decimal point and dd/mm/yyyy.
struct Escena {
  Escena() {
    escena.Mostrar();
    g = escena.Llenar({"a"});
  }
  TGraphToolsForm& w() { return *escena.herramientas; }
  TEje& x() { return *g->coordenadas->EjeX; }
  TEjeY& y() { return *g->coordenadas->EjesY->GetEje(0); }
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  EscenaDeHerramientas escena;
  TGrafico* g = nullptr;
};

}  // namespace

class GraphToolsAxisPagesTest : public QObject {
  Q_OBJECT

  // The graphs these windows draw take undo snapshots.
  prueba::CarpetaDeTrabajoDePrueba trabajo;

 private slots:
  void lasPaginasTienenSusControles() {
    Escena e;
    TGraphToolsForm& w = e.w();
    for (const char* nombre : {"edEjeXMin",
                               "edEjeXMax",
                               "SEEjeXTicks",
                               "SEEjeXDecimales",
                               "edEjeXPotencia",
                               "lbEjeXpotencia",
                               "cbEjeXEscalaVisible",
                               "ToolBarEjeX",
                               "seEjeXNumeroCategoriasVisibles",
                               "cbMostrarAno",
                               "cbEjeXVisible",
                               "SEEjeXPenWidth",
                               "btColor",
                               "UpDown2",
                               "cbEjeXTicksInteriores",
                               "EdEjeXEtiqueta",
                               "cbEjeXEtiquetaVisible",
                               "tbEtiquetaEjeX",
                               "LabelY",
                               "edEjeYMin",
                               "edEjeYMax",
                               "edEjeYbase",
                               "cbSeguirAlMinimo",
                               "SEEjeyDecimales",
                               "SEEjeYTicks",
                               "EdEjeYPotencia",
                               "LbEjeYPotencia",
                               "CbEjeYEscalaVisible",
                               "ToolBarEjeY",
                               "cbEjeYVisible",
                               "SEEjeYPenWidth",
                               "btEjeXColor",
                               "UpDown1",
                               "cbEjeYTicksInteriores",
                               "EdEjeYEtiqueta",
                               "cbEjeYEtiquetaVisible",
                               "tbEtiquetaEjeY",
                               "sbEjeYEliminar",
                               "GbEscalaEjeY",
                               "GroupBox1",
                               "GroupBox4"})
      QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(nombre)), nombre);
    struct Rango {
      QSpinBox* campo;
      int minimo, maximo;
    };
    for (const Rango& r : {Rango{w.SEEjeXTicks, 2, 100}, Rango{w.SEEjeXDecimales, 0, 10},
                           Rango{w.SEEjeyDecimales, 0, 10}, Rango{w.SEEjeYTicks, 2, 100},
                           Rango{w.SEEjeXPenWidth, 1, 5}, Rango{w.SEEjeYPenWidth, 1, 5}}) {
      QCOMPARE(r.campo->minimum(), r.minimo);
      QCOMPARE(r.campo->maximum(), r.maximo);
    }
    QCOMPARE(w.GroupBox1->title(), QStringLiteral("    Eje Visible"));
    QCOMPARE(w.GbEscalaEjeX->title(), QStringLiteral("     Escala Visible"));
    QCOMPARE(w.GbEscalaEjeY->title(), QStringLiteral("    Escala Visible"));
    QCOMPARE(w.GroupBox4->title(), QStringLiteral("   Eje Visible"));
    QCOMPARE(w.sbEjeYEliminar->toolTip(), QStringLiteral("Eliminar eje seleccionado"));
    QCOMPARE(w.UpDown2->toolTip(), QStringLiteral("Desplaza el eje X arriba o abajo"));
    QCOMPARE(w.cbMostrarAno->toolTip(), QStringLiteral("Mostar año en la fecha"));
  }

  // The limit edits in the scale's form (sprintf "%.3f" for 2 decimals), a date axis in the
  // short date form, a category axis keeping its texts; blue exactly while fixed.
  void losLimitesSeMuestranEnLaFormaDeLaEscala() {
    Escena e;
    TGraphToolsForm& w = e.w();
    FijarRango(e.x(), 0, 1.23456);
    e.x().LaEscala->FFormato = ffFixed;
    e.x().LaEscala->FDecimales = 2;
    e.x().FMaximoEditado = true;
    w.UpdateEjeXEdits();
    QCOMPARE(w.edEjeXMin->text(), QStringLiteral("0.000"));
    QCOMPARE(w.edEjeXMax->text(), QStringLiteral("1.235"));
    QCOMPARE(ColorDeTexto(*w.edEjeXMax), kAzulDeLimite);
    QVERIFY(ColorDeTexto(*w.edEjeXMin) != kAzulDeLimite);

    e.x().LaEscala->SetTipo(tdfecha);
    FijarRango(e.x(), 43862, 43905);
    w.UpdateEjeXEdits();
    QCOMPARE(w.edEjeXMin->text(), QStringLiteral("01/02/2020"));
    QCOMPARE(w.edEjeXMax->text(), QStringLiteral("15/03/2020"));
    QVERIFY(!w.cbMostrarAno->isHidden() && !w.seEjeXNumeroCategoriasVisibles->isHidden());

    e.x().LaEscala->SetTipo(tdCategoria);
    w.edEjeXMin->setText(QStringLiteral("bajo"));
    w.UpdateEjeXEdits();
    QCOMPARE(w.edEjeXMin->text(), QStringLiteral("bajo"));
    QVERIFY(w.cbMostrarAno->isHidden());

    // The Y page always in numbers, the base too.
    FijarRango(e.y(), 0, 5);
    e.y().LaEscala->FDecimales = 2;
    e.y().LaEscala->SetTipo(tdfecha);
    w.UpdateEjeYEdits();
    QCOMPARE(w.edEjeYMin->text(), QStringLiteral("0.000"));
    QCOMPARE(w.edEjeYMax->text(), QStringLiteral("5.000"));
    QCOMPARE(w.edEjeYbase->text(), QStringLiteral("0.000"));
  }

  // Enter fixes a typed limit (blue, kept by automatic ranges); Shift+Enter applies it
  // unfixed; leaving a fixed edit with a new text changes nothing.
  void enterFijaElLimiteYShiftEnterNo() {
    Escena e;
    TGraphToolsForm& w = e.w();
    w.PageControl->setCurrentWidget(w.tsEjeY);
    w.edEjeYMax->setText(QStringLiteral("10"));
    Enter(*w.edEjeYMax);
    QCOMPARE(e.y().FMax, 10.0);
    QVERIFY(e.y().FMaximoEditado);
    QCOMPARE(ColorDeTexto(*w.edEjeYMax), kAzulDeLimite);
    e.g->coordenadas->ResetEjes();
    QCOMPARE(e.y().FMax, 10.0);

    // Leaving the edit applies it, and the fixed limit ignores the new text.
    w.edEjeYMax->setText(QStringLiteral("20"));
    QFocusEvent salir(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w.edEjeYMax, &salir);
    QCOMPARE(e.y().FMax, 10.0);
    w.edEjeXMax->setText(QStringLiteral("30"));
    QApplication::sendEvent(w.edEjeXMax, &salir);
    QCOMPARE(e.x().FMax, 30.0);

    w.edEjeYMax->setText(QStringLiteral("12"));
    Enter(*w.edEjeYMax, Qt::ShiftModifier);
    QCOMPARE(e.y().FMax, 12.0);
    QVERIFY(!e.y().FMaximoEditado);
    QVERIFY(ColorDeTexto(*w.edEjeYMax) != kAzulDeLimite);

    // Entering an edit Apply reads clears the graph's repaint request; a power field does not.
    for (QLineEdit* edit : {w.edEjeYMin, w.edTitulo, w.EdEjeXEtiqueta, w.EdEjeYPotencia}) {
      e.g->FNeedRepaint = true;
      QFocusEvent entrar(QEvent::FocusIn, Qt::TabFocusReason);
      QApplication::sendEvent(edit, &entrar);
      QCOMPARE(e.g->FNeedRepaint, edit == w.EdEjeYPotencia);
    }

    // Shift with another key held is no "Shift only": the limit is fixed.
    w.edEjeYMin->setText(QStringLiteral("-1"));
    Enter(*w.edEjeYMin, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(e.y().FMin, -1.0);
    QVERIFY(e.y().FMinimoEditado);
  }

  // Apply on each kind of text: numbers and dates are taken, anything else rewrites the
  // edits from the axis and leaves it as it was.
  void aplicarTomaNumerosYFechasYDescartaElResto() {
    struct Caso {
      const char* nombre;
      TTipoDato tipo;
      double minimo, maximo;
      bool enElMinimo;
      const char* texto;
      double minimoEsperado, maximoEsperado;
      const char* textoEsperado;
    };
    const Caso casos[] = {
        {"número", tdReal, 0, 5, false, "10", 0, 10, "10"},
        {"coma con punto", tdReal, 0, 5, false, "1,5", 0, 5, "5.000"},
        {"letras", tdReal, 0, 5, false, "abc", 0, 5, "5.000"},
        {"fecha", tdfecha, 43800, 44000, true, "01/02/2020", 43862, 44000, "01/02/2020"},
        {"fecha en eje real", tdReal, 0, 5, true, "10/05/2020", 0, 5, "0.000"},
    };
    for (const Caso& c : casos) {
      Escena e;
      TGraphToolsForm& w = e.w();
      e.x().LaEscala->SetTipo(c.tipo);
      e.x().LaEscala->FFormato = ffFixed;
      e.x().LaEscala->FDecimales = 2;
      FijarRango(e.x(), c.minimo, c.maximo);
      w.UpdateEjeXEdits();
      QLineEdit& edit = c.enElMinimo ? *w.edEjeXMin : *w.edEjeXMax;
      edit.setText(QString::fromUtf8(c.texto));
      w.ActualizarClick();
      QVERIFY2(e.x().FMin == c.minimoEsperado, c.nombre);
      QVERIFY2(e.x().FMax == c.maximoEsperado, c.nombre);
      QCOMPARE(edit.text(), QString::fromUtf8(c.textoEsperado));
    }
  }

  // Apply's other steps: the power field by the minimum's sign, released empty titles, the
  // pen width, the X decimals and ticks, visibility and the base following the minimum.
  void aplicarEscribeLosDemasCampos() {
    Escena e;
    TGraphToolsForm& w = e.w();
    FijarRango(e.x(), -1, 5);
    e.x().LaEscala->potencia = 0.5;
    w.UpdateEjeXEdits();
    w.edEjeXPotencia->setText(QStringLiteral("0.5"));
    e.x().etiqueta->FText.clear();
    e.x().etiqueta->setEditado(true);
    e.y().etiqueta->FText.clear();
    e.y().etiqueta->setEditado(true);
    w.EdEjeXEtiqueta->setText(QStringLiteral("Dosis"));
    w.EdEjeYEtiqueta->setText(QStringLiteral("Rendimiento"));
    w.SEEjeXPenWidth->setValue(3);
    {
      const QSignalBlocker a(w.SEEjeXDecimales), b(w.SEEjeXTicks);
      w.SEEjeXDecimales->setValue(4);
      w.SEEjeXTicks->setValue(7);
    }
    w.cbEjeYVisible->setChecked(false);
    w.cbSeguirAlMinimo->setChecked(false);
    w.edEjeYMin->setText(QStringLiteral("1"));
    w.edEjeYbase->setText(QStringLiteral("3"));
    w.ActualizarClick();
    QVERIFY(w.edEjeXPotencia->isHidden() && w.lbEjeXpotencia->isHidden());
    QCOMPARE(w.edEjeXPotencia->text(), QStringLiteral("1"));
    QCOMPARE(e.x().LaEscala->potencia, 1.0);
    QCOMPARE(e.x().etiqueta->FText, "Dosis");
    QCOMPARE(e.y().etiqueta->FText, "Rendimiento");
    QCOMPARE(e.g->coordenadas->Pen.Width, 3);
    QCOMPARE(w.SEEjeYPenWidth->value(), 3);
    QCOMPARE(e.x().LaEscala->GetDecimales(), 4);
    QCOMPARE(e.x().FTicks, 7);
    QVERIFY(!e.y().FVisible);
    QCOMPARE(e.y().FMin, 1.0);
    QCOMPARE(e.y().Fbase, 3.0);

    // The base follows the minimum when asked.
    w.cbSeguirAlMinimo->setChecked(true);
    QCOMPARE(w.edEjeYbase->text(), w.edEjeYMin->text());
    QCOMPARE(e.y().Fbase, e.y().FMin);

    // A positive minimum shows the power, and a number there is taken.
    w.edEjeXMin->setText(QStringLiteral("2"));
    w.edEjeXPotencia->setText(QStringLiteral("0.5"));
    w.ActualizarClick();
    QVERIFY(!w.edEjeXPotencia->isHidden());
    QCOMPARE(e.x().LaEscala->potencia, 0.5);
    w.edEjeXPotencia->setText(QStringLiteral("raíz"));
    w.ActualizarClick();
    QCOMPARE(e.x().LaEscala->potencia, 0.5);
    QCOMPARE(w.edEjeXPotencia->text(), QStringLiteral("0.5"));
  }

  // Apply keeps the ticks of a category axis, which has more of them than the field holds.
  void aplicarConservaLosTicksDeLasCategorias() {
    Escena e;
    TGraphToolsForm& w = e.w();
    e.x().LaEscala->SetTipo(tdCategoria);
    for (int i = 0; i < 150; ++i) e.x().ListaCategorias.push_back("c" + std::to_string(i));
    e.x().FTicks = 0;
    e.escena.grafica->TabSetClick();
    QCOMPARE(w.SEEjeXTicks->value(), 100);
    w.ActualizarClick();
    QCOMPARE(e.x().FTicks, 152);
  }

  // Decimals that would make the ends meet are refused (sprintf "%.2f" gives 0.00 twice,
  // "%.3f" 0.001 and 0.002); the search stops at 10; an inverted axis is judged by its range.
  void losDecimalesSeBuscanHastaSepararLosExtremos() {
    Escena e;
    TGraphToolsForm& w = e.w();
    TEscala& escala = *e.x().LaEscala;
    escala.FFormato = ffFixed;
    escala.FDecimales = 3;
    FijarRango(e.x(), 0.001, 0.002);
    {
      const QSignalBlocker b(w.SEEjeXDecimales);
      w.SEEjeXDecimales->setValue(3);
    }
    w.SEEjeXDecimales->setValue(2);
    QCOMPARE(w.SEEjeXDecimales->value(), 3);
    QCOMPARE(escala.GetDecimales(), 3);
    w.SEEjeXDecimales->setValue(4);
    QCOMPARE(escala.GetDecimales(), 4);
    QCOMPARE(w.edEjeXMax->text(), QStringLiteral("0.00200"));

    FijarRango(e.x(), 1, 1);
    w.SEEjeXDecimales->setValue(5);
    QCOMPARE(w.SEEjeXDecimales->value(), 10);
    QCOMPARE(escala.GetDecimales(), 4);

    FijarRango(e.x(), 10, 0);
    w.SEEjeXDecimales->setValue(2);
    QCOMPARE(w.SEEjeXDecimales->value(), 2);
    QCOMPARE(escala.GetDecimales(), 2);

    // The Y page on the same rule.
    TEscala& escalaY = *e.y().LaEscala;
    escalaY.FFormato = ffFixed;
    FijarRango(e.y(), 0.002, 0.001);
    {
      const QSignalBlocker b(w.SEEjeyDecimales);
      w.SEEjeyDecimales->setValue(3);
    }
    w.SEEjeyDecimales->setValue(1);
    QCOMPARE(w.SEEjeyDecimales->value(), 3);
    QCOMPARE(escalaY.GetDecimales(), 3);
  }

  // Exponent to fixed ends with 10 decimals (the scale's 999 held to the field); fixed to
  // exponent gives the exponent form's 2.
  void laNotacionCambiaEntreExponenteYFija() {
    Escena e;
    TGraphToolsForm& w = e.w();
    TEscala& escala = *e.x().LaEscala;
    FijarRango(e.x(), 0, 5);
    escala.SetFormato(ffExponent);
    w.SpeedButton1->click();
    QCOMPARE(escala.FFormato, ffFixed);
    QCOMPARE(escala.GetDecimales(), 10);
    QCOMPARE(w.SEEjeXDecimales->value(), 10);
    w.SpeedButton1->click();
    QCOMPARE(escala.FFormato, ffExponent);
    QCOMPARE(w.SEEjeXDecimales->value(), 2);
    QCOMPARE(escala.GetDigSig(), 2);
  }

  // Enter in a power field: taken when it applies to the minimum; otherwise the error box and
  // the old value; a text that is no number gives the conversion error and changes nothing.
  void laPotenciaSeTomaSoloSiAplicaAlMinimo() {
    Escena e;
    TGraphToolsForm& w = e.w();
    auto& mensajes = e.escena.ui.ui.mensajes;
    FijarRango(e.y(), 2, 10);
    e.y().LaEscala->potencia = 1;
    w.EdEjeYPotencia->setText(QStringLiteral("0"));
    Enter(*w.EdEjeYPotencia);
    QCOMPARE(e.y().LaEscala->potencia, 0.0);
    QVERIFY(mensajes.empty());

    FijarRango(e.y(), 0, 10);
    w.EdEjeYPotencia->setText(QStringLiteral("-1"));
    Enter(*w.EdEjeYPotencia);
    QCOMPARE(e.y().LaEscala->potencia, 0.0);
    QCOMPARE(w.EdEjeYPotencia->text(), QStringLiteral("0"));
    QCOMPARE(mensajes.size(), std::size_t{1});
    QCOMPARE(mensajes.back().texto,
             "La transformación de potencia es solo aplicable a ejes "
             "cuyo mínimo es mayor que 0");
    QVERIFY(mensajes.back().tipo == TipoMensaje::Error);

    w.edEjeXPotencia->setText(QStringLiteral("dos"));
    const double antes = e.x().LaEscala->potencia;
    Enter(*w.edEjeXPotencia);
    QCOMPARE(e.x().LaEscala->potencia, antes);
    QCOMPARE(mensajes.size(), std::size_t{2});
    QVERIFY(mensajes.back().tipo == TipoMensaje::Error);
    QVERIFY(QString::fromStdString(mensajes.back().texto).contains(QStringLiteral("dos")));
  }

  // Inversion, orientation and double lines.
  void inversionOrientacionYDobleLinea() {
    Escena e;
    TGraphToolsForm& w = e.w();
    FijarRango(e.x(), 0, 10);
    e.x().LaEscala->FFormato = ffFixed;
    e.y().FMaximoEditado = true;
    w.UpdateEjeXEdits();
    w.sbEjeXInvertirEscala->click();
    QCOMPARE(e.x().FMin, 10.0);
    QCOMPARE(e.x().FMax, 0.0);
    QVERIFY(!e.x().FMinimoEditado && !e.x().FMaximoEditado);
    QVERIFY(!e.y().FMinimoEditado && e.y().FMaximoEditado);

    // Code 2 becomes 1, then 0, with the picture of the new code.
    e.x().Font.Orientation = 2;
    w.sbEscalaEjeXOrientacion->click();
    QCOMPARE(e.x().Font.Orientation, 1);
    QVERIFY(MismaImagen(w.sbEscalaEjeXOrientacion->icon(), w.Imagen(3)));
    QVERIFY(!w.sbEjeXDobleLinea->isEnabled());
    w.sbEscalaEjeXOrientacion->click();
    QCOMPARE(e.x().Font.Orientation, 0);
    QVERIFY(MismaImagen(w.sbEscalaEjeXOrientacion->icon(), w.Imagen(2)));
    QVERIFY(w.sbEjeXDobleLinea->isEnabled());
    e.y().Font.Orientation = 0;
    w.sbEjeYEscalaOrientacion->click();
    QCOMPARE(e.y().Font.Orientation, 1);
    QVERIFY(MismaImagen(w.sbEjeYEscalaOrientacion->icon(), w.Imagen(5)));
    QVERIFY(!MismaImagen(w.Imagen(4), w.Imagen(5)));

    const bool antes = e.y().LaEscala->fdobleline;
    w.sbEjeYDobleLinea->click();
    QCOMPARE(e.y().LaEscala->fdobleline, !antes);
    w.sbEjeXDobleLinea->click();
    QVERIFY(e.x().LaEscala->fdobleline);
  }

  // Three Y axes: the first cannot be deleted; deleting the third sends its series to the
  // first, deletes it in the follower too and makes the first current.
  void losEjesYSeEliminanCambianDeLadoYSeDesplazan() {
    Escena e;
    TGraphToolsForm& w = e.w();
    TEjes& ejes = *e.g->coordenadas->EjesY;
    ejes.AddEje();
    ejes.AddEje();
    prueba::AgregarSerie(*e.g, "b", kAzul);
    e.g->getSerie(1)->SubscribirAlEjeY(2, false);
    TGrafico seguidor;
    seguidor.coordenadas->EjesY->AddEje();
    seguidor.coordenadas->EjesY->AddEje();
    seguidor.SubsCribirAlFormatoDe(e.g);
    ejes.FItemIndex = -3;
    w.LlenarPaginaEjeY();
    QCOMPARE(ejes.FItemIndex, 0);
    QCOMPARE(w.LabelY->text(), QStringLiteral("0"));
    QVERIFY(!w.sbEjeYEliminar->isEnabled());
    ejes.FItemIndex = 2;
    w.LlenarPaginaEjeY();
    QCOMPARE(w.LabelY->text(), QStringLiteral("2"));
    QVERIFY(w.sbEjeYEliminar->isEnabled());
    w.sbEjeYEliminar->click();
    QCOMPARE(ejes.Count(), 2);
    QCOMPARE(seguidor.coordenadas->EjesY->Count(), 2);
    QCOMPARE(ejes.FItemIndex, 0);
    QCOMPARE(w.LabelY->text(), QStringLiteral("0"));
    QVERIFY(!w.sbEjeYEliminar->isEnabled());
    QCOMPARE(e.g->getSerie(1)->FEjeY, static_cast<TEje*>(ejes.GetEje(0)));
    seguidor.CancelarSubscripcion();

    // Side: the second axis (right) goes left taking the right shift, and back.
    TCoordenadas& c = *e.g->coordenadas;
    ejes.FItemIndex = 1;
    TEjeY& segundo = *ejes.GetEje(1);
    QCOMPARE(segundo.getPosicion(), derecha);
    c.FShiftRight = 7;
    w.sbEjeYInvertirPosicion->click();
    QCOMPARE(segundo.getPosicion(), izquierda);
    QCOMPARE(c.FShiftLeft, 7);
    c.FShiftLeft = 4;
    w.sbEjeYInvertirPosicion->click();
    QCOMPARE(segundo.getPosicion(), derecha);
    QCOMPARE(c.FShiftRight, 4);

    // Shifts by one pixel each way.
    c.FShiftRight = 0;
    Flecha(*w.UpDown1, Qt::RightArrow)->click();
    QCOMPARE(c.FShiftRight, 1);
    Flecha(*w.UpDown1, Qt::LeftArrow)->click();
    Flecha(*w.UpDown1, Qt::LeftArrow)->click();
    QCOMPARE(c.FShiftRight, -1);
    ejes.FItemIndex = 0;
    c.FShiftLeft = 0;
    Flecha(*w.UpDown1, Qt::RightArrow)->click();
    QCOMPARE(c.FShiftLeft, -1);
    Flecha(*w.UpDown1, Qt::LeftArrow)->click();
    QCOMPARE(c.FShiftLeft, 0);
    c.FShiftBottom = 0;
    c.FShiftTop = 0;
    e.x().SetPosicion(abajo);
    Flecha(*w.UpDown2, Qt::UpArrow)->click();
    QCOMPARE(c.FShiftBottom, -1);
    e.x().SetPosicion(arriba);
    Flecha(*w.UpDown2, Qt::DownArrow)->click();
    QCOMPARE(c.FShiftTop, -1);
    QCOMPARE(c.FShiftBottom, -1);
  }

  // The fonts by the table: Shift at the mouse-down extends the change to the other
  // direction; the size becomes the receivers' default size.
  void lasFuentesSiguenSuTablaConYSinShift() {
    struct Caso {
      const char* boton;
      bool shift;
      bool ejeX, tituloX, ejesY, titulosY;
    };
    const Caso casos[] = {
        {"sbEjeXFuente", false, true, false, false, false},
        {"sbEjeXFuente", true, true, false, true, false},
        {"sbEtiquetaEjeXFuente", false, false, true, false, false},
        {"sbEtiquetaEjeXFuente", true, false, true, false, true},
        {"sbEjeYFuente", false, false, false, true, false},
        {"sbEjeYFuente", true, true, false, true, false},
        {"sbEtiquetaEjeYFuente", false, false, false, false, true},
        {"sbEtiquetaEjeYFuente", true, false, true, false, true},
    };
    for (const Caso& c : casos) {
      Escena e;
      TGraphToolsForm& w = e.w();
      e.g->coordenadas->EjesY->AddEje();
      TEjeY& segundo = *e.g->coordenadas->EjesY->GetEje(1);
      prueba::AlMostrarse<QFontDialog> aceptar([](QFontDialog& d) {
        QFont f = d.currentFont();
        f.setPointSize(19);
        d.setCurrentFont(f);
        d.accept();
      });
      auto* boton = w.findChild<QToolButton*>(QString::fromLatin1(c.boton));
      QVERIFY2(boton, c.boton);
      w.PageControl->setCurrentWidget(QByteArray(c.boton).contains("EjeX") ? w.tsEjeX : w.tsEjeY);
      QTest::mouseClick(boton, Qt::LeftButton, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
      QCOMPARE(aceptar.corridas, 1);
      const auto es19 = [](int puntos) { return puntos == 19; };
      QVERIFY2(es19(e.x().Font.Size()) == c.ejeX, c.boton);
      QVERIFY2((e.x().FDefaultFontSize == 19) == c.ejeX, c.boton);
      QVERIFY2(es19(e.x().etiqueta->Font.Size()) == c.tituloX, c.boton);
      QVERIFY2(es19(e.y().Font.Size()) == c.ejesY, c.boton);
      QVERIFY2(es19(segundo.Font.Size()) == c.ejesY, c.boton);
      QVERIFY2(es19(e.y().etiqueta->Font.Size()) == c.titulosY, c.boton);
      QVERIFY2(es19(segundo.etiqueta->Font.Size()) == c.titulosY, c.boton);
    }
  }

  // The boxes and the pen under the busy flag leave the graph alone; free, they act. The two
  // width fields always agree; the colour comes from the palette's colour function.
  void lasMarcasYElMarcoRespetanLaBanderaDeOcupado() {
    Escena e;
    TGraphToolsForm& w = e.w();
    struct Caja {
      QCheckBox* caja;
      std::function<bool()> valor;
    };
    const std::vector<Caja> cajas = {
        {w.cbEjeXVisible, [&] { return e.x().FVisible; }},
        {w.cbEjeXEscalaVisible, [&] { return e.x().LaEscala->FVisible; }},
        {w.cbEjeXEtiquetaVisible, [&] { return e.x().etiqueta->FVisible; }},
        {w.cbEjeXTicksInteriores, [&] { return e.x().Fticksinteriores; }},
        {w.cbEjeYVisible, [&] { return e.y().FVisible; }},
        {w.CbEjeYEscalaVisible, [&] { return e.y().LaEscala->FVisible; }},
        {w.cbEjeYEtiquetaVisible, [&] { return e.y().etiqueta->FVisible; }},
        {w.cbEjeYTicksInteriores, [&] { return e.y().Fticksinteriores; }},
    };
    for (const Caja& c : cajas) {
      const bool antes = c.valor();
      w.SetTag(-1);
      c.caja->setChecked(!c.caja->isChecked());
      QCOMPARE(c.valor(), antes);
      w.SetTag(0);
      c.caja->setChecked(!c.caja->isChecked());
      QCOMPARE(c.valor(), c.caja->isChecked());
    }
    e.x().LaEscala->SetShowYear(true);
    w.cbMostrarAno->setChecked(true);
    w.cbMostrarAno->setChecked(false);
    QVERIFY(!e.x().LaEscala->FShowYear);

    w.SetTag(-1);
    w.SEEjeYPenWidth->setValue(4);
    QCOMPARE(w.SEEjeXPenWidth->value(), 4);
    QVERIFY(e.g->coordenadas->Pen.Width != 4);
    w.SetTag(0);
    w.SEEjeXPenWidth->setValue(2);
    QCOMPARE(w.SEEjeYPenWidth->value(), 2);
    QCOMPARE(e.g->coordenadas->Pen.Width, 2);

    // The dialog opens at the frame's colour.
    std::vector<TColor> abiertos;
    InstalarDialogoDeColor([&abiertos](TColor inicial) {
      abiertos.push_back(inicial);
      return std::optional<TColor>(kAzul);
    });
    const TColor colorAntes = e.g->coordenadas->Pen.Color;
    w.btEjeXColor->click();
    QCOMPARE(e.g->coordenadas->Pen.Color, kAzul);
    InstalarDialogoDeColor([&abiertos](TColor inicial) {
      abiertos.push_back(inicial);
      return std::optional<TColor>();
    });
    w.btColor->click();
    QCOMPARE(e.g->coordenadas->Pen.Color, kAzul);
    QCOMPARE(abiertos, (std::vector<TColor>{colorAntes, kAzul}));
    InstalarDialogoDeColor({});

    // The label interval: at least 1, its own change held off while it is taken.
    w.seEjeXNumeroCategoriasVisibles->setRange(0, 50);
    w.seEjeXNumeroCategoriasVisibles->setValue(3);
    QCOMPARE(e.x().RotulosVisiblesDeCategorias, 3);
    QCOMPARE(w.seEjeXNumeroCategoriasVisibles->minimum(), 1);

    // The titles' default place toggles, with their orientations.
    const bool antes = e.y().etiqueta->FDefaultPos;
    w.sbEtiquetaEjeYPosicion->click();
    QCOMPARE(e.y().etiqueta->FDefaultPos, !antes);
    QCOMPARE(e.y().etiqueta->FOrientacion, vertical);

    // The tick labels of the X axis lose their edited flags, from either page (category
    // labels keep them through a drawing).
    e.x().LaEscala->SetTipo(tdCategoria);
    e.x().ListaCategorias = {"bajo", "medio", "alto"};
    e.g->Show();
    TListadeEtiquetas& rotulos = e.x().LaEscala->LabelMarcks;
    QVERIFY(rotulos.Count() > 0);
    for (int i = 0; i < rotulos.Count(); ++i) rotulos.Objeto(i)->setEditado(true);
    w.sbEjeYPosicionOriginal->click();
    for (int i = 0; i < rotulos.Count(); ++i) QVERIFY(!rotulos.Objeto(i)->FEditado);
  }

  // The inherited-format lock disables exactly the controls of its option; the decimals and
  // ticks also follow the scale kind.
  void laHerenciaBloqueaSusControles() {
    Escena e;
    TGraphToolsForm& w = e.w();
    HerenciaDePrueba herencia;
    herencia.seguidor = e.g;
    struct Caso {
      const char* opcion;
      std::vector<QWidget*> controles;
    };
    const std::vector<Caso> casos = {
        {"CbEjeX_Minimo", {w.edEjeXMin}},
        {"CbEjeX_Maximo", {w.edEjeXMax}},
        {"CbEjeX_Decimales", {w.SEEjeXDecimales}},
        {"CbEjeX_Ticks", {w.SEEjeXTicks, w.cbEjeXTicksInteriores}},
        {"CbEjeX_AtribEje", {w.cbEjeXVisible, w.GroupBox1, w.ToolBarEjeX}},
        {"CbEjeX_AtribEtiqueta", {w.cbEjeXEtiquetaVisible, w.tbEtiquetaEjeX}},
        {"cbEjeX_Etiqueta", {w.EdEjeXEtiqueta}},
        {"CbEjeY_Minimo", {w.edEjeYMin}},
        {"CbEjeY_Maximo", {w.edEjeYMax}},
        {"CbEjeY_Decimales", {w.SEEjeyDecimales}},
        {"CbEjeY_Ticks", {w.SEEjeYTicks, w.cbEjeYTicksInteriores}},
        {"CbEjeY_AtribEje", {w.cbEjeYVisible, w.GroupBox4, w.ToolBarEjeY}},
        {"CbEjeY_AtribEtiqueta", {w.cbEjeYEtiquetaVisible, w.tbEtiquetaEjeY}},
        {"CbEjeY_Etiqueta", {w.EdEjeYEtiqueta}},
    };
    e.x().LaEscala->SetTipo(tdReal);
    e.y().LaEscala->SetTipo(tdReal);
    std::vector<QWidget*> todos;
    for (const Caso& c : casos) todos.insert(todos.end(), c.controles.begin(), c.controles.end());
    for (const Caso& c : casos) {
      herencia.herencia.marcadas = {c.opcion};
      e.escena.grafica->TabSetClick();
      for (QWidget* control : todos) {
        const bool bloqueado =
            std::find(c.controles.begin(), c.controles.end(), control) != c.controles.end();
        // Disabled by itself, whatever its group is.
        QVERIFY2(
            control->testAttribute(Qt::WA_ForceDisabled) == bloqueado,
            qPrintable(QString::fromLatin1(c.opcion) + QLatin1Char(' ') + control->objectName()));
      }
    }
    herencia.seguidor = nullptr;
    e.x().LaEscala->SetTipo(tdEntero);
    e.escena.grafica->TabSetClick();
    QVERIFY(!w.SEEjeXDecimales->isEnabled());
    QVERIFY(!w.SEEjeXTicks->isEnabled());
    QVERIFY(w.SEEjeyDecimales->isEnabled());
    e.x().LaEscala->SetTipo(tdfecha);
    w.PageControl->setCurrentWidget(w.tsEjeX);
    QVERIFY(w.SEEjeXTicks->isEnabled());
    QVERIFY(!w.SEEjeXDecimales->isEnabled());
  }

  // The road: Enter on "10" in the Y maximum redraws the first item at its new place; on the
  // X page, unchecking the axis leaves its line's pixels as background.
  void delEditAlDibujo() {
    Escena e;
    TGraphToolsForm& w = e.w();
    w.PageControl->setCurrentWidget(w.tsEjeY);
    TItemGrafico& item = *e.g->getSerie(0)->GetItem(0);
    const TPoint antes = item.FitToCoord(item.getxx(), item.GetYY());
    w.edEjeYMax->setText(QStringLiteral("10"));
    Enter(*w.edEjeYMax);
    QCOMPARE(e.y().FMax, 10.0);
    QVERIFY(e.y().FMaximoEditado);
    const TPoint ahora = item.FitToCoord(item.getxx(), item.GetYY());
    QVERIFY(ahora.Y != antes.Y);
    QCOMPARE(e.g->LaImagen.pixelColor(ahora.X, ahora.Y), QColorDe(kRojo));

    // Items lifted off the X axis's row.
    w.edEjeYMin->setText(QStringLiteral("-5"));
    Enter(*w.edEjeYMin);
    w.PageControl->setCurrentWidget(w.tsEjeX);
    const TEje& x = e.x();
    const int fila = x.TheBegin.Y;
    const auto fondoEnLaLinea = [&] {
      int n = 0;
      for (int c = x.TheBegin.X + 5; c < x.TheEnd.X - 5; ++c)
        n += e.g->LaImagen.pixelColor(c, fila) == QColorDe(e.g->FColor);
      return n;
    };
    const int largo = x.TheEnd.X - 5 - (x.TheBegin.X + 5);
    QVERIFY(largo > 0);
    QVERIFY(fondoEnLaLinea() < largo);
    w.cbEjeXVisible->setChecked(false);
    QCOMPARE(fondoEnLaLinea(), largo);
  }
};

}  // namespace corvana::graph_tools_axis_pages_widget_test

CORVANA_WIDGET_TEST(corvana::graph_tools_axis_pages_widget_test::GraphToolsAxisPagesTest)
#include "graph_tools_axis_pages_widget_test.moc"
