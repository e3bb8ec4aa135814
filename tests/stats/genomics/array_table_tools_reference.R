# Writes array_table_tools_reference.h: the reference values of the array table tools, each
# from R's own functions where R has one (scale, quantile, median, qnorm, rank,
# limma::avereps, cor.test) and, for the equalisation of every quantile, in hand R code of
# the rule (columns sorted with missing values first and ties in record order, divided by
# their type-1 Q3, row medians, times the mean Q3, mapped back by sorted position; missing
# inputs stay missing). limma is needed. Run from this folder:
#   Rscript array_table_tools_reference.R
library(limma)
salida <- "array_table_tools_reference.h"
num <- function(v) paste(ifelse(is.na(v), "kNA", sprintf("%.17g", v)), collapse = ", ")
lineas <- c("// Made by array_table_tools_reference.R from R; do not edit by hand.",
            "#pragma once", "", "#include <cmath>", "#include <vector>", "",
            "namespace corvana::prueba::referencia_arreglos {", "",
            "inline const double kNA = std::nan(\"\");")
vector <- function(nombre, v, comentario) {
  lineas <<- c(lineas, paste0("// ", comentario),
               sprintf("inline const std::vector<double> %s = {%s};", nombre, num(v)))
}

# Three arrays of eight spots, with ties, missing cells, a zero and negative values.
X <- cbind(a1 = c(5.2, 3.1, NA, 3.1, 8.4, 0, 6.0, 2.5),
           a2 = c(4.0, 2.2, 7.5, 2.2, NA, NA, 5.1, 3.3),
           a3 = c(-1.5, 9.0, 4.4, 6.1, 4.4, 2.8, 3.9, -0.7))
vector("Arreglos", as.vector(X), "The arrays a1, a2, a3, one after the other (NA missing).")
nq <- function(X) {
  ord <- apply(X, 2, function(x) order(x, na.last = FALSE))
  q3 <- apply(X, 2, function(x) quantile(x, 0.75, type = 1, na.rm = TRUE, names = FALSE))
  S <- sapply(seq_len(ncol(X)), function(p) X[ord[, p], p] / q3[p])
  ref <- apply(S, 1, function(r) if (all(is.na(r))) NA else median(r, na.rm = TRUE)) * mean(q3)
  Y <- X
  for (p in seq_len(ncol(X))) Y[ord[, p], p] <- ref
  Y[is.na(X)] <- NA
  Y
}
por <- function(X, f) apply(X, 2, f)
metodos <- list(
  Est = scale(X),
  Q75 = por(X, function(x) x / quantile(x, 0.75, type = 1, na.rm = TRUE, names = FALSE)),
  Q50 = por(X, function(x) x / median(x, na.rm = TRUE)),
  NQ = nq(X),
  EN = por(X, function(x) qnorm(rank(x, na.last = "keep") / (sum(!is.na(x)) + 1))),
  RG = por(X, function(x) rank(x, na.last = "keep")))
logaritmo <- function(Y, f) ifelse(!is.na(Y) & Y > 0, suppressWarnings(f(Y)), Y)
for (m in names(metodos)) {
  Y <- metodos[[m]]
  vector(m, as.vector(Y), sprintf("%s of each array, as the arrays.", m))
  if (m %in% c("Q75", "Q50", "NQ")) {
    vector(paste0(m, "Log2"), as.vector(logaritmo(Y, log2)), sprintf("log2 of %s where > 0.", m))
    vector(paste0(m, "Log10"), as.vector(logaritmo(Y, log10)), sprintf("log10 of %s where > 0.", m))
    vector(paste0(m, "Ln"), as.vector(logaritmo(Y, log)), sprintf("log of %s where > 0.", m))
  }
}

# Twelve spots of five genes on three arrays; gene 40 is empty in every array, gene 7 in
# array b2 only.
gen <- c(12, 7, 3, 12, 40, 7, 3, 25, 12, 40, 25, 3)
R <- cbind(b1 = c(1.5, 2.0, 0.25, 1.75, NA, 2.5, NA, 9.1, 1.25, NA, 8.3, 0.5),
           b2 = c(3.0, NA, 4.5, NA, NA, NA, 4.0, 6.6, 3.5, NA, NA, 4.25),
           b3 = c(0.1, 0.2, 0.3, 0.4, NA, 0.6, 0.7, 0.8, 0.9, NA, 1.1, 1.2))
vector("Genes", gen, "The gene code of each spot.")
vector("Replicas", as.vector(R), "The arrays b1, b2, b3 of the spots, one after the other.")
A <- avereps(R, ID = gen)
A <- A[order(as.numeric(rownames(A))), , drop = FALSE]
A[is.nan(A)] <- NA
A <- A[rowSums(!is.na(A)) > 0, , drop = FALSE]
vector("ReplicasGenes", as.numeric(rownames(A)), "The genes of avereps(R, ID = gen), sorted, all-empty ones dropped.")
vector("ReplicasMedias", as.vector(A), "Their means per array, one array after the other.")

# Rows of two groups over five columns. X rows: x1, x2, x3 (x3 constant); Y rows: y1, y2
# (two values), y3 far from zero.
F <- rbind(x1 = c(2.5, 3.1, 4.8, 1.2, 5.0),
           x2 = c(1, 3, 1, 3, NA),
           x3 = c(7, 7, 7, 7, 7),
           y1 = c(1, 3, 1, 3, 2),
           y2 = c(4.2, NA, NA, 2.2, NA),
           y3 = 1e8 + c(0.3, 2.9, 5.5, 1.1, 4.0))
vector("Filas", as.vector(t(F)), "The rows x1, x2, x3, y1, y2, y3, one after the other.")
r <- p <- c()
for (a in c("x1", "x2")) for (b in c("y1", "y3")) {
  k <- !is.na(F[a, ]) & !is.na(F[b, ])
  ct <- cor.test(F[a, k], F[b, k])
  r <- c(r, ct$estimate[[1]]); p <- c(p, ct$p.value)
}
vector("FilasR", r, "cor.test(x, y)$estimate on the complete columns: x1-y1, x1-y3, x2-y1, x2-y3.")
vector("FilasP", p, "cor.test(x, y)$p.value of the same pairs.")
vector("FilasDosR", c(cor(F["x1", c(1, 4)], F["y2", c(1, 4)]), cor(F["x2", c(1, 4)], F["y2", c(1, 4)])),
       "cor over the two complete columns of x1-y2 and x2-y2.")
lineas <- c(lineas, "", "}  // namespace corvana::prueba::referencia_arreglos")
writeLines(lineas, salida)
