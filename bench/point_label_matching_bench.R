# R's time beside bench/point_label_matching_bench.cpp, which runs this script after its own
# timings: the same 10,000 labels and 1,000 patterns, each pattern searched in the upper-cased
# labels with grepl(fixed = TRUE), as an "Incluye" search does.
#   Rscript bench/point_label_matching_bench.R bench/point_label_matching_bench.R
i <- 0:9999
rotulos <- sprintf("lote-%d-%s", (i * 7919) %% 100003, c("ña", "Sur", "b", "x")[i %% 4 + 1])
k <- 0:999
patrones <- as.character((k * 613) %% 1000)
veces <- 5
tiempos <- replicate(veces, system.time({
  m <<- toupper(rotulos)
  hallados <<- logical(length(m))
  for (p in toupper(patrones)) hallados <<- hallados | grepl(p, m, fixed = TRUE)
})[["elapsed"]])
cat(sprintf("R grepl(p, toupper(labels), fixed = TRUE), %d labels x %d patterns: %.1f ms (%d matched)\n",
            length(rotulos), length(patrones), 1000 * median(tiempos), sum(hallados)))
cat(sprintf("(median of %d runs)\n", veces))
