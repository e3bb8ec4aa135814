# R's time for bench/species_accumulation_bench.cpp on the same 100,000 records: T = 300
# trajectories of distinct species counts, then the median and the 2.5 and 97.5 percentiles
# of each sample size.
#   Rscript bench/species_accumulation_bench.R
n <- 1e5; T <- 300
i <- 1:n
x <- floor(500 * ((i * 0.6180339887) %% 1)^2)
set.seed(2024)
medir <- function(expr) {
  t <- system.time(expr)
  1000 * c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
veces <- 3
tiempos <- sapply(1:veces, function(k) medir({
  S <<- replicate(T, cumsum(!duplicated(x[sample(n, n, TRUE)])))
  mediana <<- apply(S, 1, median)
  bandas <<- apply(S, 1, quantile, probs = c(0.025, 0.975))
}))
cat(sprintf("R replicate(T, cumsum(!duplicated(...))) + apply median, quantile: %8.1f ms cpu %8.1f ms real\n",
            median(tiempos["cpu", ]), median(tiempos["real", ])))
cat(sprintf("(medians of %d runs; final median %g)\n", veces, mediana[n]))
