# Writes contingency_tables_reference.h: R's values for the frequency displays of a 2 x 3
# table (prop.table, chisq.test's expected frequencies, residuals and standardized
# residuals), the coefficients of a 3 x 3 table, Cramér's coefficient of HairEyeColor summed
# over Sex, and the one-way test of equal proportions. Cramér's coefficient is
# sqrt(chi^2 / (N (min(r, c) - 1))).
# Run from this folder:
#   Rscript contingency_tables_reference.R
num <- function(v) sprintf("%.17g", v)
lista <- function(nombre, v)
  paste0("inline constexpr double ", nombre, "[] = {", paste(num(v), collapse = ", "), "};")
valor <- function(nombre, v) paste0("inline constexpr double ", nombre, " = ", num(v), ";")
# Row by row: every row's cells and its margin, then the column margins and the grand total.
display <- function(nombre, celdas, filas, columnas, total)
  lista(nombre, c(as.vector(t(cbind(celdas, filas))), columnas, total))

# The 2 x 3 table: rows r1 r2, columns c1 c2 c3.
O <- matrix(c(5, 3, 2,
              4, 6, 10), 2, byrow = TRUE)
N <- sum(O)
chi <- suppressWarnings(chisq.test(O, correct = FALSE))
E <- chi$expected
fr <- prop.table(O, 1); fc <- prop.table(O, 2); ft <- prop.table(O)

# A 3 x 3 table.
O33 <- matrix(c(8, 2, 3,
                1, 9, 2,
                4, 3, 7), 3, byrow = TRUE)
chi33 <- chisq.test(O33, correct = FALSE)
N33 <- sum(O33)
E33 <- chi33$expected
po <- sum(diag(O33)) / N33; pe <- sum(diag(E33)) / N33

# HairEyeColor summed over Sex: hair in rows, eyes in columns.
pelo_ojos <- apply(HairEyeColor, c(1, 2), sum)
chi_po <- chisq.test(pelo_ojos)
textos <- function(nombre, v)
  paste0("inline constexpr const char* ", nombre, "[] = {", paste0('"', v, '"', collapse = ", "), "};")

# One row variable alone: the counts 3, 5, 2 tested for equal proportions.
una <- chisq.test(c(3, 5, 2))

lineas <- c(
  "// Made by contingency_tables_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_tablas {",
  "",
  "// The 2 x 3 table 5 3 2 / 4 6 10: each display row by row, every row ending in its",
  "// margin, then the column margins and the grand total.",
  display("Absolutas", O, rowSums(O), colSums(O), N),
  display("PorFila", fr, rowSums(fr), colSums(O) / N, 1),
  display("PorColumna", fc, rowSums(O) / N, colSums(fc), 1),
  display("AlTotal", ft, rowSums(ft), colSums(ft), sum(ft)),
  display("Esperadas", E, rowSums(E), colSums(E), sum(E)),
  display("Desvios", O - E, rowSums(O - E), colSums(O - E), sum(colSums(O - E))),
  lista("Estandarizados", as.vector(t(chi$residuals))),
  display("Ajustados", chi$stdres, rowSums(chi$stdres), colSums(chi$stdres),
          sum(colSums(chi$stdres))),
  valor("Chi2x3", chi$statistic),
  valor("PChi2x3", chi$p.value),
  "",
  "// The 3 x 3 table 8 2 3 / 1 9 2 / 4 3 7.",
  valor("Cramer3x3", sqrt(chi33$statistic / (N33 * (3 - 1)))),
  valor("Kappa3x3", (po - pe) / (1 - pe)),
  valor("Pearson3x3", sqrt(chi33$statistic / (N33 + chi33$statistic))),
  "",
  "// HairEyeColor summed over Sex, one cell a record: hair, eyes and count.",
  textos("PeloDeCelda", rep(rownames(pelo_ojos), each = ncol(pelo_ojos))),
  textos("OjosDeCelda", rep(colnames(pelo_ojos), times = nrow(pelo_ojos))),
  lista("CuentaDeCelda", as.vector(t(pelo_ojos))),
  valor("CramerPeloOjos", sqrt(chi_po$statistic / (sum(pelo_ojos) * (min(dim(pelo_ojos)) - 1)))),
  "",
  "// The counts 3, 5, 2 of one row variable.",
  valor("ChiUna", una$statistic),
  valor("PChiUna", una$p.value),
  "",
  "}  // namespace corvana::prueba::referencia_tablas")
writeLines(lineas, "contingency_tables_reference.h")
