# R's time for bench/graph_export_bench.cpp, which runs this script after its own timings:
# the picture of a scatter of 10,000 points at four times the graph window's picture,
#   png(width = 4 * w, height = 4 * h); plot(x, y); dev.off()
# on the benchmark's points: u_i = ((i p) mod 1000003 + 0.5) / 1000003, x with p = 7919 and
# y with p = 15485863. The width and the height come as the arguments after the script's name.
argumentos <- commandArgs(trailingOnly = TRUE)
w <- as.integer(argumentos[2])
h <- as.integer(argumentos[3])
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
x <- u(1e4, 7919)
y <- u(1e4, 15485863)
f <- tempfile(fileext = ".png")
veces <- 10
t <- system.time(for (r in 1:veces) {
  png(f, width = 4 * w, height = 4 * h); plot(x, y); dev.off()
})[["elapsed"]] / veces
cat(sprintf("R png(%d x %d) + plot(x, y) of 10,000 points + dev.off %9.2f ms (mean of %d runs)\n",
            4 * w, 4 * h, 1000 * t, veces))
unlink(f)
