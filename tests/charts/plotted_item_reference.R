# Reference values of plotted items: the Y value by sub-kind of grouped data with missing
# values, the error lengths of a bar, type-6 percentile bars and the quartiles and whiskers
# of a box. Run from this folder:
#   Rscript plotted_item_reference.R
x <- c(2, 4, 6, NA, 1, 3, 8, 10, NA, 7, 5, NA)
g <- c("A", "A", "A", "A", "B", "B", "B", "B", "B", "B", "C", "C")
n <- function(v) sum(!is.na(v))
total <- n(x)
cat("media   ", tapply(x, g, mean, na.rm = TRUE), "\n")
cat("mediana ", tapply(x, g, median, na.rm = TRUE), "\n")
cat("cuenta  ", tapply(x, g, n), "\n")
cat("relativa", format(tapply(x, g, n) / total, digits = 15), "\n")
cat("minimo  ", tapply(x, g, min, na.rm = TRUE), "\n")
cat("maximo  ", tapply(x, g, max, na.rm = TRUE), "\n")

a <- c(2, 4, 6)
se <- sd(a) / sqrt(3)
cat(sprintf("se %.9f  extremos %.9f %.9f\n", se, mean(a) - se, mean(a) + se))
cat(sprintf("confianza %.9f  prediccion %.9f  se mediana %.9f\n",
            qt(0.975, 2) * se, qt(0.975, 2) * sd(a), sqrt(pi / 2) * se))

b <- c(1, 3, 8, 10, 7)
for (q in c(0.5, 0.6)) {
  p <- quantile(b, c(0.5 * (1 - q), 1 - 0.5 * (1 - q)), type = 6)
  cat(sprintf("percentil q=%.1f: arriba %.9f abajo %.9f\n", q, p[2] - mean(b), mean(b) - p[1]))
}

caja <- 1:10
cat("cuartiles tipo 1", quantile(caja, c(0.25, 0.75), type = 1), "\n")
cat("cuartiles tipo 6", quantile(caja, c(0.25, 0.75), type = 6), "\n")
cat("mediana", median(caja), "\n")
caja30 <- c(caja, 30)
q <- quantile(caja30, c(0.25, 0.75), type = 1)
cat("con 30: cuartiles", q, " cerca superior", q[2] + 1.5 * (q[2] - q[1]),
    " mediana", median(caja30), "\n")
