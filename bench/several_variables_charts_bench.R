# R's time for bench/several_variables_charts_bench.cpp, which runs this script after its own
# timings, on the same data: grupo g01..g10 ((7919 i) mod 10) and v_j = ((7919 i + 104729 j)
# mod 1000003) / 1000: pairs() of v1..v5 over 10,000 records to a png device; over 1,000,000
# records tapply(v_j, grupo, mean) and boxplot(v_j ~ grupo) for 5 variables, and rowsum of
# v1..v3 by grupo with its barplot.
#   Rscript bench/several_variables_charts_bench.R
datos <- function(n) {
  i <- as.numeric(1:n)
  list(grupo = sprintf("g%02d", (7919 * i) %% 10 + 1),
       v = sapply(1:5, function(j) ((7919 * i + 104729 * j) %% 1000003) / 1000))
}
medir <- function(que, veces, expr) {
  t <- system.time(for (r in 1:veces) eval(expr))[["elapsed"]] / veces
  cat(sprintf("R %-60s %9.2f ms (mean of %d runs)\n", que, 1000 * t, veces))
}
png_nulo <- function() png(tempfile(fileext = ".png"), width = 313, height = 313)
chico <- datos(10000)
medir("pairs() of 5 variables x 10,000 records to png", 3, quote({
  png_nulo(); pairs(chico$v); invisible(dev.off())
}))
grande <- datos(1000000)
medir("tapply(v_j, grupo, mean), 5 variables x 1,000,000", 3,
      quote(for (j in 1:5) tapply(grande$v[, j], grande$grupo, mean)))
medir("boxplot(v_j ~ grupo) to png, 5 variables x 1,000,000", 3, quote({
  png_nulo(); for (j in 1:5) boxplot(grande$v[, j] ~ grande$grupo); invisible(dev.off())
}))
medir("rowsum(v1..v3, grupo) + barplot to png, 1,000,000", 3, quote({
  png_nulo(); barplot(t(rowsum(grande$v[, 1:3], grande$grupo))); invisible(dev.off())
}))
