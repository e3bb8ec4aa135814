# Writes canonical_correlation_reference.h: LifeCycleSavings and R's canonical correlations of
# (pop15, pop75) with (sr, dpi, ddpi): cancor()'s correlations, its coefficients times
# sqrt(n - 1) (the scale of a unit-variance variate), Bartlett's chi-square
# -((n - 1) - (p1 + p2 + 1) / 2) log(prod_{j >= k} (1 - r_j^2)) with its degrees of freedom and
# pchisq() p-values, cov() and cor() of the five variables; the coefficients of the
# standardised variables (cancor() of scale()), and the same with pop75 of record 3 missing,
# whose saved variates standardise each variable by its own valid values.
# Run from this folder:
#   Rscript canonical_correlation_reference.R
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
salida <- c("// Made by canonical_correlation_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <cmath>", "#include <vector>", "",
            "namespace corvana::prueba::referencia_canonicas {", "")
add <- function(...) salida <<- c(salida, ...)

d <- LifeCycleSavings[, c("pop15", "pop75", "sr", "dpi", "ddpi")]
add("// pop15, pop75, sr, dpi, ddpi, record by record.", vec("Datos", t(as.matrix(d))), "")
x <- as.matrix(d[, 1:2])
y <- as.matrix(d[, 3:5])

bartlett <- function(r, n, p1, p2) {
  m <- length(r)
  chi <- sapply(1:m, function(k) -((n - 1) - (p1 + p2 + 1) / 2) * log(prod(1 - r[k:m]^2)))
  gl <- sapply(1:m, function(k) (p1 - k + 1) * (p2 - k + 1))
  list(chi = chi, gl = gl, p = pchisq(chi, gl, lower.tail = FALSE))
}

n <- nrow(x)
cc <- cancor(x, y)
b <- bartlett(cc$cor, n, 2, 3)
add("// cancor(x, y) with x = (pop15, pop75), y = (sr, dpi, ddpi).",
    vec("R", cc$cor), vec("Chi", b$chi), vec("Gl", b$gl), vec("P", b$p),
    "// $xcoef and $ycoef times sqrt(n - 1), by rows.",
    vec("CoefX", t(cc$xcoef * sqrt(n - 1))), vec("CoefY", t(cc$ycoef * sqrt(n - 1))),
    "// cov() and cor() of the five variables, by rows.",
    vec("Cov", cov(d)), vec("Cor", cor(d)), "")

# Groups swapped: p1 = 3 > p2 = 2.
cs <- cancor(y, x)
add("// cancor(y, x): three variables in group I.",
    vec("CoefXInvertido", t(cs$xcoef * sqrt(n - 1))), "")

ce <- cancor(scale(x), scale(y))
add("// cancor(scale(x), scale(y)) coefficients times sqrt(n - 1), by rows.",
    vec("CoefXEstandarizado", t(ce$xcoef * sqrt(n - 1))),
    vec("CoefYEstandarizado", t(ce$ycoef * sqrt(n - 1))), "")

# pop75 of record 3 missing: the analysis runs on the 49 complete records, and the saved
# variates standardise every value by the mean and sd of all valid values of its variable.
dm <- d
dm$pop75[3] <- NA
completos <- complete.cases(dm)
xm <- as.matrix(dm[completos, 1:2])
ym <- as.matrix(dm[completos, 3:5])
nm <- nrow(xm)
cm <- cancor(scale(xm), scale(ym))
estandarizar <- function(z) sweep(sweep(z, 2, colMeans(z, na.rm = TRUE)), 2,
                                  apply(z, 2, sd, na.rm = TRUE), "/")
can1 <- estandarizar(as.matrix(dm[, 1:2])) %*% (cm$xcoef * sqrt(nm - 1))
can2 <- estandarizar(as.matrix(dm[, 3:5])) %*% (cm$ycoef[, 1:2] * sqrt(nm - 1))
add("// pop75[3] missing, standardised: cancor's correlations and the saved variates, by rows",
    "// (NaN where R has NA).", vec("RFaltante", cm$cor), vec("Can1Faltante", t(can1)),
    vec("Can2Faltante", t(can2)), "")

add("}  // namespace corvana::prueba::referencia_canonicas")
writeLines(gsub("\\bNA\\b", "NAN", salida), "canonical_correlation_reference.h")
