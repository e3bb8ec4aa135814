# R's time beside bench/diversity_bootstrap_bench.cpp on the same data: 2,000 sampling units
# of 200 species in 20 groups of 100, B = 1,000 bootstrap samples of each group's units, and
# the Shannon index of each sample (vegan::diversity of the pooled counts).
#   Rscript bench/diversity_bootstrap_bench.R
suppressMessages(library(vegan))
valor <- function(i, j) ((i * 7919 + j * 104729) %% 1000003) / 1000003
unidades <- 2000; especies <- 200; B <- 1000
x <- floor(10 * outer(1:unidades, 1:especies, valor)^2)
grupo <- (seq_len(unidades) - 1) %/% 100 + 1
set.seed(1)
t <- system.time(for (g in 1:20) {
  xg <- x[grupo == g, ]
  R <- nrow(xg)
  h <- replicate(B, vegan::diversity(colSums(xg[sample(R, R, TRUE), ])))
})
cat(sprintf("R replicate(B, diversity(colSums(x[sample(R, R, TRUE), ]))) per group, Shannon only: %.2f s cpu, %.2f s wall\n",
            t[["user.self"]] + t[["sys.self"]], t[["elapsed"]]))
