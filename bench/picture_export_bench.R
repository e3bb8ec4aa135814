# R's time for bench/picture_export_bench.cpp, which runs this script after its own timings:
# svg() and pdf() of 800 x 600 pixels at 96 per inch (8.33 x 6.25 inches) opened, drawn with
# plot(x, y) of 10,000 points and closed, on the benchmark's data: the x and y of the chart
# benchmarks' scatter, u_i = ((i p) mod 1000003 + 0.5) / 1000003 with p = 7919 and
# p = 15485863, for i = 1 .. 10,000.
#   Rscript bench/picture_export_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
x <- u(1e4, 7919)
y <- u(1e4, 15485863)
ancho <- 800 / 96
alto <- 600 / 96

medir <- function(nombre, extension, abrir) {
  f <- tempfile(fileext = extension)
  veces <- 10
  t <- system.time(for (r in 1:veces) {
    abrir(f); plot(x, y); dev.off()
  })[["elapsed"]] / veces
  cat(sprintf("R %-44s %9.2f ms (mean of %d runs, %d bytes)\n", nombre, 1000 * t, veces,
              file.size(f)))
  unlink(f)
}
medir("svg(8.33 x 6.25 in) + plot(x, y) + dev.off", ".svg",
      function(f) svg(f, width = ancho, height = alto))
medir("pdf(8.33 x 6.25 in) + plot(x, y) + dev.off", ".pdf",
      function(f) pdf(f, width = ancho, height = alto))
