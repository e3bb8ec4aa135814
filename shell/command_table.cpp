// The rows of the main menu and the list of commands whose handlers come later.
#include "shell/command_table.h"
#include "texts/console.h"
#include "texts/shared.h"
#include "texts/shell.h"

#include <algorithm>
#include <array>

namespace corvana {

namespace {

// The four captioned builders and Separador below go through this one function, so a row gets its
// class here and nowhere else. It sets just the four fields that a row needs from the start. Tag,
// shortcut, hint and flags stay at the defaults of FilaDeComando and are added by chaining:
// Item(1, "ItemCopiar", Texto::ItemCopiar).Tag(-128).Atajo("Ctrl+C") is first a plain command row
// with tag 0 and no shortcut, then a copy with the tag, then a copy with both.
constexpr FilaDeComando Fila(ClaseDeFila clase, int nivel, const char* nombre, IdTexto titulo = {}) {
  // The default member initializers fill the whole row before the assignments: tag 0, empty
  // shortcut, flags off and no hint. A field added to FilaDeComando with a default of its own
  // therefore needs no change here, and the existing rows keep that default.
  FilaDeComando f;
  // The depth is the only link between a row and its parent, because no row stores a pointer or an
  // index to one. A row belongs to the nearest Menu row above it that is one level shallower.
  // Moving a row, or changing its level, can thus put it, and the rows after it, under another
  // menu. The table uses depths 0 to 3, and a row goes one level deeper only straight after a Menu
  // row.
  f.nivel = nivel;
  // Only the pointer is kept, so the text must live as long as the table. The rows pass string
  // literals, which last for the whole run; the c_str() of a temporary string would dangle. The
  // name is also what tells rows apart, since captions repeat: ItemMLMEstimacion,
  // ItemMLGMEstimacion and ItemMNLMEstimacion all show Texto::CmdMLMEstimacion, yet each has its
  // own entry in kPendientes.
  f.nombre = nombre;
  // For a separator this is the value-initialized IdTexto of the default argument. It is a filler
  // and not a caption to look up, so code that walks the rows must check the class before it reads
  // the title.
  f.titulo = titulo;
  // This replaces the Comando that a new FilaDeComando starts with. The class says how a row
  // behaves and is independent of the flags: ItemSistemaDeDemerito is an ordinary command that is
  // also hidden and indented, and ItemHotellingT2 is a hidden row without a command.
  f.clase = clase;
  // The row leaves by value, and Tag, Atajo, Pista and the flag setters are const and return
  // changed copies as well. Their order in a chain does not matter as they set different fields,
  // but the result must be used: calling .Oculto() on a stored row and dropping what it returns
  // changes nothing.
  return f;
}
// Starts a menu whose content is simply the run of deeper rows that follows; nothing marks its
// end. For example, ItemCDNA is a Menu at level 2 inside ItemMicromatrices. The five rows from
// ItemLeerArchivosMEV to ItemResumirReplicasTecnicas are at level 3 and belong to it, and
// ItemMicroImputarDatosFaltantes, back at level 2, is again an item of ItemMicromatrices. A level
// 2 row inserted between those five would cut the submenu short.
constexpr FilaDeComando Menu(int nivel, const char* nombre, IdTexto titulo) {
  return Fila(ClaseDeFila::Menu, nivel, nombre, titulo);
}
// A command row, at any depth: MenuDatos and MenuResultados are built with it at level 0, so they
// stand in the menu bar without rows of their own, despite their names. The class does not tell
// whether the command can be used yet. That depends on kPendientes, which is kept apart, so when a
// handler arrives the name leaves that list and the row here stays as it is.
constexpr FilaDeComando Item(int nivel, const char* nombre, IdTexto titulo) {
  return Fila(ClaseDeFila::Comando, nivel, nombre, titulo);
}
// A title sits at the same level as the items it introduces, so it groups them by position alone
// and opens no submenu. ItemHerramientas, for instance, is at level 2, as are ItemGenerarSeries
// and the rows after it, up to the next title. Items moved across a title change group without any
// change to their own rows. The three titles of the table are all in ItemSeriesDeTiempo and share
// one hint, Texto::PistaTituloDeSubmenu.
constexpr FilaDeComando Titulo(int nivel, const char* nombre, IdTexto titulo) {
  return Fila(ClaseDeFila::Titulo, nivel, nombre, titulo);
}
// An item without a command by its very class, which is not the same as a pending one: pending
// items are Comando rows named in kPendientes, while no row built here appears in that list. Some
// of these rows act as headings, such as ItemDiagramasDeControlParaAtributos above its indented
// charts. Others, such as ItemSimulacionMonteCarlo, stand among ordinary items. To give such a row
// a command, its builder has to change to Item, as the class is what marks it inert.
constexpr FilaDeComando SinComando(int nivel, const char* nombre, IdTexto titulo) {
  return Fila(ClaseDeFila::SinComando, nivel, nombre, titulo);
}
// Separators carry a name though they show no text, so that a single one can be found and can take
// flags like other rows. SeparadorCalidadCp and SeparadorCalidadMultivariado are hidden together
// with the rows they set apart; if one of those groups is ever shown, its separator needs its
// Oculto() removed too.
constexpr FilaDeComando Separador(int nivel, const char* nombre) {
  // Leaving out the fourth argument selects the empty title of Fila; this is the one builder that
  // relies on that default.
  return Fila(ClaseDeFila::Separador, nivel, nombre);
}

// The order of the rows is the order of the menus, so this array must not be sorted. std::to_array
// takes the size from the list, and a new row needs no count to be updated. Tags are not unique
// across the table: the control charts number themselves 1 to 13, and the ItemTamanio rows carry
// the number in their name, so tag 8 belongs to both ItemParaValoresIndividuales and ItemTamanio8.
// Read a tag only within its own group. Hidden charts keep their numbers, which is why the visible
// ones skip 5, 11 and 12.
const auto kFilas = std::to_array<FilaDeComando>({
    Menu(0, "MenuArchivo", Texto::MenuArchivo).Tag(-128),
    Item(1, "ItemNuevaTabla", Texto::ItemNuevaTabla).Tag(-128).Atajo("Ctrl+N"),
    Item(1, "ActionAbrir", Texto::ItemAbrir).Tag(-128).Atajo("Ctrl+O").Accion(),
    Item(1, "ItemGuardarTabla", Texto::ItemGuardarTabla).Tag(-128).Atajo("Ctrl+S"),
    Item(1, "ItemGuardarTablaComo", Texto::ItemGuardarTablaComo).Tag(-128),
    Item(1, "ItemCerrarTabla", Texto::ItemCerrarTabla).Tag(-128).Atajo("Ctrl+W"),
    Item(1, "ItemImprimir", Texto::ItemImprimir).Tag(-128),
    Item(1, "ItemAbrirDatosDePrueba", Texto::ItemAbrirDatosDePrueba).Tag(-128),
    Item(1, "ItemAbrirRDataSet", Texto::CmdDataSetR).Tag(-128),
    Item(1, "ItemSalir", Texto::ItemSalir).Tag(-128).Atajo("Ctrl+Q"),
    Menu(0, "MenuEdicion", Texto::MenuEdicion).Tag(-128),
    Item(1, "ItemCortar", Texto::ItemCortar).Tag(-128).Atajo("Ctrl+X"),
    Item(1, "ItemCopiar", Texto::ItemCopiar).Tag(-128).Atajo("Ctrl+C"),
    Item(1, "ItemPegar", Texto::ItemPegar).Tag(-128).Atajo("Ctrl+V"),
    Item(1, "ItemCopiarConNombres", Texto::ItemCopiarConNombres).Tag(-128).Atajo("Ctrl+Shift+C"),
    Item(1, "ItemPegarConNombres", Texto::ItemPegarConNombres).Tag(-128).Atajo("Ctrl+Shift+V"),
    Item(1, "ItemDeshacer", Texto::ItemDeshacer).Tag(-128).Atajo("Ctrl+Z"),
    Item(1, "ItemSeleccionarTodo", Texto::ItemSeleccionarTodo).Tag(-128).Atajo("Ctrl+A"),
    Item(0, "MenuDatos", Texto::MenuDatos).Tag(-128),
    Item(0, "MenuResultados", Texto::MenuResultados).Tag(-128),
    Menu(0, "MenuEstadisticas", Texto::CmdEstadisticas),
    Item(1, "ItemMedidasResumen", Texto::CmdMedidasResumen),
    Item(1, "ItemTablasDeFrecuencias", Texto::CmdTablasDeFrecuencias),
    Item(1, "ItemProbabilidadesYCuantiles", Texto::CmdProbabilidadesYCuantiles),
    Menu(1, "ItemEstimacionDeCaracteristicasPoblacionales",
         Texto::CmdEstimacionDeCaracteristicasPoblacionales),
    Item(2, "ItemMuestreoAleatorioSimple", Texto::CmdMuestreoAleatorioSimple),
    Item(2, "ItemMuestreoEstratificado", Texto::CmdMuestreoEstratificado),
    Item(2, "ItemMuestreoPorConglomerados", Texto::CmdMuestreoPorConglomerados),
    Menu(1, "ItemAnalisisDeLaVarianzaNoParametrica", Texto::CmdAnalisisDeLaVarianzaNoParametrica),
    Item(2, "ItemKruskalWallis", Texto::CmdKruskalWallis),
    Item(2, "ItemFriedman", Texto::CmdFriedman),
    Menu(1, "ItemCalculoDelTamanoMuestral", Texto::CmdCalculoDelTamanoMuestral),
    Item(2, "ItemTamanioMedia", Texto::CmdTamanioMedia),
    Item(2, "ItemTamanioDiferenciaDeMedias", Texto::CmdTamanioDiferenciaDeMedias),
    Item(2, "ItemTamanioProporcion", Texto::CmdTamanioProporcion),
    Item(2, "ItemTamanioDiferenciaDeProporciones", Texto::CmdTamanioDiferenciaDeProporciones),
    Menu(1, "ItemInferenciaBasadaEnUnaMuestra", Texto::CmdInferenciaBasadaEnUnaMuestra),
    Item(2, "ItemPruebaTParaUnaMedia", Texto::CmdPruebaTParaUnaMedia),
    Item(2, "ItemPruebaDeRachas", Texto::CmdPruebaDeRachas).Pista(Texto::PistaPruebaDeRachas),
    Item(2, "ItemIntervalosDeConfianza", Texto::CmdIntervalosDeConfianza),
    Item(2, "ItemPruebaDeNormalidadShapiroWilksModificado",
         Texto::CmdPruebaDeNormalidadShapiroWilksModificado),
    Item(2, "ItemPruebaDeBondadDeAjusteKolmogorov", Texto::CmdPruebaDeBondadDeAjusteKolmogorov),
    Item(2, "ItemPruebaDeBondadDeAjusteMultinomial", Texto::CmdPruebaDeBondadDeAjusteMultinomial),
    Menu(1, "ItemInferenciaBasadaEnDosMuestras", Texto::CmdInferenciaBasadaEnDosMuestras),
    Item(2, "ItemPruebaT", Texto::CmdPruebaT).Pista(Texto::PistaPruebaT),
    Item(2, "ItemWilcoxonMannWhitneyU", Texto::CmdWilcoxonMannWhitneyU),
    Item(2, "ItemWaldWolfowitz", Texto::CmdWaldWolfowitz),
    Item(2, "ItemVanDerWaerdenPuntuacionNormal", Texto::CmdVanDerWaerdenPuntuacionNormal)
        .Pista(Texto::PistaVanDerWaerdenPuntuacionNormal),
    Item(2, "ItemBellDoksumPuntuacionNormal", Texto::CmdBellDoksumPuntuacionNormal),
    Item(2, "ItemKolmogorovSmirnov", Texto::CmdKolmogorovSmirnov)
        .Pista(Texto::PistaKolmogorovSmirnov),
    Item(2, "ItemIrwinFisher", Texto::CmdIrwinFisher).Pista(Texto::PistaIrwinFisher),
    Item(2, "ItemPruebaDeLaMediana", Texto::CmdPruebaDeLaMediana)
        .Pista(Texto::PistaPruebaDeLaMediana),
    Item(2, "ItemDiferenciaDeProporciones", Texto::CmdDiferenciaDeProporciones),
    Item(2, "ItemPruebaTApareada", Texto::CmdPruebaTApareada),
    Item(2, "ItemWilcoxon", Texto::CmdWilcoxon),
    Item(2, "ItemPruebaDelSigno", Texto::CmdPruebaDelSigno).Pista(Texto::PistaPruebaDelSigno),
    Item(2, "ItemPruebaFParaIgualdadDeVarianzas", Texto::CmdPruebaFParaIgualdadDeVarianzas),
    Item(1, "ItemAnalisisDeLaVarianza", Texto::CmdAnalisisDeLaVarianza)
        .Pista(Texto::PistaAnalisisDeLaVarianza),
    Menu(1, "ItemModelosLinealesGeneralesYMixtos", Texto::CmdModelosLinealesGeneralesYMixtos),
    Item(2, "ItemMLMEstimacion", Texto::CmdMLMEstimacion),
    Item(2, "ItemMLMExploracion", Texto::CmdMLMExploracion).Accion(),
    Item(2, "ItemMLMTutorial", Texto::CmdMLMTutorial),
    Menu(1, "ItemModelosLinealesGeneralizadosMixtosMLGM",
         Texto::CmdModelosLinealesGeneralizadosMixtosMLGM),
    Item(2, "ItemMLGMEstimacion", Texto::CmdMLMEstimacion).Accion(),
    Item(2, "ItemMLGMExploracion", Texto::CmdMLMExploracion).Accion(),
    Item(2, "ItemMLGMTutorial", Texto::CmdMLMTutorial),
    Item(1, "ItemRegresionLineal", Texto::CmdRegresionLineal).Pista(Texto::PistaRegresionLineal),
    Item(1, "ItemRegresionNoLineal", Texto::CmdRegresionNoLineal),
    Menu(1, "ItemModelosNoLinealesMixtos", Texto::CmdModelosNoLinealesMixtos),
    Item(2, "ItemMNLMEstimacion", Texto::CmdMLMEstimacion),
    Item(2, "ItemMNLMExploracion", Texto::CmdMLMExploracion),
    Item(2, "ItemMNLMTutorial", Texto::CmdMLMTutorial),
    Item(1, "ItemRidgeRegression", Texto::CmdRidgeRegression),
    Menu(1, "ItemAnalisisDeCorrelacion", Texto::CmdAnalisisDeCorrelacion),
    Item(2, "ItemCoeficientesDeCorrelacion", Texto::CmdCoeficientesDeCorrelacion),
    Item(2, "ItemCorrelacionesParciales", Texto::CmdCorrelacionesParciales),
    Item(2, "ItemAnalisisDeSenderoPathAnalysis", Texto::CmdAnalisisDeSenderoPathAnalysis),
    Item(2, "ItemCorrelationEntreMatricesMantel", Texto::CmdCorrelationEntreMatricesMantel),
    Item(1, "ItemStructuralEquationsModels", Texto::CmdStructuralEquationsModels),
    Menu(1, "ItemDatosCategorizados", Texto::CmdDatosCategorizados),
    Item(2, "ItemTablasDeContingencia", Texto::CmdTablasDeContingencia),
    Item(2, "ItemRegresionLogistica", Texto::CmdRegresionLogistica),
    Item(2, "ItemRegresionProbit", Texto::CmdRegresionProbit),
    Item(2, "ItemRegresionPoisson", Texto::CmdRegresionPoisson),
    Item(2, "ItemSobrevidaDeKaplanMeier", Texto::CmdSobrevidaDeKaplanMeier),
    Item(2, "ItemCurvasDeSensibilidadEspecificidad", Texto::CmdCurvasDeSensibilidadEspecificidad),
    Menu(1, "ItemAnalisisMultivariado", Texto::CmdAnalisisMultivariado),
    Item(2, "ItemEstadisticaDescriptivaMultivariada", Texto::CmdEstadisticaDescriptivaMultivariada),
    Item(2, "ItemAnalisisDeConglomerados", Texto::CmdAnalisisDeConglomerados),
    Item(2, "ItemComponentesPrincipales", Texto::CmdComponentesPrincipales)
        .Pista(Texto::PistaComponentesPrincipales),
    Item(2, "ItemAnalisisDiscriminante", Texto::CmdAnalisisDiscriminante)
        .Pista(Texto::PistaAnalisisDiscriminante),
    Item(2, "ItemCorrelacionesCanonicas", Texto::CmdCorrelacionesCanonicas),
    Item(2, "ItemPLS", Texto::CmdPLS),
    Item(2, "ItemAnalisisDeLaVarianzaMultivariado", Texto::CmdAnalisisDeLaVarianzaMultivariado),
    Item(2, "ItemComparacionDeMediasMultivariadasGDGC",
         Texto::CmdComparacionDeMediasMultivariadasGDGC),
    Item(2, "ItemMatricesDeDistanciasYSimilaridades", Texto::CmdMatricesDeDistanciasYSimilaridades)
        .Pista(Texto::PistaMatricesDeDistanciasYSimilaridades),
    Item(2, "ItemAnalisisDeCorrespondencias", Texto::CmdAnalisisDeCorrespondencias),
    Item(2, "ItemAnalisisDeCoordenadasPrincipalesEMD",
         Texto::CmdAnalisisDeCoordenadasPrincipalesEMD),
    Item(2, "ItemProcrustesGeneralizado", Texto::CmdProcrustesGeneralizado),
    SinComando(2, "ItemEscalamientoMultidimensional", Texto::CmdEscalamientoMultidimensional)
        .Tag(-1),
    SinComando(2, "ItemAnalisisFactorial", Texto::CmdAnalisisFactorial).Tag(-1),
    Item(2, "ItemArbolesDeClasificacionRegresion", Texto::CmdArbolesDeClasificacionRegresion),
    Item(2, "ItemBiplotYARM", Texto::CmdBiplotYARM),
    Item(2, "ItemBiplotExterno", Texto::CmdBiplotExterno),
    Item(2, "ItemImputarDatosFaltantes", Texto::CmdImputarDatosFaltantes),
    Item(2, "ItemSVDMissingvalueImputation", Texto::CmdSVDMissingvalueImputation),
    Item(2, "ItemFiltrosSeleccionDeAtributos", Texto::CmdFiltrosSeleccionDeAtributos),
    Menu(1, "ItemSeriesDeTiempo", Texto::CmdSeriesDeTiempo),
    Titulo(2, "ItemHerramientas", Texto::CmdHerramientas).Pista(Texto::PistaTituloDeSubmenu),
    Item(2, "ItemGenerarSeries", Texto::CmdGenerarSeries),
    Item(2, "ItemTransformarSeries", Texto::CmdTransformarSeries),
    Item(2, "ItemGraficarSeries", Texto::CmdGraficarSeries),
    Item(2, "ItemPruebasDeRaizUnitaria", Texto::CmdPruebasDeRaizUnitaria),
    Item(2, "ItemCorrelacionesCruzadas", Texto::CmdCorrelacionesCruzadas),
    Item(2, "ItemEspectroDePotencia", Texto::CmdEspectroDePotencia),
    Titulo(2, "ItemMetodologiaARIMADeBoxYJenkins", Texto::CmdMetodologiaARIMADeBoxYJenkins)
        .Pista(Texto::PistaTituloDeSubmenu),
    Item(2, "ItemIdentificacionAutocorrelacionFacYFap",
         Texto::CmdIdentificacionAutocorrelacionFacYFap),
    Item(2, "ItemEstimacionValidacionYPronostico", Texto::CmdEstimacionValidacionYPronostico),
    Titulo(2, "ItemModelosDeterministicosExponenciales",
           Texto::CmdModelosDeterministicosExponenciales)
        .Pista(Texto::PistaTituloDeSubmenu),
    Item(2, "ItemSuavizado", Texto::CmdSuavizado),
    SinComando(2, "ItemPronosticos", Texto::CmdPronosticos),
    SinComando(2, "ItemModelosDeCointegracion", Texto::CmdModelosDeCointegracion),
    Item(1, "ItemSuavizadosYAjustes", Texto::CmdSuavizadosYAjustes),
    Menu(0, "MenuGraficos", Texto::MenuGraficos),
    Item(1, "ItemDiagramaDeDispersion", Texto::CmdDiagramaDeDispersion)
        .Pista(Texto::PistaDiagramaDeDispersion),
    Item(1, "ItemGraficoDePuntos", Texto::CmdGraficoDePuntos),
    Item(1, "ItemGraficoDeBarras", Texto::CmdGraficoDeBarras),
    Item(1, "ItemGraficoDeCajasBoxPlot", Texto::CmdGraficoDeCajasBoxPlot),
    Item(1, "ItemGraficoDeDensidadDePuntos", Texto::CmdGraficoDeDensidadDePuntos)
        .Pista(Texto::PistaGraficoDeDensidadDePuntos),
    Item(1, "ItemQQPlot", Texto::CmdQQPlot),
    Item(1, "ItemGraficoDeLaDistribucionEmpirica", Texto::CmdGraficoDeLaDistribucionEmpirica),
    Item(1, "ItemHistograma", Texto::CmdHistograma),
    Item(1, "ItemDiagramaDePerfilesMultivariados", Texto::CmdDiagramaDePerfilesMultivariados),
    Item(1, "ItemGraficoDeEstrellas", Texto::CmdGraficoDeEstrellas),
    Menu(1, "ItemGraficoDeTortas", Texto::CmdGraficoDeTortas),
    Item(2, "ItemCategoriasEnFilas", Texto::CmdCategoriasEnFilas),
    Item(2, "ItemCategoriasEnColumnas", Texto::CmdCategoriasEnColumnas),
    Item(1, "ItemGraficoDeBarrasApiladas", Texto::CmdGraficoDeBarrasApiladas),
    Item(1, "ItemMatrizDeDiagramasDeDispersionSPlotM",
         Texto::CmdMatrizDeDiagramasDeDispersionSPlotM),
    Item(1, "ItemArbolDeRecorridoMinimoMST", Texto::CmdArbolDeRecorridoMinimoMST),
    Item(1, "ItemGraficadorDeFormulas", Texto::CmdGraficadorDeFormulas).Atajo("Ctrl+G"),
    Item(1, "ItemSuperficiesYContornos", Texto::CmdSuperficiesYContornos),
    Item(1, "Item3DScatterPlot", Texto::Cmd3DScatterPlot),
    Item(1, "ItemGraficarUnBiPlotAPartirDeCPsDados", Texto::CmdGraficarUnBiPlotAPartirDeCPsDados),
    Item(1, "ItemGuardarGrafico", Texto::ItemGuardarGrafico).Atajo("F11"),
    Item(1, "ItemGuardarGraficoComo", Texto::ItemGuardarGraficoComo),
    Item(1, "ItemAbrirGrafico", Texto::ItemAbrirGrafico).Atajo("F12"),
    Menu(0, "MenuAplicaciones", Texto::MenuAplicaciones),
    Menu(1, "ItemControlDeCalidad", Texto::CmdControlDeCalidad),
    SinComando(2, "ItemDiagramasDeControlParaAtributos", Texto::CmdDiagramasDeControlParaAtributos),
    Item(2, "ItemProporcionDeDefectosP", Texto::CmdProporcionDeDefectosP).Tag(1).Sangrado(),
    Item(2, "ItemCantidadDeDefectosNp", Texto::CmdCantidadDeDefectosNp).Tag(2).Sangrado(),
    Item(2, "ItemNumeroDeCasosPorUnidadC", Texto::CmdNumeroDeCasosPorUnidadC).Tag(3).Sangrado(),
    Item(2, "ItemPromedioDeCasosPorUnidadU", Texto::CmdPromedioDeCasosPorUnidadU).Tag(4).Sangrado(),
    Item(2, "ItemSistemaDeDemerito", Texto::CmdSistemaDeDemerito).Tag(5).Oculto().Sangrado(),
    SinComando(2, "ItemDiagramasDeControlDeVariables", Texto::CmdDiagramasDeControlDeVariables),
    Item(2, "ItemParaLaMediaYRangoXBarraR", Texto::CmdParaLaMediaYRangoXBarraR).Tag(6).Sangrado(),
    Item(2, "ItemParaLaMediaYDesvioEstandarXBarraS", Texto::CmdParaLaMediaYDesvioEstandarXBarraS)
        .Tag(7)
        .Sangrado(),
    Item(2, "ItemParaValoresIndividuales", Texto::CmdParaValoresIndividuales).Tag(8).Sangrado(),
    SinComando(2, "ItemDiagramasDeControlModificados", Texto::CmdDiagramasDeControlModificados),
    Item(2, "ItemSumaAcumulativaCUSUM", Texto::CmdSumaAcumulativaCUSUM).Tag(9).Sangrado(),
    Item(2, "ItemSumaDeCorridas", Texto::CmdSumaDeCorridas).Tag(10).Sangrado(),
    Item(2, "ItemMediaMovil", Texto::CmdMediaMovil).Tag(11).Oculto().Sangrado(),
    Item(2, "ItemMediaMovilGeometrica", Texto::CmdMediaMovilGeometrica).Tag(12).Oculto().Sangrado(),
    Item(2, "ItemDiagramaDePareto", Texto::CmdDiagramaDePareto),
    Item(2, "ItemFuncionesCaracteristicasOperativas", Texto::CmdFuncionesCaracteristicasOperativas),
    Item(2, "ItemCapacidadDeProcesoCpYCpk", Texto::CmdCapacidadDeProcesoCpYCpk).Tag(13).Sangrado(),
    Separador(2, "SeparadorCalidadCp").Oculto(),
    SinComando(2, "ItemAnalisisDeCpPorExperimentoDisenado",
               Texto::CmdAnalisisDeCpPorExperimentoDisenado)
        .Oculto(),
    SinComando(2, "ItemDiagramaAntiCarta", Texto::CmdDiagramaAntiCarta).Oculto(),
    Separador(2, "SeparadorCalidadMultivariado").Oculto(),
    SinComando(2, "ItemCalidadAnalisisMultivariado", Texto::CmdCalidadAnalisisMultivariado)
        .Oculto(),
    SinComando(2, "ItemHotellingT2", Texto::CmdHotellingT2).Oculto(),
    Item(2, "ItemAnalsisDeComponentesPrincipales", Texto::CmdAnalsisDeComponentesPrincipales)
        .Oculto(),
    Menu(1, "ItemDidacticas", Texto::CmdDidacticas),
    Item(2, "ItemGraficosDeFuncionesDeDensidadContinuas",
         Texto::CmdGraficosDeFuncionesDeDensidadContinuas),
    Item(2, "ItemDidacticasIntervalosDeConfianza", Texto::CmdIntervalosDeConfianza),
    Item(2, "ItemTodasLasMuestrasPosibles", Texto::CmdTodasLasMuestrasPosibles),
    Item(2, "ItemMuestreoDesdeLaDistribucionEmpirica",
         Texto::CmdMuestreoDesdeLaDistribucionEmpirica),
    Item(2, "ItemRemuestreo", Texto::CmdRemuestreo),
    SinComando(2, "ItemSimulacionMonteCarlo", Texto::CmdSimulacionMonteCarlo),
    Menu(1, "ItemIndices", Texto::CmdIndices),
    Item(2, "ItemIndicesDeDiversidadBiologica", Texto::CmdIndicesDeDiversidadBiologica),
    Item(2, "ItemCurvasDeAcumulacionDeEspecies", Texto::CmdCurvasDeAcumulacionDeEspecies),
    Item(2, "ItemIndicesDeEficienciaDePesticidas", Texto::CmdIndicesDeEficienciaDePesticidas),
    Item(1, "ItemInteraccionGenotipoAmbiente", Texto::CmdInteraccionGenotipoAmbiente),
    Menu(1, "ItemMicromatrices", Texto::ItemMicromatrices),
    Item(2, "ItemProcesarArchivosAffymetrixCEL", Texto::CmdProcesarArchivosAffymetrixCEL),
    Item(2, "ItemAgilentUnCanal", Texto::CmdAgilentUnCanal),
    Item(2, "ItemAgilentDosCanales", Texto::CmdAgilentDosCanales),
    Item(2, "ItemAsignarEstructuraMicromatrices", Texto::CmdAsignarEstructuraMicromatrices)
        .Accion(),
    Menu(2, "ItemCDNA", Texto::ItemCDNA),
    Item(3, "ItemLeerArchivosMEV", Texto::ItemLeerArchivosMEV),
    Item(3, "ItemLeerArchivosGAL", Texto::ItemLeerArchivosGAL),
    Item(3, "ItemCorrectionPorIntensidadMA", Texto::CmdCorrectionPorIntensidadMA),
    Item(3, "ItemNormalizacionDeUnaMatrizDeExpresionGenica",
         Texto::CmdNormalizacionDeUnaMatrizDeExpresionGenica),
    Item(3, "ItemResumirReplicasTecnicas", Texto::CmdResumirReplicasTecnicas),
    Item(2, "ItemMicroImputarDatosFaltantes", Texto::CmdImputarDatosFaltantes),
    Item(2, "ItemCalcularFTest", Texto::CmdCalcularFTest),
    Item(2, "ItemMicroModelosLinealesMixtos", Texto::CmdMicroModelosLinealesMixtos),
    Item(2, "ItemAdjustarPValoresFDR", Texto::CmdAdjustarPValoresFDR),
    Item(2, "ItemFiltrarGrenes", Texto::CmdFiltrarGrenes),
    Item(2, "ItemAgruparGenesClusterAnalysis", Texto::CmdAgruparGenesClusterAnalysis),
    Item(2, "ItemEncontrarNumeroDeConglomeradosGDGC", Texto::CmdEncontrarNumeroDeConglomeradosGDGC),
    Item(2, "ItemVisualizarExpresionGenicaHeatmap", Texto::CmdVisualizarExpresionGenicaHeatmap),
    Item(2, "ItemOrdenarGenesEnUnEspacioReducidoPCA", Texto::CmdOrdenarGenesEnUnEspacioReducidoPCA),
    Item(2, "ItemOrdenarMicromatricesEnUnEspacioReducidoPCA",
         Texto::CmdOrdenarMicromatricesEnUnEspacioReducidoPCA),
    SinComando(2, "ItemAnova", Texto::CmdAnova),
    Item(2, "ItemComparandoExpresionRelativaDeGenesRTPCR",
         Texto::CmdComparandoExpresionRelativaDeGenesRTPCR),
    Item(2, "ItemCorrelacionesEntreDosGruposDeFilas", Texto::CmdCorrelacionesEntreDosGruposDeFilas),
    Item(2, "ItemSunflowerGeneSetEnrichmentAnalysis", Texto::CmdSunflowerGeneSetEnrichmentAnalysis),
    Menu(1, "ItemEcofisiologia", Texto::CmdEcofisiologia),
    Item(2, "ItemCurvaDeSaturacionDeLuz", Texto::CmdCurvaDeSaturacionDeLuz),
    Item(1, "ItemCurvasDeEnfermedad", Texto::CmdCurvasDeEnfermedad),
    Menu(1, "ItemPrediccionGenomica", Texto::CmdPrediccionGenomica),
    Item(2, "ItemLeerSNPsVcf", Texto::CmdLeerSNPsVcf),
    Item(2, "ItemPredecir", Texto::CmdPredecir),
    Item(1, "ItemConvertirTablas", Texto::ItemConvertirTablas),
    Menu(0, "MenuVentanas", Texto::MenuVentanas).Tag(-128),
    Item(1, "ItemCascada", Texto::ItemCascada).Tag(-128),
    Item(1, "ItemOrdenarVertical", Texto::ItemOrdenarVertical).Tag(-128),
    Item(1, "ItemOrdenarHorizontal", Texto::ItemOrdenarHorizontal).Tag(-128),
    Separador(1, "SeparadorVentanas").Tag(-128),
    Menu(0, "MenuOpciones", Texto::MenuOpciones).Tag(-128),
    Item(1, "ItemMostrarDialogoErrores", Texto::ItemMostrarDialogoErrores).Tag(-128),
    Menu(0, "MenuAyuda", Texto::MenuAyuda).Tag(-128),
    Item(1, "ItemAyudaTecnica", Texto::CmdAyudaTecnica).Tag(-128),
    Item(1, "ItemManual", Texto::CmdManual).Tag(-128),
    Item(1, "ItemNovedades", Texto::CmdNovedades).Tag(-128),
    Item(1, "ItemVerificarSiHayUnaNuevaVersionDisponible",
         Texto::CmdVerificarSiHayUnaNuevaVersionDisponible)
        .Tag(-128),
    Item(1, "ItemComoActualizar", Texto::CmdComoActualizar).Tag(-128),
    Item(1, "ItemAcercaDeCorvana", Texto::CmdAcercaDeCorvana).Tag(-128),
    Menu(1, "ItemComoCitarCorvana", Texto::CmdComoCitarCorvana).Tag(-128),
    Item(2, "ItemCopiarAlPortapapeles", Texto::CmdCopiarAlPortapapeles).Tag(-128),
    Item(2, "ItemExportarCitaEnFormatoBibText", Texto::CmdExportarCitaEnFormatoBibText).Tag(-128),
    Item(2, "ItemExportarCitaEnFormatoRISEndNotes", Texto::CmdExportarCitaEnFormatoRISEndNotes)
        .Tag(-128),
    Item(1, "ItemComoCitarElManualDelUsuario", Texto::CmdComoCitarElManualDelUsuario).Tag(-128),
    Item(1, "ItemComoInstalarR", Texto::CmdComoInstalarR).Tag(-128),
    Item(1, "ItemHabilitarPuertoR", Texto::CmdHabilitarPuertoR).Tag(-128),
    Item(1, "ItemInstalarLibreriasREspecializadas", Texto::CmdInstalarLibreriasREspecializadas)
        .Tag(-128),
    Item(1, "ItemCambiarApariencia", Texto::CmdCambiarApariencia).Tag(-128).Atajo("Ctrl+Alt+S"),
    Menu(1, "ItemTamanioTipografiaMenu", Texto::CmdTamanioTipografiaMenu).Tag(-128),
    Item(2, "ItemTamanio8", Texto::CmdTamanio8).Tag(8),
    Item(2, "ItemTamanio9", Texto::CmdTamanio9).Tag(9),
    Item(2, "ItemTamanio10", Texto::CmdTamanio10).Tag(10),
    Item(2, "ItemTamanio11", Texto::CmdTamanio11).Tag(11),
    Item(2, "ItemTamanio12", Texto::CmdTamanio12).Tag(12),
    Item(2, "ItemTamanio13", Texto::CmdTamanio13).Tag(13),
    Item(2, "ItemTamanio14", Texto::CmdTamanio14).Tag(14),
    Item(2, "ItemTamanio16", Texto::CmdTamanio16).Tag(16),
    Item(2, "ItemTamanio18", Texto::CmdTamanio18).Tag(18),
    Item(1, "ItemTempDir", Texto::ItemTempDir).Tag(-128),
});

// Each subsystem that brings its dialogs removes its items from here and registers their
// handlers (shell/analysis_commands.cpp); a test checks that no item is in both places.
constexpr auto kPendientes = std::to_array<std::string_view>({
    // Estadisticas
    "ItemMLMEstimacion",
    "ItemMLMExploracion",
    "ItemMLGMEstimacion",
    "ItemMLGMExploracion",
    "ItemMNLMEstimacion",
    "ItemMNLMExploracion",
    "ItemStructuralEquationsModels",
    "ItemComparacionDeMediasMultivariadasGDGC",
    "ItemProcrustesGeneralizado",
    "ItemBiplotExterno",
    "ItemImputarDatosFaltantes",
    "ItemSVDMissingvalueImputation",
    "ItemGenerarSeries",
    "ItemTransformarSeries",
    // Graficos
    "ItemSuperficiesYContornos",
    "Item3DScatterPlot",
    "ItemGraficarUnBiPlotAPartirDeCPsDados",
    // Aplicaciones
    "ItemInteraccionGenotipoAmbiente",
    "ItemAsignarEstructuraMicromatrices",
    "ItemMicroImputarDatosFaltantes",
    "ItemCalcularFTest",
    "ItemMicroModelosLinealesMixtos",
    "ItemAdjustarPValoresFDR",
    "ItemEncontrarNumeroDeConglomeradosGDGC",
    "ItemVisualizarExpresionGenicaHeatmap",
    "ItemOrdenarGenesEnUnEspacioReducidoPCA",
    "ItemOrdenarMicromatricesEnUnEspacioReducidoPCA",
    "ItemCurvaDeSaturacionDeLuz",
    "ItemCurvasDeEnfermedad",
    "ItemLeerSNPsVcf",
    "ItemPredecir",
});

}  // namespace

// Hands out a view of the static array, without copying, so the span and references to its rows
// stay valid for the rest of the run and callers own nothing. The rows are const: a state that
// changes while the program runs, such as a shown or enabled item, has to be kept by the caller.
// The array is const and not constexpr, so its declaration does not demand compile-time
// initialization; avoid reading it from the static initializers of other source files.
std::span<const FilaDeComando> TablaDeComandos() { return kFilas; }

// A view of the pending names, with the same lifetime as the table. The names are grouped by menu
// for the reader only; the lookup does not depend on their order. Nothing ties an entry to its row
// at compile time, so renaming an item in kFilas means renaming it here as well, or the item
// silently stops counting as pending.
std::span<const std::string_view> ComandosPendientes() { return kPendientes; }

// Compares the whole name, letter case included: "ItemPredecir" is pending, "itempredecir" and
// "Predecir" are not. False only means that the name is not in the list. It is also the answer for
// menus, titles, separators, an empty name and names that no row has, so it does not prove that a
// handler exists.
bool EsComandoPendiente(std::string_view nombre) {
  // A linear scan is enough for some thirty names. A string_view compares by content and not by
  // address, so a name read from a row or built at run time matches equally well.
  return std::find(kPendientes.begin(), kPendientes.end(), nombre) != kPendientes.end();
}

}  // namespace corvana
