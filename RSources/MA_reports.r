# The preprocessing report of the program's array readers: one PDF document in the output
# folder, made with R's own pdf() device.
#
#   generarReportePreprocesamientoAgilent4x4(thetargetdirectory, templatepath, outputpath,
#     ReportTitle, ReportAuthors, ReportFileName, bgCoreccion, bgCoreccionOffset, withinNorm,
#     betweenNorm, summarization, maIDsFileName, geneFilterFileName, controlsRemoved,
#     datos = MA.Datos)
#
# writes <outputpath>/<ReportFileName>.pdf: a first page with the title, the authors (none
# when NULL) and every preprocessing parameter, then for each array column of `datos` (the
# exported table: probe IDs in its first column, one array in each of the others) a density
# and a box plot of its values. `templatepath` is accepted for callers that name a template
# folder; the report needs no template. Returns the PDF's path, invisibly.

.ma_paginaDeParametros <- function(titulo, lineas) {
  graphics::plot.new()
  graphics::title(main = titulo)
  y <- seq(0.9, by = -0.06, length.out = length(lineas))
  graphics::text(0, y, lineas, adj = c(0, 0.5), cex = 0.8)
}

.ma_graficosDeArreglo <- function(valores, nombre) {
  graphics::par(mfrow = c(1, 2))
  buenos <- valores[is.finite(valores)]
  if (length(buenos) >= 2) {
    graphics::plot(stats::density(buenos), main = nombre, xlab = "")
  } else {
    graphics::plot.new()
    graphics::title(main = nombre)
  }
  graphics::boxplot(valores, main = nombre)
  graphics::par(mfrow = c(1, 1))
}

generarReportePreprocesamientoAgilent4x4 <- function(thetargetdirectory, templatepath, outputpath,
                                                     ReportTitle, ReportAuthors, ReportFileName,
                                                     bgCoreccion, bgCoreccionOffset, withinNorm,
                                                     betweenNorm, summarization, maIDsFileName,
                                                     geneFilterFileName, controlsRemoved,
                                                     datos = get("MA.Datos", envir = globalenv())) {
  archivo <- file.path(outputpath, paste0(ReportFileName, ".pdf"))
  autores <- if (is.null(ReportAuthors)) "-" else paste(ReportAuthors, collapse = ", ")
  lineas <- c(paste("Authors:", autores),
              paste("Arrays' folder:", thetargetdirectory),
              paste("Background correction:", bgCoreccion),
              paste("Background offset:", bgCoreccionOffset),
              paste("Within array normalization:", withinNorm),
              paste("Between array normalization:", betweenNorm),
              paste("Summarization:", summarization),
              paste("Array-IDs file name:", maIDsFileName),
              paste("Gene-filter file name:", geneFilterFileName),
              paste("Controls removed:", controlsRemoved),
              paste("Probes:", nrow(datos)),
              paste("Arrays:", ncol(datos) - 1))
  grDevices::pdf(archivo, paper = "a4")
  on.exit(grDevices::dev.off())
  .ma_paginaDeParametros(ReportTitle, lineas)
  for (j in seq_len(ncol(datos))[-1]) {
    .ma_graficosDeArreglo(suppressWarnings(as.numeric(as.character(datos[[j]]))), names(datos)[j])
  }
  invisible(archivo)
}
