# R's time for bench/principal_coordinates_bench.cpp, which runs this script after its own
# timings: cmdscale(dist(x), k = 3, eig = TRUE) of the benchmark's 2,000 points in four
# dimensions, x_ij = u(i, p_j), u(i, p) = ((i p) mod 1000003 + 0.5) / 1000003,
# p = 7919, 15485863, 104729, 1299709, with the sum of the positive eigenvalues.
#   Rscript bench/principal_coordinates_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
n <- 2000
x <- sapply(c(7919, 15485863, 104729, 1299709), function(p) u(n, p))
t <- system.time(r <- cmdscale(dist(x), k = 3, eig = TRUE))
cat(sprintf("R cmdscale(dist(x), k = 3, eig = TRUE), %s points %12.1f ms elapsed %12.1f ms cpu  suma=%.10g\n",
            format(n, big.mark = ",", scientific = FALSE), 1000 * t[["elapsed"]],
            1000 * (t[["user.self"]] + t[["sys.self"]]), sum(r$eig[r$eig > 1e-12])))
