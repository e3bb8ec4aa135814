// One line per analysis command: the item's name, the dialog class and how it runs. A
// subsystem that adds its lines here removes the same items from the list of pending
// commands (shell/command_table.cpp).
#include "shell/analysis_commands.h"

#include <QtWidgets/QCheckBox>
#include <tuple>
#include <utility>

#include "charts/graph_window_link.h"
#include "charts/ui/bar_chart_dialog.h"
#include "charts/ui/confidence_interval_dialog.h"
#include "charts/ui/histogram_dialog.h"
#include "data/table/grilla.h"
#include "data/window/data_tool_launchers.h"
#include "shell/ui/analysis_launch.h"
#include "shell/ui/main_window.h"
#include "stats/descriptive/ui/density_plotter_dialog.h"
#include "stats/descriptive/ui/empirical_distribution_dialog.h"
#include "stats/descriptive/ui/formula_plotter_dialog.h"
#include "stats/descriptive/ui/frequency_dialog.h"
#include "stats/descriptive/ui/pie_chart_dialog.h"
#include "stats/descriptive/ui/profile_plot_dialog.h"
#include "stats/descriptive/ui/qq_plot_dialog.h"
#include "stats/descriptive/ui/scatter_diagram_dialog.h"
#include "stats/descriptive/ui/scatter_plot_matrix_dialog.h"
#include "stats/descriptive/ui/stacked_bar_dialog.h"
#include "stats/descriptive/ui/star_plot_dialog.h"
#include "stats/descriptive/ui/summary_measures_dialog.h"
#include "stats/ecology/ui/diversity_measures_dialog.h"
#include "stats/ecology/ui/partial_least_squares_dialog.h"
#include "stats/ecology/ui/pesticide_efficiency_dialog.h"
#include "stats/ecology/ui/ridge_regression_dialog.h"
#include "stats/ecology/ui/species_accumulation_dialog.h"
#include "stats/genomics/ui/affy_files_dialog.h"
#include "stats/genomics/ui/agilent_files_dialog.h"
#include "stats/genomics/ui/array_normalisation_dialog.h"
#include "stats/genomics/ui/feature_filter_dialog.h"
#include "stats/genomics/ui/gene_filter_dialog.h"
#include "stats/genomics/ui/gene_set_enrichment_dialog.h"
#include "stats/genomics/ui/intensity_correction_dialog.h"
#include "stats/genomics/ui/replicate_averaging_dialog.h"
#include "stats/genomics/ui/row_group_correlations_dialog.h"
#include "stats/genomics/ui/rt_pcr_dialog.h"
#include "stats/inference/ui/bell_doksum_dialog.h"
#include "stats/inference/ui/confidence_intervals_dialog.h"
#include "stats/inference/ui/contingency_tables_dialog.h"
#include "stats/inference/ui/correlation_dialog.h"
#include "stats/inference/ui/correlation_forms.h"
#include "stats/inference/ui/friedman_dialog.h"
#include "stats/inference/ui/independent_t_test_dialog.h"
#include "stats/inference/ui/irwin_fisher_dialog.h"
#include "stats/inference/ui/kaplan_meier_dialog.h"
#include "stats/inference/ui/kolmogorov_goodness_of_fit_dialog.h"
#include "stats/inference/ui/kolmogorov_smirnov_dialog.h"
#include "stats/inference/ui/kruskal_wallis_dialog.h"
#include "stats/inference/ui/mann_whitney_dialog.h"
#include "stats/inference/ui/median_test_dialog.h"
#include "stats/inference/ui/modified_shapiro_wilk_dialog.h"
#include "stats/inference/ui/one_sample_t_test_dialog.h"
#include "stats/inference/ui/paired_t_test_dialog.h"
#include "stats/inference/ui/probability_dialog.h"
#include "stats/inference/ui/proportions_calculator_dialog.h"
#include "stats/inference/ui/roc_curves_dialog.h"
#include "stats/inference/ui/runs_test_dialog.h"
#include "stats/inference/ui/sample_size_dialog.h"
#include "stats/inference/ui/sign_test_dialog.h"
#include "stats/inference/ui/van_der_waerden_dialog.h"
#include "stats/inference/ui/variance_f_test_dialog.h"
#include "stats/inference/ui/wald_wolfowitz_dialog.h"
#include "stats/inference/ui/wilcoxon_signed_rank_dialog.h"
#include "stats/models/ui/anova_dialog.h"
#include "stats/models/ui/generalized_linear_model_dialog.h"
#include "stats/models/ui/linear_regression_dialog.h"
#include "stats/models/ui/multinomial_goodness_of_fit_dialog.h"
#include "stats/models/ui/nonlinear_regression_dialog.h"
#include "stats/models/ui/smoothing_dialog.h"
#include "stats/multivariate/ui/canonical_correlation_dialog.h"
#include "stats/multivariate/ui/cluster_dialog.h"
#include "stats/multivariate/ui/correspondence_dialog.h"
#include "stats/multivariate/ui/discriminant_dialog.h"
#include "stats/multivariate/ui/distance_matrices_dialog.h"
#include "stats/multivariate/ui/generic_biplot_dialog.h"
#include "stats/multivariate/ui/manova_dialog.h"
#include "stats/multivariate/ui/mantel_dialog.h"
#include "stats/multivariate/ui/multivariate_descriptives_dialog.h"
#include "stats/multivariate/ui/pca_dialog.h"
#include "stats/multivariate/ui/principal_coordinates_dialog.h"
#include "stats/multivariate/ui/regression_tree_dialog.h"
#include "stats/multivariate/ui/spanning_tree_dialog.h"
#include "stats/sampling/ui/all_possible_samples_dialog.h"
#include "stats/sampling/ui/cluster_sampling_dialog.h"
#include "stats/sampling/ui/empirical_sampling_dialog.h"
#include "stats/sampling/ui/simple_random_sampling_dialog.h"
#include "stats/sampling/ui/stratified_sampling_dialog.h"
#include "stats/timeseries/ui/arima_estimation_dialog.h"
#include "stats/timeseries/ui/control_chart_dialog.h"
#include "stats/timeseries/ui/cross_correlation_dialog.h"
#include "stats/timeseries/ui/identification_dialog.h"
#include "stats/timeseries/ui/operating_characteristic_dialog.h"
#include "stats/timeseries/ui/pareto_dialog.h"
#include "stats/timeseries/ui/power_spectrum_dialog.h"
#include "stats/timeseries/ui/series_plot_dialog.h"
#include "stats/timeseries/ui/unit_root_dialog.h"

namespace corvana {

void RegistrarComandosDeAnalisis() {
  RegistrarAnalisis<TDescEstatDialog>(
      "ItemMedidasResumen",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TFMedidasDeDiversidad>(
      "ItemIndicesDeDiversidadBiologica",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TFCurvasDeAcumulacionDeEspeciesDialog>(
      "ItemCurvasDeAcumulacionDeEspecies",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true,
       .graficos = MostrarGraficos::SiSeHicieron, .fin = Fin::Liberar});
  RegistrarAnalisis<TFEnsayosdepesticidasdialog>(
      "ItemIndicesDeEficienciaDePesticidas",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TFrequencyDialog>(
      "ItemTablasDeFrecuencias",
      {.uso = Uso::Nuevo,
       .selector = 1,
       .resultados = true,
       .fin = Fin::Liberar,
       .preajustes = [](TFrequencyDialog& d, int) { FrequencyDialog = &d; }});
  RegistrarAnalisis<TFScatterGramDialog>(
      "ItemDiagramaDeDispersion", {.uso = Uso::Nuevo, .selector = 2,
                                   .graficos = MostrarGraficos::SiSeHicieron, .fin = Fin::Liberar});
  RegistrarAnalisis<TQQplotDialog>(
      "ItemQQPlot",
      {.uso = Uso::Nuevo, .selector = 2, .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar});
  RegistrarAnalisis<TDistribucionEmpiricaDialog>(
      "ItemGraficoDeLaDistribucionEmpirica",
      {.uso = Uso::Nuevo, .selector = 2, .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar});
  // Superimposed curves bring the graph window forward on the graph they went over.
  RegistrarAnalisis<TGraficadorDeFormulasDialog>(
      "ItemGraficadorDeFormulas",
      {.uso = Uso::Conservado,
       .selector = 0,
       .graficos = MostrarGraficos::Siempre,
       .fin = Fin::Cerrar,
       .conGraficos = [](TGraficadorDeFormulasDialog& d) { return !d.Superpuesto(); },
       .alTerminar =
           [](TGraficadorDeFormulasDialog& d) {
             if (d.Superpuesto()) VentanaDeGraficosEnlazada().TraerAlFrenteEnSuPestana();
           },
       .repetible = false,
       .escribirCopiaPendiente = true});
  RegistrarAnalisis<TFDensidades>(
      "ItemGraficosDeFuncionesDeDensidadContinuas",
      {.uso = Uso::Nuevo, .selector = 0, .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar,
       .preajustes = [](TFDensidades& d, int) { FDensidades = &d; }});
  RegistrarAnalisis<TMASdialog>(
      "ItemMuestreoAleatorioSimple",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TMEstratificadoDialog>(
      "ItemMuestreoEstratificado",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TMConglomeradosDialog>(
      "ItemMuestreoPorConglomerados",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TProbabilidadesDialog>(
      "ItemProbabilidadesYCuantiles",
      {.uso = Uso::Conservado,
       .selector = 0,
       .fin = Fin::Ninguno,
       .preajustes = [](TProbabilidadesDialog& d, int) {
         auto* ventana = dynamic_cast<TCorvaMainForm*>(AnfitrionDeLanzamientos());
         d.Evaluadordeformulas = ventana ? ventana->Evaluadordeformulas.get() : nullptr;
       }});
  // One kept dialog for the four sample-size items, each on its page; the proportion pages
  // show their result computed.
  using Tamanio = TFTamanioMuestralDMSDialog;
  for (auto [item, pagina, calcular] :
       {std::tuple{"ItemTamanioMedia", Tamanio::PaginaMedia, false},
        std::tuple{"ItemTamanioDiferenciaDeMedias", Tamanio::PaginaDMS, false},
        std::tuple{"ItemTamanioProporcion", Tamanio::PaginaProporcion, true},
        std::tuple{"ItemTamanioDiferenciaDeProporciones", Tamanio::PaginaDifProp, true}})
    RegistrarAnalisis<Tamanio>(
        item, {.uso = Uso::Conservado,
               .selector = 0,
               .fin = Fin::Cerrar,
               .preajustes = [pagina, calcular](Tamanio& d, int) { d.MostrarPagina(pagina, calcular); }});
  RegistrarAnalisis<TTestTMuestrasIndependientesDialog>(
      "ItemPruebaT",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Ninguno});
  RegistrarAnalisis<TFComparacionDosVarianzasDialog>(
      "ItemPruebaFParaIgualdadDeVarianzas",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TTestRachasDialog>(
      "ItemPruebaDeRachas",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TMannWitneyDialog>(
      "ItemWilcoxonMannWhitneyU",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TWaldWolfowitzDialog>(
      "ItemWaldWolfowitz",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TIrwinFisherDialog>(
      "ItemIrwinFisher",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TKomogorovSmirnovDialog>(
      "ItemKolmogorovSmirnov",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TVanDerWaerdenDialog>(
      "ItemVanDerWaerdenPuntuacionNormal",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TBellDoksumDialog>(
      "ItemBellDoksumPuntuacionNormal",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TTestDeLaMedianaDialog>(
      "ItemPruebaDeLaMediana",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  // One kept form for the three generalized models, preset for each command's model.
  for (auto [item, modelo] : {std::pair{"ItemRegresionLogistica", TModeloMLG::Logistico},
                              std::pair{"ItemRegresionProbit", TModeloMLG::Probit},
                              std::pair{"ItemRegresionPoisson", TModeloMLG::Poisson}})
    RegistrarAnalisis<TMLGeneralizadoDialog>(
        item,
        {.uso = Uso::Conservado,
         .selector = 1,
         .resultados = true,
         .fin = Fin::Cerrar,
         .preajustes = [modelo](TMLGeneralizadoDialog& d, int) { d.PrepararComando(modelo); }});
  RegistrarAnalisis<TFDiferenciaDeProporciones>(
      "ItemDiferenciaDeProporciones", {.uso = Uso::Conservado, .selector = 0, .fin = Fin::Ninguno});
  RegistrarAnalisis<TTestUnParametroDialog>(
      "ItemPruebaTParaUnaMedia",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TTestTApareadoDialog>(
      "ItemPruebaTApareada",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Ninguno});
  RegistrarAnalisis<TFKolmogorovBondadDeAjuste>(
      "ItemPruebaDeBondadDeAjusteKolmogorov",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TFShapiroWilksModificado>(
      "ItemPruebaDeNormalidadShapiroWilksModificado",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TIntervalosDialog>(
      "ItemIntervalosDeConfianza",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TWilcoxonDialog>(
      "ItemWilcoxon", {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TTestSignoDialog>(
      "ItemPruebaDelSigno",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TKruskalWallisDialog>(
      "ItemKruskalWallis",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TFFriedmandialog>(
      "ItemFriedman", {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TFcorrelacionDialog>(
      "ItemCoeficientesDeCorrelacion",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar,
       .conResultados = [](TFcorrelacionDialog& d) { return !d.GuardaComoTabla(); }});
  RegistrarAnalisis<TCorrelacionParcialDialog>(
      "ItemCorrelacionesParciales",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TPathAnalysisDialog>(
      "ItemAnalisisDeSenderoPathAnalysis",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TKaplanMeierDialog>(
      "ItemSobrevidaDeKaplanMeier", {.uso = Uso::Nuevo, .selector = 1, .resultados = true,
                                     .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar});
  RegistrarAnalisis<TFSens_Esp_VPred>(
      "ItemCurvasDeSensibilidadEspecificidad",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true,
       .graficos = MostrarGraficos::SiSeHicieron, .fin = Fin::Liberar});
  RegistrarAnalisis<THistogramaDialog>(
      "ItemHistograma", {.uso = Uso::Nuevo, .selector = 2, .graficos = MostrarGraficos::Siempre,
                         .fin = Fin::Liberar});
  // Shown modally; OK builds the graph, which the graph window then shows.
  RegistrarAnalisis<TFIntervalosDeConfianzaDidacticosDialog>(
      "ItemDidacticasIntervalosDeConfianza",
      {.uso = Uso::Nuevo, .selector = 0, .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar});
  RegistrarAnalisis<TRegresionDialog>(
      "ItemRegresionLineal", {.uso = Uso::Nuevo, .selector = 1, .resultados = true,
                              .graficos = MostrarGraficos::SiSeHicieron, .fin = Fin::Liberar});
  // Kept for the whole run; with "Sólo generar tabla resumen con p-valores" the p-value table
  // takes the place of the result document.
  RegistrarAnalisis<TAnavaDialog>(
      "ItemAnalisisDeLaVarianza",
      {.uso = Uso::Conservado,
       .selector = 1,
       .resultados = true,
       .graficos = MostrarGraficos::Siempre,
       .fin = Fin::Cerrar,
       .conResultados = [](TAnavaDialog& d) { return !d.SoloTablaDePvalores(); },
       .conGraficos = [](TAnavaDialog& d) { return d.ConGraficoDeBarras(); },
       .alTerminar =
           [](TAnavaDialog& d) {
             if (d.SoloTablaDePvalores()) d.GenerarTabladePvalores();
           }});
  // Kept for the whole run; "Reiniciar módulo" (Tag -100) makes the command start again
  // with a new dialog. The graph window comes forward when graphs were made.
  RegistrarAnalisis<TFNonLinearRegressionDialog>(
      "ItemRegresionNoLineal",
      {.uso = Uso::Conservado,
       .selector = 1,
       .resultados = true,
       .graficos = MostrarGraficos::SiSeHicieron,
       .fin = Fin::Cerrar,
       .reiniciar = [](TFNonLinearRegressionDialog& d) {
         const bool reiniciar = d.Tag == -100;
         d.Tag = 0;
         return reiniciar;
       }});
  RegistrarAnalisis<TFTablasDialog>(
      "ItemTablasDeContingencia",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TMuestrasPosiblesDialog>(
      "ItemTodasLasMuestrasPosibles", {.uso = Uso::Nuevo, .selector = 1, .fin = Fin::Liberar});
  RegistrarAnalisis<TMuestrearDesdeDistribribucionEmpiricaDialog>(
      "ItemMuestreoDesdeLaDistribucionEmpirica",
      {.uso = Uso::Conservado, .selector = 1, .fin = Fin::Cerrar});
  // The time-series menu's "Suavizado" runs this command too.
  RegistrarAnalisis<TFRegresionNoParametrica>(
      "ItemSuavizadosYAjustes",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .graficos = MostrarGraficos::Siempre,
       .fin = Fin::Liberar,
       .preajustes = [](TFRegresionNoParametrica& d, int) { FRegresionNoParametrica = &d; },
       .conGraficos = [](TFRegresionNoParametrica& d) { return d.GenerarGrafico(); }});
  // One new dialog per chart command, preset for its kind.
  for (auto [item, tipo] :
       {std::pair{"ItemGraficoDeBarras", 0}, std::pair{"ItemGraficoDeCajasBoxPlot", 1},
        std::pair{"ItemGraficoDePuntos", 2}, std::pair{"ItemGraficoDeDensidadDePuntos", 3}})
    RegistrarAnalisis<TFBarChartDialogForm>(
        item, {.uso = Uso::Nuevo,
               .selector = 2,
               .graficos = MostrarGraficos::Siempre,
               .fin = Fin::Liberar,
               .preajustes = [tipo](TFBarChartDialogForm& d, int) { d.PrepararComando(tipo); }});
  // The pie charts by rows and by columns share a form, preset for each command.
  for (auto [item, categorias] :
       {std::pair{"ItemCategoriasEnFilas", 0}, std::pair{"ItemCategoriasEnColumnas", 1}})
    RegistrarAnalisis<TFPiePlot>(
        item, {.uso = Uso::Nuevo,
               .selector = 1,
               .graficos = MostrarGraficos::Siempre,
               .fin = Fin::Liberar,
               .preajustes = [categorias](TFPiePlot& d, int) { d.PrepararComando(categorias); }});
  RegistrarAnalisis<TStarPlotForm>(
      "ItemGraficoDeEstrellas", {.uso = Uso::Nuevo, .selector = 2,
                                 .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar});
  RegistrarAnalisis<TSPLOTMDialog>(
      "ItemMatrizDeDiagramasDeDispersionSPlotM",
      {.uso = Uso::Nuevo, .selector = 2, .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar});
  RegistrarAnalisis<TFprofileDialog>(
      "ItemDiagramaDePerfilesMultivariados",
      {.uso = Uso::Nuevo, .selector = 2, .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar});
  RegistrarAnalisis<TStackBarPlotForm>(
      "ItemGraficoDeBarrasApiladas",
      {.uso = Uso::Nuevo, .selector = 2, .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar});
  RegistrarAnalisis<TFMST>(
      "ItemArbolDeRecorridoMinimoMST",
      {.uso = Uso::Nuevo, .selector = 2, .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar});
  // Cluster analysis and gene grouping share one kept dialog; gene grouping presets it for
  // k-means.
  for (auto [item, genes] : {std::pair{"ItemAnalisisDeConglomerados", false},
                             std::pair{"ItemAgruparGenesClusterAnalysis", true}})
    RegistrarAnalisis<TFHClusterDialog>(
        item, {.uso = Uso::Conservado,
               .selector = 1,
               .resultados = true,
               .graficos = MostrarGraficos::SiSeHicieron,
               .fin = Fin::Cerrar,
               .preajustes = [genes](TFHClusterDialog& d, int) {
                 if (genes) d.PrepararAgrupacionDeGenes();
               }});

  // The graph window comes forward when the biplots were asked for.
  for (const char* item : {"ItemComponentesPrincipales", "ItemAnalsisDeComponentesPrincipales"})
    RegistrarAnalisis<TPCADialog>(
        item, {.uso = Uso::Nuevo,
               .selector = 1,
               .resultados = true,
               .graficos = MostrarGraficos::Siempre,
               .fin = Fin::Liberar,
               .conGraficos = [](TPCADialog& d) { return d.cbBiPlot->isChecked(); }});
  // Kept for the whole program, so its boxes keep their last state; the graph window comes
  // forward after every run.
  RegistrarAnalisis<TFACorrespondenciaDialog>(
      "ItemAnalisisDeCorrespondencias",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true,
       .graficos = MostrarGraficos::Siempre, .fin = Fin::Cerrar});
  // Kept for the whole run: the model, contrasts and combinations survive until the variable
  // selection changes.
  RegistrarAnalisis<TFMAnavaDialog>(
      "ItemAnalisisDeLaVarianzaMultivariado",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TFRegressionTreeDialog>(
      "ItemArbolesDeClasificacionRegresion",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true,
       .graficos = MostrarGraficos::SiSeHicieron, .fin = Fin::Liberar});
  RegistrarAnalisis<TDiscriminantDialog>(
      "ItemAnalisisDiscriminante", {.uso = Uso::Nuevo,
                                    .selector = 1,
                                    .resultados = true,
                                    .graficos = MostrarGraficos::SiSeHicieron,
                                    .fin = Fin::Liberar});
  RegistrarAnalisis<TFCorrelacionCanonicaDialog>(
      "ItemCorrelacionesCanonicas",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  RegistrarAnalisis<TDescriptivaMultivariadaDialog>(
      "ItemEstadisticaDescriptivaMultivariada",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  // Principal coordinates bring the graph window forward when graphs were asked for and made;
  // the generic biplot writes nothing to the output window.
  RegistrarAnalisis<TFAnalisisCoordenadasPrincipales>(
      "ItemAnalisisDeCoordenadasPrincipalesEMD",
      {.uso = Uso::Conservado,
       .selector = 1,
       .resultados = true,
       .graficos = MostrarGraficos::SiSeHicieron,
       .fin = Fin::Cerrar,
       .conGraficos = [](TFAnalisisCoordenadasPrincipales& d) {
         return d.cbGraficar->isChecked();
       }});
  // Distance and similarity matrices: kept for the program; the result document goes to the
  // output window only when the matrices were not saved as tables. Mantel's test: a new form
  // for each use, with its graphs.
  RegistrarAnalisis<TFSimilitudesyDistanciasDialog>(
      "ItemMatricesDeDistanciasYSimilaridades",
      {.uso = Uso::Conservado,
       .selector = 1,
       .resultados = true,
       .fin = Fin::Cerrar,
       .conResultados = [](TFSimilitudesyDistanciasDialog& d) { return d.MuestraResultados(); }});
  RegistrarAnalisis<TFMantelDialog>("ItemCorrelationEntreMatricesMantel",
                                    {.uso = Uso::Nuevo,
                                     .selector = 1,
                                     .resultados = true,
                                     .graficos = MostrarGraficos::Siempre,
                                     .fin = Fin::Liberar});
  // Partial least squares: kept for the program's run; the graph window comes forward when
  // "Triplot" was ticked.
  RegistrarAnalisis<TFpartialLeastSquareDialog>(
      "ItemPLS", {.uso = Uso::Conservado,
                  .selector = 1,
                  .resultados = true,
                  .graficos = MostrarGraficos::SiSeHicieron,
                  .fin = Fin::Cerrar});
  RegistrarAnalisis<TFbiPlotDialog>("ItemBiplotYARM", {.uso = Uso::Conservado,
                                                       .selector = 1,
                                                       .graficos = MostrarGraficos::SiSeHicieron,
                                                       .fin = Fin::Cerrar});
  // Shown again after every "Calcular" until "Cancelar"; the kept instance keeps its grid.
  RegistrarComando(
      "ItemPruebaDeBondadDeAjusteMultinomial",
      [pasos = LanzamientoDe<TFPruebaMultinomialDialog>(
           {.uso = Uso::Conservado, .selector = 0, .fin = Fin::Ninguno})](QAction* item) {
        while (Lanzar(pasos, item)) {
        }
        if (DialogoLanzable* d = DialogoConservado(pasos.clase)) d->Cerrar();
      });
  // Kept for the program's run; never shown: the selector leads straight to the tables and
  // the correlograms, and the graph window comes forward when they were drawn.
  RegistrarAnalisis<TFSTIdentifBoxJenkins>(
      "ItemIdentificacionAutocorrelacionFacYFap",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true,
       .graficos = MostrarGraficos::SiSeHicieron, .fin = Fin::Cerrar});
  // Both kept for the program's run. The series plot is never shown and brings the graph
  // window forward; the unit-root dialog is shown for each partition and its tables go to
  // the output window.
  RegistrarAnalisis<TFSTGrafSeries>(
      "ItemGraficarSeries",
      {.uso = Uso::Conservado, .selector = 1, .graficos = MostrarGraficos::SiSeHicieron,
       .fin = Fin::Cerrar});
  RegistrarAnalisis<TFSTRaUnit>(
      "ItemPruebasDeRaizUnitaria",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  // Both kept for the program's run and never shown: the selector leads straight to the
  // tables and the graph, which stays in the collection without bringing the graph window
  // forward.
  RegistrarAnalisis<TFSTCrossCorrDlg>(
      "ItemCorrelacionesCruzadas",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  RegistrarAnalisis<TFSTEspectroPotDlg>(
      "ItemEspectroDePotencia",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  // Kept for the program's run (the options and the estimates as starting values persist);
  // the document goes to the output window only with "Hoja Resultados", which a data check
  // unticks and the end of the run ticks again.
  RegistrarAnalisis<TFSTEstimARIMA>(
      "ItemEstimacionValidacionYPronostico",
      {.uso = Uso::Conservado,
       .selector = 1,
       .resultados = true,
       .fin = Fin::Cerrar,
       .conResultados = [](TFSTEstimARIMA& d) { return d.CheckBoxHResultEstim->isChecked(); },
       .alTerminar = [](TFSTEstimARIMA& d) { d.CheckBoxHResultEstim->setChecked(true); }});
  // "Aplicaciones > Didacticas > Remuestreo": marked for Ctrl+R, it runs the active data
  // window's own "Remuestreo" command.
  RegistrarComando("ItemRemuestreo", [](QAction* item) {
    if (AnfitrionDeAnalisis* anfitrion = AnfitrionDeLanzamientos())
      anfitrion->ActualizarLastMenu(item);
    if (const LanzadorDeHerramienta* remuestreo = LanzadorDe("ItemRemuestreo"))
      remuestreo->ejecutar(VentanaDelLanzador{.propia = lastdata});
  });
  // One kept dialog for the control-chart items; the item's tag t gives the kind t - 1.
  for (const char* item : {"ItemProporcionDeDefectosP", "ItemCantidadDeDefectosNp",
                           "ItemNumeroDeCasosPorUnidadC", "ItemPromedioDeCasosPorUnidadU",
                           "ItemSistemaDeDemerito", "ItemMediaMovil", "ItemMediaMovilGeometrica",
                           "ItemParaLaMediaYRangoXBarraR", "ItemParaLaMediaYDesvioEstandarXBarraS",
                           "ItemParaValoresIndividuales", "ItemSumaAcumulativaCUSUM",
                           "ItemSumaDeCorridas", "ItemCapacidadDeProcesoCpYCpk"})
    RegistrarAnalisis<TFCCPDiagrControl>(
        item, {.uso = Uso::Conservado,
               .selector = 1,
               .resultados = true,
               .graficos = MostrarGraficos::SiSeHicieron,
               .fin = Fin::Cerrar,
               .preajustes =
                   [](TFCCPDiagrControl& d, int tag) {
                     d.setTelem_diagcontrolset(static_cast<Tdiagrcontrolset>(tag - 1));
                   },
               .exigeTabla = true});
  // The Pareto diagram, a new form for each run; its graph window comes forward. The
  // operating-characteristic curves need no table: a kept modal dialog whose document goes
  // to the output window.
  RegistrarAnalisis<TFDiagramadeparetoDialog>(
      "ItemDiagramaDePareto",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true,
       .graficos = MostrarGraficos::Siempre, .fin = Fin::Liberar});
  RegistrarAnalisis<TFCCPFCOper>(
      "ItemFuncionesCaracteristicasOperativas",
      {.uso = Uso::Conservado, .selector = 0, .graficos = MostrarGraficos::Siempre,
       .fin = Fin::Ninguno,
       .conGraficos = [](TFCCPFCOper& d) { return d.Metodo->GraphicMethod; },
       .alTerminar =
           [](TFCCPFCOper& d) {
             if (AnfitrionDeAnalisis* anfitrion = AnfitrionDeLanzamientos())
               if (d.Resultado) anfitrion->AgregarResultado(d.Resultado, "FCOper");
           }});
  // The ReliefF filters; the feature filter's retained names go to the chosen file.
  RegistrarAnalisis<TFFiltrosDialog>(
      "ItemFiltrosSeleccionDeAtributos",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar,
       .alTerminar = [](TFFiltrosDialog& d) { d.GuardarListaResultados(); }});
  RegistrarAnalisis<TFMicroarreglosFiltradoDialog>(
      "ItemFiltrarGrenes",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar,
       .conResultados = [](TFMicroarreglosFiltradoDialog& d) { return d.MuestraResultados(); }});
  // The Agilent readers, single and two channels: a new dialog for each launch, marked for
  // Ctrl+R; the read opens its own table and writes nothing to the output window.
  for (auto [item, modo] :
       {std::pair{"ItemAgilentUnCanal", 1}, std::pair{"ItemAgilentDosCanales", 2}})
    RegistrarComando(item, [modo](QAction* accion) {
      if (AnfitrionDeAnalisis* anfitrion = AnfitrionDeLanzamientos())
        anfitrion->ActualizarLastMenu(accion);
      TF_R_Agilent4xOligonucletidosTxTFilesDialog dialogo(modo);
      dialogo.ActionLeerArchivosOligos4x();
    });
  // The CEL reader, like the Agilent readers a new dialog for each launch marked for Ctrl+R;
  // the cDNA intensity correction, new for each launch and released after its run, which
  // writes its columns into the table and nothing to the output window.
  RegistrarComando("ItemProcesarArchivosAffymetrixCEL", [](QAction* accion) {
    if (AnfitrionDeAnalisis* anfitrion = AnfitrionDeLanzamientos())
      anfitrion->ActualizarLastMenu(accion);
    TF_R_AffyReadCELFilesDialog dialogo;
    dialogo.ActionLeerArchivosCEL();
  });
  RegistrarAnalisis<TFMicro_cDNACorreccionPorIntensidadDialog>(
      "ItemCorrectionPorIntensidadMA", {.uso = Uso::Nuevo, .selector = 1, .fin = Fin::Liberar});
  // The array table tools, kept for the program's run: they write into the table or open a
  // new one and hand no document to the output window. Only the normalisation is ever shown.
  RegistrarAnalisis<TFMA_ADN_Normalizacion>(
      "ItemNormalizacionDeUnaMatrizDeExpresionGenica",
      {.uso = Uso::Conservado, .selector = 1, .fin = Fin::Cerrar});
  RegistrarAnalisis<TFMicroarreglos_PromediarReplicasTecnicasDialog>(
      "ItemResumirReplicasTecnicas", {.uso = Uso::Conservado, .selector = 1, .fin = Fin::Cerrar});
  RegistrarAnalisis<TFcorrelacionesporfilaDialog>(
      "ItemCorrelacionesEntreDosGruposDeFilas",
      {.uso = Uso::Conservado, .selector = 1, .fin = Fin::Cerrar, .tagDelOperadorEnCero = true});
  // Ridge regression in R: a new form for each use; R draws the R-square curve itself.
  RegistrarAnalisis<TRidgeRegressionDialog>(
      "ItemRidgeRegression",
      {.uso = Uso::Nuevo, .selector = 1, .resultados = true, .fin = Fin::Liberar});
  // The Gene Ontology enrichment report through R, kept for the program's run.
  RegistrarAnalisis<TFSunflowerOntologyDialog>(
      "ItemSunflowerGeneSetEnrichmentAnalysis",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar,
       .tagDelOperadorEnCero = true});
  // Real-time PCR relative expression: kept for the program's run and shown for each
  // partition; the charts are always built, the graph window comes forward only when
  // "Diagrama de Barras" is checked.
  RegistrarAnalisis<TFRealTimePCRRelativeComparisonDialog>(
      "ItemComparandoExpresionRelativaDeGenesRTPCR",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true,
       .graficos = MostrarGraficos::Siempre, .fin = Fin::Cerrar,
       .conGraficos = [](TFRealTimePCRRelativeComparisonDialog& d) {
         return d.cbGraphs->isChecked();
       }});
}

}  // namespace corvana
