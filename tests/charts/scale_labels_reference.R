# Reference labels of equal-step axes: tick i of n from lo to hi is lo + i (hi - lo) / (n - 1),
# written with d decimals, halves rounded away from zero. R's own formatC and sprintf round
# exact halves to even (0.125 gives "0.12"), so the rounding is done here in exact decimal
# arithmetic on the scaled value before formatting. Run from this folder:
#   Rscript scale_labels_reference.R
mitad_lejos_de_cero <- function(x, d) {
  e <- x * 10^d
  sign(e) * floor(abs(e) + 0.5) / 10^d
}
etiquetas <- function(lo, hi, n, d) {
  v <- lo + (0:(n - 1)) * (hi - lo) / (n - 1)
  formatC(mitad_lejos_de_cero(v, d), format = "f", digits = d)
}
casos <- list(
  list(0, 1, 5, 2),
  list(0, 0.5, 5, 2),
  list(-50005.25, 1050000.25, 5, 0),
  list(0, 10, 5, 0),
  list(-2.5, 2.5, 3, 0),
  list(0, 9.999, 2, 1)
)
for (k in casos) {
  cat(sprintf("%s-%s, %d ticks, %d decimals: %s\n", k[[1]], k[[2]], k[[3]], k[[4]],
              paste(etiquetas(k[[1]], k[[2]], k[[3]], k[[4]]), collapse = " ")))
}
# The log axis 1-100 with 3 ticks: exp of equal steps of log.
cat("log 1-100, 3 ticks:", formatC(mitad_lejos_de_cero(exp(log(1) + (0:2) * (log(100) - log(1)) / 2), 0),
                                   format = "f", digits = 0), "\n")
# Dates 1-30 January 2024 in day numbers from 30 December 1899, five ticks, whole days.
dias <- mitad_lejos_de_cero(45292 + (0:4) * 29 / 4, 0)
cat("dates:", format(as.Date(dias, origin = "1899-12-30"), "%d/%m"), "\n")
