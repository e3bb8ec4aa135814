// The series list of the graph tools window: how a row is drawn, block moves by keyboard,
// Alt-click visibility, renaming through the name dialog and the search box.
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <deque>
#include <optional>

#include "charts/ui/series_list_delegate.h"
#include "core/services/date_helpers.h"
#include "core/ui/name_entry_dialog.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_tools_series_list_widget_test {

namespace {

using prueba::EscenaDeHerramientas;
using prueba::kAzul;
using prueba::kRojo;

constexpr TColor kVerde = 0x00FF00;
constexpr QSize kFila(200, DelegadoDeListaDeSeries::AltoDeFila);

// Row 0 of a one-series graph as the delegate paints it on white.
QImage PintarFila(const std::string& nombre, TColor color, bool visible, QStyle::State estado) {
  TGrafico g;
  prueba::AgregarSerie(g, nombre, color, 1, visible);
  QListWidget lista;
  lista.addItem(QString::fromStdString(nombre));
  DelegadoDeListaDeSeries delegado([&g] { return &g; }, nullptr);
  QStyleOptionViewItem opcion;
  opcion.rect = QRect(QPoint(0, 0), kFila);
  opcion.font = QFont(QStringLiteral("Arial"), 8);
  opcion.state = estado | QStyle::State_Enabled;
  QImage imagen(kFila, QImage::Format_RGB32);
  imagen.fill(Qt::gray);
  QPainter pintor(&imagen);
  delegado.paint(&pintor, opcion, lista.model()->index(0, 0));
  return imagen;
}

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

// Pixels near black, and near white, as the halo's smoothed edges leave them.
int Oscuros(const QImage& imagen) {
  int n = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QRgb p = imagen.pixel(x, y);
      n += std::max({qRed(p), qGreen(p), qBlue(p)}) < 64;
    }
  return n;
}

int Claros(const QImage& imagen) {
  int n = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QRgb p = imagen.pixel(x, y);
      n += std::min({qRed(p), qGreen(p), qBlue(p)}) > 192;
    }
  return n;
}

// Answers the name dialogs as they come: a text is typed and accepted, none cancels. Each
// dialog's caption, length limit and shown text are recorded.
class RespuestasDeNombre {
 public:
  explicit RespuestasDeNombre(std::deque<std::optional<QString>> respuestas)
      : respuestas_(std::move(respuestas)) {
    reloj_.setInterval(5);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<TIngresoNombre*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      vistos.push_back({d->windowTitle(), d->Edit->maxLength(), d->Edit->text()});
      if (respuestas_.empty() || !respuestas_.front()) {
        if (!respuestas_.empty()) respuestas_.pop_front();
        d->reject();
        return;
      }
      d->Edit->setText(*respuestas_.front());
      respuestas_.pop_front();
      d->accept();
    });
    reloj_.start();
  }
  struct Visto {
    QString titulo;
    int largo;
    QString texto;
  };
  std::vector<Visto> vistos;

 private:
  std::deque<std::optional<QString>> respuestas_;
  QTimer reloj_;
};

void SeleccionarFilas(QListWidget& lista, const std::vector<int>& filas) {
  const QSignalBlocker bloqueo(&lista);
  lista.clearSelection();
  for (const int f : filas) lista.item(f)->setSelected(true);
  if (!filas.empty()) lista.setCurrentRow(filas.back(), QItemSelectionModel::NoUpdate);
}

std::string Orden(const TGrafico& g) {
  std::string orden;
  for (int i = 0; i < g.Count(); ++i) orden += g.Strings(i);
  return orden;
}

}  // namespace

class GraphToolsSeriesListTest : public QObject {
  Q_OBJECT

  // The graphs these windows draw take undo snapshots.
  prueba::CarpetaDeTrabajoDePrueba trabajo;

 private slots:
  // Selected or focused rows take the complement of the series' colour (a light grey for
  // black), others white; the halo is black for visible series and white for hidden ones.
  void laFilaSePintaConElColorDeSuSerie() {
    struct Caso {
      const char* nombre;
      TColor color;
      bool visible;
      QStyle::State estado;
      QRgb fondo;
      bool haloNegro;
    };
    const Caso casos[] = {
        {"rojo seleccionado", kRojo, true, QStyle::State_Selected, Rgb(0, 255, 255), true},
        {"rojo con foco", kRojo, true, QStyle::State_HasFocus, Rgb(0, 255, 255), true},
        {"negro seleccionado", clBlack, true, QStyle::State_Selected, Rgb(221, 221, 221), true},
        {"verde seleccionado", kVerde, true, QStyle::State_Selected, Rgb(255, 0, 255), true},
        {"azul sin seleccionar", kAzul, true, QStyle::State_None, Rgb(255, 255, 255), true},
        {"rojo oculto", kRojo, false, QStyle::State_Selected, Rgb(0, 255, 255), false},
    };
    for (const Caso& c : casos) {
      const QImage fila = PintarFila("ab", c.color, c.visible, c.estado);
      QCOMPARE(fila.pixel(kFila.width() - 1, kFila.height() / 2) & 0xFFFFFF, c.fondo);
      QCOMPARE(fila.pixel(kFila.width() - 1, 0) & 0xFFFFFF, c.fondo);
      if (c.color != clBlack) QVERIFY2((Oscuros(fila) > 0) == c.haloNegro, c.nombre);
      QVERIFY2(prueba::PixelesDeColor(fila, c.color) > 0, c.nombre);
      if (!c.visible) QVERIFY2(Claros(fila) > 0, c.nombre);
    }
    DelegadoDeListaDeSeries delegado([] { return nullptr; }, nullptr);
    QCOMPARE(delegado.sizeHint(QStyleOptionViewItem(), QModelIndex()).height(), 18);

    // A packed date shows as the date.
    const std::string empaquetado = "Cosecha " + EmpaquetarFecha(43831.0);
    const QImage conFecha = PintarFila(empaquetado, kRojo, true, QStyle::State_None);
    QCOMPARE(conFecha,
             PintarFila(FechaEmpaquetada2Fecha(empaquetado), kRojo, true, QStyle::State_None));
    QVERIFY(conFecha != PintarFila("Cosecha 43831", kRojo, true, QStyle::State_None));
  }

  // Ctrl with an arrow moves the span of the selection one place, rows inside it included,
  // and selects it again where it went.
  void ctrlConFlechaMueveElBloqueSeleccionado() {
    struct Caso {
      std::vector<int> seleccion;
      Qt::Key tecla;
      const char* orden;
      std::vector<int> despues;
    };
    const Caso casos[] = {
        {{2, 5}, Qt::Key_Up, "ACDEFB", {1, 2, 3, 4}}, {{0, 1}, Qt::Key_Up, "ABCDEF", {0, 1}},
        {{4, 5}, Qt::Key_Down, "ABCDEF", {4, 5}},     {{1, 3}, Qt::Key_Right, "AEBCDF", {2, 3, 4}},
        {{3}, Qt::Key_Left, "ABDCEF", {2}},
    };
    for (const Caso& c : casos) {
      EscenaDeHerramientas escena;
      TGraphToolsForm& w = *escena.herramientas;
      escena.Mostrar();
      TGrafico* g = escena.Llenar({"A", "B", "C", "D", "E", "F"});
      SeleccionarFilas(*w.LbSeries, c.seleccion);
      QTest::keyClick(w.LbSeries, c.tecla, Qt::ControlModifier);
      QCOMPARE(Orden(*g), std::string(c.orden));
      std::vector<std::string> nombres;
      for (const char l : std::string(c.orden)) nombres.emplace_back(1, l);
      QCOMPARE(prueba::Nombres(*w.LbSeries), nombres);
      QCOMPARE(prueba::Seleccionadas(*w.LbSeries), c.despues);
      QCOMPARE(MyShift, 0u);
      QVERIFY(escena.ui.ui.mensajes.empty());
    }
  }

  void unBloqueSinSeleccionAvisaYNadaSeMueve() {
    EscenaDeHerramientas escena;
    TGraphToolsForm& w = *escena.herramientas;
    escena.Mostrar();
    TGrafico* g = escena.Llenar({"A", "B", "C"});
    SeleccionarFilas(*w.LbSeries, {});
    QTest::keyClick(w.LbSeries, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(escena.ui.ui.Textos(),
             std::vector<std::string>{"El bloque que se mueve debe contener items contiguos"});
    QCOMPARE(Orden(*g), std::string("ABC"));
    // Shift with an arrow is the list's own selection, no move.
    SeleccionarFilas(*w.LbSeries, {1});
    QTest::keyClick(w.LbSeries, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(Orden(*g), std::string("ABC"));
    QCOMPARE(escena.ui.ui.mensajes.size(), std::size_t(1));
  }

  // Alt-click toggles the clicked series' visibility and redraws; the hidden series' row has
  // no dark halo.
  void altClicAlternaLaVisibilidad() {
    EscenaDeHerramientas escena;
    TGraphToolsForm& w = *escena.herramientas;
    escena.Mostrar();
    TGrafico* g = escena.Llenar({"a", "b"});
    g->getSerie(0)->Fbrush.Color = kRojo;
    g->getSerie(1)->Fbrush.Color = kAzul;
    escena.grafica->TabSetClick();
    const QPoint fila1 = w.LbSeries->visualItemRect(w.LbSeries->item(1)).center();
    QVERIFY(prueba::PixelesDeColor(g->LaImagen, kAzul) > 0);

    QTest::mouseClick(w.LbSeries->viewport(), Qt::LeftButton, Qt::AltModifier, fila1);
    QVERIFY(!g->getSerie(1)->FVisible);
    QVERIFY(g->getSerie(0)->FVisible);
    QCOMPARE(MyShift, 0u);
    QCOMPARE(prueba::PixelesDeColor(g->LaImagen, kAzul), 0);
    const QRect r = w.LbSeries->visualItemRect(w.LbSeries->item(1));
    const QImage vista = w.LbSeries->viewport()->grab(r).toImage();
    QCOMPARE(Oscuros(vista), 0);
    QVERIFY(Claros(vista) > 0);

    // Without Alt a click only selects; with Alt again the series is back.
    QTest::mouseClick(w.LbSeries->viewport(), Qt::LeftButton, {}, fila1);
    QVERIFY(!g->getSerie(1)->FVisible);
    QTest::mouseClick(w.LbSeries->viewport(), Qt::LeftButton, Qt::AltModifier, fila1);
    QVERIFY(g->getSerie(1)->FVisible);
    QVERIFY(prueba::PixelesDeColor(g->LaImagen, kAzul) > 0);
  }

  // Enter renames the selected series one by one; Cancel stops; the row after the last one
  // renamed takes the focus.
  void enterRenombraLasSeriesSeleccionadas() {
    EscenaDeHerramientas escena;
    TGraphToolsForm& w = *escena.herramientas;
    escena.Mostrar();
    TGrafico* g = escena.Llenar({"A", "B", "C", "D"});
    {
      RespuestasDeNombre respuestas({QStringLiteral("  Nuevo0  "), QStringLiteral("Nuevo2")});
      SeleccionarFilas(*w.LbSeries, {0, 2});
      QTest::keyClick(w.LbSeries, Qt::Key_Return);
      QCOMPARE(respuestas.vistos.size(), std::size_t(2));
      for (const auto& v : respuestas.vistos) {
        QCOMPARE(v.titulo, QStringLiteral("Renombrar las Series"));
        QCOMPARE(v.largo, 64);
      }
      QCOMPARE(respuestas.vistos[0].texto, QStringLiteral("A"));
      QCOMPARE(respuestas.vistos[1].texto, QStringLiteral("C"));
    }
    QCOMPARE(g->getSerie(0)->FEtiqueta, "Nuevo0");
    QCOMPARE(g->getSerie(2)->FEtiqueta, "Nuevo2");
    QCOMPARE(prueba::Nombres(*w.LbSeries),
             (std::vector<std::string>{"Nuevo0", "B", "Nuevo2", "D"}));
    QCOMPARE(prueba::Seleccionadas(*w.LbSeries), std::vector<int>{3});
    QCOMPARE(w.LbSeries->currentRow(), 3);

    {
      RespuestasDeNombre respuestas({QStringLiteral("X"), std::nullopt});
      SeleccionarFilas(*w.LbSeries, {1, 3});
      w.Editar1->trigger();
      QCOMPARE(respuestas.vistos.size(), std::size_t(2));
    }
    QCOMPARE(g->getSerie(1)->FEtiqueta, "X");
    QCOMPARE(g->getSerie(3)->FEtiqueta, "D");
    QCOMPARE(prueba::Seleccionadas(*w.LbSeries), std::vector<int>{2});

    // The last row renamed keeps the focus; a double-click opens the dialog too.
    {
      RespuestasDeNombre respuestas({QStringLiteral("Último")});
      SeleccionarFilas(*w.LbSeries, {3});
      QTest::mouseDClick(w.LbSeries->viewport(), Qt::LeftButton, {},
                         w.LbSeries->visualItemRect(w.LbSeries->item(3)).center());
      QCOMPARE(respuestas.vistos.size(), std::size_t(1));
    }
    QCOMPARE(g->getSerie(3)->FEtiqueta, "Último");
    QCOMPARE(w.LbSeries->currentRow(), 3);
  }

  // The search box selects the series whose names match, with the case choice of its menu
  // and the position choice that its double-click unfolds.
  void elBuscadorSeleccionaPorElNombre() {
    EscenaDeHerramientas escena;
    TGraphToolsForm& w = *escena.herramientas;
    escena.Mostrar();
    escena.Llenar({"Trigo", "trigo duro", "Maíz", "Sorgo"});
    QTest::keyClicks(w.Edit1, QStringLiteral("trigo"));
    QCOMPARE(prueba::Seleccionadas(*w.LbSeries), std::vector<int>{1});
    w.ItemSensibleALaTipografia->trigger();
    QVERIFY(!w.ItemSensibleALaTipografia->isChecked());
    w.Edit1->clear();
    QTest::keyClicks(w.Edit1, QStringLiteral("TRIGO"));
    QCOMPARE(prueba::Seleccionadas(*w.LbSeries), (std::vector<int>{0, 1}));

    // The double-click unfolds the position choice, and folds the group back.
    QTest::mouseDClick(w.Edit1, Qt::LeftButton);
    QCOMPARE(w.GroupBox3->height(), 56);
    QCOMPARE(w.Panel1->height(), 61);
    QVERIFY(w.rgBeginEnd->isVisible());
    const QList<QRadioButton*> posiciones = w.rgBeginEnd->findChildren<QRadioButton*>();
    QCOMPARE(posiciones.size(), qsizetype(3));
    QCOMPARE(posiciones[0]->text(), QStringLiteral("(...)"));
    QCOMPARE(posiciones[1]->text(), QStringLiteral("[...)"));
    QCOMPARE(posiciones[2]->text(), QStringLiteral("(...]"));
    QVERIFY(posiciones[0]->isChecked());
    w.Edit1->setText(QStringLiteral("GO"));
    QCOMPARE(prueba::Seleccionadas(*w.LbSeries), (std::vector<int>{0, 1, 3}));
    posiciones[2]->click();
    QCOMPARE(prueba::Seleccionadas(*w.LbSeries), (std::vector<int>{0, 3}));
    w.Edit1->setText(QStringLiteral("t"));
    posiciones[1]->click();
    QCOMPARE(prueba::Seleccionadas(*w.LbSeries), (std::vector<int>{0, 1}));
    QTest::mouseDClick(w.Edit1, Qt::LeftButton);
    QCOMPARE(w.GroupBox3->height(), 41);
    QCOMPARE(w.Panel1->height(), 46);

    // Leaving the group folds the choice away.
    w.Edit1->setFocus();
    QTRY_VERIFY(w.Edit1->hasFocus());
    w.LbSeries->setFocus();
    QTRY_VERIFY(w.rgBeginEnd->isHidden());
    QCOMPARE(w.GroupBox3->height(), 37);
  }
};

}  // namespace corvana::graph_tools_series_list_widget_test

CORVANA_WIDGET_TEST(corvana::graph_tools_series_list_widget_test::GraphToolsSeriesListTest)
#include "graph_tools_series_list_widget_test.moc"
