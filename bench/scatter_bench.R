# R's time for bench/scatter_bench.cpp, which runs this script after its own timings:
# png(width = 1280, height = 800); plot(x, y); dev.off() on every point of the benchmark's
# tables of 50,000, 100,000 and 1,000,001 records (R draws them all, without thinning),
# u_i = ((i p) mod 1000003 + 0.5) / 1000003, x with p = 7919 and y with p = 15485863.
#   Rscript bench/scatter_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
f <- tempfile(fileext = ".png")
for (n in c(50000, 100000, 1000001)) {
  x <- u(n, 7919)
  y <- u(n, 15485863)
  veces <- if (n > 100000) 3 else 5
  t <- system.time(for (r in 1:veces) {
    png(f, width = 1280, height = 800); plot(x, y); dev.off()
  })[["elapsed"]] / veces
  cat(sprintf("R %-56s %9.2f ms (mean of %d runs)\n",
              sprintf("png(1280 x 800) + plot(x, y) + dev.off, %s points",
                      format(n, big.mark = ",", scientific = FALSE)), 1000 * t, veces))
}
unlink(f)
