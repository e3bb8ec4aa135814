# R's time for bench/formula_calculator_bench.cpp on 1,000,000 rows of the same kind: the
# body mass index d$imc <- d$peso/d$altura^2, then as.character() of it (the calculator
# writes text).
#   Rscript bench/formula_calculator_bench.R
filas <- 1e6
# Data of the benchmark's shape: weights 40 to 140, heights 1.4 to 1.9, every thousandth
# weight missing.
set.seed(2024)
x <- runif(filas, 0, 100)
d <- data.frame(peso = round(40 + x, 2), altura = round(1.4 + x / 200, 3))
d$peso[seq(1000, filas, by = 1000)] <- NA

medir <- function(expr) {
  t <- system.time(expr)
  1000 * c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
veces <- 5
calculo <- sapply(1:veces, function(k) medir(d$imc <- d$peso / d$altura^2))
# The assignment inside medir() changes a copy of d; the text is made of the global column.
d$imc <- d$peso / d$altura^2
texto <- sapply(1:veces, function(k) medir(imc_texto <- as.character(d$imc)))
# as.character() of a double vector defers the conversion until the strings are read;
# paste0() makes every string.
hechos <- sapply(1:veces, function(k) medir(imc_hechos <- paste0(d$imc)))
cat(sprintf("R d$imc <- d$peso/d$altura^2: %7.1f ms cpu %7.1f ms real\n",
            median(calculo["cpu", ]), median(calculo["real", ])))
cat(sprintf("R as.character(d$imc):       %7.1f ms cpu %7.1f ms real\n",
            median(texto["cpu", ]), median(texto["real", ])))
cat(sprintf("R paste0(d$imc), strings made: %7.1f ms cpu %7.1f ms real\n",
            median(hechos["cpu", ]), median(hechos["real", ])))
cat(sprintf("(medians of %d runs)\n", veces))
