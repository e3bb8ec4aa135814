# R's time for bench/spanning_tree_bench.cpp, which runs this script after its own timings:
# vegan::spantree(dist(x)) of the benchmark's 10,000 points, x_i = u(i, 7919) and
# y_i = u(i, 15485863), u(i, p) = ((i p) mod 1000003 + 0.5) / 1000003, with the tree's total
# length. Needs the R package vegan.
#   Rscript bench/spanning_tree_bench.R
suppressMessages(library(vegan))
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
n <- 10000
x <- cbind(u(n, 7919), u(n, 15485863))
t <- system.time(arbol <- spantree(dist(x)))
cat(sprintf("R spantree(dist(x)), %s points %12.1f ms elapsed %12.1f ms cpu  longitud=%.10g\n",
            format(n, big.mark = ",", scientific = FALSE), 1000 * t[["elapsed"]],
            1000 * (t[["user.self"]] + t[["sys.self"]]), sum(arbol$dist)))
