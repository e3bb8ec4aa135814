# Writes the .xlsx workbook that the Excel reader is compared on with readxl: an empty first
# sheet, then "Datos" with reals of many digits, texts, dates, whole numbers and empty cells.
#   Rscript tests/data/against_r/excel_fixture.R libro.xlsx
suppressPackageStartupMessages(library(openxlsx))
archivo <- commandArgs(trailingOnly = TRUE)[1]
d <- data.frame(
  valor = c(1.5, -2.25, 1 / 3, 123456789.123456, NA, 1e-10, 2 / 3),
  nombre = c("alfa", "beta", NA, "gamma delta", "\u00e9 \u00f1", "z", "omega"),
  fecha = as.Date(c("2020-01-01", "1999-12-31", "1900-03-01", NA, "2024-02-29",
                    "1970-01-01", "2099-06-15")),
  entero = c(1L, 2L, 3L, 4L, 5L, NA, -7L),
  stringsAsFactors = FALSE)
wb <- createWorkbook()
addWorksheet(wb, "Vacia")
addWorksheet(wb, "Datos")
writeData(wb, "Datos", d)
saveWorkbook(wb, archivo, overwrite = TRUE)
