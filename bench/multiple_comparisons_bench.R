# R's time for bench/multiple_comparisons_bench.cpp: TukeyHSD on the one-way model of the
# same 1,000 cells of three replicates (the model fit included, as TukeyHSD needs it).
#   Rscript bench/multiple_comparisons_bench.R
celda <- rep(1:1000, each = 3)
replica <- rep(1:3, times = 1000)
y <- (celda %% 37) * 0.1 + ((celda * 7919 + replica * 104729) %% 1000003) / 1e6
g <- factor(celda)
t0 <- system.time(fit <- aov(y ~ g))
t1 <- system.time(h <- TukeyHSD(fit))
cat(sprintf("aov fit   %8.3f s elapsed\nTukeyHSD  %8.3f s elapsed\n", t0[["elapsed"]], t1[["elapsed"]]))
