# R's time for bench/density_estimation_bench.cpp, which runs this script after its own
# timings with the files of its 1,000,000 Normal, Gamma and Weibull values (doubles):
# MASS::fitdistr on the very same values.
#   Rscript bench/density_estimation_bench.R <normal.bin> <gamma.bin> <weibull.bin>
suppressPackageStartupMessages(library(MASS))
archivos <- commandArgs(trailingOnly = TRUE)
archivos <- archivos[length(archivos) - 2:0]
medir <- function(nombre, archivo, ley) {
  y <- readBin(archivo, "double", n = 1e6)
  t <- system.time(ajuste <- suppressWarnings(fitdistr(y, ley)))
  cat(sprintf("R %-40s %9.1f ms cpu %9.1f ms real  %s\n", nombre,
              1000 * (t[["user.self"]] + t[["sys.self"]]), 1000 * t[["elapsed"]],
              paste(names(ajuste$estimate), signif(ajuste$estimate, 6), collapse = " ")))
}
medir("fitdistr(y, \"normal\"), 1,000,000 values", archivos[1], "normal")
medir("fitdistr(y, \"gamma\"), 1,000,000 values", archivos[2], "gamma")
medir("fitdistr(y, \"weibull\"), 1,000,000 values", archivos[3], "weibull")
