// The graph tools window reads well at its default size and at the least size its layout
// allows: on every page, with each option panel of the series page shown in turn, every
// caption (labels, check boxes, radio buttons, buttons, group-box titles) fits its widget, and
// no two captions in sight cross.
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QTabWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "charts/ui/graph_tools_option_panels.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_tools_legibility_widget_test {

// A caption as drawn: its text, the rectangle the text needs, in the window's coordinates, and
// the room its widget gives it.
struct Rotulo {
  QString texto;
  QRect dibujo;
  QRect lugar;
  QString nombre;
};

// The text that a caption shows, without its mnemonic marks.
QString Visible(QString texto) {
  texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  texto.remove(QLatin1Char('&'));
  texto.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return texto;
}

QString Nombre(const QWidget& w) {
  return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) + ":" +
                                        Visible(w.property("text").toString())
                                  : w.objectName();
}

// The caption of a text in `lugar` (the widget's coordinates), aligned as given. What is
// drawn leaves out the leading blanks, which make room for a box on a group's caption line.
Rotulo EnLugar(const QWidget& w, const QWidget& ventana, const QString& texto, QRect lugar,
               Qt::Alignment alineacion) {
  const QFontMetrics medidas = w.fontMetrics();
  const QSize tamanio(medidas.horizontalAdvance(texto), medidas.height());
  QRect dibujo = QStyle::alignedRect(w.layoutDirection(), alineacion, tamanio, lugar);
  qsizetype blancos = 0;
  while (blancos < texto.size() && texto[blancos].isSpace()) ++blancos;
  dibujo.setLeft(dibujo.left() + medidas.horizontalAdvance(texto.left(blancos)));
  const QPoint origen = w.mapTo(&ventana, QPoint(0, 0));
  return {texto, dibujo.translated(origen), lugar.translated(origen), Nombre(w)};
}

// The captions of every widget of `ventana` in sight.
std::vector<Rotulo> Rotulos(const QWidget& ventana) {
  std::vector<Rotulo> rotulos;
  for (const QWidget* w : ventana.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&ventana) || w->width() <= 0) continue;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
      const QString texto = Visible(l->text());
      if (texto.trimmed().isEmpty() || l->textFormat() == Qt::RichText) continue;
      rotulos.push_back(EnLugar(*l, ventana, texto, l->contentsRect(), l->alignment()));
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
      const auto* b = static_cast<const QAbstractButton*>(w);
      QStyleOptionButton opcion;
      opcion.initFrom(b);
      opcion.text = b->text();
      const bool marca = qobject_cast<const QCheckBox*>(w);
      // The box or circle is in sight as well: nothing may be drawn over it.
      const QRect caja = b->style()->subElementRect(
          marca ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opcion, b);
      const QPoint origen = b->mapTo(&ventana, QPoint(0, 0));
      rotulos.push_back({QString(), caja.translated(origen), caja.translated(origen),
                         Nombre(*b) + " (box)"});
      const QString texto = Visible(b->text());
      if (texto.trimmed().isEmpty()) continue;
      const QRect lugar = b->style()->subElementRect(
          marca ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opcion, b);
      rotulos.push_back(EnLugar(*b, ventana, texto, lugar, Qt::AlignLeft | Qt::AlignVCenter));
    } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
      const QString texto = Visible(b->text());
      if (texto.trimmed().isEmpty()) continue;
      QStyleOptionButton opcion;
      opcion.initFrom(b);
      opcion.text = b->text();
      const QRect lugar = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, b);
      rotulos.push_back(EnLugar(*b, ventana, texto, lugar, Qt::AlignCenter));
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
      const QString texto = Visible(g->title());
      if (texto.trimmed().isEmpty()) continue;
      QStyleOptionGroupBox opcion;
      opcion.initFrom(g);
      opcion.text = g->title();
      opcion.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      if (g->isCheckable()) opcion.subControls |= QStyle::SC_GroupBoxCheckBox;
      const QRect titulo =
          g->style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, g);
      // The title runs from its place to the group's right edge at most.
      const QRect lugar(titulo.left(), titulo.top(), g->width() - titulo.left(),
                        std::max(titulo.height(), g->fontMetrics().height()));
      rotulos.push_back(EnLugar(*g, ventana, texto, lugar, Qt::AlignLeft | Qt::AlignVCenter));
    }
  }
  return rotulos;
}

// Every caption fits its room and no two cross; `donde` names the page and panel.
void ComprobarLegibilidad(const QWidget& ventana, const QString& donde) {
  const std::vector<Rotulo> rotulos = Rotulos(ventana);
  QVERIFY2(!rotulos.empty(), qPrintable(donde));
  for (const Rotulo& r : rotulos) {
    const QString que = donde + ": " + r.nombre + " \"" + r.texto + "\"";
    QVERIFY2(r.dibujo.right() <= r.lugar.right(),
             qPrintable(que + QStringLiteral(" needs %1 pixels of width, has %2")
                                  .arg(r.dibujo.right() - r.lugar.left() + 1)
                                  .arg(r.lugar.width())));
    QVERIFY2(r.dibujo.height() <= r.lugar.height(),
             qPrintable(que + QStringLiteral(" needs %1 pixels of height, has %2")
                                  .arg(r.dibujo.height())
                                  .arg(r.lugar.height())));
  }
  for (std::size_t i = 0; i < rotulos.size(); ++i)
    for (std::size_t j = i + 1; j < rotulos.size(); ++j)
      QVERIFY2(!rotulos[i].dibujo.intersects(rotulos[j].dibujo),
               qPrintable(donde + ": " + rotulos[i].nombre + " \"" + rotulos[i].texto +
                          "\" crosses " + rotulos[j].nombre + " \"" + rotulos[j].texto + "\""));
}

// The option panels of the series page, one group box each.
const char* const kPaneles[] = {
    "gbErrores",          "gbOpcionesBoxPlot",     "gbOpcionesPiePlot",
    "gbOpcionesDeHistogramas", "gbOpcionesStarPlot", "gbOpcionesdeSmooth",
    "gbOpcionesdeContorno", "gbOpcionesDensidades", "gbOpcionesIntervalos",
    "gbOpcionesBiplot",   "gbOpcionesContornos"};

class GraphToolsLegibilityTest : public QObject {
  Q_OBJECT

  prueba::CarpetaDeTrabajoDePrueba trabajo;

 private slots:
  void everyPageAndPanelReadsWellAtTheDefaultAndTheLeastSize() {
    for (const double ppp : {96.0, 120.0}) {
      prueba::EscenaDeHerramientas escena(ppp);
      escena.Mostrar();
      escena.Llenar({"yield", "rendimiento de la parcela"});
      TGraphToolsForm& w = *escena.herramientas;
      QWidget& marco = *w.Marco();
      const QString resolucion = QStringLiteral("%1 ppp").arg(ppp);
      for (const bool minimo : {false, true}) {
        const QString tamanio = resolucion + (minimo ? ", least size" : ", default size");
        w.PageControl->setCurrentWidget(w.tsSeries);
        for (const char* nombre : kPaneles) {
          auto* panel = w.FlowPanel1->findChild<QGroupBox*>(QLatin1String(nombre));
          QVERIFY2(panel, nombre);
          for (QGroupBox* otro : w.FlowPanel1->findChildren<QGroupBox*>(
                   QString(), Qt::FindDirectChildrenOnly))
            otro->setVisible(otro == panel);
          // The least size follows the panel shown.
          QTRY_COMPARE(marco.minimumSize(), w.TamanioMinimo());
          marco.resize(minimo ? marco.minimumSize() : w.TamanioPorDefecto().expandedTo(marco.minimumSize()));
          QCoreApplication::processEvents();
          ComprobarLegibilidad(w, tamanio + ", series page, " + nombre);
        }
        for (QWidget* pagina : {w.tsEjeX, w.tsEjeY}) {
          w.PageControl->setCurrentWidget(pagina);
          QCoreApplication::processEvents();
          ComprobarLegibilidad(w, tamanio + ", " + pagina->objectName());
        }
      }
    }
  }
};

}  // namespace corvana::graph_tools_legibility_widget_test

CORVANA_WIDGET_TEST(corvana::graph_tools_legibility_widget_test::GraphToolsLegibilityTest)
#include "graph_tools_legibility_widget_test.moc"
