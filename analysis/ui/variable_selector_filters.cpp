// The selector dialog's filters: the available-variables filter with its group choice, the
// mode choices of both filters and their shared "Sensible a la tipografía" menu.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "analysis/ui/variable_selector_dialog.h"
#include "core/services/list_search.h"
#include "core/ui/list_helpers.h"
#include "core/ui/qt_text.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

namespace {

bool TieneNucleo(const QLineEdit& campo) {
  return !PatronDeBusqueda(Utf8DesdeQ(campo.text()), true).Vacio();
}

}  // namespace

void SelectorQt::CrearMenuDeFiltros() {
  menuFiltros_ = new QMenu(this);
  menuFiltros_->setObjectName(QStringLiteral("MenuDeFiltros"));
  QAction* sensible = menuFiltros_->addAction(QTexto(Texto::SensibleALaTipografia));
  sensible->setObjectName(QStringLiteral("MenuSensibleALaTipografia"));
  sensible->setCheckable(true);
  sensible->setChecked(SensibleALaTipografia);
  connect(sensible, &QAction::toggled, this,
          [this](bool activo) { SensibleALaTipografia = activo; });
}

QGroupBox* SelectorQt::CrearModos(const char* nombre,
                                  std::function<void(ModoDeBusqueda)> alCambiar) {
  auto* grupo = new QGroupBox(this);
  grupo->setObjectName(QString::fromLatin1(nombre));
  grupo->setFlat(true);
  auto* capa = new QHBoxLayout(grupo);
  capa->setContentsMargins(0, 0, 0, 0);
  for (IdTexto texto :
       {Texto::BuscarEnCualquierParte, Texto::BuscarAlComienzo, Texto::BuscarAlFinal}) {
    auto* boton = new QRadioButton(QTexto(texto), grupo);
    capa->addWidget(boton);
    connect(boton, &QRadioButton::toggled, this, [grupo, alCambiar](bool marcado) {
      if (marcado) alCambiar(ModoDeIndice(IndiceDeRadio(*grupo)));
    });
  }
  {
    const QSignalBlocker bloqueo(grupo->findChildren<QRadioButton*>().front());
    grupo->findChildren<QRadioButton*>().front()->setChecked(true);
  }
  grupo->setEnabled(false);  // until a text is typed
  return grupo;
}

QGroupBox* SelectorQt::CrearFiltroDeVariables() {
  CrearMenuDeFiltros();
  filtro_ = new QGroupBox(QTexto(Texto::SeleccionarSiContiene), this);
  filtro_->setObjectName(QStringLiteral("GrupoFiltro"));
  textoFiltro_ = new QLineEdit(filtro_);
  textoFiltro_->setObjectName(QStringLiteral("EditFiltro"));
  textoFiltro_->setContextMenuPolicy(Qt::CustomContextMenu);
  textoFiltro_->installEventFilter(this);
  grupos_ = new QComboBox(filtro_);
  grupos_->setObjectName(QStringLiteral("ComboGrupos"));
  grupos_->setPlaceholderText(QTexto(Texto::SeleccionarGrupoDeVariables));
  grupos_->hide();
  modosFiltro_ = CrearModos("ModoFiltro", [this](ModoDeBusqueda modo) {
    ModoDelFiltro = modo;
    FiltroDeVariablesCambiado();
  });
  porGrupo_ = new QCheckBox(QTexto(Texto::ElegirPorGrupo), filtro_);
  porGrupo_->setObjectName(QStringLiteral("CheckGrupos"));

  connect(textoFiltro_, &QLineEdit::textChanged, this, [this] { FiltroDeVariablesCambiado(); });
  connect(textoFiltro_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& punto) { menuFiltros_->popup(textoFiltro_->mapToGlobal(punto)); });
  connect(porGrupo_, &QCheckBox::toggled, this, [this](bool marcado) { AlternarGrupos(marcado); });
  connect(grupos_, &QComboBox::activated, this,
          [this](int i) { SeleccionarGrupo(Utf8DesdeQ(grupos_->itemText(i))); });

  auto* capa = new QGridLayout(filtro_);
  capa->setContentsMargins(4, 2, 4, 2);
  capa->addWidget(textoFiltro_, 0, 0);
  capa->addWidget(grupos_, 0, 0);
  capa->addWidget(porGrupo_, 0, 1);
  capa->addWidget(modosFiltro_, 1, 0, 1, 2);
  return filtro_;
}

void SelectorQt::FiltroDeVariablesCambiado() {
  TextoDelFiltro = Utf8DesdeQ(textoFiltro_->text());
  modosFiltro_->setEnabled(TieneNucleo(*textoFiltro_));
  ReaplicarFiltro();
}

void SelectorQt::FiltroDeClavesCambiado() {
  TextoDelFiltroDeClaves = Utf8DesdeQ(textoFiltroClaves_->text());
  modosFiltroClaves_->setEnabled(TieneNucleo(*textoFiltroClaves_));
  ReaplicarFiltroDeClaves();
}

void SelectorQt::AlternarGrupos(bool porGrupo) {
  if (porGrupo) {
    modosFiltro_->setEnabled(false);
    grupos_->show();
    textoFiltro_->clear();
    textoFiltro_->hide();
    filtro_->setTitle(QString());
    return;
  }
  textoFiltro_->show();
  grupos_->hide();
  filtro_->setTitle(QTexto(Texto::SeleccionarSiContiene));
}

void SelectorQt::PrepararGrupos() {
  grupos_->clear();
  for (const std::string& grupo : GruposDeColumnas) grupos_->addItem(QDesdeUtf8(grupo));
  grupos_->setCurrentIndex(-1);
  porGrupo_->setChecked(false);
  AlternarGrupos(false);
  porGrupo_->setEnabled(!GruposDeColumnas.empty());
}

void SelectorQt::BtnResetClick() {
  TSelvar::BtnResetClick();
  if (!textoFiltro_) return;
  const QSignalBlocker bloqueo(textoFiltro_);
  textoFiltro_->clear();
  modosFiltro_->setEnabled(false);
}

}  // namespace corvana
