// The pull-down rules of the main menu.
#include "shell/ui/menu_state.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <initializer_list>

#include "core/services/globals.h"
#include "core/ui/menu_helpers.h"
#include "shell/command_table.h"
#include "texts/shell.h"

namespace corvana {

namespace {

// The item of this name: under the menu, else anywhere in its menu bar (a few rules set
// items of other menus, such as the density plots of "Didácticas" from "Gráficos").
QAction* Item(QMenu& menu, const char* nombre) {
  if (menu.objectName() == QLatin1String(nombre)) return menu.menuAction();
  if (auto* a = menu.findChild<QAction*>(QLatin1String(nombre))) return a;
  QObject* raiz = &menu;
  while (raiz->parent()) raiz = raiz->parent();
  return raiz->findChild<QAction*>(QLatin1String(nombre));
}

void Habilitar(QMenu& menu, std::initializer_list<const char*> nombres, bool habilitado) {
  for (const char* n : nombres)
    if (QAction* a = Item(menu, n)) a->setEnabled(habilitado);
}

// The enabled state stays only when the condition also holds.
void HabilitarSiTambien(QMenu& menu, std::initializer_list<const char*> nombres, bool condicion) {
  for (const char* n : nombres)
    if (QAction* a = Item(menu, n)) a->setEnabled(a->isEnabled() && condicion);
}

void Ocultar(QMenu& menu, std::initializer_list<const char*> nombres) {
  for (const char* n : nombres)
    if (QAction* a = Item(menu, n)) a->setVisible(false);
}

// Every item of a menu and of its submenus, the submenus' own items included.
void HabilitarTodo(QMenu& menu, bool habilitado) {
  for (QAction* a : menu.actions()) {
    a->setEnabled(habilitado);
    if (a->menu()) HabilitarTodo(*a->menu(), habilitado);
  }
}

bool EsVentanaDeDatos(int tag) { return tag != -10 && tag != -20 && tag != -30 && tag != -40; }

}  // namespace

std::string DocumentoTutorialMM() {
  return DefaultPath + "Ayuda/" + std::string(TextoDe(Texto::DocumentoTutorialMM));
}
std::string DocumentoTutorialMLGM() {
  return DefaultPath + "Ayuda/" + std::string(TextoDe(Texto::DocumentoTutorialMLGM));
}

void EstadoDeArchivo(QMenu& menu, const EstadoDeMenus& e) {
  Habilitar(menu, {"ItemAbrirRDataSet"}, e.R_present);
  if (!e.hayHijas) return;
  if (EsVentanaDeDatos(e.tagActivo)) {
    if (!e.hayTabla) return;
    Habilitar(menu, {"ItemCerrarTabla", "ItemGuardarTablaComo"}, true);
    Habilitar(menu, {"ItemGuardarTabla"}, e.tablaEditada);
  } else {
    Habilitar(menu, {"ItemCerrarTabla", "ItemGuardarTabla", "ItemGuardarTablaComo"}, false);
  }
}

void EstadoDeEdicion(QMenu& menu, const EstadoDeMenus& e) {
  Habilitar(menu, {"ItemCortar", "ItemCopiar", "ItemPegar", "ItemDeshacer", "ItemSeleccionarTodo"},
            e.hayHijas);
  const bool datos = e.hayHijas && e.tagActivo > 0;
  for (const char* n : {"ItemCopiarConNombres", "ItemPegarConNombres"})
    if (QAction* a = Item(menu, n)) a->setVisible(datos);
}

void EstadoDeEstadisticas(QMenu& menu, const EstadoDeMenus& e) {
  ActivarDesactivarMenu(e.hayTabla, menu.menuAction());
  Habilitar(
      menu,
      {"ItemInferenciaBasadaEnDosMuestras", "ItemDiferenciaDeProporciones",
       "ItemProbabilidadesYCuantiles", "ItemCalculoDelTamanoMuestral", "ItemTamanioMedia",
       "ItemTamanioDiferenciaDeMedias", "ItemTamanioProporcion",
       "ItemTamanioDiferenciaDeProporciones", "ItemModelosLinealesGeneralesYMixtos",
       "ItemMLMExploracion", "ItemMNLMExploracion", "ItemModelosLinealesGeneralizadosMixtosMLGM",
       "ItemPruebaDeBondadDeAjusteMultinomial", "ItemInferenciaBasadaEnUnaMuestra"},
      true);
  Habilitar(menu, {"ItemMLMEstimacion", "ItemModelosNoLinealesMixtos"}, e.hayTabla);
  HabilitarSiTambien(menu, {"ItemMNLMEstimacion"}, e.R_present || e.R_direct);
  Habilitar(menu, {"ItemComparacionDeMediasMultivariadasGDGC"}, e.R_present);
  Habilitar(menu, {"ItemMLMTutorial", "ItemMNLMTutorial"}, e.tutorialMM);
  Habilitar(menu, {"ItemMLGMTutorial"}, e.tutorialMLGM);
}

void EstadoDeGraficos(QMenu& menu, const EstadoDeMenus& e) {
  ActivarDesactivarMenu(e.hayTabla, menu.menuAction());
  Habilitar(menu, {"ItemAbrirGrafico", "ItemGraficadorDeFormulas"}, true);
  Habilitar(menu, {"ItemGuardarGrafico", "ItemGuardarGraficoComo"}, e.graficosConPestanas);
  Habilitar(menu, {"ItemSuperficiesYContornos"}, e.R_direct);
  HabilitarSiTambien(menu, {"Item3DScatterPlot"}, e.R_present);
}

void EstadoDeAplicaciones(QMenu& menu, const EstadoDeMenus& e) {
  ActivarDesactivarMenu(e.hayTabla, menu.menuAction());
  const auto conTabla = {"ItemCurvasDeSensibilidadEspecificidad",
                         "ItemSobrevidaDeKaplanMeier",
                         "ItemTodasLasMuestrasPosibles",
                         "ItemControlDeCalidad",
                         "ItemMuestreoDesdeLaDistribucionEmpirica",
                         "ItemIndices",
                         "ItemRemuestreo",
                         "ItemInteraccionGenotipoAmbiente"};
  if (e.hayTabla) {
    Habilitar(menu, conTabla, true);
  } else {
    Habilitar(menu, conTabla, false);
    Habilitar(menu, {"ItemControlDeCalidad", "ItemMicromatrices"}, true);
    Habilitar(menu, {"ItemDiagramaDePareto"}, false);
  }
  Habilitar(
      menu,
      {"ItemDidacticas", "ItemGraficosDeFuncionesDeDensidadContinuas",
       "ItemDidacticasIntervalosDeConfianza", "ItemConvertirTablas", "ItemPrediccionGenomica"},
      true);
}

void EstadoDeControlDeCalidad(QMenu& menu, const EstadoDeMenus& e) {
  ActivarDesactivarMenu(e.hayTabla, menu.menuAction());
  Habilitar(menu, {"ItemFuncionesCaracteristicasOperativas"}, true);
  Ocultar(menu, {"ItemSistemaDeDemerito", "ItemMediaMovil", "ItemMediaMovilGeometrica",
                 "ItemAnalisisDeCpPorExperimentoDisenado", "ItemDiagramaAntiCarta",
                 "ItemCalidadAnalisisMultivariado", "ItemHotellingT2",
                 "ItemAnalsisDeComponentesPrincipales", "SeparadorCalidadCp",
                 "SeparadorCalidadMultivariado"});
}

void EstadoDeMicromatrices(QMenu& menu, const EstadoDeMenus& e) {
  HabilitarTodo(menu, e.hayTabla);
  HabilitarSiTambien(
      menu,
      {"ItemAdjustarPValoresFDR", "ItemCalcularFTest", "ItemEncontrarNumeroDeConglomeradosGDGC",
       "ItemVisualizarExpresionGenicaHeatmap", "ItemCorrectionPorIntensidadMA"},
      e.R_present);
  Habilitar(menu,
            {"ItemProcesarArchivosAffymetrixCEL", "ItemAgilentUnCanal", "ItemAgilentDosCanales"},
            e.R_present);
  Habilitar(menu, {"ItemLeerArchivosMEV", "ItemLeerArchivosGAL", "ItemCDNA"}, true);
}

void DeshabilitarPendientes(QWidget& raiz) {
  for (QAction* a : raiz.findChildren<QAction*>())
    if (EsComandoPendiente(a->objectName().toStdString())) a->setEnabled(false);
}

bool AplicarReglasDelMenu(QMenu& menu, const EstadoDeMenus& e) {
  using Regla = void (*)(QMenu&, const EstadoDeMenus&);
  static const std::pair<const char*, Regla> reglas[] = {
      {"MenuArchivo", EstadoDeArchivo},
      {"MenuEdicion", EstadoDeEdicion},
      {"MenuEstadisticas", EstadoDeEstadisticas},
      {"MenuGraficos", EstadoDeGraficos},
      {"MenuAplicaciones", EstadoDeAplicaciones},
      {"ItemControlDeCalidad", EstadoDeControlDeCalidad},
      {"ItemMicromatrices", EstadoDeMicromatrices},
  };
  for (const auto& [nombre, regla] : reglas)
    if (menu.objectName() == QLatin1String(nombre)) {
      regla(menu, e);
      DeshabilitarPendientes(menu);
      return true;
    }
  return false;
}

}  // namespace corvana
