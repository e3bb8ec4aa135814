# R's time for bench/graph_window_bench.cpp, which runs this script after its own timings:
# png(width = 1280, height = 800); plot(x, y); dev.off() on the benchmark's 100,000 points,
# u_i = ((i p) mod 1000003 + 0.5) / 1000003, x with p = 7919 and y with p = 15485863.
#   Rscript bench/graph_window_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
x <- u(1e5, 7919)
y <- u(1e5, 15485863)
f <- tempfile(fileext = ".png")
veces <- 5
t <- system.time(for (r in 1:veces) {
  png(f, width = 1280, height = 800); plot(x, y); dev.off()
})[["elapsed"]] / veces
cat(sprintf("R %-52s %9.2f ms (mean of %d runs)\n",
            "png(1280 x 800) + plot(x, y) + dev.off, 100,000 points", 1000 * t, veces))
unlink(f)
