# Writes correspondence_analysis_reference.h: base R's correspondence analysis of HairEyeColor
# summed over Sex (Hair x Eye) and the multiple analysis of its three variables, from the 32
# rows of as.data.frame(HairEyeColor) weighted by Freq. Simple: the singular values of the
# standardised residuals S = (P - r c') / sqrt(r c'), chisq.test()'s statistic, the principal
# coordinates F = Dr^-1/2 U D and C = Dc^-1/2 V D of the three non-trivial axes with each
# column turned so that its entry of largest magnitude is positive. Multiple: the Burt table
# crossprod(Z) of the indicator matrix of the expanded records, categories of each variable in
# the order of their first record, and MASS::mca()'s singular values, squared.
# Run from this folder:
#   Rscript correspondence_analysis_reference.R
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
salida <- c("// Made by correspondence_analysis_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <vector>", "",
            "namespace corvana::prueba::referencia_correspondencias {", "")
add <- function(...) salida <<- c(salida, ...)

df <- as.data.frame(HairEyeColor)
add("// as.data.frame(HairEyeColor)$Freq: Hair varies fastest, then Eye, then Sex.",
    vec("Frecuencias", df$Freq), "")

tab <- apply(HairEyeColor, c(1, 2), sum)
n <- sum(tab)
P <- tab / n
r <- rowSums(P)
cc <- colSums(P)
S <- (P - r %o% cc) / sqrt(r %o% cc)
s <- svd(S)
orientar <- function(m) {
  for (j in seq_len(ncol(m))) if (abs(min(m[, j])) > abs(max(m[, j]))) m[, j] <- -m[, j]
  m
}
k <- 3
Fc <- orientar(diag(1 / sqrt(r)) %*% s$u[, 1:k] %*% diag(s$d[1:k]))
Cc <- orientar(diag(1 / sqrt(cc)) %*% s$v[, 1:k] %*% diag(s$d[1:k]))
add("// apply(HairEyeColor, c(1, 2), sum) by rows (Black, Brown, Red, Blond x Brown, Blue, Hazel, Green).",
    vec("Tabla", t(tab)),
    "// svd(S)$d, chisq.test(tab)$statistic and n.",
    vec("ValoresSingulares", s$d),
    sprintf("inline constexpr double ChiCuadrado = %s;", num(unname(chisq.test(tab)$statistic))),
    sprintf("inline constexpr double N = %s;", num(n)),
    "// The principal coordinates of the three non-trivial axes, by rows.",
    vec("CoordenadasFila", t(Fc)), vec("CoordenadasColumna", t(Cc)), "")

ex <- df[rep(seq_len(nrow(df)), df$Freq), c("Hair", "Eye", "Sex")]
for (v in names(ex)) ex[[v]] <- factor(as.character(ex[[v]]), levels = unique(as.character(df[[v]])))
Z <- do.call(cbind, lapply(ex, function(f) outer(as.integer(f), seq_along(levels(f)), "==") * 1))
burt <- crossprod(Z)
m <- MASS::mca(ex, nf = 7)
add("// crossprod(Z) by rows: Hair (Black, Brown, Red, Blond), Eye (Brown, Blue, Hazel, Green), Sex (Male, Female).",
    vec("Burt", t(burt)),
    "// MASS::mca(ex, nf = 7)$d^2: the non-zero singular values of the Burt table.",
    vec("ValoresSingularesBurt", m$d^2), "")

add("}  // namespace corvana::prueba::referencia_correspondencias")
writeLines(salida, "correspondence_analysis_reference.h")
