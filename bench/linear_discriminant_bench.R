# R's time for bench/linear_discriminant_bench.cpp, which runs this script after its own
# timings, on the benchmark's data: record i (from 1) in group i mod 5, variable j (1 to 10)
# ((i 7919 + j 104729) mod 1000003 mod 10000) / 1000 + (i mod 5) j / 10, as the benchmark
# writes it in its table with three decimals. MASS::lda(x, g) and predict() of its classes.
#   Rscript bench/linear_discriminant_bench.R
suppressMessages(library(MASS))
i <- as.numeric(1:1e6)
g <- factor(i %% 5)
x <- sapply(1:10, function(j) ((i * 7919 + j * 104729) %% 1000003 %% 10000) / 1000 + (i %% 5) * j / 10)
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("R %-40s %8.2f s elapsed %8.2f s cpu\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]]))
  flush(stdout())
}
medir("lda(x, g), 1e6 x 10, 5 groups", l <- lda(x, g))
medir("predict(l)$class", clases <- predict(l)$class)
cat(sprintf("R svd^2 (G - 1)/(N - G): %s\n",
            paste(sprintf("%.6f", l$svd^2 * 4 / (1e6 - 5)), collapse = " ")))
