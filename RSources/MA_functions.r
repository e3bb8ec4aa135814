# Summaries of replicate probes for the program's microarray readers.
#
#   myMA.medianreps(MA, ID = MA$genes$ProbeName)
#     The array object (an MAList, or anything with the M, A and genes components) with the
#     rows of each ID replaced by one row: the median of each array's values (NA values
#     left out), the first row's gene annotation. The rows come in the order in which the
#     IDs first appear and are named by them, as limma's avereps orders its means, so that a
#     median summary and a mean summary of the same object line up row by row.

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
