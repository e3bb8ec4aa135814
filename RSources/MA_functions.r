# Summaries of replicate probes for the program's microarray readers.
#
#   myMA.medianreps(MA, ID = MA$genes$ProbeName)
#     The array object (an MAList, or anything with the M, A and genes components) with the
#     rows of each ID replaced by one row: the median of each array's values (NA values
#     left out), the first row's gene annotation. The rows come in the order in which the
#     IDs first appear and are named by them, as limma's avereps orders its means, so that a
#     median summary and a mean summary of the same object line up row by row.#
#   MA.cdfDeArchivo(archivos)
#     Makes the chip description of the CEL files available to affy when no annotation
#     package holds it: reads the chip type of the first file; when no package for it is
#     installed and no object of that name exists in the global environment, builds the
#     description from a file "<chip type>.CDF" (any letter case) of the working folder with
#     makecdfenv and assigns it in the global environment under the chip type, where affy
#     looks first. Does nothing otherwise (justRMA then reports what it misses). Gives TRUE
#     invisibly when it built one.

.ma_medianaPorGrupo <- function(x, grupos) {
  if (is.null(x)) return(NULL)
  x <- as.matrix(x)
  niveles <- levels(grupos)
  r <- vapply(seq_len(ncol(x)), function(j) {
    as.vector(tapply(x[, j], grupos, stats::median, na.rm = TRUE))
  }, numeric(length(niveles)))
  r <- matrix(r, nrow = length(niveles), ncol = ncol(x))
  dimnames(r) <- list(niveles, colnames(x))
  r
}

myMA.medianreps <- function(MA, ID = MA$genes$ProbeName) {
  if (is.null(ID)) stop("myMA.medianreps: no probe IDs")
  ID <- as.character(ID)
  if (length(ID) != nrow(as.matrix(MA$M))) stop("myMA.medianreps: one ID per row is needed")
  grupos <- factor(ID, levels = unique(ID))
  primeras <- which(!duplicated(ID))
  resumen <- MA
  for (componente in c("M", "A", "weights")) {
    if (!is.null(MA[[componente]]))
      resumen[[componente]] <- .ma_medianaPorGrupo(MA[[componente]], grupos)
  }
  if (!is.null(MA$genes)) resumen$genes <- MA$genes[primeras, , drop = FALSE]
  resumen
}

MA.cdfDeArchivo <- function(archivos) {
  tipo <- affyio::read.celfile.header(archivos[1])$cdfName
  paquete <- affy::cleancdfname(tipo)
  if (requireNamespace(paquete, quietly = TRUE) || exists(tipo, envir = globalenv(), inherits = FALSE))
    return(invisible(FALSE))
  presentes <- list.files(".")
  cdf <- presentes[tolower(presentes) == tolower(paste0(tipo, ".cdf"))]
  if (length(cdf) == 0) return(invisible(FALSE))
  assign(tipo, makecdfenv::make.cdf.env(cdf[1], cdf.path = "."), envir = globalenv())
  invisible(TRUE)
}
