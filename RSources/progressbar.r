# Progress-showing forms of apply, lapply and sapply for the program's long R runs (the array
# readers go through many files): each writes its label and a text progress bar on R's
# output, one step per element, and returns what the base function returns.
#
#   lapply_pb(label, X, FUN, ...)          the list lapply(X, FUN, ...) gives
#   sapply_pb(label, X, FUN, ...)          the same list: never simplified, because callers
#                                          bind its elements (do.call("cbind", ...)) and a
#                                          simplified result would lose the array objects
#   apply_pb(label, X, MARGIN, FUN, ...)   what apply(X, MARGIN, FUN, ...) gives
#
# The bar is closed however FUN ends, so an error leaves no half-drawn bar behind.

.pb_conBarra <- function(label, n, pasos) {
  cat(label, "\n", sep = "")
  barra <- utils::txtProgressBar(min = 0, max = max(n, 1L), style = 3)
  on.exit(close(barra))
  hecho <- 0L
  paso <- function() {
    hecho <<- hecho + 1L
    utils::setTxtProgressBar(barra, hecho)
  }
  pasos(paso)
}

lapply_pb <- function(label, X, FUN, ...) {
  FUN <- match.fun(FUN)
  .pb_conBarra(label, length(X), function(paso) {
    lapply(X, function(x, ...) {
      r <- FUN(x, ...)
      paso()
      r
    }, ...)
  })
}

sapply_pb <- function(label, X, FUN, ...) lapply_pb(label, X, FUN, ...)

apply_pb <- function(label, X, MARGIN, FUN, ...) {
  FUN <- match.fun(FUN)
  d <- dim(X)
  if (is.null(d)) stop("dim(X) must have a positive length")
  if (is.character(MARGIN)) MARGIN <- match(MARGIN, names(dimnames(X)))
  .pb_conBarra(label, prod(d[MARGIN]), function(paso) {
    apply(X, MARGIN, function(x, ...) {
      r <- FUN(x, ...)
      paso()
      r
    }, ...)
  })
}
