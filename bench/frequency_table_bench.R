# R's time for the frequency tables of bench/frequency_table_bench.cpp on the same data:
# 1,000,000 reals into 20 classes over 0 .. 10000.02 and into the automatic 19 classes over
# their range, by table(cut(...)), 1,000,000 records of 50,000 distinct texts by table(x), and
# the Weibull fitted by MASS::fitdistr with the 20 classes counted by table(cut(...)).
#   Rscript bench/frequency_table_bench.R
filas <- 1e6
i <- 1:filas
x <- ((i * 7919) %% 1000003) / 100
textos <- paste0("c", (i * 104729) %% 50000)

clases <- function(x, k, menor, mayor) {
  D <- (mayor - menor) / k
  table(cut(x, breaks = c(menor + D * (0:(k - 1)), mayor), right = TRUE, include.lowest = TRUE))
}

medir <- function(expr) {
  t <- system.time(expr)
  c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
veces <- 3
mediana <- function(t) sprintf("%.3f s cpu, %.3f s elapsed", median(t["cpu", ]), median(t["real", ]))
t20 <- sapply(1:veces, function(k2) medir(clases(x, 20, 0, 10000.02)))
k <- trunc(log2(filas + 1))
tauto <- sapply(1:veces, function(k2) medir(clases(x, k, min(x), max(x))))
ttextos <- sapply(1:veces, function(k2) medir(table(textos)))
tweibull <- sapply(1:veces, function(k2) medir({
  MASS::fitdistr(x, "weibull")
  clases(x, 20, 0, 10000.02)
}))
cat(sprintf("table(cut(x)), 20 classes: %s\n", mediana(t20)))
cat(sprintf("table(cut(x)), %d classes: %s\n", k, mediana(tauto)))
cat(sprintf("table(x), %d texts: %s\n", length(unique(textos)), mediana(ttextos)))
cat(sprintf("fitdistr(x, \"weibull\") + table(cut(x)), 20 classes: %s\n", mediana(tweibull)))
cat(sprintf("(medians of %d runs)\n", veces))
