# Reference values of the pie-chart tables and the star-plot radii in pie_chart_run_test.cpp
# and star_plot_run_test.cpp: Rscript tests/stats/descriptive/pie_star_reference.R
options(digits = 17)

# Classes in rows: a record without a group or without a class counts nowhere.
grupo <- c("a", "a", "b", "b", "c", "a", "b", NA, "c", "a", "b", "c")
color <- c("rojo", "verde", "rojo", "azul", "verde", "rojo", NA, "rojo", "azul", "azul",
           "verde", "rojo")
tam <- c("chico", "grande", "chico", "chico", "grande", "grande", "chico", "chico", "grande",
         "chico", "grande", "chico")
f <- c(2, 1, 3, 1, 2, 4, 5, 7, 1, 2, 0, 3)
niveles <- function(x) unique(x[!is.na(x)])
g <- factor(grupo, levels = niveles(grupo))
print(xtabs(f ~ g + factor(color, levels = niveles(color))))
print(xtabs(~ g + factor(color, levels = niveles(color))))
print(xtabs(f ~ g + factor(tam, levels = niveles(tam))))
print(table(factor(color, levels = niveles(color))))

# Classes in columns: the sums of the valid values, NA for a group without any.
y1 <- c(1.25, 2.5, NA, 4, 5.5, 6, 7.75, 100, 9, 10, 11.5, 12)
y2 <- c(3, NA, 1, 2, NA, 4, 5, 100, NA, 6, 7, NA)
suma <- function(v) if (all(is.na(v))) NA else sum(v, na.rm = TRUE)
print(tapply(y1, g, suma))
print(tapply(y2, g, suma))

# Star plots: group means, then per variable |scale(m) - min| + 1.
gr <- c(rep(c("A", "B", "C", "D"), each = 3), NA)
v <- list(
  v1 = c(1.5, 2, 2.5, 3, 4, 5, 0.5, 1, NA, 10, 12, 11, 100),
  v2 = c(10, 20, 30, 5, 5, 5, 7, 8, 9, 1, 2, 3, 100),
  v3 = c(3.3, 4.4, 5.5, 6.6, 1.1, 2.2, 9.9, 8.8, 7.7, 0.1, 0.2, 0.3, 100),
  v4 = c(2, 4, 6, 1, 3, 5, 8, 9, 10, NA, NA, NA, 100),
  v5 = rep(7, 13))
for (n in names(v)) {
  m <- tapply(v[[n]], gr, mean, na.rm = TRUE)
  m[is.nan(m)] <- NA
  z <- as.vector(scale(m))
  cat(n, "means:", format(m, digits = 17), "\n")
  cat(n, "radii:", format(abs(z - min(z, na.rm = TRUE)) + 1, digits = 17), "\n")
}
