# R's time for bench/principal_components_bench.cpp, which runs this script after its own
# timings: prcomp(x, scale. = TRUE) of the benchmark's 1,000,000 records of 20 variables,
# x[i, j] = u(i, p_j) + (j mod 4) u(i, 7919) rounded to six decimals,
# u(i, p) = ((i p) mod 1000003) / 1000003, with the first two eigenvalues.
#   Rscript bench/principal_components_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003) / 1000003
n <- 1e6
primos <- c(104729, 1299709, 15485863, 32452843, 49979687, 67867967, 86028121, 104395301,
            122949823, 141650939, 160481183, 179424673, 198491317, 217645177, 236887691,
            256203161, 275604541, 295075147, 314606869, 334214459)
comun <- u(n, 7919)
x <- sapply(seq_along(primos), function(j) round(u(n, primos[j]) + (j %% 4) * comun, 6))
t <- system.time(p <- prcomp(x, scale. = TRUE))
cat(sprintf("R prcomp(x, scale. = TRUE), %s x %d %12.1f ms elapsed %12.1f ms cpu  lambda1=%.10g lambda2=%.10g\n",
            format(n, big.mark = ",", scientific = FALSE), ncol(x), 1000 * t[["elapsed"]],
            1000 * (t[["user.self"]] + t[["sys.self"]]), p$sdev[1]^2, p$sdev[2]^2))
