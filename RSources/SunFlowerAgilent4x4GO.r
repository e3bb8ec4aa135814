# Gene Ontology enrichment of ranked sunflower array genes (Agilent 4x layout).
#
#   GetDiferenciallyExpressedOntologies(myCovariatesDataFrame, myInclusionCriteriaDataFrame,
#       myInclusionCriteriaThreshold, templatepath, outputpath, pvaluethreshold, BPGo, CCGo,
#       MFGo, SaveAnnotationFiles, ReportFileName, ReportTitle, OrderingCriteriaFileName)
#
# myCovariatesDataFrame holds the gene identifier in its first column and one ordering
# criterion per further column; myInclusionCriteriaDataFrame, when not NULL, one inclusion
# criterion per ordering criterion, in the same order. A gene is retained for criterion k when
# its inclusion value (the inclusion column k, else the ordering column k) is at or below
# myInclusionCriteriaThreshold: the criteria are per-gene p-values or q-values.
#
# The annotation is the user's tab-separated file "SunFlowerAgilent4x4GO_annotation.txt" with
# a header line and the columns identifier, category ("BP", "CC" or "MF"), term id and term
# name, looked for in outputpath and then in templatepath. Per criterion and chosen category,
# every term gets the one-sided hypergeometric test of the retained genes against the
# table's genes annotated in that category; terms with p <= pvaluethreshold are reported.
#
# Writes <ReportFileName>.pdf (a table page per category and criterion) and
# <ReportFileName>.RData (MyResults) into outputpath and, with SaveAnnotationFiles, the genes
# of each reported term as <ReportFileName>_<category>_<criterion>.txt beside them. Returns
# list(reportname, outputfilename, tables), tables being a list per category of one data
# frame per criterion, sorted by p-value.

.go_archivoDeAnotacion <- "SunFlowerAgilent4x4GO_annotation.txt"

.go_leerAnotacion <- function(outputpath, templatepath) {
  rutas <- file.path(c(outputpath, templatepath), .go_archivoDeAnotacion)
  ruta <- rutas[file.exists(rutas)][1]
  if (is.na(ruta))
    stop("Gene Ontology annotation file not found: ", paste(rutas, collapse = " or "),
         call. = FALSE)
  a <- utils::read.delim(ruta, header = TRUE, colClasses = "character", quote = "",
                         comment.char = "", encoding = "UTF-8")
  if (ncol(a) < 4)
    stop("The annotation file ", ruta, " needs four columns: identifier, category, ",
         "term id and term name", call. = FALSE)
  a <- a[, 1:4]
  colnames(a) <- c("gene", "category", "term", "name")
  a
}

# The terms of one category tested for one criterion: universe, retained genes and the
# per-term counts.
.go_pruebaDeCategoria <- function(anot, genes, valor, incluido, pvaluethreshold) {
  anot <- anot[anot$gene %in% genes, , drop = FALSE]
  universo <- unique(anot$gene)
  retenidos <- intersect(universo, genes[incluido])
  terminos <- split(anot$gene, anot$term)
  nombres <- anot$name[match(names(terminos), anot$term)]
  N <- length(universo)
  n <- length(retenidos)
  K <- vapply(terminos, function(g) length(unique(g)), 0L)
  k <- vapply(terminos, function(g) sum(unique(g) %in% retenidos), 0L)
  p <- stats::phyper(k - 1L, K, N - K, n, lower.tail = FALSE)
  orden <- order(p)
  t <- data.frame(TermID = names(terminos), Term = nombres, Annotated = unname(K),
                  Retained = unname(k), p.value = unname(p), stringsAsFactors = FALSE)[orden, ]
  enIntervalo <- t$p.value <= pvaluethreshold
  t <- t[enIntervalo, , drop = FALSE]
  # The retained genes of each reported term, in the order of the criterion.
  rango <- order(valor)
  lista <- vapply(terminos[t$TermID], function(g) {
    paste(genes[rango][genes[rango] %in% intersect(g, retenidos)], collapse = ", ")
  }, "")
  rownames(t) <- NULL
  list(tabla = t, genes = unname(lista), N = N, n = n)
}

.go_paginaDeTabla <- function(titulo, subtitulo, t, genes) {
  graphics::plot.new()
  graphics::title(main = titulo, sub = subtitulo, cex.main = 0.9)
  if (nrow(t) == 0) {
    graphics::text(0.5, 0.5, "No term reached the p-value threshold")
    return(invisible())
  }
  lineas <- sprintf("%-12s %-30s %5d %5d  %-10s %s", t$TermID, substr(t$Term, 1, 30),
                    t$Annotated, t$Retained, format.pval(t$p.value, digits = 4),
                    substr(genes, 1, 60))
  lineas <- c(sprintf("%-12s %-30s %5s %5s  %-10s %s", "Term", "Name", "Ann.", "Ret.",
                      "p-value", "Retained genes"), lineas)
  lineas <- utils::head(lineas, 40)
  y <- seq(0.95, by = -0.022, length.out = length(lineas))
  graphics::text(0, y, lineas, adj = c(0, 0.5), family = "mono", cex = 0.5)
}

GetDiferenciallyExpressedOntologies <- function(myCovariatesDataFrame,
                                                myInclusionCriteriaDataFrame,
                                                myInclusionCriteriaThreshold, templatepath,
                                                outputpath, pvaluethreshold, BPGo, CCGo, MFGo,
                                                SaveAnnotationFiles, ReportFileName,
                                                ReportTitle, OrderingCriteriaFileName) {
  datos <- as.data.frame(myCovariatesDataFrame)
  if (ncol(datos) < 2) stop("No ordering criterion was given", call. = FALSE)
  genes <- as.character(datos[[1]])
  criterios <- colnames(datos)[-1]
  inclusion <- if (is.null(myInclusionCriteriaDataFrame)) datos[, -1, drop = FALSE]
               else as.data.frame(myInclusionCriteriaDataFrame)
  if (ncol(inclusion) != length(criterios))
    stop("There must be one inclusion criterion per ordering criterion", call. = FALSE)
  categorias <- c("BP", "CC", "MF")[c(isTRUE(BPGo), isTRUE(CCGo), isTRUE(MFGo))]
  anot <- if (length(categorias) > 0) .go_leerAnotacion(outputpath, templatepath) else NULL

  reporte <- file.path(outputpath, paste0(ReportFileName, ".pdf"))
  espacio <- file.path(outputpath, paste0(ReportFileName, ".RData"))
  grDevices::pdf(reporte, width = 8.27, height = 11.69, onefile = TRUE)
  on.exit(grDevices::dev.off(), add = TRUE)
  graphics::plot.new()
  graphics::title(main = ReportTitle)
  graphics::text(0.5, 0.7, paste("Data:", OrderingCriteriaFileName))
  graphics::text(0.5, 0.6, paste("Gene inclusion threshold:", myInclusionCriteriaThreshold))
  graphics::text(0.5, 0.5, paste("p-value to retain a GO term:", pvaluethreshold))
  if (length(categorias) == 0)
    graphics::text(0.5, 0.3, "No Gene Ontology category was chosen: no term was tested")

  tables <- list()
  for (categoria in categorias) {
    porCriterio <- list()
    for (k in seq_along(criterios)) {
      valor <- as.numeric(datos[[k + 1]])
      incluido <- !is.na(inclusion[[k]]) &
        as.numeric(inclusion[[k]]) <= myInclusionCriteriaThreshold
      r <- .go_pruebaDeCategoria(anot[anot$category == categoria, , drop = FALSE], genes,
                                 valor, incluido, pvaluethreshold)
      .go_paginaDeTabla(paste(categoria, "-", criterios[k]),
                        sprintf("%d genes annotated, %d retained", r$N, r$n), r$tabla, r$genes)
      if (isTRUE(SaveAnnotationFiles))
        utils::write.table(data.frame(r$tabla[, c("TermID", "Term")], Genes = r$genes),
                           file.path(outputpath, paste0(ReportFileName, "_", categoria, "_",
                                                        make.names(criterios[k]), ".txt")),
                           sep = "\t", quote = FALSE, row.names = FALSE)
      porCriterio[[criterios[k]]] <- r$tabla
    }
    tables[[categoria]] <- porCriterio
  }
  MyResults <- list(reportname = ReportFileName, outputfilename = espacio, tables = tables)
  save(MyResults, file = espacio)
  MyResults
}
