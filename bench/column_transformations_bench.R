# R's time for the column transformations of bench/column_transformations_bench.cpp on the
# same data: 1,000,000 records in 20 groups, (a - mean(a)) / sd(a), frank(a) and cumsum(a) by
# group with data.table, and rowMeans of five columns.
#   Rscript bench/column_transformations_bench.R
library(data.table)
filas <- 1e6
i <- 1:filas
multiplicadores <- c(7919, 104729, 1299709, 15485863, 179424673)
valores <- lapply(multiplicadores, function(m) round(((i * m) %% 1000003) / 100, 2))
d <- data.table(g = i %% 20 + 1, a = valores[[1]], b = valores[[2]], c = valores[[3]],
                e = valores[[4]], f = valores[[5]])

medir <- function(expr) {
  t <- system.time(expr)
  c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
veces <- 3
mediana <- function(t) sprintf("%.3f s cpu, %.3f s elapsed", median(t["cpu", ]), median(t["real", ]))
test <- sapply(1:veces, function(k) medir(d[, est := (a - mean(a)) / sd(a), by = g]))
trang <- sapply(1:veces, function(k) medir(d[, rang := frank(a), by = g]))
tacum <- sapply(1:veces, function(k) medir(d[, acum := cumsum(a), by = g]))
tmedia <- sapply(1:veces, function(k) medir(d[, media := rowMeans(.SD), .SDcols = c("a", "b", "c", "e", "f")]))
cat(sprintf("(a - mean(a)) / sd(a) by 20 groups: %s\n", mediana(test)))
cat(sprintf("frank(a) by 20 groups: %s\n", mediana(trang)))
cat(sprintf("cumsum(a) by 20 groups: %s\n", mediana(tacum)))
cat(sprintf("rowMeans of 5 columns: %s\n", mediana(tmedia)))
cat(sprintf("(medians of %d runs)\n", veces))
