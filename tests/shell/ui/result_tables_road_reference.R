# The means of the columns of tests/fixtures/variedades.cdb2 that the road test compares
# with the data table made from the "Medidas resumen" result.
rendimiento <- c(4.5, 5, 5.5, 6, 3, 3.5, 4, 4.5, 6, 6.5, 7, 8.5)
altura <- c(100, 110, 120, 130, 90, 95, NA, 105, 120, 125, 130, 135)
cat(sprintf("%.17g\n", c(mean(rendimiento), mean(altura, na.rm = TRUE))))
