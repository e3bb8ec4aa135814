// The main menu as the user sees it, row by row in menu order: depth, item name, caption,
// tag, shortcut, "oculto" for an item hidden from the start, and the hint. Fields are
// separated by tabs.
#pragma once

namespace corvana::prueba {

// Compared line by line with the built menu, so rows, order, spelling and blanks all count. Keep
// real tabs, including those at the end of a line: ItemGuardarGrafico ends in F11 and two tabs,
// for no "oculto" and no hint. Leading spaces in a caption, as in "  Media móvil", belong to it.
// Separators have a row too, with an empty caption. The first row must follow the opening
// parenthesis directly, or an empty line would be counted as a row, and no row may contain a
// closing parenthesis followed by a double quote, which ends the raw string.
inline constexpr const char* kMenuEsperado =
    R"(0	MenuArchivo	Archivo	-128			
1	ItemNuevaTabla	Nueva tabla	-128	Ctrl+N		
1	ActionAbrir	Abrir ....	-128	Ctrl+O		
1	ItemGuardarTabla	Guardar tabla	-128	Ctrl+S		
1	ItemGuardarTablaComo	Guardar tabla como ...	-128			
1	ItemCerrarTabla	Cerrar tabla	-128	Ctrl+W		
1	ItemImprimir	Imprimir	-128			
1	ItemAbrirDatosDePrueba	Abrir datos de prueba	-128			
1	ItemAbrirRDataSet	Abir un "data set" de R	-128			
1	ItemSalir	Salir	-128	Ctrl+Q		
0	MenuEdicion	Edición	-128			
1	ItemCortar	Cortar	-128	Ctrl+X		
1	ItemCopiar	Copiar	-128	Ctrl+C		
1	ItemPegar	Pegar	-128	Ctrl+V		
1	ItemCopiarConNombres	Copiar con nombres de columnas	-128	Ctrl+Shift+C		
1	ItemPegarConNombres	Pegar con nombres de columnas	-128	Ctrl+Shift+V		
1	ItemDeshacer	Deshacer	-128	Ctrl+Z		
1	ItemSeleccionarTodo	Seleccionar todo	-128	Ctrl+A		
0	MenuDatos	Datos	-128			
0	MenuResultados	Resultados	-128			
0	MenuEstadisticas	Estadísticas	0			
1	ItemMedidasResumen	Medidas resumen	0			
1	ItemTablasDeFrecuencias	Tablas de &frecuencias	0			
1	ItemProbabilidadesYCuantiles	Probabilidades y cuantiles	0			
1	ItemEstimacionDeCaracteristicasPoblacionales	Estimación de características poblacionales	0			
2	ItemMuestreoAleatorioSimple	Muestreo aleatorio simple	0			
2	ItemMuestreoEstratificado	Muestreo estratificado	0			
2	ItemMuestreoPorConglomerados	Muestreo por conglomerados	0			
1	ItemAnalisisDeLaVarianzaNoParametrica	Análisis de la varianza no paramétrica	0			
2	ItemKruskalWallis	Kruskal & Wallis	0			
2	ItemFriedman	Friedman	0			
1	ItemCalculoDelTamanoMuestral	Cálculo del tamaño muestral	0			
2	ItemTamanioMedia	Para estimar una media con una precisión deseada	0			
2	ItemTamanioDiferenciaDeMedias	Para detectar una diferencia especificada entre medias	0			
2	ItemTamanioProporcion	Para estimar una proporción	0			
2	ItemTamanioDiferenciaDeProporciones	Para la estimación de la diferencia entre dos proporciones	0			
1	ItemInferenciaBasadaEnUnaMuestra	Inferencia basada en &una muestra	0			
2	ItemPruebaTParaUnaMedia	Prueba t para una media	0			
2	ItemPruebaDeRachas	Prueba de Rachas	0			Prueba si una secuencia de observaciones es aleatoria
2	ItemIntervalosDeConfianza	Intervalos de confianza	0			
2	ItemPruebaDeNormalidadShapiroWilksModificado	Prueba de Normalidad (Shapiro-Wilks modificado)	0			
2	ItemPruebaDeBondadDeAjusteKolmogorov	Prueba de bondad de ajuste (Kolmogorov)	0			
2	ItemPruebaDeBondadDeAjusteMultinomial	Prueba de bondad de ajuste (multinomial)	0			
1	ItemInferenciaBasadaEnDosMuestras	Inferencia basada en &dos muestras	0			
2	ItemPruebaT	Prueba t	0			Comparación de medias de distribuciones normales para muestras independientes o no
2	ItemWilcoxonMannWhitneyU	Wilcoxon (Mann-Whitney U)	0			
2	ItemWaldWolfowitz	Wald-Wolfowitz	0			
2	ItemVanDerWaerdenPuntuacionNormal	Van der Waerden-puntuación normal	0			Implementa la prueba de Van der Warerden basada en scores normales
2	ItemBellDoksumPuntuacionNormal	Bell-Doksum-puntuación normal	0			
2	ItemKolmogorovSmirnov	Kolmogorov-Smirnov	0			Prueba la igualdad de dos distribuciones de v.a. continuas
2	ItemIrwinFisher	Irwin-Fisher	0			Prueba de igualdad de proporciones exacta para dos muestras binomiales
2	ItemPruebaDeLaMediana	Prueba de la mediana	0			Prueba la igualdad de los parámetros de posición de dos distribuciones
2	ItemDiferenciaDeProporciones	Diferencia de proporciones	0			
2	ItemPruebaTApareada	Prueba t apareada	0			
2	ItemWilcoxon	Wilcoxon	0			
2	ItemPruebaDelSigno	Prueba del signo	0			Sign test (para muestra pareadas)
2	ItemPruebaFParaIgualdadDeVarianzas	Prueba F para igualdad de varianzas	0			
1	ItemAnalisisDeLaVarianza	Análisis de la varianza	0			Análisis uni y multivariado de la varianza
1	ItemModelosLinealesGeneralesYMixtos	Modelos lineales generales y mixtos	0			
2	ItemMLMEstimacion	Estimación	0			
2	ItemMLMExploracion	Exploración de modelos estimados	0			
2	ItemMLMTutorial	Tutorial	0			
1	ItemModelosLinealesGeneralizadosMixtosMLGM	Modelos lineales generalizados mixtos (MLGM)	0			
2	ItemMLGMEstimacion	Estimación	0			
2	ItemMLGMExploracion	Exploración de modelos estimados	0			
2	ItemMLGMTutorial	Tutorial	0			
1	ItemRegresionLineal	Regresión lineal	0			Regresión simple o múltiple
1	ItemRegresionNoLineal	Regresión no lineal	0			
1	ItemModelosNoLinealesMixtos	Modelos no lineales mixtos	0			
2	ItemMNLMEstimacion	Estimación	0			
2	ItemMNLMExploracion	Exploración de modelos estimados	0			
2	ItemMNLMTutorial	Tutorial	0			
1	ItemRidgeRegression	Ridge regression	0			
1	ItemAnalisisDeCorrelacion	Análisis de correlación	0			
2	ItemCoeficientesDeCorrelacion	Coeficientes de correlación	0			
2	ItemCorrelacionesParciales	Correlaciones parciales	0			
2	ItemAnalisisDeSenderoPathAnalysis	Análisis de sendero (path analysis)	0			
2	ItemCorrelationEntreMatricesMantel	Correlation entre matrices (Mantel)	0			
1	ItemStructuralEquationsModels	Structural Equations Models	0			
1	ItemDatosCategorizados	Datos categorizados	0			
2	ItemTablasDeContingencia	Tablas de contingencia	0			
2	ItemRegresionLogistica	Regresión logística	0			
2	ItemRegresionProbit	Regresión probit	0			
2	ItemRegresionPoisson	Regresión Poisson	0			
2	ItemSobrevidaDeKaplanMeier	Sobrevida de Kaplan-Meier	0			
2	ItemCurvasDeSensibilidadEspecificidad	Curvas de sensibilidad - especificidad	0			
1	ItemAnalisisMultivariado	Análisis multivariado	0			
2	ItemEstadisticaDescriptivaMultivariada	Estadística descriptiva multivariada	0			
2	ItemAnalisisDeConglomerados	Análisis de conglomerados	0			
2	ItemComponentesPrincipales	Componentes principales	0			Calcula los ejes principales y los coeficientes de las combinaciones lineales
2	ItemAnalisisDiscriminante	Análisis discriminante	0			Calcula las funciones discriminantes y los ejes canónicos
2	ItemCorrelacionesCanonicas	Correlaciones canónicas	0			
2	ItemPLS	PLS	0			
2	ItemAnalisisDeLaVarianzaMultivariado	Análisis de la varianza multivariado	0			
2	ItemComparacionDeMediasMultivariadasGDGC	Comparación de medias multivariadas (gDGC)	0			
2	ItemMatricesDeDistanciasYSimilaridades	Matrices de distancias y similaridades	0			Calcula una variedad de medidas de distancia y asociación
2	ItemAnalisisDeCorrespondencias	Análisis de correspondencias	0			
2	ItemAnalisisDeCoordenadasPrincipalesEMD	Análisis de coordenadas principales (EMD)	0			
2	ItemProcrustesGeneralizado	Procrustes generalizado	0			
2	ItemEscalamientoMultidimensional	Escalamiento multidimensional	-1			
2	ItemAnalisisFactorial	Análisis factorial	-1			
2	ItemArbolesDeClasificacionRegresion	Árboles de clasificación-regresión	0			
2	ItemBiplotYARM	Biplot y ARM	0			
2	ItemBiplotExterno	Biplot externo	0			
2	ItemImputarDatosFaltantes	Imputar datos faltantes	0			
2	ItemSVDMissingvalueImputation	SVD missingvalue imputation	0			
2	ItemFiltrosSeleccionDeAtributos	Filtros (selección de atributos)	0			
1	ItemSeriesDeTiempo	Series de tiempo	0			
2	ItemHerramientas	Herramientas:	0			Elija alguna de las opciones que se listan
2	ItemGenerarSeries	Generar series	0			
2	ItemTransformarSeries	Transformar series	0			
2	ItemGraficarSeries	Graficar series	0			
2	ItemPruebasDeRaizUnitaria	Pruebas de raíz unitaria	0			
2	ItemCorrelacionesCruzadas	Correlaciones cruzadas	0			
2	ItemEspectroDePotencia	Espectro de potencia	0			
2	ItemMetodologiaARIMADeBoxYJenkins	Metodología ARIMA de Box y Jenkins:	0			Elija alguna de las opciones que se listan
2	ItemIdentificacionAutocorrelacionFacYFap	Identificación (autocorrelación: fac y fap)	0			
2	ItemEstimacionValidacionYPronostico	Estimación, validación y pronóstico	0			
2	ItemModelosDeterministicosExponenciales	Modelos determinísticos exponenciales:	0			Elija alguna de las opciones que se listan
2	ItemSuavizado	Suavizado	0			
2	ItemPronosticos	Pronósticos	0			
2	ItemModelosDeCointegracion	Modelos de cointegración	0			
1	ItemSuavizadosYAjustes	Suavizados y ajustes	0			
0	MenuGraficos	Gráficos	0			
1	ItemDiagramaDeDispersion	Diagrama de &dispersión	0			Scatterplot
1	ItemGraficoDePuntos	Gráfico de &puntos	0			
1	ItemGraficoDeBarras	Gráfico de &barras	0			
1	ItemGraficoDeCajasBoxPlot	Gráfico de &cajas (Box-Plot)	0			
1	ItemGraficoDeDensidadDePuntos	Gráfico de &densidad de puntos	0			Dot-Plots
1	ItemQQPlot	&Q-Q plot	0			
1	ItemGraficoDeLaDistribucionEmpirica	Gráfico de la distribución &empírica	0			
1	ItemHistograma	&Histograma	0			
1	ItemDiagramaDePerfilesMultivariados	Diagrama de &perfiles multivariados	0			
1	ItemGraficoDeEstrellas	Gráfico de Estrellas	0			
1	ItemGraficoDeTortas	Gráfico de &tortas	0			
2	ItemCategoriasEnFilas	Categorías en filas	0			
2	ItemCategoriasEnColumnas	Categorías en columnas	0			
1	ItemGraficoDeBarrasApiladas	Gráfico de barras apiladas	0			
1	ItemMatrizDeDiagramasDeDispersionSPlotM	&Matriz de diagramas de dispersión (SPlotM)	0			
1	ItemArbolDeRecorridoMinimoMST	Árbol de recorrido mínimo (MST)	0			
1	ItemGraficadorDeFormulas	Graficador de fórmulas	0	Ctrl+G		
1	ItemSuperficiesYContornos	Superficies y contornos	0			
1	Item3DScatterPlot	3D ScatterPlot	0			
1	ItemGraficarUnBiPlotAPartirDeCPsDados	Graficar un bi-plot a partir de CPs ... dados	0			
1	ItemGuardarGrafico	Guardar gráfico	0	F11		
1	ItemGuardarGraficoComo	Guardar gráfico como ...	0			
1	ItemAbrirGrafico	Abrir gráfico	0	F12		
0	MenuAplicaciones	Aplicaciones	0			
1	ItemControlDeCalidad	Control de calidad	0			
2	ItemDiagramasDeControlParaAtributos	Diagramas de control para atributos:	0			
2	ItemProporcionDeDefectosP	  Proporción de defectos (p)	1			
2	ItemCantidadDeDefectosNp	  Cantidad de defectos (np)	2			
2	ItemNumeroDeCasosPorUnidadC	  Número de casos por unidad (c)	3			
2	ItemPromedioDeCasosPorUnidadU	  Promedio de casos por unidad (u)	4			
2	ItemSistemaDeDemerito	  Sistema de demérito	5		oculto	
2	ItemDiagramasDeControlDeVariables	Diagramas de control de variables:	0			
2	ItemParaLaMediaYRangoXBarraR	  Para la media y rango (X-barra, R)	6			
2	ItemParaLaMediaYDesvioEstandarXBarraS	  Para la media y desvío estándar (X-barra, S)	7			
2	ItemParaValoresIndividuales	  Para valores individuales	8			
2	ItemDiagramasDeControlModificados	Diagramas de control modificados:	0			
2	ItemSumaAcumulativaCUSUM	  Suma acumulativa (CUSUM)	9			
2	ItemSumaDeCorridas	  Suma de corridas	10			
2	ItemMediaMovil	  Media móvil	11		oculto	
2	ItemMediaMovilGeometrica	  Media móvil geométrica	12		oculto	
2	ItemDiagramaDePareto	Diagrama de Pareto	0			
2	ItemFuncionesCaracteristicasOperativas	Funciones características operativas	0			
2	ItemCapacidadDeProcesoCpYCpk	  Capacidad de proceso (cp y cpk)	13			
2	SeparadorCalidadCp		0		oculto	
2	ItemAnalisisDeCpPorExperimentoDisenado	Análisis de cp por experimento diseñado	0		oculto	
2	ItemDiagramaAntiCarta	Diagrama anti-carta	0		oculto	
2	SeparadorCalidadMultivariado		0		oculto	
2	ItemCalidadAnalisisMultivariado	Análisis Multivariado:	0		oculto	
2	ItemHotellingT2	Hotelling T²	0		oculto	
2	ItemAnalsisDeComponentesPrincipales	Análsis de componentes principales	0		oculto	
1	ItemDidacticas	Didácticas	0			
2	ItemGraficosDeFuncionesDeDensidadContinuas	Gráficos de funciones de densidad continuas	0			
2	ItemDidacticasIntervalosDeConfianza	Intervalos de confianza	0			
2	ItemTodasLasMuestrasPosibles	Todas las muestras posibles	0			
2	ItemMuestreoDesdeLaDistribucionEmpirica	Muestreo desde la distribución empírica	0			
2	ItemRemuestreo	Remuestreo	0			
2	ItemSimulacionMonteCarlo	Simulación Monte Carlo	0			
1	ItemIndices	Indices	0			
2	ItemIndicesDeDiversidadBiologica	Indices de diversidad biológica	0			
2	ItemCurvasDeAcumulacionDeEspecies	Curvas de acumulación de especies	0			
2	ItemIndicesDeEficienciaDePesticidas	Indices de eficiencia de pesticidas	0			
1	ItemInteraccionGenotipoAmbiente	Interacción Genotipo-Ambiente	0			
1	ItemMicromatrices	Análisis de micromatrices de ADN	0			
2	ItemProcesarArchivosAffymetrixCEL	Procesar archivos Affymetrix (.CEL)	0			
2	ItemAgilentUnCanal	Leer y procesar archivos Agilent de oligonucleótidos 4x (*.txt) - Un canal	0			
2	ItemAgilentDosCanales	Leer y procesar archivos Agilent de oligonucleótidos 4x (*.txt) - Dos canales	0			
2	ItemAsignarEstructuraMicromatrices	Asignar estructura de tratamientos y parcelas a las micromatrices	0			
2	ItemCDNA	cDNA	0			
3	ItemLeerArchivosMEV	Leer archivos .MEV	0			
3	ItemLeerArchivosGAL	Leer archivos .GAL	0			
3	ItemCorrectionPorIntensidadMA	Correction por intensidad (MA)	0			
3	ItemNormalizacionDeUnaMatrizDeExpresionGenica	Normalización de una matriz de expresión génica	0			
3	ItemResumirReplicasTecnicas	Resumir réplicas técnicas	0			
2	ItemMicroImputarDatosFaltantes	Imputar datos faltantes	0			
2	ItemCalcularFTest	Calcular F-test	0			
2	ItemMicroModelosLinealesMixtos	Ajuste de modelos lineales mixtos a matrices de expresión génica	0			
2	ItemAdjustarPValoresFDR	Adjustar p-valores (FDR)	0			
2	ItemFiltrarGrenes	Filtrar grenes	0			
2	ItemAgruparGenesClusterAnalysis	Agrupar genes (cluster analysis)	0			
2	ItemEncontrarNumeroDeConglomeradosGDGC	Encontrar número de conglomerados gDGC	0			
2	ItemVisualizarExpresionGenicaHeatmap	Visualizar expresión génica (Heatmap)	0			
2	ItemOrdenarGenesEnUnEspacioReducidoPCA	Ordenar genes en un espacio reducido(PCA)	0			
2	ItemOrdenarMicromatricesEnUnEspacioReducidoPCA	Ordenar micromatrices en un espacio reducido(PCA)	0			
2	ItemAnova	Anova	0			
2	ItemComparandoExpresionRelativaDeGenesRTPCR	Comparando expresion relativa de genes (RT-PCR)	0			
2	ItemCorrelacionesEntreDosGruposDeFilas	Correlaciones entre dos grupos de filas	0			
2	ItemSunflowerGeneSetEnrichmentAnalysis	Sunflower - Gene Set Enrichment Analysis	0			
1	ItemEcofisiologia	Ecofisiología	0			
2	ItemCurvaDeSaturacionDeLuz	Curva de saturación de luz	0			
1	ItemCurvasDeEnfermedad	Curvas de enfermedad	0			
1	ItemPrediccionGenomica	Predicción genómica	0			
2	ItemLeerSNPsVcf	Leer SNPs en formato vcf, preprocesar, calibrar y validar	0			
2	ItemPredecir	Predecir	0			
1	ItemConvertirTablas	Convertir tablas CDB a CDB2	0			
0	MenuVentanas	Ventanas	-128			
1	ItemCascada	&Cascada	-128			
1	ItemOrdenarVertical	Ordenar &vertical	-128			
1	ItemOrdenarHorizontal	Ordenar &horizontal	-128			
1	SeparadorVentanas		-128			
0	MenuOpciones	Opciones	-128			
1	ItemMostrarDialogoErrores	Mostrar dialogo errores	-128			
0	MenuAyuda	Ayuda	-128			
1	ItemAyudaTecnica	Ayuda técnica	-128			
1	ItemManual	Manual	-128			
1	ItemNovedades	Novedades	-128			
1	ItemVerificarSiHayUnaNuevaVersionDisponible	Verificar si hay una nueva versión disponible	-128			
1	ItemComoActualizar	¿Cómo actualizar?	-128			
1	ItemAcercaDeCorvana	&Acerca de Corvana	-128			
1	ItemComoCitarCorvana	¿Cómo citar Corvana?	-128			
2	ItemCopiarAlPortapapeles	Copiar al portapapeles	-128			
2	ItemExportarCitaEnFormatoBibText	Exportar cita en formato BibText	-128			
2	ItemExportarCitaEnFormatoRISEndNotes	Exportar cita en formato RIS (EndNotes)	-128			
1	ItemComoCitarElManualDelUsuario	¿Cómo citar el Manual del Usuario?	-128			
1	ItemComoInstalarR	¿Cómo instalar R?	-128			
1	ItemHabilitarPuertoR	Habilitar puerto de comunicación con R (modo administrador necesario)	-128			
1	ItemInstalarLibreriasREspecializadas	Instalar librerías R especializadas	-128			
1	ItemCambiarApariencia	Cambiar apariencia	-128	Ctrl+Alt+S		
1	ItemTamanioTipografiaMenu	Cambiar el tamaño de la tipografía del menú principal	-128			
2	ItemTamanio8	8	8			
2	ItemTamanio9	9	9			
2	ItemTamanio10	10	10			
2	ItemTamanio11	11	11			
2	ItemTamanio12	12	12			
2	ItemTamanio13	13	13			
2	ItemTamanio14	14	14			
2	ItemTamanio16	16	16			
2	ItemTamanio18	18	18			
1	ItemTempDir	TempDir...	-128			
)";

}  // namespace corvana::prueba
