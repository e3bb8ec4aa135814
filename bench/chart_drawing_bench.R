# R's time for bench/chart_drawing_bench.cpp, which runs this script after its own timings:
# a cairo PNG of 1600 x 1000 opened, drawn and closed, empty, with two axes of 11 ticks and
# a grid, with plot(x, y) of 100,000 points and with boxplot(v) of 1,000,000 values, on the
# benchmark's data: u_i = ((i p) mod 1000003 + 0.5) / 1000003, the box values -log(u_i)
# with p = 104729, the scatter's x and y the u_i with p = 7919 and p = 15485863.
#   Rscript bench/chart_drawing_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
x <- u(1e5, 7919)
y <- u(1e5, 15485863)
v <- -log(u(1e6, 104729))
f <- tempfile(fileext = ".png")

medir <- function(nombre, veces, dibujo) {
  t <- system.time(for (r in 1:veces) {
    png(f, 1600, 1000, type = "cairo"); dibujo(); dev.off()
  })[["elapsed"]] / veces
  cat(sprintf("R %-52s %9.2f ms (mean of %d runs)\n", nombre, 1000 * t, veces))
}
medir("png(1600 x 1000, cairo) + plot.new + dev.off", 20, function() plot.new())
medir("the same with two axes of 11 ticks and a grid", 20, function() {
  plot.new(); plot.window(c(0, 1), c(0, 1))
  axis(1, at = seq(0, 1, 0.1)); axis(2, at = seq(0, 1, 0.1)); grid(10, 10)
})
medir("plot(x, y), 100,000 points", 3, function() plot(x, y))
medir("boxplot(v), 1,000,000 values", 3, function() boxplot(v))
fuera <- boxplot.stats(v)$out
cat(sprintf("(boxplot marks %d values beyond its fences)\n", length(fuera)))
unlink(f)
