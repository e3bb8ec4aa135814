// The series menu of the graph tools window: its items after "Editar", in the menu's order,
// the state they take when the menu opens and that of the point-label and connector
// submenus when they open.
#include <QtGui/QAction>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <functional>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/scale.h"
#include "charts/spanning_tree_link.h"
#include "charts/ui/graph_tools_window.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Adds one entry that runs accion when triggered. nombre becomes the object name, which findChild
// can look up later, and is copied, so a temporary string will do. dueno is the context of the
// connection, which ends when dueno is destroyed.
QAction* Item(QMenu& menu, const char* nombre, IdTexto texto, QObject* dueno,
              const std::function<void()>& accion) {
  QAction* item = menu.addAction(QTexto(texto));
  item->setObjectName(QString::fromLatin1(nombre));
  QObject::connect(item, &QAction::triggered, dueno, accion);
  return item;
}

// The new submenu belongs to menu, so the returned pointer lives as long as its parent does.
QMenu* Submenu(QMenu& menu, const char* nombre, IdTexto texto) {
  QMenu* sub = menu.addMenu(QTexto(texto));
  sub->setObjectName(QString::fromLatin1(nombre));
  return sub;
}

// The palette submenu `colores` under the item captioned "Color".
void ColgarColores(QMenu& menu, QMenu* colores) {
  // The palette already exists and is only hung here, so its caption is set on the menu itself
  // rather than passed to addMenu.
  colores->setTitle(QTexto(Texto::CajaColor));
  menu.addMenu(colores);
}

// A key of the tools window for an item of its menu, which the window's controls reach and
// the main window's keys do not.
void Tecla(QWidget& ventana, QAction* item, const QKeySequence& tecla) {
  item->setShortcut(tecla);
  item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // With this context the shortcut works only in widgets that hold the action and in their
  // children. Without this line the window's controls would not reach it, as the action would
  // belong to the menu alone.
  ventana.addAction(item);
}

// One row of the symbol submenu. tag is what SimboloClick receives and is independent of the
// position: ItemReloj1 comes sixth with tag 15, and ItemPentagono after ItemReloj2 with tag 5.
struct Simbolo {
  const char* nombre;
  IdTexto texto;
  int tag;
};

// In the menu's order; the heptagon's item is hidden.
constexpr Simbolo kSimbolos[] = {
    {"ItemCirculo", Texto::SimboloCirculo, 0},
    {"ItemCuadrado", Texto::SimboloCuadrado, 1},
    {"ItemTriangulo1", Texto::SimboloTriangulo1, 2},
    {"ItemTriangulo2", Texto::SimboloTriangulo2, 3},
    {"ItemRombo", Texto::SimboloRombo, 4},
    {"ItemReloj1", Texto::SimboloReloj1, 15},
    {"ItemReloj2", Texto::SimboloReloj2, 16},
    {"ItemPentagono", Texto::SimboloPentagono, 5},
    {"ItemHexagono", Texto::SimboloHexagono, 6},
    {"ItemHeptagono", Texto::SimboloHeptagono, 7},
    {"ItemOctagono", Texto::SimboloOctagono, 8},
    {"ItemEstrella31", Texto::SimboloEstrella31, 9},
    {"ItemEstrella32", Texto::SimboloEstrella32, 10},
    {"ItemEstrella4", Texto::SimboloEstrella4, 11},
    {"ItemEstrella6", Texto::SimboloEstrella6, 12},
    {"ItemEstrella8", Texto::SimboloEstrella8, 13},
    {"ItemCruz", Texto::SimboloCruz, 14},
};
// Must equal the tag of ItemHeptagono in kSimbolos, since CrearMenuDeSeries hides the entry by
// this number.
constexpr int kTagDelHeptagono = 7;

// Captions indexed by width minus 1: a width of 3 takes entry 2. Espesores runs to 6, so the array
// needs exactly one caption for each width.
constexpr IdTexto kEspesoresDeSerie[] = {Texto::Espesor1Punto,  Texto::Espesor2Puntos,
                                Texto::Espesor3Puntos, Texto::Espesor4Puntos,
                                Texto::Espesor5Puntos, Texto::Espesor6Puntos};

// One row of the connector line submenu. The style travels to the handler as an int.
struct EstiloDeLinea {
  const char* nombre;
  IdTexto texto;
  TPenStyle estilo;
};

// The width submenu of 1 to 6 points, items named prefix1 .. prefix6.
void Espesores(QMenu& menu, const char* nombre, const char* prefijo,
               const std::function<void(int)>& alElegir, QObject* dueno) {
  QMenu* espesor = Submenu(menu, nombre, Texto::RotuloEspesor);
  for (int ancho = 1; ancho <= 6; ++ancho) {
    // The name only has to last until Item returns, because Item copies it.
    const std::string n = prefijo + std::to_string(ancho);
    // alElegir and ancho are captured by value: the reference parameter and the loop variable are
    // gone by the time the entry is clicked.
    Item(*espesor, n.c_str(), kEspesoresDeSerie[ancho - 1], dueno, [alElegir, ancho] { alElegir(ancho); });
  }
}

// The kinds for which a point-label item is disabled.
const ConjuntoDeTiposDeSerie kSinCaso{stPiePlot,    stStackBarPlot, stTreePlot,
                                      sthistograma, ststarplot,     stCountorPlot,
                                      stDensidad,   stIntervalos,   stPareto};
// Serves for both Y1 and XY1. It holds every kind of kSinX as well, so a kind that lacks either
// coordinate label also has the combined one disabled.
const ConjuntoDeTiposDeSerie kSinY{stPiePlot, stTreePlot, ststarplot, stDensidad, stIntervalos};
// Differs from kSinY only in stTreePlot, for which the X label stays available.
const ConjuntoDeTiposDeSerie kSinX{stPiePlot, ststarplot, stDensidad, stIntervalos};
// Applies to the Etiqueta1 entry alone.
const ConjuntoDeTiposDeSerie kSinRotulos{sthistograma, stDensidad, stIntervalos, stPareto};

}  // namespace

// Builds the menu in the order in which its entries appear, so moving a block moves its entries.
// PopupMenuSerieTipo, the palettes Color2 to Color5, ItemIdentificadoresInvisibles and
// ItemIdentificarPorRotulos must exist beforehand. A second call would add every entry again.
// Entries kept in members are those whose state the popup handlers below change.
void TGraphToolsForm::CrearMenuDeSeries() {
  QMenu& m = *PopupMenuSerieTipo;
  // Kept under its own name so that PopupMenuSerieTipoPopup can lock the colour submenu together
  // with the others.
  MenuColor = Color2;
  ColgarColores(m, Color2);
  Item(m, "ItemIlumninarColor", Texto::MenuSerieIluminarColor, this,
       [this] { ItemIlumninarColorClick(); });
  Item(m, "ItemOscurecerColor", Texto::MenuSerieOscurecerColor, this,
       [this] { ItemOscurecerColorClick(); });
  ItemSuavizar =
      Item(m, "SuavizarSerie", Texto::MenuSerieSuavizar, this, [this] { SuavizarSerieClick(); });
  ItemDibujarContornos = Item(m, "Dibujarcontornos", Texto::PanelIntervalosDibujarContornos, this,
                              [this] { DibujarcontornosClick(); });
  itemMST = Item(m, "itemMST", Texto::MenuSerieArbol, this, [this] { itemMSTClick(); });

  // The three entries share one handler, which tells them apart by object name. Renaming either of
  // the last two here without changing the handler would turn it into a flip of the visibility.
  for (const auto& [nombre, texto] :
       {std::pair{"ItemMostrarOcultarSeriesSeleccionadas", Texto::MenuSerieMostrarOcultar},
        std::pair{"ItemMostrarSeriesSeleccionadas", Texto::KWMostrar},
        std::pair{"ItemOcultarSeriesSeleccionadas", Texto::ItemOcultar}}) {
    const QString cual = QString::fromLatin1(nombre);
    QAction* item = Item(m, nombre, texto, this,
                         [this, cual] { ItemMostrarOcultarSeriesSeleccionadasClick(cual); });
    // Only the entry that flips the visibility has a key, Ctrl+S.
    if (texto == Texto::MenuSerieMostrarOcultar) Tecla(*this, item, Qt::CTRL | Qt::Key_S);
  }
  ItemNuevoEjeY =
      Item(m, "btNuevoEje", Texto::MenuSerieNuevoEjeY, this, [this] { btNuevoEjeClick(); });
  OrdenarejeX = Submenu(m, "OrdenarejeX", Texto::MenuSerieOrdenarEjeX);
  for (const auto& [nombre, texto, s] :
       {std::tuple{"Alfabeticamente1", Texto::MenuSerieAlfabeticamente, 0},
        std::tuple{"OrdenarejeXsegun1", Texto::MenuSerieYCrecientes, 1},
        std::tuple{"OrdenarejeXsegun2", Texto::MenuSerieYDecrecientes, 2}}) {
    const int cual = s;
    Item(*OrdenarejeX, nombre, texto, this, [this, cual] {
      // The same number is the argument of the handler and the Tag of the entry: 0 alphabetical, 1
      // increasing Y, 2 decreasing Y.
      OrdenarejeXsegun1Click(cual);
    })->setProperty("Tag", cual);
  }

  MenuSimbolo = Submenu(m, "Simbolo", Texto::MenuSerieSimbolo);
  // The entries follow the table's order, but the handler gets the tag, so rows can be reordered
  // without changing what each one applies.
  for (const Simbolo& s : kSimbolos) {
    const int tag = s.tag;
    QAction* item = Item(*MenuSimbolo, s.nombre, s.texto, this, [this, tag] { SimboloClick(tag); });
    item->setProperty("Tag", tag);
    item->setVisible(tag != kTagDelHeptagono);
  }

  MenuCuerpo = Submenu(m, "Cuerpo", Texto::PanelHistogramaCuerpo);
  Item(*MenuCuerpo, "RellenoVacio", Texto::MenuSerieRellenoVacio, this,
       [this] { RellenoVacioClick(); });
  Item(*MenuCuerpo, "ConSinBorde", Texto::MenuSerieConSinBorde, this,
       [this] { ConSinBordeClick(); });
  // These seven entries share one handler and differ only in the brush style that they pass as an
  // int. The two entries above them have handlers of their own.
  for (const auto& [nombre, texto, estilo] :
       {std::tuple{"RellenoSolido", Texto::RellenoSolido, bsSolid},
        std::tuple{"LineasHorizontales", Texto::RellenoLineasHorizontales, bsHorizontal},
        std::tuple{"DiagonalesAdelante", Texto::RellenoDiagonalesAdelante, bsFDiagonal},
        std::tuple{"DiagonalesAtras", Texto::RellenoDiagonalesAtras, bsBDiagonal},
        std::tuple{"LineasCruzadas", Texto::RellenoLineasCruzadas, bsCross},
        std::tuple{"DiagonalesCruzadas", Texto::RellenoDiagonalesCruzadas, bsDiagCross},
        std::tuple{"LineasVerticales", Texto::RellenoLineasVerticales, bsVertical}}) {
    const int cual = estilo;
    Item(*MenuCuerpo, nombre, texto, this, [this, cual] { RellenoDelCuerpoClick(cual); });
  }

  MenuErrores = Submenu(m, "Errores", Texto::MenuSerieErrores);
  // Two submenus of three entries each, with names joined from both parts, as in
  // ErroresVisiblesSuperior. The handler gets the visibility and the part: 0 upper, 1 lower, 2
  // both.
  for (const bool visibles : {true, false}) {
    QMenu* sub =
        Submenu(*MenuErrores, visibles ? "ErroresVisibles" : "ErroresInvisibles",
                visibles ? Texto::MenuSerieVisibles : Texto::ItemIdentificadoresInvisibles);
    const std::string prefijo = visibles ? "ErroresVisibles" : "ErroresInvisibles";
    for (const auto& [sufijo, texto, partes] : {std::tuple{"Superior", Texto::ErroresSuperior, 0},
                                                std::tuple{"Inferior", Texto::ErroresInferior, 1},
                                                std::tuple{"Ambos", Texto::ErroresAmbos, 2}}) {
      const int cuales = partes;
      // The joined name is a temporary that lives until the end of this statement, long enough for
      // Item to copy it.
      Item(*sub, (prefijo + sufijo).c_str(), texto, this,
           [this, visibles, cuales] { ErroresClick(visibles, cuales); });
    }
  }
  // The last two entries apply to the error bars in general, so they hang directly from the
  // submenu and not from the visible or invisible branch.
  Item(*MenuErrores, "Brazos", Texto::ErroresBrazos, this, [this] { BrazosClick(); });
  Item(*MenuErrores, "Terminaciones", Texto::ErroresTerminaciones, this,
       [this] { TerminacionesClick(); });

  MenuIdentificadores = Submenu(m, "Identificadores", Texto::MenuSerieIdentificadores);
  MenuIdentificadoresVisibles =
      Submenu(*MenuIdentificadores, "IdentificadoresVisibles", Texto::MenuSerieVisibles);
  // Which labels can be chosen depends on the focused series, so the entries are enabled or
  // disabled each time the submenu opens.
  connect(MenuIdentificadoresVisibles, &QMenu::aboutToShow, this,
          [this] { IdentificadoresVisiblesPopup(); });
  // IdentificadoresVisiblesPopup finds these entries by object name. A name changed here but not
  // there would leave its entry enabled for all kinds of series.
  for (const auto& [nombre, texto, tipo] :
       {std::tuple{"caso1", Texto::IdentificadorCaso, idCaso},
        std::tuple{"Y1", Texto::IdentificadorY, IdY}, std::tuple{"X1", Texto::IdentificadorX, idX},
        std::tuple{"XY1", Texto::IdentificadorXY, IdXY},
        std::tuple{"Etiqueta1", Texto::IdentificadorRotulos, idalfa}}) {
    const int cual = tipo;
    QAction* item = Item(*MenuIdentificadoresVisibles, nombre, texto, this,
                         [this, cual] { IdentificadoresVisiblesClick(cual); });
    // Only the case and the text labels have keys, Ctrl+N and Ctrl+L.
    if (tipo == idCaso) Tecla(*this, item, Qt::CTRL | Qt::Key_N);
    if (tipo == idalfa) Tecla(*this, item, Qt::CTRL | Qt::Key_L);
  }
  MenuIdentificadores->addAction(ItemIdentificadoresInvisibles);
  // The action exists before the menu is built and is shared. Adding it to the window as well lets
  // a shortcut that it carries work while the menu is closed.
  addAction(ItemIdentificadoresInvisibles);
  connect(ItemIdentificadoresInvisibles, &QAction::triggered, this,
          [this] { ItemIdentificadoresInvisiblesClick(); });
  Item(*MenuIdentificadores, "TipografiaIdentificadores", Texto::ItemTipografia, this,
       [this] { TipografiaDeIdentificadoresClick(); });
  QMenu* fondo = Submenu(*MenuIdentificadores, "FondoIdentificadores", Texto::MenuFondo);
  Item(*fondo, "FondoTransparenteIdentificadores", Texto::FondoTransparente, this,
       [this] { FondoTransparenteDeIdentificadoresClick(); });
  // Color5 is the one palette that the colour handler at the end of this method recognises by
  // pointer instead of by Tag.
  ColgarColores(*fondo, Color5);

  MenuConectores = Submenu(m, "Conectores", Texto::MenuSerieConectores);
  // Refreshes ItemConectarSegunSecuencia from the current selection at each opening.
  connect(MenuConectores, &QMenu::aboutToShow, this, [this] { ConectoresPopup(); });
  Tecla(*this,
        Item(*MenuConectores, "ItemConectoresVisibles", Texto::MenuSerieVisibles, this,
             [this] { ConectoresVisiblesClick(true); }),
        Qt::CTRL | Qt::Key_C);
  // Hiding takes Ctrl+Alt+C, next to the Ctrl+C that shows the connectors. Both run the same
  // handler with opposite flags.
  Tecla(*this,
        Item(*MenuConectores, "ItemConectoresInvisibles", Texto::ItemIdentificadoresInvisibles,
             this, [this] { ConectoresVisiblesClick(false); }),
        Qt::CTRL | Qt::ALT | Qt::Key_C);
  // Creates EspesorConector1 to EspesorConector6, each passing its own width, from 1 to 6.
  Espesores(
      *MenuConectores, "EspesorConectores", "EspesorConector",
      [this](int ancho) { EspesorDeConectoresClick(ancho); }, this);
  ColgarColores(*MenuConectores, Color3);
  QMenu* relleno = Submenu(*MenuConectores, "RellenoConectores", Texto::ItemRelleno);
  const EstiloDeLinea estilos[] = {
      {"ConectorSolido", Texto::ItemSolido, psSolid},
      {"ConectorLineas", Texto::ItemEstiloLineas, psDash},
      {"ConectorPuntos", Texto::ItemEstiloPuntos, psDot},
      {"ConectorLineasYPuntos1", Texto::ItemLineasYPuntos1, psDashDot},
      {"ConectorLineasYPuntos2", Texto::ItemLineasYPuntos2, psDashDotDot}};
  // The array is local, so the style is copied out of each row before the lambda captures it.
  for (const EstiloDeLinea& e : estilos) {
    const int estilo = e.estilo;
    Item(*relleno, e.nombre, e.texto, this, [this, estilo] { EstiloDeConectoresClick(estilo); });
  }
  QMenu* posicion = Submenu(*MenuConectores, "PosicionConectores", Texto::MenuPosicion);
  // The flag means in front: false places the connectors behind, true ahead.
  Item(*posicion, "ConectoresAtras", Texto::PosicionAtras, this,
       [this] { PosicionDeConectoresClick(false); });
  Item(*posicion, "ConectoresAdelante", Texto::PosicionAdelante, this,
       [this] { PosicionDeConectoresClick(true); });
  ItemConectarSegunSecuencia =
      Item(*MenuConectores, "ConectarSegunSecuencia", Texto::ConectarSegunSecuencia, this,
           [this] { ConectarSegunSecuenciaClick(); });

  MenuEnvolvente = Submenu(m, "Envolvente", Texto::MenuSerieEnvolvente);
  Item(*MenuEnvolvente, "EnvolventeVisible", Texto::BordeVisible, this,
       [this] { EnvolventeVisibleClick(true); });
  Item(*MenuEnvolvente, "EnvolventeInvisible", Texto::BordeInvisible, this,
       [this] { EnvolventeVisibleClick(false); });
  ColgarColores(*MenuEnvolvente, Color4);
  // The submenu and its entries share a prefix, but the entries add the width, EspesorEnvolvente1
  // to EspesorEnvolvente6, so the names stay distinct.
  Espesores(
      *MenuEnvolvente, "EspesorEnvolvente", "EspesorEnvolvente",
      [this](int ancho) { EspesorDeEnvolventeClick(ancho); }, this);
  Item(*MenuEnvolvente, "RellenoEnvolvente", Texto::ItemRelleno, this,
       [this] { RellenoDeEnvolventeClick(); });

  Leyendavisibleinvisible1 = Item(m, "Leyendavisibleinvisible1", Texto::MenuSerieLeyendaVisible,
                                  this, [this] { Leyendavisibleinvisible1Click(); });
  // This action is only placed in the menu here and is not connected to a handler in this method.
  // PopupMenuSerieTipoPopup sets its enabled state.
  m.addAction(ItemIdentificarPorRotulos);
  Borrarseriegrfica1 = Item(m, "Borrarseriegrfica1", Texto::MenuSerieBorrar, this,
                            [this] { Borrarseriegrfica1Click(); });
  Item(m, "ItemMarcarparamover", Texto::MenuSerieCopiar, this,
       [this] { ItemMarcarparamoverClick(); });

  // The state of the main entries is worked out at each opening, so changes to the graph or the
  // selection need not update the menu.
  connect(PopupMenuSerieTipo, &QMenu::aboutToShow, this, [this] { PopupMenuSerieTipoPopup(); });
  // The palette entries of the series, connector and envelope colours.
  connect(this, &TGraphToolsForm::ColorDePaletaElegido, this, [this](QMenu* menu, int indice) {
    // Color5 sets the background of the point labels and ends there, before the Tag is looked at.
    if (menu == Color5) return FondoDeIdentificadoresClick(indice);
    // A null menu, or one without the property, gives 0 and is ignored below. Only tags 1 to 6
    // pass on to ColordeConectoresClick, which also receives the tag to tell the palettes apart.
    const int tag = menu ? menu->property("Tag").toInt() : 0;
    if (tag >= 1 && tag <= 6) ColordeConectoresClick(tag, indice);
  });
}

// Turns the selected rows into series, in list order; row i of the list stands for series i of G.
// Rows without a series are skipped, so the result holds no null pointers and may be shorter than
// the selection. Without a graph it is empty.
std::vector<TSerie*> TGraphToolsForm::SeriesSeleccionadas() const {
  std::vector<TSerie*> series;
  if (!G) return series;
  for (const int fila : FilasSeleccionadas())
    if (TSerie* s = G->getSerie(fila)) series.push_back(s);
  return series;
}

// Works from the general to the particular: first the lock from an inherited format, then what the
// focused series allows, then what the selection allows. The order matters for the symbol and
// error submenus, whose state is set twice.
void TGraphToolsForm::PopupMenuSerieTipoPopup() {
  Leyendavisibleinvisible1->setVisible(G && G->Leyenda->visible);
  // Series attributes that G takes from the graph whose format it follows stay locked.
  const std::optional<HerenciaDeFormato> herencia =
      G ? HerenciaDeFormatoDe(*G) : std::optional<HerenciaDeFormato>{};
  // Modes 1 and 2, the ones that btNuevoEjeClick pairs by, lock the entries; no inheritance, or a
  // mode of 0 or less, leaves them free.
  const bool libres = !herencia || herencia->rgAtributosdeSeries <= 0;
  for (QAction* a :
       {ItemNuevoEjeY, MenuSimbolo->menuAction(), MenuCuerpo->menuAction(),
        MenuErrores->menuAction(), MenuIdentificadores->menuAction(), MenuConectores->menuAction(),
        MenuEnvolvente->menuAction(), MenuColor->menuAction()})
    a->setEnabled(libres);

  // SeriesHomogeneas gives -1 for a selection of mixed types, which is meant to find no series, so
  // the entries below that need one are disabled or hidden. The call also shows or hides the
  // option panel of the focused series.
  const TSerie* enfocada = G ? G->getSerie(SeriesHomogeneas()) : nullptr;
  // Replaces the state set by the loop above, so libres has to be part of the condition again or
  // the lock would be undone.
  MenuSimbolo->menuAction()->setEnabled(libres && enfocada && enfocada->FSimbolosDiferentes);
  MenuErrores->menuAction()->setEnabled(libres && enfocada && enfocada->FPermiteVisualizarErrores);
  // libres plays no part here: smoothing adds a new series and does not alter the attributes of
  // the selected one.
  ItemSuavizar->setEnabled(enfocada && enfocada->FSuavizable);
  ItemDibujarContornos->setVisible(enfocada && enfocada->Fcontorneable);
  // The tree comes from the multivariate analyses, which install its maker.
  itemMST->setVisible(enfocada && enfocada->getMSTable() && ArbolDeLaSerieInstalado());
  ItemIdentificarPorRotulos->setEnabled(
      enfocada &&
      (enfocada->FSuavizable || enfocada->Fcontorneable || enfocada->FTipo == stbiplot));

  const std::vector<TSerie*> series = SeriesSeleccionadas();
  // The axis is checked only for a single selected series, which must have a category scale on X.
  // With none or several selected the submenu stays enabled.
  bool ordenable = true;
  if (series.size() == 1) {
    const TEje* x = series.front()->GetEjex();
    ordenable = x && x->LaEscala->FEscalaTipo == tdCategoria;
  }
  OrdenarejeX->menuAction()->setEnabled(ordenable);
  // A graph keeps at least one series. Borrarseriegrfica1Click still refuses a selection that
  // covers them all, which this count cannot tell.
  Borrarseriegrfica1->setEnabled(G && G->Count() > 1);
}

// Looks at the focused row alone, whatever else is selected. Without a series there the type is
// stSinTipo, which none of the four sets lists, so every entry is enabled.
void TGraphToolsForm::IdentificadoresVisiblesPopup() {
  const TSerie* enfocada = G ? G->getSerie(LbSeries->currentRow()) : nullptr;
  const TSerieTipo tipo = enfocada ? enfocada->FTipo : stSinTipo;
  // Pairs each entry's object name with the kinds that disable it. For a stTreePlot series, X1 and
  // Etiqueta1 stay enabled while caso1, Y1 and XY1 do not.
  const std::pair<const char*, const ConjuntoDeTiposDeSerie*> items[] = {
      {"caso1", &kSinCaso},
      {"Y1", &kSinY},
      {"X1", &kSinX},
      {"XY1", &kSinY},
      {"Etiqueta1", &kSinRotulos}};
  for (const auto& [nombre, sin] : items)
    if (auto* item = MenuIdentificadoresVisibles->findChild<QAction*>(QString::fromLatin1(nombre)))
      item->setEnabled(!sin->Contiene(tipo));
}

// One selected series with FOrdenada set is enough to disable the entry for the whole selection;
// an empty selection leaves it enabled. Sorting the categories alphabetically clears the flag,
// which makes the entry available again.
void TGraphToolsForm::ConectoresPopup() {
  bool ordenada = false;
  for (const TSerie* s : SeriesSeleccionadas()) ordenada |= s->FOrdenada;
  ItemConectarSegunSecuencia->setEnabled(!ordenada);
}

}  // namespace corvana
