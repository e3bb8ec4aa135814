/*
 * Lets the user set up a continuous density and an optional event, then draws it. Showing the
 * dialog creates a working Tdensidad and binds it to adapters around the labels and boxes; a click
 * on a radio button changes that model, and btAceptarClick checks it before drawing. Closing the
 * dialog frees the model, so the handlers that use it return at once when there is none. The index
 * of a radio button is what links the text tables at the top to the model and to the event cases.
 */
#include "stats/descriptive/ui/density_plotter_dialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/graph_collection.h"
#include "charts/ui/tool_controls_qt.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/services/number_conversion.h"
#include "core/ui/qt_text.h"
#include "stats/descriptive/density_plot.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The position in this list is the button's id, which rgDensidadesClick passes to
// ModeloDelItemDeDensidad. Reordering the list without that function would pair a label with
// another distribution.
constexpr std::array<IdTexto, kItemsDeDensidad> kItems{
    Texto::MlgDistribucionNormal, Texto::DensNombreTStudent, Texto::DensNombreFSnedecor,
    Texto::DistChiCuadrado,       Texto::FrecGama,           Texto::FrecBeta,
    Texto::FrecWeibull,           Texto::FrecExponencial,    Texto::FrecGumbel,
    Texto::HistPareto};
// The position is the event kind in RgEventosClick: 0 for none, 1 for a lower limit, 2 for an
// upper limit, 3 for both.
constexpr std::array<IdTexto, 4> kEventos{Texto::RegDlgNinguno, Texto::FDensMayoresOIguales,
                                        Texto::FDensMenoresOIguales, Texto::FDensEntre};
constexpr int kAnchoDeCaja = 70;
constexpr int kAltoDeCaja = 18;

template <class W>
W* Nombrado(W* w, const QString& nombre) {
  w->setObjectName(nombre);
  return w;
}

// A radio group of the items in `columnas` columns inside the box.
QButtonGroup* Grupo(QGroupBox* caja, const std::vector<IdTexto>& items, int columnas, int ancho) {
  auto* grupo = new QButtonGroup(caja);
  // The division rounds up: ten items in two columns give (10 + 1) / 2 = 5 rows.
  const int filas = (static_cast<int>(items.size()) + columnas - 1) / columnas;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    auto* boton = new QRadioButton(QTexto(items[static_cast<std::size_t>(i)]), caja);
    // The items fill one column before the next. With 5 rows and a width of 100, item 7 falls in
    // column 1, row 2, at x = 108 and y = 64.
    boton->setGeometry(8 + (i / filas) * ancho, 20 + (i % filas) * 22, ancho - 4, 20);
    grupo->addButton(boton, i);
  }
  return grupo;
}

// The limit's value in the box, else the one the event holds.
double ValorDeCaja(const QLineEdit& caja, double guardado) {
  const std::optional<double> v =
      RtlFormat::TextoAReal(Utf8DesdeQ(caja.text()).c_str(), currentdecimalseparator);
  return v ? *v : guardado;
}

}  // namespace

TFDensidades::TFDensidades(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FDensidades"));
  setWindowTitle(QTexto(Texto::FDensTitulo));
  setModal(true);
  setFixedSize(440, 300);

  rgDensidadesCaja = Nombrado(new QGroupBox(QTexto(Texto::FDensDensidades), this),
                              QStringLiteral("rgDensidades"));
  rgDensidadesCaja->setGeometry(8, 8, 210, 140);
  rgDensidades = Grupo(rgDensidadesCaja, {kItems.begin(), kItems.end()}, 2, 100);
  connect(rgDensidades, &QButtonGroup::idClicked, this, [this] { rgDensidadesClick(); });

  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Labels[k] = Nombrado(new QLabel(this), QStringLiteral("Label%1").arg(i + 1));
    Labels[k]->setGeometry(230, 16 + i * 24, 110, kAltoDeCaja);
    Labels[k]->hide();
    Edits[k] = Nombrado(new QLineEdit(this), QStringLiteral("Edit%1").arg(i + 1));
    Edits[k]->setGeometry(345, 14 + i * 24, kAnchoDeCaja, kAltoDeCaja + 2);
    Edits[k]->hide();
    etiquetas_[k] = std::make_unique<EtiquetaQt>(Labels[k]);
    campos_[k] = std::make_unique<EdicionQt>(Edits[k]);
  }

  RgEventosCaja = Nombrado(new QGroupBox(QTexto(Texto::FDensEventoDefinidoPor), this),
                           QStringLiteral("RgEventos"));
  RgEventosCaja->setGeometry(240, 140, 192, 112);
  RgEventos = Grupo(RgEventosCaja, {kEventos.begin(), kEventos.end()}, 1, 184);
  connect(RgEventos, &QButtonGroup::idClicked, this, [this] { RgEventosClick(); });

  EdEventoLi = Nombrado(new QLineEdit(this), QStringLiteral("EdEventoLi"));
  edEventoLS = Nombrado(new QLineEdit(this), QStringLiteral("edEventoLS"));
  // The limit boxes get only a size here; RgEventosClick moves them to the line of the chosen
  // event.
  for (QLineEdit* caja : {EdEventoLi, edEventoLS}) {
    caja->resize(kAnchoDeCaja, kAltoDeCaja + 2);
    caja->hide();
  }
  campoLi_ = std::make_unique<EdicionQt>(EdEventoLi);
  campoLs_ = std::make_unique<EdicionQt>(edEventoLS);
  CheckBox1 = Nombrado(new QCheckBox(QTexto(Texto::FDensEventoComplementario), this),
                       QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(8, 228, 220, 20);
  marca_ = std::make_unique<MarcaQt>(CheckBox1);

  btAceptar = Nombrado(new QPushButton(QTexto(Texto::BotonAceptar), this),
                       QStringLiteral("btAceptar"));
  btCancelar = Nombrado(new QPushButton(QTexto(Texto::BotonCancelar), this),
                        QStringLiteral("btCancelar"));
  btAyuda = Nombrado(new QPushButton(QTexto(Texto::Ayuda), this), QStringLiteral("btAyuda"));
  btAceptar->setGeometry(180, 262, 80, 28);
  btCancelar->setGeometry(266, 262, 80, 28);
  btAyuda->setGeometry(352, 262, 80, 28);
  btAceptar->setDefault(true);
  connect(btAceptar, &QPushButton::clicked, this, [this] { btAceptarClick(); });
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(btAyuda, &QPushButton::clicked, this, [this] { btAyudaClick(); });
}

TFDensidades::~TFDensidades() {
  // The density unhooks the adapters as it goes, so it goes first.
  DensidadTipo.reset();
  // The global is cleared only when it points to this dialog, so releasing another instance leaves
  // it alone.
  if (FDensidades == this) FDensidades = nullptr;
}

int TFDensidades::ItemIndex(const QButtonGroup& grupo) { return grupo.checkedId(); }

void TFDensidades::SetItemIndex(QButtonGroup& grupo, int i) {
  // An index without a button is ignored. setChecked does not emit idClicked, so a caller that
  // wants the effects of a click must call the handler itself.
  if (QAbstractButton* b = grupo.button(i)) b->setChecked(true);
}

void TFDensidades::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// accept() and reject() both end here, so the working density is freed either way. After accept()
// returns, DensidadTipo is null.
void TFDensidades::done(int resultado) {
  FormClose();
  QDialog::done(resultado);
}

void TFDensidades::FormShow() {
  DensidadTipo = std::make_unique<Tdensidad>();
  DensidadTipo->SetDistribucion(dtnormal);
  // The smaller of the two numbers keeps the index inside the parameter list.
  for (int i = 0; i < std::min(2, DensidadTipo->LosParametros.Count()); ++i) {
    const auto k = static_cast<std::size_t>(i);
    DensidadTipo->LosParametros.SetEtiqueta(i, etiquetas_[k].get());
    DensidadTipo->LosParametros.SetCampodeEdicion(i, campos_[k].get());
  }
  DensidadTipo->evento.SetEditLI(campoLi_.get());
  DensidadTipo->evento.SetEditLS(campoLs_.get());
  DensidadTipo->evento.SetcbEventoComplementario(marca_.get());
  SetItemIndex(*rgDensidades, 0);
  rgDensidadesClick();
}

void TFDensidades::FormClose() { DensidadTipo.reset(); }

void TFDensidades::rgDensidadesClick() {
  if (!DensidadTipo) return;
  // With no button checked the id is -1, which is taken as the first item.
  DensidadTipo->SetDistribucion(ModeloDelItemDeDensidad(std::max(0, ItemIndex(*rgDensidades))));
  TListaParametros& parametros = DensidadTipo->LosParametros;
  // The parameters belong to the distribution just set, so their labels and boxes are bound again
  // after each change.
  for (int i = 0; i < std::min(4, parametros.Count()); ++i) {
    const auto k = static_cast<std::size_t>(i);
    parametros.SetEtiqueta(i, etiquetas_[k].get());
    parametros.SetCampodeEdicion(i, campos_[k].get());
  }
  // The event is put back to none before its handler runs, so limits chosen for the previous
  // distribution are not carried over as the current event.
  SetItemIndex(*RgEventos, 0);
  RgEventosClick();
}

void TFDensidades::RgEventosClick() {
  if (!DensidadTipo) return;
  const int i = std::max(0, ItemIndex(*RgEventos));
  TEvento& evento = DensidadTipo->evento;
  switch (i) {
    case 1:
      EdEventoLi->move(160, 160);
      break;
    case 2:
      edEventoLS->move(160, 177);
      break;
    case 3:
      EdEventoLi->move(80, 195);
      edEventoLS->move(160, 195);
      break;
    default:
      break;
  }
  // A limit counts as given when its box was on show under the previous choice.
  const bool liDado = !EdEventoLi->isHidden();
  // Visibility and values are both read before the setters below run, because the event is bound
  // to these same boxes and the values must be those of the previous choice.
  const bool lsDado = !edEventoLS->isHidden();
  const double li = ValorDeCaja(*EdEventoLi, evento.FLI);
  const double ls = ValorDeCaja(*edEventoLS, evento.FLS);
  switch (i) {
    case 1:
      // Coming from "upper limit", the old limit stays as the border and only the side changes.
      // Coming from none, the 0.95 quantile leaves 5 % of the area above it; for a standard normal
      // that is about 1.645.
      if (!liDado) evento.setLIvalue(lsDado ? ls : DensidadTipo->cuantil(0.95));
      break;
    case 2:
      // The mirror case: an existing lower limit becomes the upper one, otherwise the 0.05
      // quantile leaves 5 % below.
      if (!lsDado) evento.setLSvalue(liDado ? li : DensidadTipo->cuantil(0.05));
      break;
    case 3:
      // Only a limit that was not on show gets a default. From none, the pair encloses the central
      // 95 %, with 2.5 % in each tail; from "lower limit", the user's lower value stays and only
      // the upper one is set.
      if (!liDado) evento.setLIvalue(DensidadTipo->cuantil(0.025));
      if (!lsDado) evento.setLSvalue(DensidadTipo->cuantil(0.975));
      break;
    default:
      break;
  }
  // A default set just above counts as not specified, because the flags hold what was on show
  // before this click.
  evento.LiEspecificado = liDado;
  evento.LsEspecificado = lsDado;
  DensidadTipo->SetGraficarEvento(i);
}

void TFDensidades::btAceptarClick() {
  if (!DensidadTipo) return;
  TListaParametros& parametros = DensidadTipo->LosParametros;
  // Each parameter is checked before ParametrosOk is asked, rather than stopping at the first bad
  // one.
  for (int i = 0; i < std::min(5, parametros.Count()); ++i)
    parametros.getparametro(i).verificarConsistencia();
  if (!parametros.ParametrosOk()) return;
  const int evento = std::max(0, ItemIndex(*RgEventos));
  // With no event chosen its limits are not checked, so leftover values there cannot block the
  // drawing.
  if (evento > 0) {
    DensidadTipo->evento.verificarConsistencia();
    if (DensidadTipo->evento.errordeasignacion) return;
  }
  if (!Graficos) Graficos = std::make_unique<TGraficos>();
  // The drawing must come before accept(), which goes through done() and frees the density.
  GraficarDensidad(*DensidadTipo, evento, *Graficos);
  accept();
}

void TFDensidades::btAyudaClick() { AbrirHelp("graficosden"); }

}  // namespace corvana
