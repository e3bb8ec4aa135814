/*
 * Lets the user choose the format options kept in the graph's HerenciadeFormato and the graphs
 * that subscribe to its format. Both pages write straight through: a tick, a radio choice or an
 * arrow takes effect at once, and the OK and Cancel buttons only end the dialog. The tick boxes
 * are built by CasillaDeOpcion, which ties each one to an option by name. The two subscriber lists
 * hold positions in the graph collection as text; FormShow refills them at every show, and they
 * are turned back into graphs when entries move.
 */
#include "charts/ui/format_copy_dialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "core/services/help_documents.h"
#include "core/services/startup.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The help topic of the graphs' format commands.
constexpr const char* kTemaDeAyuda = "graficos";

QPushButton* BotonDeCopia(QWidget* padre, const char* nombre, IdTexto texto) {
  auto* b = new QPushButton(QTexto(texto), padre);
  b->setObjectName(QString::fromLatin1(nombre));
  // Qt makes push buttons in a dialog auto-default, which would let Enter press whichever has the
  // focus; this leaves Enter to the button set as default, OKBtn.
  b->setAutoDefault(false);
  return b;
}

QListWidget* Lista(QWidget* padre, const char* nombre) {
  auto* l = new QListWidget(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  // In this mode each click toggles one entry and leaves the others selected, so several graphs
  // can move in one go.
  l->setSelectionMode(QAbstractItemView::MultiSelection);
  return l;
}

QToolButton* Flecha(QWidget* padre, const char* nombre, Qt::ArrowType flecha) {
  auto* b = new QToolButton(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setArrowType(flecha);
  return b;
}

// The collection's graph of a list entry (its index as text); none when it is gone.
TGrafico* GraficoDeLaEntrada(const QListWidgetItem& entrada) {
  // Text that is not a number, a missing collection and a position out of range all give none:
  // with three graphs, 2 is the last one and 3 gives none.
  bool ok = false;
  const int i = entrada.text().toInt(&ok);
  if (!ok || !Graficos || i < 0 || i >= Graficos->Count()) return nullptr;
  return Graficos->GetGrafico(i);
}

// Moves the selected entries of one list to the other, running the step on each entry's
// graph first.
template <class Paso>
void MoverSeleccionados(QListWidget& de, QListWidget& a, Paso paso) {
  // The selection is copied first, so the loops do not depend on it while the lists change.
  // Entries arrive in the other list as new, unselected items.
  const QList<QListWidgetItem*> elegidos = de.selectedItems();
  for (QListWidgetItem* entrada : elegidos) {
    a.addItem(entrada->text());
    // An entry whose graph is gone still moves; only the step is skipped.
    if (TGrafico* g = GraficoDeLaEntrada(*entrada)) paso(*g);
  }
  // takeItem hands the item over to the caller, so it has to be deleted here. The row is asked
  // anew each time because rows shift: with rows 1 and 3 selected, the second is at row 2 once the
  // first is out.
  for (QListWidgetItem* entrada : elegidos) delete de.takeItem(de.row(entrada));
}

}  // namespace

TFormatodeGraficoDlg::TFormatodeGraficoDlg(TGrafico& grafico, QWidget* parent)
    : QDialog(parent), grafico_(grafico) {
  setObjectName(QStringLiteral("FormatodeGraficoDlg"));
  setWindowTitle(QTexto(Texto::FormatoPreferenciasDeSubscripcion));

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  auto* opciones = new QWidget(PageControl1);
  opciones->setObjectName(QStringLiteral("TabSheet1"));
  auto* subscriptores = new QWidget(PageControl1);
  subscriptores->setObjectName(QStringLiteral("TabSheet2"));
  PageControl1->addTab(opciones, QTexto(Texto::TituloOpciones));
  PageControl1->addTab(subscriptores, QTexto(Texto::FormatoPaginaSubscriptores));

  const auto grupo = [opciones](const char* nombre, IdTexto texto) {
    auto* g = new QGroupBox(QTexto(texto), opciones);
    g->setObjectName(QString::fromLatin1(nombre));
    // The layout installs itself on the group box; CasillaDeOpcion adds to grupo.layout() and
    // needs it to exist.
    new QVBoxLayout(g);
    return g;
  };
  GroupBoxEjeX = grupo("GroupBoxEjeX", Texto::FormatoEjeXCopiar);
  GroupBoxEjeY = grupo("GroupBoxEjeY", Texto::FormatoEjeYCopiar);
  GroupBoxLeyendas = grupo("GroupBoxLeyendas", Texto::FormatoLeyendas);
  GroupBoxTitulo = grupo("GroupBoxTitulo", Texto::TituloPorOmision);

  struct Casilla {
    const char* nombre;
    IdTexto texto;
  };
  // The array has exactly eight places. A longer list does not compile, while a shorter one would
  // leave null names, from which CasillaDeOpcion cannot build its string.
  const auto casillasDelEje = [this](QGroupBox& g, const Casilla(&casillas)[8]) {
    for (const Casilla& c : casillas) CasillaDeOpcion(g, c.nombre, QTexto(c.texto));
  };
  // These names are keys as well as object names, so each has to keep its exact spelling and case;
  // changing one would detach the box from its stored option.
  casillasDelEje(*GroupBoxEjeX, {{"cbEjeX_Etiqueta", Texto::Etiqueta},
                                 {"CbEjeX_Minimo", Texto::MinimoDeIntervalos},
                                 {"CbEjeX_Maximo", Texto::MaximoDeIntervalos},
                                 {"CbEjeX_Decimales", Texto::ItemDecimales},
                                 {"CbEjeX_Ticks", Texto::RotuloTicks},
                                 {"CbEjeX_AtribEtiqueta", Texto::FormatoAtributosDeLaEtiqueta},
                                 {"CbEjeX_AtribEscala", Texto::FormatoAtributosDeLaEscala},
                                 {"CbEjeX_AtribEje", Texto::FormatoAtributosDelEje}});
  casillasDelEje(*GroupBoxEjeY, {{"CbEjeY_Etiqueta", Texto::Etiqueta},
                                 {"CbEjeY_Minimo", Texto::MinimoDeIntervalos},
                                 {"CbEjeY_Maximo", Texto::MaximoDeIntervalos},
                                 {"CbEjeY_Decimales", Texto::ItemDecimales},
                                 {"CbEjeY_Ticks", Texto::RotuloTicks},
                                 {"CbEjeY_AtribEtiqueta", Texto::FormatoAtributosDeLaEtiqueta},
                                 {"CbEjeY_AtribEscala", Texto::FormatoAtributosDeLaEscala},
                                 {"CbEjeY_AtribEje", Texto::FormatoAtributosDelEje}});
  CasillaDeOpcion(*GroupBoxLeyendas, "cbLeyendaPosicon", QTexto(Texto::MenuPosicion));
  CasillaDeOpcion(*GroupBoxLeyendas, "cbLeyendaNroColumnas",
                  QTexto(Texto::FormatoNumeroDeColumnas));
  CasillaDeOpcion(*GroupBoxLeyendas, "CbLeyendaAtribGenerales",
                  QTexto(Texto::FormatoAtributosGenerales));
  CasillaDeOpcion(*GroupBoxTitulo, "CbTituloAtribGenerales",
                  QTexto(Texto::FormatoAtributosGenerales));
  CasillaDeOpcion(*GroupBoxTitulo, "cbTituloEtiqueta", QTexto(Texto::Etiqueta));
  CasillaDeOpcion(*GroupBoxTitulo, "CbTituloPosicion", QTexto(Texto::MenuPosicion));

  rgAtributosdeSeries = new QGroupBox(QTexto(Texto::FormatoCopiarAtributosDeLaSerie), opciones);
  rgAtributosdeSeries->setObjectName(QStringLiteral("rgAtributosdeSeries"));
  AtributosdeSeries = new QButtonGroup(this);
  auto* columnaDeSeries = new QVBoxLayout(rgAtributosdeSeries);
  // The position in this array is the button's id and also the value stored in HerenciadeFormato:
  // 0 for no copy, 1 by names, 2 by order. Reordering the entries would change the meaning of
  // values already stored.
  const IdTexto eleccionesDeSeries[] = {Texto::BotonNo, Texto::FormatoPorNombres,
                                      Texto::FormatoPorOrden};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(QTexto(eleccionesDeSeries[i]), rgAtributosdeSeries);
    AtributosdeSeries->addButton(b, i);
    columnaDeSeries->addWidget(b);
  }
  // A stored value outside 0 to 2 has no button, and then none is checked.
  if (QAbstractButton* b =
          AtributosdeSeries->button(grafico_.HerenciadeFormato.rgAtributosdeSeries))
    b->setChecked(true);
  // idClicked answers to the user's clicks and not to setChecked, so showing the stored choice
  // does not write it back.
  connect(AtributosdeSeries, &QButtonGroup::idClicked, this,
          [this](int i) { grafico_.HerenciadeFormato.rgAtributosdeSeries = i; });

  auto* paginaDeOpciones = new QGridLayout(opciones);
  paginaDeOpciones->addWidget(GroupBoxEjeX, 0, 0, 2, 1);
  paginaDeOpciones->addWidget(GroupBoxEjeY, 0, 1, 2, 1);
  paginaDeOpciones->addWidget(GroupBoxLeyendas, 0, 2);
  paginaDeOpciones->addWidget(GroupBoxTitulo, 1, 2);
  paginaDeOpciones->addWidget(rgAtributosdeSeries, 2, 0, 1, 3);

  Label1 = new QLabel(QTexto(Texto::FormatoGraficosSinSubscripcion), subscriptores);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(QTexto(Texto::FormatoGraficosSubscriptos), subscriptores);
  Label2->setObjectName(QStringLiteral("Label2"));
  LabelIndice = new QLabel(QTexto(Texto::FormatoIndiceInicial), subscriptores);
  LabelIndice->setObjectName(QStringLiteral("LabelIndice"));
  ListBox1 = Lista(subscriptores, "ListBox1");
  // The entries are sorted as text, so 10 comes before 2.
  ListBox1->setSortingEnabled(true);
  ListBox2 = Lista(subscriptores, "ListBox2");
  UpDown1Arriba = Flecha(subscriptores, "UpDown1Arriba", Qt::UpArrow);
  UpDown1Abajo = Flecha(subscriptores, "UpDown1Abajo", Qt::DownArrow);
  // Both arrows run the same pair of handlers: pressing empties the selection of the subscriber
  // list, releasing empties that of the other list.
  for (QToolButton* flecha : {UpDown1Arriba, UpDown1Abajo}) {
    connect(flecha, &QToolButton::pressed, this, [this] { UpDown1MouseDown(); });
    connect(flecha, &QToolButton::released, this, [this] { UpDown1MouseUp(); });
  }
  auto* flechas = new QVBoxLayout;
  flechas->addStretch();
  flechas->addWidget(UpDown1Arriba);
  flechas->addWidget(UpDown1Abajo);
  flechas->addStretch();
  auto* paginaDeSubscriptores = new QGridLayout(subscriptores);
  paginaDeSubscriptores->addWidget(Label1, 0, 0);
  paginaDeSubscriptores->addWidget(LabelIndice, 0, 1);
  paginaDeSubscriptores->addWidget(Label2, 0, 2);
  paginaDeSubscriptores->addWidget(ListBox1, 1, 0);
  paginaDeSubscriptores->addLayout(flechas, 1, 1);
  paginaDeSubscriptores->addWidget(ListBox2, 1, 2);

  OKBtn = BotonDeCopia(this, "OKBtn", Texto::BotonAceptar);
  OKBtn->setDefault(true);
  CancelBtn = BotonDeCopia(this, "CancelBtn", Texto::BotonCancelar);
  HelpBtn = BotonDeCopia(this, "HelpBtn", Texto::Ayuda);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(OKBtn);
  botones->addWidget(CancelBtn);
  botones->addWidget(HelpBtn);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PageControl1);
  principal->addLayout(botones);
}

QCheckBox* TFormatodeGraficoDlg::CasillaDeOpcion(QGroupBox& grupo, const char* nombre,
                                                 const QString& texto) {
  auto* c = new QCheckBox(texto, &grupo);
  c->setObjectName(QString::fromLatin1(nombre));
  grupo.layout()->addWidget(c);
  // The handler keeps its own copy of the name, as a string that lives as long as the connection
  // does.
  const std::string opcion = nombre;
  // The stored state is shown before toggled is connected, so building the dialog writes nothing
  // to the graph.
  c->setChecked(grafico_.HerenciadeFormato.Marcada(opcion));
  connect(c, &QCheckBox::toggled, this,
          [this, opcion](bool marcada) { grafico_.HerenciadeFormato.Marcar(opcion, marcada); });
  opciones_[opcion] = c;
  return c;
}

QCheckBox* TFormatodeGraficoDlg::Opcion(const std::string& nombre) const {
  const auto it = opciones_.find(nombre);
  // An unknown name gives null, which the caller has to check for.
  return it == opciones_.end() ? nullptr : it->second;
}

void TFormatodeGraficoDlg::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormatodeGraficoDlg::FormShow() {
  // The lists are rebuilt from scratch, since the collection and the subscriptions may have
  // changed while the dialog was hidden. Without a collection both stay empty.
  ListBox1->clear();
  ListBox2->clear();
  if (!Graficos) return;
  for (int i = 0; i < Graficos->Count(); ++i) {
    const TGrafico* g = Graficos->GetGrafico(i);
    // The graph's own position goes to the label and to neither list, so it cannot be subscribed
    // to itself. A graph that follows some other graph's format matches none of the branches and
    // is not listed.
    if (g == &grafico_)
      LabelIndice->setText(QString::number(i));
    else if (!g->FEditorDeFormato)
      ListBox1->addItem(QString::number(i));
    else if (g->FEditorDeFormato == &grafico_)
      ListBox2->addItem(QString::number(i));
  }
}

void TFormatodeGraficoDlg::UpDown1MouseDown() {
  // The moved entries arrive unselected in ListBox1, so the release that follows does not send
  // them back.
  MoverSeleccionados(*ListBox2, *ListBox1, [](TGrafico& g) { g.CancelarSubscripcion(); });
}

void TFormatodeGraficoDlg::UpDown1MouseUp() {
  // Each graph is subscribed to this dialog's graph before its old entry is removed. With nothing
  // selected in ListBox1 the release does nothing.
  MoverSeleccionados(*ListBox1, *ListBox2,
                     [this](TGrafico& g) { g.SubsCribirAlFormatoDe(&grafico_); });
}

void TFormatodeGraficoDlg::HelpBtnClick() {
  // The help file is set before the topic is opened in it.
  ApuntarArchivoDeAyuda();
  AbrirHelp(kTemaDeAyuda);
}

}  // namespace corvana
