/*
 * Builds the modal search dialog and the replace dialog derived from it, and turns their controls
 * into plain values. The caller sets the options, texts and histories, runs the dialog and reads
 * the same values back; no search is done here. A history travels as one string, which is split
 * into the items of its combo box and joined again when read. Accepting puts the typed text at the
 * top of its box, so a history read afterwards includes it, while cancelling leaves the items as
 * they were.
 */
#include "r/console/ui/text_search_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "r/console/search_state.h"
#include "texts/console.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::vector<std::string> ItemsDelCombo(const QComboBox& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.count(); ++i) items.push_back(Utf8DesdeQ(combo.itemText(i)));
  return items;
}

// Clearing and refilling an editable box changes its edit text, since the first item added to an
// empty box becomes the current one. The text is therefore saved and put back, and the caller may
// set the text and the history in either order.
void FijarItemsDelCombo(QComboBox& combo, const std::string& historial) {
  const QString texto = combo.currentText();
  combo.clear();
  for (const std::string& item : HistorialDesdeTexto(historial)) combo.addItem(QDesdeUtf8(item));
  combo.setEditText(texto);
}

// Moves the box's text to the top of its items, the text kept in the box.
void TextoAlTopeDelCombo(QComboBox& combo) {
  const std::string texto = Utf8DesdeQ(combo.currentText());
  // An empty box leaves its history as it is, so no blank entry is added.
  if (texto.empty()) return;
  std::vector<std::string> items = ItemsDelCombo(combo);
  AlTopeDelHistorial(items, texto);
  combo.clear();
  for (const std::string& item : items) combo.addItem(QDesdeUtf8(item));
  // The text is set last because refilling the box has replaced it with the first item.
  combo.setEditText(QDesdeUtf8(texto));
}

QCheckBox* CasillaDeBusqueda(const char* nombre, IdTexto texto, QWidget* padre) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

QComboBox* ComboDeTexto(const char* nombre, QWidget* padre) {
  auto* c = new QComboBox(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setEditable(true);
  // Without this policy, pressing Enter would add the typed text as an item. The items are meant
  // to change only when a history is set or the dialog is accepted.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMinimumWidth(260);
  return c;
}

}  // namespace

TTextSearchDialog::TTextSearchDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("TextSearchDialog"));
  setWindowTitle(QTexto(Texto::BuscarTextoTitulo));
  setModal(true);
  auto* todo = new QVBoxLayout(this);
  filas_ = new QGridLayout;
  Label1 = new QLabel(QTexto(Texto::BuscarEtiqueta), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  cbSearchText = ComboDeTexto("cbSearchText", this);
  // The mnemonic in the label's text moves the focus to the box.
  Label1->setBuddy(cbSearchText);
  filas_->addWidget(Label1, 0, 0);
  filas_->addWidget(cbSearchText, 0, 1);
  todo->addLayout(filas_);

  auto* medio = new QHBoxLayout;
  gbSearchOptions = new QGroupBox(QTexto(Texto::OpcionesDeBusqueda), this);
  gbSearchOptions->setObjectName(QStringLiteral("gbSearchOptions"));
  auto* opciones = new QVBoxLayout(gbSearchOptions);
  cbSearchCaseSensitive =
      CasillaDeBusqueda("cbSearchCaseSensitive", Texto::SensibleALaTipografia, gbSearchOptions);
  cbSearchWholeWords =
      CasillaDeBusqueda("cbSearchWholeWords", Texto::PalabrasCompletas, gbSearchOptions);
  cbSearchFromCursor =
      CasillaDeBusqueda("cbSearchFromCursor", Texto::BuscarDesdeElCursor, gbSearchOptions);
  cbSearchSelectedOnly =
      CasillaDeBusqueda("cbSearchSelectedOnly", Texto::BuscarEnSeleccion, gbSearchOptions);
  cbRegularExpression =
      CasillaDeBusqueda("cbRegularExpression", Texto::ExpresionRegular, gbSearchOptions);
  for (QCheckBox* c : {cbSearchCaseSensitive, cbSearchWholeWords, cbSearchFromCursor,
                       cbSearchSelectedOnly, cbRegularExpression})
    opciones->addWidget(c);
  medio->addWidget(gbSearchOptions);
  // The order of the two items carries meaning: SearchBackwards reads index 1 as backwards and
  // index 0 as forwards, whatever their captions say.
  rgSearchDirection =
      new GrupoDeRadio(QTexto(Texto::EmpezarPorEl),
                       {QTexto(Texto::DireccionInicio), QTexto(Texto::DireccionFinal)}, 1, this);
  rgSearchDirection->setObjectName(QStringLiteral("rgSearchDirection"));
  rgSearchDirection->SetItemIndex(0);
  medio->addWidget(rgSearchDirection, 0, Qt::AlignTop);
  todo->addLayout(medio);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  btnOK = new QPushButton(QTexto(Texto::BotonAceptar), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  // Enter accepts the dialog through this button.
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QTexto(Texto::BotonCancelar), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  botones->addWidget(btnOK);
  botones->addWidget(btnCancel);
  todo->addLayout(botones);
  // accept is virtual, so although the connection names QDialog's method, a click runs the
  // override of the dialog in use and its history is updated.
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The layout keeps the dialog at its preferred size, so the user cannot resize it, and it grows
  // by itself when the replace dialog adds its row after this constructor.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool TTextSearchDialog::SearchBackwards() const { return rgSearchDirection->ItemIndex() == 1; }
void TTextSearchDialog::SetSearchBackwards(bool valor) {
  rgSearchDirection->SetItemIndex(valor ? 1 : 0);
}
bool TTextSearchDialog::SearchCaseSensitive() const { return cbSearchCaseSensitive->isChecked(); }
void TTextSearchDialog::SetSearchCaseSensitive(bool valor) {
  cbSearchCaseSensitive->setChecked(valor);
}
bool TTextSearchDialog::SearchWholeWords() const { return cbSearchWholeWords->isChecked(); }
void TTextSearchDialog::SetSearchWholeWords(bool valor) { cbSearchWholeWords->setChecked(valor); }
bool TTextSearchDialog::SearchFromCursor() const { return cbSearchFromCursor->isChecked(); }
void TTextSearchDialog::SetSearchFromCursor(bool valor) { cbSearchFromCursor->setChecked(valor); }
bool TTextSearchDialog::SearchInSelectionOnly() const { return cbSearchSelectedOnly->isChecked(); }
void TTextSearchDialog::SetSearchInSelectionOnly(bool valor) {
  cbSearchSelectedOnly->setChecked(valor);
}
bool TTextSearchDialog::SearchRegularExpression() const { return cbRegularExpression->isChecked(); }
void TTextSearchDialog::SetSearchRegularExpression(bool valor) {
  cbRegularExpression->setChecked(valor);
}
std::string TTextSearchDialog::SearchText() const {
  return Utf8DesdeQ(cbSearchText->currentText());
}
void TTextSearchDialog::SetSearchText(const std::string& texto) {
  // This sets only the edit text; the text becomes an item when the dialog is accepted.
  cbSearchText->setEditText(QDesdeUtf8(texto));
}
std::string TTextSearchDialog::SearchTextHistory() const {
  return HistorialComoTexto(ItemsDelCombo(*cbSearchText));
}
void TTextSearchDialog::SetSearchTextHistory(const std::string& historial) {
  FijarItemsDelCombo(*cbSearchText, historial);
}

void TTextSearchDialog::accept() {
  // The items are updated first, because QDialog::accept closes the dialog and hands control back
  // to the caller.
  TextoAlTopeDelCombo(*cbSearchText);
  QDialog::accept();
}

// The base constructor has already built the search row, the options, the direction group and the
// buttons. This one changes the name and titles and adds row 1 of the shared grid, under the
// search text in row 0.
TTextReplaceDialog::TTextReplaceDialog(QWidget* owner) : TTextSearchDialog(owner) {
  setObjectName(QStringLiteral("TextReplaceDialog"));
  setWindowTitle(QTexto(Texto::BuscarYReemplazarTitulo));
  Label2 = new QLabel(QTexto(Texto::ReemplazarCon), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  cbReplaceText = ComboDeTexto("cbReplaceText", this);
  Label2->setBuddy(cbReplaceText);
  filas_->addWidget(Label2, 1, 0);
  filas_->addWidget(cbReplaceText, 1, 1);
  rgSearchDirection->setTitle(QTexto(Texto::Direccion));
  // The captions change but the positions keep their meaning, since the inherited SearchBackwards
  // still tests for index 1. An item put between or before these two would break it.
  rgSearchDirection->SetItems({QTexto(Texto::HaciaAdelante), QTexto(Texto::DireccionFinal)});
}

std::string TTextReplaceDialog::ReplaceText() const {
  return Utf8DesdeQ(cbReplaceText->currentText());
}
void TTextReplaceDialog::SetReplaceText(const std::string& texto) {
  cbReplaceText->setEditText(QDesdeUtf8(texto));
}
std::string TTextReplaceDialog::ReplaceTextHistory() const {
  return HistorialComoTexto(ItemsDelCombo(*cbReplaceText));
}
void TTextReplaceDialog::SetReplaceTextHistory(const std::string& historial) {
  FijarItemsDelCombo(*cbReplaceText, historial);
}

// The replacement is moved up here and the search text by the base method, which also closes the
// dialog, so that call has to come last. An empty replacement can be accepted but is not added to
// the history.
void TTextReplaceDialog::accept() {
  TextoAlTopeDelCombo(*cbReplaceText);
  TTextSearchDialog::accept();
}

}  // namespace corvana
