# R's time for the perspective surface of bench/biplot_series_bench.cpp: the commands that
# the series drawn by R sends, timed inside R: the picture device of 9 x 7 inches, the
# script defining fxy, the 50-value grid on 0 .. 1, persp and the device closed.
#   Rscript bench/biplot_series_bench.R
carpeta <- tempfile()
dir.create(carpeta)
script <- file.path(carpeta, "script.txt")
writeLines("fxy <- function(x, y) x^2 + y^2", script)
png_file <- file.path(carpeta, "MetaSs0.png")
veces <- 20
t <- system.time(for (r in 1:veces) {
  graphics.off()
  png(filename = png_file, width = 9, height = 7, units = "in", res = 72, pointsize = 10,
      type = "cairo")
  source(script)
  x <- seq(0, 1, 1 / 49)
  y <- seq(0, 1, 1 / 49)
  persp(x, y, outer(x, y, fxy), col = "aquamarine", shade = 0.5, ticktype = "detailed",
        phi = 30, theta = 30, cex = 1, xlab = "X", ylab = "Y", zlab = "Z", nticks = 5)
  graphics.off()
})[["elapsed"]] / veces
cat(sprintf("R %-44s %9.2f ms (mean of %d runs)\n", "png + source + seq + persp 50 x 50 + off",
            1000 * t, veces))
unlink(carpeta, recursive = TRUE)
